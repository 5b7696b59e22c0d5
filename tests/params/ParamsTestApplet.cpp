// A two-camera test applet that routes the standard identifiers of the
// camera, region, image generator, LUT, Bayer and shading parameters to the
// shared handlers, with alder-like defaults and description nodes for the
// parameters whose limits or access modes the handlers change.
#include <cstring>
#include <string>
#include <vector>

#include "ParamsTestApplet.h"
#include "describe/ParameterInfoRegistry.h"
#include "design/Design.h"
#include "design/GenRegisters.h"
#include "frame/AppletDefinition.h"
#include "frame/FgQeWrapperImpl.h"
#include "profile/AppletProfile.h"
#include "../support/TestProfile.h"
#include "params/Bayer.h"
#include "params/Camera.h"
#include "params/Contract.h"
#include "params/Generator.h"
#include "params/Lut.h"
#include "params/ParameterIds.h"
#include "params/Region.h"
#include "params/Shading.h"
#include "params/ShadingAccess.h"

namespace qx {
// A const object at namespace scope is private to its source file unless declared extern, so the
// definitions need external linkage too.
extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;
}  // namespace qx

namespace qx {
namespace paramstest {

// One row per parameter: identifier, setter, form of the value passed to the setter, getter. A
// null setter marks a parameter that can be read but not set, and its form is then not looked at
// by setParameterById. Each row has a getter, and a new one needs it too, because getParameterById
// calls it without a check.
const Route kRoutes[] = {
    {FG_WIDTH, setWidth, ValueForm::Int32, getWidth},
    {FG_HEIGHT, setHeight, ValueForm::Int32, getHeight},
    {FG_XOFFSET, setXOffset, ValueForm::Int32, getXOffset},
    {FG_YOFFSET, setYOffset, ValueForm::Int32, getYOffset},
    {FG_TIMEOUT, setTimeout, ValueForm::Int32, getTimeout},
    {FG_FORMAT, setFormat, ValueForm::Int32, getFormat},
    {FG_CAMSTATUS, nullptr, ValueForm::Int32, getCamStatus},
    {FG_CAMSTATUS_EXTENDED, nullptr, ValueForm::Int32, getCamStatusExtended},
    {FG_TURBO_DMA_MODE, setTurboDmaMode, ValueForm::Int32, getTurboDmaMode},
    {FG_PIXELDEPTH, nullptr, ValueForm::Int32, getPixelDepth},
    {FG_BITALIGNMENT, setBitAlignment, ValueForm::Int32, getBitAlignment},
    {FG_USEDVAL, setUseDval, ValueForm::Int32, getUseDval},
    {FG_CAMERA_LINK_CAMTYPE, setCameraLinkCamType, ValueForm::Int32, getCameraLinkCamType},
    {FG_SCALINGFACTOR_RED, setScalingFactorRed, ValueForm::Double, getScalingFactorRed},
    {FG_SCALINGFACTOR_BLUE, setScalingFactorBlue, ValueForm::Double, getScalingFactorBlue},
    {FG_BAYERINIT, setBayerInit, ValueForm::Int32, getBayerInit},
    {FG_SCALINGFACTOR_GREEN, setScalingFactorGreen, ValueForm::Double, getScalingFactorGreen},
    {FG_APPLET_ID, nullptr, ValueForm::Int32, getAppletId},
    {FG_APPLET_VERSION, nullptr, ValueForm::Int32, getAppletVersion},
    {FG_APPLET_REVISION, nullptr, ValueForm::Int32, getAppletRevision},
    {FG_DMASTATUS, nullptr, ValueForm::Int32, getDmaStatus},
    {FG_HAP_FILE, nullptr, ValueForm::Int32, getHapFile},
    {FG_IMG_SELECT_PERIOD, setImgSelectPeriod, ValueForm::Int32, getImgSelectPeriod},
    {FG_IMG_SELECT, setImgSelect, ValueForm::Int32, getImgSelect},
    {FG_GEN_ENABLE, setGenEnable, ValueForm::Int32, getGenEnable},
    {FG_GEN_PASSIVE, nullptr, ValueForm::Int32, getGenPassive},
    {FG_GEN_ACTIVE, nullptr, ValueForm::Int32, getGenActive},
    {FG_GEN_WIDTH, setGenWidth, ValueForm::Int32, getGenWidth},
    {FG_GEN_LINE_WIDTH, nullptr, ValueForm::Int32, getGenLineWidth},
    {FG_GEN_HEIGHT, setGenHeight, ValueForm::Int32, getGenHeight},
    {FG_GEN_LINE_GAP, setGenLineGap, ValueForm::Int32, getGenLineGap},
    {FG_GEN_FREQ, setGenFreq, ValueForm::Double, getGenFreq},
    {FG_GEN_ACCURACY, setGenAccuracy, ValueForm::Int32, getGenAccuracy},
    {FG_GEN_TAP1, setGenTap1, ValueForm::Int32, getGenTap1},
    {FG_GEN_TAP2, setGenTap2, ValueForm::Int32, getGenTap2},
    {FG_GEN_TAP3, setGenTap3, ValueForm::Int32, getGenTap3},
    {FG_GEN_TAP4, setGenTap4, ValueForm::Int32, getGenTap4},
    {FG_GEN_ROLL, setGenRoll, ValueForm::Int32, getGenRoll},
    {FG_GEN_START, setGenStart, ValueForm::Int32, getGenStart},
    {FG_LUT_TYPE, setLutType, ValueForm::Int32, getLutType},
    {FG_LUT_SAVE_FILE, setLutSaveFile, ValueForm::Pointer, getLutSaveFile},
    {FG_FILLLEVEL, nullptr, ValueForm::Int32, getFillLevel},
    {FG_OVERFLOW, nullptr, ValueForm::Int32, getOverflow},
    {FG_LUT_CUSTOM_FILE, setLutCustomFile, ValueForm::Pointer, getLutCustomFile},
    {FG_PROCESSING_GAIN, setProcessingGain, ValueForm::Double, getProcessingGain},
    {FG_PROCESSING_GAMMA, setProcessingGamma, ValueForm::Double, getProcessingGamma},
    {FG_PROCESSING_OFFSET, setProcessingOffset, ValueForm::Double, getProcessingOffset},
    {FG_PROCESSING_INVERT, setProcessingInvert, ValueForm::Int32, getProcessingInvert},
    {FG_LUT_IMPLEMENTATION_TYPE, nullptr, ValueForm::Int32, getLutImplementationType},
    {FG_LUT_IN_BITS, nullptr, ValueForm::Int32, getLutInBits},
    {FG_LUT_OUT_BITS, nullptr, ValueForm::Int32, getLutOutBits},
    {FG_LUT_VALUE_RED, setLutValueRed, ValueForm::Pointer, getLutValueRed},
    {FG_LUT_VALUE_GREEN, setLutValueGreen, ValueForm::Pointer, getLutValueGreen},
    {FG_LUT_VALUE_BLUE, setLutValueBlue, ValueForm::Pointer, getLutValueBlue},
    {FG_SHADING_GAIN_ENABLE, setShadingGainEnable, ValueForm::Int32, getShadingGainEnable},
    {FG_SHADING_GRAY_FILENAME, setShadingGrayFilename, ValueForm::Pointer, getShadingGrayFilename},
    {FG_SHADING_OFFSET_ENABLE, setShadingOffsetEnable, ValueForm::Int32, getShadingOffsetEnable},
    {FG_SHADING_BLACK_FILENAME, setShadingBlackFilename, ValueForm::Pointer,
     getShadingBlackFilename},
    {FG_SHADING_GAIN_CORRECTION_MODE, setShadingGainCorrectionMode, ValueForm::Int32,
     getShadingGainCorrectionMode},
    {FG_SHADING_APPLY_SETTINGS, setShadingApplySettings, ValueForm::Int32,
     getShadingApplySettings},
    {FG_SHADING_GAIN_NORMALIZATION_VALUE, setShadingGainNormalizationValue, ValueForm::Double,
     getShadingGainNormalizationValue},
};
const size_t kRouteCount = sizeof(kRoutes) / sizeof(kRoutes[0]);

namespace {

// Returns the first row with this identifier, or null when there is none; both callers turn null
// into kErrInvalidParameter.
const Route* findRoute(int id) {
  for (const Route& r : kRoutes)
    if (r.id == id) return &r;
  return nullptr;
}

// Design paths without the part that names the port; PathTable adds it. QX_SELECT produces two
// entries by joining literals, such as "Trigger_TriggerCam_CameraControl_Select0_Select_Select"
// and the matching "_Polarity_Invert". Keep the commas when editing: two literals without one
// between them silently become a single path, and the count shrinks.
const char* const kPortPaths[] = {
    "Camera_Format", "Camera_UseDval", "Buffer_0_DRAM_A_0_XLength", "Buffer_0_DRAM_A_0_YLength",
    "Buffer_0_DRAM_A_0_XOffset", "Buffer_0_DRAM_A_0_YOffset", "Shading_ShadingBuffer_XLength",
    "Shading_ShadingBuffer_YLength", "Shading_ShadingBuffer_XOffset",
    "Shading_ShadingBuffer_YOffset", "Shading_ShadingBuffer_UpdateROI",
    "Shading_ShadingBuffer_LoadCoefficients", "Shading_EnableOffset_Enable_Value",
    "Shading_EnableGain_Enable_Value", "ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
    "ImageSelector_FG_IMG_SELECT_PHASE_Number", "Bayer_White_BayerInit", "Bayer_Bayer_BayerInit",
    "Overflow_OverflowOccurred", "Buffer_0_DRAM_A_0_FillLevel", "Bayer_White_RedCoefficient",
    "Bayer_White_GreenCoefficient", "Bayer_White_BlueCoefficient", "LookupTable_R_LUTcontent",
    "LookupTable_G_LUTcontent", "LookupTable_B_LUTcontent",
    "Shading_ShadingBuffer_CoefficientFile 0", "Shading_ShadingBuffer_CoefficientFile 1",
    "Shading_ShadingBuffer_0_CoefficientFile 0", "Shading_ShadingBuffer_0_LoadCoefficients",
    "Shading_ShadingBuffer_1_CoefficientFile 0", "Shading_ShadingBuffer_1_LoadCoefficients",
#define QX_SELECT(kind, n) "Trigger_TriggerCam_" kind "_Select" #n "_Select_Select", \
                           "Trigger_TriggerCam_" kind "_Select" #n "_Polarity_Invert"
    QX_SELECT("CameraControl", 0), QX_SELECT("CameraControl", 1), QX_SELECT("CameraControl", 2),
    QX_SELECT("CameraControl", 3), QX_SELECT("TriggerOutput", 0), QX_SELECT("TriggerOutput", 1),
    QX_SELECT("TriggerOutput", 2), QX_SELECT("TriggerOutput", 3), QX_SELECT("TriggerOutput", 4),
    QX_SELECT("TriggerOutput", 5), QX_SELECT("TriggerOutput", 6), QX_SELECT("TriggerOutput", 7)
#undef QX_SELECT
};
// Also the divisor by which PathTable works out the port of a row, so both ports must have the
// same number of paths.
constexpr size_t kPortPathCount = sizeof(kPortPaths) / sizeof(kPortPaths[0]);

// rows holds bare pointers into the strings of paths and keys. Those two vectors must not change
// once rows is filled, and a copy of the table would still point into the strings of the first
// one.
struct PathTable {
  std::vector<std::string> paths, keys;
  std::vector<DesignPath> rows;
  PathTable() {
    for (int port = 0; port < 2; ++port)
      for (const char* p : kPortPaths) {
        // Port 1 and "Camera_Format" give "Device1_Process1_Camera_Format".
        paths.push_back("Device1_Process" + std::to_string(port) + "_" + p);
        std::string key = p;
        // The key is the path tail without its blank: "Shading_ShadingBuffer_CoefficientFile 0"
        // gets the key "Shading_ShadingBuffer_CoefficientFile0", while the path keeps the blank.
        // One erase is enough because no tail has more than one. Both ports use the same keys and
        // differ by the port number in the row.
        size_t blank = key.find(' ');
        if (blank != std::string::npos) key.erase(blank, 1);
        keys.push_back(key);
      }
    // This needs a pass of its own. Growing the vectors moves the strings, and pointers taken
    // during the first loop could be left dangling. The port follows from the position: with 56
    // tails, rows 0 to 55 belong to port 0 and rows 56 to 111 to port 1.
    for (size_t i = 0; i < paths.size(); ++i)
      rows.push_back(DesignPath{paths[i].c_str(), keys[i].c_str(), static_cast<int>(i / kPortPathCount)});
  }
};

const PathTable& pathTable() {
  // Built in place on the first call and kept until the program ends, so the pointers given out
  // stay valid for every applet object.
  static const PathTable table;
  return table;
}

// Writes the start values straight into the stored state without going through the setters. The
// generator has one set of values for the whole applet; the rest is repeated for each port.
void initValues(FgQeWrapperImpl& applet) {
  GenValues& g = applet.handlerContext().gen();
  g.genEnable = 0;
  g.genStart = 1;
  g.genWidth = 1024;
  g.genHeight = 1024;
  g.genLineGap = 4;
  // Together with the accuracy of 25 this is a valid pair: 25 * 40 / 125 = 8 active ticks, which
  // leaves 17 passive ones.
  g.genFreq = 40.0;
  g.genAccuracy = 25;
  for (int32_t& t : g.genTap) t = 1;
  g.genRoll = 0;
  for (int port = 0; port < applet.portCount(); ++port) {
    PortValues& pv = applet.handlerContext().portValues(port);
    pv.timeout = 1000000;
    pv.cameraLinkCamType = 108;
    pv.useDval = 1;
    pv.width = 1024;
    pv.height = 1024;
    pv.format = 2;
    pv.bitAlignment = 1;
    pv.imgSelectPeriod = 1;
    pv.lutType = 3;
    // assign sets the length as well as the content, so each table has 256 zero entries whatever
    // it held before.
    for (auto& t : pv.lut) t.assign(256, 0u);
    pv.processingGain = 1.0;
    pv.processingGamma = 1.0;
    pv.bayerInit = 2;
    pv.scalingFactorGreen = pv.scalingFactorRed = pv.scalingFactorBlue = 1.0;
    pv.shadingGainNormalizationValue = 255.0;
    pv.shadingApplySettings = 1;
  }
}

void initParameterTables(FgQeWrapperImpl& applet) {
  // Clearing first keeps entries of an earlier run from surviving. After that each DMA channel
  // serves the port with the same number.
  applet.lookups().dmaToPort.clear();
  for (int port = 0; port < applet.portCount(); ++port) applet.lookups().dmaToPort[port] = port;
}

// Passes the rows of the static path table, which lists two ports regardless of portCount;
// makeProfile sets two cameras to match. The generator registers are resolved after the design
// nodes.
void resolveDesignNodes(FgQeWrapperImpl& applet) {
  const PathTable& t = pathTable();
  applet.handlerContext().designNodes().resolve(applet.handlerContext(), t.rows.data(), t.rows.size());
  applet.handlerContext().genRegisters().resolve();
}

// Creates the description nodes for each port and files them in parameterNodes under the parameter
// identifier, where they can be found again by port and identifier.
void buildParameterInfo(FgQeWrapperImpl& applet) {
  ParameterInfoRegistry& registry = applet.getParameterInfoRegistry();
  for (int port = 0; port < applet.portCount(); ++port) {
    ParameterInfoNode* root = registry.addCategory(port, nullptr, "Test");
    // Without a category there is nothing to attach nodes to, so this port is passed over and the
    // next one is still tried.
    if (root == nullptr) continue;
    auto& nodes = applet.parameterNodes[port];
    nodes[FG_WIDTH] = registry.addInteger(root, "Width", "FG_WIDTH", 8, 4096, 4, 7, 0, 1, "",
                                          FG_WIDTH, port);
    // The lower limit of 2 equals the minHeight set in makeProfile; change them together.
    nodes[FG_HEIGHT] = registry.addInteger(root, "Height", "FG_HEIGHT", 2, 4096, 1, 7, 0, 1, "",
                                           FG_HEIGHT, port);
    nodes[FG_XOFFSET] = registry.addInteger(root, "XOffset", "FG_XOFFSET", 0, 4096, 4, 7, 0, 1,
                                            "", FG_XOFFSET, port);
    nodes[FG_YOFFSET] = registry.addInteger(root, "YOffset", "FG_YOFFSET", 0, 4096, 1, 7, 0, 1,
                                            "", FG_YOFFSET, port);
    // At 125 every tick is active, so a higher frequency has no tick count that fits the accuracy.
    nodes[FG_GEN_FREQ] = registry.addDouble(root, "Frequency", "FG_GEN_FREQ", 1.0, 125.0, 0.0,
                                            7, 0, 1, "", FG_GEN_FREQ, port);
    nodes[FG_GEN_ACCURACY] = registry.addInteger(root, "Accuracy", "FG_GEN_ACCURACY", 1, 65535,
                                                 1, 7, 0, 1, "", FG_GEN_ACCURACY, port);
    // The routing table passes this parameter as a pointer, so the numeric range of 0 to 0 here
    // sets no useful limit.
    nodes[FG_LUT_CUSTOM_FILE] = registry.addDouble(root, "Custom", "FG_LUT_CUSTOM_FILE", 0, 0, 0,
                                                   7, 0, 1, "", FG_LUT_CUSTOM_FILE, port);
    // These five share one wide range and the same texts; the identifier is what tells their nodes
    // apart.
    for (int id : {FG_PROCESSING_GAIN, FG_PROCESSING_GAMMA, FG_PROCESSING_OFFSET,
                   FG_PROCESSING_INVERT, FG_SHADING_GAIN_NORMALIZATION_VALUE})
      nodes[id] = registry.addDouble(root, "Processing", "FG_PROCESSING", -1000.0, 1000.0, 0.0, 7,
                                     0, 1, "", id, port);
  }
}

// Finds the port and the route, turns the raw memory behind value into a ParamValue of the form
// the route names, and calls the handler. The caller must pass memory of that form, since nothing
// here can check it.
void setParameterById(FgQeWrapperImpl& applet, int id, const void* value, int dmaIndex) {
  const int port = applet.getPortOfDma(dmaIndex);
  const Route* r = findRoute(id);
  // raise must not return: the next line already reads through r. An unknown identifier and a
  // known one without a setter get different error codes.
  if (r == nullptr) raise(kErrInvalidParameter);
  if (r->set == nullptr) raise(kErrNotAvailable);
  ParamValue v;
  switch (r->form) {
    case ValueForm::Int32: {
      int32_t i = 0;
      // Copying the bytes works for any alignment of the caller's memory, which must hold at least
      // four bytes here and eight in the double case.
      std::memcpy(&i, value, sizeof i);
      v = ParamValue::ofInt(i);
      break;
    }
    case ValueForm::Double: {
      double d = 0;
      std::memcpy(&d, value, sizeof d);
      v = ParamValue::ofDouble(d);
      break;
    }
    case ValueForm::Pointer:
      // The address itself is the value and is not read here; the handler gets to interpret what
      // it points to.
      v = ParamValue::ofPointer(value);
      break;
  }
  r->set(applet.handlerContext(), port, v, true);
}

// The getter writes to value itself, so the form in the route is not used and the caller must
// supply memory large enough for the parameter. Parameters without a setter can be read like the
// others.
void getParameterById(FgQeWrapperImpl& applet, int id, void* value, int dmaIndex) {
  const int port = applet.getPortOfDma(dmaIndex);
  const Route* r = findRoute(id);
  if (r == nullptr) raise(kErrInvalidParameter);
  r->get(applet.handlerContext(), port, value);
}

AppletProfile makeProfile() {
  AppletProfile p = testprofile::baseTestProfile();
  // Two cameras go with the two ports that PathTable lists.
  p.cameraCount = 2;
  p.minHeight = 2;
  return p;
}

AppletDefinition makeDefinition() {
  // The definition keeps the address of the shared profile, not a copy, so a later change made
  // through testProfile() is visible through the definition.
  AppletProfile& profile = testProfile();
  // The empty braces zero the fields that are not assigned below.
  AppletDefinition d{};
  d.name = "paramstest";
  d.vendorName = "Korvane Works GmbH";
  d.appletVersion = "0.1";
  d.hapFileName = "paramstest.hap";
  d.boardCode = 2628;
  d.hapImage = kHapImage;
  d.hapImageSize = kHapImageSize;
  d.profile = &profile;
  d.initValues = initValues;
  d.initParameterTables = initParameterTables;
  d.resolveDesignNodes = resolveDesignNodes;
  d.buildParameterInfo = buildParameterInfo;
  d.setParameterById = setParameterById;
  d.getParameterById = getParameterById;
  return d;
}

}  // namespace

// One changeable profile for the whole process. A change made by one test stays in place for the
// next until it is undone.
AppletProfile& testProfile() {
  static AppletProfile profile = makeProfile();
  return profile;
}

// A separate object built the same way and never changed through testProfile(), so it can serve as
// the source for restoring the shared profile.
const AppletProfile& standardProfile() {
  static const AppletProfile profile = makeProfile();
  return profile;
}

}  // namespace paramstest

const AppletDefinition& thisApplet() {
  // makeDefinition calls testProfile(), so the profile is finished before the definition and, as
  // statics are destroyed in reverse order, also outlives it.
  static const AppletDefinition definition = paramstest::makeDefinition();
  return definition;
}

}  // namespace qx
