/*
 * Wraps one SQLite connection and returns every failure as false plus a message. open first
 * creates the file or narrows its permissions through POSIX calls, then opens it with SQLite.
 * execute prepares, binds and steps one statement to completion. transaction brackets the caller's
 * work with BEGIN IMMEDIATE, then COMMIT or ROLLBACK.
 */
#include "Platform/CoreData/SqliteDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// Finalises the prepared statement on every return path of execute, including the bind and step
// failures.
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Creates the file owner-only when it is missing and makes an existing one owner-only.
bool makeOwnerOnlyFile(const std::filesystem::path& file, std::string& error) {
    // O_NOFOLLOW makes the open fail when the path is a symbolic link, so permissions are never
    // changed on the link's target.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        error = std::strerror(errno);
        return false;
    }
    // The mode given with O_CREAT applies only to a new file. fchmod on the open descriptor also
    // narrows an existing file that was wider than 0600.
    const bool madePrivate = ::fchmod(descriptor, S_IRUSR | S_IWUSR) == 0;
    if (!madePrivate) error = std::strerror(errno);
    ::close(descriptor);
    return madePrivate;
}

}  // namespace

void SqliteDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

SqliteDatabase::SqliteDatabase(std::unique_ptr<sqlite3, Closer> connection)
    : connection_(std::move(connection)) {}

std::unique_ptr<SqliteDatabase> SqliteDatabase::open(const std::filesystem::path& file, std::string& error) {
    if (!makeOwnerOnlyFile(file, error)) return nullptr;
    sqlite3* opened = nullptr;
    const int status =
        sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands back a connection even when opening failed; it is closed all the same.
    std::unique_ptr<sqlite3, Closer> connection(opened);
    if (status != SQLITE_OK) {
        error = connection ? sqlite3_errmsg(connection.get()) : sqlite3_errstr(status);
        return nullptr;
    }
    sqlite3_extended_result_codes(connection.get(), 1);
    return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(std::move(connection)));
}

bool SqliteDatabase::execute(std::string_view sql, const std::vector<std::string>& parameters,
                             std::string& error) {
    sqlite3_stmt* prepared = nullptr;
    // Only the first statement in sql is compiled, because the tail pointer is discarded.
    if (sqlite3_prepare_v2(connection_.get(), sql.data(), int(sql.size()), &prepared, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(connection_.get());
        return false;
    }
    const Statement statement(prepared);
    for (size_t i = 0; i < parameters.size(); ++i) {
        // SQLITE_TRANSIENT makes SQLite copy each text, so the caller's strings need not outlive
        // the call. The vector index starts at 0 and SQL parameters at 1, hence i + 1.
        if (sqlite3_bind_text(statement.get(), int(i + 1), parameters[i].data(), int(parameters[i].size()),
                              SQLITE_TRANSIENT) != SQLITE_OK) {
            error = sqlite3_errmsg(connection_.get());
            return false;
        }
    }
    // Steps until there are no more rows and discards any result rows. A statement that returns
    // rows still succeeds once it reaches SQLITE_DONE.
    int status = SQLITE_ROW;
    while (status == SQLITE_ROW) status = sqlite3_step(statement.get());
    if (status != SQLITE_DONE) {
        error = sqlite3_errmsg(connection_.get());
        return false;
    }
    return true;
}

bool SqliteDatabase::transaction(const std::function<bool(std::string& error)>& work, std::string& error) {
    // IMMEDIATE takes the write lock at the start, so a busy database fails here rather than
    // partway through the work.
    if (!execute("BEGIN IMMEDIATE", error)) return false;
    if (work(error) && execute("COMMIT", error)) return true;
    std::string ignored;
    // A failed COMMIT may have ended the transaction already; the rollback then has nothing to do.
    if (sqlite3_get_autocommit(connection_.get()) == 0) execute("ROLLBACK", ignored);
    return false;
}

}  // namespace platform
