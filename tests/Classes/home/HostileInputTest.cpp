// Hostile and corrupt input through every reader of answers and files: an answer, the home
// page's floor cache, the configuration, the user defaults and the gesture file. Each is an
// error or the empty case, never a crash, and the user's other keys are never lost.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "Classes/home/HomeListController.h"
#include "Classes/net/JsonParser.h"
#include "HomeTestSupport.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Dates.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/Foundation/Sandbox.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"

using namespace std::chrono_literals;
using platform::testing::PlatformTestScope;
using platform::testing::ScreenDriver;
namespace fs = std::filesystem;

namespace {

// Far deeper than anything real: the depth that used to exhaust the stack.
constexpr size_t kHostileDepth = 200000;

// Builds depth opening brackets, the inner text, then depth closing brackets; for example, depth 2
// with inner "x" gives "[[x]]".
std::string nestedArrays(size_t depth, std::string_view inner = "") {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

// Wraps body in an XML declaration and a plist element, so callers supply only the top object.
std::string xmlPlist(std::string_view body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + std::string(body) +
           "</plist>\n";
}

// depth opening tags followed by depth closing tags; depth 2 gives
// "<array><array></array></array>".
std::string xmlArrays(size_t depth) {
    std::string body;
    for (size_t i = 0; i < depth; ++i) body += "<array>";
    for (size_t i = 0; i < depth; ++i) body += "</array>";
    return body;
}

// A binary property list of the given encoded objects, the first being the top one; object
// references and offsets are four bytes.
std::string binaryPlist(const std::vector<std::string>& objects) {
    // Writes the low width bytes of value, most significant first; value 0x0102 with width 4 gives
    // the bytes 00 00 01 02.
    auto bigEndian = [](uint64_t value, size_t width) {
        std::string bytes(width, '\0');
        for (size_t i = 0; i < width; ++i) bytes[width - 1 - i] = char((value >> (8 * i)) & 0xff);
        return bytes;
    };
    // Standard binary property list header. It is eight bytes, so the first object's offset is 8.
    std::string file = "bplist00";
    std::string table;
    for (const auto& object : objects) {
        // Each offset is the file size before its object is appended, which is where that object
        // starts.
        table += bigEndian(file.size(), 4);
        file += object;
    }
    // The offset table follows all the objects, and the trailer records where it starts.
    const uint64_t tableOffset = file.size();
    file += table;
    // The 32-byte trailer: six zero bytes, then the offset width and the reference width (both 4),
    // the object count, top object index 0 and the table offset, each in eight bytes.
    file += std::string(6, '\0') + char(4) + char(4);
    file += bigEndian(objects.size(), 8) + bigEndian(0, 8) + bigEndian(tableOffset, 8);
    return file;
}
// A four-byte big-endian object index, matching the reference width in the trailer; each char
// keeps only its low eight bits.
std::string ref(uint32_t index) {
    return {char(index >> 24), char(index >> 16), char(index >> 8), char(index)};
}
// The ASCII string marker with the length in its low four bits, so texts must stay shorter than 15
// bytes; "13800000001" is 11.
std::string asciiText(std::string_view text) {
    return char(0x50 | text.size()) + std::string(text);
}
// A one-entry dictionary marker followed by the key's reference and then the value's reference.
std::string oneEntryDictionary(uint32_t key, uint32_t value) {
    return char(0xd1) + ref(key) + ref(value);
}
// Arrays each holding the next, `depth` deep, around one text.
std::string binaryArrays(uint32_t depth) {
    // Object i is a one-element array pointing at object i + 1, so depth arrays plus the final
    // text make depth + 1 objects. Depth 2 gives [ref 1], [ref 2], "x".
    std::vector<std::string> objects;
    for (uint32_t i = 0; i < depth; ++i) objects.push_back(char(0xa1) + ref(i + 1));
    objects.push_back(asciiText("x"));
    return binaryPlist(objects);
}

fs::path defaultsFile() {
    return platform::Sandbox::preferencesDirectory() / platform::UserDefaults::kStandardFileName;
}

// ASSERT_TRUE needs a void function here; on failure it returns from this helper only, and the
// caller carries on.
void writeRaw(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(platform::writeFileAtomically(file, bytes));
}

// The files moved aside next to `file`, with their bytes and whether only the owner may read them.
std::string movedAside(const fs::path& file, const std::string& original) {
    std::string seen;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(file.filename().string() + ".unreadable-")) continue;
        struct stat info {};
        ::stat(entry.path().c_str(), &info);
        seen += platform::readFileBytes(entry.path()) == original ? "intact" : "changed";
        seen += (info.st_mode & 0777) == 0600 ? ", owner-only" : ", readable by others";
    }
    // "none" when nothing was moved aside, so a kept file reads as "aside none".
    return seen.empty() ? "none" : seen;
}

// The user defaults opened on a file holding `bytes`: what it reads, and after one write what
// the new file holds and what was moved aside.
std::string defaultsFrom(const std::string& bytes) {
    // The inner block ends the first UserDefaults before the file is opened again, so the reopened
    // instance reads what the write left behind. A case expecting "keys 0; saved {"later":"new"};
    // aside intact, owner-only" means nothing was read, only the new key was saved, and the
    // original bytes sit unchanged beside the file.
    writeRaw(defaultsFile(), bytes);
    std::string seen;
    {
        platform::UserDefaults defaults(defaultsFile());
        seen = "keys " + std::to_string(defaults.dictionaryRepresentation().size());
        // One write forces a save, so the saved file and any moved-aside copy can be checked.
        defaults.setObject(platform::Value("new"), "later");
    }
    platform::UserDefaults reopened(defaultsFile());
    seen += "; saved " + reopened.dictionaryRepresentation().dump();
    seen += "; aside " + movedAside(defaultsFile(), bytes);
    return seen;
}

std::string gestureFileFrom(const std::string& bytes) {
    // Written where the gesture file is read from; the result is only whether readPropertyListFile
    // returned a value.
    const fs::path file = platform::Sandbox::cachesDirectory() / "UserGesture.plist";
    writeRaw(file, bytes);
    return platform::readPropertyListFile(file) ? "read" : "nothing";
}

std::string answerReading(const std::string& bytes) {
    // A nil result means not JSON, a dictionary means read, and anything else is "other".
    const Reply result = JsonParser::parseToDic(bytes);
    return result.isNil() ? "not JSON" : result.isDictionary() ? "read" : "other";
}

std::string homeFloorsFromCache(PlatformTestScope& scope, const std::string& cache) {
    // The floor list request times out, so floors can only come from the cache file written before
    // the controller is created. The banner request gets an empty list so it adds nothing.
    hometest::installConfig();
    scope.http().respond("cmsbanner/getSiteBanners.htm",
                         platform::FakeHttpClient::Answer::ok(hometest::bannerAnswer({})));
    scope.http().respond("appFloor/list.htm",
                         platform::FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
    writeRaw(HomeListController::cacheFilePath(), cache);
    auto home = std::make_shared<HomeListController>();
    ScreenDriver app(scope, std::make_shared<platform::NavigationController>(home));
    app.runUntilIdle();
    return std::to_string(hometest::floorCount(app)) + " floors";
}

std::string configFrom(const std::string& bytes) {
    const fs::path file = platform::Sandbox::documentsDirectory() / "client-config.json";
    writeRaw(file, bytes);
    try {
        platform::Config::loadFile(file);
        return "loaded";
    } catch (const platform::ConfigError& error) {
        // Only the not-JSON error maps to "not JSON"; any other error message is returned as it is
        // and shows up in the mismatch.
        return std::string(error.what()).find("not valid JSON") != std::string::npos ? "not JSON"
                                                                                     : error.what();
    }
}

// One row of the table: name labels the SCOPED_TRACE, run gets a fresh scope, and expected is the
// exact text run must return.
struct HostileCase {
    const char* name;
    std::function<std::string(PlatformTestScope&)> run;
    std::string expected;
};

}  // namespace

TEST(HostileInputTest, EachReaderGivesAnErrorOrTheEmptyCaseAndKeepsTheOtherKeys) {
    // Two keys, so a good read reports "keys 2" and the saved dump keeps both before "later".
    const std::string goodDefaults = xmlPlist(
        "<dict><key>kUserMobile</key><string>13800000001</string><key>count</key><integer>3</integer></"
        "dict>");
    // Pairs around each limit: 200000 levels fail while 500 levels are still read, for both
    // answers and binary gesture files.
    const HostileCase cases[] = {
        {"deep JSON answer", [](auto&) { return answerReading(nestedArrays(kHostileDepth)); }, "not JSON"},
        {"answer nested 500 deep is still read",
         [](auto&) { return answerReading(R"({"success":1,"msg":)" + nestedArrays(499) + "}"); }, "read"},
        {"deep home floor cache",
         [](auto& scope) {
             // The deep arrays sit where the floor data goes; the page shows no floors rather than
             // failing.
             return homeFloorsFromCache(
                 scope, R"({"success":1,"msg":{"data":)" + nestedArrays(kHostileDepth) + "}}");
         },
         "0 floors"},
        {"home floor cache with a figure beyond twelve digits shows no floors",
         [](auto& scope) {
             platform::Value row = hometest::floorRow("鲸鲸宝", 3, 1);
             // 4123456789012 has thirteen whole digits, one more than the title allows, so the row
             // is rejected.
             row["yieldRate"] = "4123456789012.5";
             return homeFloorsFromCache(scope, hometest::floorAnswer({row}));
         },
         "0 floors"},
        {"home floor cache with figures of many decimals is shown",
         [](auto& scope) {
             platform::Value row = hometest::floorRow("鲸鲸宝", 3, 1);
             // Long fractions are allowed; only the size of the whole part matters in these two
             // cases.
             row["yieldRate"] = "4.123456789012345678";
             row["progress"] = 40.00000000000001;
             return homeFloorsFromCache(scope, hometest::floorAnswer({row}));
         },
         "1 floors"},
        {"home floor cache within range is shown",
         [](auto& scope) {
             return homeFloorsFromCache(scope, hometest::floorAnswer({hometest::floorRow("鲸鲸宝", 3, 1)}));
         },
         "1 floors"},
        {"deep configuration",
         [](auto&) {
             return configFrom(R"({"apiBaseURL":"https://a/","x":)" + nestedArrays(kHostileDepth) + "}");
         },
         "not JSON"},
        {"NUL in an XML text of the user defaults",
         [](auto&) {
             // One NUL inside a string makes the whole file unreadable: no keys are read, and it
             // is moved aside intact with owner-only permissions.
             return defaultsFrom(xmlPlist("<dict><key>kUserMobile</key><string>138" + std::string(1, '\0') +
                                          "0001</string></dict>"));
         },
         "keys 0; saved {\"later\":\"new\"}; aside intact, owner-only"},
        {"NUL in a binary key of the gesture file",
         [](auto&) {
             // Objects: 0 is an array holding 1, 1 is a dictionary with key 2 and value 3, 2 is
             // the four-byte key ending in NUL, and 3 is "h".
             return gestureFileFrom(binaryPlist({char(0xa1) + ref(1), oneEntryDictionary(2, 3),
                                                 asciiText(std::string("138\0", 4)), asciiText("h")}));
         },
         "nothing"},
        {"NUL in a binary text of the gesture file",
         [](auto&) {
             // Same layout with a clean key and the NUL in the value "h\0".
             return gestureFileFrom(
                 binaryPlist({char(0xa1) + ref(1), oneEntryDictionary(2, 3), asciiText("13800000001"),
                              asciiText(std::string("h\0", 2))}));
         },
         "nothing"},
        {"deep XML user defaults", [](auto&) { return defaultsFrom(xmlPlist(xmlArrays(kHostileDepth))); },
         "keys 0; saved {\"later\":\"new\"}; aside intact, owner-only"},
        {"deep binary gesture file", [](auto&) { return gestureFileFrom(binaryArrays(kHostileDepth)); },
         "nothing"},
        {"binary gesture file 500 deep is still read",
         [](auto&) { return gestureFileFrom(binaryArrays(500)); }, "read"},
        {"user defaults over our nesting limit, fine for the library, moved aside",
         [&](auto&) {
             // The 600 nested arrays under a dictionary key go past the defaults' own limit, so
             // even the valid kUserMobile entry is lost and the file is moved aside.
             return defaultsFrom(
                 xmlPlist("<dict><key>kUserMobile</key><string>13800000001</string><key>deep</key>" +
                          xmlArrays(600) + "</dict>"));
         },
         "keys 0; saved {\"later\":\"new\"}; aside intact, owner-only"},
        {"a stored date beyond 2069 is refused, not moved to 1932",
         [](auto&) {
             // A date in the year 3000 makes the whole file unreadable, the same way the NUL did.
             return defaultsFrom(xmlPlist("<dict><key>when</key><date>3000-01-01T00:00:00Z</date></dict>"));
         },
         "keys 0; saved {\"later\":\"new\"}; aside intact, owner-only"},
        {"a date that cannot be written is dropped, the other keys saved",
         [&](auto&) {
             // Here the file is good and the date is added through setDate, so only that key is
             // dropped when saving.
             writeRaw(defaultsFile(), goodDefaults);
             {
                 platform::UserDefaults defaults(defaultsFile());
                 defaults.setDate(platform::dates::fromSeconds(7'000'000'000), "when");  // the year 2191
                 defaults.setObject(platform::Value("new"), "later");
             }
             return "saved " + platform::UserDefaults(defaultsFile()).dictionaryRepresentation().dump();
         },
         R"(saved {"kUserMobile":"13800000001","count":3,"later":"new"})"},
        {"a readable file is read and kept in place", [&](auto&) { return defaultsFrom(goodDefaults); },
         R"(keys 2; saved {"kUserMobile":"13800000001","count":3,"later":"new"}; aside none)"},
    };
    // Each case gets its own PlatformTestScope, built and destroyed inside the loop iteration,
    // while SCOPED_TRACE names the case in any failure.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        PlatformTestScope scope;
        EXPECT_EQ(testCase.run(scope), testCase.expected);
    }
}

TEST(HostileInputTest, StaleTemporaryFilesOfInterruptedWritesAreRemovedAtStart) {
    PlatformTestScope scope;
    const fs::path folder = defaultsFile().parent_path();
    fs::create_directories(folder);
    // Temporary files of this defaults file are named "." + the file name + "." + a suffix.
    const std::string prefix = "." + std::string(platform::UserDefaults::kStandardFileName) + ".";
    const fs::path stale = folder / (prefix + "a1B2c3");
    const fs::path fresh = folder / (prefix + "d4E5f6");  // a write in progress
    const fs::path other = folder / ".other.plist.a1B2c3";
    for (const auto& file : {stale, fresh, other}) writeRaw(file, "partial");
    // Only stale and other are aged by an hour; fresh keeps the current time, as a write in
    // progress would.
    fs::last_write_time(stale, fs::file_time_type::clock::now() - 1h);
    fs::last_write_time(other, fs::file_time_type::clock::now() - 1h);

    // Opening the defaults is what triggers the cleanup; the checks follow immediately.
    platform::UserDefaults defaults(defaultsFile());
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(other)) << "only our own file's temporary files";
}
