/*
 * Turns a Value tree into a keyed-archive property list and writes it to a file. ArchiveBuilder
 * walks the tree depth first, appending each object to the "$objects" array and referring to
 * entries by index, wrapped as {"CF$UID": n}. Index 0 is the "$null" string, which a missing value
 * encodes to. keyedArchive returns the top-level dictionary with the root's reference under
 * "$top", and archiveRootObject writes it with writePropertyListFile and returns that call's
 * result.
 */
#include "Platform/Foundation/KeyedArchiver.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Platform/Foundation/PropertyList.h"

namespace platform {

namespace {

// A reference to entry `uid` of "$objects".
Value reference(uint64_t uid) {
    return Value{{"CF$UID", uid}};
}

// Builds the "$objects" table: each object gets its entry before its contents, as the archiver
// numbers them; texts and class descriptions are written once and shared.
class ArchiveBuilder {
public:
    ArchiveBuilder() : objects_(Value::array({"$null"})) {}

    uint64_t encode(ValueRef value) {
        // A missing value points at entry 0, the "$null" placeholder.
        if (value.isMissing()) return 0;
        const Value& item = *value.get();
        switch (item.type()) {
            case Value::value_t::null:
                // A null becomes an NSNull instance: its class entry is shared, but each null adds
                // its own entry.
                return add(Value{{"$class", reference(classOf("NSNull"))}});
            case Value::value_t::string: {
                const std::string& text = item.get_ref<const std::string&>();
                if (auto found = texts_.find(text); found != texts_.end()) return found->second;
                // Equal texts share one entry: "a" appearing twice in the tree yields a single
                // index.
                return texts_[text] = add(item);
            }
            case Value::value_t::array: {
                // The empty placeholder reserves the container's index before its members are
                // encoded, so a container always precedes its contents; it is overwritten once
                // they are known.
                const uint64_t uid = add(Value());
                Value members = Value::array();
                for (const Value& element : item) members.push_back(reference(encode(element)));
                objects_[uid] =
                    Value{{"NS.objects", std::move(members)}, {"$class", reference(classOf("NSArray"))}};
                return uid;
            }
            case Value::value_t::object: {
                const uint64_t uid = add(Value());
                Value keys = Value::array(), members = Value::array();
                // Keys are encoded as string Values, so a key equal to a text elsewhere shares its
                // entry; both loops walk items() in the same order, keeping NS.keys and NS.objects
                // aligned.
                for (const auto& entry : item.items()) keys.push_back(reference(encode(Value(entry.key()))));
                for (const auto& entry : item.items()) members.push_back(reference(encode(entry.value())));
                objects_[uid] = Value{{"NS.keys", std::move(keys)},
                                      {"NS.objects", std::move(members)},
                                      {"$class", reference(classOf("NSDictionary"))}};
                return uid;
            }
            default:  // numbers, booleans, dates and data are entries as they are
                return add(item);
        }
    }

    // Moves the table out, so the builder is used up; the && qualifier requires callers to use
    // std::move.
    Value archive(uint64_t root) && {
        return Value{{"$archiver", "NSKeyedArchiver"},
                     {"$objects", std::move(objects_)},
                     {"$top", Value{{"root", reference(root)}}},
                     {"$version", 100000}};
    }

private:
    uint64_t add(Value entry) {
        objects_.push_back(std::move(entry));
        // The index of the entry just appended is its uid.
        return objects_.size() - 1;
    }

    uint64_t classOf(const std::string& name) {
        if (auto found = classes_.find(name); found != classes_.end()) return found->second;
        // A class description is added the first time that class is needed, and its index is
        // cached by name.
        return classes_[name] =
                   add(Value{{"$classes", Value::array({name, "NSObject"})}, {"$classname", name}});
    }

    Value objects_;
    std::map<std::string, uint64_t> texts_;
    std::map<std::string, uint64_t> classes_;
};

}  // namespace

Value keyedArchive(ValueRef root) {
    ArchiveBuilder builder;
    const uint64_t uid = builder.encode(root);
    return std::move(builder).archive(uid);
}

bool archiveRootObject(ValueRef root, const std::filesystem::path& path) {
    return writePropertyListFile(path, keyedArchive(root));
}

}  // namespace platform
