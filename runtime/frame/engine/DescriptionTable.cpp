// Builds the per-port description trees from an applet's description table.
#include "frame/engine/DescriptionTable.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "describe/ParameterInfoRegistry.h"
#include "frame/AppletDefinition.h"
#include "frame/FgQeWrapperImpl.h"
#include "frame/engine/AppletTables.h"
#include "profile/AppletProfile.h"

namespace qx {

namespace {

// Limits are clamped into the target type, never wrapped.
uint32_t toU32(double v) {
  if (!(v > 0.0)) return 0;  // also NaN
  if (v >= 4294967295.0) return std::numeric_limits<uint32_t>::max();
  return static_cast<uint32_t>(v);
}

int32_t toI32(double v) {
  if (std::isnan(v)) return 0;
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

// Entry display names pass through a buffer of 256 characters: at most 255
// survive.
void fillEnumEntries(ParameterInfoNode* node, const EnumTable& table) {
  for (int i = 0; i < table.count; ++i) {
    const EnumValueTable& record = table.at(i);
    char displayName[256] = {};
    if (record.displayName != nullptr) {
      std::strncpy(displayName, record.displayName, sizeof displayName - 1);
    }
    const auto value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(record.value)));
    // A refused entry keeps a null display name; the build goes on.
    (void)ParameterInfoRegistry::setEnumEntry(node, i, displayName, value, record.constName);
  }
}

ParameterInfoNode* addRow(ParameterInfoRegistry& registry, const DescriptionRow& row,
                          ParameterInfoNode* parent, int port, const AppletProfile& profile) {
  const double min = evaluateLimit(row.min, profile);
  const double max = evaluateLimit(row.max, profile);
  const double inc = evaluateLimit(row.inc, profile);
  switch (row.kind) {
    case DescRowKind::Integer:
      return registry.addInteger(parent, row.displayName, row.name, toU32(min), toU32(max),
                                 toU32(inc), row.accessMode, row.attribute, 1, row.unit, row.id,
                                 port);
    case DescRowKind::Double:
      return registry.addDouble(parent, row.displayName, row.name, min, max, inc, row.accessMode,
                                row.attribute, 1, row.unit, row.id, port);
    case DescRowKind::Enum: {
      const EnumTable* table =
          (port >= 1 && row.port1Entries != nullptr) ? row.port1Entries : row.entries;
      const int count = table != nullptr ? table->count : 0;
      ParameterInfoNode* node = registry.addEnum(parent, row.displayName, row.name, count,
                                                 row.accessMode, row.attribute, 1, row.unit,
                                                 row.id, port);
      if (node != nullptr && table != nullptr) fillEnumEntries(node, *table);
      return node;
    }
    case DescRowKind::String:
      return registry.addString(parent, row.displayName, row.name, row.fileFilter, row.accessMode,
                                row.attribute, 1, row.unit, row.id, port);
    case DescRowKind::IntegerArray:
      return registry.addIntegerArray(parent, row.displayName, row.name,
                                      toI32(evaluateLimit(row.size, profile)), toI32(min),
                                      toI32(max), toI32(inc), row.accessMode, row.attribute, 1,
                                      row.unit, row.id, port);
    case DescRowKind::DoubleArray:
      return registry.addDoubleArray(parent, row.displayName, row.name,
                                     toI32(evaluateLimit(row.size, profile)), min, max, inc,
                                     row.accessMode, row.attribute, 1, row.unit, row.id, port);
    case DescRowKind::Category:
      break;
  }
  return nullptr;
}

}  // namespace

double evaluateLimit(const DescLimit& limit, const AppletProfile& profile) {
  double base = 0.0;
  switch (limit.source) {
    case LimitSource::Fixed: return limit.value;
    case LimitSource::MaxWidth: base = profile.maxWidth; break;
    case LimitSource::MaxHeight: base = profile.maxHeight; break;
    case LimitSource::MinWidth: base = profile.minWidth; break;
    case LimitSource::MinHeight: base = profile.minHeight; break;
    case LimitSource::WidthStep: base = profile.widthStep; break;
    case LimitSource::HeightStep: base = profile.heightStep; break;
    case LimitSource::XOffsetStep: base = profile.xOffsetStep; break;
    case LimitSource::YOffsetStep: base = profile.yOffsetStep; break;
    case LimitSource::MaxWidthLessMinWidth:
      base = static_cast<double>(profile.maxWidth) - static_cast<double>(profile.minWidth);
      break;
    case LimitSource::LutEntries: base = profile.lutEntries; break;
    case LimitSource::LutMaxValue:
      base = (profile.lutOutputBits <= 0) ? 0.0
                                          : std::ldexp(1.0, std::min(profile.lutOutputBits.get(), 62)) - 1.0;
      break;
    case LimitSource::PixelDepth: base = profile.pixelDepth; break;
    case LimitSource::KneePoints:
      base = std::ldexp(1.0, std::clamp(profile.kneeBasePointBits.get(), 0, 30)) + 1.0;
      break;
  }
  return base + limit.value;
}

void engineBuildDescriptionTree(FgQeWrapperImpl& applet, int port) {
  const AppletTables* tables = applet.definition().tables;
  if (tables == nullptr) return;
  ParameterInfoRegistry& registry = applet.getParameterInfoRegistry();
  const AppletProfile& profile = applet.profile();

  // The latest category of each depth.
  std::vector<ParameterInfoNode*> open;
  for (const DescriptionRow& row : tables->description) {
    const auto depth = static_cast<size_t>(row.depth < 0 ? 0 : row.depth);
    ParameterInfoNode* parent = (depth >= 1 && depth - 1 < open.size()) ? open[depth - 1] : nullptr;
    if (row.kind == DescRowKind::Category) {
      ParameterInfoNode* category =
          registry.addCategory(port, depth == 0 ? nullptr : parent, row.displayName);
      if (open.size() < depth + 1) open.resize(depth + 1, nullptr);
      open[depth] = category;
      open.resize(depth + 1);  // deeper categories belong to the previous branch
      continue;
    }
    ParameterInfoNode* node = addRow(registry, row, parent, port, profile);
    if (node != nullptr) applet.parameterNodes[port][row.id] = node;
  }
}

void engineBuildParameterInfo(FgQeWrapperImpl& applet) {
  for (int port = 0; port < applet.portCount(); ++port) {
    engineBuildDescriptionTree(applet, port);
    engineAddDirectRegisterBranch(applet, port);
    engineAddDirectDesignBranch(applet, port);
  }
}

}  // namespace qx
