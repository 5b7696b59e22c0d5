// withHandlers and the pair check on a small made-up relative: what a
// carrier may change (named handlers), what it is refused, and which
// differences the pair check reports.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CarriedPair.h"
#include "frame/engine/ConfigList.h"
#include "frame/engine/ParameterStates.h"
#include "frame/engine/TableParts.h"

namespace {

using qx::AppletTables;
using qx::HandlerOverride;
using qx::ParameterDef;
using qx::ValueForm;

void setA(qx::HandlerContext&, int, qx::ParamValue, bool) {}
void setB(qx::HandlerContext&, int, qx::ParamValue, bool) {}
void setOwn(qx::HandlerContext&, int, qx::ParamValue, bool) {}
void getA(qx::HandlerContext&, int, void*) {}
void getOwn(qx::HandlerContext&, int, void*) {}
void stateCallA(qx::HandlerContext&, int) {}
// Value fields the rows name (never reached here).
int32_t gWidth = 0, gFormat = 0;
void* widthField(qx::HandlerContext&, int, int) { return &gWidth; }
void* formatField(qx::HandlerContext&, int, int) { return &gFormat; }
const qx::FieldRef kWidthField{qx::FieldKind::I32, widthField};
const qx::FieldRef kFormatField{qx::FieldKind::I32, formatField};

constexpr int kWidth = 100, kFormat = 700, kCamStatus = 2000, kHostOnly = 3050;

const std::vector<ParameterDef>& relativeRows() {
  static const std::vector<ParameterDef> rows = {
      {kWidth, "FG_WIDTH", ValueForm::Int32, setA, getA, 0, kWidthField},
      {kFormat, "FG_FORMAT", ValueForm::Int32, setB, getA, 0, kFormatField},
      {kCamStatus, "FG_CAMSTATUS", ValueForm::Int32, nullptr, getA, 0},
      {kHostOnly, "FG_NR_OF_DMAS", ValueForm::Int32, nullptr, nullptr, qx::kParamHostGet},
  };
  return rows;
}
const qx::HelpTextDef kHelp[] = {{"FG_WIDTH", "Width."}, {"FG_FORMAT", "Format."}};
const qx::EventNameDef kEvents[] = {{"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"}};
const qx::ConfigKey kKeys[] = {qx::configKey("FG_WIDTH", kWidth, qx::ConfigFormat::Integer),
                               qx::configKey("FG_FORMAT", kFormat, qx::ConfigFormat::Integer)};
const qx::ParameterStateStep kStates[] = {qx::stateAccess(kFormat, 1), qx::stateCall(stateCallA)};

AppletTables tablesWith(const std::vector<ParameterDef>& params) {
  AppletTables t;
  t.parameters = qx::tableOf(params);
  t.helpTexts = {kHelp, 2};
  t.events = {kEvents, 1};
  t.configKeys = {kKeys, 2};
  t.parameterStates = {kStates, 2};
  return t;
}

TEST(WithHandlers, SwapsOnlyTheNamedHandlersAndKeepsEveryRow) {
  const HandlerOverride own[] = {{kFormat, setOwn, nullptr}, {kCamStatus, nullptr, getOwn}};
  const std::vector<ParameterDef> carried = qx::withHandlers(relativeRows(), own);
  ASSERT_EQ(relativeRows().size(), carried.size());
  EXPECT_EQ(&setOwn, carried[1].set);
  EXPECT_EQ(&getA, carried[1].get);  // the relative's getter stays
  EXPECT_EQ(nullptr, carried[2].set);
  EXPECT_EQ(&getOwn, carried[2].get);
  EXPECT_EQ("", applettest::carriedPairFaults(tablesWith(relativeRows()), tablesWith(carried), own));
}

TEST(WithHandlers, RefusesOverridesThatAddDropOrChangeTheForm) {
  struct Case {
    const char* what;
    std::vector<HandlerOverride> own;
  };
  const Case cases[] = {
      {"identifier the relative lacks", {{4242, setOwn, nullptr}}},
      {"identifier named twice", {{kWidth, setOwn, nullptr}, {kWidth, nullptr, getOwn}}},
      {"no handler named", {{kWidth, nullptr, nullptr}}},
      {"setter for a read-only parameter", {{kCamStatus, setOwn, nullptr}}},
      {"getter for a parameter the host answers", {{kHostOnly, nullptr, getOwn}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(qx::withHandlers(relativeRows(), c.own.data(), c.own.size()),
                 std::logic_error);
  }
}

TEST(CarriedPair, ReportsEveryDifferenceFromTheRelative) {
  const HandlerOverride own[] = {{kFormat, setOwn, nullptr}};
  const std::vector<ParameterDef> good = qx::withHandlers(relativeRows(), own);
  struct Case {
    const char* what;
    std::vector<ParameterDef> rows;
    const char* expected;  // a part of the answer
  };
  std::vector<Case> cases;
  {
    auto r = good;
    std::swap(r[0], r[1]);
    cases.push_back({"order", r, "identifier or name differs"});
  }
  {
    auto r = good;
    r.push_back({5025, "FG_USEDVAL", ValueForm::Int32, setA, getA, 0});
    cases.push_back({"added row", r, "5 rows, the relative has 4"});
  }
  {
    auto r = good;
    r[0].set = setOwn;
    cases.push_back({"handler swapped without an override", r, "setter is not"});
  }
  {
    auto r = good;
    r[1].set = setB;
    cases.push_back({"override not applied", r, "setter is not"});
  }
  {
    auto r = good;
    r[0].form = ValueForm::Double;
    cases.push_back({"form", r, "value form differs"});
  }
  {
    auto r = good;
    r[0].flags = qx::kParamPort0Only;
    cases.push_back({"flags", r, "flags differ"});
  }
  {
    auto r = good;
    r[0].field = kFormatField;
    cases.push_back({"field", r, "value field differs"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string faults =
        applettest::carriedPairFaults(tablesWith(relativeRows()), tablesWith(c.rows), own);
    EXPECT_NE(std::string::npos, faults.find(c.expected)) << faults;
  }

  // The other carried tables, row by row.
  AppletTables carrier = tablesWith(good);
  const qx::ConfigKey otherKeys[] = {kKeys[0], qx::readFor(kKeys[1], kWidth)};
  carrier.configKeys = {otherKeys, 2};
  const qx::ParameterStateStep otherStates[] = {qx::stateAccess(kFormat, 3), kStates[1]};
  carrier.parameterStates = {otherStates, 2};
  carrier.helpTexts = {kHelp, 1};
  const std::string faults = applettest::carriedPairFaults(tablesWith(relativeRows()), carrier, own);
  EXPECT_NE(std::string::npos, faults.find("configuration keys row 1")) << faults;
  EXPECT_NE(std::string::npos, faults.find("parameter states row 0")) << faults;
  EXPECT_NE(std::string::npos, faults.find("help texts: 1 rows")) << faults;

  const HandlerOverride stray[] = {{kFormat, setOwn, nullptr}, {kWidth, setOwn, nullptr}};
  EXPECT_NE(std::string::npos,
            applettest::carriedPairFaults(tablesWith(relativeRows()), tablesWith(good), stray)
                .find("setter is not"));
}

}  // namespace
