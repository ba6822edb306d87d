/*
 * Fills the result table as soon as its nodes are loaded, then hides it until a delayed action
 * plays the outcome's sound and pops it in. The hand's record comes from the table data, which may
 * be absent; the layer then stays without rows but can still be closed. Entering and leaving are
 * reported to the table data as a pair, with _counted remembering whether a leave is owed. Closing
 * is what lets the table go on, through the continue event.
 */
#include "vaz/game/view/GameResultLayer.h"

#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/core/AppShare.h"
#include "hall/ui/common/ToastLayer.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/core/module/ApiModule.h"
#include "vaz/core/ui/poker/CardView.h"
#include "vaz/game/config/GameDefine.h"
#include "vaz/game/control/GameEvent.h"
#include "vaz/game/module/GameSound.h"
#include "vaz/game/view/PopIn.h"
#include "vaz/game/view/TableAccess.h"
#include "vaz/tools/Utility.h"

#include <fmt/core.h>

#include <algorithm>

namespace veruvu::vaz {

namespace {

constexpr int kNameWidth = 12;
constexpr int kNameCut = 9;
constexpr double kBadgeGap = 10;
constexpr double kScreenMargin = 12;

constexpr double kCardsWidth = 300;
constexpr double kCardsMinStep = 15;
constexpr double kCardsMaxStep = 40;
constexpr double kCardsRowStep = 35;

struct Outcome {
    GameDefine::ResEntry picture;
    GameDefine::ResEntry title;
    std::string_view sound;
};

// The sign of the score picks picture, title and sound together, so the three cannot disagree.
Outcome outcomeOf(std::int32_t score) {
    using namespace GameDefine::Res;
    if (score > 0)
        return {ResultWin, ResultWinTitle, Sound::GAME_WIN};
    if (score == 0)
        return {ResultDraw, ResultDrawTitle, Sound::GAME_END};
    return {ResultLose, ResultLoseTitle, Sound::GAME_CLOSE};
}

// The hall's sharing is asked first, then the API module. A module that is missing or of another
// type counts as no sharing.
bool canShare() {
    if (theAppShare && theAppShare->hasAppShare())
        return true;
    auto api = std::dynamic_pointer_cast<ApiModule>(registModule("core.module.ApiModule"));
    return api && api->isShareEnabled();
}

} // namespace

ResultNumber resultNumber(std::int32_t score) {
    if (score == 0)
        return {"0", true};
    // Widened before the negation because the lowest 32-bit value has no positive counterpart:
    // -2147483648 gives ".2147483648". A score of -120 gives ".120" with plus false, and the
    // caller picks the font by that flag.
    const auto magnitude = score > 0 ? static_cast<std::int64_t>(score) : -static_cast<std::int64_t>(score);
    return {fmt::format(".{}", magnitude), score > 0};
}

void GameResultLayer::onInit() {
    LayoutLayerBase::onInit();
    setResourceFilename(std::string(kLayout));
}

void GameResultLayer::onMemberAsigned() {
    auto& root = *m_rootNode;
    _node_center = &root.find("node_center");
    _panel_touch = &root.find("panel_touch");
    _button_continue = &_node_center->find<Button>("button_continue");
    _button_share = &_node_center->find<Button>("button_share");
    _img_result = &_node_center->find<ImageView>("img_result");
    _img_title = &_node_center->find<ImageView>("img_title");
}

void GameResultLayer::onLinkBtnCallBack() {
    _button_continue->onTap([this] { close(); });
    _button_share->onTap([this] { share(); });
}

void GameResultLayer::onNodeLoaded() {
    _button_share->setVisible(canShare());
    auto* data = tableData();
    const bool inBox = data && data->isInBoxRoom();
    _node_center->find("img_gold").setVisible(!inBox);
    _node_center->find("img_score").setVisible(inBox);
    // Rows are numbered from 1 in the layout. All are hidden first, so those without a player stay
    // hidden, also on the early return below.
    for (int row = 1; row <= kRows; ++row)
        _node_center->find(fmt::format("node_player_{}", row)).setVisible(false);
    if (!data || !data->GetGameResult())
        return logError("a hand result without the hand's record");

    // Reported after the check for a record, so a layer that returned early owes no exit when it
    // closes.
    data->enterResultLayer();
    _counted = true;
    const auto& result = *data->GetGameResult();
    const int me = data->getMyChairId();
    // A viewer whose chair lies outside the score list, such as -1, gets 0 and therefore the draw
    // picture and its sound.
    const auto outcome = outcomeOf(me >= 0 && me < std::ssize(result.score) ? result.score[me] : 0);
    _img_result->loadTexture(outcome.picture.path);
    _img_title->loadTexture(outcome.title.path);

    // Sorted in a copy, since the record is const here; players with equal view ids keep their
    // order.
    auto players = result.players;
    std::ranges::stable_sort(players, {}, &GameResultPlayer::viewId);
    const int seats = data->getClient().GetGamePlayerCount();
    // Limited by the records, the rows and the seats: six records at a table of four fill rows 1
    // to 4.
    for (int index = 0; index < std::min<int>(std::ssize(players), kRows); ++index)
        if (index < seats)
            updatePlayerItem(_node_center->find(fmt::format("node_player_{}", index + 1)), players[index],
                             result);

    _panel_touch->setVisible(false);
    _node_center->setVisible(false);
    // The sound is captured as a view, not as text of its own, so the characters behind it must
    // outlast the delay.
    runAction(act::after(kShowDelay, [this, sound = outcome.sound] {
        if (auto* game = GameSound::find())
            game->playEffect(sound);
        _panel_touch->setVisible(true);
        _node_center->setVisible(true);
        playPopIn(*_node_center, fittingScale());
    }));
}

double GameResultLayer::fittingScale() const {
    // The table is wider than the narrowest screens: there it shrinks to fit.
    const double room = theDirector->screenSize().width - 2 * kScreenMargin;
    // The margin counts on both sides and the scale never exceeds 1: a screen 800 wide leaves 776,
    // so a table 1000 wide is drawn at 0.776.
    return std::min(1.0, room / _node_center->size().width);
}

void GameResultLayer::onScreenResized() {
    LayoutLayerBase::onScreenResized();
    // While the table is still hidden nothing needs doing, as the delayed action works out the
    // scale when it runs. Once visible, a pop-in may still be running with the scale for the old
    // width, so it is stopped before the new one is set.
    if (_node_center && _node_center->isVisible()) {
        _node_center->stopAllActions();
        _node_center->setScale(fittingScale());
    }
}

void GameResultLayer::updatePlayerItem(Node& row, const GameResultPlayer& player, const GameResult& result) {
    row.setVisible(true);
    auto& name = row.find<Label>("text_name");
    // A name that cannot be shortened comes back without a value and is drawn as empty text.
    name.setText(Utility::GetShortName(player.name, kNameWidth, kNameCut).value_or(""));

    const auto number = resultNumber(player.score);
    const auto& font =
        number.plus ? GameDefine::Res::Atlas_Result_Num_Plus : GameDefine::Res::Atlas_Result_Num_Reduce;
    auto& score = row.find<AtlasLabel>("atlas_num");
    score.setAtlas(font.path, font.glyph, font.first);
    score.setText(number.text);

    auto& black5 = row.find<ImageView>("img_black5");
    auto& banker = row.find<ImageView>("img_banker");
    black5.setVisible(player.chairId == result.lightBlackChaidId);
    banker.setVisible(player.chairId == result.bankerId);
    // Anchored at the middle of the right edge, so each position below is where a badge ends and
    // the badge extends to the left.
    black5.setAnchor({1, 0.5});
    banker.setAnchor({1, 0.5});
    black5.setPosition({name.position().x - kBadgeGap, name.position().y});
    // The banker badge goes left of the black five if that is shown, else takes its place. With
    // the name at x 200 and a black five 30 wide, that badge ends at 190 and the banker at 150;
    // without it the banker ends at 190.
    const double bankerEnd =
        black5.isVisible() ? black5.position().x - black5.size().width : name.position().x;
    banker.setPosition({bankerEnd - kBadgeGap, name.position().y});

    auto& rank = row.find<ImageView>("img_rank");
    // A rank whose picture cannot be loaded hides the badge instead of leaving the layout's
    // picture.
    rank.setVisible(rank.tryLoadTexture(GameDefine::Res::ResRank_(player.userRank)));
    rank.setSizing(ImageView::Sizing::Natural);

    auto& holder = row.find("node_cards");
    // Emptied first so that filling a row again does not stack a second hand of cards on the
    // first.
    holder.removeAllChildren();
    auto cards = CardView::createWithFile(GameDefine::Res::CardPlist_Small);
    cards->setName("result_cards");
    cards->setMaxViewWidth(kCardsWidth);
    cards->setMinOffsetX(kCardsMinStep);
    cards->setMaxOffsetX(kCardsMaxStep);
    cards->setOffsetY(kCardsRowStep);
    cards->setTouchEnabled(false);
    cards->setAnchor({0.5, 0.5});
    cards->setPosition(holder.bounds().centre());
    cards->setCards(player.handCards);
    holder.addChild(cards);
    row.find("img_none").setVisible(player.handCards.empty());
}

void GameResultLayer::close() {
    GameSound::click();
    if (auto* sound = GameSound::find())
        sound->resumeMusic();
    auto* data = tableData();
    // The exchange clears the flag while reading it, so a second call cannot report the exit
    // twice.
    if (data && std::exchange(_counted, false))
        data->exitResultLayer();
    EventModule::postEventEx(GameEvent::E_GAME_CONTINUE);
    // A hand may have begun while the result was open (a match readies a player who is slow to): the views
    // have just made way for a new hand, so the running one is asked for again.
    if (data && data->getMyself().InPlay())
        data->sendInitGame();
    // Last, because leaving the parent may end the layer's life.
    removeFromParent();
}

void GameResultLayer::share() {
    GameSound::click();
    // The parent is preferred, so the picture also takes in what lies around the result.
    auto* target = parent() ? parent() : static_cast<Node*>(this);
    Utility::screenshot(*target, kShotName, whileAlive([this](const std::string& name) { shareShot(name); }));
}

void GameResultLayer::shareShot(const std::string& fileName) {
    ShareInfo info;
    info.title = GameDefine::getGameLocalName();
    info.text = fmt::format("在手机上也能玩{}啦，一起约战Veruvu吧！还能赢取话费等实物奖励哦~",
                            GameDefine::getGameLocalName());
    info.imagePath = (theResources->writableFolder() / fileName).string();
    info.type = "2";
    if (!theAppShare)
        return;
    // The callback captures nothing of the layer, so it may arrive after the result has closed.
    // Codes other than success, failure and timeout show no message.
    theAppShare->share(info, [](int code, const std::string&) {
        if (code == kShareSuccess)
            ToastLayer::show("分享成功!");
        else if (code == kShareFail || code == kShareTimeOut)
            ToastLayer::show("分享失败!");
    });
}

} // namespace veruvu::vaz
