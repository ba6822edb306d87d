/*
 * Fills a scroll list with cloned rows and reports a tapped row by its index in the names last
 * passed to fill().
 */
#include "hall/ui/prize/AddressPicker.h"

#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"

#include <fmt/core.h>

namespace veruvu {

AddressPicker::AddressPicker(ScrollView& list, Chosen chosen)
    : _list(list), _template(list.find("item_text").shared()), _chosen(std::move(chosen)) {
    // The shared pointer keeps the template alive outside the list, where clear() would otherwise
    // remove it.
    _template->removeFromParent();
    _list.setVisible(false);
}

void AddressPicker::fill(const std::vector<std::string>& names) {
    clear();
    // After release() a fill only empties the list.
    if (!_template)
        return;
    for (std::size_t index = 0; index < names.size(); ++index) {
        auto row = _template->clone<Label>();
        row->setText(names[index]);
        row->setName(fmt::format("{}_{}", _list.name(), index));
        row->onTap([this, index] { _chosen(index); });
        _list.addChild(row);
    }
    alignItemsWithAverage(_list, *_template, GridDirection::Horizontally, 1, 0, kHeightFactor);
    _list.jumpToStart();
}

} // namespace veruvu
