// A plug-in that exposes the design-parameter access of the shared runtime
// through the exported parameter calls, so the tests drive it like a host.
#include <cstring>
#include <vector>

#include "ProbeOps.h"
#include "ProbePaths.h"
#include "design/Design.h"
#include "design/GenRegisters.h"
#include "frame/AppletDefinition.h"
#include "frame/FgQeWrapperImpl.h"
#include "profile/AppletProfile.h"
#include "../../support/TestProfile.h"
#include "params/Contract.h"

namespace qx {
extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;
}  // namespace qx

namespace {

using namespace qx;

const DesignKey kFormat("Camera_Format");
const DesignKey kUseDval("Camera_UseDval");
const DesignKey kUnknown("Unknown_Value");
const DesignKey kSlave("Trigger_TriggerCam_Synchronize_SlaveMode_Select");
const DesignKey kQueueStatus("Trigger_Monitoring_ReadQueueStatus_Status");
const DesignKey kLut("LookupTable_R_LUTcontent");
const DesignKey kRed("Bayer_White_RedCoefficient");
const DesignKey kCoefFile("Shading_ShadingBuffer_CoefficientFile0");
const DesignKey kCounter("Buffer_0_Counter_Value");
const DesignKey kKnee("LookupTable_LookupTable_StartBasePoints");
const DesignKey kOutSelect("Trigger_TriggerCam_TriggerOutput_Select3_Select_Select");

uint32_t u32Of(const void* value) {
  uint32_t v = 0;
  std::memcpy(&v, value, sizeof v);
  return v;
}

void checkPort(HandlerContext& applet, int port) {
  if (port < 0 || port >= applet.portCount()) raise(kErrInvalidParameter);
}

void setStored(HandlerContext& applet, int port, const void* value, bool throwOnError) {
  const int32_t v = static_cast<int32_t>(u32Of(value));
  setField(applet.portValues(port).useDval, v, checkRange(int64_t{v}, 0, 1000), throwOnError, [&] {
    designWriteU32(applet, kUseDval, port, static_cast<uint32_t>(v), port);
    designWriteU32(applet, kFormat, port, static_cast<uint32_t>(v), port);
  });
}

void setById(FgQeWrapperImpl& object, int id, const void* value, int port) {
  HandlerContext& applet = object.handlerContext();
  checkPort(applet, port);
  if (id >= probe::kGenRegister && id < probe::kGenRegister + kGenRegisterCount) {
    uint64_t v = 0;
    std::memcpy(&v, value, sizeof v);
    applet.genRegisters().write(static_cast<GenReg>(id - probe::kGenRegister), v, true);
    return;
  }
  switch (id) {
    case probe::kCameraFormat:
      designWrite(applet, kFormat, port, value, port, kDesignU32);
      return;
    case probe::kSlaveMode:
      designWrite(applet, kSlave, port, value, port, kDesignU32);
      return;
    case probe::kUnknownPath:
      designWrite(applet, kUnknown, port, value, port, kDesignU32);
      return;
    case probe::kLutTable: {
      const uint32_t base = u32Of(value);
      std::vector<uint32_t> table(port == 0 ? 256 : 4096);
      for (size_t i = 0; i < table.size(); ++i) table[i] = base + static_cast<uint32_t>(i);
      designWriteTable(applet, kLut, port, table.data(), static_cast<uint32_t>(table.size()), port);
      return;
    }
    case probe::kRedCoefficient: {
      double d = 0;
      std::memcpy(&d, value, sizeof d);
      designWriteDouble(applet, kRed, port, d, port);
      return;
    }
    case probe::kCoefficientFile:
      designWriteString(applet, kCoefFile, port, static_cast<const char*>(value), port);
      return;
    case probe::kCounter: {
      uint64_t v = 0;
      std::memcpy(&v, value, sizeof v);
      designWriteU64(applet, kCounter, port, v, port);
      return;
    }
    case probe::kKneePoint: {
      designKneePointRecord r{};
      std::memcpy(&r, value, sizeof r);
      designWriteKneePoint(applet, kKnee, port, r.value, r.index, port);
      return;
    }
    case probe::kKneeTable: {
      double base = 0;
      std::memcpy(&base, value, sizeof base);
      std::vector<double> table(1024);
      for (size_t i = 0; i < table.size(); ++i) table[i] = base + static_cast<double>(i);
      designWriteTable(applet, kKnee, port, table.data(), 1024, port);
      return;
    }
    case probe::kOutputSelectOfPort0:
      designWrite(applet, kOutSelect, 0, value, port, kDesignU32);
      return;
    case probe::kNullValueThrowing:
      designWrite(applet, kFormat, port, nullptr, port, kDesignU32, true);
      return;
    case probe::kNullValueSilent:
      designWrite(applet, kFormat, port, nullptr, port, kDesignU32, false);
      designRead(applet, kFormat, port, nullptr, port, kDesignU32, false);
      return;
    case probe::kLutEntry: {
      lutEntryRecord r{};
      std::memcpy(&r, value, sizeof r);
      designWriteEntry(applet, kLut, port, r.value, r.index, port);
      return;
    }
    case probe::kStoredThrowing:
      setStored(applet, port, value, true);
      return;
    case probe::kStoredSilent:
      setStored(applet, port, value, false);
      return;
    case probe::kMissingPortSilent:
      designWrite(applet, kSlave, port, value, port, kDesignU32, false);
      return;
    case probe::kGenZeroAll:
      applet.genRegisters().zeroAll();
      return;
    default:
      raise(kErrInvalidParameter);
  }
}

void getById(FgQeWrapperImpl& object, int id, void* value, int port) {
  HandlerContext& applet = object.handlerContext();
  checkPort(applet, port);
  if (id >= probe::kGenRegister && id < probe::kGenRegister + kGenRegisterCount) {
    applet.genRegisters().readCached(static_cast<GenReg>(id - probe::kGenRegister), value, true);
    return;
  }
  if (id >= probe::kGenAddress && id < probe::kGenAddress + kGenRegisterCount) {
    const uint32_t a = applet.genRegisters().address(static_cast<GenReg>(id - probe::kGenAddress));
    std::memcpy(value, &a, sizeof a);
    return;
  }
  const auto& ids = applet.designNodes().ids();
  if (id >= probe::kResolvedId && id < probe::kResolvedId + static_cast<int>(ids.size())) {
    const int v = ids[static_cast<size_t>(id - probe::kResolvedId)];
    std::memcpy(value, &v, sizeof v);
    return;
  }
  switch (id) {
    case probe::kCameraFormat: {
      const uint32_t v = designReadU32(applet, kFormat, port, port);
      std::memcpy(value, &v, sizeof v);
      return;
    }
    case probe::kUnknownPath:
      designRead(applet, kUnknown, port, value, port, kDesignU32);
      return;
    case probe::kRedCoefficient: {
      const double d = designReadDouble(applet, kRed, port, port);
      std::memcpy(value, &d, sizeof d);
      return;
    }
    case probe::kQueueStatus:
      designRead(applet, kQueueStatus, port, value, port, kDesignU32);
      return;
    case probe::kStoredThrowing:
    case probe::kStoredSilent:
      getField(applet.portValues(port).useDval, value);
      return;
    default:
      raise(kErrInvalidParameter);
  }
}

void resolve(FgQeWrapperImpl& object) {
  HandlerContext& applet = object.handlerContext();
  resolveDesign(applet, probe::kPaths, probe::kPathCount);
}

// Start-up writes the way an applet's default writer does: the generator
// registers are zeroed first (never raising), then given their defaults.
void writeDefaults(FgQeWrapperImpl& object) {
  HandlerContext& applet = object.handlerContext();
  GenRegisters& gen = applet.genRegisters();
  gen.zeroAll();
  for (int r = 0; r < kGenRegisterCount; ++r) {
    gen.write(static_cast<GenReg>(r), probe::kGenDefaults[r], false);
  }
}

const AppletProfile kProfile = [] {
  AppletProfile p = testprofile::baseTestProfile();
  p.cameraCount = 2;
  p.lutEntries = 0;
  p.lutChannels = 0;
  return p;
}();

const AppletDefinition kDefinition = [] {
  AppletDefinition d{};
  d.name = "designprobe";
  d.vendorName = "Test";
  d.appletVersion = "1.0";
  d.loadAppletId = 0;
  d.hapFileName = "designprobe.hap";
  d.boardCode = 0;
  d.hapImage = kHapImage;
  d.hapImageSize = kHapImageSize;
  d.singleCameraEntry = false;
  d.profile = &kProfile;
  d.tables = nullptr;
  d.resolveDesignNodes = resolve;
  d.writeDefaultValues = writeDefaults;
  d.setParameterById = setById;
  d.getParameterById = getById;
  return d;
}();

}  // namespace

namespace qx {
const AppletDefinition& thisApplet() { return kDefinition; }
}  // namespace qx
