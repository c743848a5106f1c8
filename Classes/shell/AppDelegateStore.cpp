// The application delegate's local object store: made on first access, saved when the app ends.

#include <exception>

#include "Classes/shell/AppDelegate.h"
#include "Platform/CoreData/ManagedObjectContext.h"
#include "Platform/CoreData/ManagedObjectModel.h"
#include "Platform/CoreData/PersistentStoreCoordinator.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/Sandbox.h"

using namespace platform;

namespace {

// Each store failure is logged under one prefix so all of them can be found together. Nothing is
// thrown or shown to the user.
void logStoreFailure(const std::string& what) {
    Log::error("local object store: " + what);
}

}  // namespace

std::filesystem::path AppDelegate::applicationDocumentsDirectory() const {
    return Sandbox::documentsDirectory();
}

// The model is cached once it loads. A missing model resource or a failed load leaves the member
// empty, so the next call repeats both the lookup and the load.
std::shared_ptr<const ManagedObjectModel> AppDelegate::managedObjectModel() {
    if (managedObjectModel_) return managedObjectModel_;
    const auto file = Bundle::main().pathForResource(kModelName, kModelExtension);
    if (!file) {
        logStoreFailure(std::string("the app has no model ") + kModelName + "." + kModelExtension);
        return nullptr;
    }
    std::string error;
    managedObjectModel_ = ManagedObjectModel::load(*file, error);
    if (!managedObjectModel_) logStoreFailure(error);
    return managedObjectModel_;
}

// Without a model there is no coordinator. The coordinator is kept only after its SQLite store has
// been added, so a failed add is tried again on the next call.
std::shared_ptr<PersistentStoreCoordinator> AppDelegate::persistentStoreCoordinator() {
    if (persistentStoreCoordinator_) return persistentStoreCoordinator_;
    const auto model = managedObjectModel();
    if (!model) return nullptr;
    std::filesystem::path file;
    // The documents folder lookup may throw. That becomes a logged failure and a null result
    // instead of escaping.
    try {
        file = applicationDocumentsDirectory() / kStoreFileName;
    } catch (const std::exception& noFolder) {
        logStoreFailure(noFolder.what());
        return nullptr;
    }
    auto coordinator = std::make_shared<PersistentStoreCoordinator>(model);
    std::string error;
    if (!coordinator->addSQLiteStore(file, error)) {
        logStoreFailure(error);
        return nullptr;
    }
    persistentStoreCoordinator_ = std::move(coordinator);
    return persistentStoreCoordinator_;
}

// A context is made only over a working coordinator. When none can be made the member stays null,
// null is returned, and the next call tries again.
std::shared_ptr<ManagedObjectContext> AppDelegate::managedObjectContext() {
    if (managedObjectContext_) return managedObjectContext_;
    if (const auto coordinator = persistentStoreCoordinator()) {
        managedObjectContext_ = std::make_shared<ManagedObjectContext>(coordinator);
    }
    return managedObjectContext_;
}

// This goes through managedObjectContext, so the first save is what builds the model, coordinator
// and context and creates the store file. With no context or no unsaved changes it does nothing.
void AppDelegate::saveContext() {
    const auto context = managedObjectContext();
    if (!context || !context->hasChanges()) return;
    std::string error;
    if (!context->save(error)) logStoreFailure("the changes were not saved: " + error);
}

void AppDelegate::applicationWillTerminate(Application&) {
    saveContext();
}
