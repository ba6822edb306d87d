/*
 * Shows one player's card beside a seat. The layer loads its widgets and seat markers first, and
 * show then fills the card for a view number, so it must be called after the members are assigned.
 */
#include "vaz/game/view/box/PersonInfoLayer.h"

#include "engine/action/Action.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Label.h"
#include "vaz/game/view/PlayerFaces.h"
#include "vaz/game/view/TableView.h"

namespace veruvu::vaz {

BoxPersonInfoLayer::BoxPersonInfoLayer() {
    setResourceFilename(TableView::viewLayout("box/PersonInfoLayer"));
}

void BoxPersonInfoLayer::onInit() {
    _data = &TableView::data();
}

void BoxPersonInfoLayer::onMemberAsigned() {
    _node_personal_info = &m_rootNode->find("node_personal_info");
    _text_id = &_node_personal_info->find<Label>("text_id");
    _text_nick = &_node_personal_info->find<Label>("text_nick");
    _img_head = &_node_personal_info->find<ImageView>("img_head");
    _img_owner = &_img_head->find("img_owner");
    // Markers are named from 1 and stored from 0: view 3 uses node_pos_3 at index 2. The array
    // holds 6, so the maximum player count must not exceed that.
    for (int view = 1; view <= GameDefine::getMaxPlayer(); ++view)
        _node_pos[view - 1] = &m_rootNode->find(fmt::format("node_pos_{}", view));
}

void BoxPersonInfoLayer::onLinkBtnCallBack() {
    m_rootNode->find<Widget>("panel_touch").onTap([this] { removeFromParent(); });
}

void BoxPersonInfoLayer::show(int view) {
    // A view out of range becomes kNoChair and ends in the early return below, which also keeps
    // the later index into _node_pos within bounds.
    const int chair =
        view >= 1 && view <= GameDefine::getMaxPlayer() ? _data->viewToChair(view) : TableView::kNoChair;
    const auto* user = chair == TableView::kNoChair ? nullptr : _data->getChair(chair);
    // An empty chair is nobody: the card goes at once, unseen.
    if (!user || user->GetId() == 0) {
        setVisible(false);
        runAction(act::removeSelf());
        return;
    }
    _text_nick->setText(user->GetNickName());
    _text_id->setText(fmt::format("ID:{}", user->GetId()));
    PlayerFaces::load(*_img_head, *user);
    _node_personal_info->setPosition(_node_pos[view - 1]->position());
    // The table is tested first, so the room and owner are asked for only when there is one.
    _img_owner->setVisible(_data->getTable() && _data->isInBoxRoom() && _data->getOwnerChairId() == chair);
}

} // namespace veruvu::vaz
