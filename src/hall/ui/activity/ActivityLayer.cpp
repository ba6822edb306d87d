/*
 * Fills the activity centre from the configured list: entries that may not be shown are dropped,
 * each one left becomes a tab cloned from the layout's sample, and the selected tab's page is
 * shown in one panel. The first load and later taps both end in showActivityLayer, which finds the
 * entry by the id kept as the tab's tag and takes the page from a cache or has it built. The list
 * belongs to theConfigMgr and is edited in place, so changes made here outlast the dialog. On
 * closing, events go out before the panel is animated away.
 */
#include "hall/ui/activity/ActivityLayer.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/layout/Layout.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/VqAppHelper.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/activity/ActivityEvents.h"
#include "hall/ui/activity/ActivityPages.h"
#include "hall/ui/activity/ActivityRules.h"

#include <fmt/format.h>

namespace veruvu {

namespace {

using namespace HallEventType;

constexpr Color kTabInk{0x8a, 0x6f, 0x52};
constexpr Color kSelectedTabInk{0xff, 0xe9, 0xb0};

} // namespace

void ActivityLayer::onCreate() {
    // Without its layout the dialog stays an empty shield that the back key closes.
    if (!theResources->exists(std::string(kLayout) + ".xml")) {
        logWarning("the activity centre has no layout {}", kLayout);
        return;
    }
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    _tabs = &ui.find<ListView>("activity_list");
    _tabs->setScrollBarEnabled(false);
    // A share of the template is taken before it leaves the list, so that it outlives its removal
    // and can be cloned at each reload.
    _tabTemplate = ui.find("activity_item").shared();
    _tabTemplate->removeFromParent();
    _pagePanel = &ui.find("activity_panel");
    reloadActivityList();
}

void ActivityLayer::onEnter() {
    if (_panel)
        showEnterAnimation(*_panel);
}

void ActivityLayer::onExit() {
    // Also when the hall goes without the dialog being closed: the pages let go of their answers.
    theHallEventMgr->sendUiHandler(EVENT_ACTIVITY_CHANGED);
}

void ActivityLayer::onTouchEnded(const Touch& touch) {
    if (_panel && !_panel->containsWorldPoint(touch.location))
        onClose();
}

void ActivityLayer::onClose() {
    // The old flag value is tested while the new one is set, so a second tap during the closing
    // animation plays no sound and sends no event.
    if (std::exchange(_closing, true))
        return;
    theAudioMgr->playClick();
    auto& bus = *theHallEventMgr;
    if (_variant == ActivityVariant::Hall)
        bus.sendUiHandler(EVENT_ACTIVITY_ITEM_CHANGED);
    bus.sendUiHandler(EVENT_ACTIVITY_CHANGED);
    // The lambda captures nothing of the dialog, so it can still run after the dialog has been
    // removed.
    const auto leave = [] { theHallEventMgr->removePopUpHandler(kPopupName); };
    if (!_panel) {
        removeFromParent();
        return leave();
    }
    runCloseAnimationAndRemove(*_panel, leave);
}

void ActivityLayer::reloadActivityList() {
    _tabs->removeAllChildren();
    // The old tab went with the list's children, so the pointer is cleared before anything can
    // compare with it or deselect it.
    _selectedTab = nullptr;
    auto& activities = theConfigMgr->editableActivityJson();
    dropHiddenActivities(activities, theVqAppHelper->getAppChannel(), theClock->now());
    for (const auto& entry : activities)
        addTab(entry.activityId, entry.itemName);
    if (_tabs->itemCount() == 0)
        return;
    auto& first = dynamic_cast<Button&>(_tabs->item(0));
    setTabSelected(first, true);
    _selectedTab = &first;
    showActivityLayer(first.tag());
}

void ActivityLayer::addTab(int activityId, std::string_view caption) {
    auto& tab = _tabs->insertItem(_tabTemplate->clone<Button>(), _tabs->itemCount());
    tab.setTag(activityId);
    tab.setName(fmt::format("activity_item_{}", activityId));
    tab.find<Label>("item_name").setText(caption);
    tab.onTap([this, &tab] { onActivityBtnClick(tab); });
}

void ActivityLayer::setTabSelected(Button& tab, bool selected) {
    // The selected tab is the disabled one: it shows the selected look and cannot be tapped again.
    tab.setEnabled(!selected);
    tab.setSelected(selected);
    tab.find<Label>("item_name").setTextColor(selected ? kSelectedTabInk : kTabInk);
}

void ActivityLayer::onActivityBtnClick(Button& tab) {
    if (&tab == _selectedTab)
        return;
    theAudioMgr->playClick();
    if (_selectedTab)
        setTabSelected(*_selectedTab, false);
    setTabSelected(tab, true);
    _selectedTab = &tab;
    showActivityLayer(tab.tag());
    if (_variant == ActivityVariant::Hall)
        theHallEventMgr->sendUiHandler(EVENT_ACTIVITY_ITEM_CHANGED);
}

void ActivityLayer::showActivityLayer(int activityId) {
    auto* entry = activityOf(theConfigMgr->editableActivityJson(), activityId);
    if (!entry)
        return;
    // An entry without a page number uses its own id: activity 3 without a type asks for page 3.
    // The value is written into the configured entry itself.
    if (!entry->activityType)
        entry->activityType = entry->activityId;
    if (_shownPage)
        _shownPage->setVisible(false);
    // Cleared before the lookup, so that an activity without a page leaves the panel empty and no
    // pointer to the page just hidden.
    _shownPage = nullptr;
    if (const auto cached = _pages.find(activityId); cached != _pages.end()) {
        cached->second->setVisible(true);
        _shownPage = cached->second.get();
        return;
    }
    auto page = makeActivityPage(*entry->activityType, *entry);
    if (!page) {
        logWarning("no this rule: the activity {} asks for page {}", activityId, *entry->activityType);
        return;
    }
    // The raw pointer and the cache's share are taken first, because the move into the panel
    // leaves `page` empty.
    _shownPage = page.get();
    _pages.emplace(activityId, page);
    _pagePanel->addChild(std::move(page));
}

} // namespace veruvu
