#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/ui/activity/ActivityExchangePage.h"
#include "hall/ui/activity/ActivityPages.h"
#include "hall/ui/activity/ProgressQuestPage.h"
#include "host/AppShell.h"

namespace veruvu {

namespace {

constexpr std::string_view kPictureLayout = "activities/uibehave_3/activity_rule_0";
constexpr std::string_view kWelfareLayout = "activities/uibehave_3/activity_rule_1";

/// A page that is one picture; the first activity's picture opens the activity's web page.
class ActivityPicturePage final : public Node {
public:
    ActivityPicturePage(std::string picture, bool opensWebPage)
        : _picture(std::move(picture)), _opensWebPage(opensWebPage) {}

private:
    void onCreate() override {
        setPlacement(Placement::filling());
        auto& ui = loadLayout(kPictureLayout);
        auto& image = ui.find<ImageView>("activity_img");
        image.loadTexture(_picture);
        if (_opensWebPage) {
            image.setTouchEnabled(true);
            image.onTap([] { openActivityWebPage(); });
        }
    }

    static void openActivityWebPage() {
        theAudioMgr->playClick();
        const auto url = theAppDelegateBase->replaceUrl(theHostConfig->GetUrl(CONFIG_URL_ACTIVITY));
        if (const auto& open = theScreenOpeners->webViewLayer)
            addToRunningScene(open(url, ""));
    }

    std::string _picture;
    bool _opensWebPage;
};

/// The newcomer's page: the cards of its layout, one for each thing a new player is given, one under the
/// other. The first card is the model of the column's cells.
class ActivityWelfarePage final : public Node {
    void onCreate() override {
        setPlacement(Placement::filling());
        auto& ui = loadLayout(kWelfareLayout);
        _view = &ui.find<ScrollView>("base_scrollview");
        _card = _view->find("detail_border").shared();
    }

    // The cards are spread over the view once it has its size in the page panel.
    void onEnter() override {
        if (_card)
            alignItemsWithAverage(*_view, *_card, GridDirection::Horizontally, 1, 0, 1);
    }

    void onExit() override { _card.reset(); }

    ScrollView* _view = nullptr;
    std::shared_ptr<Node> _card;
};

} // namespace

NodePtr makeActivityPage(int pageType, const ActivityEntry& entry) {
    switch (pageType) {
    case 0:
        return make<ActivityPicturePage>("activities/uibehave_3/activity_img_0.png", true);
    case 1:
        return make<ActivityWelfarePage>();
    case 2:
        return make<ActivityPicturePage>("activities/uibehave_3/activity_img_1.png", false);
    case 3:
        return make<ActivityExchangePage>();
    case 5:
        return make<ProgressQuestPage>(entry);
    default:
        return nullptr;
    }
}

} // namespace veruvu
