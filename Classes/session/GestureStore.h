#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The gesture lock's storage. The current pattern sits in the user-defaults store under
// `kGesturePwd` and the lock's flag under `setGesture`; the gesture file "UserGesture.plist"
// in Library/Caches keeps one pattern per mobile number, so that a user who logs in again
// gets their lock back:
//
//   <array> <dict> <key>13800000001</key> <string>pbkdf2-sha256$...</string> </dict> ... </array>
//
// Every pattern is kept as its salted hash (GestureHash), in both places; nothing here ever
// holds or returns the digits. Readers take the first entry with a non-empty text for the
// number. All of it runs on the main run loop.
class GestureStore {
public:
    GestureStore() = delete;

    static constexpr std::string_view kFileName = "UserGesture.plist";
    static std::filesystem::path filePath();

    // --- The gesture file ---

    // The stored (hashed) pattern of a mobile number; nothing when the file is missing or
    // unreadable or holds no pattern for the number.
    static std::optional<std::string> patternFor(std::string_view mobile);
    // Makes `storedPattern` (a GestureHash text) the number's only entry: every entry holding
    // a value for the number goes, the new one is appended, other entries keep their place.
    // A file that cannot be read is started anew. False when the file cannot be written.
    static bool save(std::string_view mobile, std::string_view storedPattern);
    // Removes the number's first entry with a pattern and writes the file back. False when
    // there was none (or the file is missing or unreadable): nothing is written then.
    static bool remove(std::string_view mobile);

    // --- The session's gesture keys ---

    // Whether the lock is on: `setGesture` reads true (a non-zero number, a true boolean).
    static bool isLockOn();
    // The account centre switches the lock on once a pattern is drawn: the number 1 under
    // `setGesture`, as the login's restore stores it.
    static void switchLockOn();
    // The lock's own switch-off, after the current pattern was drawn: false under
    // `setGesture` (clearGesturePwd then stores 0 when it removes the file entry).
    static void switchLockOff();

    // The login's restore, for the number that just logged in: when the file holds its
    // pattern, that text goes under `kGesturePwd` and the number 1 under `setGesture`; true
    // then. Otherwise both keys keep what they held.
    static bool restoreForLogin(std::string_view mobile);
    // A newly drawn pattern becomes the logged-in user's: hashed once, stored under
    // `kGesturePwd` and as the file entry of the number in `kUserMobile`. `setGesture` is not
    // touched: the account centre switches the lock on. False, with nothing changed, when no
    // one is logged in (no login token or no number: a session the server ended leaves a lock
    // that no one owns and the next user would meet), or when the pattern could not be hashed
    // or the file entry not written (the user must not believe in a lock that the next login
    // cannot restore).
    static bool setCurrentPattern(std::string_view pattern);
    // The number a newly drawn pattern is stored for: the logged-in user's; "" when no one is
    // logged in.
    static std::string ownerMobile();
    // Whether a drawing is the current pattern (`kGesturePwd`). An empty drawing, or an empty
    // `kGesturePwd` (a forgotten gesture), never matches.
    static bool matchesCurrentPattern(std::string_view pattern);
    // Forgets the current user's gesture: removes the entry of the number in `kUserMobile`;
    // when one was removed, stores the empty text under `kGesturePwd` and the number 0 under
    // `setGesture`. True when an entry was removed.
    static bool clearGesturePwd();
};
