#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/CoreData/PersistentStoreCoordinator.h"
#include "Platform/Foundation/Value.h"

namespace platform {

// The changes made to a store's objects and not yet saved, on one coordinator. Main thread only.
class ManagedObjectContext {
public:
    explicit ManagedObjectContext(std::shared_ptr<PersistentStoreCoordinator> coordinator);

    PersistentStoreCoordinator& persistentStoreCoordinator() const { return *coordinator_; }

    // A new object of the model's `entity` with `attributes` (a dictionary of some of the
    // entity's attributes), written by the next save. False, with `error`, and nothing
    // inserted, when the model has no such entity or attribute.
    bool insertNewObject(const std::string& entity, Value attributes, std::string& error);

    bool hasChanges() const { return !inserted_.empty(); }

    // Writes the changes to the store, all or none, and asks nothing of it when there are
    // none. On failure the changes stay, for a later save, and `error` says why.
    bool save(std::string& error);

private:
    std::shared_ptr<PersistentStoreCoordinator> coordinator_;
    std::vector<PersistentStoreCoordinator::NewObject> inserted_;
};

}  // namespace platform
