#include "forms/Crc32.h"

#include <array>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define KEP_CRC32_CLMUL 1
#endif

namespace forms {

namespace {

// Eight bytes at a time by table lookups (slicing by 8).
constexpr std::array<std::array<std::uint32_t, 256>, 8> kTable = [] {
  std::array<std::array<std::uint32_t, 256>, 8> t{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[0][i] = c;
  }
  for (std::uint32_t i = 0; i < 256; ++i)
    for (int s = 1; s < 8; ++s) t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
  return t;
}();

std::uint32_t ByTable(std::uint32_t c, const unsigned char* p, std::size_t n) {
  while (n >= 8) {
    std::uint32_t lo = c ^ (std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                            std::uint32_t(p[3]) << 24);
    c = kTable[7][lo & 0xFF] ^ kTable[6][(lo >> 8) & 0xFF] ^ kTable[5][(lo >> 16) & 0xFF] ^ kTable[4][lo >> 24] ^
        kTable[3][p[4]] ^ kTable[2][p[5]] ^ kTable[1][p[6]] ^ kTable[0][p[7]];
    p += 8;
    n -= 8;
  }
  while (n--) c = kTable[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
  return c;
}

#ifdef KEP_CRC32_CLMUL

// Whole 16-byte blocks by carry-less multiplication, several times quicker
// than the tables on a large grid file: four blocks are folded forward at a
// time, 64 bytes on, then into one block, and that block is reduced to 32
// bits (Barrett). The constants are powers of x modulo the polynomial, bit
// reflected: x^(4*128+32) and x^(4*128-32) for the fold by 64 bytes, x^(128+32)
// and x^(128-32) for the fold by 16, x^64 for the step from 64 bits to 32, and
// the polynomial with its quotient x^64 / P for the reduction.
#define KEP_CLMUL __attribute__((target("pclmul,sse4.1")))

KEP_CLMUL inline __m128i Block(const unsigned char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// `x` carried forward over the distance `k` stands for, added to `next`.
KEP_CLMUL inline __m128i Fold(__m128i x, __m128i k, __m128i next) {
  return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)), next);
}

// `n`: at least 64, a multiple of 16.
KEP_CLMUL std::uint32_t ByClmul(std::uint32_t crc, const unsigned char* p, std::size_t n) {
  const __m128i by64 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
  const __m128i by16 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
  const __m128i to32 = _mm_set_epi64x(0, 0x0163cd6124);
  const __m128i poly = _mm_set_epi64x(0x01f7011641, 0x01db710641);
  const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
  __m128i x1 = _mm_xor_si128(Block(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
  __m128i x2 = Block(p + 16), x3 = Block(p + 32), x4 = Block(p + 48);
  for (p += 64, n -= 64; n >= 64; p += 64, n -= 64) {
    x1 = Fold(x1, by64, Block(p));
    x2 = Fold(x2, by64, Block(p + 16));
    x3 = Fold(x3, by64, Block(p + 32));
    x4 = Fold(x4, by64, Block(p + 48));
  }
  x1 = Fold(Fold(Fold(x1, by16, x2), by16, x3), by16, x4);
  for (; n >= 16; p += 16, n -= 16) x1 = Fold(x1, by16, Block(p));
  __m128i x = _mm_xor_si128(_mm_clmulepi64_si128(x1, by16, 0x10), _mm_srli_si128(x1, 8));
  x = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x, low32), to32, 0x00), _mm_srli_si128(x, 4));
  __m128i q = _mm_clmulepi64_si128(_mm_and_si128(x, low32), poly, 0x10);
  q = _mm_clmulepi64_si128(_mm_and_si128(q, low32), poly, 0x00);
  return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x, q), 1));
}

bool HaveClmul() {
  static const bool have = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
  }();
  return have;
}

#endif

}  // namespace

void Crc32::Update(const char* data, std::size_t n) {
  auto p = reinterpret_cast<const unsigned char*>(data);
#ifdef KEP_CRC32_CLMUL
  if (n >= 64 && HaveClmul()) {
    const std::size_t blocks = n & ~std::size_t(15);
    state_ = ByClmul(state_, p, blocks);
    p += blocks;
    n -= blocks;
  }
#endif
  state_ = ByTable(state_, p, n);
}

}  // namespace forms
