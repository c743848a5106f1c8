/*
 * Tests the image loader. Loads of one URL that overlap share a single request. A result is kept
 * in a memory cache and in a disk folder, so later loads (even by a new loader on the same folder)
 * call back at once. A failure calls back with null and is not cached. The scope's fake client and
 * manual clock drive the fetches. A held client keeps a fetch from ever being answered. The shared
 * loader's folder and file permissions are checked, and so is the memory cache's
 * least-recently-used eviction.
 */
#include "Platform/Net/ImageLoader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "LocalHttpsServer.h"
#include "Platform/Net/ImageDiskCache.h"
#include "Platform/Net/ImageMemoryCache.h"
#include "Platform/Testing/PlatformTestScope.h"

using namespace std::chrono_literals;
using platform::HttpError;
using platform::ImageLoader;
using platform::testing::PlatformTestScope;
using Answer = platform::FakeHttpClient::Answer;
using Bytes = std::shared_ptr<const std::string>;

namespace {

// A client whose answers come only when the test releases them, or never (a client replaced
// or destroyed drops what it had under way).
class HeldHttpClient final : public platform::HttpClient {
public:
    // Completions are only stored here; the test calls one itself to simulate an answer that
    // arrives late.
    void send(platform::HttpRequest, Completion completion) override {
        held.push_back(std::move(completion));
    }
    platform::HttpResponse sendBlocking(const platform::HttpRequest&) override {
        // A blocking request fails at once with Connection.
        return platform::HttpResponse::failure(HttpError::Connection, "held");
    }
    std::vector<Completion> held;
};

class ImageLoaderTest : public ::testing::Test {
protected:
    ImageLoader::Options options() const {
        // The last value is the timeout each fetch's request carries, as the first test checks
        // against the recorded request.
        return ImageLoader::Options{folder.path() / "images", 1 << 20, 10s};
    }

    PlatformTestScope scope;
    nettest::TempFolder folder;
};

}  // namespace

// Both loads arrive while the fetch is under way: one request is made, and both callbacks run when
// the 1 s answer lands.
TEST_F(ImageLoaderTest, FetchesOnceForEveryoneWaitingThenServesFromMemoryAndDisk) {
    const std::string url = "https://cdn/banner.png";
    scope.http().respond("banner.png", Answer::ok("PNGDATA").after(1s));
    ImageLoader loader(options());
    Bytes first, second;
    int calls = 0;
    loader.load(url, [&](Bytes b) { first = b, ++calls; });
    loader.load(url, [&](Bytes b) { second = b, ++calls; });
    EXPECT_EQ(calls, 0);  // the placeholder shows meanwhile
    scope.advance(1s);
    ASSERT_EQ(calls, 2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, "PNGDATA");
    EXPECT_EQ(scope.http().requestCount(), 1u);
    EXPECT_EQ(scope.http().lastRequest().timeout, 10s);

    Bytes fromMemory;
    loader.load(url, [&](Bytes b) { fromMemory = b; });
    ASSERT_TRUE(fromMemory);  // at once, without a request
    EXPECT_EQ(*fromMemory, "PNGDATA");

    // A new loader on the same folder finds the image on disk: its callback runs during load
    // itself, and the request count stays at 1.
    ImageLoader restarted(options());
    Bytes fromDisk;
    restarted.load(url, [&](Bytes b) { fromDisk = b; });
    ASSERT_TRUE(fromDisk);
    EXPECT_EQ(*fromDisk, "PNGDATA");
    EXPECT_EQ(scope.http().requestCount(), 1u);
}

// A 404, a timeout and an empty 200 body each count as failure. The bytes start as "stale", so a
// null afterwards proves the callback was given nothing. Nothing is cached, so each round makes a
// new request and the images folder stays absent or empty.
TEST_F(ImageLoaderTest, FailuresLeaveThePlaceholderAndAreAskedAgainNextTime) {
    ImageLoader loader(options());
    for (const Answer& failure :
         {Answer::ok("not found", 404), Answer::failure(HttpError::Timeout), Answer::ok("")}) {
        scope.http().respondOnce("logo.png", failure);
        bool called = false;
        Bytes bytes = std::make_shared<const std::string>("stale");
        loader.load("https://cdn/logo.png", [&](Bytes b) { called = true, bytes = b; });
        scope.runUntilIdle();
        EXPECT_TRUE(called);
        EXPECT_FALSE(bytes);
    }
    EXPECT_EQ(scope.http().requestCount(), 3u);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "images") &&
                 !std::filesystem::is_empty(folder.path() / "images"));
}

// install returns the client it replaces, which lets the fake be put back while the held client
// keeps the only completion.
TEST_F(ImageLoaderTest, AFetchWhoseClientWasReplacedIsFetchedAgainOnceItsTimeIsLongPast) {
    const std::string url = "https://cdn/avatar.png";
    ImageLoader loader(options());  // 10 s timeout
    auto held = std::make_shared<HeldHttpClient>();
    auto fake = platform::HttpClient::install(held);
    std::vector<Bytes> answers;
    loader.load(url, [&](Bytes b) { answers.push_back(b); });
    ASSERT_EQ(held->held.size(), 1u);
    platform::HttpClient::install(fake);  // the fetch's answer is lost with the old client

    // At exactly the 10 s timeout the first fetch still counts as under way, so the second load
    // waits on it and no request is made.
    scope.advance(10s);
    loader.load(url, [&](Bytes b) { answers.push_back(b); });  // may still come: wait for it
    EXPECT_EQ(scope.http().requestCount(), 0u);

    scope.http().respond("avatar.png", Answer::ok("AVATAR"));
    // By 20 s the lost fetch is given up: the third load makes one real request, and its answer
    // reaches all three waiters.
    scope.advance(10s);
    loader.load(url, [&](Bytes b) { answers.push_back(b); });
    EXPECT_EQ(scope.http().requestCount(), 1u);
    scope.runUntilIdle();
    ASSERT_EQ(answers.size(), 3u);  // everyone who waited
    for (const Bytes& bytes : answers) {
        ASSERT_TRUE(bytes);
        EXPECT_EQ(*bytes, "AVATAR");
    }

    // The lost fetch answering after all calls no one a second time.
    held->held.front()(platform::HttpResponse::failure(HttpError::Timeout, "late"));
    // The late answer from the replaced client neither calls anyone again nor removes the cached
    // image.
    EXPECT_EQ(answers.size(), 3u);
    Bytes cached;
    loader.load(url, [&](Bytes b) { cached = b; });
    ASSERT_TRUE(cached);
    EXPECT_EQ(*cached, "AVATAR");
}

// An empty address calls back with null during load itself and makes no request.
TEST_F(ImageLoaderTest, AnEmptyAddressCallsBackWithNothingAtOnce) {
    ImageLoader loader(options());
    bool called = false;
    loader.load("", [&](Bytes b) { called = !b; });
    EXPECT_TRUE(called);
    EXPECT_EQ(scope.http().requestCount(), 0u);
}

TEST_F(ImageLoaderTest, TheSharedLoaderGoesThroughTheSharedClientAndCachesUnderLibraryCaches) {
    scope.http().respond("a.png", Answer::ok("A"));
    Bytes bytes;
    ImageLoader::shared().load("https://cdn/a.png", [&](Bytes b) { bytes = b; });
    scope.runUntilIdle();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, "A");
    // The shared loader caches under the scope's home, in Library/Caches/ImageCache. The folder is
    // owner-only (rwx), and each file is owner read and write only.
    const auto folder = scope.home() / "Library" / "Caches" / "ImageCache";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    // Each image is the owner's alone too, whatever the process's umask.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(file.status().permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    // Also over a file an earlier version left readable by others.
    const platform::ImageDiskCache disk(folder);
    // A leftover ".part" file beside the target, with every permission bit set, must not leave the
    // stored image readable by others.
    std::ofstream(disk.pathFor("https://cdn/b.png").string() + ".part") << "old";
    std::filesystem::permissions(disk.pathFor("https://cdn/b.png").string() + ".part",
                                 std::filesystem::perms::all);
    ASSERT_TRUE(disk.store("https://cdn/b.png", "B"));
    EXPECT_EQ(std::filesystem::status(disk.pathFor("https://cdn/b.png")).permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The limit is 10 bytes. a and b total 8. Finding a makes it the most recent. Adding c would make
// 12, so b, the least recent, is dropped and the total is 8 again. An 11-byte image exceeds the
// whole limit, so it is refused and 8 remains. Replacing a's 4 bytes with 2 gives 8 - 4 + 2 = 6.
TEST(ImageMemoryCacheTest, DropsTheLeastRecentlyUsedImagesBeyondTheLimit) {
    platform::ImageMemoryCache cache(10);
    auto bytes = [](size_t n) { return std::make_shared<const std::string>(n, 'x'); };
    cache.store("a", bytes(4));
    cache.store("b", bytes(4));
    EXPECT_TRUE(cache.find("a"));  // a is now the most recent
    cache.store("c", bytes(4));    // b goes
    EXPECT_TRUE(cache.find("a"));
    EXPECT_FALSE(cache.find("b"));
    EXPECT_TRUE(cache.find("c"));
    cache.store("huge", bytes(11));  // larger than the whole cache: not kept, nothing else lost
    EXPECT_FALSE(cache.find("huge"));
    EXPECT_EQ(cache.totalBytes(), 8u);
    cache.store("a", bytes(2));  // replacing keeps the count right
    EXPECT_EQ(cache.totalBytes(), 6u);
}
