#pragma once
// Fields of a record image, one by one: numbers as little-endian IEEE singles and
// doubles whatever the host's byte order, texts as fixed-width blank-padded bytes
// with no terminator. Offsets count from 0.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace biolib {

// The bytes of a number of type T, whose bits are the unsigned integer Bits, lowest
// byte first. On a little-endian host that is the number's own representation.
template <class Bits, class T>
void putLittleEndian(std::span<std::uint8_t> image, std::size_t at, T value) {
  auto bits = std::bit_cast<Bits>(value);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(image.data() + at, &bits, sizeof bits);
  } else {
    for (std::size_t i = 0; i < sizeof(Bits); ++i) image[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
}

template <class T, class Bits>
T getLittleEndian(std::span<const std::uint8_t> image, std::size_t at) {
  Bits bits = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&bits, image.data() + at, sizeof bits);
  } else {
    for (std::size_t i = 0; i < sizeof(Bits); ++i)
      bits |= static_cast<Bits>(static_cast<Bits>(image[at + i]) << (8 * i));
  }
  return std::bit_cast<T>(bits);
}

inline void putSingle(std::span<std::uint8_t> image, std::size_t at, float value) {
  putLittleEndian<std::uint32_t>(image, at, value);
}
inline float getSingle(std::span<const std::uint8_t> image, std::size_t at) {
  return getLittleEndian<float, std::uint32_t>(image, at);
}
inline void putDouble(std::span<std::uint8_t> image, std::size_t at, double value) {
  putLittleEndian<std::uint64_t>(image, at, value);
}
inline double getDouble(std::span<const std::uint8_t> image, std::size_t at) {
  return getLittleEndian<double, std::uint64_t>(image, at);
}

// The text cut or padded with blanks to width.
inline void putText(std::span<std::uint8_t> image, std::size_t at, std::size_t width, std::string_view text) {
  for (std::size_t i = 0; i < width; ++i) {
    image[at + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : std::uint8_t{' '};
  }
}

// All width bytes, blanks included, into text (reusing its storage).
inline void getText(std::span<const std::uint8_t> image, std::size_t at, std::size_t width, std::string& text) {
  text.resize(width);
  std::memcpy(text.data(), image.data() + at, width);
}

}  // namespace biolib
