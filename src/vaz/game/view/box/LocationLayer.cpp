/*
 * Draws the seated players' faces and the distance between each pair, once, when the layout has
 * loaded. onInit fixes the player count and the picture that goes with it; showFaces and showPairs
 * then find their widgets by numbers in the names. Those numbers are view orders, not chairs, so
 * both methods convert through the data centre.
 */
#include "vaz/game/view/box/LocationLayer.h"

#include "engine/widget/ImageView.h"
#include "engine/widget/Label.h"
#include "vaz/core/module/LocationModule.h"
#include "vaz/game/view/PlayerFaces.h"
#include "vaz/game/view/TableView.h"
#include "vaz/game/view/box/BoxTexts.h"

namespace veruvu::vaz {

namespace {

constexpr int kFivePlayers = 5;
constexpr Color kNearColour{255, 179, 0};
constexpr int kLongLineTag = 1;
constexpr int kMiddleLineTag = 2;

} // namespace

LocationLayer::LocationLayer() = default;

std::string_view LocationLayer::redLineFor(int tag) {
    // The near line must match the length of the line it replaces, which the layout marks by tag;
    // any other tag gets the plain red picture.
    switch (tag) {
    case kLongLineTag:
        return "vaz/imgs/location/sp_lien_red_l.png";
    case kMiddleLineTag:
        return "vaz/imgs/location/sp_lien_red_m.png";
    default:
        return "vaz/imgs/location/sp_line_red.png";
    }
}

void LocationLayer::onInit() {
    _data = &TableView::data();
    // The layout name depends on this count, so it is set here and not in the constructor.
    _players = std::clamp<int>(_data->getClient().GetGamePlayerCount(), 1, GameDefine::getMaxPlayer());
    // Five players sit round a pentagon; the others use the six-seat picture.
    setResourceFilename(
        TableView::viewLayout(_players == kFivePlayers ? "box/LocationLayer5" : "box/LocationLayer"));
}

void LocationLayer::onLinkBtnCallBack() {
    m_rootNode->find<Widget>("panel_touch").onTap([this] { removeFromParent(); });
}

void LocationLayer::onNodeLoaded() {
    showFaces();
    showPairs();
}

void LocationLayer::showFaces() {
    auto& centre = m_rootNode->find("node_center");
    // The six-seat picture has a face for every seat; a smaller table has no one at the ones it lacks.
    for (int order = _players + 1; order <= GameDefine::getMaxPlayer(); ++order)
        if (auto* ring = centre.seek(fmt::format("head_ring_{}", order)))
            ring->setVisible(false);
    for (int chair = 0; chair < GameDefine::getMaxPlayer(); ++chair) {
        const auto* user = _data->getChair(chair);
        // A user with id 0 counts as an empty seat, and chairs past the player count are skipped
        // because their faces are hidden or absent.
        if (!user || user->GetId() == 0 || chair >= _players)
            continue;
        const int order = _data->chairToViewOrder(chair);
        PlayerFaces::load(centre.find<ImageView>(fmt::format("img_head_{}", order)), *user);
    }
}

void LocationLayer::showPairs() {
    auto& centre = m_rootNode->find("node_center");
    const auto userAt = [this](int order) -> const RoomUser* {
        const auto* user = _data->getChair(_data->viewOrderToChair(order));
        return user && user->GetId() != 0 ? user : nullptr;
    };
    for (int i = 1; i <= _players; ++i)
        for (int j = i + 1; j <= _players; ++j) {
            auto& line = centre.find<ImageView>(fmt::format("line{}{}", i, j));
            auto& badge = centre.find(fmt::format("img_distance_{}{}", i, j));
            auto& text = badge.find<Label>("text_distance");
            const auto* first = userAt(i);
            const auto* second = userAt(j);
            // A pair with an empty seat gets a blank text and leaves its line and badge as the
            // layout has them.
            if (!first || !second) {
                text.setText("");
                continue;
            }
            line.setVisible(true);
            badge.setVisible(true);
            const int metres = LocationModule::getDistanceBetweenUser(first, second);
            text.setText(BoxTexts::distanceText(metres));
            // 99 m turns the pair red and 100 m does not; an unknown distance is negative and does
            // not count as near.
            if (BoxTexts::isNear(metres)) {
                line.loadTexture(redLineFor(line.tag()));
                text.setTextColor(kNearColour);
            }
        }
}

} // namespace veruvu::vaz
