// Bit-for-bit comparison and copying of values and plain tables: what the
// analysis keeps from one sweep or solution to the next is reused only when
// its inputs are the same in every bit (a zero's sign and a NaN's payload
// included; a difference only costs a recomputation).
#pragma once
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace kavro {

inline bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// a and b (n values each when n is given) are the same bytes.
template <class T>
bool same_bytes(const T& a, const T& b, std::size_t n = 1) {
  static_assert(std::is_trivially_copyable_v<T>, "compared as bytes");
  return std::memcmp(&a, &b, n * sizeof(T)) == 0;
}

template <class T>
void copy_bytes(T& to, const T& from) {
  static_assert(std::is_trivially_copyable_v<T>, "copied as bytes");
  std::memcpy(static_cast<void*>(&to), &from, sizeof(T));
}

}  // namespace kavro
