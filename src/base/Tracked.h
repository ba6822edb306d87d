#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace veruvu {

using Callback = std::function<void()>;

/// Calls `function` with the arguments, or with none if that is all it takes.
template <class F, class... Args>
void callWithOptionalArguments(F&& function, Args&&... args) {
    if constexpr (std::is_invocable_v<F, Args...>)
        function(std::forward<Args>(args)...);
    else
        function();
}

/// Turns a method into a callable on `object`; any other callable is handed back as it is.
template <class Object, class F>
F bindTo(Object&, F function) {
    return function;
}

template <class Object, class Class, class Result, class... Params>
auto bindTo(Object& object, Result (Class::*method)(Params...)) {
    return [&self = static_cast<Class&>(object), method](Params... params) {
        (self.*method)(std::forward<Params>(params)...);
    };
}

/// Base of objects that hand out callbacks which may outlive them.
class Tracked {
public:
    /// Wraps a lambda, or a method of this object, so that it does nothing once the object is gone.
    template <class F>
    auto whileAlive(F function) {
        return [alive = lifetime(), bound = bindTo(*this, std::move(function))](auto&&... args) {
            if (!alive.expired())
                callWithOptionalArguments(bound, std::forward<decltype(args)>(args)...);
        };
    }

    std::weak_ptr<const void> lifetime() const { return _token; }

protected:
    Tracked() = default;
    /// A copy is another object, with a lifetime of its own.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() = default;

private:
    std::shared_ptr<const void> _token = std::make_shared<char>();
};

} // namespace veruvu
