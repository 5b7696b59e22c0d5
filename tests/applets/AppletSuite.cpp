#include "AppletSuite.h"

#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "params/ParameterIds.h"

namespace applettest {

std::vector<ConformanceException> sharedConformanceExceptions() {
  return {
      {qx::FG_IMG_SELECT, Unlike::OfferedValues,
       "the selected image must lie below FG_IMG_SELECT_PERIOD, which the description's fixed "
       "maximum of 255 does not follow: values from the period up are refused with -6000"},
  };
}

std::vector<DesignWrite> bankWrites(int banks, const std::string& field, uint64_t value) {
  std::vector<DesignWrite> out;
  for (int bank = 0; bank < banks; ++bank)
    out.push_back({"Buffer_0_DRAM_A_" + std::to_string(bank) + "_" + field, value});
  return out;
}

std::vector<DesignWrite> shadingWindowWrites(int buffers, const std::string& field, uint64_t value) {
  std::vector<DesignWrite> out;
  for (int buffer = 0; buffer < buffers; ++buffer) {
    const std::string head =
        "Shading_ShadingBuffer_" + (buffers > 1 ? std::to_string(buffer) + "_" : std::string());
    out.push_back({head + field, value});
    out.push_back({head + "UpdateROI", 1});
  }
  return out;
}

std::vector<DesignWrite> bayerWrites(uint64_t code) {
  return {{"Bayer_White_BayerInit", code}, {"Bayer_Bayer_BayerInit", code}};
}

std::vector<DesignWrite> joinWrites(std::initializer_list<std::vector<DesignWrite>> parts) {
  std::vector<DesignWrite> out;
  for (const std::vector<DesignWrite>& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

void PrintTo(const AppletRecord* record, std::ostream* os) { *os << record->name; }

std::string recordName(const ::testing::TestParamInfo<const AppletRecord*>& info) {
  return info.param->name;
}

const qx::AppletTables& AppletRecord::tables() const { return *qx::thisApplet().tables; }

const qx::ParameterDef* AppletSuite::row(int id) const {
  for (const qx::ParameterDef& def : applet().parameters())
    if (def.id == id) return &def;
  return nullptr;
}

int AppletSuite::setNumber(void** cell, int id, double v, int port) {
  const qx::ParameterDef* def = row(id);
  if (def != nullptr && def->form == qx::ValueForm::Double) return setDouble(cell, id, v, port);
  return setInt(cell, id, static_cast<int32_t>(static_cast<int64_t>(v)), port);
}

double AppletSuite::getNumber(void** cell, int id, int port, int* rc) {
  const qx::ParameterDef* def = row(id);
  if (def != nullptr && def->form == qx::ValueForm::Double) {
    double v = NAN;
    *rc = getDouble(cell, id, &v, port);
    return v;
  }
  int32_t v = -12345;
  *rc = getInt(cell, id, &v, port);
  return v;
}

double AppletSuite::asStored(int id, double v) const {
  const qx::ParameterDef* def = row(id);
  if (def != nullptr && def->form == qx::ValueForm::Double) return v;
  return static_cast<double>(static_cast<int32_t>(static_cast<int64_t>(v)));
}

}  // namespace applettest
