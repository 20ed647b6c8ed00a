/*
 * Checks that plain, awkward and broken text becomes a valid one-line JSON string, by writing each
 * text and reading it back with a JSON parser, and that timestamps have a fixed UTC form.
 */
#include "platform/services/AnalyticsJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>

namespace platform {
namespace {

struct EscapeCase {
    const char* label;
    std::string input;
    std::string decoded;  // what a JSON reader gets back
};

// Each byte that is not part of valid UTF-8 becomes one U+FFFD (EF BF BD): the cut-off E2 82 gives
// two. The zero byte is added on its own because a C string would end there.
const EscapeCase kCases[] = {
    {"plain", "Ak47", "Ak47"},
    {"quote and backslash", "Bar \"Joe's\" \\ Grill", "Bar \"Joe's\" \\ Grill"},
    {"newline and tab", "line\nnext\tcell\r", "line\nnext\tcell\r"},
    {"other control bytes", std::string("a\x01") + '\0' + "b\x1f", std::string("a\x01") + '\0' + "b\x1f"},
    {"valid multi-byte text", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\x94",
     "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\x94"},
    {"stray continuation byte", "a\x80z", "a\xEF\xBF\xBDz"},
    {"cut-off sequence at the end", "burger\xE2\x82", "burger\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"encoded surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
};

TEST(AnalyticsJsonTest, EveryTextReadsBackAsTheSameJsonString) {
    for (const EscapeCase& row : kCases) {
        // Brackets make the string a whole one-element array, so the parser also catches a missing
        // quote.
        std::string out = "[";
        AppendJsonString(out, row.input);
        out += "]";
        SCOPED_TRACE(row.label);
        nlohmann::json parsed;
        ASSERT_NO_THROW(parsed = nlohmann::json::parse(out)) << out;
        EXPECT_EQ(parsed[0].get<std::string>(), row.decoded);
        EXPECT_EQ(out.find('\n'), std::string::npos) << "a record must stay on one line";
    }
}

TEST(AnalyticsJsonTest, TimestampIsUtcIsoWithMilliseconds) {
    const std::string stamp = UtcTimestampNow();
    EXPECT_TRUE(std::regex_match(stamp, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)"))) << stamp;
}

}  // namespace
}  // namespace platform
