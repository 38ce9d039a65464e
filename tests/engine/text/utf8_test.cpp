/*
 * Checks that sanitizeUtf8 keeps well-formed text byte for byte and puts U+FFFD in place of what
 * is broken.
 */
#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace engine {
namespace {

const std::string kMark = "\xEF\xBF\xBD";

struct Case {
    const char* name;
    std::string input;
    std::string expected;
};

TEST(Utf8Test, ReplacesEachIllFormedSubpart) {
    // The number of marks matters. F4 90 80 80 gives four, since 90 cannot follow F4 and each byte
    // then fails alone, while F0 9F 98 is the valid start of one character and gives a single
    // mark.
    const std::vector<Case> cases = {
        {"ascii", "abc", "abc"},
        {"two, three and four bytes kept", "\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x98\x80", "\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x98\x80"},
        {"highest code point kept", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"above the highest code point", "\xF4\x90\x80\x80", kMark + kMark + kMark + kMark},
        {"overlong two-byte", "\xC0\xAF", kMark + kMark},
        {"overlong three-byte", "\xE0\x80\x80", kMark + kMark + kMark},
        {"surrogate", "\xED\xA0\x80", kMark + kMark + kMark},
        {"byte never used", "a\xF5" "b", "a" + kMark + "b"},
        {"four-byte cut after three", "\xF0\x9F\x98" "a", kMark + "a"},
        {"cut at the end", "a\xE4\xBD", "a" + kMark},
        {"embedded zero kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sanitizeUtf8(c.input), c.expected);
    }
}

}  // namespace
}  // namespace engine
