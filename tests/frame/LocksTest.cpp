// Lock misuse is refused with fixed logic-error texts.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/Locks.h"

namespace {

using kova::templates::platform::CriticalSection;
using kova::templates::platform::CriticalSectionGuard;
using kova::templates::platform::RecursiveMutex;
using kova::templates::platform::RecursiveMutexGuard;

// Checks how the platform locks answer misuse and whether balanced use leaves them free. A misuse
// runs as a callback through logicErrorOf, which turns a std::logic_error into its text for an
// exact comparison. A callback that raises nothing yields a text no test expects, so silence fails
// too; exceptions of other types pass through to the test framework.
std::string logicErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "(nothing raised)";
}

TEST(Locks, SecondGuardOnTheSameSectionIsRefusedAndTheOuterStillHolds) {
  CriticalSection section;
  {
    CriticalSectionGuard outer(section);
    EXPECT_EQ("GenericLock object got lock but is already marked as locked",
              logicErrorOf([&] { CriticalSectionGuard inner(section); }));
    EXPECT_TRUE(section.isHeld());
  }
  EXPECT_FALSE(section.isHeld());
  // Given back as often as taken: another thread can take it now.
  bool taken = false;
  // The join orders the thread's write of taken before the read below, so a plain bool is enough.
  std::thread other([&] {
    taken = section.tryLock();
    if (taken) section.unlock();
  });
  other.join();
  EXPECT_TRUE(taken);
}

TEST(Locks, LeaveWithoutEnterIsRefused) {
  CriticalSection section;
  EXPECT_EQ("GenericLock::leave() called with lock not held",
            logicErrorOf([&] { section.leave(); }));
}

TEST(Locks, DestroyingAHeldLockIsRefused) {
  auto* section = new CriticalSection;
  section->enter();
  // The exception leaves through the destructor, which must therefore be declared noexcept(false);
  // otherwise the process would terminate here.
  EXPECT_EQ("GenericLock object destroyed with lock still held",
            logicErrorOf([&] { delete section; }));
}

TEST(Locks, GuardCanOwnItsLock) {
  auto* section = new CriticalSection;
  { kova::templates::patterns::GenericLockGuard guard(section, true); }
  SUCCEED();  // the guard left and destroyed the lock (checked by the sanitizers)
}

TEST(Locks, RecursiveMutexCountsNesting) {
  RecursiveMutex mutex;
  {
    RecursiveMutexGuard a(mutex);
    RecursiveMutexGuard b(&mutex);
    EXPECT_EQ(2, mutex.holdCount());
  }
  EXPECT_EQ(0, mutex.holdCount());
}

}  // namespace
