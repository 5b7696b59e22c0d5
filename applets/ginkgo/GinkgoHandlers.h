// The shared parameter handlers ginkgo's tables name.
#ifndef QX_APPLETS_GINKGO_GINKGO_HANDLERS_H
#define QX_APPLETS_GINKGO_GINKGO_HANDLERS_H

#include "params/Bayer.h"
#include "params/Camera.h"
#include "params/Generator.h"
#include "params/Lut.h"
#include "params/Region.h"
#include "params/Shading.h"
#include "params/Trigger.h"

#endif
