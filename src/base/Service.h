#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace veruvu {

/// A global handle (`theSomething`) to an object that a ServiceScope owns or lends.
template <class T>
class Service {
public:
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_object)
            throw std::logic_error("a service was used outside its lifetime");
        return *_object;
    }
    explicit operator bool() const { return _object != nullptr; }

private:
    friend class ServiceScope;
    T* _object = nullptr;
};

/// Builds services in order and tears them down in reverse, putting each handle back as it was.
class ServiceScope {
public:
    ServiceScope() = default;
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;
    ~ServiceScope() {
        while (!_entries.empty())
            _entries.pop_back();
    }

    /// Makes an object that lives as long as the scope.
    template <class T, class... Args>
    T& own(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        _entries.push_back(object);
        return *object;
    }

    /// Makes an `Impl` and points the handle at it.
    template <class Impl, class T, class... Args>
    Impl& add(Service<T>& handle, Args&&... args) {
        return bind(handle, own<Impl>(std::forward<Args>(args)...));
    }

    /// Points the handle at an object that outlives the scope.
    template <class T, class Impl>
    Impl& bind(Service<T>& handle, Impl& object) {
        _entries.emplace_back(nullptr,
                              [&handle, previous = handle._object](void*) { handle._object = previous; });
        handle._object = &object;
        return object;
    }

private:
    std::vector<std::shared_ptr<void>> _entries;
};

} // namespace veruvu
