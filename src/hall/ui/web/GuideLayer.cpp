/*
 * Shows a guide read from a JSON file as picture pages, of which one is visible at a time.
 * onCreate builds all the pages hidden and turns to page 1; taps on a page or its buttons go
 * through run, which turns the page or leaves the guide. onClose also takes the guide out of the
 * pop-up queue.
 */
#include "hall/ui/web/GuideLayer.h"

#include "engine/layout/Layout.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"

namespace veruvu {

namespace {

constexpr std::string_view kPopupName = "guide";

using namespace HallConstants;

// A missing, blank or undecodable file gives empty rules, so the guide has no pages and closes
// itself on entering.
GuideRules readRules() {
    const auto text = theResources->read(GuideLayer::kFile);
    if (!text || trim(*text).empty())
        return {};
    return decodeJsonText<GuideRules>(*text).value_or(GuideRules{});
}

} // namespace

void GuideLayer::onCreate() {
    loadLayout(kLayout);
    // Entries numbered below 1 or without their picture are skipped, and the first usable entry
    // wins when a number is repeated. The rules last only as long as this loop, so the tap
    // handlers keep copies of their entries.
    for (const auto& entry : readRules().guideConfig)
        if (entry.page >= 1 && !_pages.contains(entry.page) && theResources->exists(entry.imgPath))
            addPage(entry);
    if (_pages.contains(1))
        turnTo(1);
}

// Closing is put off by an action, so that the layer is not removed from its parent while it is
// still being entered.
void GuideLayer::onEnter() {
    // Without a first page there is nothing to guide through; the pop-up queue goes on at once.
    if (!_current)
        runAction(act::after(0, [this] { onClose(); }));
}

void GuideLayer::addPage(const GuideRuleEntry& entry) {
    auto& page = add<ImageView>(entry.imgPath);
    page.setName(fmt::format("guide_page_{}", entry.page));
    page.setSizing(ImageView::Sizing::Natural);
    // In the middle of the screen, whatever shape the window takes.
    page.setPlacement(
        {.horizontal = {.position = Length{.share = 0.5}}, .vertical = {.position = Length{.share = 0.5}}});
    page.setVisible(false);
    if (entry.event)
        page.onTap([this, entry] { run(entry.event, entry.srcPath, entry.url); });
    const Size picture = page.size();
    int shown = 0;
    for (const auto& button : entry.btns) {
        if (!theResources->exists(button.btnPath))
            continue;
        auto& widget = page.add<Button>();
        // Only buttons that are shown are counted: if the second of three has no picture, the
        // third is named with 2.
        widget.setName(fmt::format("guide_btn_{}_{}", entry.page, ++shown));
        widget.loadTextureNormal(button.btnPath);
        // Shares become points of the page picture: x 0.5 and y 0.1 on a picture of 1000 by 600
        // give (500, 60).
        widget.setPosition({button.x * picture.width, button.y * picture.height});
        widget.onTap([this, button] { run(button.event, button.srcPath, button.url); });
    }
    _pages.emplace(entry.page, &page);
}

// No page means there is none in that direction, and the current one stays.
void GuideLayer::turnTo(std::optional<int> page) {
    if (!page)
        return;
    if (_current)
        _pages.at(*_current)->setVisible(false);
    _pages.at(*page)->setVisible(true);
    _current = page;
}

void GuideLayer::run(std::optional<int> event, const std::string& srcPath, const std::string& url) {
    theAudioMgr->playClick();
    switch (event.value_or(-1)) {
    case GUIDE_BTN_CLICK_EVENT_CLOSE:
        return onClose();
    case GUIDE_BTN_CLICK_EVENT_NEXT_PAGE: {
        // The map is sorted by number, so gaps are stepped over: with pages 1, 2 and 4, next from
        // 2 is 4 and previous from 4 is 2.
        const auto next = _pages.upper_bound(_current.value_or(0));
        return turnTo(next == _pages.end() ? std::nullopt : std::optional(next->first));
    }
    case GUIDE_BTN_CLICK_EVENT_PREVIOUS_PAGE: {
        const auto here = _pages.lower_bound(_current.value_or(0));
        return turnTo(here == _pages.begin() ? std::nullopt : std::optional(std::prev(here)->first));
    }
    case GUIDE_BTN_CLICK_EVENT_LOAD_SRC: {
        // Only the part after the last dot names the screen: "ui.task.SignInLayer" becomes
        // "SignInLayer". If no screen is made, the guide stays open.
        const auto dot = srcPath.rfind('.');
        auto screen =
            theScreenOpeners->makeLayer(dot == std::string::npos ? srcPath : srcPath.substr(dot + 1));
        if (!screen)
            return;
        addToRunningScene(std::move(screen));
        return onClose();
    }
    case GUIDE_BTN_CLICK_APP_URL:
        // The link is used before closing, because the string belongs to the tapped widget's
        // handler, which may go with the layer.
        theVqClientLogic->processAppUrl(url);
        return onClose();
    case GUIDE_BTN_CLICK_GOTO_URL:
        if (const auto& open = theScreenOpeners->webViewLayer)
            addToRunningScene(open(url, ""));
        return onClose();
    default:
        return;
    }
}

void GuideLayer::onClose() {
    // The guard keeps a second call from removing the layer and its pop-up entry again.
    if (std::exchange(_closed, true))
        return;
    removeFromParent();
    theHallEventMgr->removePopUpHandler(kPopupName);
}

} // namespace veruvu
