#pragma once

#include <filesystem>

#include "Platform/Foundation/Value.h"

namespace platform {

// The platform's keyed archive of a value: the property list a keyed archiver writes, with
// "$archiver" "NSKeyedArchiver", "$version" 100000, "$top" whose "root" refers to the archived
// object, and the "$objects" table every reference points into (entry 0 is "$null"). A
// reference is written as a dictionary with the one key "CF$UID". Dictionaries become
// NSDictionary entries ("NS.keys", "NS.objects"), arrays NSArray entries ("NS.objects"), a JSON
// null an NSNull entry; texts, numbers and booleans are entries of their own.
//
// A missing root archives nothing: "root" refers to "$null".
Value keyedArchive(ValueRef root);

// Writes keyedArchive(root) to `path` as an XML property list, atomically and owner-only
// (replacing the file). False when it cannot be written.
bool archiveRootObject(ValueRef root, const std::filesystem::path& path);

}  // namespace platform
