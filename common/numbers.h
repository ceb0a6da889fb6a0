#pragma once
// The numeric rules both programs share: reals are stored as 32-bit floats,
// counts as 16-bit integers, and numbers shown as text use a leading blank and
// a decimal point whatever the locale.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace num {

/// Pi to the 15 digits both programs have always used. Not std::numbers::pi:
/// every cosine, arc and projection the programs compute depends on these
/// digits, down to the last bit of the floats they store.
inline constexpr double kPi = 3.14159265358979;

/// Thrown when a real does not fit a 16-bit integer.
struct Overflow : std::overflow_error {
    Overflow() : std::overflow_error("int16 overflow") {}
};

/// Rounds a computed value once, on store, to a 32-bit float.
inline float F(double v) { return static_cast<float>(v); }

/// Real to int16: nearest, ties to even; throws Overflow outside -32768..32767.
int16_t CInt(double v);

/// "Int": the floor.
double Int(double v);

/// Rounding to 0 decimals, ties to even.
double Round0(double v);

/// Real to int for pixel arithmetic: nearest, ties to even; NaN gives 0, and
/// values beyond half the int range are held at its edge, so that sums of
/// pixel places stay in range.
int NearestInt(double v);

/// Number to text for a 32-bit value: leading blank for v >= 0, '-' otherwise,
/// a point as separator, no zero before the point below 1 (" .07"), no
/// trailing zeros, up to 7 significant digits (exponent form beyond that range).
std::string Str(float v);

/// The same for a 64-bit value, with up to 15 significant digits.
std::string StrD(double v);

/// The numeric value at the start of a text (dot-decimal, optional sign and
/// exponent); leading blanks skipped; 0 when the text starts with no number.
double Val(std::string_view text);

}  // namespace num
