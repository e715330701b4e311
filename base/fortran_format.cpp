// Fortran-style edit descriptors, matching what gfortran writes.
//
// Digits come from std::to_chars with a precision, which converts the exact
// binary value and rounds it correctly to nearest (an exact tie goes to the
// even digit): the same digits as printf's %.*f and %.*e and as gfortran's
// run-time library, without the format-string machinery. Around those digits
// this file adds the Fortran field rules: the sign of a negative value
// (negative zero and values rounding to zero included), the optional leading
// zero of "0.xx" that is dropped only when the field would otherwise
// overflow, the exponent written without its letter when it needs three
// digits, and a field filled with asterisks when the edit descriptor itself
// is invalid. A finite value too wide for its field, which gfortran would
// print as asterisks, is written in exponent form in the same width instead
// (put_wide): the reader keeps the number, to as many digits as fit.
//
// Every field is appended to a caller's string: a report line under
// construction gets its fields without a temporary string per number.
#include "base/fortran_format.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

namespace kavro::fmt {
namespace {

void put_stars(std::string& out, int w) { out.append(static_cast<std::size_t>(w), '*'); }

// The value x in exponent form with s significant digits: "-d.dddE+xx"
// ("dE+xx" for one digit), or with `compact` the exponent without its plus
// sign and leading zeros ("1.2E5", "3E-7").
std::string exponent_form(double x, int s, bool compact) {
  char buf[48];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, s - 1);
  if (r.ec != std::errc()) return {};
  const std::string_view t(buf, static_cast<std::size_t>(r.ptr - buf));
  const std::size_t e = t.find('e');
  if (e == std::string_view::npos) return {};
  std::string out(t.substr(0, e));
  const bool minus = t[e + 1] == '-';
  std::string_view digits = t.substr(e + 2);
  if (compact)
    while (digits.size() > 1 && digits[0] == '0') digits.remove_prefix(1);
  out += 'E';
  if (minus)
    out += '-';
  else if (!compact)
    out += '+';
  out += digits;
  return out;
}

// A finite value too wide for its field of w columns, in exponent form in
// the same width with as many significant digits as fit, one blank kept
// before it (so that it stays apart from the field before it) whenever a
// digit fits after the blank. The form is the usual "d.dddE+xx"; where that
// holds fewer than two digits, the exponent without its plus sign and
// leading zero when that holds more ("1.2E5", "1E3"). Asterisks only when no
// form fits at all (x = -1234 in two columns).
void put_wide(std::string& out, int w, double x) {
  if (w <= 0) return;
  const auto width = static_cast<std::size_t>(w);
  // The text of the form with the most digits in `room` columns, and the
  // number of its digits (0: none fits).
  auto widest = [&](std::size_t room, bool compact, int& digits) -> std::string {
    for (int s = 17; s >= 1; --s) {
      std::string t = exponent_form(x, s, compact);
      if (!t.empty() && t.size() <= room) return digits = s, t;
    }
    return digits = 0, std::string();
  };
  std::string t;
  for (const std::size_t room : {width - 1, width}) {
    int s = 0, sc = 0;
    t = widest(room, false, s);
    if (s < 2) {
      std::string c = widest(room, true, sc);
      if (sc > s) t = std::move(c);
    }
    if (!t.empty()) break;
  }
  if (t.empty()) return put_stars(out, w);
  out.append(width - t.size(), ' ');
  out += t;
}

// `body` right-justified in w columns; asterisks when it is longer.
void put_right(std::string& out, std::string_view body, int w) {
  const auto width = static_cast<std::size_t>(w);
  if (body.size() > width) return put_stars(out, w);
  out.append(width - body.size(), ' ');
  out += body;
}

// `blanks` blanks, then the three parts: the field composed on the stack and
// appended at once (the rare very wide field piece by piece).
void put_field(std::string& out, std::size_t blanks, std::string_view a, std::string_view b, std::string_view c) {
  const std::size_t n = blanks + a.size() + b.size() + c.size();
  char f[128];
  if (n > sizeof f) {
    out.append(blanks, ' ');
    out += a;
    out += b;
    out += c;
    return;
  }
  std::memset(f, ' ', blanks);
  char* p = f + blanks;
  for (std::string_view part : {a, b, c}) {
    if (part.empty()) continue;  // an empty view may have no data at all
    std::memcpy(p, part.data(), part.size());
    p += part.size();
  }
  out.append(f, n);
}

// Infinity and NaN as gfortran writes them in an F or E field: "Infinity"
// when it fits, else "Inf"; NaN never has a sign.
void put_infnan(std::string& out, int w, double x) {
  ++detail::non_finite;
  if (std::isnan(x)) return w < 3 ? put_stars(out, w) : put_right(out, "NaN", w);
  if (std::signbit(x)) return w < 4 ? put_stars(out, w) : put_right(out, w < 9 ? "-Inf" : "-Infinity", w);
  return w < 3 ? put_stars(out, w) : put_right(out, w < 8 ? "Inf" : "Infinity", w);
}

// A character buffer on the stack, or on the heap for the rare field wider
// than the stack part holds.
class DigitBuffer {
 public:
  explicit DigitBuffer(std::size_t need) {
    if (need > sizeof local_) {
      heap_.assign(need, '\0');
      data_ = heap_.data();
      size_ = need;
    }
  }
  char* begin() { return data_; }
  char* end() { return data_ + size_; }

 private:
  char local_[160];
  std::string heap_;
  char* data_ = local_;
  std::size_t size_ = sizeof local_;
};

constexpr int kNoFastPath = 1 << 20;

// ---- exact decimal scaling in integers ----
//
// round(a * 10^t) to nearest, an exact tie to the even integer, from the
// binary value a = m * 2^q in 128-bit integer arithmetic: the quotient of
// m * 10^t * 2^q written as one fraction num / den. Exact, like the digits
// of to_chars; the common fields of the report take this path, and the rare
// value whose fraction does not fit in 128 bits or whose result passes 2^64
// falls back to to_chars.
__extension__ typedef unsigned __int128 u128;

constexpr int kMaxPow10 = 38;  // 10^38 < 2^127

constexpr std::array<u128, kMaxPow10 + 1> kPow10 = [] {
  std::array<u128, kMaxPow10 + 1> t{};
  u128 p = 1;
  for (int k = 0; k <= kMaxPow10; ++k, p *= 10) t[static_cast<std::size_t>(k)] = p;
  return t;
}();

int bit_width(u128 v) {
  const auto hi = static_cast<std::uint64_t>(v >> 64);
  return hi != 0 ? 128 - std::countl_zero(hi) : 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// a = m * 2^q exactly (a finite and > 0; m odd).
void binary_parts(double a, std::uint64_t& m, int& q) {
  const auto bits = std::bit_cast<std::uint64_t>(a);
  const auto biased = static_cast<int>(bits >> 52);
  m = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased != 0) {
    m |= std::uint64_t{1} << 52;
    q = biased - 1075;
  } else {
    q = -1074;  // subnormal
  }
  const int tz = std::countr_zero(m);
  m >>= tz;
  q += tz;
}

// a finite and > 0. False when the exact fraction or the result is too wide.
bool scaled_round(double a, int t, std::uint64_t& N) {
  if (t > kMaxPow10 || t < -kMaxPow10) return false;
  std::uint64_t m = 0;
  int q = 0;
  binary_parts(a, m, q);
  if (t >= 0 && t <= 19 && q < 0 && q > -116) {
    // The common case, a fraction of a power of two: m * 10^t (below 2^117)
    // shifted right with the rounding decided by the bits shifted out.
    const u128 num = static_cast<u128>(m) * static_cast<std::uint64_t>(kPow10[static_cast<std::size_t>(t)]);
    const int s = -q;
    u128 quot = num >> s;
    const u128 rest = num - (quot << s);
    const u128 half = static_cast<u128>(1) << (s - 1);
    if (rest > half || (rest == half && (quot & 1) != 0)) ++quot;
    if (quot > std::numeric_limits<std::uint64_t>::max()) return false;
    N = static_cast<std::uint64_t>(quot);
    return true;
  }
  // a * 10^t = num / (div * 2^s)
  u128 num = m, div = 1;
  if (t >= 0) {
    if (bit_width(num) + bit_width(kPow10[static_cast<std::size_t>(t)]) > 126) return false;
    num *= kPow10[static_cast<std::size_t>(t)];
  } else {
    div = kPow10[static_cast<std::size_t>(-t)];
  }
  int shift = 0;
  if (q >= 0) {
    if (bit_width(num) + q > 126) return false;
    num <<= q;
  } else {
    shift = -q;
    if (bit_width(div) + shift > 126) return false;
  }
  // floor(num / (div * 2^s)) = floor(floor(num / 2^s) / div)
  const u128 high = num >> shift;
  u128 quot;
  if (div == 1)
    quot = high;
  else if ((high >> 64) == 0 && (div >> 64) == 0)
    quot = static_cast<std::uint64_t>(high) / static_cast<std::uint64_t>(div);
  else
    quot = high / div;
  const u128 den = div << shift;
  const u128 rem2 = (num - quot * den) * 2;
  if (rem2 > den || (rem2 == den && (quot & 1) != 0)) ++quot;
  if (quot > std::numeric_limits<std::uint64_t>::max()) return false;
  N = static_cast<std::uint64_t>(quot);
  return true;
}

constexpr int kDoublePow10 = 22;
constexpr std::array<double, 2 * kDoublePow10 + 1> kPow10Double = {
    1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8,
    1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,  1e7,
    1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21, 1e22};

// round(a * 10^t) as scaled_round gives it, first from one correctly
// rounded double operation: with 10^t exact (|t| <= 22) the computed P
// differs from the exact a * 10^t by at most P * 2^-53, so when P's fraction
// lies clearly away from one half (the margin is eight times that bound)
// the exact value rounds to the same integer. Only values near a rounding
// tie, and results of 2^53 and above, take the exact integer path.
[[gnu::always_inline]] inline bool rounded_scaled(double a, int t, std::uint64_t& N) {
  if (t >= -kDoublePow10 && t <= kDoublePow10) {
    const double p10 = kPow10Double[static_cast<std::size_t>((t >= 0 ? t : -t) + kDoublePow10)];  // 10^|t|
    const double P = t >= 0 ? a * p10 : a / p10;
    if (P < 0x1p53) {
      const auto whole = static_cast<std::uint64_t>(static_cast<std::int64_t>(P));  // floor: P >= 0
      const double frac = P - static_cast<double>(whole);  // exact below 2^53
      const double margin = P * 0x1p-50;
      if (std::fabs(frac - 0.5) > margin) {
        N = whole + (frac > 0.5 ? 1u : 0u);
        return true;
      }
    }
  }
  return scaled_round(a, t, N);
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The d decimal digits of n (n < 10^d), leading zeros included, two at a
// time in 32-bit arithmetic.
inline void write_digits32(char* p, int d, std::uint32_t n) {
  if (d >= 5 && d <= 8) {
    // The common 5 to 8 digits: two groups of four, each two pairs, at a
    // fixed cost, then the last d of the eight.
    char t[8];
    const std::uint32_t hi = n / 10000, lo = n - hi * 10000;
    const std::uint32_t h1 = hi / 100, h2 = hi - h1 * 100, l1 = lo / 100, l2 = lo - l1 * 100;
    std::memcpy(t, kDigitPairs + 2 * h1, 2);
    std::memcpy(t + 2, kDigitPairs + 2 * h2, 2);
    std::memcpy(t + 4, kDigitPairs + 2 * l1, 2);
    std::memcpy(t + 6, kDigitPairs + 2 * l2, 2);
    for (int k = 0; k < d; ++k) p[k] = t[8 - d + k];
    return;
  }
  int k = d;
  while (k >= 2) {
    const std::uint32_t r = n % 100;
    n /= 100;
    k -= 2;
    p[k] = kDigitPairs[2 * r];
    p[k + 1] = kDigitPairs[2 * r + 1];
  }
  if (k == 1) p[0] = static_cast<char>('0' + n);
}

// The d decimal digits of N (N < 10^d), leading zeros included: eight at a
// time from the right while N needs more than 32 bits.
inline void write_digits(char* p, int d, std::uint64_t N) {
  while (N > 0xFFFFFFFFu && d > 8) {
    write_digits32(p + d - 8, 8, static_cast<std::uint32_t>(N % 100000000u));
    N /= 100000000u;
    d -= 8;
  }
  write_digits32(p, d, static_cast<std::uint32_t>(N));
}

// A field composed right to left in a local buffer that starts out blank:
// the caller writes the characters that end at end(), then appends the last
// w characters at once.
struct FieldBuffer {
  static constexpr int kWidest = 24;  // widest field composed this way
  char b[48];
  FieldBuffer() { std::memset(b, ' ', sizeof b); }
  char* end() { return b + sizeof b; }
};

// The k decimal digits of n (n < 10^k), leading zeros included, ending at
// `end`: two at a time from the right, in 32-bit arithmetic once n fits.
// Returns the first one.
[[gnu::always_inline]] inline char* put_digits_before(char* end, int k, std::uint64_t n) {
  while (n > 0xFFFFFFFFu) {
    const auto r = static_cast<std::uint32_t>(n % 100);
    n /= 100;
    k -= 2;
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * r, 2);
  }
  auto m = static_cast<std::uint32_t>(n);
  while (k >= 2) {
    const std::uint32_t r = m % 100;
    m /= 100;
    k -= 2;
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * r, 2);
  }
  if (k == 1) *--end = static_cast<char>('0' + m);
  return end;
}

// The k (5 to 8) decimal digits of n (n < 10^k), leading zeros included,
// ending at `end`, at a fixed cost: eight digits in two groups of four,
// stored at once with the columns before the k digits (down to end - 8)
// left blank. Returns the first digit.
inline char* put_5_to_8_digits_before(char* end, int k, std::uint32_t n) {
  static_assert(std::endian::native == std::endian::little, "digits stored in memory order");
  const std::uint32_t hi = n / 10000, lo = n - hi * 10000;
  const std::uint32_t h1 = hi / 100, h2 = hi - h1 * 100, l1 = lo / 100, l2 = lo - l1 * 100;
  char t[8];
  std::memcpy(t, kDigitPairs + 2 * h1, 2);
  std::memcpy(t + 2, kDigitPairs + 2 * h2, 2);
  std::memcpy(t + 4, kDigitPairs + 2 * l1, 2);
  std::memcpy(t + 6, kDigitPairs + 2 * l2, 2);
  std::uint64_t v;
  std::memcpy(&v, t, 8);
  // The last k characters are the k high bytes; the others become blanks.
  const std::uint64_t keep = ~std::uint64_t{0} << (8 * (8 - k));
  v = (v & keep) | (0x2020202020202020u & ~keep);
  std::memcpy(end - 8, &v, 8);
  return end - k;
}

// The digits of n without leading zeros (one "0" for zero) ending at `end`.
inline char* put_uint_before(char* end, std::uint64_t n) {
  while (n > 0xFFFFFFFFu) {
    const auto r = static_cast<std::uint32_t>(n % 100);
    n /= 100;
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * r, 2);
  }
  auto m = static_cast<std::uint32_t>(n);
  while (m >= 100) {
    const std::uint32_t r = m % 100;
    m /= 100;
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * r, 2);
  }
  if (m >= 10) {
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * m, 2);
  } else {
    *--end = static_cast<char>('0' + m);
  }
  return end;
}

// The d significant digits of a as the integer N (10^(d-1) <= N < 10^d)
// and the exponent e of the first digit, rounded to nearest (a finite
// and > 0). False when the exact path does not apply.
[[gnu::always_inline]] inline bool significant_value(double a, int d, std::uint64_t& N, int& e) {
  if (d < 1 || d > 17 || !std::isnormal(a)) return false;
  const int b2 = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;
  // floor(log10(2^b)) for the binary exponent b: e or one below it.
  int e10 = (b2 * 78913) >> 18;
  // One step up when a reaches the next power of ten (a guess: the rounding
  // checks below settle the exponent exactly).
  if (e10 + 1 >= -kDoublePow10 && e10 + 1 <= kDoublePow10 &&
      a >= kPow10Double[static_cast<std::size_t>(e10 + 1 + kDoublePow10)])
    ++e10;
  const std::uint64_t lo = static_cast<std::uint64_t>(kPow10[static_cast<std::size_t>(d - 1)]);
  const std::uint64_t hi = lo * 10;
  for (int pass = 0; pass < 3; ++pass) {
    if (!rounded_scaled(a, d - 1 - e10, N)) return false;
    if (N < lo) {
      --e10;
      continue;
    }
    if (N > hi) {
      ++e10;
      continue;
    }
    if (N == hi) {  // rounded up to the next decade
      N = lo;
      ++e10;
    }
    e = e10;
    return true;
  }
  return false;
}

// The same digits as characters (the decimal exponent e of the first digit:
// a ~ 0.ddd * 10^(e+1)).
[[gnu::always_inline]] inline bool significant_digits(double a, int d, char* digits, int& e) {
  std::uint64_t N = 0;
  if (!significant_value(a, d, N, e)) return false;
  write_digits(digits, d, N);
  return true;
}

// ---- fields composed right to left ----
//
// The common F and E fields (w up to FieldBuffer::kWidest, d up to 17) are
// written from their last character back into a blank local buffer, and the
// caller appends the last w characters at once.
enum class Composed { field, stars, other };  // other: take the general path

// Fw.d of a = |x| (finite, below 2^(4w)) with the sign `neg`, ending at `end`.
[[gnu::always_inline]] inline Composed compose_F(char* end, int w, int d, bool neg, double a) {
  std::uint64_t N = 0;
  if (a != 0.0 && !rounded_scaled(a, d, N)) return Composed::other;
  // d decimals, the point (Fw.0 keeps it: "12."), the integer part (at
  // least "0"), the sign.
  const std::uint64_t unit = static_cast<std::uint64_t>(kPow10[static_cast<std::size_t>(d)]);
  const std::uint64_t ip = N / unit;
  char* p = put_digits_before(end, d, N - ip * unit);
  *--p = '.';
  p = put_uint_before(p, ip);
  if (neg) *--p = '-';
  const int len = static_cast<int>(end - p);
  if (len > w) {
    // "0.50" becomes ".50" only when the field is one column short; with
    // no decimals the zero is the whole number and stays.
    if (len - 1 > w || d == 0 || ip != 0) return Composed::stars;
    if (neg) p[1] = '-';  // over the zero
    p[0] = ' ';
  }
  return Composed::field;
}

// Ew.d of a = |x| (finite, 1 <= d <= w - 5) with the sign `neg`, ending at `end`.
[[gnu::always_inline]] inline Composed compose_E(char* end, int w, int d, bool neg, double a) {
  std::uint64_t N = 0;
  int e10 = -1;  // a zero is written with exponent 0
  if (a != 0.0 && !significant_value(a, d, N, e10)) return Composed::other;
  const int exp = e10 + 1;  // 0.ddd form is one decade up
  const int aexp = exp < 0 ? -exp : exp;
  if (aexp > 999) return Composed::stars;
  int len = (neg ? 1 : 0) + 2 + d + 4;
  const bool lead_zero = len <= w;
  if (!lead_zero) --len;
  if (len > w) return Composed::stars;
  // Exponent, digits, "0." or "." and the sign.
  char* p = end - 2;
  std::memcpy(p, kDigitPairs + 2 * (aexp % 100), 2);
  if (aexp <= 99) {
    *--p = exp < 0 ? '-' : '+';
    *--p = 'E';
  } else {
    *--p = static_cast<char>('0' + aexp / 100);
    *--p = exp < 0 ? '-' : '+';
  }
  p = d >= 5 && d <= 8 ? put_5_to_8_digits_before(p, d, static_cast<std::uint32_t>(N)) : put_digits_before(p, d, N);
  *--p = '.';
  if (lead_zero) *--p = '0';
  if (neg) *--p = '-';
  return Composed::field;
}

// Single-precision 10^n widened to double: the float nearest to 10^n
// (0 below the float range, infinity above it).
constexpr int kPow10Lo = -45, kPow10Hi = 38;
constexpr std::array<float, kPow10Hi - kPow10Lo + 1> kPow10Single = {
    1e-45f, 1e-44f, 1e-43f, 1e-42f, 1e-41f, 1e-40f, 1e-39f, 1e-38f, 1e-37f, 1e-36f, 1e-35f, 1e-34f,
    1e-33f, 1e-32f, 1e-31f, 1e-30f, 1e-29f, 1e-28f, 1e-27f, 1e-26f, 1e-25f, 1e-24f, 1e-23f, 1e-22f,
    1e-21f, 1e-20f, 1e-19f, 1e-18f, 1e-17f, 1e-16f, 1e-15f, 1e-14f, 1e-13f, 1e-12f, 1e-11f, 1e-10f,
    1e-9f,  1e-8f,  1e-7f,  1e-6f,  1e-5f,  1e-4f,  1e-3f,  1e-2f,  1e-1f,  1e0f,   1e1f,   1e2f,
    1e3f,   1e4f,   1e5f,   1e6f,   1e7f,   1e8f,   1e9f,   1e10f,  1e11f,  1e12f,  1e13f,  1e14f,
    1e15f,  1e16f,  1e17f,  1e18f,  1e19f,  1e20f,  1e21f,  1e22f,  1e23f,  1e24f,  1e25f,  1e26f,
    1e27f,  1e28f,  1e29f,  1e30f,  1e31f,  1e32f,  1e33f,  1e34f,  1e35f,  1e36f,  1e37f,  1e38f};

double pow10_single(int n) {
  if (n < kPow10Lo) return 0.0;
  if (n > kPow10Hi) return std::numeric_limits<double>::infinity();
  return static_cast<double>(kPow10Single[static_cast<std::size_t>(n - kPow10Lo)]);
}

}  // namespace

void append_I(std::string& out, int w, long long v) {
  if (w == 0) return append_I0(out, v);
  if (w < 0) return;
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  if (r.ptr - buf > w) return put_wide(out, w, static_cast<double>(v));
  put_right(out, {buf, static_cast<std::size_t>(r.ptr - buf)}, w);
}

void append_I0(std::string& out, long long v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

void append_F(std::string& out, int w, int d, double x) {
  if (w <= 0) return;
  if (!std::isfinite(x)) return put_infnan(out, w, x);
  if (d < 0 || d >= w) return put_stars(out, w);  // not even ".d..d" fits
  const bool neg = std::signbit(x);
  const double a = std::fabs(x);
  // At or above 2^(4w) > 10^w there are more than w integer digits: the
  // field overflows, and converting the digits is not worth it. Below it the
  // integer part has at most 1.21 w + 1 digits.
  // (The biased exponent bits give ilogb for every value this large.)
  if (static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023 >= 4 * w) return put_wide(out, w, x);
  if (d <= 17 && w <= FieldBuffer::kWidest) {
    FieldBuffer fb;
    const Composed c = compose_F(fb.end(), w, d, neg, a);
    if (c == Composed::field) return out.append(fb.end() - w, static_cast<std::size_t>(w)), void();
    if (c == Composed::stars) return put_wide(out, w, x);
  }
  std::uint64_t N = 0;
  DigitBuffer buf(static_cast<std::size_t>(w) * 3 + 8);
  char* p = buf.begin();
  std::size_t n = 0;
  if (d <= 17 && (a == 0.0 || rounded_scaled(a, d, N))) {
    // Integer part, point, d decimals: the digits of N with the point d from the end.
    const std::uint64_t unit = static_cast<std::uint64_t>(kPow10[static_cast<std::size_t>(d)]);
    const auto ip = std::to_chars(p, buf.end(), N / unit).ptr;
    n = static_cast<std::size_t>(ip - p);
    if (d > 0) {
      p[n++] = '.';
      std::uint64_t frac = N % unit;
      for (int k = d - 1; k >= 0; --k) {
        p[n + static_cast<std::size_t>(k)] = static_cast<char>('0' + frac % 10);
        frac /= 10;
      }
      n += static_cast<std::size_t>(d);
    }
  } else {
    const auto r = std::to_chars(buf.begin(), buf.end() - 1, a, std::chars_format::fixed, d);
    if (r.ec != std::errc()) return put_wide(out, w, x);
    n = static_cast<std::size_t>(r.ptr - p);
  }
  if (d == 0) p[n++] = '.';  // Fw.0 keeps its decimal point: "12."
  const auto width = static_cast<std::size_t>(w);
  std::size_t len = n + (neg ? 1 : 0);
  // "0.50" becomes ".50" only when the field is one column short; with no
  // decimals the zero is the whole number and stays.
  if (len > width && d > 0 && p[0] == '0') {
    ++p;
    --n;
    --len;
  }
  if (len > width) return put_wide(out, w, x);
  put_field(out, width - len, neg ? "-" : "", {p, n}, {});
}

void append_E(std::string& out, int w, int d, double x) {
  if (w <= 0) return;
  if (!std::isfinite(x)) return put_infnan(out, w, x);
  // The shortest form is ".d..dE+xx": d + 5 columns. Ew.0 is not a valid edit.
  if (d <= 0 || d > w - 5) return put_stars(out, w);
  const bool neg = std::signbit(x);
  const double a = std::fabs(x);
  if (d <= 17 && w <= FieldBuffer::kWidest) {
    FieldBuffer fb;
    const Composed c = compose_E(fb.end(), w, d, neg, a);
    if (c == Composed::field) return out.append(fb.end() - w, static_cast<std::size_t>(w)), void();
    if (c == Composed::stars) return put_wide(out, w, x);
  }
  DigitBuffer buf(static_cast<std::size_t>(d) + 16);
  char* digits = buf.begin();  // the d significant digits
  int exp = 0;
  int e10 = 0;
  if (a == 0.0) {
    for (int k = 0; k < d; ++k) digits[k] = '0';
  } else if (significant_digits(a, d, digits, e10)) {
    exp = e10 + 1;  // 0.ddd form is one decade up
  } else {
    // d.ddd...e+xx with d-1 digits after the point, i.e. d significant digits
    const auto r = std::to_chars(buf.begin(), buf.end(), a, std::chars_format::scientific, d - 1);
    if (r.ec != std::errc()) return put_wide(out, w, x);
    const char* e = r.ptr;
    while (e > buf.begin() && *(e - 1) != 'e') --e;  // e: first character after 'e'
    if (e == buf.begin()) return put_wide(out, w, x);
    int ev = 0;
    for (const char* q = e + 1; q < r.ptr; ++q) ev = ev * 10 + (*q - '0');
    exp = (*e == '-' ? -ev : ev) + 1;  // 0.ddd form is one decade up
    // Drop the decimal point after the first digit: "1.234" -> "1234".
    if (d > 1)
      for (int k = 1; k < d; ++k) digits[k] = digits[k + 1];
  }
  const int aexp = exp < 0 ? -exp : exp;
  char ebuf[4];
  int elen;
  if (aexp <= 99) {
    ebuf[0] = 'E';
    ebuf[1] = exp < 0 ? '-' : '+';
    ebuf[2] = static_cast<char>('0' + aexp / 10);
    ebuf[3] = static_cast<char>('0' + aexp % 10);
    elen = 4;
  } else if (aexp <= 999) {
    ebuf[0] = exp < 0 ? '-' : '+';
    ebuf[1] = static_cast<char>('0' + aexp / 100);
    ebuf[2] = static_cast<char>('0' + aexp / 10 % 10);
    ebuf[3] = static_cast<char>('0' + aexp % 10);
    elen = 4;
  } else {
    return put_wide(out, w, x);
  }
  const auto width = static_cast<std::size_t>(w);
  std::size_t len = (neg ? 1 : 0) + 2 + static_cast<std::size_t>(d) + static_cast<std::size_t>(elen);
  bool lead_zero = true;
  if (len > width) {
    lead_zero = false;
    --len;
  }
  if (len > width) return put_wide(out, w, x);
  put_field(out, width - len, neg ? (lead_zero ? "-0." : "-.") : (lead_zero ? "0." : "."),
            {digits, static_cast<std::size_t>(d)}, {ebuf, static_cast<std::size_t>(elen)});
}

namespace {

// ---- the two fields of the node records, written in place ----
//
// The plot records' E15.7 and the node tables' adaptive field of width 11
// are most of a fully printed run's output. Their common values are
// written straight into the line: the digits of the rounded integer, eight
// at a time, set into the field's fixed layout with a few stores. Values
// these do not take (zero, not normal, a three-digit exponent, the E forms
// of the adaptive field, a rounding the exact path settles) go the general
// way, which writes the same text.

// The eight decimal digits of n (n < 10^8), leading zeros included, as
// characters in memory order (the first digit in the lowest byte): the
// halves, their pairs and the digits of the pairs split in parallel lanes
// by multiplying with scaled reciprocals.
inline std::uint64_t eight_digits(std::uint32_t n) {
  static_assert(std::endian::native == std::endian::little, "digits stored in memory order");
  const std::uint32_t hi = n / 10000, lo = n - hi * 10000;
  std::uint64_t x = hi | (static_cast<std::uint64_t>(lo) << 32);
  const std::uint64_t q = ((x * 10486) >> 20) & 0x0000007F0000007Full;  // v / 100 for v < 10000
  x = q | ((x - q * 100) << 16);
  const std::uint64_t t = ((x * 103) >> 10) & 0x000F000F000F000Full;  // v / 10 for v < 100
  x = t | ((x - t * 10) << 8);
  return x + 0x3030303030303030ull;
}

// 10^k as a factor and a divisor, one of them 1 (|k| <= 22, both exact):
// a * factor / divisor is a * 10^k correctly rounded.
constexpr std::array<double, 2 * kDoublePow10 + 1> kScaleFactor = [] {
  std::array<double, 2 * kDoublePow10 + 1> t{};
  for (int k = -kDoublePow10; k <= kDoublePow10; ++k)
    t[static_cast<std::size_t>(k + kDoublePow10)] = k > 0 ? kPow10Double[static_cast<std::size_t>(k + kDoublePow10)] : 1.0;
  return t;
}();
constexpr std::array<double, 2 * kDoublePow10 + 1> kScaleDivisor = [] {
  std::array<double, 2 * kDoublePow10 + 1> t{};
  for (int k = -kDoublePow10; k <= kDoublePow10; ++k)
    t[static_cast<std::size_t>(k + kDoublePow10)] = k < 0 ? kPow10Double[static_cast<std::size_t>(-k + kDoublePow10)] : 1.0;
  return t;
}();

// a * 10^k rounded to the nearest integer from one correctly rounded
// scaling (|k| <= 22), taken when it lies clearly away from a tie, as
// rounded_scaled decides it (P below 2^53).
[[gnu::always_inline]] inline bool quick_scaled(double a, int k, std::uint64_t& N) {
  const auto i = static_cast<std::size_t>(k + kDoublePow10);
  const double P = a * kScaleFactor[i] / kScaleDivisor[i];
  const auto whole = static_cast<std::uint64_t>(static_cast<std::int64_t>(P));
  const double frac = P - static_cast<double>(whole);
  if (!(std::fabs(frac - 0.5) > P * 0x1p-50)) return false;
  N = whole + (frac > 0.5 ? 1u : 0u);
  return true;
}

// significant_value for the common magnitudes in straight-line code: the
// exponent from the binary one (never too high, at most one too low), the
// value rounded at that exponent, and at the next one when it reaches past
// the next decade. False for everything else (zero, not normal, magnitudes
// whose scale is not exact, near ties): significant_value then settles the
// value exactly.
[[gnu::always_inline]] inline bool quick_significant(double a, int d, std::uint64_t& N, int& e) {
  const int b2 = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;  // a >= 0
  int e10 = (b2 * 78913) >> 18;  // floor(log10(2^b2)): 10^e10 <= a for a normal a
  const int k = d - 1 - e10;
  if (k <= -kDoublePow10 || k > kDoublePow10) return false;  // k and k - 1 within the exact powers
  const std::uint64_t lo = static_cast<std::uint64_t>(kPow10[static_cast<std::size_t>(d - 1)]), hi = 10 * lo;
  if (!quick_scaled(a, k, N)) return false;
  if (N > hi) {  // the exponent is one higher
    ++e10;
    if (!quick_scaled(a, k - 1, N)) return false;
  }
  if (N == hi) {  // rounded up to the next decade
    N = lo;
    ++e10;
  }
  if (N < lo || N >= hi) return false;
  e = e10;
  return true;
}

// "E-99" to "E+99" as four characters in memory order, by exponent + 99.
constexpr std::array<std::uint32_t, 199> kExponentText = [] {
  std::array<std::uint32_t, 199> t{};
  for (int x = -99; x <= 99; ++x) {
    const int m = x < 0 ? -x : x;
    const std::uint32_t sign = x < 0 ? '-' : '+';
    t[static_cast<std::size_t>(x + 99)] = 'E' | (sign << 8) | (static_cast<std::uint32_t>('0' + m / 10) << 16) |
                                          (static_cast<std::uint32_t>('0' + m % 10) << 24);
  }
  return t;
}();

inline void store8(char* p, std::uint64_t v) { std::memcpy(p, &v, 8); }
inline void store4(char* p, std::uint32_t v) { std::memcpy(p, &v, 4); }

// E15.7 of v into out[0..14]: "  0.ddddddd" (" -0.ddddddd") and "E+xx".
[[gnu::always_inline]] inline bool put_e15_7(char* out, double v) {
  std::uint64_t N = 0;
  int e10 = 0;
  if (!quick_significant(std::fabs(v), 7, N, e10)) return false;  // also zero, not normal, not finite
  const int exp = e10 + 1;  // 0.ddd form is one decade up
  if (exp < -99 || exp > 99) return false;
  // N has seven digits: the eighth (a leading zero) becomes the point.
  const std::uint64_t digits = (eight_digits(static_cast<std::uint32_t>(N)) & ~std::uint64_t{0xFF}) | '.';
  store4(out, std::signbit(v) ? 0x2E302D20u : 0x2E302020u);  // " -0." or "  0."
  store8(out + 3, digits);
  store4(out + 11, kExponentText[static_cast<std::size_t>(exp + 99)]);
  return true;
}

// The adaptive field of width 11 of x into out[0..10]: a zero, the fixed
// forms F10.0, F10.4 and F10.6, and E10.3 with a two-digit exponent (the
// limits are those of compose_adaptive).
[[gnu::always_inline]] inline bool put_adaptive_11(char* out, double x) {
  constexpr auto p10 = [](int n) { return static_cast<double>(kPow10Single[static_cast<std::size_t>(n - kPow10Lo)]); };
  const double a = std::fabs(x);
  if (!(a < std::numeric_limits<double>::infinity())) return false;  // not finite
  if (a < p10(-12)) {
    std::memcpy(out, "      0.000", 11);
    return true;
  }
  const bool neg = std::signbit(x);
  std::uint64_t N = 0;
  if (a > p10(8) - 1.0 || a < p10(-4)) {
    // E10.3: "0.ddd" and "E+xx".
    int e10 = 0;
    if (!quick_significant(a, 3, N, e10)) return false;
    const int exp = e10 + 1;  // 0.ddd form is one decade up
    if (exp < -99 || exp > 99) return false;
    store4(out, neg ? 0x2E302D20u : 0x2E302020u);  // " -0." or "  0."
    store4(out + 4, static_cast<std::uint32_t>(eight_digits(static_cast<std::uint32_t>(N)) >> 40));
    store4(out + 7, kExponentText[static_cast<std::size_t>(exp + 99)]);
    return true;
  }
  int lz = 0;  // leading zeros of the integer digits set in the field, shown as blanks
  if (a > 10000.0) {
    // F10.0: five to eight digits and the point.
    if (!rounded_scaled(a, 0, N) || N >= 100000000u) return false;
    lz = N >= 10000000u ? 0 : N >= 1000000u ? 1 : N >= 100000u ? 2 : 3;
    const std::uint64_t z = eight_digits(static_cast<std::uint32_t>(N));
    store4(out, 0x20202020u);
    store8(out + 2, z - (0x1010101010101010ull & ((std::uint64_t{1} << (8 * lz)) - 1)));
    out[10] = '.';
  } else if (a > p10(-2)) {
    // F10.4: up to four integer digits (at least one), the point, four decimals.
    if (!rounded_scaled(a, 4, N) || N >= 100000000u) return false;
    const std::uint64_t ip = N / 10000;
    lz = ip >= 1000 ? 0 : ip >= 100 ? 1 : ip >= 10 ? 2 : 3;
    const std::uint64_t z = eight_digits(static_cast<std::uint32_t>(N));
    const std::uint64_t whole = (z & 0xFFFFFFFFu) - (0x10101010u & ((std::uint64_t{1} << (8 * lz)) - 1));
    store8(out, 0x2020u | (whole << 16) | (std::uint64_t{'.'} << 48) | ((z >> 32) & 0xFF) << 56);
    store4(out + 7, static_cast<std::uint32_t>(z >> 32));
  } else {
    // F10.6: "0." and six decimals.
    if (!rounded_scaled(a, 6, N) || N >= 1000000u) return false;
    const std::uint64_t z = eight_digits(static_cast<std::uint32_t>(N));
    store8(out, 0x2020u | ((neg ? std::uint64_t{'-'} : std::uint64_t{' '}) << 16) | (std::uint64_t{'0'} << 24) |
                    (std::uint64_t{'.'} << 32) | ((z >> 16) & 0xFFFFFFu) << 40);
    store4(out + 7, static_cast<std::uint32_t>(z >> 32));
    return true;
  }
  if (neg) out[1 + lz] = '-';
  return true;
}

// The common adaptive field (width 9 to 22, a finite value): the blank and
// the field composed ending at `end`, the branch chosen by a few comparisons
// with powers of ten that all lie inside the table. False when the value
// takes the general path.
[[gnu::always_inline]] inline bool compose_adaptive(char* end, double x, int E_) {
  double a = std::fabs(x);
  if (!(E_ >= 9 && E_ <= 22 && a < std::numeric_limits<double>::infinity())) return false;  // NaN too
  const int w = E_ - 1;
  constexpr auto p10 = [](int n) { return static_cast<double>(kPow10Single[static_cast<std::size_t>(n - kPow10Lo)]); };
  bool neg = std::signbit(x);
  if (a < p10(-12)) {
    a = 0.0;  // also turns -0.0 and tiny negatives into a plain zero
    neg = false;
  }
  Composed c;
  if (a == 0.0 || a < p10(-25))
    c = compose_F(end, w, E_ - 8, neg, a);
  else if (a > p10(E_ - 3) - 1.0)
    c = compose_E(end, w, E_ - 8, neg, a);
  else if (a > 10000.0)
    c = compose_F(end, w, 0, neg, a);
  else if (a > p10(9 - E_))
    c = compose_F(end, w, E_ - 7, neg, a);
  else if (a >= p10(7 - E_))
    c = compose_F(end, w, E_ - 5, neg, a);
  else
    c = compose_E(end, w, E_ - 8, neg, a);
  return c == Composed::field;
}

// The adaptive field; inlined into append_adaptive once with the width the
// node tables use as a constant, so that the compiler folds the edit
// descriptors of that width, and once for any other width.
[[gnu::always_inline]] inline void adaptive_field(std::string& out, double x, int E_) {
  {
    FieldBuffer fb;
    if (compose_adaptive(fb.end(), x, E_)) return out.append(fb.end() - E_, static_cast<std::size_t>(E_)), void();
  }
  if (std::isnan(x)) {
    ++detail::non_finite;
    out += "  Not-a-Number";
    return;
  }
  double a = std::fabs(x);
  const int w = E_ - 1;
  if (a < pow10_single(-12)) {
    x = 0.0;
    a = 0.0;
  }
  out += ' ';
  if (a == 0.0 || a < pow10_single(-25)) {
    append_F(out, w, E_ - 8, x);
  } else if (a > pow10_single(E_ - 3) - 1.0) {
    append_E(out, w, E_ - 8, x);
  } else if (a > 10000.0) {
    append_F(out, w, 0, x);
  } else if (a > pow10_single(9 - E_)) {
    append_F(out, w, E_ - 7, x);
  } else if (a >= pow10_single(7 - E_)) {
    append_F(out, w, E_ - 5, x);
  } else {
    append_E(out, w, E_ - 8, x);
  }
}

}  // namespace

void append_adaptive(std::string& out, double x, int E_) {
  if (E_ == 11) return adaptive_field(out, x, 11);
  adaptive_field(out, x, E_);
}

void append_ivar(std::string& out, long long v, int width) {
  if (width < 1 || width > 16) width = 10;
  append_I(out, width, v);
}

std::string I(int w, long long v) {
  std::string s;
  append_I(s, w, v);
  return s;
}

std::string I0(long long v) {
  std::string s;
  append_I0(s, v);
  return s;
}

std::string F(int w, int d, double x) {
  std::string s;
  append_F(s, w, d, x);
  return s;
}

std::string E(int w, int d, double x) {
  std::string s;
  append_E(s, w, d, x);
  return s;
}

std::string A(std::string_view s, int w) {
  if (w <= 0) return {};
  const auto width = static_cast<std::size_t>(w);
  if (s.size() >= width) return std::string(s.substr(0, width));
  std::string out(width - s.size(), ' ');
  out += s;
  return out;
}

std::string adaptive(double x, int E_) {
  std::string s;
  append_adaptive(s, x, E_);
  return s;
}

std::string ivar(long long v, int width) {
  std::string s;
  append_ivar(s, v, width);
  return s;
}

// Kept out of line: Line::end() calls the sink's own emit_line without a
// guess at this one inlined around the call.
[[gnu::noinline]] void LineSink::emit_line(const char* text, std::size_t size) { emit(std::string(text, size)); }

[[gnu::noinline]] void Line::grow(std::size_t need) {
  std::size_t n = buf_.size() < 128 ? 256 : 2 * buf_.size();
  while (n < need) n *= 2;
  buf_.resize(n);
}

Line& Line::text(std::string_view s) {
  const std::size_t n = s.size();
  if (pos_ + n > len_) {
    reserve(pos_ + n - len_);
    if (pos_ > len_) std::memset(buf_.data() + len_, ' ', pos_ - len_);
    len_ = pos_ + n;
  }
  if (n != 0) std::memcpy(buf_.data() + pos_, s.data(), n);
  pos_ += n;
  return *this;
}

Line& Line::x(int n) {
  if (n > 0) {
    pos_ += static_cast<std::size_t>(n);
    if (pos_ > len_) {
      reserve(pos_ - len_);
      std::memset(buf_.data() + len_, ' ', pos_ - len_);
      len_ = pos_;
    }
  }
  return *this;
}

Line& Line::tab(int c) {
  pos_ = c > 1 ? static_cast<std::size_t>(c - 1) : 0;
  if (pos_ > len_) {
    reserve(pos_ - len_);
    std::memset(buf_.data() + len_, ' ', pos_ - len_);
    len_ = pos_;
  }
  return *this;
}

template <class Append>
Line& Line::field(Append append) {
  scratch_.clear();
  append(scratch_);
  return text(scratch_);
}

template <class Plain>
Line& Line::kept_field(KeptField& kept, std::uint32_t edit, double v, Plain plain) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  if (kept.edit == edit && kept.bits == bits) {
    if (!kept_hit(kept, edit, v)) text({kept.text, kept.size});  // behind a tab
    return *this;
  }
  if (pos_ < len_ || !std::isfinite(v)) {  // not kept: overwrite, or counted as non-finite
    plain();
    return *this;
  }
  const std::size_t at = len_;
  plain();
  const std::size_t n = len_ - at;
  if (n <= sizeof kept.text) {
    std::memcpy(kept.text, buf_.data() + at, n);
    kept.size = static_cast<std::uint8_t>(n);
    kept.bits = bits;
    kept.edit = edit;
  }
  return *this;
}

Line& Line::e_kept(int w, int d, double v, KeptField& kept) {
  if (w < 0 || w > 255 || d < 0 || d > 255) return e(w, d, v);
  const auto edit = (1u << 16) | (static_cast<std::uint32_t>(w) << 8) | static_cast<std::uint32_t>(d);
  return kept_field(kept, edit, v, [&] { e(w, d, v); });
}

Line& Line::num_kept(double v, int E_, KeptField& kept) {
  if (E_ < 0 || E_ > 255) return num(v, E_);
  const auto edit = (2u << 16) | static_cast<std::uint32_t>(E_);
  return kept_field(kept, edit, v, [&] { num(v, E_); });
}

Line& Line::i(int w, long long v) {
  return field([&](std::string& o) { append_I(o, w, v); });
}
Line& Line::i0(long long v) {
  return field([&](std::string& o) { append_I0(o, v); });
}
Line& Line::f(int w, int d, double v) {
  return field([&](std::string& o) { append_F(o, w, d, v); });
}

// E15.7 (the plot records' field) with the widths as constants: composed
// and copied onto the end of the line.
[[gnu::always_inline]] inline void Line::e_15_7(double v) {
  if (pos_ == len_ && std::isfinite(v)) {
    reserve(16);
    if (put_e15_7(buf_.data() + len_, v)) {
      len_ += 15;
      pos_ = len_;
      return;
    }
    FieldBuffer fb;
    if (compose_E(fb.end(), 15, 7, std::signbit(v), std::fabs(v)) == Composed::field) {
      reserve(15);
      std::memcpy(buf_.data() + len_, fb.end() - 15, 15);
      len_ += 15;
      pos_ = len_;
      return;
    }
  }
  field([&](std::string& o) { append_E(o, 15, 7, v); });
}

// The node tables' adaptive field of width 11, the same way.
[[gnu::always_inline]] inline void Line::num_11(double v) {
  if (pos_ == len_) {
    reserve(16);
    if (put_adaptive_11(buf_.data() + len_, v)) {
      len_ += 11;
      pos_ = len_;
      return;
    }
    FieldBuffer fb;
    if (compose_adaptive(fb.end(), v, 11)) {
      reserve(11);
      std::memcpy(buf_.data() + len_, fb.end() - 11, 11);
      len_ += 11;
      pos_ = len_;
      return;
    }
  }
  field([&](std::string& o) { append_adaptive(o, v, 11); });
}

Line& Line::e(int w, int d, double v) {
  if (w == 15 && d == 7) {
    e_15_7(v);
    return *this;
  }
  if (pos_ == len_ && w <= FieldBuffer::kWidest && d >= 1 && d <= 17 && d <= w - 5 && std::isfinite(v)) {
    // The common field at the end of the line, composed and copied here.
    FieldBuffer fb;
    if (compose_E(fb.end(), w, d, std::signbit(v), std::fabs(v)) == Composed::field) {
      const auto n = static_cast<std::size_t>(w);
      reserve(n);
      std::memcpy(buf_.data() + len_, fb.end() - w, n);
      len_ += n;
      pos_ = len_;
      return *this;
    }
  }
  return field([&](std::string& o) { append_E(o, w, d, v); });
}

Line& Line::num(double v, int E_) {
  if (E_ == 11) {
    num_11(v);
    return *this;
  }
  if (pos_ == len_) {
    FieldBuffer fb;
    if (compose_adaptive(fb.end(), v, E_)) {
      const auto n = static_cast<std::size_t>(E_);
      reserve(n);
      std::memcpy(buf_.data() + len_, fb.end() - E_, n);
      len_ += n;
      pos_ = len_;
      return *this;
    }
  }
  return field([&](std::string& o) { append_adaptive(o, v, E_); });
}

// A run of fields of width w at the end of the line: room for all of them
// made once, each written in place by put(out, v), a field put() does not
// take appended by the general one().
template <class Put, class One>
[[gnu::always_inline]] inline void Line::run_in_place(std::initializer_list<double> values, std::size_t w, Put put,
                                                      One one) {
  if (pos_ != len_) {
    for (double v : values) one(v);
    return;
  }
  reserve(values.size() * w + 16);
  for (double v : values) {
    if (put(buf_.data() + len_, v)) {
      len_ += w;
      pos_ = len_;
    } else {
      one(v);  // at the end of the line as well
      reserve((values.size() - 1) * w + 16);
    }
  }
}

Line& Line::e_fields(int w, int d, std::initializer_list<double> values) {
  if (w == 15 && d == 7) {
    run_in_place(values, 15, [](char* out, double v) { return put_e15_7(out, v); }, [this](double v) { e_15_7(v); });
  } else {
    for (double v : values) e(w, d, v);
  }
  return *this;
}

Line& Line::num_fields(std::initializer_list<double> values, int E_) {
  if (E_ == 11) {
    run_in_place(values, 11, [](char* out, double v) { return put_adaptive_11(out, v); },
                 [this](double v) { num_11(v); });
  } else {
    for (double v : values) num(v, E_);
  }
  return *this;
}

Line& Line::iv(long long v, int width) {
  return field([&](std::string& o) { append_ivar(o, v, width); });
}

void Line::end() {
  const std::size_t n = len_;
  clear();  // the text stays in the buffer for the sink
  if (sink_ != nullptr) {
    if (n >= buf_.size()) grow(n + 1);
    buf_[n] = '\n';
    sink_->emit_line(buf_.data(), n);
  }
}

}  // namespace kavro::fmt
