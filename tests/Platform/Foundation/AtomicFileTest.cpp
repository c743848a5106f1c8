/*
 * Checks writeFileAtomically and readFileBytes inside the test home of a PlatformTestScope. A
 * second write must replace the whole file and leave it owner-only. A write cut short by a
 * file-size limit must keep the old contents and leave no stray entry in the folder. A missing
 * folder or file must come back as an error_code rather than an exception. FileSizeLimit lowers
 * RLIMIT_FSIZE for one block and restores it on destruction, and entriesIn counts the folder's
 * entries to catch leftover temporary files.
 */
#include "Platform/Foundation/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "Platform/Testing/PlatformTestScope.h"

using platform::readFileBytes;
using platform::writeFileAtomically;
using platform::testing::PlatformTestScope;

namespace {

// Limits the size of files this process may write, for the scope of a test, so that a write
// fails part-way as on a full disk.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored before the limit is lowered because its default action ends the process.
    // Once it is ignored, an over-limit write fails with an error the writer can report. Only
    // rlim_cur changes, so the hard limit is kept.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        ::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    sighandler_t previousHandler_;
};

// Counts every entry directly in folder, hidden ones included, without descending into subfolders.
size_t entriesIn(const std::filesystem::path& folder) {
    return size_t(std::distance(std::filesystem::directory_iterator(folder), {}));
}

}  // namespace

TEST(AtomicFileTest, ReplacesTheFileWholeAndOwnerOnly) {
    PlatformTestScope scope;
    const auto path = scope.home() / "Documents" / "cache.txt";
    ASSERT_TRUE(writeFileAtomically(path, "first"));
    ASSERT_TRUE(writeFileAtomically(path, std::string(100000, 'x')));
    EXPECT_EQ(readFileBytes(path), std::string(100000, 'x'));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(entriesIn(path.parent_path()), 1u);  // no temporary file left behind
}

TEST(AtomicFileTest, AFailedWriteLeavesTheOldFileIntactAndNoTemporaryFile) {
    PlatformTestScope scope;
    const auto path = scope.home() / "Documents" / "cache.txt";
    ASSERT_TRUE(writeFileAtomically(path, "old answer"));
    std::error_code error;
    {
        // 4096 bytes is well below the 64 KiB being written, so the write stops part-way. The
        // limit is lifted at the end of the block, before the old file is read back.
        FileSizeLimit limit(4096);
        EXPECT_FALSE(writeFileAtomically(path, std::string(64 * 1024, 'n'), error));
    }
    EXPECT_TRUE(error);
    EXPECT_EQ(readFileBytes(path), "old answer");
    EXPECT_EQ(entriesIn(path.parent_path()), 1u);
}

TEST(AtomicFileTest, MissingFolderOrFileIsAnErrorNotAnException) {
    PlatformTestScope scope;
    std::error_code error;
    EXPECT_FALSE(writeFileAtomically(scope.home() / "no such folder" / "f", "x", error));
    EXPECT_TRUE(error);
    EXPECT_FALSE(readFileBytes(scope.home() / "absent", error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}
