#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Responder;
class View;
class ViewController;

// A scene or interface file that is not registered, or that built something of another class
// than asked for. The message names the storyboard and identifier (or the nib).
class StoryboardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the interface files' scenes come from: a registry from (storyboard name, identifier)
// and from nib name to a factory that builds the scene in code. The client registers its
// scenes once at start (and each test that opens one registers them again: every test gets a
// fresh, empty registry).
class StoryboardRegistry {
public:
    using SceneFactory = std::function<std::shared_ptr<ViewController>()>;
    // Builds the top-level objects of an interface file; `owner` is the file's owner (a
    // controller loading its view, or null), whose outlets the factory may connect.
    using NibFactory =
        std::function<std::vector<std::shared_ptr<View>>(const std::shared_ptr<Responder>& owner)>;

    // Registering a key again replaces its factory.
    void registerScene(const std::string& storyboard, const std::string& identifier, SceneFactory factory);
    void setInitialScene(const std::string& storyboard, const std::string& identifier);
    void registerNib(const std::string& name, NibFactory factory);

    bool hasStoryboard(const std::string& storyboard) const;
    bool hasScene(const std::string& storyboard, const std::string& identifier) const;
    bool hasNib(const std::string& name) const;
    // Throw StoryboardError for what is not registered.
    std::shared_ptr<ViewController> makeScene(const std::string& storyboard,
                                              const std::string& identifier) const;
    std::string initialScene(const std::string& storyboard) const;
    // The registered scenes as (storyboard, identifier), ordered by storyboard then identifier.
    std::vector<std::pair<std::string, std::string>> sceneKeys() const;
    std::vector<std::shared_ptr<View>> makeNib(const std::string& name,
                                               const std::shared_ptr<Responder>& owner) const;

    static StoryboardRegistry& shared();
    static std::shared_ptr<StoryboardRegistry> sharedPtr();
    // Installing nothing puts a fresh, empty registry in place.
    static void install(std::shared_ptr<StoryboardRegistry> registry);

private:
    std::map<std::pair<std::string, std::string>, SceneFactory> scenes_;
    std::map<std::string, std::string> initial_;
    std::map<std::string, NibFactory> nibs_;
};

// A storyboard by name, as screens open one: `Storyboard::named("Main")->instantiate<T>("X")`.
class Storyboard : public std::enable_shared_from_this<Storyboard> {
public:
    explicit Storyboard(std::string name) : name_(std::move(name)) {}

    // The storyboard with at least one registered scene under `name`; StoryboardError otherwise.
    static std::shared_ptr<Storyboard> named(const std::string& name);
    // Shorthand for StoryboardRegistry::shared().registerScene.
    static void registerScene(const std::string& storyboard, const std::string& identifier,
                              StoryboardRegistry::SceneFactory factory);

    const std::string& name() const { return name_; }
    // A new controller of the scene; StoryboardError naming the storyboard and identifier
    // when no such scene is registered. The controller's storyboard() is this storyboard.
    std::shared_ptr<ViewController> instantiateViewControllerWithIdentifier(const std::string& identifier);
    std::shared_ptr<ViewController> instantiateInitialViewController();
    // The scene as the class the caller expects; StoryboardError when it is another class.
    template <class T>
    std::shared_ptr<T> instantiate(const std::string& identifier);

private:
    [[noreturn]] void wrongClass(const std::string& identifier) const;

    std::string name_;
};

// Interface files other than storyboards (views, cells, controllers' views).
class Nib {
public:
    static void registerNib(const std::string& name, StoryboardRegistry::NibFactory factory);
    // The file's top-level objects; StoryboardError naming the file when it is not registered.
    static std::vector<std::shared_ptr<View>> loadNibNamed(const std::string& name,
                                                           const std::shared_ptr<Responder>& owner = nullptr);
    // The file's last top-level object as the class the caller expects (the usual way a view
    // class loads itself); StoryboardError when the file is empty or holds another class.
    template <class T>
    static std::shared_ptr<T> loadLast(const std::string& name,
                                       const std::shared_ptr<Responder>& owner = nullptr);

private:
    [[noreturn]] static void wrongClass(const std::string& name);
};

template <class T>
std::shared_ptr<T> Storyboard::instantiate(const std::string& identifier) {
    auto controller = std::dynamic_pointer_cast<T>(instantiateViewControllerWithIdentifier(identifier));
    if (!controller) wrongClass(identifier);
    return controller;
}

template <class T>
std::shared_ptr<T> Nib::loadLast(const std::string& name, const std::shared_ptr<Responder>& owner) {
    const auto objects = loadNibNamed(name, owner);
    std::shared_ptr<T> last = objects.empty() ? nullptr : std::dynamic_pointer_cast<T>(objects.back());
    if (!last) wrongClass(name);
    return last;
}

}  // namespace platform
