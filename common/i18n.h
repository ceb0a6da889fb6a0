#pragma once
// The interface's languages. Every text is written in Catalan in the sources
// and marked for extraction; the other languages' catalogues (po/*.po,
// compiled into the programs at build time) give each Catalan text its
// translation, looked up by the Catalan text itself. Catalan needs no
// catalogue: a text not found in the current one stays as it is.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Platform;

/// Marks a text for extraction without translating it, where a table of
/// texts is built before any language is chosen; its user calls tr().
constexpr const char* N_(const char* catalan) { return catalan; }

namespace i18n {

/// One language the interface speaks: its code in the catalogues and its
/// name in itself, as the language menu shows it.
struct Language {
    const char* code;
    const char* name;
};

/// Catalan first (the source language), then the others in the menu's order.
std::span<const Language> languages();
/// The source language's code, "ca".
inline constexpr const char* kSource = "ca";
/// True when `code` is one of languages().
bool isLanguage(std::string_view code);

/// A compiled gettext catalogue (the .mo format), read from its bytes.
class Catalogue {
  public:
    /// Nothing when the bytes are not a well-formed catalogue.
    static std::optional<Catalogue> fromMo(std::string_view bytes);

    /// The translation of `msgid` (in `context`, empty for none); nullptr
    /// when the catalogue lacks it or leaves it untranslated.
    const std::string* find(std::string_view context, std::string_view msgid) const;
    /// The form of a plural message for the number `n`; nullptr when absent.
    const std::string* findPlural(std::string_view context, std::string_view msgid,
                                  unsigned long n) const;
    /// Which plural form the catalogue's Plural-Forms rule gives for `n`.
    unsigned long pluralIndex(unsigned long n) const;

  private:
    std::unordered_map<std::string, std::vector<std::string>> messages_;
    std::string pluralRule_ = "n != 1";
    unsigned long nplurals_ = 2;
};

/// Evaluates a gettext plural rule (the C expression after "plural=") for
/// `n`; nothing when the rule cannot be parsed.
std::optional<unsigned long> evalPluralRule(std::string_view rule, unsigned long n);

/// The language the environment asks for, from a locale name or a language
/// tag ("es_ES.UTF-8", "oc-aranes", "en-GB", "ca@valencia"): one of
/// languages()' codes, or nothing when none matches ("C", "fr_FR").
std::optional<std::string> matchLanguage(std::string_view localeOrTag);
/// The first of `wanted` (most wanted first) that matches; Catalan when none.
std::string pickLanguage(const std::vector<std::string>& wanted);
/// The non-empty parts of a list such as LANGUAGE's ("oc:es") or the
/// browser's ("es-ES,es,en").
std::vector<std::string> splitList(std::string_view list, char separator);
/// The languages the environment asks for, as gettext reads them: LANGUAGE
/// (a list separated by ':') first, unless the locale is "C" or "POSIX", then
/// the locale from LC_ALL, LC_MESSAGES or LANG, the first that is set.
std::vector<std::string> languagesFromEnvironment(
    const std::function<const char*(const char*)>& getenv);

/// Switches every later lookup to `code` (one of languages()); an unknown
/// code switches to Catalan. Returns the code now in use.
std::string setLanguage(std::string_view code);
/// The code of the language in use.
const std::string& language();

/// The text `catalan` in the language in use.
const char* tr(const char* catalan);
/// The same, where one Catalan text needs different translations by place.
const char* trc(const char* context, const char* catalan);
/// A text with a number: `singular` or `plural` (Catalan) by the language's
/// own plural rule for `n`.
const char* trn(const char* singular, const char* plural, unsigned long n);

/// Fills the placeholders of a whole translated sentence: "%s" takes the
/// next argument, "%1$s", "%2$s"... the one named (so that a translation may
/// reorder them), "%%" is "%". A placeholder beyond the arguments stays as
/// written.
std::string format(std::string_view pattern, std::initializer_list<std::string_view> args);

/// The compiled catalogues built into the program, by language code.
struct EmbeddedCatalogue {
    const char* code;
    const unsigned char* bytes;
    std::size_t size;
};
std::span<const EmbeddedCatalogue> embeddedCatalogues();

/// Adds a compiled catalogue for `code` besides those built in (the browser
/// edition fetches its catalogues); false when the code or the bytes are not
/// a catalogue's. The language in use changes only by setLanguage.
bool addCatalogue(std::string_view code, std::string_view moBytes);
/// The language a program started on this port would take, as startLanguage
/// says, without switching to it.
std::string wantedLanguage(Platform& port);
/// The language a program starts in: the one chosen in the launcher, else the
/// first the system asks for that the interface speaks, else Catalan; the
/// toolkit's own texts follow. Returns its code.
std::string startLanguage(Platform& port);

}  // namespace i18n
