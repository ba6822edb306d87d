/*
 * Keeps recent texts in a list, newest first, with a map into it for lookup.
 */
#include "engine/graphics/RecentTexts.h"

namespace veruvu {

TextBlockPtr RecentTexts::get(std::string key, const std::function<TextBlockPtr()>& make) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = _byKey.find(key); found != _byKey.end()) {
        _order.splice(_order.begin(), _order, found->second);
        return found->second->second;
    }
    _order.emplace_front(std::move(key), make());
    _byKey.emplace(_order.front().first, _order.begin());
    if (_order.size() > kKept) {
        // The map's key is a view of the string in the list, so it goes first.
        _byKey.erase(_order.back().first);
        _order.pop_back();
    }
    return _order.front().second;
}

} // namespace veruvu
