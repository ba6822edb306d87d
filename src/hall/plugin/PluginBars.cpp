#include "hall/plugin/PluginBars.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ConfigMgr.h"
#include "hall/plugin/PluginBarPlan.h"
#include "hall/plugin/PluginModules.h"
#include "hall/plugin/PluginMore.h"

namespace veruvu {

namespace {

/// Takes the list's item model out of the layout, and answers a pattern for new items.
std::shared_ptr<Widget> takeModel(ListView& list, double& width) {
    auto& model = list.find("example");
    width = model.size().width;
    auto pattern = model.clone<Widget>();
    list.setItemModel(model);
    list.setScrollBarEnabled(false);
    return pattern;
}

/// Puts the button into a new item of the list, at `index`.
void addItem(ListView& list, const Widget& pattern, NodePtr button, int index) {
    auto& item = list.insertItem(pattern.clone<Widget>(), index);
    button->setPosition({item.size().width / 2, item.size().height / 2});
    item.addChild(std::move(button));
}

double screenWidth() {
    return theDirector->screenSize().width;
}

} // namespace

void PluginTopLayer::onCreate() {
    setName("PluginTopLayer");
    auto& ui = loadLayout(kLayout);
    _list = &ui.find<ListView>("above_btn_panel");
    _list->setAxis(Axis::Horizontal);
    const auto pattern = takeModel(*_list, _itemWidth);
    for (const auto& entry : theConfigMgr->getTopBtnsJson()) {
        auto button = instantiatePlugin(entry);
        // Each item goes in front of the ones before it, so that the list runs leftwards.
        if (button && isOffered(entry, _hall, *button))
            addItem(*_list, *pattern, std::move(button), 0);
    }
    spread();
}

void PluginTopLayer::spread() {
    const int items = _list ? _list->itemCount() : 0;
    if (items == 0)
        return;
    const double margin =
        fittedMargin(topItemsMargin(screenWidth(), items, _itemWidth), items, _itemWidth, size().width);
    _list->setItemsMargin(margin);
    const double content = items * _itemWidth + (items - 1) * margin;
    // Held to the bar's right edge, as wide as its items.
    _list->setPlacement({.horizontal = {.after = Length{}, .extent = Length{.fixed = content}},
                         .vertical = {.before = Length{}, .after = Length{}}});
    _list->arrange();
}

void PluginBottomLayer::onCreate() {
    setName("PluginBottomLayer");
    auto& ui = loadLayout(kLayout);
    _list = &ui.find<ListView>("bottomBtns_listView");
    _list->setAxis(Axis::Horizontal);
    _layoutMargin = _list->itemsMargin();
    const auto pattern = takeModel(*_list, _itemWidth);
    std::vector<PluginEntry> kept;
    for (const auto& entry : theConfigMgr->getBottomBtnsJson())
        if (auto asked = instantiatePlugin(entry); asked && isOffered(entry, _hall, *asked))
            kept.push_back(entry);
    const auto slots = planBottomSlots(std::move(kept), theConfigMgr->getBottomBtnsCount());
    for (const auto& entry : slots.own) {
        // A slot's own button is asked too, since a button may finish dressing itself when asked.
        if (auto button = instantiatePlugin(entry); button && button->isShowBtn())
            addItem(*_list, *pattern, std::move(button), _list->itemCount());
    }
    if (!slots.overflow.empty())
        addItem(*_list, *pattern, make<PluginMoreLayer>(slots.overflow, _hall), _list->itemCount());
    spread();
}

void PluginBottomLayer::spread() {
    const int items = _list ? _list->itemCount() : 0;
    if (items == 0)
        return;
    const double wanted = bottomItemsMargin(screenWidth(), items, _itemWidth, _layoutMargin);
    _list->setItemsMargin(fittedMargin(wanted, items, _itemWidth, size().width));
    _list->arrange();
}

} // namespace veruvu
