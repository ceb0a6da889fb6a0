#include "common/numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace num {

namespace {

// Rounds to the nearest integer, ties to even, independent of the current
// floating-point rounding mode.
double nearestEven(double v) {
#if defined(__wasm__)
    // WebAssembly has no rounding modes: its nearest is always ties to even,
    // one instruction where the portable form below is several calls.
    return __builtin_nearbyint(v);
#else
    double r = std::round(v);  // ties away from zero
    if (std::fabs(r - v) == 0.5 && std::fmod(r, 2.0) != 0.0) r -= std::copysign(1.0, v);
    return r;
#endif
}

// Shared number-to-text form: the shortest %G-style text with `digits`
// significant digits, then a blank for the sign of non-negative values and no
// zero before the point.
std::string format(double v, int digits) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? " Inf" : "-Inf";
    if (v == 0) return " 0";  // also -0
    char buf[64];
#if defined(__EMSCRIPTEN__)
    // The WebAssembly build has only the "C" locale, where printf's %.*g gives
    // what to_chars gives, in a small part of the code of the C++ library's
    // floating-point to_chars (which older toolchains lack besides).
    const int n = std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    std::string s(buf, static_cast<std::size_t>(std::clamp(n, 0, int(sizeof buf) - 1)));
#else
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
    std::string s(buf, res.ptr);
#endif
    for (char& c : s)
        if (c == 'e') c = 'E';
    bool negative = s[0] == '-';
    std::string body = negative ? s.substr(1) : s;
    if (body.size() > 1 && body[0] == '0' && body[1] == '.') body.erase(0, 1);
    return (negative ? "-" : " ") + body;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int16_t CInt(double v) {
    if (std::isnan(v)) throw Overflow();
    double r = nearestEven(v);
    if (r < -32768.0 || r > 32767.0) throw Overflow();
    return static_cast<int16_t>(r);
}

double Int(double v) { return std::floor(v); }

int NearestInt(double v) {
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<int>::min() / 2;
    constexpr double hi = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(nearestEven(std::clamp(v, lo, hi)));
}

double Round0(double v) {
    if (!std::isfinite(v)) return v;
    return nearestEven(v);
}

std::string Str(float v) { return format(static_cast<double>(v), 7); }

std::string StrD(double v) { return format(v, 15); }

double Val(std::string_view text) {
    size_t i = 0, n = text.size();
    while (i < n && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t start = i;
    size_t mantissaDigits = 0;
    while (i < n && isDigit(text[i])) ++i, ++mantissaDigits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return 0;
    size_t end = i;
    // An exponent counts only when at least one digit follows it.
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        size_t expStart = j;
        while (j < n && isDigit(text[j])) ++j;
        if (j > expStart) end = j;
    }
    std::string number(text.substr(start, end - start));
    for (char& c : number)
        if (c == 'd' || c == 'D') c = 'e';
    double value = 0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large gives infinity (later conversions overflow); too small, 0.
        // from_chars leaves `value` unchanged, so decide from the exponent sign.
        size_t e = number.find('e');
        bool tiny = e != std::string::npos && e + 1 < number.size() && number[e + 1] == '-';
        // A mantissa like "0.000" with a big exponent is still zero.
        bool zeroMantissa =
            number.find_first_of("123456789") >= (e == std::string::npos ? number.size() : e);
        value = (tiny || zeroMantissa) ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

}  // namespace num
