/*
 * Owns at most one SQLite connection, opened by addSQLiteStore, and writes new objects into a
 * single table. Each row holds the entity name and the attributes serialised to JSON text.
 * insertObjects refuses to run until addSQLiteStore has succeeded. A failed open leaves the
 * coordinator without a store, so the open can be tried again.
 */
#include "Platform/CoreData/PersistentStoreCoordinator.h"

#include <utility>

#include "Platform/CoreData/SqliteDatabase.h"

namespace platform {

namespace {

// IF NOT EXISTS lets an existing store be reopened with its rows kept as they are.
constexpr const char* kCreateObjectsTable =
    "CREATE TABLE IF NOT EXISTS objects (id INTEGER PRIMARY KEY, entity TEXT NOT NULL, attributes TEXT NOT "
    "NULL)";
constexpr const char* kInsertObject = "INSERT INTO objects (entity, attributes) VALUES (?1, ?2)";

}  // namespace

PersistentStoreCoordinator::PersistentStoreCoordinator(std::shared_ptr<const ManagedObjectModel> model)
    : model_(std::move(model)) {}

PersistentStoreCoordinator::~PersistentStoreCoordinator() = default;

bool PersistentStoreCoordinator::addSQLiteStore(const std::filesystem::path& file, std::string& error) {
    if (database_) {
        error = "the coordinator has a store already";
        return false;
    }
    auto database = SqliteDatabase::open(file, error);
    // A file that is not an SQLite database is refused here, when its header is first read.
    if (!database || !database->execute(kCreateObjectsTable, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    database_ = std::move(database);
    return true;
}

bool PersistentStoreCoordinator::insertObjects(const std::vector<NewObject>& objects, std::string& error) {
    if (!database_) {
        error = "the coordinator has no store";
        return false;
    }
    return database_->transaction(
        [&](std::string& failure) {
            for (const auto& object : objects) {
                std::string attributes;
                try {
                    // Serialising inside the transaction means a value that fails to dump in a
                    // later object still rolls back the rows already inserted for earlier ones.
                    attributes = object.attributes.dump();
                } catch (const Value::exception& notText) {  // a text that is not UTF-8
                    failure = notText.what();
                    return false;
                }
                if (!database_->execute(kInsertObject, {object.entity, attributes}, failure)) return false;
            }
            return true;
        },
        error);
}

}  // namespace platform
