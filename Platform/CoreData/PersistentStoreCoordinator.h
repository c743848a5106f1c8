#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/CoreData/ManagedObjectModel.h"
#include "Platform/Foundation/Value.h"

namespace platform {

class SqliteDatabase;

// Connects a model to the file its objects are kept in: an SQLite database holding one table
// of objects, each with its entity's name and its attributes as a JSON object. Main thread only.
class PersistentStoreCoordinator {
public:
    // An object to be written: an entity of the model and values of its attributes.
    struct NewObject {
        std::string entity;
        Value attributes;
    };

    explicit PersistentStoreCoordinator(std::shared_ptr<const ManagedObjectModel> model);
    ~PersistentStoreCoordinator();
    PersistentStoreCoordinator(const PersistentStoreCoordinator&) = delete;
    PersistentStoreCoordinator& operator=(const PersistentStoreCoordinator&) = delete;

    const ManagedObjectModel& managedObjectModel() const { return *model_; }

    // Opens the store in `file`, creating the file (owner-only) and its table when missing; the
    // folder must exist. A coordinator keeps one store. False, with `error`, when it has one
    // already or the file cannot be opened or is no store; what the file holds is then left as it was.
    bool addSQLiteStore(const std::filesystem::path& file, std::string& error);
    bool hasStore() const { return database_ != nullptr; }

    // Writes the objects in one transaction: all of them, or, with false and `error`, none.
    bool insertObjects(const std::vector<NewObject>& objects, std::string& error);

private:
    std::shared_ptr<const ManagedObjectModel> model_;
    std::unique_ptr<SqliteDatabase> database_;
};

}  // namespace platform
