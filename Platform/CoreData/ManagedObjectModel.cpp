/*
 * Reads a JSON model file into a list of entities and answers lookups by entity name. load reads
 * the bytes and parses them, then hands the result to readEntities. readEntities checks each
 * entity's name and uses uniqueNames for its attribute list. Every failure becomes an error text
 * prefixed with the file path, and load returns null. Lookups by entity or attribute name are
 * linear scans in file order.
 */
#include "Platform/CoreData/ManagedObjectModel.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/Value.h"

namespace platform {

namespace {

// The names of a JSON array of unique, non-empty texts; nothing when it is not one.
std::optional<std::vector<std::string>> uniqueNames(const Value& list) {
    // An empty array gives an empty list. One non-text or empty item, or a repeat such as ["a",
    // "a"], rejects the whole list.
    if (!list.is_array()) return std::nullopt;
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const auto& item : list) {
        if (!item.is_string() || item.get_ref<const std::string&>().empty()) return std::nullopt;
        if (!seen.insert(item.get<std::string>()).second) return std::nullopt;
        names.push_back(item.get<std::string>());
    }
    return names;
}

std::optional<std::vector<ManagedObjectModel::Entity>> readEntities(const Value& model, std::string& error) {
    if (!model.is_object() || !model.contains("entities") || !model["entities"].is_array()) {
        error = "a model is an object with an array \"entities\"";
        return std::nullopt;
    }
    std::vector<ManagedObjectModel::Entity> entities;
    std::set<std::string> names;
    for (const auto& entity : model["entities"]) {
        // A non-object entry, or an object without "name", gets a null here and fails the same
        // check as an empty or repeated name.
        const auto* name = entity.is_object() && entity.contains("name") ? &entity["name"] : nullptr;
        if (!name || !name->is_string() || name->get_ref<const std::string&>().empty() ||
            !names.insert(name->get<std::string>()).second) {
            error = "every entity has a name of its own";
            return std::nullopt;
        }
        // A missing "attributes" counts as an empty list, so {"name": "Tag"} is an entity with no
        // attributes. An "attributes" that is present but not an array is refused.
        auto attributes = uniqueNames(entity.contains("attributes") ? entity["attributes"] : Value::array());
        if (!attributes) {
            error = "the attributes of entity \"" + name->get<std::string>() +
                    "\" are not a list of unique names";
            return std::nullopt;
        }
        entities.push_back({name->get<std::string>(), std::move(*attributes)});
    }
    return entities;
}

}  // namespace

bool ManagedObjectModel::Entity::hasAttribute(std::string_view attribute) const {
    return std::find(attributes.begin(), attributes.end(), attribute) != attributes.end();
}

ManagedObjectModel::ManagedObjectModel(std::vector<Entity> entities) : entities_(std::move(entities)) {}

std::shared_ptr<const ManagedObjectModel> ManagedObjectModel::load(const std::filesystem::path& file,
                                                                   std::string& error) {
    std::error_code readError;
    const auto bytes = readFileBytes(file, readError);
    if (!bytes) {
        error = file.string() + ": " + readError.message();
        return nullptr;
    }
    const auto parsed = parseJsonContainer(*bytes);
    if (!parsed) {
        error = file.string() + ": not JSON";
        return nullptr;
    }
    auto entities = readEntities(*parsed, error);
    if (!entities) {
        // At this point error holds readEntities' own message, and the file path is put in front
        // of it.
        error = file.string() + ": " + error;
        return nullptr;
    }
    return std::make_shared<const ManagedObjectModel>(std::move(*entities));
}

const ManagedObjectModel::Entity* ManagedObjectModel::entityNamed(std::string_view name) const {
    for (const auto& entity : entities_) {
        if (entity.name == name) return &entity;
    }
    return nullptr;
}

}  // namespace platform
