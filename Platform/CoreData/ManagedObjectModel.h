#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a local object store may hold: its entities, each a name and the names of its
// attributes. A model file is a JSON object
//
//   {"entities": [{"name": "Note", "attributes": ["text", "time"]}]}
//
// with unique, non-empty entity names and attribute names; a model may have no entity at all.
class ManagedObjectModel {
public:
    struct Entity {
        std::string name;
        std::vector<std::string> attributes;

        bool hasAttribute(std::string_view attribute) const;
    };

    explicit ManagedObjectModel(std::vector<Entity> entities);

    // Reads a model file. Nothing, with `error`, when the file cannot be read or is not a model.
    static std::shared_ptr<const ManagedObjectModel> load(const std::filesystem::path& file,
                                                          std::string& error);

    const std::vector<Entity>& entities() const { return entities_; }
    const Entity* entityNamed(std::string_view name) const;

private:
    std::vector<Entity> entities_;
};

}  // namespace platform
