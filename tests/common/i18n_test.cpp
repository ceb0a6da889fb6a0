// The interface's languages: the compiled catalogues read from their bytes,
// plural rules, placeholders, the choice of language from the environment
// and the launcher's kept choice, and Catalan shown exactly as written.
#include "common/i18n.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "fake_platform.h"

namespace {

/// Every test leaves the programs' language as it found it: Catalan.
class I18nTest : public ::testing::Test {
  protected:
    void TearDown() override { i18n::setLanguage("ca"); }
};

std::string bytesOf(const i18n::EmbeddedCatalogue& e) {
    return std::string(reinterpret_cast<const char*>(e.bytes), e.size);
}

/// A little-endian .mo file of these messages (keys with "\x04" for a
/// context and "\0" before a plural; values with "\0" between forms).
std::string makeMo(const std::vector<std::pair<std::string, std::string>>& messages) {
    std::string out;
    const auto put = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xff);
    };
    const uint32_t n = uint32_t(messages.size());
    const uint32_t originals = 28, translations = originals + 8 * n;
    uint32_t at = translations + 8 * n;
    std::string strings;
    std::vector<std::pair<uint32_t, uint32_t>> ids, strs;
    for (const auto& [id, str] : messages) {
        ids.push_back({uint32_t(id.size()), at + uint32_t(strings.size())});
        strings += id + '\0';
    }
    for (const auto& [id, str] : messages) {
        strs.push_back({uint32_t(str.size()), at + uint32_t(strings.size())});
        strings += str + '\0';
    }
    for (uint32_t v : {0x950412deu, 0u, n, originals, translations, 0u, 0u}) put(v);
    for (auto [len, off] : ids) put(len), put(off);
    for (auto [len, off] : strs) put(len), put(off);
    return out + strings;
}

TEST_F(I18nTest, EveryBuiltInCatalogueReadsAndTranslatesTheLauncherTexts) {
    std::map<std::string, std::string> tancar;
    for (const i18n::EmbeddedCatalogue& e : i18n::embeddedCatalogues()) {
        const auto c = i18n::Catalogue::fromMo(bytesOf(e));
        ASSERT_TRUE(c) << e.code;
        const std::string* t = c->find("", "Tancar");
        ASSERT_NE(t, nullptr) << e.code;
        tancar[e.code] = *t;
        EXPECT_EQ(c->pluralIndex(1), 0u);
        EXPECT_EQ(c->pluralIndex(2), 1u);
        EXPECT_EQ(c->pluralIndex(0), 1u);
    }
    EXPECT_EQ(tancar, (std::map<std::string, std::string>{
                          {"en", "Close"}, {"es", "Cerrar"}, {"oc", "Barrar"}}));
}

TEST_F(I18nTest, CatalogueKeepsContextsPluralsAndRefusesBrokenBytes) {
    const std::string mo = makeMo({
        {"",
         "Language: xx\nPlural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 ? 1 : "
         "2);\n"},
        {"menu\x04Obrir", "Open (menu)"},
        {"Obrir", "Open"},
        {std::string("%s cristall\0%s cristalls", 24), std::string("one\0few\0many", 12)},
        {"Buit", ""},
    });
    const auto c = i18n::Catalogue::fromMo(mo);
    ASSERT_TRUE(c);
    EXPECT_EQ(*c->find("", "Obrir"), "Open");
    EXPECT_EQ(*c->find("menu", "Obrir"), "Open (menu)");
    EXPECT_EQ(c->find("", "Tancar"), nullptr);
    EXPECT_EQ(c->find("", "Buit"), nullptr);  // left untranslated
    for (auto [n, form] : std::vector<std::pair<unsigned long, const char*>>{
             {1, "one"}, {2, "few"}, {4, "few"}, {5, "many"}, {11, "many"}, {22, "few"}})
        EXPECT_EQ(*c->findPlural("", "%s cristall", n), form) << n;

    // Cut short, a wrong magic number, a table pointing outside the bytes.
    EXPECT_FALSE(i18n::Catalogue::fromMo(""));
    EXPECT_FALSE(i18n::Catalogue::fromMo(mo.substr(0, 20)));
    EXPECT_FALSE(i18n::Catalogue::fromMo(mo.substr(0, mo.size() - 10)));
    std::string wrong = mo;
    wrong[0] = 'X';
    EXPECT_FALSE(i18n::Catalogue::fromMo(wrong));
    std::string huge = mo;
    huge[8] = char(0xff), huge[9] = char(0xff);
    EXPECT_FALSE(i18n::Catalogue::fromMo(huge));
}

TEST_F(I18nTest, PluralRulesEvaluateAsC) {
    struct Case {
        const char* rule;
        unsigned long n, want;
    };
    for (const Case& c : std::vector<Case>{
             {"n != 1", 1, 0},
             {"n != 1", 0, 1},
             {"(n != 1)", 7, 1},
             {"0", 5, 0},
             {"n>1", 1, 0},
             {"n>1", 2, 1},
             {"n==1 ? 0 : n==2 ? 1 : 2", 2, 1},
             {"n==1 ? 0 : n==2 ? 1 : 2", 3, 2},
             {"n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2",
              21, 0},
             {"n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2",
              12, 2},
             {"!(n == 1)", 1, 0},
             {"n * 2 - 1 / 1 + 3 <= 5", 1, 1},
         })
        EXPECT_EQ(i18n::evalPluralRule(c.rule, c.n), c.want) << c.rule << " n=" << c.n;
    for (const char* bad : {"", "n +", "(n", "n ? 1", "m", "n % 0", "n != 1)"})
        EXPECT_FALSE(i18n::evalPluralRule(bad, 3)) << bad;
}

TEST_F(I18nTest, FormatFillsWholeSentencesInAnyOrder) {
    EXPECT_EQ(i18n::format("Ús: %s [opció]\n", {"Velkano"}), "Ús: Velkano [opció]\n");
    EXPECT_EQ(i18n::format("%s: %s", {"a", "b"}), "a: b");
    EXPECT_EQ(i18n::format("%2$s, %1$s", {"a", "b"}), "b, a");
    EXPECT_EQ(i18n::format("100%% %s", {"x"}), "100% x");
    EXPECT_EQ(i18n::format("%s %s %d %", {"a"}), "a %s %d %");
}

TEST_F(I18nTest, LanguagesComeFromLocalesTagsAndTheEnvironmentAsGettextReadsThem) {
    for (auto [name, want] :
         std::vector<std::pair<const char*, const char*>>{{"es_ES.UTF-8", "es"},
                                                          {"ca_ES@valencia", "ca"},
                                                          {"oc-aranes", "oc"},
                                                          {"oc_FR.UTF-8", "oc"},
                                                          {"en-GB", "en"},
                                                          {"EN", "en"},
                                                          {"ca", "ca"}})
        EXPECT_EQ(i18n::matchLanguage(name), want) << name;
    for (const char* none : {"C", "POSIX", "C.UTF-8", "fr_FR", "", "español"})
        EXPECT_FALSE(i18n::matchLanguage(none)) << none;
    EXPECT_EQ(i18n::pickLanguage({"fr_FR", "de", "es-MX", "en"}), "es");
    EXPECT_EQ(i18n::pickLanguage({"fr_FR"}), "ca");
    EXPECT_EQ(i18n::splitList("es-ES,,es,en,", ','),
              (std::vector<std::string>{"es-ES", "es", "en"}));
    EXPECT_EQ(i18n::splitList("", ':'), std::vector<std::string>{});
    EXPECT_EQ(i18n::pickLanguage({}), "ca");

    using Env = std::map<std::string, std::string>;
    struct Case {
        Env env;
        std::vector<std::string> want;
    };
    for (const Case& c : std::vector<Case>{
             {{}, {}},
             {{{"LANG", "es_ES.UTF-8"}}, {"es_ES.UTF-8"}},
             {{{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, {"en_US.UTF-8"}},
             {{{"LANG", "es_ES.UTF-8"}, {"LC_ALL", "ca_ES.UTF-8"}}, {"ca_ES.UTF-8"}},
             {{{"LANG", "ca_ES.UTF-8"}, {"LANGUAGE", "oc:es::en"}},
              {"oc", "es", "en", "ca_ES.UTF-8"}},
             // LANGUAGE is not read under the C locale, as gettext does.
             {{{"LANG", "C"}, {"LANGUAGE", "es"}}, {"C"}},
             {{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "es"}}, {"C.UTF-8"}},
             {{{"LANG", ""}, {"LANGUAGE", "en"}}, {"en"}},
         }) {
        const auto got = i18n::languagesFromEnvironment([&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(got, c.want);
    }
}

TEST_F(I18nTest, CatalanIsTheTextAsWrittenAndOtherLanguagesTranslate) {
    const char* tancar = "Tancar";
    EXPECT_EQ(i18n::language(), "ca");
    EXPECT_EQ(i18n::tr(tancar), tancar);  // the very same text, not a copy
    EXPECT_STREQ(i18n::trn("%s cristall", "%s cristalls", 1), "%s cristall");
    EXPECT_STREQ(i18n::trn("%s cristall", "%s cristalls", 3), "%s cristalls");

    EXPECT_EQ(i18n::setLanguage("es"), "es");
    EXPECT_STREQ(i18n::tr(tancar), "Cerrar");
    EXPECT_STREQ(i18n::tr("Un text que no hi és"), "Un text que no hi és");
    EXPECT_STREQ(i18n::trc("un lloc", tancar), tancar);  // no such context
    EXPECT_EQ(i18n::setLanguage("oc"), "oc");
    EXPECT_STREQ(i18n::tr(tancar), "Barrar");
    EXPECT_EQ(i18n::setLanguage("fr"), "ca");
    EXPECT_EQ(i18n::tr(tancar), tancar);

    std::vector<std::string> names;
    for (const i18n::Language& l : i18n::languages()) names.push_back(l.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Català", "Aranés", "Español", "English"}));
}

TEST_F(I18nTest, ACatalogueAddedFromItsBytesServesItsLanguage) {
    const std::string mo =
        makeMo({{"", "Plural-Forms: nplurals=2; plural=(n != 1);\n"}, {"Tancar", "Tanca-ho"}});
    EXPECT_FALSE(i18n::addCatalogue("ca", mo));  // the source language has none
    EXPECT_FALSE(i18n::addCatalogue("fr", mo));
    EXPECT_FALSE(i18n::addCatalogue("es", "not a catalogue"));
    // A language whose catalogue was already read, and may be in use, keeps it.
    i18n::setLanguage("es");
    EXPECT_TRUE(i18n::addCatalogue("es", mo));
    EXPECT_STREQ(i18n::tr("Tancar"), "Cerrar");
}

TEST_F(I18nTest, StartLanguageTakesTheKeptChoiceThenTheSystemThenCatalan) {
    struct Case {
        std::optional<std::string> kept;
        std::vector<std::string> system;
        const char* want;
    };
    for (const Case& c : std::vector<Case>{
             {std::nullopt, {}, "ca"},
             {std::nullopt, {"fr_FR.UTF-8", "en_GB.UTF-8"}, "en"},
             {"oc", {"en_GB.UTF-8"}, "oc"},
             {"ca", {"es_ES.UTF-8"}, "ca"},
             {"xx", {"es_ES.UTF-8"}, "es"},  // a kept choice the program does not speak
         }) {
        FakePlatform port;
        port.keptLanguage = c.kept;
        port.systemLanguages = c.system;
        EXPECT_EQ(i18n::wantedLanguage(port), c.want);
        EXPECT_TRUE(port.toolkitLanguages.empty());
        EXPECT_EQ(i18n::startLanguage(port), c.want);
        EXPECT_EQ(i18n::language(), c.want);
        EXPECT_EQ(port.toolkitLanguages, std::vector<std::string>{c.want});
    }
}

}  // namespace
