/*
 * Runs lists of picks through a fresh LocaleList and checks the selected index, the locale code
 * and the number of logged lines.
 */
#include <gtest/gtest.h>

#include "engine/text/locale_list.h"
#include "engine/dialogue/log_capture.h"

namespace engine {
namespace {

TEST(LocaleListTest, SelectsByIndexAndIgnoresOutOfRange) {
    const struct {
        const char* name;
        std::vector<int> picks;
        int index;
        const char* locale;
        size_t logLines;
    } cases[] = {
        {"nothing picked", {}, 0, "zh-Hans", 0},
        {"English", {1}, 1, "en", 0},
        {"Japanese", {2}, 2, "ja", 0},
        {"Traditional Chinese", {3}, 3, "zh-Hant", 0},
        {"back to the first", {3, 0}, 0, "zh-Hans", 0},
        {"one past the end", {2, 4}, 2, "ja", 1},
        {"negative", {1, -1}, 1, "en", 1},
        {"far out", {3, 1000, -7}, 3, "zh-Hant", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::LogCapture log;
        LocaleList list;
        // A pick outside 0 to 3 keeps the last valid one and logs a line: after 3, 1000 and -7 the
        // index is still 3, with two lines logged.
        for (int pick : c.picks) list.selectByIndex(pick);
        EXPECT_EQ(list.selectedIndex(), c.index);
        EXPECT_EQ(list.selected(), c.locale);
        EXPECT_EQ(log.count(), c.logLines);
    }
}

}  // namespace
}  // namespace engine
