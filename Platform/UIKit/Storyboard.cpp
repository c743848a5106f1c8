/*
 * Implements a registry that maps (storyboard, identifier) pairs to scene factories, storyboard
 * names to initial scene identifiers, and interface-file names to view factories. One registry is
 * shared process-wide through a ProcessSlot, and install replaces it. Storyboard is a handle
 * holding only a name: it builds controllers through the shared registry and stores itself in each
 * controller it builds. Nib loads views the same way. Every failed lookup or build throws
 * StoryboardError with a message naming what is missing.
 */
#include "Platform/UIKit/Storyboard.h"

#include "Platform/Foundation/ProcessSlot.h"
#include "Platform/UIKit/View.h"
#include "Platform/UIKit/ViewController.h"

namespace platform {

namespace {

detail::ProcessSlot<StoryboardRegistry>& storyboardRegistrySlot() {
    // A function-local static, so the slot exists on first use.
    static detail::ProcessSlot<StoryboardRegistry> s;
    return s;
}

std::string sceneName(const std::string& storyboard, const std::string& identifier) {
    return "storyboard \"" + storyboard + "\" has no scene with identifier \"" + identifier + "\"";
}

}  // namespace

StoryboardRegistry& StoryboardRegistry::shared() {
    return *storyboardRegistrySlot().get();
}
std::shared_ptr<StoryboardRegistry> StoryboardRegistry::sharedPtr() {
    return storyboardRegistrySlot().get();
}
void StoryboardRegistry::install(std::shared_ptr<StoryboardRegistry> registry) {
    storyboardRegistrySlot().install(std::move(registry));
}

void StoryboardRegistry::registerScene(const std::string& storyboard, const std::string& identifier,
                                       SceneFactory factory) {
    // Registering the same pair again replaces the earlier factory.
    scenes_[{storyboard, identifier}] = std::move(factory);
}

void StoryboardRegistry::setInitialScene(const std::string& storyboard, const std::string& identifier) {
    initial_[storyboard] = identifier;
}

void StoryboardRegistry::registerNib(const std::string& name, NibFactory factory) {
    nibs_[name] = std::move(factory);
}

bool StoryboardRegistry::hasStoryboard(const std::string& storyboard) const {
    // Keys sort by storyboard and then identifier, and the empty identifier sorts first, so this
    // finds the storyboard's first scene if it has one. Example: with keys ("Main","a") and
    // ("Other","b"), a query for "Main" lands on ("Main","a") and returns true; "Mi" lands on
    // ("Other","b") and returns false. An initial scene alone does not count.
    const auto it = scenes_.lower_bound({storyboard, std::string()});
    return it != scenes_.end() && it->first.first == storyboard;
}

bool StoryboardRegistry::hasScene(const std::string& storyboard, const std::string& identifier) const {
    return scenes_.count({storyboard, identifier}) > 0;
}

bool StoryboardRegistry::hasNib(const std::string& name) const {
    return nibs_.count(name) > 0;
}

std::vector<std::pair<std::string, std::string>> StoryboardRegistry::sceneKeys() const {
    std::vector<std::pair<std::string, std::string>> keys;
    // Returned in map order: by storyboard, then by identifier.
    for (const auto& [key, factory] : scenes_) keys.push_back(key);
    return keys;
}

std::shared_ptr<ViewController> StoryboardRegistry::makeScene(const std::string& storyboard,
                                                              const std::string& identifier) const {
    const auto it = scenes_.find({storyboard, identifier});
    // An empty factory is reported the same way as a missing scene.
    if (it == scenes_.end() || !it->second) throw StoryboardError(sceneName(storyboard, identifier));
    auto controller = it->second();
    // A factory that returns null gets its own message.
    if (!controller) {
        throw StoryboardError("storyboard \"" + storyboard + "\": the scene \"" + identifier +
                              "\" built nothing");
    }
    return controller;
}

std::string StoryboardRegistry::initialScene(const std::string& storyboard) const {
    const auto it = initial_.find(storyboard);
    if (it == initial_.end()) throw StoryboardError("storyboard \"" + storyboard + "\" has no initial scene");
    return it->second;
}

std::vector<std::shared_ptr<View>> StoryboardRegistry::makeNib(
    const std::string& name, const std::shared_ptr<Responder>& owner) const {
    const auto it = nibs_.find(name);
    if (it == nibs_.end() || !it->second) throw StoryboardError("no interface file named \"" + name + "\"");
    return it->second(owner);
}

std::shared_ptr<Storyboard> Storyboard::named(const std::string& name) {
    // Checked at lookup, so every later build knows the storyboard has at least one scene. Each
    // call returns a new handle.
    if (!StoryboardRegistry::shared().hasStoryboard(name)) {
        throw StoryboardError("no storyboard named \"" + name + "\"");
    }
    return std::make_shared<Storyboard>(name);
}

void Storyboard::registerScene(const std::string& storyboard, const std::string& identifier,
                               StoryboardRegistry::SceneFactory factory) {
    StoryboardRegistry::shared().registerScene(storyboard, identifier, std::move(factory));
}

std::shared_ptr<ViewController> Storyboard::instantiateViewControllerWithIdentifier(
    const std::string& identifier) {
    auto controller = StoryboardRegistry::shared().makeScene(name_, identifier);
    // Null unless this Storyboard is owned by a shared_ptr, as named() makes it.
    controller->storyboard_ = weak_from_this().lock();
    return controller;
}

std::shared_ptr<ViewController> Storyboard::instantiateInitialViewController() {
    // Throws before any controller is built when no initial scene is set.
    return instantiateViewControllerWithIdentifier(StoryboardRegistry::shared().initialScene(name_));
}

void Storyboard::wrongClass(const std::string& identifier) const {
    throw StoryboardError("storyboard \"" + name_ + "\": the scene \"" + identifier +
                          "\" is not of the class the caller expects");
}

void Nib::registerNib(const std::string& name, StoryboardRegistry::NibFactory factory) {
    StoryboardRegistry::shared().registerNib(name, std::move(factory));
}

std::vector<std::shared_ptr<View>> Nib::loadNibNamed(const std::string& name,
                                                     const std::shared_ptr<Responder>& owner) {
    // The owner is passed straight to the factory; a missing or empty factory throws.
    return StoryboardRegistry::shared().makeNib(name, owner);
}

void Nib::wrongClass(const std::string& name) {
    throw StoryboardError("the interface file \"" + name +
                          "\" does not end with an object of the expected class");
}

}  // namespace platform
