// Table fragments of the Camera Link area applets.
//
// The area applets share most of their parameters: the board and camera-port
// parameters, the image generator, the image selector, the LUT and processing
// values, shading correction and the whole area trigger system with its
// legacy parameters.  Each block is written once here, as the rows of one
// kind of table (parameters, help texts, description tree, defaults,
// configuration keys, design paths, Info constants, parameter states), and
// the whole tables (areaParameters, standardHelpTable, areaDefaults, ...)
// join the blocks in the area applets' order.  An applet names the whole
// tables in its definition and joins fragments and rows of its own
// (TableParts.h) only in the tables that are its own: its design paths and
// Info, and a table where its rows differ.
// Where applets differ inside a block, the fragment takes the applet profile
// and reads the difference there (the camera and trigger layout, value
// tables, limits, rows present or not), so a fact stands once, in the
// profile; what is not a profile fact (a value form, the rows of a variant
// only some applets' designs have) is an argument.
#ifndef QX_FRAME_ENGINE_AREA_AREA_TABLES_H
#define QX_FRAME_ENGINE_AREA_AREA_TABLES_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "design/Design.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/ConfigList.h"
#include "frame/engine/Defaults.h"
#include "frame/engine/DescriptionTable.h"
#include "frame/engine/Info.h"
#include "frame/engine/ParameterStates.h"
#include "frame/engine/ParameterTable.h"
#include "params/ParameterIds.h"
#include "frame/engine/area/AreaLayout.h"
#include "profile/EnumTables.h"

namespace qx {

struct AppletProfile;
struct TapSortingForm;

namespace area {

// Lookup tables: one per colour (red, green, blue), one gray table, or the
// knee LUT of base points (FG_LUT_BASEPOINTS and one point per FG_LUT_VALUE
// in place of the input and output widths and the entries); the profile's.
enum class LutLayout : uint8_t { Rgb, Gray, Knee };
LutLayout lutLayoutOf(const AppletProfile& profile);

// The fragments of a feature follow the profile's flag for it: the Bayer
// pattern (profile.hasBayer), the white-balance gains (hasWhiteBalance),
// shading correction (hasShading) and the median noise filter
// (hasNoiseFilter) give their rows only where the applet has the feature, and
// none otherwise, so an applet and every applet carrying its tables join the
// same fragments whatever they have.  The shading rows of an
// applet whose shading marks dead pixels carry the dead-pixel interpolation
// switch and threshold (profile.shadingDeadPixels); the rows of an applet
// whose design has a test-pattern generator carry the generator's parameters,
// nodes and constants (profile.hasGenerator).

// When the dead-pixel interpolation switch gets its start-up value: written
// with the other shading defaults, or kept as the initial value.
enum class DeadPixelSwitch : uint8_t { Written, Kept };

// ---- standard parameters, in index order (AreaParameters.cpp)

// FG_TIMEOUT .. FG_APC_STOP_TIMEOUT: the applet's identity and status and
// the values the host answers.  `hapFileForm`: how a set of FG_HAP_FILE
// (read-only, refused before the value is read) takes the value.
std::vector<ParameterDef> statusParameters(ValueForm hapFileForm);
// FG_GEN_ENABLE .. FG_GEN_LINE_WIDTH: the image generator.
std::vector<ParameterDef> generatorParameters();
// The status rows, FG_CAMERA_LINK_CAMTYPE .. FG_PIXELDEPTH, the image
// generator (where the profile has one) and the image selector.
std::vector<ParameterDef> acquisitionParameters(const AppletProfile& profile, ValueForm hapFileForm);
// FG_NOISEFILTER, which follows the image selector.
std::vector<ParameterDef> noiseFilterParameters(const AppletProfile& profile);
// FG_LUT_TYPE .. FG_PROCESSING_INVERT.
std::vector<ParameterDef> lutParameters(const AppletProfile& profile);
// FG_BAYERINIT (with a Bayer stage), then the white-balance gains in their
// stage's order (gainsInStageOrder, WhiteBalanceOrder.h).
std::vector<ParameterDef> whiteBalanceParameters(const AppletProfile& profile);
// FG_SHADING_OFFSET_ENABLE .. FG_SHADING_APPLY_SETTINGS.
std::vector<ParameterDef> shadingParameters(const AppletProfile& profile);
// FG_AREATRIGGERMODE .. FG_TRIGGER_OUTPUT_EVENT_SELECT.  `statisticsForm`:
// the value form of the three read-only input frequency statistics.
std::vector<ParameterDef> areaTriggerParameters(const AppletProfile& profile, ValueForm statisticsForm);
// The indexed families of the trigger system, one row per index the layout
// has: FG_TRIGGEROUT_SELECT0 .. the layout's last output;
// FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE .. the last generator's _WIDTH
// (generator-major); FG_TRIGGERCC_SELECT0 .. the last camera-control line.
std::vector<ParameterDef> triggerOutputParameters(const AreaLayout& layout);
std::vector<ParameterDef> pulseFormParameters(const AreaLayout& layout);
std::vector<ParameterDef> cameraControlParameters(const AreaLayout& layout);
// FG_TRIGGER_LEGACY_MODE and the legacy trigger parameters.
std::vector<ParameterDef> legacyTriggerParameters();

// The whole parameter set of an area applet, in index order: the acquisition
// rows, the noise filter, the LUT, the Bayer pattern and white balance,
// shading, the trigger system and the legacy trigger parameters, each block
// with the rows the profile has.  An applet's Parameters.cpp names it with
// its value forms (`hapFileForm` as statusParameters takes it,
// `statisticsForm` as areaTriggerParameters does).
std::vector<ParameterDef> areaParameters(const AppletProfile& profile, ValueForm hapFileForm,
                                         ValueForm statisticsForm);
// The same with a tap-sorting stage: the camera size and tap geometry after
// FG_HEIGHT, and the region kept inside the camera image (the camera-bounded
// setters of params/Region.h).
std::vector<ParameterDef> tapSortingAreaParameters(const AppletProfile& profile, ValueForm hapFileForm,
                                                   ValueForm statisticsForm);
// The same with a triple-tap camera and a ROI operator: the camera type
// re-applies the x offset, and the region takes the ROI operator's setters.
std::vector<ParameterDef> roiOperatorAreaParameters(const AppletProfile& profile, ValueForm hapFileForm,
                                                    ValueForm statisticsForm);

// ---- help texts (AreaHelpTexts.cpp): the texts more than one applet gives
// in the same words, each written once.  An applet's help table is
// helpTextsByName (CarriedTables.h) over its parameters: its own rows first,
// then the fragments below that word the rest as it does, the standard texts
// last.  An applet without rows of its own names a whole help table
// (standardHelpTable, tapSortingHelpTable below).

// The standard texts: one row for every parameter in the words alder, larch
// and poplar give it, which their kin and sequoia share (the white-balance
// gains in the Bayer applets' words, the host's own parameters and the image
// generator's with an empty text, the legacy trigger parameters with their
// own name).
std::vector<HelpTextDef> standardHelpTexts();
// The white-balance gains FG_SCALINGFACTOR_RED, _BLUE, _GREEN in the words
// of the RGB applets.
std::vector<HelpTextDef> rgbWhiteBalanceHelpTexts();
// The gains in the words of the profile's white-balance stage: a stage of its
// own (hasWhiteBalance without whiteBalanceInBayer) has the RGB applets'
// words; a Bayer stage's gains have the standard texts, so no rows here.
std::vector<HelpTextDef> whiteBalanceHelpTexts(const AppletProfile& profile);
// FG_OVERFLOW as the tap-sorting applets word it: the text of FG_FILLLEVEL.
std::vector<HelpTextDef> tapSortingOverflowHelpTexts();
// The plain sentences birch and cedar give alike where the standard texts
// do not fit them: the applet identity, the region's height and vertical
// offset in lines, the alignment, the image source, the trigger counts and
// the pulse form generators, each text naming its generator.
std::vector<HelpTextDef> plainHelpTexts();

// ---- description tree (AreaDescription.cpp)

// "Camera Link" (the profile's camera types) and "ROI".
std::vector<DescriptionRow> cameraPortDescription(const AppletProfile& profile);
// "Trigger" with all its categories, one "Output <n>" per trigger output.
std::vector<DescriptionRow> areaTriggerDescription(const AppletProfile& profile);
// "Overflow" and "Image Selector".
std::vector<DescriptionRow> bufferDescription();
// "Shading Correction": the normalisation up to the profile's maximum in
// steps of one gain coefficient unit, the dead-pixel rows where the shading
// marks dead pixels.
std::vector<DescriptionRow> shadingDescription(const AppletProfile& profile);
// "White Balance" with the gains in their stage's order, then "Bayer Filter".
std::vector<DescriptionRow> whiteBalanceDescription(const AppletProfile& profile);
// "Noise Filter".
std::vector<DescriptionRow> noiseFilterDescription(const AppletProfile& profile);
// "Lookup Table" of the profile's LUT.
std::vector<DescriptionRow> lutDescription(const AppletProfile& profile);
// "Processing": the gain up to the profile's maximum; the nodes start
// read-only with a knee LUT (the LUT type setter switches them afterwards).
std::vector<DescriptionRow> processingDescription(const AppletProfile& profile);
// "Output Format" with the profile's formats.
std::vector<DescriptionRow> outputFormatDescription(const AppletProfile& profile);
// "Camera Simulator" (where the design has a generator) and "Miscellaneous".
std::vector<DescriptionRow> generatorAndMiscDescription(const AppletProfile& profile);

// ---- defaults, in the default writer's order (AreaDefaults.cpp)

// FG_TIMEOUT .. FG_BITALIGNMENT with the profile's default camera type and
// format.
std::vector<DefaultStep> cameraPortDefaults(const AppletProfile& profile);
// The image generator's values (the register clear is the applet's to place).
std::vector<DefaultStep> generatorDefaults(int32_t width = 1024, int32_t height = 1024);
std::vector<DefaultStep> imageSelectorDefaults();
// The noise filter starts off.
std::vector<DefaultStep> noiseFilterDefaults(const AppletProfile& profile);
// The Bayer pattern (RedFollowedByGreen), then the three white-balance gains
// 1.0 in their stage's order.
std::vector<DefaultStep> whiteBalanceDefaults(const AppletProfile& profile);
std::vector<DefaultStep> shadingDefaults(const AppletProfile& profile, DeadPixelSwitch deadPixelSwitch);
std::vector<DefaultStep> areaTriggerDefaults(const AppletProfile& profile);  // one select per output
std::vector<DefaultStep> legacyTriggerDefaults();
// Initial values only, never written.
std::vector<DefaultStep> processingKeptDefaults();
// The normalisation starts at the profile's maximum.
std::vector<DefaultStep> shadingKeptDefaults(const AppletProfile& profile, DeadPixelSwitch deadPixelSwitch);
std::vector<DefaultStep> areaTriggerKeptDefaults();

// ---- configuration keys, in file order (AreaConfigKeys.cpp)
//
// Rows whose setters check or compute with each other's values are taken
// from a file together (ConfigList.h, `takenWith`): the region (with the
// camera size it must fit in, and for the triple-tap forms the camera type
// and the image source), the generator's width and line gap, its frequency
// and accuracy, the image selector, the trigger mode and state with what
// their changes apply, the trigger input's divider and phase, and the legacy
// trigger mode with the exsync and flash mapping.

// The group of the region's rows.
constexpr int32_t kRegionGroup = FG_WIDTH;

std::vector<ConfigKey> cameraPortConfigKeys();
std::vector<ConfigKey> generatorConfigKeys();  // kept with port 0
std::vector<ConfigKey> imageSelectorConfigKeys();
std::vector<ConfigKey> noiseFilterConfigKeys(const AppletProfile& profile);
// The rows of a list that a profile's triple-tap camera type couples: the
// camera type writes the triple-tap routing with the image source
// (FG_GEN_ENABLE), and with a region operator (`regionOperator`) places the
// x offset and the line length of the stored region.  They join the region's
// group, or form one of their own without a region operator; the rows stay
// as they are for a profile without a triple-tap type.
std::vector<ConfigKey> withTripleTapGroup(std::vector<ConfigKey> rows, const AppletProfile& profile,
                                          bool regionOperator);
// FG_LUT_TYPE and the values its setter takes into effect.
std::vector<ConfigKey> lutConfigKeys();
// FG_BAYERINIT and the white-balance gains, in the parameters' order.
std::vector<ConfigKey> whiteBalanceConfigKeys(const AppletProfile& profile);
// Switches, and the values the shading apply step takes into effect.
std::vector<ConfigKey> shadingConfigKeys(const AppletProfile& profile);
std::vector<ConfigKey> areaTriggerConfigKeys(const AppletProfile& profile);  // one key per output
// FG_TRIGGER_LEGACY_MODE (applied first) and the legacy trigger parameters.
std::vector<ConfigKey> legacyTriggerConfigKeys();
// The shading apply that ends each port's load.
std::vector<ConfigKey> shadingApplyStep(const AppletProfile& profile);

// ---- design paths, in resolution order (AreaDesignPaths.cpp)

// "Device1_Process<camera>_<path>" of the camera's port, its name kept for
// the life of the plug-in (BankDesignPaths.cpp).
DesignPath cameraPath(int camera, const std::string& path);
std::vector<DesignPath> rgbLutDesignPaths(int port);
// The Bayer pattern of one port: white-balance stage, then demosaicing stage.
std::vector<DesignPath> bayerInitDesignPaths(int port);
// The white-balance gains of both ports: green, red, blue, each port 0 then 1.
std::vector<DesignPath> bayerWhiteBalanceDesignPaths();
// Default gain, coefficient files and their load, of one port.
std::vector<DesignPath> shadingBufferDesignPaths(int port);
// The per-camera trigger selects, enables and clears of one camera.
std::vector<DesignPath> triggerCameraDesignPaths(const AppletProfile& profile, int camera);
// A triple-tap camera port's extraction switch and format, then DVAL use.
std::vector<DesignPath> tripleTapCameraDesignPaths();
std::vector<DesignPath> outputFormatDesignPaths();
std::vector<DesignPath> imageSelectorDesignPaths();
// The shading offset switch of every camera of the profile, then the gain
// switch of every camera.
std::vector<DesignPath> shadingEnableDesignPaths(const AppletProfile& profile);
// The noise filter's switch, the shading switches (with shading) and the
// switch of the dead-pixel replacement in the noise-filter stage, each for
// every camera of the profile; none without a noise filter.
std::vector<DesignPath> noiseFilterDesignPaths(const AppletProfile& profile);
// The trigger system's generators, inputs, statistics and outputs.
std::vector<DesignPath> areaTriggerDesignPaths(const AppletProfile& profile);
// The same for a layout (AreaLayout.h).
std::vector<DesignPath> triggerCameraDesignPaths(const AreaLayout& layout, int camera);
std::vector<DesignPath> areaTriggerDesignPaths(const AreaLayout& layout);

// Frame-buffer banks (BankDesignPaths.cpp).  The region's rows go per
// dimension (XLength, YLength, XOffset, YOffset) and within it per camera of
// the profile ("Device1_Process<camera>_..."), each with every bank of the
// profile ("Buffer_0_DRAM_A_<bank>_...").
//
// The banks form: the banks' values and then, with shading, each shading
// buffer's window (after its width its UpdateROI).
std::vector<DesignPath> bankRegionDesignPaths(const AppletProfile& profile);
// Each camera's DVAL use, then the banks form's region.
std::vector<DesignPath> regionDesignPaths(const AppletProfile& profile);
// The div-16 form: the line end (before the widths) and the x offset in
// 16-pixel units take the place of the banks' x offsets; shading windows as
// the banks form has them.
std::vector<DesignPath> div16RegionDesignPaths(const AppletProfile& profile);
// The ROI-operator form: the operator's width and x offset before the banks'
// values.  A line-scan region keeps its y offset out of the frame buffer
// (YOffsetRows::Without).
enum class YOffsetRows : uint8_t { With, Without };
std::vector<DesignPath> roiOperatorRegionDesignPaths(const AppletProfile& profile,
                                                     YOffsetRows yOffset = YOffsetRows::With);
// Each camera's overflow flag and every bank's fill level.
std::vector<DesignPath> bankOverflowDesignPaths(const AppletProfile& profile);
// Single-camera pipelines: the default gain with each shading buffer's
// coefficient file and load, of a shading buffer per coefficient plane.
std::vector<DesignPath> bufferPerPlaneShadingDesignPaths();
// The colour output stage: output format with its trash switch and bit
// alignment, image selector, the Bayer stage's white-balance coefficients.
std::vector<DesignPath> colourOutputDesignPaths();

// ---- events (AreaEvents.cpp)

// A camera's overflow, start-of-frame and end-of-frame events.
std::vector<EventNameDef> frameEvents(const AreaLayout& layout, int camera);
// The sixteen trigger input events.
std::vector<EventNameDef> triggerInputEvents(const AreaLayout& layout);
// A camera's trigger monitoring events.
std::vector<EventNameDef> triggerMonitoringEvents(const AreaLayout& layout, int camera);
// Every camera's list (frame, trigger input and monitoring events), with a
// pass that enters the design names again after the first camera.
std::vector<EventNameDef> areaCameraEvents(const AreaLayout& layout);
// The list of the profile's cameras.
std::vector<EventNameDef> areaCameraEvents(const AppletProfile& profile);

// ---- Info (AreaInfo.cpp)

struct AreaInfoTexts {
  const char* description;
  const char* category;
  const char* properties;
  const char* appletName;
  const char* version;
  const char* buildVersion;
  const char* identifier;
  const char* secondIdentifier;
  int32_t answer848;  // the number answered to query 848
  int32_t boardCode;  // answered to query 2176
  int32_t fullConfiguration;  // query 3328: 1 for a Camera Link Full camera
  int32_t mediumConfiguration = 0;  // query 3072: 1 for a Camera Link Medium camera
};
// The 35 answers of an area applet of the profile's layout: the camera count
// answers queries 1792, 1872, 1888 and 4608; the per-port queries take the
// ports of the applet's per-port values.
std::vector<InfoAnswer> areaInfoAnswers(const AppletProfile& profile, const AreaInfoTexts& texts);

// An area applet's Info rows: its answers, constants and icon, and
// `portValue` for each camera port.
InfoRows areaInfoRows(const AppletProfile& profile, const AreaInfoTexts& texts,
                      std::vector<InfoConstant> constants, const unsigned char* icon, size_t iconSize,
                      int32_t portValue);

// The profile's camera types.
std::vector<InfoConstant> cameraTypeConstants(const AppletProfile& profile);
// The profile's output formats.
std::vector<InfoConstant> formatConstants(const AppletProfile& profile);
// FG_YES, FG_NO, the profile's output formats, the alignments, the image
// sources (only with a generator) and FG_ON, FG_OFF.
std::vector<InfoConstant> imageConstants(const AppletProfile& profile);
std::vector<InfoConstant> lutConstants();
std::vector<InfoConstant> gainCorrectionConstants();  // and FG_APPLY
// How the trigger constants fill the table: every name once (with two
// cameras the synchronized mode among the modes), or the pulse generators,
// CC levels and (with two cameras) the modes entered once more.  One camera
// has no synchronized mode (it has no partner).
enum class TriggerConstantFill : uint8_t { Once, WithRepeats };
std::vector<InfoConstant> areaTriggerConstants(const AppletProfile& profile, TriggerConstantFill fill);

// ---- tap sorting (AreaTapSorting.cpp): every facet of FG_CAMERA_WIDTH,
// FG_CAMERA_HEIGHT and FG_DEVICETAPGEOMETRY; an applet inserts the rows after
// its FG_HEIGHT row (insertAfter) or where its lists place them.

std::vector<ParameterDef> tapSortingParameters();
std::vector<ConfigKey> tapSortingConfigKeys();
// The camera size 1024 x 1024 and the form's default geometry.
std::vector<DefaultStep> tapSortingDefaults(const AppletProfile& profile);
// The "Tap Geometry" category with its three nodes: the camera-size limits
// and the geometry table of the profile's form.
std::vector<DescriptionRow> tapSortingDescription(const AppletProfile& profile);
// The sorting stage of one port in the form's write order: camera width,
// camera height, the three tap tables, the tap selects.
std::vector<DesignPath> tapSortingDesignPaths(const AppletProfile& profile, int port);
// The help texts of the camera size and tap geometry, and of the region's
// width and height bounded by them (for helpTextsByName, ahead of the
// standard texts).
std::vector<HelpTextDef> tapSortingHelpTexts();
// The sorting stage of the two-tap vertical form: camera width, camera height
// and tap writes, all of port 0 then all of port 1.
std::vector<DesignPath> twoTapSortingDesignPaths();
// The geometry names and values of the profile's form.
std::vector<InfoConstant> tapGeometryConstants(const AppletProfile& profile);

// ---- parameter states (AreaStates.cpp)

// The whole table of an area applet, per camera port: the applied Bayer
// pattern that the offset setters re-apply starts as RedFollowedByGreen (with
// a Bayer stage); the shading normalisation value is described read-only and
// the start-up default gain 1.0 of each shading plane is written to the
// design (with shading: one plane as a 32-bit value, three interleaved planes
// as one 64-bit value with a field of the sample width per colour); the
// trigger outputs are brought into their start-up state, and the legacy
// trigger parameters described read-only until the legacy mode is on.
std::vector<ParameterStateStep> areaParameterStates(const AppletProfile& profile);

// ---- whole tables
//
// An area applet whose help texts, defaults, description, configuration keys
// or events have no rows of its own names these in its definition (and needs
// no file of its own); the profile's feature flags choose the rows.
// areaParameterStates above and areaCameraEvents(profile) serve the same way.

// The help texts of the parameter table `Parameters` (the applet's own
// accessor or a relative's), in its order, for an applet that words every
// parameter as the standard texts do, the white-balance gains in the words of
// the profile's stage (whiteBalanceHelpTexts):
//   collectAppletTables({aspen::parameters, area::standardHelpTable<aspen::parameters>, ...}, ...)
template <ParameterAccessor Parameters>
std::vector<HelpTextDef> standardHelpTable(const AppletProfile& profile) {
  return helpTextsByName(Parameters(profile), {whiteBalanceHelpTexts(profile), standardHelpTexts()});
}
// The same for an applet with a tap-sorting stage: the region, camera size,
// tap geometry and FG_OVERFLOW in the tap-sorting applets' words, the
// white-balance gains in their stage's, every other parameter with the
// standard text.
template <ParameterAccessor Parameters>
std::vector<HelpTextDef> tapSortingHelpTable(const AppletProfile& profile) {
  return helpTextsByName(Parameters(profile), {tapSortingHelpTexts(), tapSortingOverflowHelpTexts(),
                                               whiteBalanceHelpTexts(profile), standardHelpTexts()});
}

// The image generator's register clear, the camera port, the generator, the
// image selector, the noise filter, the LUT type (processing), white balance,
// shading, the trigger system and the legacy trigger parameters, then the
// kept values.
std::vector<DefaultStep> areaDefaults(const AppletProfile& profile);
// The same with the dead-pixel interpolation switch kept at its initial value
// (among the kept values, taking effect at the next shading apply) instead of
// written with the shading defaults (poplar, pine).
std::vector<DefaultStep> keptDeadPixelAreaDefaults(const AppletProfile& profile);
// The same for an applet with a tap-sorting stage: its camera size and tap
// geometry after the region's height (the region is checked against the
// constructor's camera size), and the generator starting at 2048 x 512.
std::vector<DefaultStep> tapSortingAreaDefaults(const AppletProfile& profile);
// "Camera Link" and "ROI", "Trigger", "Overflow" and "Image Selector",
// shading, the noise filter, white balance and Bayer filter, the LUT,
// processing, the output format, the camera simulator and "Miscellaneous".
std::vector<DescriptionRow> areaDescription(const AppletProfile& profile);
// The same with the "Tap Geometry" category between "Camera Link" and "ROI".
std::vector<DescriptionRow> tapSortingAreaDescription(const AppletProfile& profile);
// The camera port, the image generator, the image selector, the noise
// filter, the LUT, white balance, shading, the trigger system, the legacy
// trigger parameters and the shading apply step, with the triple-tap group
// of the banks form (withTripleTapGroup).
std::vector<ConfigKey> areaConfigKeys(const AppletProfile& profile);
// The same with the triple-tap group of a ROI operator: the camera type and
// the image source are taken with the region.
std::vector<ConfigKey> roiOperatorAreaConfigKeys(const AppletProfile& profile);
// The same with the camera size and tap geometry after the region's height.
std::vector<ConfigKey> tapSortingAreaConfigKeys(const AppletProfile& profile);

}  // namespace area
}  // namespace qx

#endif
