// The shape of an area applet's camera and trigger blocks, from which the
// per-camera and per-output rows of its tables are generated.
//
// The area applets differ in how many cameras they drive, in which design
// process holds the trigger system and in how many trigger outputs each
// camera has: two Base cameras with the trigger in process 2 and four outputs
// each, or one camera (Full, Medium or Base) with the trigger in process 1
// and eight outputs.  The rows that depend on this are written once, as
// templates, and expanded for a layout: a row of no camera once, a camera row
// once per camera, an output row once per output and camera (line-major,
// camera-minor).  The parameter rows of the indexed families (outputs,
// pulse-form generators, camera-control lines) are expanded the same way,
// one row per index (ParameterTable.h, ParameterFamily).
#ifndef QX_FRAME_ENGINE_AREA_AREA_LAYOUT_H
#define QX_FRAME_ENGINE_AREA_AREA_LAYOUT_H

#include <string>

namespace qx {

struct AppletProfile;

namespace area {

struct AreaLayout {
  int cameras;         // camera ports, each with its own design process 0, 1, ...
  int triggerProcess;  // design process of the trigger system
  int outputs;         // trigger outputs per camera
  int pulseFormGenerators = 4;  // pulse-form generators per camera
  int cameraControlLines = 4;   // camera-control lines per camera
};

// Two Base area cameras (alder, birch, cedar).
constexpr AreaLayout kDualAreaLayout{2, 2, 4};
// One area camera with the single-camera trigger system (poplar and its kin).
constexpr AreaLayout kSingleAreaLayout{1, 1, 8};

// The layout an applet profile describes.
AreaLayout areaLayoutOf(const AppletProfile& profile);

// Fills a name template: "{p}" becomes the trigger process, "{c}" the camera
// and "{n}" the line.
std::string expandName(const char* pattern, const AreaLayout& layout, int camera, int line);

}  // namespace area
}  // namespace qx

#endif
