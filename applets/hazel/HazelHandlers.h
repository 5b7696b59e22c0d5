// The shared parameter handlers hazel's tables name.
#ifndef QX_APPLETS_HAZEL_HAZEL_HANDLERS_H
#define QX_APPLETS_HAZEL_HAZEL_HANDLERS_H

#include "params/Camera.h"
#include "params/Generator.h"
#include "params/Lut.h"
#include "params/Region.h"
#include "params/Trigger.h"

#endif
