#pragma once

#include "vaz/core/ui/LayoutLayerBase.h"
#include "vaz/game/view/TableLayers.h"

#include <array>

namespace veruvu {
class ImageView;
class Label;
} // namespace veruvu

namespace veruvu::vaz {

class GameDataCenter;

/// One player's card at a private table: nickname, user id, face and the owner's badge, beside the seat
/// whose head was tapped. A tap anywhere takes it away; for an empty seat it goes at once.
class BoxPersonInfoLayer final : public LayoutLayerBase, public PersonInfoView {
public:
    static std::shared_ptr<BoxPersonInfoLayer> create() { return make<BoxPersonInfoLayer>(); }

    BoxPersonInfoLayer();

    void show(int view) override;

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;

    GameDataCenter* _data = nullptr;
    Node* _node_personal_info = nullptr;
    Label* _text_id = nullptr;
    Label* _text_nick = nullptr;
    ImageView* _img_head = nullptr;
    Node* _img_owner = nullptr;
    std::array<Node*, 6> _node_pos{};
};

} // namespace veruvu::vaz
