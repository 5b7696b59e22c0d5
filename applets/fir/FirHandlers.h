// The shared parameter handlers fir's tables name.
#ifndef QX_APPLETS_FIR_FIR_HANDLERS_H
#define QX_APPLETS_FIR_FIR_HANDLERS_H

#include "params/Camera.h"
#include "params/Generator.h"
#include "params/Lut.h"
#include "params/Region.h"
#include "params/TapSorting.h"
#include "params/Trigger.h"

#endif
