// Resolution of an applet's design paths and the typed design accessors.
#include "design/Design.h"

#include "capcore5.h"
#include "context/ErrorCodes.h"
#include "context/HandlerContext.h"
#include "design/GenRegisters.h"
#include "profile/AppletProfile.h"

namespace qx {

static_assert(sizeof(lutTableRecord) == sizeof(FieldAccessRecord) &&
                  offsetof(lutTableRecord, count) == offsetof(FieldAccessRecord, count) &&
                  offsetof(lutTableRecord, data) == offsetof(FieldAccessRecord, data),
              "table record differs from the host's");
static_assert(sizeof(lutEntryRecord) == sizeof(FieldEntryRecord) &&
                  offsetof(lutEntryRecord, index) == offsetof(FieldEntryRecord, index),
              "entry record differs from the host's");
static_assert(sizeof(designKneePointRecord) == sizeof(KneeLutPoint) &&
                  offsetof(designKneePointRecord, index) == offsetof(KneeLutPoint, index),
              "knee point record differs from the host's");
static_assert(int{kDesignU32} == int{FG_VT_UINT32} && int{kDesignU64} == int{FG_VT_UINT64} &&
                  int{kDesignDouble} == int{FG_VT_DOUBLE} && int{kDesignString} == int{FG_VT_STRING} &&
                  int{kDesignTable} == int{FG_VT_FIELD} && int{kDesignEntry} == int{FG_VT_FIELD_ENTRY} &&
                  int{kDesignKneePoint} == int{FG_VT_KNEE_POINT},
              "value types differ from the host's");

// ---------------------------------------------------------------- nodes

void DesignNodes::resolve(HandlerContext& applet, const DesignPath* table, size_t count) {
  table_ = table;
  count_ = table != nullptr ? count : 0;
  ids_.assign(count_, 0);
  rows_.clear();

  // Keys first, so that the row map can be sized once.
  std::vector<int> keyOfRow(count_, -1);
  int maxKey = -1;
  for (size_t i = 0; i < count_; ++i) {
    const DesignPath& p = table_[i];
    const DesignKey key(p.key != nullptr ? p.key : deriveDesignKey(p.path, nullptr).c_str());
    keyOfRow[i] = key.index();
    if (key.index() > maxKey) maxKey = key.index();
  }
  rows_.assign(static_cast<size_t>(maxKey + 1) * kPortSlots, -1);
  for (size_t i = 0; i < count_; ++i) {
    const int port = table_[i].port;
    if (port < -1 || port > kMaxPort) continue;  // unreachable row
    int& slot = rows_[static_cast<size_t>(keyOfRow[i]) * kPortSlots + static_cast<size_t>(port + 1)];
    if (slot < 0) slot = static_cast<int>(i);  // the first row of a (key, port) wins
  }

  // The host sees the lookups in table order.  Its answer is kept as it is;
  // a path it does not know keeps the code of the failed lookup, and every
  // later access of that path fails with it instead of reaching the host.
  failures_.assign(count_, 0);
  for (size_t i = 0; i < count_; ++i) {
    if (table_[i].path == nullptr) {
      failures_[i] = kErrNotSupported;
      continue;
    }
    ids_[i] = applet.sdkGetParameterIdByName(table_[i].path);
    if (ids_[i] <= 0) failures_[i] = lookupFailure(applet, ids_[i]);
  }
}

int DesignNodes::lookupFailure(HandlerContext& applet, int answer) {
  if (answer < 0) return answer;  // the host answered with its code
  if (!applet.hostLookupBound())
    return kErrNotAvailable;  // no lookup was made
  const int code = applet.sdkGetLastErrorNumber();
  return code < 0 && code != kErrNotAvailable ? code : kErrNotSupported;
}

void resolveDesign(HandlerContext& applet, const DesignPath* table, size_t count) {
  applet.designNodes().resolve(applet, table, count);
  if (applet.profile().hasGenerator) applet.genRegisters().resolve();
}

int DesignNodes::row(const DesignKey& key, int port) const {
  const size_t base = static_cast<size_t>(key.index()) * kPortSlots;
  if (key.index() < 0 || base + kPortSlots > rows_.size()) return -1;
  if (port >= 0 && port <= kMaxPort) {
    const int r = rows_[base + static_cast<size_t>(port + 1)];
    if (r >= 0) return r;
  }
  if (port < -1 || port > kMaxPort) return -1;
  return rows_[base];  // the path of no port answers every port
}

int DesignNodes::id(const DesignKey& key, int port) const {
  const int r = row(key, port);
  return r >= 0 ? ids_[static_cast<size_t>(r)] : 0;
}

// ---------------------------------------------------------------- accessors

namespace {

// Finds the identifier of (key, port); false after the missing-path rule.
bool lookup(HandlerContext& applet, const DesignKey& key, int port, bool throwOnError, int* id) {
  const DesignNodes& nodes = applet.designNodes();
  const int r = nodes.row(key, port);
  if (r < 0) {
    if (throwOnError) raise(kErrNotSupported);
    return false;
  }
  const int failure = nodes.failure(r);
  if (failure != 0) {
    if (throwOnError) raise(failure);
    return false;
  }
  *id = nodes.ids()[static_cast<size_t>(r)];
  return true;
}

}  // namespace

void designWrite(HandlerContext& applet, const DesignKey& key, int port, const void* value,
                 int dmaIndex, int valueType, bool throwOnError) {
  if (value == nullptr) {
    if (throwOnError) raise(kErrInvalidParameter);
    return;
  }
  int id = 0;
  if (!lookup(applet, key, port, throwOnError, &id)) return;
  const int rc = applet.sdkSetParameterWithType(id, value, dmaIndex, valueType);
  if (rc != 0 && throwOnError) raise(rc);
}

void designRead(HandlerContext& applet, const DesignKey& key, int port, void* value,
                int dmaIndex, int valueType, bool throwOnError) {
  if (value == nullptr) {
    if (throwOnError) raise(kErrInvalidParameter);
    return;
  }
  int id = 0;
  if (!lookup(applet, key, port, throwOnError, &id)) return;
  const int rc = applet.sdkGetParameterWithType(id, value, dmaIndex, valueType);
  if (rc != 0 && throwOnError) raise(rc);
}

void designWriteU32(HandlerContext& applet, const DesignKey& key, int port, uint32_t value,
                    int dmaIndex) {
  designWrite(applet, key, port, &value, dmaIndex, kDesignU32, true);
}

uint32_t designReadU32(HandlerContext& applet, const DesignKey& key, int port, int dmaIndex) {
  uint32_t value = 0;
  designRead(applet, key, port, &value, dmaIndex, kDesignU32, true);
  return value;
}

void designWriteU64(HandlerContext& applet, const DesignKey& key, int port, uint64_t value,
                    int dmaIndex, bool throwOnError) {
  designWrite(applet, key, port, &value, dmaIndex, kDesignU64, throwOnError);
}

void designWriteDouble(HandlerContext& applet, const DesignKey& key, int port, double value,
                       int dmaIndex, bool throwOnError) {
  designWrite(applet, key, port, &value, dmaIndex, kDesignDouble, throwOnError);
}

void designWriteString(HandlerContext& applet, const DesignKey& key, int port, const char* text,
                       int dmaIndex, bool throwOnError) {
  designWrite(applet, key, port, text, dmaIndex, kDesignString, throwOnError);
}

double designReadDouble(HandlerContext& applet, const DesignKey& key, int port, int dmaIndex) {
  double value = 0.0;
  designRead(applet, key, port, &value, dmaIndex, kDesignDouble, true);
  return value;
}

void designWriteTable(HandlerContext& applet, const DesignKey& key, int port,
                      const uint32_t* elements, uint32_t count, int dmaIndex, bool throwOnError) {
  if (elements == nullptr) {
    if (throwOnError) raise(kErrInvalidParameter);
    return;
  }
  lutTableRecord record = makeTableRecord(elements, count);
  designWrite(applet, key, port, &record, dmaIndex, kDesignTable, throwOnError);
}

void designWriteTable(HandlerContext& applet, const DesignKey& key, int port,
                      const double* elements, uint32_t count, int dmaIndex, bool throwOnError) {
  if (elements == nullptr) {
    if (throwOnError) raise(kErrInvalidParameter);
    return;
  }
  lutTableRecord record = makeTableRecord(elements, count);
  designWrite(applet, key, port, &record, dmaIndex, kDesignTable, throwOnError);
}

void designWriteEntry(HandlerContext& applet, const DesignKey& key, int port, uint32_t value,
                      uint32_t index, int dmaIndex, bool throwOnError) {
  lutEntryRecord record{value, index};
  designWrite(applet, key, port, &record, dmaIndex, kDesignEntry, throwOnError);
}

void designWriteKneePoint(HandlerContext& applet, const DesignKey& key, int port, double value,
                          uint32_t index, int dmaIndex, bool throwOnError) {
  designKneePointRecord record{value, index, 0};
  designWrite(applet, key, port, &record, dmaIndex, kDesignKneePoint, throwOnError);
}

}  // namespace qx
