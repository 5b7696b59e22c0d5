// The shared handlers' check of an applet profile: every required field
// given, and every count within what the value blocks and the design keys
// hold (PortValues.h, Region.h, HandlerKeys.h).
#ifndef QX_PARAMS_PROFILE_VALIDATION_H
#define QX_PARAMS_PROFILE_VALIDATION_H

#include <string>

namespace qx {

struct AppletProfile;

// What is wrong with a profile, one line per fault (empty: nothing): a
// required field left unset, or values the shared handlers cannot serve.
// An applet whose profile has faults refuses to start.
std::string validateProfile(const AppletProfile& profile);

}  // namespace qx

#endif
