#pragma once

namespace veruvu {

/// Visits a variant with one lambda per alternative: `std::visit(Overload{[](A) {...}, [](B) {...}}, v)`.
template <class... Ts>
struct Overload : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overload(Ts...) -> Overload<Ts...>;

} // namespace veruvu
