/*
 * Shows a private table's final result, one column per chair, and leaves the game when closed.
 * Loading places the columns hidden, fills them from the client's state and builds a strip of rule
 * pictures. showResult then runs at once or, if the data centre was already in a result layer, on
 * E_GAME_CONTINUE, and plays the file_result timeline. Each "end" frame event of that timeline
 * moves on to the next column, so _revealed, _filled and _columns all count by chair.
 */
#include "vaz/game/view/box/BoxResultLayer.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/storage/Resources.h"
#include "engine/widget/AtlasLabel.h"
#include "engine/widget/Button.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Label.h"
#include "hall/core/AppShare.h"
#include "hall/ui/common/ToastLayer.h"
#include "vaz/GameApp.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/game/view/PlayerFaces.h"
#include "vaz/game/view/TableView.h"
#include "vaz/game/view/box/BoxTexts.h"
#include "vaz/game/view/box/BoxViews.h"
#include "vaz/tools/Utility.h"

namespace veruvu::vaz {

namespace {

constexpr std::string_view kRevealEvent = "end";

} // namespace

BoxResultLayer::BoxResultLayer() {
    setResourceFilename(TableView::viewLayout("box/BoxResultLayer"));
}

void BoxResultLayer::onInit() {
    _data = &TableView::data();
    // At least 1, as fitColumns divides by _players, and at most the game's number of seats.
    _players = std::clamp<int>(_data->getClient().GetGamePlayerCount(), 1, GameDefine::getMaxPlayer());
}

void BoxResultLayer::onMemberAsigned() {
    _node_center = &m_rootNode->find("node_center");
    _file_result = &m_rootNode->find<Layout>("file_result");
    // Columns are collected up to the first missing number: a layout with node_player_1, 2 and 4
    // gives two columns.
    for (int k = 1;; ++k) {
        auto* column = m_rootNode->childByName(fmt::format("node_player_{}", k));
        if (!column)
            break;
        _columns.push_back(column);
    }
}

void BoxResultLayer::onLinkBtnCallBack() {
    _node_center->find<Button>("btn_close").onTap([this] {
        TableView::playClick();
        close();
    });
    _node_center->find<Button>("btn_share").onTap([this] {
        TableView::playClick();
        share();
    });
    _file_result->onFrameEvent([this](const std::string& name) {
        if (name == kRevealEvent)
            revealNextColumn();
    });
}

void BoxResultLayer::onNodeLoaded() {
    placeColumns();
    // This has to run before the test of _waitForHandResult below, because it sets that flag.
    // placeColumns has hidden the whole layer, which showResult undoes.
    fillColumns();
    buildPlayModeStrip();
    if (!_waitForHandResult)
        showResult();
}

void BoxResultLayer::registEvent() {
    EventModule::addEvent(GameEvent::E_GAME_CONTINUE, this, &BoxResultLayer::showResult);
}

void BoxResultLayer::placeColumns() {
    _file_result->setVisible(false);
    for (int k = 1; k <= GameDefine::getMaxPlayer(); ++k) {
        auto* placeholder = _file_result->childByName(fmt::format("node_{}", k));
        if (!placeholder)
            continue;
        placeholder->setVisible(k <= _players);
        // Placeholders are children of _file_result and get the plain offset, as the scale set on
        // _file_result applies to them too. The columns stand outside it, so fitColumns multiplies
        // their offset by the scale.
        if (k <= _players)
            placeholder->setX(columnOffset(k, _players));
    }
    for (auto* column : _columns)
        column->setVisible(false);
    fitColumns();
    setVisible(false);
}

void BoxResultLayer::fitColumns() {
    const double width = theDirector->screenSize().width;
    // The scale shrinks the row to the screen but never enlarges it. Say the screen is 1000 wide,
    // the side room 50, the spacing 300 and there are 4 players: 900 / 1200 gives 0.75. With 2
    // players 900 / 600 is 1.5, which is held at 1.
    const double fit = std::min(1.0, (width - 2 * kSideRoom) / (kColumnSpacing * _players));
    _file_result->setScale(fit);
    for (int k = 1; k <= std::ssize(_columns); ++k) {
        auto* column = _columns[k - 1];
        column->setScale(fit);
        if (k <= _players)
            column->setX(width / 2 + fit * columnOffset(k, _players) - kColumnNudge);
    }
}

void BoxResultLayer::onScreenResized() {
    LayoutLayerBase::onScreenResized();
    // A resize that comes before onMemberAsigned finds no layout to fit yet.
    if (_file_result)
        fitColumns();
}

void BoxResultLayer::fillColumns() {
    // The flag is read before enterResultLayer, so that it tells of a result layer entered earlier
    // and not of this one.
    _waitForHandResult = _data->isInResultLayer();
    _data->enterResultLayer();
    _filled.assign(_columns.size(), false);
    const auto& state = _data->getClient().state();
    // The chair number is also the column index, so the loop stops at whichever runs out first,
    // players or columns in the layout.
    for (int chair = 0; chair < std::min<int>(_players, std::ssize(_columns)); ++chair) {
        const auto* user = _data->getChair(chair);
        // An empty chair is nobody: its column stays hidden.
        if (!user || user->GetId() == 0)
            continue;
        _filled[chair] = true;
        auto& column = *_columns[chair];
        PlayerFaces::load(column.find<ImageView>("img_head"), *user);
        column.find<Label>("text_name")
            .setText(Utility::GetShortName(user->GetNickName(), kNameWidth).value_or(""));
        column.find<AtlasLabel>("atlas_id").setNumber(user->GetId());
        auto& score = column.find<Layout>("file_finalscore");
        auto& number = score.find("node_p").find<AtlasLabel>("atlas_num");
        const auto text = BoxTexts::finalScoreText(state.totalScore(chair));
        const auto& atlas = text.plus ? GameDefine::Res::Atlas_FinResult_Num_Plus
                                      : GameDefine::Res::Atlas_FinResult_Num_Reduce;
        number.setAtlas(atlas.path, atlas.glyph, atlas.first);
        number.setText(text.text);
        // Hides the score until revealNextColumn shows and plays it.
        TableView::stopTimeline(score);
        column.find("img_owner").setVisible(_data->getOwnerChairId() == chair);
        column.find<AtlasLabel>("atlas_win").setNumber(state.winCount(chair));
        column.find<AtlasLabel>("atlas_draw").setNumber(state.drawCount(chair));
        column.find<AtlasLabel>("atlas_lose").setNumber(state.loseCount(chair));
    }
}

void BoxResultLayer::buildPlayModeStrip() {
    const auto& state = _data->getClient().state();
    std::vector<std::string> pictures{GameDefine::Res::BoxBaseScore_(static_cast<int>(state.baseScore()))};
    if (state.playWithBombDouble())
        pictures.emplace_back(GameDefine::Res::PlayMod_BombDouble.path);
    // This picture appears when the rule is off, while the bomb picture above appears when its
    // rule is on.
    if (!state.playWithA23Link())
        pictures.emplace_back(GameDefine::Res::PlayMod_A23.path);
    pictures.emplace_back(state.payRule() == 1 ? GameDefine::Res::PayMod_AA.path
                                               : GameDefine::Res::PayMod_Owner.path);
    auto& mode = _node_center->find("img_playmod");
    const Size own = mode.size();
    // x is the strip's right end so far, and a picture that fails to load adds no width. With an
    // own width of 100 and pictures of 40 and 60, x ends at 200, so the node moves left by (200 -
    // 100) / 2 = 50.
    double x = own.width;
    for (const auto& path : pictures) {
        auto picture = std::make_shared<ImageView>();
        if (!picture->tryLoadTexture(path))
            continue;
        picture->setAnchor({0, 0.5});
        picture->setPosition({x, own.height / 2});
        x += picture->size().width;
        mode.addChild(std::move(picture));
    }
    // The strip, the mode's own picture included, stays centred where the layout put the picture.
    mode.setX(mode.position().x - (x - own.width) / 2);
}

void BoxResultLayer::showResult() {
    // Keeps a later E_GAME_CONTINUE from starting the reveal again from the first column.
    if (_shown)
        return;
    _shown = true;
    setVisible(true);
    _revealed = 0;
    TableView::playTimeline(*_file_result, false);
}

void BoxResultLayer::revealNextColumn() {
    if (_revealed >= _players || _revealed >= std::ssize(_columns))
        return;
    // The count moves on for an empty chair too, so later columns keep to their own event. With
    // three players and chair 1 empty, the events show chair 0, then nothing, then chair 2;
    // further events are ignored by the check above.
    const int chair = _revealed++;
    if (!_filled[chair])
        return;
    auto* column = _columns[chair];
    column->setVisible(true);
    TableView::playTimeline(column->find<Layout>("file_finalscore"), false);
}

void BoxResultLayer::share() {
    auto* table = parent();
    if (!table)
        return;
    const std::string file = std::string(GameDefine::getGameName()) + std::string(kScreenshotSuffix);
    // The picture is taken of the parent, so it takes in more than this layer. The callback uses
    // no member and so doesn't need the layer to be still open.
    Utility::screenshot(*table, file, [](const std::string& name) {
        if (!theAppShare)
            return;
        ShareInfo info;
        info.title = std::string(GameDefine::getGameLocalName());
        info.text = fmt::format("在手机上也能玩{}啦，一起约战Veruvu吧！还能赢取话费等实物奖励哦~",
                                GameDefine::getGameLocalName());
        info.imagePath = (theResources->writableFolder() / name).string();
        info.type = "2";
        theAppShare->share(info, [](int code, const std::string&) { toastShareResult(code); });
    });
}

void BoxResultLayer::close() {
    // _data is used before the removal, since removeFromParent may destroy this layer. What
    // follows it has to keep to globals, as it does here.
    _data->exitResultLayer(0);
    removeFromParent();
    if (theVq && theVq->gameInstance)
        theVq->gameInstance->exitGame();
}

} // namespace veruvu::vaz
