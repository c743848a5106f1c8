// The bytes of a property-list file (XML or binary) through everything that reads one: the
// property-list reader and writer, the user-defaults store opened on it (every reading of every
// key, a write and a reopening) and the gesture file. Each reads the file or starts empty and
// keeps going; nothing crashes, and nothing the store wrote is unreadable to it.
#include <cstdlib>
#include <filesystem>

#include "Classes/session/GestureStore.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/Foundation/Sandbox.h"
#include "Platform/Foundation/UserDefaults.h"
#include "fuzz/support/FuzzSupport.h"

using platform::UserDefaults;
using platform::Value;
using platform::ValueRef;

namespace {

void readEveryKey(const UserDefaults& defaults) {
    const Value all = defaults.dictionaryRepresentation();
    for (const auto& [key, value] : all.items()) {
        defaults.objectForKey(key);
        defaults.stringForKey(key);
        defaults.boolForKey(key);
        defaults.integerForKey(key);
        defaults.doubleForKey(key);
        defaults.dateForKey(key);
        ValueRef(value).stringValue();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzzsupport::bytesOf(data, size);
    fuzzsupport::QuietPlatform platform;

    if (const auto parsed = platform::parsePropertyList(bytes)) {
        // What was read can be written, unless it holds what a property list cannot.
        if (const auto xml = platform::propertyListXml(*parsed)) {
            if (!platform::parsePropertyList(*xml)) std::abort();  // the reader refused the writer's own file
        }
    }

    const auto file = platform::Sandbox::preferencesDirectory() / UserDefaults::kStandardFileName;
    std::filesystem::create_directories(file.parent_path());
    platform::writeFileAtomically(file, bytes);
    {
        UserDefaults defaults(file);
        readEveryKey(defaults);
        defaults.setObject(Value("13800000001"), "kUserMobile");
        defaults.setObject(Value::array({1, "二", 3.5, true}), "later");
    }
    UserDefaults reopened(file);
    if (!reopened.objectForKey("later")) std::abort();  // the store lost its own write
    readEveryKey(reopened);

    const auto gestures = platform::Sandbox::cachesDirectory() / GestureStore::kFileName;
    std::filesystem::create_directories(gestures.parent_path());
    platform::writeFileAtomically(gestures, bytes);
    GestureStore::patternFor("13800000001");
    GestureStore::remove("13800000001");
    GestureStore::save("13800000002", "pbkdf2-sha256$1$salt$hash");
    if (GestureStore::patternFor("13800000002") != "pbkdf2-sha256$1$salt$hash") std::abort();
    return 0;
}
