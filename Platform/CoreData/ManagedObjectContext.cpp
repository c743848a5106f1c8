/*
 * Collects new objects in memory after checking them against the coordinator's model, then hands
 * all of them to the coordinator on save.
 */
#include "Platform/CoreData/ManagedObjectContext.h"

#include <utility>

namespace platform {

ManagedObjectContext::ManagedObjectContext(std::shared_ptr<PersistentStoreCoordinator> coordinator)
    : coordinator_(std::move(coordinator)) {}

bool ManagedObjectContext::insertNewObject(const std::string& entity, Value attributes, std::string& error) {
    // The checks run in order: entity, then dictionary shape, then each key. Only the first
    // problem is reported, and the attribute values themselves are never checked.
    const auto* described = coordinator_->managedObjectModel().entityNamed(entity);
    if (!described) {
        error = "the model has no entity \"" + entity + "\"";
        return false;
    }
    if (!attributes.is_object()) {
        error = "the attributes of a new \"" + entity + "\" are not a dictionary";
        return false;
    }
    for (auto attribute = attributes.cbegin(); attribute != attributes.cend(); ++attribute) {
        if (!described->hasAttribute(attribute.key())) {
            error = "the entity \"" + entity + "\" has no attribute \"" + attribute.key() + "\"";
            return false;
        }
    }
    // Reached only when every key passed, so a refused insert leaves inserted_ unchanged.
    inserted_.push_back({entity, std::move(attributes)});
    return true;
}

bool ManagedObjectContext::save(std::string& error) {
    if (!hasChanges()) return true;
    if (!coordinator_->insertObjects(inserted_, error)) return false;
    // Cleared only after the coordinator succeeded. After a failure, the next save offers the same
    // objects again.
    inserted_.clear();
    return true;
}

}  // namespace platform
