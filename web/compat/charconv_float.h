#pragma once
// Older C++ libraries of the WebAssembly toolchain have std::to_chars and
// std::from_chars for integers only (libc++ gained the floating-point
// to_chars in version 14 and from_chars in version 20). The core's number
// texts use the floating-point forms, whose results the standard defines as
// those of printf and strtod in the "C" locale (the only locale there), so
// these give the same texts where the library lacks its own. Force-included
// into the web build only; the core is unchanged.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace std {

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt,
                                int precision) {
    const char* conv = fmt == chars_format::fixed        ? "%.*f"
                       : fmt == chars_format::scientific ? "%.*e"
                                                         : "%.*g";
    char buf[512];
    const int n = snprintf(buf, sizeof buf, conv, precision, value);
    if (n < 0 || n >= static_cast<int>(sizeof buf) || n > last - first)
        return {last, errc::value_too_large};
    memcpy(first, buf, static_cast<size_t>(n));
    return {first + n, errc{}};
}
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 200000
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    const string text(first, last);  // strtod needs the terminating zero
    char* end = nullptr;
    errno = 0;
    const double v = strtod(text.c_str(), &end);
    const char* stop = first + (end - text.c_str());
    if (end == text.c_str()) return {first, errc::invalid_argument};
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = v;
    return {stop, errc{}};
}
#endif

}  // namespace std
