// The application delegate's local object store, made on first access and saved when the app
// ends, and the splash picture that showWord takes away.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>

#include "AppDelegateTestSupport.h"
#include "Platform/CoreData/ManagedObjectContext.h"
#include "Platform/CoreData/ManagedObjectModel.h"
#include "Platform/CoreData/PersistentStoreCoordinator.h"
#include "Platform/UIKit/ImageView.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

class AppDelegateStoreTest : public ::testing::Test {
protected:
    // The store lives at the platform home's Documents folder under AppDelegate::kStoreFileName.
    fs::path storeFile() const { return scope.platform.home() / "Documents" / AppDelegate::kStoreFileName; }

    // Whether SQLite reads the file as a store of the app's objects.
    bool isStore(const fs::path& file) const {
        sqlite3* connection = nullptr;
        // Opening alone does not prove a store, since SQLite can open a file that is not a
        // database; only the query on the objects table succeeding makes this true.
        const bool opened =
            sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_exec(connection, "SELECT COUNT(*) FROM objects", nullptr, nullptr, nullptr) == SQLITE_OK;
        // Called whether or not opening worked, because sqlite3_open_v2 can hand back a connection
        // even on error, and closing a null connection does nothing.
        sqlite3_close(connection);
        return opened;
    }

    shelltest::AppScope scope;
};

}  // namespace

TEST_F(AppDelegateStoreTest, TheStoresPartsAreMadeOnFirstAccessAndKept) {
    const auto delegate = scope.launch();
    scope.platform.runUntilIdle();
    EXPECT_EQ(delegate->applicationDocumentsDirectory(), scope.platform.home() / "Documents");
    EXPECT_FALSE(fs::exists(storeFile()));  // nothing opens the store before the app ends

    const auto context = delegate->managedObjectContext();
    ASSERT_TRUE(context);
    const auto coordinator = delegate->persistentStoreCoordinator();
    const auto model = delegate->managedObjectModel();
    ASSERT_TRUE(coordinator);
    ASSERT_TRUE(model);
    // The three parts are chained: the context points at the coordinator, which points at the
    // model, and each is the same object its accessor returns.
    EXPECT_EQ(&context->persistentStoreCoordinator(), coordinator.get());
    EXPECT_EQ(&coordinator->managedObjectModel(), model.get());
    EXPECT_TRUE(model->entities().empty());
    // Unlike at launch, the file exists right after the store is first reached.
    EXPECT_TRUE(isStore(storeFile()));

    // Later accesses return the same shared objects, so each part is made once and kept.
    EXPECT_EQ(delegate->managedObjectContext(), context);
    EXPECT_EQ(delegate->persistentStoreCoordinator(), coordinator);
    EXPECT_EQ(delegate->managedObjectModel(), model);
}

TEST_F(AppDelegateStoreTest, TheEndOfTheAppLeavesTheStoreOwnerOnlyInTheDocumentsFolder) {
    scope.launch();
    scope.platform.runUntilIdle();
    // Going to the background writes no store; only termination does.
    scope.application().enterBackground();
    EXPECT_FALSE(fs::exists(storeFile()));

    scope.application().terminate();
    ASSERT_TRUE(fs::is_regular_file(storeFile()));
    EXPECT_TRUE(isStore(storeFile()));
    // Exactly owner read and write, with no group or other bits.
    EXPECT_EQ(fs::status(storeFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // A save that works logs nothing about the store, unlike the failure case below.
    EXPECT_THAT(scope.platform.logLines(),
                ::testing::Not(::testing::Contains(::testing::HasSubstr("local object store"))));
}

TEST_F(AppDelegateStoreTest, AStoreThatCannotBeOpenedIsLoggedTheAppEndsAndTheNextAccessTriesAgain) {
    fs::create_directories(storeFile());  // a folder where the store's file belongs
    const auto delegate = scope.launch();
    scope.application().terminate();

    EXPECT_THAT(scope.platform.logLines(),
                ::testing::Contains(::testing::HasSubstr("local object store: " + storeFile().string())));
    // Only the file-backed parts fail; the model is still made.
    EXPECT_FALSE(delegate->managedObjectContext());
    EXPECT_FALSE(delegate->persistentStoreCoordinator());
    EXPECT_TRUE(delegate->managedObjectModel());

    // Removing the blocking folder lets the next access try again, so the failure was not kept.
    fs::remove(storeFile());
    EXPECT_TRUE(delegate->managedObjectContext());
    EXPECT_TRUE(isStore(storeFile()));
}

TEST_F(AppDelegateStoreTest, ShowWordTakesTheSplashAwayWhenItsAnimationEnds) {
    const auto delegate = scope.launch();
    scope.platform.runUntilIdle();
    delegate->showWord();  // no splash: nothing to take away
    // Lets anything from the first call run out before a splash exists.
    scope.platform.advance(1s);

    auto splash = std::make_shared<platform::ImageView>(delegate->window()->bounds());
    delegate->window()->addSubview(splash);
    delegate->setSplashView(splash);
    delegate->showWord();
    // At 399 ms the splash is still there and at 400 ms it is gone, so the fade ends at 400 ms.
    scope.platform.advance(399ms);
    EXPECT_EQ(splash->superview(), delegate->window());
    scope.platform.advance(1ms);
    EXPECT_EQ(splash->superview(), nullptr);
}
