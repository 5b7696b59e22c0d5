// The parameter-description record.  The host library hands out its own
// description of the design in this very layout, and the plug-in hands its
// trees to the host in it, so the record is plain data, laid out field after
// field at the natural alignment of each type on x86-64.  Both sides include
// this header; nothing else may be added to the record.
#ifndef QX_PARAMETER_INFO_NODE_H
#define QX_PARAMETER_INFO_NODE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t ParameterInfoKind;

enum {
  PI_CATEGORY = 0,
  PI_INT = 1,          /* 32-bit integer, unsigned limits */
  PI_ENUM = 3,
  PI_STRING = 5,
  PI_DOUBLE = 6,
  PI_INT_ARRAY = 7,
  PI_DOUBLE_ARRAY = 8,
  PI_INT64 = 9,        /* 64-bit integer, unsigned limits */
  PI_SIGNED_INT = 11,  /* 32-bit integer, signed limits */
  PI_SIGNED_INT64 = 12,
  PI_SIGNED_INT_ARRAY = 13
};

struct ParameterInfoNode;

typedef struct {
  int32_t childCount;
  struct ParameterInfoNode** children; /* exactly childCount entries */
  int32_t nextChildIndex;
} ParameterInfoCategoryData;

typedef struct {
  uint32_t min, max, inc, value;
} ParameterInfoIntData; /* kind 1 */

typedef struct {
  int32_t min, max, inc, value;
} ParameterInfoSignedIntData; /* kind 11 */

typedef struct {
  uint64_t min, max, inc;
} ParameterInfoInt64Data; /* kind 9 */

typedef struct {
  int64_t min, max, inc;
} ParameterInfoSignedInt64Data; /* kind 12 */

typedef struct {
  double min, max, inc, value;
} ParameterInfoDoubleData; /* kind 6 */

typedef struct {
  int32_t entryCount;
  char** entryNames;
  int32_t* entryValues;
  int64_t value;
  char** entryConstNames;
} ParameterInfoEnumData; /* kind 3 */

typedef struct {
  void* unused;
  char* fileFilter;
} ParameterInfoStringData; /* kind 5 */

typedef struct {
  int32_t min, max, size, zero, minAgain;
} ParameterInfoIntArrayData; /* kinds 7, 13 */

typedef struct {
  double min, max;
  int32_t size, zero;
  double minAgain;
} ParameterInfoDoubleArrayData; /* kind 8 */

typedef struct ParameterInfoNode {
  ParameterInfoKind kind;
  int32_t childIndex;
  char* displayName;
  char* name;
  int32_t accessMode;
  int32_t attribute;
  int32_t exported;
  int32_t id;
  union {
    ParameterInfoCategoryData category;
    ParameterInfoIntData u32;
    ParameterInfoSignedIntData i32;
    ParameterInfoInt64Data u64;
    ParameterInfoSignedInt64Data i64;
    ParameterInfoDoubleData dbl;
    ParameterInfoEnumData enumeration;
    ParameterInfoStringData string;
    ParameterInfoIntArrayData intArray;
    ParameterInfoDoubleArrayData doubleArray;
  } data;
  struct ParameterInfoNode* nextRoot;
  struct ParameterInfoNode* prevRoot;
  int32_t depth;
  char* parentName;
  char* unit;
  int32_t port;
} ParameterInfoNode;

#ifdef __cplusplus
}  // extern "C"

static_assert(offsetof(ParameterInfoNode, kind) == 0, "layout");
static_assert(offsetof(ParameterInfoNode, childIndex) == 4, "layout");
static_assert(offsetof(ParameterInfoNode, displayName) == 8, "layout");
static_assert(offsetof(ParameterInfoNode, name) == 16, "layout");
static_assert(offsetof(ParameterInfoNode, accessMode) == 24, "layout");
static_assert(offsetof(ParameterInfoNode, attribute) == 28, "layout");
static_assert(offsetof(ParameterInfoNode, exported) == 32, "layout");
static_assert(offsetof(ParameterInfoNode, id) == 36, "layout");
static_assert(offsetof(ParameterInfoNode, data) == 40, "layout");
static_assert(sizeof(((ParameterInfoNode*)0)->data) == 40, "kind data is as large as the enumeration view");
static_assert(offsetof(ParameterInfoNode, nextRoot) == 80, "layout");
static_assert(offsetof(ParameterInfoNode, prevRoot) == 88, "layout");
static_assert(offsetof(ParameterInfoNode, depth) == 96, "layout");
static_assert(offsetof(ParameterInfoNode, parentName) == 104, "layout");
static_assert(offsetof(ParameterInfoNode, unit) == 112, "layout");
static_assert(offsetof(ParameterInfoNode, port) == 120, "layout");
static_assert(sizeof(ParameterInfoNode) == 128, "layout");
static_assert(offsetof(ParameterInfoCategoryData, children) == 8, "layout");
static_assert(offsetof(ParameterInfoCategoryData, nextChildIndex) == 16, "layout");
static_assert(offsetof(ParameterInfoEnumData, entryNames) == 8, "layout");
static_assert(offsetof(ParameterInfoEnumData, entryValues) == 16, "layout");
static_assert(offsetof(ParameterInfoEnumData, value) == 24, "layout");
static_assert(offsetof(ParameterInfoEnumData, entryConstNames) == 32, "layout");
static_assert(offsetof(ParameterInfoStringData, fileFilter) == 8, "layout");
static_assert(offsetof(ParameterInfoIntArrayData, minAgain) == 16, "layout");
static_assert(offsetof(ParameterInfoDoubleArrayData, size) == 16, "layout");
static_assert(offsetof(ParameterInfoDoubleArrayData, minAgain) == 24, "layout");
#endif

#endif
