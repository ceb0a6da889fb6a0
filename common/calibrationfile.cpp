#include "common/calibrationfile.h"

#include "common/numbers.h"

namespace CalibrationFile {

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Reads one field starting at `pos` and leaves `pos` after its delimiter.
std::string readField(std::string_view text, size_t& pos) {
    const size_t n = text.size();
    while (pos < n && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    std::string field;
    if (pos < n && text[pos] == '"') {
        size_t close = text.find('"', pos + 1);
        size_t stop = close == std::string_view::npos ? n : close;
        field.assign(text.substr(pos + 1, stop - pos - 1));
        pos = close == std::string_view::npos ? n : close + 1;
        // Whatever follows the closing quote up to the delimiter is dropped.
        while (pos < n && text[pos] != ',' && !isLineEnd(text[pos])) ++pos;
    } else {
        size_t start = pos;
        while (pos < n && text[pos] != ',' && !isLineEnd(text[pos])) ++pos;
        field.assign(text.substr(start, pos - start));
    }
    if (pos < n) {
        // One delimiter: a comma, or CR, LF or CR LF.
        if (text[pos] == '\r' && pos + 1 < n && text[pos + 1] == '\n')
            pos += 2;
        else
            ++pos;
    }
    return field;
}

}  // namespace

std::optional<std::string> secondField(std::string_view text) {
    size_t pos = 0;
    if (text.empty()) return std::nullopt;
    readField(text, pos);
    // A second field exists only when something follows the first delimiter.
    if (pos >= text.size()) return std::nullopt;
    return readField(text, pos);
}

std::string text(float budgetSeconds, int count) {
    std::string t = num::Str(budgetSeconds);
    t += "\r\n";
    t += count >= 0 ? " " : "-";
    t +=
        std::to_string(count >= 0 ? static_cast<long long>(count) : -static_cast<long long>(count));
    t += "\r\n";
    return t;
}

}  // namespace CalibrationFile
