#include "common/i18n.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "common/platform.h"

namespace i18n {

namespace {

constexpr std::array<Language, 4> kLanguages{{
    {"ca", "Català"},
    {"oc", "Aranés"},
    {"es", "Español"},
    {"en", "English"},
}};

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kMagicSwapped = 0xde120495;

std::optional<uint32_t> word(std::string_view bytes, size_t at, bool swapped) {
    if (at > bytes.size() || bytes.size() - at < 4) return std::nullopt;
    const auto b = [&](size_t i) { return uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return swapped ? (b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3))
                   : (b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0));
}

// The string the table entry at `entry` points to; nothing when it lies
// outside the bytes.
std::optional<std::string_view> tableString(std::string_view bytes, size_t entry, bool swapped) {
    const auto length = word(bytes, entry, swapped);
    const auto offset = word(bytes, entry + 4, swapped);
    if (!length || !offset || *offset > bytes.size() || bytes.size() - *offset <= *length)
        return std::nullopt;
    return bytes.substr(*offset, *length);
}

std::string key(std::string_view context, std::string_view msgid) {
    if (context.empty()) return std::string(msgid);
    std::string k(context);
    k += '\x04';
    k += msgid;
    return k;
}

// The value of `field` ("plural=") in the catalogue's header, up to its ';'.
std::string headerField(std::string_view header, std::string_view field) {
    const size_t at = header.find(field);
    if (at == std::string_view::npos) return {};
    const size_t start = at + field.size();
    const size_t end = header.find_first_of(";\n", start);
    return std::string(header.substr(start, end == std::string_view::npos ? end : end - start));
}

// A recursive-descent evaluator of the C subset gettext's plural rules use.
class PluralParser {
  public:
    PluralParser(std::string_view text, unsigned long n) : s_(text), n_(n) {}
    std::optional<unsigned long> run() {
        const auto v = ternary();
        skip();
        if (!v || pos_ != s_.size()) return std::nullopt;
        return v;
    }

  private:
    using V = std::optional<unsigned long>;
    void skip() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n'))
            ++pos_;
    }
    bool eat(std::string_view op) {
        skip();
        if (s_.substr(pos_, op.size()) != op) return false;
        // "<" must not take the first half of "<=", nor "=" of "==" etc.
        if (op.size() == 1 && pos_ + 1 < s_.size() && s_[pos_ + 1] == '=' &&
            (op == "<" || op == ">" || op == "!"))
            return false;
        pos_ += op.size();
        return true;
    }
    V ternary() {
        V c = orExpr();
        if (!c) return c;
        if (!eat("?")) return c;
        V a = ternary();
        if (!a || !eat(":")) return std::nullopt;
        V b = ternary();
        if (!b) return b;
        return *c ? a : b;
    }
    V orExpr() {
        V a = andExpr();
        while (a && eat("||")) {
            V b = andExpr();
            if (!b) return b;
            a = (*a || *b) ? 1 : 0;
        }
        return a;
    }
    V andExpr() {
        V a = equality();
        while (a && eat("&&")) {
            V b = equality();
            if (!b) return b;
            a = (*a && *b) ? 1 : 0;
        }
        return a;
    }
    V equality() {
        V a = relation();
        while (a) {
            bool eq;
            if (eat("=="))
                eq = true;
            else if (eat("!="))
                eq = false;
            else
                break;
            V b = relation();
            if (!b) return b;
            a = ((*a == *b) == eq) ? 1 : 0;
        }
        return a;
    }
    V relation() {
        V a = additive();
        while (a) {
            int op;
            if (eat("<="))
                op = 0;
            else if (eat(">="))
                op = 1;
            else if (eat("<"))
                op = 2;
            else if (eat(">"))
                op = 3;
            else
                break;
            V b = additive();
            if (!b) return b;
            const bool r = op == 0 ? *a <= *b : op == 1 ? *a >= *b : op == 2 ? *a < *b : *a > *b;
            a = r ? 1 : 0;
        }
        return a;
    }
    V additive() {
        V a = multiplicative();
        while (a) {
            bool plus;
            if (eat("+"))
                plus = true;
            else if (eat("-"))
                plus = false;
            else
                break;
            V b = multiplicative();
            if (!b) return b;
            a = plus ? *a + *b : *a - *b;
        }
        return a;
    }
    V multiplicative() {
        V a = unary();
        while (a) {
            char op;
            if (eat("*"))
                op = '*';
            else if (eat("/"))
                op = '/';
            else if (eat("%"))
                op = '%';
            else
                break;
            V b = unary();
            if (!b) return b;
            if (op != '*' && *b == 0) return std::nullopt;
            a = op == '*' ? *a * *b : op == '/' ? *a / *b : *a % *b;
        }
        return a;
    }
    V unary() {
        if (eat("!")) {
            V a = unary();
            if (!a) return a;
            return *a ? 0 : 1;
        }
        return primary();
    }
    V primary() {
        skip();
        if (++depth_ > 64) return std::nullopt;
        V v;
        if (eat("(")) {
            v = ternary();
            if (!v || !eat(")")) return std::nullopt;
        } else if (pos_ < s_.size() && s_[pos_] == 'n') {
            ++pos_;
            v = n_;
        } else if (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
            unsigned long x = 0;
            while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9')
                x = x * 10 + unsigned(s_[pos_++] - '0');
            v = x;
        }
        --depth_;
        return v;
    }

    std::string_view s_;
    unsigned long n_;
    size_t pos_ = 0;
    int depth_ = 0;
};

struct State {
    std::string code = kSource;
    const Catalogue* catalogue = nullptr;
    // Catalogues once read stay for the program's life: lookups hand out
    // pointers into them.
    std::map<std::string, std::unique_ptr<Catalogue>, std::less<>> loaded;
    // Translations of texts with CR LF line ends, with those ends put back.
    std::unordered_map<std::string, std::string> withCrLf;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

std::span<const Language> languages() { return kLanguages; }

bool isLanguage(std::string_view code) {
    for (const Language& l : kLanguages)
        if (code == l.code) return true;
    return false;
}

std::optional<Catalogue> Catalogue::fromMo(std::string_view bytes) {
    const auto magic = word(bytes, 0, false);
    if (!magic || (*magic != kMagic && *magic != kMagicSwapped)) return std::nullopt;
    const bool swapped = *magic == kMagicSwapped;
    const auto revision = word(bytes, 4, swapped);
    const auto count = word(bytes, 8, swapped);
    const auto originals = word(bytes, 12, swapped);
    const auto translations = word(bytes, 16, swapped);
    if (!revision || (*revision >> 16) > 1 || !count || !originals || !translations)
        return std::nullopt;
    if (*count > bytes.size() / 16) return std::nullopt;
    Catalogue c;
    for (uint32_t i = 0; i < *count; ++i) {
        const auto id = tableString(bytes, *originals + size_t(i) * 8, swapped);
        const auto str = tableString(bytes, *translations + size_t(i) * 8, swapped);
        if (!id || !str) return std::nullopt;
        if (id->empty()) {
            const std::string plural = headerField(*str, "plural=");
            const std::string n = headerField(*str, "nplurals=");
            if (!plural.empty() && evalPluralRule(plural, 1)) c.pluralRule_ = plural;
            if (!n.empty()) c.nplurals_ = std::stoul("0" + n);
            continue;
        }
        // A plural message's key is its singular; its forms are separated by NULs.
        std::string_view msgid = *id;
        msgid = msgid.substr(0, msgid.find('\0'));
        std::vector<std::string> forms;
        std::string_view rest = *str;
        for (;;) {
            const size_t nul = rest.find('\0');
            forms.emplace_back(rest.substr(0, nul));
            if (nul == std::string_view::npos) break;
            rest.remove_prefix(nul + 1);
        }
        c.messages_[std::string(msgid)] = std::move(forms);
    }
    return c;
}

const std::string* Catalogue::find(std::string_view context, std::string_view msgid) const {
    const auto it = messages_.find(key(context, msgid));
    if (it == messages_.end() || it->second.empty() || it->second[0].empty()) return nullptr;
    return &it->second[0];
}

const std::string* Catalogue::findPlural(std::string_view context, std::string_view msgid,
                                         unsigned long n) const {
    const auto it = messages_.find(key(context, msgid));
    if (it == messages_.end()) return nullptr;
    const unsigned long i = pluralIndex(n);
    if (i >= it->second.size() || it->second[i].empty()) return nullptr;
    return &it->second[i];
}

unsigned long Catalogue::pluralIndex(unsigned long n) const {
    const auto i = evalPluralRule(pluralRule_, n);
    if (!i || *i >= nplurals_) return n == 1 ? 0 : 1;
    return *i;
}

std::optional<unsigned long> evalPluralRule(std::string_view rule, unsigned long n) {
    return PluralParser(rule, n).run();
}

std::optional<std::string> matchLanguage(std::string_view name) {
    // The language part: up to the territory, the codeset or the modifier.
    const std::string_view lang = name.substr(0, name.find_first_of("_-.@"));
    std::string lower;
    for (char ch : lang) lower += (ch >= 'A' && ch <= 'Z') ? char(ch - 'A' + 'a') : ch;
    // Aranese is the one Occitan this program speaks.
    if (lower == "oc" || lower == "oci") return "oc";
    if (lower == "ca" || lower == "cat") return "ca";
    if (lower == "es" || lower == "spa") return "es";
    if (lower == "en" || lower == "eng") return "en";
    return std::nullopt;
}

std::string pickLanguage(const std::vector<std::string>& wanted) {
    for (const std::string& w : wanted)
        if (auto code = matchLanguage(w)) return *code;
    return kSource;
}

std::vector<std::string> splitList(std::string_view list, char separator) {
    std::vector<std::string> out;
    for (;;) {
        const size_t at = list.find(separator);
        if (at != 0 && !list.empty()) out.emplace_back(list.substr(0, at));
        if (at == std::string_view::npos) break;
        list.remove_prefix(at + 1);
    }
    return out;
}

std::vector<std::string> languagesFromEnvironment(
    const std::function<const char*(const char*)>& getenv) {
    const auto value = [&](const char* name) {
        const char* v = getenv(name);
        return std::string(v ? v : "");
    };
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty()) break;
    }
    std::vector<std::string> out;
    if (locale != "C" && locale != "POSIX" && !locale.starts_with("C."))
        out = splitList(value("LANGUAGE"), ':');
    if (!locale.empty()) out.push_back(locale);
    return out;
}

std::string setLanguage(std::string_view code) {
    State& s = state();
    s.code = kSource;
    s.catalogue = nullptr;
    if (!isLanguage(code) || code == kSource) return s.code;
    auto it = s.loaded.find(code);
    if (it == s.loaded.end()) {
        for (const EmbeddedCatalogue& e : embeddedCatalogues()) {
            if (code != e.code) continue;
            auto c =
                Catalogue::fromMo(std::string_view(reinterpret_cast<const char*>(e.bytes), e.size));
            if (c) it = s.loaded.emplace(std::string(code), std::make_unique<Catalogue>(*c)).first;
        }
    }
    if (it == s.loaded.end()) return s.code;
    s.code = code;
    s.catalogue = it->second.get();
    return s.code;
}

const std::string& language() { return state().code; }

const char* tr(const char* catalan) { return trc("", catalan); }

const char* trc(const char* context, const char* catalan) {
    State& s = state();
    const Catalogue* c = s.catalogue;
    if (!c) return catalan;
    const std::string_view text = catalan;
    if (text.find("\r\n") == std::string_view::npos) {
        const std::string* t = c->find(context, text);
        return t ? t->c_str() : catalan;
    }
    // A text with CR LF line ends (the help) is a message with plain ones,
    // as gettext keeps them; its translation gets the CR LF ends back.
    std::string key = s.code + '\x04' + context + '\x04' + catalan;
    auto done = s.withCrLf.find(key);
    if (done != s.withCrLf.end()) return done->second.c_str();
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) plain += text[i];
    const std::string* t = c->find(context, plain);
    if (!t) return catalan;
    std::string back;
    for (char ch : *t) {
        if (ch == '\n') back += '\r';
        back += ch;
    }
    return s.withCrLf.emplace(std::move(key), std::move(back)).first->second.c_str();
}

const char* trn(const char* singular, const char* plural, unsigned long n) {
    const Catalogue* c = state().catalogue;
    if (c)
        if (const std::string* t = c->findPlural("", singular, n)) return t->c_str();
    return n == 1 ? singular : plural;
}

std::string format(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            out += pattern[i];
            continue;
        }
        if (pattern[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        size_t j = i + 1;
        size_t index = next;
        if (pattern[j] >= '1' && pattern[j] <= '9') {
            size_t k = j, n = 0;
            while (k < pattern.size() && pattern[k] >= '0' && pattern[k] <= '9')
                n = n * 10 + size_t(pattern[k++] - '0');
            if (k < pattern.size() && pattern[k] == '$') {
                index = n - 1;
                j = k + 1;
            }
        }
        if (j < pattern.size() && pattern[j] == 's' && index < args.size()) {
            out += *(args.begin() + index);
            if (index == next) ++next;
            i = j;
            continue;
        }
        out += '%';
    }
    return out;
}

}  // namespace i18n

bool i18n::addCatalogue(std::string_view code, std::string_view moBytes) {
    if (!isLanguage(code) || code == kSource) return false;
    auto c = Catalogue::fromMo(moBytes);
    if (!c) return false;
    auto& loaded = state().loaded;
    // One already read may be in use: it stays.
    if (loaded.find(code) != loaded.end()) return true;
    loaded.emplace(std::string(code), std::make_unique<Catalogue>(std::move(*c)));
    return true;
}

std::string i18n::wantedLanguage(Platform& port) {
    const std::optional<std::string> kept = port.rememberedLanguage();
    return kept && isLanguage(*kept) ? *kept : pickLanguage(port.preferredLanguages());
}

std::string i18n::startLanguage(Platform& port) {
    const std::string code = setLanguage(wantedLanguage(port));
    port.useToolkitLanguage(code);
    return code;
}
