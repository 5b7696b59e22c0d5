// Tests that switch the process to another locale skip when it is not
// installed, except in a run that asks for every locale the tests use
// (QX_REQUIRE_LOCALES, set by scripts/test.sh, whose machine scripts/setup.sh
// prepared): there a missing locale fails the test, so that a case never
// stops running unnoticed.
#ifndef QX_TESTS_SUPPORT_REQUIRED_LOCALE_H
#define QX_TESTS_SUPPORT_REQUIRED_LOCALE_H

#include <gtest/gtest.h>

#include <cstdlib>

namespace qxtest {

inline bool everyLocaleRequired() {
  const char* v = std::getenv("QX_REQUIRE_LOCALES");
  return v != nullptr && *v != '\0' && *v != '0';
}

}  // namespace qxtest

// Ends the test without the locale `what`: skipped, or failed where every
// locale is required.
#define QX_WITHOUT_LOCALE(what)                                                   \
  do {                                                                            \
    if (qxtest::everyLocaleRequired())                                            \
      FAIL() << (what) << " is not installed (scripts/setup.sh generates it)";   \
    GTEST_SKIP() << (what) << " is not installed";                                \
  } while (0)

#endif
