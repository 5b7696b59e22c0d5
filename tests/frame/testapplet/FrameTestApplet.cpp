// The frame's test applet.  Parameters (identifiers in brackets):
//   FG_WIDTH [100], FG_HEIGHT [101]   per port, unsigned 32-bit; width > 4096 is refused with -6000
//   TEST_THROW_INT [300]              every set throws -7080
//   TEST_THROW_ALLOC [301]            every set runs out of memory
//   TEST_THROW_OTHER [302]            every set raises a runtime error
//   TEST_NESTED_SET [303]             a set that sets FG_WIDTH of the same object again
//   TEST_SIGNED [400]                 per port, signed 32-bit over the whole range
//   TEST_SIGNED64 [401]               per port, signed 64-bit over the whole range
//   TEST_PREFIX [500]                 get: the applet's section name (prefix), as text
//   TEST_ONLY_INDEXED                 listed by index, without identifier
//   CONF_<key>                        listed by index for every key of the prefix's
//                                     section of "inspect.conf" whose value is on
// Built with QX_FRAMETEST_SINGLE it is a single-camera applet (one port, the
// single-camera entry).
// Defaults: each non-slave start writes 1 to the design parameter
// "Device1_Process<port>_Test_Default" of both ports.
#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

#include "describe/Fg_ConfigFileParser.h"
#include "describe/ParameterInfoRegistry.h"
#include "fabload.h"
#include "context/AppletValues.h"
#include "frame/AppletDefinition.h"
#include "frame/FgQeWrapperImpl.h"
#include "profile/AppletProfile.h"
#include "../../support/TestProfile.h"

namespace qx {
// Provides the definition of an applet as a table of plain callbacks, together with its profile
// and hardware image, handed out by thisApplet. The callbacks keep no state of their own: port
// values, lookup tables and information nodes belong to the FgQeWrapperImpl they are given. One
// set of identifiers ties them together, since the name table, the information nodes and the set
// and get switches all use the same numbers. Sets and gets report failure by throwing an int code,
// while info returns its code.
extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;
}  // namespace qx

namespace qx {
namespace {

#ifdef QX_FRAMETEST_SINGLE
constexpr bool kSingleCamera = true;
#else
constexpr bool kSingleCamera = false;
#endif

// A parameter that can be set or read by name needs its identifier both in the rows of
// initParameterTables and in the switch of setParameterById or getParameterById; without a case
// there it ends in -2070.
enum : int {
  kWidth = 100,
  kHeight = 101,
  kThrowInt = 300,
  kThrowAlloc = 301,
  kThrowOther = 302,
  kNestedSet = 303,
  kSigned = 400,
  kSigned64 = 401,
  kPrefix = 500,
};

// The signed values of a port.
struct SignedValues : AppletValues {
  // Reached through appletValuesOf<SignedValues>; the type named there must stay the one given to
  // makeAppletValues in makeDefinition.
  int32_t s32 = 0;
  int64_t s64 = 0;
};

// Takes a copy because it lowers the text in place, so "ON" and "Yes" count as on, while "2" or "
// on" do not. The cast to unsigned char is needed because tolower is undefined for negative char
// values.
bool isOn(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text == "yes" || text == "true" || text == "on" || text == "1";
}

// The signed values need no step here, as their member initialisers start them at zero.
void initValues(FgQeWrapperImpl& applet) {
  for (int port = 0; port < applet.portCount(); ++port) {
    applet.handlerContext().portValues(port).width = 640;
    applet.handlerContext().portValues(port).height = 480;
  }
}

// Reads the prefix, the configuration store and draEnabled, so these must be set before it runs.
// One running index spans all groups: the nine fixed rows take 0 to 8, TEST_ONLY_INDEXED takes 9,
// and the CONF_ and DRA_ names follow without gaps.
void initParameterTables(FgQeWrapperImpl& applet) {
  applet.lookups().dmaToPort.clear();
  // DMA index and port are the same number in this applet, which writeDefaultValues relies on when
  // it passes a port as the DMA index.
  for (int port = 0; port < applet.portCount(); ++port) applet.lookups().dmaToPort[port] = port;
  const struct {
    const char* name;
    int id;
  } rows[] = {{"FG_WIDTH", kWidth},          {"FG_HEIGHT", kHeight},
              {"TEST_THROW_INT", kThrowInt}, {"TEST_THROW_ALLOC", kThrowAlloc},
              {"TEST_THROW_OTHER", kThrowOther}, {"TEST_NESTED_SET", kNestedSet},
              {"TEST_SIGNED", kSigned},  {"TEST_SIGNED64", kSigned64},
              {"TEST_PREFIX", kPrefix}};
  int index = 0;
  for (const auto& row : rows) {
    applet.lookups().parameterIdByName[row.name] = row.id;
    applet.lookups().parameterNameByIndex[index++] = row.name;
  }
  applet.lookups().parameterNameByIndex[index++] = "TEST_ONLY_INDEXED";
  // A key "Foo" that is on is listed as "CONF_Foo". Like TEST_ONLY_INDEXED it gets no entry in
  // parameterIdByName.
  for (const std::string& key : applet.configStore.keysUnder(applet.prefix)) {
    if (isOn(applet.configStore.get(applet.prefix + "::" + key)))
      applet.lookups().parameterNameByIndex[index++] = "CONF_" + key;
  }
  if (applet.draEnabled) {
    const int count = getRegisterCount(applet.getHapHandle());
    // Registers are numbered from 1 up to and including count. One without a name is skipped
    // before index advances, so the list stays gapless.
    for (int n = 1; n <= count; ++n) {
      const char* name = getRegisterName(applet.getHapHandle(), n);
      if (name == nullptr) continue;
      const std::string draName = std::string("DRA_") + name;
      // The offset keeps register identifiers apart from the small ones above: address 16 becomes
      // 1000016.
      applet.lookups().parameterIdByName[draName] =
          static_cast<int>(getRegisterAddress(applet.getHapHandle(), name)) + 1000000;
      applet.lookups().parameterNameByIndex[index++] = draName;
    }
  }
}

// Only the size and signed parameters get nodes; the throwing, nested and prefix parameters are
// known by name and identifier alone. A port whose category cannot be added is left without nodes.
void buildParameterInfo(FgQeWrapperImpl& applet) {
  ParameterInfoRegistry& registry = applet.getParameterInfoRegistry();
  for (int port = 0; port < applet.portCount(); ++port) {
    ParameterInfoNode* root = registry.addCategory(port, nullptr, "Image Format");
    if (root == nullptr) continue;
    applet.parameterNodes[port][kWidth] =
        registry.addInteger(root, "Width", "FG_WIDTH", 8, 4096, 4, 7, 0, 1, "", kWidth, port);
    applet.parameterNodes[port][kHeight] =
        registry.addInteger(root, "Height", "FG_HEIGHT", 1, 4096, 1, 7, 0, 1, "", kHeight, port);
    applet.parameterNodes[port][kSigned] = registry.addSignedInteger(
        root, "Signed", "TEST_SIGNED", std::numeric_limits<int32_t>::min(),
        std::numeric_limits<int32_t>::max(), 1, 7, 0, 1, "", kSigned, port);
    applet.parameterNodes[port][kSigned64] = registry.addSignedInteger64(
        root, "Signed64", "TEST_SIGNED64", std::numeric_limits<int64_t>::min(),
        std::numeric_limits<int64_t>::max(), 1, 7, 0, 1, "", kSigned64, port);
  }
}

// Goes through the applet's own SDK calls, by name and then by identifier. An identifier of 0
// means the design lacks the parameter, and that port is skipped.
void writeDefaultValues(FgQeWrapperImpl& applet) {
  const uint32_t one = 1;
  for (int port = 0; port < applet.portCount(); ++port) {
    const std::string path = "Device1_Process" + std::to_string(port) + "_Test_Default";
    const int id = applet.sdkGetParameterIdByName(path.c_str());
    if (id != 0) applet.sdkSetParameterWithType(id, &one, port, 2);
  }
}

// The value is copied with memcpy, so the caller's buffer needs no alignment but must hold four
// bytes, or eight for kSigned64. TEST_PREFIX has no case here and is refused with -2070 like an
// unknown identifier.
void setParameterById(FgQeWrapperImpl& applet, int id, const void* value, int dmaIndex) {
  uint32_t v = 0;
  switch (id) {
    case kWidth:
    case kHeight: {
      const int port = applet.getPortOfDma(dmaIndex);
      std::memcpy(&v, value, sizeof v);
      // Checked before the store, so a refused value leaves the old one in place: 4096 is
      // accepted, 4097 throws. A negative int arrives as a large unsigned number and is refused as
      // well.
      if (v > 4096) throw -6000;
      (id == kWidth ? applet.handlerContext().portValues(port).width : applet.handlerContext().portValues(port).height) = v;
      return;
    }
    case kSigned:
      std::memcpy(&appletValuesOf<SignedValues>(applet.handlerContext(), applet.getPortOfDma(dmaIndex)).s32,
                  value, sizeof(int32_t));
      return;
    case kSigned64:
      std::memcpy(&appletValuesOf<SignedValues>(applet.handlerContext(), applet.getPortOfDma(dmaIndex)).s64,
                  value, sizeof(int64_t));
      return;
    case kThrowInt:
      throw -7080;
    case kThrowAlloc:
      throw std::bad_alloc();
    case kThrowOther:
      throw std::runtime_error("test failure");
    case kNestedSet: {
      // Re-enters the applet while the outer set is still running. The inner call answers with a
      // code, which is thrown on so that the outer set fails with the same one.
      const int rc = applet.setParameterWithType(kWidth, value, dmaIndex, 2);
      if (rc != 0) throw rc;
      return;
    }
    default:
      throw -2070;
  }
}

// The throwing and nested parameters can only be set; reading them throws -2070.
void getParameterById(FgQeWrapperImpl& applet, int id, void* value, int dmaIndex) {
  switch (id) {
    case kWidth:
    case kHeight: {
      const int port = applet.getPortOfDma(dmaIndex);
      const uint32_t v = id == kWidth ? applet.handlerContext().portValues(port).width : applet.handlerContext().portValues(port).height;
      std::memcpy(value, &v, sizeof v);
      return;
    }
    case kSigned:
      std::memcpy(value, &appletValuesOf<SignedValues>(applet.handlerContext(), applet.getPortOfDma(dmaIndex)).s32,
                  sizeof(int32_t));
      return;
    case kSigned64:
      std::memcpy(value, &appletValuesOf<SignedValues>(applet.handlerContext(), applet.getPortOfDma(dmaIndex)).s64,
                  sizeof(int64_t));
      return;
    case kPrefix:
      // Copies the terminator too, so a prefix of nine characters writes ten bytes, and the
      // caller's buffer must have room for them.
      std::memcpy(value, applet.prefix.c_str(), applet.prefix.size() + 1);
      return;
    default:
      throw -2070;
  }
}

void saveParameterValues(FgQeWrapperImpl& applet, Fg_ConfigFileParser& parser) {
  for (int port = 0; port < applet.portCount(); ++port) {
    // The section has to be written first, so that the key after it belongs to this port.
    parser.writePortSection(port);
    parser.writeConfigFileIntKey("FG_WIDTH", static_cast<int32_t>(applet.handlerContext().portValues(port).width));
  }
}

// Stops at the first port whose width cannot be parsed; ports before it have already taken their
// new value.
bool loadParameterValues(FgQeWrapperImpl& applet, Fg_ConfigFileParser& parser) {
  for (int port = 0; port < applet.portCount(); ++port) {
    int32_t width = 0;
    if (parser.parsePortIntKey(port, "FG_WIDTH", &width) != 0) return false;
    applet.handlerContext().portValues(port).width = static_cast<uint32_t>(width);
  }
  return true;
}

// Info: query 0 answers 42; 4144 and 4160 the process's current board and
// hardware-applet handles.
int info(int query, uint32_t, uint32_t, void* value, void*) {
  // Tested ahead of the switch, so the cases can write without checking. Query 0 needs room for an
  // int, the handle queries room for a pointer.
  if (value == nullptr) return -2070;
  switch (query) {
    case 0:
      *static_cast<int*>(value) = 42;
      return 0;
    case 4144:
      *static_cast<void**>(value) = currentBoardHandle(nullptr);
      return 0;
    case 4160:
      *static_cast<void**>(value) = currentHapHandle(nullptr);
      return 0;
    default:
      return -2070;
  }
}

AppletProfile makeProfile() {
  AppletProfile p = testprofile::baseTestProfile();
  p.cameraCount = kSingleCamera ? 1 : 2;
  p.lutChannels = 1;
  p.lutEntries = 16;
  p.hasShading = false;
  return p;
}

AppletDefinition makeDefinition() {
  // Static because the definition keeps only a pointer to it; a local profile would be gone once
  // this function returns.
  static const AppletProfile profile = makeProfile();
  AppletDefinition d{};
  d.name = "frametest";
  d.vendorName = "Korvane Works GmbH";
  d.appletVersion = "0.1";
  d.loadAppletId = 0;
  d.hapFileName = "frametest.hap";
  d.boardCode = 2628;
  d.hapImage = kHapImage;
  d.hapImageSize = kHapImageSize;
  d.singleCameraEntry = kSingleCamera;
  d.profile = &profile;
  d.tables = nullptr;
  d.initValues = initValues;
  d.initParameterTables = initParameterTables;
  d.resolveDesignNodes = nullptr;
  d.buildParameterInfo = buildParameterInfo;
  d.initParameterStates = nullptr;
  d.writeDefaultValues = writeDefaultValues;
  d.setParameterById = setParameterById;
  d.getParameterById = getParameterById;
  d.saveParameterValues = saveParameterValues;
  d.loadParameterValues = loadParameterValues;
  d.info = info;
  d.appletValues = makeAppletValues<SignedValues>;
  return d;
}

}  // namespace

const AppletDefinition& thisApplet() {
  // Built on the first call and shared by later ones, so the reference stays valid until the
  // statics are destroyed.
  static const AppletDefinition definition = makeDefinition();
  return definition;
}

}  // namespace qx
