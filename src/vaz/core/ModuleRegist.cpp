/*
 * Maps short module names to full ones and keeps two records of a load: the cached value in
 * GameNamespace and a flag in the game instance's loadRecords(). registModule sets the flag and
 * loads, unregistModule clears both, and unregistAllModules goes through the flags to find what to
 * unload.
 */
#include "vaz/core/ModuleRegist.h"

#include "base/Log.h"
#include "vaz/GameApp.h"

#include <stdexcept>

namespace veruvu::vaz {

// A second factory for the same name replaces the first, but a value already loaded stays cached
// until it is unloaded.
void GameNamespace::provide(std::string fullName, ModuleFactory factory) {
    _factories.insert_or_assign(std::move(fullName), std::move(factory));
}

std::shared_ptr<Module> GameNamespace::load(const std::string& fullName) {
    if (const auto cached = _loaded.find(fullName); cached != _loaded.end())
        return cached->second;
    const auto found = _factories.find(fullName);
    if (found == _factories.end())
        throw std::runtime_error("the game has no module " + fullName);
    // Cached only after the factory returns, so a factory that throws leaves nothing behind and
    // the next load runs it again.
    auto value = found->second();
    _loaded.insert_or_assign(fullName, value);
    return value;
}

void GameNamespace::unload(std::string_view fullName) {
    if (const auto found = _loaded.find(fullName); found != _loaded.end())
        _loaded.erase(found);
}

// With gameName "vaz", the name "GameConfig" becomes "vaz.GameConfig".
std::optional<std::string> concatModuleName(std::string_view name) {
    if (name.empty() || !theVq || !theVq->gameInstance)
        return std::nullopt;
    if (theVq->gameName.empty())
        return std::string(name);
    return theVq->gameName + "." + std::string(name);
}

namespace {

std::optional<std::string> fullNameOf(std::string_view name, bool isAbsolute) {
    if (isAbsolute)
        return name.empty() || !theVq ? std::nullopt : std::optional<std::string>(name);
    return concatModuleName(name);
}

} // namespace

std::shared_ptr<Module> registModule(std::string_view name, bool isAbsolute) {
    const auto fullName = fullNameOf(name, isAbsolute);
    if (!fullName)
        return nullptr;
    if (auto& instance = theVq->gameInstance) {
        auto& records = instance->loadRecords();
        // A missing record starts as false, so the log line appears on the first load and again
        // after an unload, not on repeated calls.
        if (auto& record = records[*fullName]; !record) {
            record = true;
            cclog("load module: {}", *fullName);
        }
    }
    return theVq->load(*fullName);
}

void unregistModule(std::string_view name, bool isAbsolute) {
    const auto fullName = fullNameOf(name, isAbsolute);
    if (!fullName)
        return;
    if (auto& instance = theVq->gameInstance)
        instance->loadRecords()[*fullName] = false;
    theVq->unload(*fullName);
    cclog("unload module: {}", *fullName);
}

void reloadModule(std::string_view name, bool isAbsolute) {
    unregistModule(name, isAbsolute);
    registModule(name, isAbsolute);
}

void unregistAllModules() {
    if (!theVq || !theVq->gameInstance)
        return;
    // Copies the names first, so that the record map is not being walked while unregistModule
    // writes to it.
    std::vector<std::string> names;
    for (const auto& [name, loaded] : theVq->gameInstance->loadRecords())
        names.push_back(name);
    for (const auto& name : names)
        unregistModule(name, true);
}

} // namespace veruvu::vaz
