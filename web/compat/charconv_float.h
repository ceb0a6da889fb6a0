#pragma once
// The C++ library of the WebAssembly toolchain has std::from_chars for
// integers only (libc++ gains the floating-point form in version 20). The
// core reads numbers with the floating-point form, whose result the standard
// defines as that of strtod in the "C" locale (the only locale there), so this
// gives the same values where the library lacks its own. Force-included into
// the web build only. (The core writes its numbers there with snprintf.)
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace std {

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
