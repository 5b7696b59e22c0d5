// The per-port parameter-information trees of one applet object.
//
// Each of the four ports (0..3) has a list of root categories (newest first),
// a list of every node made for it (the only list used to free nodes) and a
// closed flag that makes every adder refuse the port.  All texts handed to the
// adders are copied; the registry owns every node, text and array.
//
// Nodes and their texts are allocated with malloc so that they are plain C
// data that can be handed to the host library as they are.  No adder throws:
// a refused call or an allocation failure answers null and leaves the tree as
// it was.
//
// The registry counts a revision: every adder, reset and close moves it on,
// and so does noteChange(), which whoever changes a node's limits, access or
// texts in place calls.  Whatever is derived from the trees (the rendered
// XML documents) is valid only at the revision it was made at.
#ifndef QX_DESCRIBE_PARAMETER_INFO_REGISTRY_H
#define QX_DESCRIBE_PARAMETER_INFO_REGISTRY_H

#include <atomic>
#include <cstdint>
#include <vector>

#include "describe/ParameterInfoNode.h"

namespace qx {

class ParameterInfoRegistry {
 public:
  static constexpr int kPortCount = 4;
  // setEnumEntry's answer when the entry cannot be set.
  static constexpr int kEnumEntryError = -500;

  ParameterInfoRegistry();
  ~ParameterInfoRegistry();
  ParameterInfoRegistry(const ParameterInfoRegistry&) = delete;
  ParameterInfoRegistry& operator=(const ParameterInfoRegistry&) = delete;

  // Kind 0.  A null parent makes the node the new head of the port's root
  // list; otherwise the parent must be a category.
  ParameterInfoNode* addCategory(int port, ParameterInfoNode* parent, const char* name);

  // Leaf adders: the parent must be a category of the registry.  Kind 1 keeps
  // unsigned 32-bit limits (a maximum of 4294967295 is stored as such).
  ParameterInfoNode* addInteger(ParameterInfoNode* parent, const char* displayName,
                                const char* name, uint32_t min, uint32_t max, uint32_t inc,
                                int32_t accessMode, int32_t attribute, int32_t exported,
                                const char* unit, int32_t id, int32_t port);
  // Kind 11: signed 32-bit limits.
  ParameterInfoNode* addSignedInteger(ParameterInfoNode* parent, const char* displayName,
                                      const char* name, int32_t min, int32_t max, int32_t inc,
                                      int32_t accessMode, int32_t attribute, int32_t exported,
                                      const char* unit, int32_t id, int32_t port);
  // Kind 9: unsigned 64-bit limits (registers wider than 32 bits).
  ParameterInfoNode* addInteger64(ParameterInfoNode* parent, const char* displayName,
                                  const char* name, uint64_t min, uint64_t max, uint64_t inc,
                                  int32_t accessMode, int32_t attribute, int32_t exported,
                                  const char* unit, int32_t id, int32_t port);
  // Kind 12: signed 64-bit limits.
  ParameterInfoNode* addSignedInteger64(ParameterInfoNode* parent, const char* displayName,
                                        const char* name, int64_t min, int64_t max, int64_t inc,
                                        int32_t accessMode, int32_t attribute, int32_t exported,
                                        const char* unit, int32_t id, int32_t port);
  // Kind 6.
  ParameterInfoNode* addDouble(ParameterInfoNode* parent, const char* displayName,
                               const char* name, double min, double max, double inc,
                               int32_t accessMode, int32_t attribute, int32_t exported,
                               const char* unit, int32_t id, int32_t port);
  // Kind 3 with entryCount empty entries (null names, value 0).  A negative
  // entry count is refused.
  ParameterInfoNode* addEnum(ParameterInfoNode* parent, const char* displayName,
                             const char* name, int32_t entryCount, int32_t accessMode,
                             int32_t attribute, int32_t exported, const char* unit, int32_t id,
                             int32_t port);
  // Kind 5; fileFilter may be null.
  ParameterInfoNode* addString(ParameterInfoNode* parent, const char* displayName,
                               const char* name, const char* fileFilter, int32_t accessMode,
                               int32_t attribute, int32_t exported, const char* unit,
                               int32_t id, int32_t port);
  // Kinds 7 and 13: inc is accepted and not stored; min is stored twice.
  ParameterInfoNode* addIntegerArray(ParameterInfoNode* parent, const char* displayName,
                                     const char* name, int32_t size, int32_t min, int32_t max,
                                     int32_t inc, int32_t accessMode, int32_t attribute,
                                     int32_t exported, const char* unit, int32_t id,
                                     int32_t port);
  ParameterInfoNode* addSignedIntegerArray(ParameterInfoNode* parent, const char* displayName,
                                           const char* name, int32_t size, int32_t min,
                                           int32_t max, int32_t inc, int32_t accessMode,
                                           int32_t attribute, int32_t exported,
                                           const char* unit, int32_t id, int32_t port);
  // Kind 8.
  ParameterInfoNode* addDoubleArray(ParameterInfoNode* parent, const char* displayName,
                                    const char* name, int32_t size, double min, double max,
                                    double inc, int32_t accessMode, int32_t attribute,
                                    int32_t exported, const char* unit, int32_t id,
                                    int32_t port);

  // Fills entry `index` of an enumeration node: replaces its display name and
  // constant name by copies (a null constant name stays null) and its value.
  // Answers 0, or -500 (and changes nothing) for a null node, a node that is
  // no enumeration, an index outside 0..entryCount-1, a null display name or
  // a display name that cannot be copied.  A constant name that cannot be
  // copied stays null and the answer is still 0.  Meant for filling the
  // entries of a node just added (its adder moved the revision on); whoever
  // changes the entries of an older node calls noteChange().
  static int setEnumEntry(ParameterInfoNode* node, int index, const char* displayName,
                          int32_t value, const char* constName);

  // Head of the port's root list; null for a port without tree or outside 0..3.
  ParameterInfoNode* getRoot(int port) const;
  // Null node: the head of the port's root list; otherwise node->nextRoot.
  ParameterInfoNode* nextRoot(int port, const ParameterInfoNode* node) const;
  // Frees every node of the port, empties its root list, clears its closed flag.
  void resetPort(int port);
  // Makes every adder refuse the port until resetPort.
  void closePort(int port);
  bool isClosed(int port) const;
  // Number of nodes owned for the port (0 outside 0..3).
  size_t nodeCount(int port) const;

  // The trees' revision (see above); noteChange() moves it on.
  uint64_t revision() const { return revision_.load(std::memory_order_relaxed); }
  void noteChange() { revision_.fetch_add(1, std::memory_order_relaxed); }

  // Frees one node's own texts and arrays and then the node itself.  Children
  // of a category are not followed (the registry frees them through its node
  // lists).  Null is ignored.
  static void freeNode(ParameterInfoNode* node);

 private:
  static bool validPort(int port) { return port >= 0 && port < kPortCount; }
  // Common part of the leaf adders: checks, creation, texts, attach.  The
  // kind data is filled by the caller afterwards (it cannot fail).
  ParameterInfoNode* addLeaf(ParameterInfoKind kind, ParameterInfoNode* parent,
                             const char* displayName, const char* name, int32_t accessMode,
                             int32_t attribute, int32_t exported, const char* unit, int32_t id,
                             int32_t port);
  // Appends `child` to the parent's child array; false when the array
  // cannot be grown (nothing changed then).
  static bool attach(ParameterInfoNode* parent, ParameterInfoNode* child);
  bool track(int port, ParameterInfoNode* node);

  struct Port {
    ParameterInfoNode* root = nullptr;
    std::vector<ParameterInfoNode*> nodes;
    bool closed = false;
  };
  Port ports_[kPortCount];
  std::atomic<uint64_t> revision_{0};
};

}  // namespace qx

#endif
