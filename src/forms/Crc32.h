#pragma once
// CRC-32, the checksum of zlib, PNG and Ethernet (reflected polynomial
// 0xEDB88320), which ends every grid file.

#include <cstddef>
#include <cstdint>

namespace forms {

class Crc32 {
 public:
  void Update(const char* data, std::size_t n);
  std::uint32_t Value() const { return state_ ^ 0xFFFFFFFFu; }

 private:
  std::uint32_t state_ = 0xFFFFFFFFu;
};

}  // namespace forms
