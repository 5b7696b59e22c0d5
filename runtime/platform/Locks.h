// Lock classes of the runtime: a lock with a held mark that turns misuse
// into logic errors, the critical section the applet object holds during set
// and get, a recursive mutex, and scoped guards for them.
#ifndef QX_PLATFORM_LOCKS_H
#define QX_PLATFORM_LOCKS_H

#include "platform/Platform.h"

namespace kova {
namespace templates {
namespace patterns {

// Abstract lock with a held mark.  enter/leave wrap lock/unlock and refuse a
// second enter and a leave without enter.  Destroying a held lock raises too,
// so the destructor is allowed to throw.
class GenericLock {
 public:
  GenericLock() = default;
  virtual ~GenericLock() noexcept(false);
  virtual void lock() = 0;
  virtual bool tryLock() = 0;
  virtual void unlock() = 0;

  // Takes the lock; a lock already marked held is given back once more and
  // std::logic_error is raised.
  void enter();
  // Clears the mark and gives the lock back; std::logic_error when not held.
  void leave();
  bool isHeld() const { return held_; }

  GenericLock(const GenericLock&) = delete;
  GenericLock& operator=(const GenericLock&) = delete;

 private:
  bool held_ = false;
};

// Holds a lock for the guard's lifetime.  T is a lock pointer type.
template <typename T>
class Guard {
 public:
  explicit Guard(T lock) : lock_(lock), active_(true) {}
  virtual ~Guard() noexcept(false) {}
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

 protected:
  T lock_;
  bool active_;
};

class GenericLockGuard : public Guard<GenericLock*> {
 public:
  // Enters the lock; with deleteLock the guard destroys the lock when it ends.
  GenericLockGuard(GenericLock* lock, bool deleteLock);
  ~GenericLockGuard() noexcept(false) override;

 private:
  bool deleteLock_;
};

}  // namespace patterns

namespace platform {

// A critical section owned by this object (re-entrant for the operating
// system; the held mark of GenericLock still refuses a second enter).
class CriticalSection : public patterns::GenericLock {
 public:
  CriticalSection();
  ~CriticalSection() noexcept(false) override;
  void lock() override;
  bool tryLock() override;
  void unlock() override;

 private:
  [[maybe_unused]] bool foreign_;  // the section belongs to someone else (never, here)
  ::qx::platform::OsRecursiveLock section_;
  ::qx::platform::OsRecursiveLock* inUse_;
};

// A recursive mutex with a hold count; one thread may take it several times.
class RecursiveMutex {
 public:
  RecursiveMutex();
  virtual ~RecursiveMutex();
  void lock();
  void unlock();
  int holdCount() const { return count_; }

  RecursiveMutex(const RecursiveMutex&) = delete;
  RecursiveMutex& operator=(const RecursiveMutex&) = delete;

 private:
  ::qx::platform::OsRecursiveLock mutex_;
  int count_ = 0;
};

class CriticalSectionGuard : public patterns::GenericLockGuard {
 public:
  explicit CriticalSectionGuard(CriticalSection& section);
  explicit CriticalSectionGuard(CriticalSection* section);
};

class RecursiveMutexGuard : public patterns::Guard<RecursiveMutex*> {
 public:
  explicit RecursiveMutexGuard(RecursiveMutex& mutex);
  explicit RecursiveMutexGuard(RecursiveMutex* mutex);
  ~RecursiveMutexGuard() noexcept(false) override;
};

}  // namespace platform
}  // namespace templates
}  // namespace kova

namespace qx {
using kova::templates::patterns::GenericLock;
using kova::templates::patterns::GenericLockGuard;
using kova::templates::patterns::Guard;
using kova::templates::platform::CriticalSection;
using kova::templates::platform::CriticalSectionGuard;
using kova::templates::platform::RecursiveMutex;
using kova::templates::platform::RecursiveMutexGuard;
}  // namespace qx

#endif
