#pragma once

#include "base/Service.h"
#include "engine/graphics/TextBlock.h"

#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

namespace veruvu {

/// The texts laid out lately, by what makes them the same: a screen opened again, or a list that makes its
/// cells afresh, gets the same blocks, with no layout to do and the renderer's sprites of them still at
/// hand. The engine keeps them, so that the fonts they hold go before the toolkit does.
class RecentTexts {
public:
    /// The block kept under `key`, else the one that `make` lays out, kept from now on.
    TextBlockPtr get(std::string key, const std::function<TextBlockPtr()>& make);

private:
    static constexpr std::size_t kKept = 512;

    std::mutex _mutex;
    std::list<std::pair<std::string, TextBlockPtr>> _order;
    std::unordered_map<std::string_view, std::list<std::pair<std::string, TextBlockPtr>>::iterator> _byKey;
};

inline Service<RecentTexts> theRecentTexts;

} // namespace veruvu
