#include "hall/ui/lobby/HallAdPager.h"

#include "engine/widget/Widgets.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqClientLogic.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace veruvu {

namespace {

constexpr int kAutoTurnTag = 0xad;

/// The pages, the dots and the page shown, shared by the pager's handlers.
struct PagerState {
    PageView* pages = nullptr;
    std::vector<Button*> dots;
    std::vector<AdEntry> ads;
    double repeatSeconds = 0;
    int currentIndex = 0;
    /// The page that a turn of the pager's own is leaving, while it turns.
    std::optional<int> turningFrom;
    /// The page that the finger came down on, until it lifts or drags the pages.
    std::optional<int> touchedPage;

    void markShown(int page) {
        if (page < 0 || page >= std::ssize(dots))
            return;
        dots[currentIndex]->setEnabled(true);
        dots[page]->setEnabled(false);
        currentIndex = page;
    }

    int pageAt(Vec2 worldPoint) const {
        const double width = pages->size().width;
        if (width <= 0)
            return currentIndex;
        const double along = pages->convertToNode(worldPoint).x + pages->scrolled();
        return std::clamp(static_cast<int>(std::floor(along / width)), 0, static_cast<int>(ads.size()) - 1);
    }

    /// The page that a finger coming down there means. The pager's own turn moves the pages faster than a
    /// player can follow, so a finger that lands while they turn was aimed at the page that was shown: the
    /// turn is undone.
    int pageMeantAt(Vec2 worldPoint) {
        if (const auto from = std::exchange(turningFrom, std::nullopt)) {
            pages->jumpToPage(*from);
            markShown(*from);
            return *from;
        }
        return pageAt(worldPoint);
    }

    void turnLater(const std::shared_ptr<PagerState>& self) {
        pages->runWhileSeen(act::every(repeatSeconds,
                                       [weak = std::weak_ptr(self)] {
                                           if (const auto state = weak.lock())
                                               state->turnOn();
                                       }),
                            kAutoTurnTag);
    }

    void turnOn() {
        const int count = static_cast<int>(ads.size());
        const int shown = pages->currentPage();
        turningFrom = shown;
        pages->scrollToPage(count > shown + 1 ? shown + 1 : 0);
    }
};

/// The picture of one ad, on a page as large as the pager.
void addPage(PageView& pages, const AdEntry& ad, int index) {
    auto& page = pages.insertItem(make<Widget>(), index);
    page.setSize(pages.size());
    page.setName(fmt::format("ad_page_{}", index));
    auto& picture = page.add<ImageView>("hallAds/" + ad.imgName);
    picture.setName(fmt::format("ad_{}", index));
    picture.setSizing(ImageView::Sizing::Fit);
    picture.setSize(pages.size());
    picture.setPosition({pages.size().width / 2, pages.size().height / 2});
}

} // namespace

void onAdClicked(const AdEntry& ad) {
    if (!ad.urlEvent.empty())
        return theVqClientLogic->processAppUrl(ad.urlEvent);
    if (!ad.event.empty())
        openLayerByName(ad.event + "Layer");
}

void initAdsPanel(Node& adPanel, const std::vector<AdEntry>& ads, double repeatSeconds) {
    if (ads.empty()) {
        adPanel.setVisible(false);
        return;
    }
    adPanel.setVisible(true);
    auto& pages = adPanel.find<PageView>("ad_page");
    auto& dotList = adPanel.find("point_list");
    auto& firstDot = dotList.find<Button>("point_dot");
    const auto dotModel = firstDot.clone<Button>();
    dotList.removeAllChildren();
    auto state = std::make_shared<PagerState>();
    state->pages = &pages;
    state->ads = ads;
    state->repeatSeconds = repeatSeconds;
    for (std::size_t index = 0; index < ads.size(); ++index) {
        addPage(pages, ads[index], static_cast<int>(index));
        auto& dot = dotList.addChild(dotModel->clone<Button>());
        dot.setTouchEnabled(false);
        state->dots.push_back(&dot);
    }
    pages.jumpToPage(0);
    state->dots.front()->setEnabled(false);
    // The pager takes the taps itself, so that the ad a finger came down on opens, wherever the pages were.
    pages.onTouch([state](TouchPhase phase, const Touch& touch) {
        if (phase == TouchPhase::Began)
            state->touchedPage = state->pageMeantAt(touch.start);
        else if (phase == TouchPhase::Ended && state->touchedPage)
            onAdClicked(state->ads[*std::exchange(state->touchedPage, std::nullopt)]);
        else if (phase == TouchPhase::Cancelled)
            state->touchedPage.reset();
    });
    if (ads.size() == 1)
        return;
    pages.onPageTurned([state](int page) {
        state->turningFrom.reset();
        state->markShown(page);
    });
    // The pages hold still under a finger; the wait for the next turn starts again when it lifts.
    pages.onHeld([weak = std::weak_ptr(state)](bool held) {
        const auto state = weak.lock();
        if (!state)
            return;
        state->pages->stopActionByTag(kAutoTurnTag);
        if (!held)
            state->turnLater(state);
    });
    state->turnLater(state);
}

} // namespace veruvu
