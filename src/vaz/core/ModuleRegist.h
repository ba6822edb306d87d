#pragma once

#include "base/Service.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace veruvu::vaz {

class GameApp;

/// What loading a module of the game yields: a device module, a class that makes centres, a constant
/// table. One value per loaded name, shared by every module that loads it.
class Module {
public:
    virtual ~Module() = default;
};

using ModuleFactory = std::function<std::shared_ptr<Module>()>;

/// The game's global namespace: the game folder word, the game instance, the modules that the game is
/// built with and the values of those loaded. It outlives the games; each game builds its state afresh.
class GameNamespace {
public:
    /// The folder word, the prefix of every full module name and of the game's resource names.
    std::string gameName;
    /// The running game; after it ended the released one, until the next start replaces it.
    std::shared_ptr<GameApp> gameInstance;

    /// Modules are compiled in: a full name ("vaz.core.GameScene") that no factory is given for cannot load.
    void provide(std::string fullName, ModuleFactory factory);
    bool provides(std::string_view fullName) const { return _factories.contains(fullName); }

    /// Runs the module's definition unless its value is cached; throws for a module that is not built in.
    std::shared_ptr<Module> load(const std::string& fullName);
    void unload(std::string_view fullName);
    bool isLoaded(std::string_view fullName) const { return _loaded.contains(fullName); }

private:
    std::map<std::string, ModuleFactory, std::less<>> _factories;
    std::map<std::string, std::shared_ptr<Module>, std::less<>> _loaded;
};

inline Service<GameNamespace> theVq;

/// The full name of a short one; nothing without a game instance or a name.
std::optional<std::string> concatModuleName(std::string_view name);

/// Loads a module by its short name (or its full name when `isAbsolute`) and records it on the game
/// instance, so that the release unloads it. Nothing when the name cannot be formed.
std::shared_ptr<Module> registModule(std::string_view name, bool isAbsolute = false);
void unregistModule(std::string_view name, bool isAbsolute = false);
void reloadModule(std::string_view name, bool isAbsolute = false);
/// Unloads every module recorded on the held instance, loaded or unloaded before.
void unregistAllModules();

/// The module's value as the type that its definition yields; throws when it is of another kind.
template <class T>
std::shared_ptr<T> registModuleAs(std::string_view name) {
    auto value = std::dynamic_pointer_cast<T>(registModule(name));
    if (!value)
        throw std::runtime_error("module " + std::string(name) + " is not of the kind asked for");
    return value;
}

/// A module whose value makes objects of one kind, as a class does.
template <class T>
class ClassModule final : public Module {
public:
    explicit ClassModule(std::function<std::shared_ptr<T>()> create) : _create(std::move(create)) {}
    std::shared_ptr<T> createInstance() const { return _create(); }

private:
    std::function<std::shared_ptr<T>()> _create;
};

template <class T, class Derived = T>
ModuleFactory classModule() {
    return [] {
        return std::make_shared<ClassModule<T>>(
            [] { return std::static_pointer_cast<T>(Derived::create()); });
    };
}

} // namespace veruvu::vaz
