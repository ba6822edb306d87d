#include "hall/ui/common/ReceiveRewardsLayer.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"

namespace veruvu {

namespace {

constexpr std::string_view kLayout = "ui/ui_3/receive_rewards_layer";
constexpr std::string_view kLightEffect = "animation/receive_rewards_animation_2";
constexpr int kAdvanceTag = 1;
constexpr int kBehindItem = -255;
constexpr double kRowGap = 50;
/// Each item of a page pops in this much later than the one before.
constexpr double kStagger = 0.3;

std::shared_ptr<Layout> loadLightEffect() {
    if (!theResources->exists(std::string(kLightEffect) + ".xml"))
        return nullptr;
    return theLayoutLoader->load(kLightEffect);
}

} // namespace

void ReceiveRewardsLayer::onCreate() {
    _ui = &loadLayout(kLayout);
    _panel = &_ui->find("receive_rewards_panel");
    _view = &_ui->find<ScrollView>("rewards_scrollview");
    _view->setScrollBarEnabled(false);
    _template = _ui->find("example").shared();
    _template->removeFromParent();
    showPage();
}

void ReceiveRewardsLayer::onEnter() {
    theAudioMgr->playMusic(Sound::REWARDS);
}

void ReceiveRewardsLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location))
        advance();
}

void ReceiveRewardsLayer::showPage() {
    const std::size_t end = std::min(_rewards.size(), _next + kPerPage);
    for (int position = 1; _next < end; ++_next, ++position)
        addItem(_rewards[_next], position);
    arrangePage();
    stopActionByTag(kAdvanceTag);
    runAction(act::after(kPageSeconds, [this] { advance(); }), kAdvanceTag);
}

void ReceiveRewardsLayer::addItem(const RewardEntry& reward, int position) {
    auto item = _template->clone();
    auto& picture = item->find<ImageView>("wealth_img");
    if (!reward.img.empty())
        picture.loadTexture(reward.img);
    if (reward.ignoreImg)
        picture.setSizing(ImageView::Sizing::Natural);
    item->find<AtlasLabel>("wealth_atlas").setText("/" + std::to_string(reward.wealth.value_or(0)));
    if (!reward.name.empty())
        item->find<Label>("rewards_name").setText(reward.name);

    // Without its light the item shows at once; with it, it pops in after the ones before it.
    if (auto light = loadLightEffect()) {
        light->setAnchor({0.5, 0.5});
        light->setPosition({item->size().width / 2, item->size().height * 2 / 3});
        light->play();
        item->addChild(light, kBehindItem);
        item->setScale(0);
        item->runAction(act::sequence({act::delay(kStagger * (position - 1)), act::scaleTo(0.168, 1.3),
                                       act::scaleTo(0.084, 0.9), act::scaleTo(0.062, 1.04),
                                       act::scaleTo(0.048, 0.98), act::scaleTo(0.024, 1.0)}));
    }
    _view->addChild(item);
}

void ReceiveRewardsLayer::arrangePage() {
    const auto& items = _view->children();
    const double count = static_cast<double>(items.size());
    const Size cell = _template->size();
    const Size view = _view->size();
    if (count * cell.width > view.width) {
        _view->setClipping(true);
        alignItemsWithAverage(*_view, *_template, GridDirection::Vertically, 1);
        return;
    }
    // One row, centred, each lower edge half an item below the top of the view, so that the upper half
    // stands above it: the view does not scroll, and clips nothing, also while the items pop in larger
    // than they are. They scale about their centres.
    _view->setInnerSize(view);
    _view->setClipping(false);
    const double left = std::floor((view.width - cell.width * count - (count - 1) * kRowGap) / 2);
    const double lowerEdge = view.height - cell.height / 2;
    for (std::size_t index = 0; index < items.size(); ++index) {
        items[index]->setAnchor({0.5, 0.5});
        items[index]->setPosition(
            {left + index * (cell.width + kRowGap) + cell.width / 2, lowerEdge + cell.height / 2});
    }
}

void ReceiveRewardsLayer::advance() {
    stopActionByTag(kAdvanceTag);
    if (_next >= _rewards.size()) {
        if (std::exchange(_allSeen, true))
            return;
        removeFromParent();
        theHallEventMgr->sendUiHandler(HallEventType::EVENT_RECEIVE_REWARD_BTN_CLICK);
        return;
    }
    _view->removeAllChildren();
    showPage();
}

} // namespace veruvu
