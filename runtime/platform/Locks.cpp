/*
 * Wraps a virtual lock in held-mark checks and ties holds to guard lifetimes. GenericLockGuard
 * goes through enter and leave, which call the derived lock and unlock, so CriticalSection gets
 * the checks; calling its lock directly leaves the mark alone. RecursiveMutex has no mark, and its
 * guard calls lock and unlock directly.
 */
#include "platform/Locks.h"

#include <stdexcept>

namespace kova {
namespace templates {
namespace patterns {

GenericLock::~GenericLock() noexcept(false) {
  if (held_) throw std::logic_error("GenericLock object destroyed with lock still held");
}

void GenericLock::enter() {
  lock();
  // Tested only once the lock is owned. When the owning thread enters a re-entrant lock twice,
  // lock() succeeds again, and unlock() takes back just that second level, so the first hold
  // stays.
  if (held_) {
    unlock();
    throw std::logic_error("GenericLock object got lock but is already marked as locked");
  }
  held_ = true;
}

void GenericLock::leave() {
  if (!held_) throw std::logic_error("GenericLock::leave() called with lock not held");
  // Cleared while still owning the lock: after unlock() another thread may already have set the
  // mark for its own hold.
  held_ = false;
  unlock();
}

GenericLockGuard::GenericLockGuard(GenericLock* lock, bool deleteLock)
    : Guard<GenericLock*>(lock), deleteLock_(deleteLock) {
  if (lock_ != nullptr) lock_->enter();
}

GenericLockGuard::~GenericLockGuard() noexcept(false) {
  if (active_ && lock_ != nullptr) lock_->leave();
  // Must follow leave(), since destroying a lock still marked held raises.
  if (deleteLock_ && lock_ != nullptr) delete lock_;
}

}  // namespace patterns

namespace platform {

CriticalSection::CriticalSection() : foreign_(false), inUse_(&section_) {}

CriticalSection::~CriticalSection() noexcept(false) {
  // The owned section goes with the member; a foreign one is left alone.
  // The base destructor then refuses a lock that is still marked held.
}

void CriticalSection::lock() { inUse_->lock(); }

bool CriticalSection::tryLock() { return inUse_->tryLock(); }

void CriticalSection::unlock() { inUse_->unlock(); }

RecursiveMutex::RecursiveMutex() = default;

RecursiveMutex::~RecursiveMutex() = default;

void RecursiveMutex::lock() {
  mutex_.lock();
  ++count_;
}

void RecursiveMutex::unlock() {
  mutex_.unlock();
  --count_;
}

CriticalSectionGuard::CriticalSectionGuard(CriticalSection& section)
    : GenericLockGuard(&section, false) {}

CriticalSectionGuard::CriticalSectionGuard(CriticalSection* section)
    : GenericLockGuard(section, false) {}

RecursiveMutexGuard::RecursiveMutexGuard(RecursiveMutex& mutex)
    : Guard<RecursiveMutex*>(&mutex) {
  lock_->lock();
}

RecursiveMutexGuard::RecursiveMutexGuard(RecursiveMutex* mutex)
    : Guard<RecursiveMutex*>(mutex) {
  if (lock_ != nullptr) lock_->lock();
}

RecursiveMutexGuard::~RecursiveMutexGuard() noexcept(false) {
  if (active_ && lock_ != nullptr) lock_->unlock();
}

}  // namespace platform
}  // namespace templates
}  // namespace kova
