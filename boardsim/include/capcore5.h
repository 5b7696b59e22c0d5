/* The functions of the host library that a plug-in binds by name, as function
 * pointer types.  The first argument of every call after initialisation is the
 * grabber handle. */
#ifndef QX_CAPCORE5_H
#define QX_CAPCORE5_H
#include <stdint.h>
#include "../../runtime/describe/ParameterInfoNode.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef void* (*Fg_InitHandleSlaveAware_t)(const char* hapFile, void* board, void* hap, int slave);
typedef void* (*Fg_InitHandle_t)(const char* hapFile, void* board, void* hap);
typedef int (*Fg_getLastErrorNumber_t)(void* fg);
typedef int (*Fg_getParameterIdByName_t)(void* fg, const char* name);
typedef int (*Fg_setParameterWithType_t)(void* fg, int id, const void* value, int dma, int type);
typedef int (*Fg_getParameterWithType_t)(void* fg, int id, void* value, int dma, int type);
typedef int (*Fg_setParameter_t)(void* fg, int id, const void* value, int dma);
typedef int (*Fg_getParameter_t)(void* fg, int id, void* value, int dma);
typedef ParameterInfoNode* (*Fg_getParameterInfo_t)(void* fg, int port);
typedef int (*Fg_getAppletId_t)(void* fg, void* arg);
typedef int64_t (*Fg_getStatusEx_t)(void* fg, int param, intptr_t data, int dma, void* mem);
typedef int (*Fg_AcquireEx_t)(void* fg, int dma, int64_t count, int flags, void* mem);
typedef int (*Fg_stopAcquireEx_t)(void* fg, int dma, void* mem, int flags);
typedef int64_t (*Fg_getLastPicNumberEx_t)(void* fg, int dma, void* mem);
typedef int64_t (*Fg_getLastPicNumberBlockingEx_t)(void* fg, int64_t pic, int dma, int timeout,
                                                   void* mem);
typedef int (*Fg_FreeGrabber_t)(void* fg);

/* Value types of the typed parameter calls. */
enum {
  FG_VT_UINT32 = 2,
  FG_VT_UINT64 = 4,
  FG_VT_DOUBLE = 5,
  FG_VT_STRING = 6,
  FG_VT_FIELD = 0x1000,      /* whole table: FieldAccessRecord */
  FG_VT_FIELD_ENTRY = 0x1002, /* one element: {uint32 value, uint32 index} */
  FG_VT_KNEE_POINT = 0x1005
};

/* Whole-table record of type 0x1000. */
typedef struct FieldAccessRecord {
  int64_t elementType; /* 2: 32-bit unsigned elements; 5: doubles */
  uint32_t count;
  uint32_t unused;
  void* data;
} FieldAccessRecord;

/* One element of a double table, type 0x1005. */
typedef struct KneeLutPoint {
  double value;
  uint32_t index;
  uint32_t padding;
} KneeLutPoint;

typedef struct FieldEntryRecord {
  uint32_t value;
  uint32_t index;
} FieldEntryRecord;

/* Error codes of the simulated host (all negative; 0 is success).  A test can
 * also make any call answer a code of its own choice (boardsim.h). */
enum {
  QXSIM_ERR_INVALID_HANDLE = -9001,    /* unknown or freed grabber handle */
  QXSIM_ERR_UNKNOWN_PARAMETER = -9002, /* identifier not known to the design or host */
  QXSIM_ERR_WRONG_TYPE = -9003,        /* value type does not match the design parameter */
  QXSIM_ERR_READ_ONLY = -9004,         /* write to a read-only design parameter */
  QXSIM_ERR_NULL_VALUE = -9005,        /* null value pointer or null table data */
  QXSIM_ERR_INDEX_RANGE = -9006,       /* table element index outside the table */
  QXSIM_ERR_TABLE_MISMATCH = -9007,    /* whole-table record: element type or count differ */
  QXSIM_ERR_COEFFICIENT_FILE = -9008,  /* a coefficient file could not be read */
  QXSIM_ERR_BAD_HAP = -9009,           /* hardware-applet handle unknown or released */
  QXSIM_ERR_INIT_REFUSED = -9020       /* host build whose initialisation always answers null:
                                          its Fg_getLastErrorNumber(NULL) answers this */
};

#ifdef __cplusplus
}
#endif
#endif
