#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/NavigationItem.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/ViewController.h"
#include "support/ShellTestSupport.h"

// docs/screens.md, the map of the client's screens, is written from the scene registrations:
// each registered scene is built and its view loaded for its title, its class is looked up in
// Classes/ for its folder, and the client's files that name the class or the scene are where it
// is reached from. The test fails when the file no longer says what the registrations say;
// JJ_WRITE_SCREEN_MAP=1 writes it afresh.
namespace {

namespace fs = std::filesystem;

const char* const kRegenerate =
    "JJ_WRITE_SCREEN_MAP=1 build/tests/client_tests --gtest_filter='ScreenMapTest.*'";

std::string demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct SourceFile {
    std::string folder;  // below Classes/
    std::string stem;
    std::string text;
};

std::vector<SourceFile> clientSources(const fs::path& classes) {
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(classes)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        files.push_back({fs::relative(entry.path().parent_path(), classes).generic_string(),
                         entry.path().stem().string(), fileText(entry.path())});
    }
    std::sort(files.begin(), files.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.stem < b.stem; });
    return files;
}

bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool namesWord(const std::string& text, const std::string& word) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || !isWordCharacter(text[at - 1])) && (end == text.size() || !isWordCharacter(text[end])))
            return true;
    }
    return false;
}

// The title a screen shows in its navigation bar: its own, or the text of its title view.
std::string titleOf(platform::ViewController& screen) {
    if (!screen.title().empty()) return screen.title();
    const auto& view = screen.navigationItem().titleView();
    if (const auto* label = dynamic_cast<const platform::Label*>(view.get())) return label->text();
    if (view) {
        for (const auto& subview : view->subviews()) {
            if (const auto* label = dynamic_cast<const platform::Label*>(subview.get())) return label->text();
        }
    }
    return {};
}

// What the map says of one scene.
struct ScreenRow {
    std::string title, className, folder, scene, reachedFrom;
};

ScreenRow rowOf(const std::string& storyboard, const std::string& identifier,
                const std::vector<SourceFile>& sources) {
    auto controller = platform::StoryboardRegistry::shared().makeScene(storyboard, identifier);
    ScreenRow row;
    row.scene = storyboard + " / " + identifier;
    // A scene that is a navigation stack is named by the screen at its root.
    auto screen = controller;
    if (const auto* stack = dynamic_cast<platform::NavigationController*>(controller.get());
        stack && !stack->viewControllers().empty()) {
        screen = stack->viewControllers().front();
    }
    const platform::ViewController& shown = *screen;
    row.className = demangled(typeid(shown));
    screen->loadViewIfNeeded();
    row.title = titleOf(*screen);
    if (row.title.empty()) row.title = "—";

    // The scene's name as the client writes it: the literal, or the constant that holds it.
    std::set<std::string> names{row.className};
    const std::regex constant("(k\\w+)\\s*=\\s*\"" + identifier + "\"");
    const auto ownFile = [&](const SourceFile& file) { return file.stem.rfind(row.className, 0) == 0; };
    for (const auto& file : sources) {
        if (file.stem == row.className) row.folder = file.folder;
        if (ownFile(file) || file.text.find("\"" + identifier + "\"") == std::string::npos) continue;
        for (std::sregex_iterator it(file.text.begin(), file.text.end(), constant), end; it != end; ++it)
            names.insert((*it)[1]);
    }
    std::set<std::string> reachedFrom;
    for (const auto& file : sources) {
        // Not the screen's own files, nor the registrations.
        if (ownFile(file) || file.stem.find("Scenes") != std::string::npos) continue;
        bool named = file.text.find("\"" + identifier + "\"") != std::string::npos;
        for (const auto& name : names) named = named || namesWord(file.text, name);
        if (named) reachedFrom.insert(file.stem);
    }
    for (const auto& stem : reachedFrom) row.reachedFrom += (row.reachedFrom.empty() ? "" : ", ") + stem;
    if (row.reachedFrom.empty()) row.reachedFrom = "—";
    return row;
}

std::string screenMap(const fs::path& sourceDir) {
    const std::vector<SourceFile> sources = clientSources(sourceDir / "Classes");
    std::ostringstream map;
    map << "# Screen map\n\n"
           "Every scene the client registers (Classes/*/*Scenes.cpp): its title, its class and folder,\n"
           "its storyboard and scene, and the client's files that name it, which are where it is\n"
           "opened from. Written by tests/Classes/shell/ScreenMapTest.cpp, which fails when this file\n"
           "no longer matches the registrations; after a change run\n\n"
        << "    " << kRegenerate << "\n\n"
        << "| Title | Class | Folder | Storyboard / scene | Reached from |\n"
           "|---|---|---|---|---|\n";
    for (const auto& [storyboard, identifier] : platform::StoryboardRegistry::shared().sceneKeys()) {
        const ScreenRow row = rowOf(storyboard, identifier, sources);
        map << "| " << row.title << " | " << row.className << " | " << row.folder << " | " << row.scene
            << " | " << row.reachedFrom << " |\n";
    }
    return map.str();
}

}  // namespace

TEST(ScreenMapTest, TheScreenMapSaysWhatTheSceneRegistrationsSay) {
    shelltest::ShellScope scope;  // the app's scenes registered
    const char* source = std::getenv("JJ_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const fs::path file = fs::path(source) / "docs" / "screens.md";
    const std::string map = screenMap(source);
    if (std::getenv("JJ_WRITE_SCREEN_MAP")) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << map;
    }
    EXPECT_EQ(fileText(file), map) << "docs/screens.md is out of date; write it afresh with " << kRegenerate;
}
