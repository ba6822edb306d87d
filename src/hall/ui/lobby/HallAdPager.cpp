#include "hall/ui/lobby/HallAdPager.h"

#include "engine/widget/Widgets.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqClientLogic.h"

#include <fmt/core.h>

namespace veruvu {

namespace {

/// The pages, the dots and the page shown, shared by the pager's handlers.
struct PagerState {
    PageView* pages = nullptr;
    std::vector<Button*> dots;
    int currentIndex = 0;

    void markShown(int page) {
        if (page < 0 || page >= std::ssize(dots))
            return;
        dots[currentIndex]->setEnabled(true);
        dots[page]->setEnabled(false);
        currentIndex = page;
    }
};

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
    for (std::size_t index = 0; index < ads.size(); ++index) {
        auto& page = pages.insertItem(make<Widget>(), static_cast<int>(index));
        page.setSize(pages.size());
        page.setName(fmt::format("ad_page_{}", index));
        auto& picture = page.add<ImageView>("hallAds/" + ads[index].imgName);
        picture.setName(fmt::format("ad_{}", index));
        picture.setSizing(ImageView::Sizing::Fit);
        picture.setSize(pages.size());
        picture.setPosition({pages.size().width / 2, pages.size().height / 2});
        picture.onTap([ad = ads[index]] { onAdClicked(ad); });
        auto& dot = dotList.addChild(dotModel->clone<Button>());
        dot.setTouchEnabled(false);
        state->dots.push_back(&dot);
    }
    pages.jumpToPage(0);
    state->dots.front()->setEnabled(false);
    if (ads.size() == 1)
        return;
    pages.onPageTurned([state](int page) { state->markShown(page); });
    const int count = static_cast<int>(ads.size());
    pages.runWhileSeen(act::every(repeatSeconds, [state, count] {
        const int shown = state->pages->currentPage();
        state->pages->scrollToPage(count > shown + 1 ? shown + 1 : 0);
    }));
}

} // namespace veruvu
