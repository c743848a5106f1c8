// The local object store on a real SQLite file in the test's home: the model file, the store
// the coordinator opens, and a context's save of its changes, all or none.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/CoreData/ManagedObjectContext.h"
#include "Platform/CoreData/ManagedObjectModel.h"
#include "Platform/CoreData/PersistentStoreCoordinator.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/Testing/PlatformTestScope.h"

namespace {

namespace fs = std::filesystem;
using platform::ManagedObjectContext;
using platform::ManagedObjectModel;
using platform::PersistentStoreCoordinator;
using platform::Value;

// Opens the file truncated and in binary mode, so the bytes land exactly as given; the temporary
// stream closes at the end of the statement, before any later read.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The store's objects as SQLite reads them from the file: "entity attributes" per row.
std::vector<std::string> rowsIn(const fs::path& file) {
    // Opens the file read-only, so a missing file gives no rows and no new file; a failed query,
    // such as one on a file with no objects table, also leaves the list empty.
    std::vector<std::string> rows;
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // The callback appends one "entity attributes" string per row, in id order, so a test can
        // compare the rows as an ordered list.
        sqlite3_exec(
            connection, "SELECT entity, attributes FROM objects ORDER BY id",
            [](void* found, int, char** values, char**) {
                static_cast<std::vector<std::string>*>(found)->push_back(std::string(values[0]) + " " +
                                                                         values[1]);
                return 0;
            },
            &rows, nullptr);
    }
    // Closes the handle whether or not the open succeeded.
    sqlite3_close(connection);
    return rows;
}

// Each test gets its own home from the scope, a model with two entities, and a store path under
// that home's Documents folder.
class ObjectStoreTest : public ::testing::Test {
protected:
    // Uses EXPECT, not ASSERT, so a failed add is reported and the coordinator is still returned
    // to the test.
    std::shared_ptr<PersistentStoreCoordinator> openStore() {
        auto coordinator = std::make_shared<PersistentStoreCoordinator>(model);
        std::string error;
        EXPECT_TRUE(coordinator->addSQLiteStore(storeFile, error)) << error;
        return coordinator;
    }
    // Gives "(none)" when the file cannot be read, so byte comparisons still have a string to work
    // with.
    std::string fileBytes() { return platform::readFileBytes(storeFile).value_or("(none)"); }

    // Declared before storeFile because members are initialised in declaration order, and
    // storeFile is built from scope.home().
    platform::testing::PlatformTestScope scope;
    // Note has the attributes text and time; Tag has none.
    std::shared_ptr<const ManagedObjectModel> model = std::make_shared<const ManagedObjectModel>(
        std::vector<ManagedObjectModel::Entity>{{"Note", {"text", "time"}}, {"Tag", {}}});
    fs::path storeFile = scope.home() / "Documents" / "Notes.sqlite";
};

// The app's own model resource loads and holds no entities. A lookup with the xcdatamodel
// extension, a ".." name or a name containing a slash finds nothing.
TEST_F(ObjectStoreTest, TheAppsModelIsABundleResourceOfNoEntity) {
    const auto file = platform::Bundle::main().pathForResource("JingJingKe", "momd");
    ASSERT_TRUE(file);
    std::string error;
    const auto appModel = ManagedObjectModel::load(*file, error);
    ASSERT_TRUE(appModel) << error;
    EXPECT_TRUE(appModel->entities().empty());

    EXPECT_FALSE(platform::Bundle::main().pathForResource("JingJingKe", "xcdatamodel"));
    // A resource is a file of the bundle's own folder.
    EXPECT_FALSE(platform::Bundle::main().pathForResource("..", ""));
    EXPECT_FALSE(platform::Bundle::main().pathForResource("images/images", "json"));
}

// A well-formed file yields both entities, and unknown names look up as null. Each malformed file
// is refused with an error that begins with "path: ".
TEST_F(ObjectStoreTest, AModelFileIsReadOrRefusedWithTheReason) {
    const fs::path file = scope.home() / "Model.momd";
    writeFile(file, R"({"entities": [{"name": "Note", "attributes": ["text", "time"]}, {"name": "Tag"}]})");
    std::string error;
    const auto read = ManagedObjectModel::load(file, error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->entities().size(), 2u);
    EXPECT_THAT(read->entityNamed("Note")->attributes, ::testing::ElementsAre("text", "time"));
    EXPECT_TRUE(read->entityNamed("Tag")->attributes.empty());
    EXPECT_EQ(read->entityNamed("Missing"), nullptr);

    // The refused files, in order: not JSON, a wrong key, entities as an object, an entity with no
    // name, an empty name, a duplicate entity, a duplicate attribute and a non-string attribute.
    const std::vector<std::string> notModels = {
        "not json",
        R"({"entity": []})",
        R"({"entities": {"Note": {}}})",
        R"({"entities": [{"attributes": ["text"]}]})",
        R"({"entities": [{"name": ""}]})",
        R"({"entities": [{"name": "Note"}, {"name": "Note"}]})",
        R"({"entities": [{"name": "Note", "attributes": ["text", "text"]}]})",
        R"({"entities": [{"name": "Note", "attributes": [3]}]})",
    };
    for (const auto& bytes : notModels) {
        writeFile(file, bytes);
        // The error is cleared for each case, so the prefix check sees only this load's message.
        error.clear();
        EXPECT_FALSE(ManagedObjectModel::load(file, error)) << bytes;
        EXPECT_THAT(error, ::testing::StartsWith(file.string() + ": ")) << bytes;
    }
    error.clear();
    EXPECT_FALSE(ManagedObjectModel::load(scope.home() / "Missing.momd", error));
    EXPECT_THAT(error, ::testing::HasSubstr("Missing.momd"));
}

// Adding the store creates the file with read and write for the owner only, and with no objects in
// it.
TEST_F(ObjectStoreTest, AddingTheStoreCreatesAnOwnerOnlyFileOfNoObjects) {
    ASSERT_FALSE(fs::exists(storeFile));
    const auto coordinator = openStore();
    EXPECT_TRUE(coordinator->hasStore());
    ASSERT_TRUE(fs::is_regular_file(storeFile));
    EXPECT_EQ(fs::status(storeFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(rowsIn(storeFile).empty());

    // One store per coordinator.
    std::string error;
    // A second store is refused and its file is never created.
    EXPECT_FALSE(coordinator->addSQLiteStore(scope.home() / "Documents" / "Other.sqlite", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(scope.home() / "Documents" / "Other.sqlite"));
}

// A file that is not a database is refused, the error names its path, and its bytes stay as
// written.
TEST_F(ObjectStoreTest, AFileThatIsNoStoreIsRefusedAndKeepsWhatItHolds) {
    const std::string notes = "my notes, not a database\n";
    writeFile(storeFile, notes);
    PersistentStoreCoordinator coordinator(model);
    std::string error;
    EXPECT_FALSE(coordinator.addSQLiteStore(storeFile, error));
    EXPECT_THAT(error, ::testing::HasSubstr(storeFile.string()));
    EXPECT_FALSE(coordinator.hasStore());
    EXPECT_EQ(fileBytes(), notes);

    // A folder where the file should be.
    fs::create_directory(scope.home() / "Documents" / "Folder.sqlite");
    error.clear();
    EXPECT_FALSE(coordinator.addSQLiteStore(scope.home() / "Documents" / "Folder.sqlite", error));
    EXPECT_FALSE(error.empty());
}

// A save with no changes succeeds and leaves the file byte for byte the same.
TEST_F(ObjectStoreTest, ASaveWritesTheChangesOnceAndASaveWithoutChangesWritesNothing) {
    ManagedObjectContext context(openStore());
    EXPECT_FALSE(context.hasChanges());
    const std::string empty = fileBytes();
    std::string error;
    EXPECT_TRUE(context.save(error)) << error;
    EXPECT_EQ(fileBytes(), empty);

    // time is stored as an integer and Tag as an empty object; both show up in the rows in that
    // form.
    ASSERT_TRUE(context.insertNewObject("Note", Value{{"text", "鲸鲸"}, {"time", 3}}, error)) << error;
    ASSERT_TRUE(context.insertNewObject("Tag", Value::object(), error)) << error;
    EXPECT_TRUE(context.hasChanges());
    EXPECT_TRUE(rowsIn(storeFile).empty());  // nothing is written before the save

    EXPECT_TRUE(context.save(error)) << error;
    EXPECT_FALSE(context.hasChanges());
    // The attributes are written as compact JSON in model order, one row per inserted object.
    const std::vector<std::string> saved = {R"(Note {"text":"鲸鲸","time":3})", "Tag {}"};
    EXPECT_EQ(rowsIn(storeFile), saved);

    // A second save has nothing to write: the objects are not written twice.
    const std::string afterSave = fileBytes();
    EXPECT_TRUE(context.save(error)) << error;
    EXPECT_EQ(rowsIn(storeFile), saved);
    EXPECT_EQ(fileBytes(), afterSave);
}

// An unknown entity, an unknown attribute and an array instead of an object are each refused with
// an error.
TEST_F(ObjectStoreTest, AnObjectTheModelDoesNotDescribeIsNotInserted) {
    ManagedObjectContext context(openStore());
    struct Case {
        std::string entity;
        Value attributes;
    };
    const std::vector<Case> refused = {
        {"Missing", Value::object()},
        {"Note", Value{{"colour", "red"}}},
        {"Note", Value::array({"text"})},
    };
    for (const auto& row : refused) {
        std::string error;
        EXPECT_FALSE(context.insertNewObject(row.entity, row.attributes, error)) << row.attributes.dump();
        EXPECT_FALSE(error.empty());
    }
    // Refused inserts leave nothing pending.
    EXPECT_FALSE(context.hasChanges());
}

// A save with no store fails but keeps the change. Once there is a store, one object with bytes
// that are not UTF-8 makes the whole save fail, so the valid first Note is not written either.
TEST_F(ObjectStoreTest, AFailedSaveWritesNoneOfTheChangesAndKeepsThemAll) {
    auto coordinator = std::make_shared<PersistentStoreCoordinator>(model);
    ManagedObjectContext context(coordinator);
    std::string error;
    ASSERT_TRUE(context.insertNewObject("Note", Value{{"text", "first"}}, error));

    // No store to write to yet.
    EXPECT_FALSE(context.save(error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(context.hasChanges());

    // A store, but one of the objects cannot be written (its text is not UTF-8): none is.
    ASSERT_TRUE(coordinator->addSQLiteStore(storeFile, error)) << error;
    ASSERT_TRUE(context.insertNewObject("Note", Value{{"text", std::string("\xff\xfe")}}, error));
    error.clear();
    EXPECT_FALSE(context.save(error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(context.hasChanges());
    EXPECT_TRUE(rowsIn(storeFile).empty());
}

// Leaving the block destroys the context and its coordinator. Reopening the same file keeps the
// first row and appends the new one after it in id order.
TEST_F(ObjectStoreTest, TheSavedObjectsOutliveTheCoordinator) {
    {
        ManagedObjectContext context(openStore());
        std::string error;
        ASSERT_TRUE(context.insertNewObject("Note", Value{{"text", "kept"}}, error));
        ASSERT_TRUE(context.save(error)) << error;
    }
    // Opened again, the store keeps what it had and adds to it.
    ManagedObjectContext context(openStore());
    std::string error;
    ASSERT_TRUE(context.insertNewObject("Note", Value{{"text", "more"}}, error));
    ASSERT_TRUE(context.save(error)) << error;
    EXPECT_EQ(rowsIn(storeFile),
              (std::vector<std::string>{R"(Note {"text":"kept"})", R"(Note {"text":"more"})"}));
}

}  // namespace
