#include "Platform/Foundation/JsonSurrogates.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/Value.h"

using platform::parseJsonContainer;
using platform::replaceLoneSurrogateEscapes;

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
constexpr const char* kWhale = "\xF0\x9F\x90\xB3";    // U+1F433, "\ud83d\udc33"

}  // namespace

// What the platform's reader makes of a string of an answer: the JSON text of an object
// {"k": <text>}, read as the value under "k".
TEST(JsonSurrogatesTest, ALoneHalfOfAPairReadsAsTheReplacementCharacterAndTheRestIsKept) {
    struct Case {
        const char* what;
        std::string json;   // the string as the answer writes it, quotes included
        std::string reads;  // what the reader gives, UTF-8
    };
    const std::string r = kReplacement;
    const Case cases[] = {
        {"a high half at the end (a text cut inside an emoji)", R"("鲸鲸\ud83d")", "鲸鲸" + r},
        {"a high half in the middle", R"("a\uD83Db")", "a" + r + "b"},
        {"a low half alone", R"("\udc33x")", r + "x"},
        {"a high half before an escape that is no low half", R"("\uD83D\u0041")", r + "A"},
        {"a low half before its high half", R"("\udc33\ud83d")", r + r},
        {"two high halves, then a low one: the second pair holds", R"("\ud83d\ud83d\udc33")", r + kWhale},
        {"a whole pair is the emoji", R"("\ud83d\udc33")", kWhale},
        {"an escaped backslash before u is no escape", R"("\\ud83d")", "\\ud83d"},
        {"an escaped backslash, then a lone half", R"("\\\ud83d")", "\\" + r},
        {"an escaped quote does not end the string", R"("\"\ud83d")", "\"" + r},
        {"ordinary escapes stay", R"("\u9cb8\n\t\/")", "鲸\n\t/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto answer = parseJsonContainer("{\"k\":" + c.json + ",\"n\":1}");
        ASSERT_TRUE(answer) << c.json;
        EXPECT_EQ((*answer)["k"].get<std::string>(), c.reads);
        EXPECT_EQ((*answer)["n"], 1) << "the rest of the answer is read";
    }
}

TEST(JsonSurrogatesTest, KeysArraysAndTextsOutsideStringsAreJudgedAsTheyStand) {
    const auto answer = parseJsonContainer(R"({"名\ud83d":["\udc33",{"\ud83d\udc33":"x"}]})");
    ASSERT_TRUE(answer);
    const std::string key = std::string("名") + kReplacement;
    ASSERT_TRUE(answer->contains(key));
    EXPECT_EQ((*answer)[key][0].get<std::string>(), kReplacement);
    EXPECT_EQ((*answer)[key][1][kWhale], "x");

    // The rewriting leaves alone what is not a lone half inside a string: the parser judges it.
    EXPECT_EQ(replaceLoneSurrogateEscapes(R"({"a":"\ud83d\udc33","b":"\\ud83d"})"), std::nullopt);
    EXPECT_EQ(replaceLoneSurrogateEscapes(R"({\ud83d:1})"), std::nullopt) << "outside a string";
    EXPECT_EQ(replaceLoneSurrogateEscapes(R"(["\ud83"])"), std::nullopt) << "too short an escape";
    EXPECT_EQ(replaceLoneSurrogateEscapes(R"(["\ud83d)"), R"(["\ufffd)") << "an unended string";
    EXPECT_FALSE(parseJsonContainer(R"(["\ud83"])"));
    EXPECT_FALSE(parseJsonContainer(R"({\ud83d:1})"));
}

TEST(JsonSurrogatesTest, BytesThatAreNotUtf8StayMalformed) {
    const std::string notUtf8[] = {
        "{\"k\":\"\xff\"}",
        "{\"k\":\"\xed\xa0\xbd\"}",  // a surrogate written as UTF-8 bytes, not as an escape
        "{\"k\":\"\xe9\xb2\"}",      // a character cut inside its bytes
        "{\"k\":\"\xe9\xb2\",\"e\":\"\\ud83d\"}",
    };
    for (const std::string& bytes : notUtf8) EXPECT_FALSE(parseJsonContainer(bytes)) << bytes;
}
