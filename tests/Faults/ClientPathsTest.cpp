// The fault table knows every path the client calls, and the Sandbox serves each of them. The
// client's paths are read from its source, so a path added to the code without a road (or a
// reason to leave it out) fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "Faults/FaultRoads.h"
#include "Sandbox/src/TestServer.h"

namespace faults {
namespace {

namespace fs = std::filesystem;

// Every quoted "….htm" the client's code holds (a leading "/" dropped), with a file naming it.
std::map<std::string, std::string> pathsInTheCode() {
    // A missing variable records a failure but returns an empty map. The caller's check for more
    // than 50 paths then fails too, and names the unread source.
    const char* source = std::getenv("JJ_SOURCE_DIR");
    EXPECT_NE(source, nullptr);
    std::map<std::string, std::string> found;
    if (!source) return found;
    // Captures the path without its leading slash, and only when ?, # or a closing quote follows
    // .htm. For example, "/jjb/pay.htm?x=1" gives jjb/pay.htm, while "a.html" and a path split
    // across concatenated strings give nothing.
    const std::regex quoted(R"re("/?([A-Za-z0-9_]+(?:/[A-Za-z0-9_]+)*\.htm)(?=[?#"]))re");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(source) / "Classes")) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string code = text.str();
        // emplace keeps the first file found for a path, so the file named in a failure depends on
        // the directory walk's order.
        for (std::sregex_iterator it(code.begin(), code.end(), quoted), end; it != end; ++it)
            found.emplace((*it)[1].str(), fs::relative(entry.path(), source).string());
    }
    return found;
}

// The pointers point into leftOut, so the caller keeps that vector alive in a local while it uses
// the map. A path listed twice keeps its last entry.
std::map<std::string, const PathLeftOut*> leftOutByPath(const std::vector<PathLeftOut>& leftOut) {
    std::map<std::string, const PathLeftOut*> byPath;
    for (const auto& path : leftOut) byPath[path.path] = &path;
    return byPath;
}

TEST(ClientPathsTest, EveryPathTheClientNamesIsPlayedUnderFaultsOrLeftOutWithAReason) {
    const auto inCode = pathsInTheCode();
    ASSERT_GT(inCode.size(), 50u) << "the client's source was not read";
    std::set<std::string> played;
    for (const auto& road : allRoads()) played.insert(road.path);
    const auto leftOut = pathsLeftOut();
    const auto left = leftOutByPath(leftOut);
    for (const auto& [path, file] : inCode) {
        EXPECT_TRUE(played.count(path) || left.count(path))
            << path << " (" << file
            << ") is called by the client but no road plays it under faults: add a road "
            << "for the screen that calls it, or list it in pathsLeftOut() with the reason";
    }
    // The reverse check: a road for a path no source file quotes fails here as well.
    for (const auto& path : played)
        EXPECT_TRUE(inCode.count(path)) << path << ": a road for a path the code does not name";
    for (const auto& path : leftOut) {
        EXPECT_TRUE(inCode.count(path.path)) << path.path << " is left out but the code does not name it";
        EXPECT_FALSE(played.count(path.path)) << path.path << " is played and left out both";
        EXPECT_FALSE(path.reason.empty()) << path.path;
    }
}

TEST(ClientPathsTest, TheSandboxServesEveryPathTheClientCalls) {
    sandbox::TestServer server;
    const auto routes = server.routes();
    ASSERT_FALSE(routes.empty());
    // A route counts only if its area is one of those given. It serves a path it equals, or, if it
    // is empty or ends in "/", any path it starts. For example, a route "jjb/" serves jjb/pay.htm.
    const auto served = [&](const std::string& path, std::initializer_list<const char*> areas) {
        for (const auto& route : routes) {
            if (std::find_if(areas.begin(), areas.end(), [&](const char* a) { return route.area == a; }) ==
                areas.end())
                continue;
            if (route.path == path) return true;
            const bool prefix = route.path.empty() || route.path.back() == '/';
            if (prefix && path.rfind(route.path, 0) == 0) return true;
        }
        return false;
    };
    for (const auto& road : allRoads())
        EXPECT_TRUE(served(road.path, {"api", "site"}))
            << road.path << " is called but the Sandbox does not serve it";
    for (const auto& path : pathsLeftOut()) {
        switch (path.kind) {
            case PathLeftOut::Kind::api:
                EXPECT_TRUE(served(path.path, {"api", "site"}))
                    << path.path << " is called but the Sandbox does not serve it";
                break;
            case PathLeftOut::Kind::page:
                EXPECT_TRUE(served(path.path, {"pages", "api"}))
                    << path.path << " is a page the client opens but the Sandbox does not serve it";
                break;
            // Markers are only checked against the source, never against the Sandbox's routes.
            case PathLeftOut::Kind::marker:
                break;
        }
    }
}

}  // namespace
}  // namespace faults
