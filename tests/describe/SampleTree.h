// A small description tree with every node kind and the awkward cases of the
// GenICam rendering, shared by the XML tests.
#ifndef QX_TESTS_DESCRIBE_SAMPLE_TREE_H
#define QX_TESTS_DESCRIBE_SAMPLE_TREE_H

#include "describe/ParameterInfoRegistry.h"

namespace qxtest {

// Fills the caller's registry with one fixed tree, the same at every call except for the port.
// Each category is added before what it holds, because the node returned by addCategory is the
// parent argument of the later calls; nullptr puts a category at the root. Enumerations take two
// steps: addEnum gives the node and the entry count, then setEnumEntry fills the entries by index.
// Expected texts in tests depend on these literals and on the order of the calls.
inline void buildSampleTree(qx::ParameterInfoRegistry& reg, int port) {
  // Root list order: the category added last comes first in the document.
  ParameterInfoNode* image = reg.addCategory(port, nullptr, "Image Format");
  reg.addInteger(image, "Width", "FG_WIDTH", 8, 4096, 4, 3, 2, 1, "pixel", 100, port);
  // The upper limit is 2^32 - 1, which a signed 32-bit number can't hold. The 0 after it stands
  // where Width has 4.
  reg.addInteger(image, "Height", "FG_HEIGHT", 1, 4294967295u, 0, 1, 2, 1, "pixel", 110, port);
  // The name holds <, >, & and quotes, which break XML when copied unescaped; the range also
  // crosses zero.
  reg.addSignedInteger(image, "Offset <signed> & \"quoted\"", "FG_SIGNED", -100, 100, 2, 7, 1,
                       1, nullptr, 120, port);
  reg.addInteger(image, "", "FG_TRANSFER_LEN", 0, 1000, 0, 1, 1, 1, nullptr, 0, port);
  // Only this leaf has 0 as the last number before the nullptr or unit text; the others have 1.
  reg.addInteger(image, "Hidden", "FG_HIDDEN", 0, 1, 1, 3, 1, 0, nullptr, 130, port);
  // This leaf and the next differ in one setting, 2 here and 0 there, so a difference in their
  // output comes from it.
  reg.addInteger(image, "Write only", "FG_WRITEONLY", 0, 1, 1, 2, 1, 1, nullptr, 140, port);
  reg.addInteger(image, "No access", "FG_NOACCESS", 0, 1, 1, 0, 1, 1, nullptr, 150, port);
  reg.addIntegerArray(image, "Red LUT Values", "FG_LUT_VALUE_RED", 256, 0, 255, 1, 7, 1, 1, "",
                      300009, port);
  // UINT64_MAX fits neither a signed 64-bit number nor, exactly, a double.
  reg.addInteger64(image, "Wide", "FG_WIDE", 0, UINT64_MAX, 1, 7, 1, 1, nullptr, 160, port);

  ParameterInfoNode* lut = reg.addCategory(port, nullptr, "Lookup Table");
  ParameterInfoNode* pfg = reg.addCategory(port, lut, "Pulse Form Generator 0");
  reg.addDouble(pfg, "Gain", "FG_PROCESSING_GAIN", 0.5, 3.9990234375, 0.001, 7, 1, 1, nullptr,
                200, port);
  // 1/3 has no finite decimal form, and the upper limit has 15 digits: printed with 12 it would
  // become 1.23456789012e+14.
  reg.addDouble(pfg, "Third", "FG_THIRD", 1.0 / 3.0, 123456789012345.0, 0, 7, 1, 1, nullptr, 210,
                port);
  reg.addString(lut, "Load File", "FG_LUT_CUSTOM_FILE", "*.lut", 7, 1, 1, "", 300000, port);
  ParameterInfoNode* type = reg.addEnum(lut, "LUT Type", "FG_LUT_TYPE", 3, 7, 1, 1, nullptr,
                                        300001, port);
  // Index and value differ on purpose of coverage: indices 0, 1, 2 carry 3, 0, 7, so mixing them
  // up shows.
  reg.setEnumEntry(type, 0, "Processing", 3, "LUT_TYPE_PROCESSING");
  reg.setEnumEntry(type, 1, "Custom", 0, "LUT_TYPE_CUSTOM");
  reg.setEnumEntry(type, 2, "No constant", 7, nullptr);

  // Two categories of the same name under different roots share one
  // flattened category.
  ParameterInfoNode* trig = reg.addCategory(port, nullptr, "Trigger");
  ParameterInfoNode* in = reg.addCategory(port, trig, "Trigger Input");
  ParameterInfoNode* stats1 = reg.addCategory(port, in, "Statistics");
  reg.addInteger(stats1, "Pulse count", "FG_TRIGGERIN_STATS_PULSECOUNT", 0, 65535, 1, 1, 1, 1,
                 nullptr, 400, port);
  ParameterInfoNode* out = reg.addCategory(port, nullptr, "Digital Output");
  ParameterInfoNode* stats2 = reg.addCategory(port, out, "Statistics");
  reg.addInteger(stats2, "Out count", "FG_TRIGGEROUT_STATS_PULSECOUNT", 0, 65535, 1, 1, 1, 1,
                 nullptr, 410, port);

  ParameterInfoNode* dra = reg.addCategory(port, nullptr, "Direct Register Access");
  reg.addInteger(dra, "reg (32)", "DRA_reg", 0, 4294967295u, 1, 7, 1, 1, nullptr, 1000004, port);

  // Names that the GenICam name rules would merge or break.
  ParameterInfoNode* dq = reg.addCategory(port, nullptr, "Direct QE Access");
  ParameterInfoNode* dev = reg.addCategory(port, dq, "Device1 / Process0");
  // Without '/' and '.' this name equals the next one, DQEA_Device1Process0Width; the limits 10,
  // 20 and 30 tell the three leaves apart.
  reg.addInteger(dev, "W", "DQEA_Device1/Process0.Width", 0, 10, 1, 7, 1, 1, nullptr, 2000001,
                 port);
  reg.addInteger(dev, "W2", "DQEA_Device1Process0Width", 0, 20, 1, 7, 1, 1, nullptr, 2000002,
                 port);
  reg.addInteger(dev, "Reg clash", "DQEA_Device1Process0Width_Reg", 0, 30, 1, 7, 1, 1, nullptr,
                 2000003, port);
  reg.addDouble(dev, "Leading digit", "9Gain", 0, 1, 0, 7, 1, 1, nullptr, 2000004, port);
  reg.addString(dev, "No name", nullptr, nullptr, 7, 1, 1, nullptr, 2000005, port);
  ParameterInfoNode* e2 = reg.addEnum(dev, "Shared entry names", "DQEA_Mode", 2, 7, 1, 1,
                                      nullptr, 2000006, port);
  // Repeats a constant of FG_LUT_TYPE, so entry names are unique only within their enumeration.
  reg.setEnumEntry(e2, 0, "Custom", 0, "LUT_TYPE_CUSTOM");
  reg.setEnumEntry(e2, 1, "Other", 1, "LUT_TYPE_OTHER");
  ParameterInfoNode* rootNamed = reg.addCategory(port, dq, "Root");
  reg.addInteger(rootNamed, "In a category called Root", "DQEA_InRoot", 0, 5, 1, 7, 1, 1,
                 nullptr, 2000007, port);
  // The category bears the name of the Width feature, so categories and features can collide too.
  ParameterInfoNode* catLikeFeature = reg.addCategory(port, dq, "FG_WIDTH");
  reg.addInteger(catLikeFeature, "x", "DQEA_X", 0, 5, 1, 7, 1, 1, nullptr, 2000008, port);
}

}  // namespace qxtest

#endif
