#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace platform {

// One SQLite database file, open while this object lives (the connection closes with it).
// Every failure comes back as false with SQLite's own message; nothing throws. Main thread only.
class SqliteDatabase {
public:
    // Opens `file` for reading and writing, creating it when missing. The file is made
    // owner-only (0600) before SQLite opens it, so that its journals, which SQLite creates with
    // the database file's permissions, are owner-only too. Nothing, with `error`, on failure.
    static std::unique_ptr<SqliteDatabase> open(const std::filesystem::path& file, std::string& error);

    // Runs one statement, with the texts bound to its parameters ?1, ?2, ... in order.
    bool execute(std::string_view sql, const std::vector<std::string>& parameters, std::string& error);
    bool execute(std::string_view sql, std::string& error) { return execute(sql, {}, error); }

    // Runs `work` in one transaction: committed when it returns true, rolled back (leaving the
    // file as it was) when it or the commit fails.
    bool transaction(const std::function<bool(std::string& error)>& work, std::string& error);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };
    explicit SqliteDatabase(std::unique_ptr<sqlite3, Closer> connection);

    std::unique_ptr<sqlite3, Closer> connection_;
};

}  // namespace platform
