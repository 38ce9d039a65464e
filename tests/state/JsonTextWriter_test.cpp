/*
 * Compares the hand-written JSON writer with the nlohmann library, byte for byte, for strings,
 * floats and nested layout. Each value goes through a new JsonTextWriter and through the library's
 * dump, and the two texts must match. Fixed tables cover the known edge cases, while random UTF-8
 * pieces and a walk over float bit patterns cover combinations nobody listed. For floats the
 * expected text comes from a helper that first shortens the value, because dumping the widened
 * float directly would print extra digits.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/state/JsonTextWriter.h"

namespace {

using Json = nlohmann::ordered_json;

// Four-space indent, with non-ASCII text left as it is. The replace handler puts U+FFFD where
// UTF-8 is broken; the default handler would throw instead.
std::string libraryText(const Json& j) { return j.dump(4, ' ', false, Json::error_handler_t::replace); }

std::string written(std::string_view s) {
    JsonTextWriter out;
    out.value(s);
    return out.take();
}

std::string written(float f) {
    JsonTextWriter out;
    out.value(f);
    return out.take();
}

TEST(JsonTextWriterTest, StringsAreEscapedAsTheLibraryEscapesThem) {
    // The entry with control characters gives its length explicitly, because a string built from
    // the bare literal would end at the leading zero byte.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"plain", "Prefabs/Items/key_icon"},
        {"empty", ""},
        {"quotes and backslashes", "say \"hi\" \\ back\\"},
        {"named escapes", "\b\f\n\r\t"},
        {"other control characters", std::string("\x00\x01\x1f", 3) + "x\x7f"},
        {"non-ASCII", "caf\xC3\xA9 \xE2\x98\x95 \xF0\x9D\x84\x9E \xEF\xBF\xBF \xF4\x8F\xBF\xBF"},
        {"a lone bad byte", "ke\xFFy"},
        {"a lone continuation byte", "a\x80z"},
        {"overlong forms", "\xC0\xAF \xE0\x80\xAF \xF0\x80\x80\xAF"},
        {"a surrogate", "\xED\xA0\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80 \xF5\x80"},
        {"cut off at the end", "tool\xE2\x98"},
        {"cut off by a plain byte", "\xF0\x9D\x84z"},
        {"cut off by a new lead byte", "\xE2\x98\xC3\xA9"},
    };
    for (const auto& [name, s] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(written(s), libraryText(Json(s)));
    }
}

// Runs of well-formed and broken UTF-8 pieces in every order find the cases a table misses.
TEST(JsonTextWriterTest, MixedValidAndBrokenUtf8MatchesTheLibrary) {
    // Joined pieces can change meaning: "\xE2\x98" is cut off by itself, but followed by "\x80" it
    // becomes a complete three-byte character. The writer therefore has to judge the joined text,
    // not single bytes.
    const std::vector<std::string> pieces = {
        "a", "\"", "\\", "\n", std::string(1, '\0'), "\x1f", "\x7f", "\xC3\xA9", "\xE2\x98\x95",
        "\xF0\x9D\x84\x9E", "\xC3", "\xE2\x98", "\xF0\x9D\x84", "\x80", "\xBF", "\xC0", "\xC1\x81", "\xE0\x9F\x80",
        "\xED\xBF\xBF", "\xF0\x8F\xBF\xBF", "\xF4\x90", "\xF8\x88\x80\x80\x80", "\xFE", "\xFF",
    };
    // A fixed seed repeats the same strings on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20270101);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1), count(1, 6);
    for (int n = 0; n < 5000; ++n) {
        std::string s;
        for (std::size_t i = count(random); i > 0; --i) s += pieces[pick(random)];
        ASSERT_EQ(written(s), libraryText(Json(s))) << testing::PrintToString(s);
    }
}

// The save file used to go through the library: each float as the double nearest its shortest decimal.
std::string libraryFloatText(float f) {
    // JSON has no infinity or NaN; the library prints null for them, and the writer must do the
    // same.
    if (!std::isfinite(f)) return libraryText(Json(static_cast<double>(f)));
    char text[32];
    // For 0.8f this gives "0.8", which is read back as the double 0.8 and printed as 0.8. A plain
    // cast would give 0.800000011920929. to_chars adds no terminating zero, so the returned end
    // marks the length.
    auto end = std::to_chars(text, text + sizeof text, f).ptr;
    double widened = 0;
    std::from_chars(text, end, widened);
    return libraryText(Json(widened));
}

TEST(JsonTextWriterTest, FloatsAreWrittenAsTheLibraryWroteThem) {
    std::vector<float> values = {0.0f, -0.0f, 1.0f, -2.5f, 0.8f, 1e-7f, 1e-4f, 1.5e-4f, 1e-5f, 1e15f, 1e16f,
                                 123456789.0f, 16777216.0f, std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN()};
    // A stride through every bit pattern: all exponents, both signs, odd mantissas.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65521) {
        // Nothing is lost here, as the loop stays within 32 bits. The counter itself is wider so
        // that it can pass the limit and end the loop.
        const auto pattern = static_cast<std::uint32_t>(bits);
        float f;
        std::memcpy(&f, &pattern, sizeof f);
        values.push_back(f);
    }
    // Hexadecimal output names the failing float exactly, where a rounded decimal could fit
    // several.
    for (float f : values) ASSERT_EQ(written(f), libraryFloatText(f)) << std::hexfloat << f;
}

TEST(JsonTextWriterTest, LayoutIsTheLibrarysFourSpaceIndent) {
    JsonTextWriter out;
    out.beginObject();
    out.key("none");
    // Empty arrays and objects have a layout of their own, [] and {} with no line break inside, so
    // both are written before the filled ones.
    out.beginArray();
    out.endArray();
    out.key("empty record");
    out.beginObject();
    out.endObject();
    out.key("records");
    out.beginArray();
    // Two records are needed to check the comma and line break between objects; one would not show
    // them.
    for (int i = 0; i < 2; ++i) {
        out.beginObject();
        out.key("on");
        out.value(i == 1);
        out.key("slots");
        out.beginArray();
        out.null();
        out.value(-7);
        out.value(std::string_view("\"k\""));
        out.endArray();
        out.endObject();
    }
    out.endArray();
    out.key("last");
    out.value(0.75f);
    out.endObject();
    // The ordered JSON type keeps keys in the order of this text, so the dump can match the order
    // of the calls above.
    const Json same = Json::parse(R"({"none": [], "empty record": {}, "records": [
        {"on": false, "slots": [null, -7, "\"k\""]}, {"on": true, "slots": [null, -7, "\"k\""]}], "last": 0.75})");
    EXPECT_EQ(out.take(), libraryText(same));
}

}  // namespace
