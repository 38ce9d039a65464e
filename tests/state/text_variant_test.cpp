#include <gtest/gtest.h>

#include <string>

#include "engine/text/locale_list.h"
#include "engine/text/string_table.h"
#include "game/state/TextVariant.h"

namespace {

// A field's four variants and a texts file's leaf go through the same pick: each saved language number gives
// the column of the same locale, and a number that names no language changes nothing.
TEST(TextVariantTest, EachLanguageNumberPicksItsLocalesVariantAndOthersKeepThePlainText) {
    const struct {
        int languageID;
        const char* expected;
    } cases[] = {
        {0, "cn"}, {1, "en"}, {2, "jp"}, {3, "tc"}, {-1, "plain"}, {4, "plain"}, {99, "plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languageID);
        std::string shown = "plain";
        copyTextVariant(c.languageID, shown, "cn", "en", "jp", "tc");
        EXPECT_EQ(shown, c.expected);

        const engine::Locale* locale = engine::localeAt(c.languageID);
        const engine::TextColumns leaf{{"CN", "cn"}, {"EN", "en"}, {"JP", "jp"}, {"TC", "tc"}};
        const std::string* text = locale ? engine::textInColumn(leaf, locale->column) : nullptr;
        EXPECT_EQ(text ? *text : std::string("plain"), c.expected);
        if (locale) {
            engine::LocaleList list;
            ASSERT_TRUE(list.selectByIndex(c.languageID));
            EXPECT_EQ(list.selectedColumn(), locale->column);
        }
    }
}

}  // namespace
