// One shading coefficient plane of a camera port, held at the width of its
// coefficients: one byte per element for 8-bit coefficients, one 16-bit word
// for wider ones.  Elements are row after row, the channels of a pixel next to
// each other.  The plane is made on first use and kept until the applet object
// goes away.
#ifndef QX_PARAMS_COEFFICIENT_PLANE_H
#define QX_PARAMS_COEFFICIENT_PLANE_H

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/Platform.h"

namespace qx {

class CoefficientPlane {
 public:
  // Makes the plane of `elements` elements of `elementBytes` (1 or 2) bytes
  // unless it exists already; false when there is no memory for it.  The
  // elements are not initialised.
  bool ensure(size_t elements, int elementBytes) {
    if (elementBytes == 1) {
      if (!bytes_) bytes_.reset(allocate<uint8_t>(elements));
      if (!bytes_) return false;
    } else {
      if (!words_) words_.reset(allocate<uint16_t>(elements));
      if (!words_) return false;
    }
    elements_ = elements;
    return true;
  }

  explicit operator bool() const { return bytes_ || words_; }
  size_t elements() const { return elements_; }
  int elementBytes() const { return bytes_ ? 1 : 2; }
  size_t sizeInBytes() const { return elements_ * static_cast<size_t>(elementBytes()); }
  const void* data() const {
    return bytes_ ? static_cast<const void*>(bytes_.get()) : static_cast<const void*>(words_.get());
  }

  // The elements as T (uint8_t or uint16_t, the plane's own width); null when
  // the plane holds the other width or does not exist yet.
  template <typename T>
  T* as();

 private:
  // Planes are large blocks (see platform::allocateLargeBlock).
  struct Release {
    void operator()(void* p) const { platform::freeLargeBlock(p); }
  };
  template <typename T>
  static T* allocate(size_t elements) {
    if (elements > SIZE_MAX / sizeof(T)) return nullptr;
    return static_cast<T*>(platform::allocateLargeBlock(elements * sizeof(T)));
  }

  std::unique_ptr<uint8_t[], Release> bytes_;
  std::unique_ptr<uint16_t[], Release> words_;
  size_t elements_ = 0;
};

template <>
inline uint8_t* CoefficientPlane::as<uint8_t>() {
  return bytes_.get();
}
template <>
inline uint16_t* CoefficientPlane::as<uint16_t>() {
  return words_.get();
}

}  // namespace qx

#endif
