// The shared parameter handlers cedar's tables name.
#ifndef QX_APPLETS_CEDAR_CEDAR_HANDLERS_H
#define QX_APPLETS_CEDAR_CEDAR_HANDLERS_H

#include "params/Camera.h"
#include "params/DeadPixel.h"
#include "params/Generator.h"
#include "params/Lut.h"
#include "params/Region.h"
#include "params/Shading.h"
#include "params/Trigger.h"

#endif
