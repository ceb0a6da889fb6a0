// The model's texts in another language: the help keeps its CR LF line ends
// through the catalogue, and every text of the table has its translation.
#include <gtest/gtest.h>

#include <string>

#include "catalan_after.h"
#include "common/i18n.h"
#include "model/measures.h"
#include "model/texts.h"

namespace {

TEST(ModelLanguage, TheHelpTranslatesWithItsCrLfLineEnds) {
    CatalanAfter guard;
    for (const char* code : {"oc", "es", "en"}) {
        i18n::setLanguage(code);
        const char* help = i18n::tr(texts::kHelpText);
        ASSERT_NE(help, texts::kHelpText) << code;
        const std::string text = help;
        EXPECT_TRUE(text.starts_with("\r\n")) << code;
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') {
                ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << code << " at " << i;
            }
        EXPECT_EQ(i18n::tr(texts::kHelpText), help) << code;  // made once
    }
    i18n::setLanguage("es");
    EXPECT_TRUE(std::string(i18n::tr(texts::kHelpText)).starts_with("\r\nArchivo (Alt -A):\r\n"));
    i18n::setLanguage("ca");
    EXPECT_STREQ(i18n::tr(texts::kHelpText), texts::kHelpText);
}

TEST(ModelLanguage, TheTablesTextsAreTranslated) {
    CatalanAfter guard;
    i18n::setLanguage("en");
    for (const char* t : {texts::kMnuArxiu, texts::kTextIntro, texts::kMeasuresRule,
                          texts::kAccTemperatureBar, texts::kSaltFullA, texts::kLogHeader})
        EXPECT_STRNE(i18n::tr(t), t) << t;
    EXPECT_STREQ(i18n::tr(texts::kSaltFullB), "Sodium chloride (salt)");
    EXPECT_EQ(i18n::format(i18n::tr("Solubilitat a %s °C"), {"35"}), "Solubility at 35 °C");
    GraphState g;
    g.salt = 2;
    g.temperature = 35;
    g.grams = 200;
    g.saturated = false;
    const std::string english = GraphDescription(g);
    EXPECT_TRUE(
        english.starts_with("Solubility graph: at 35 °C the solubility of sodium chloride "
                            "is "))
        << english;
    EXPECT_TRUE(english.ends_with("below the curve: unsaturated.")) << english;
    i18n::setLanguage("ca");
    EXPECT_TRUE(GraphDescription(g).ends_with(" g per litre d'aigua, sota la corba: no saturada."));
}

}  // namespace
