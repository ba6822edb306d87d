#pragma once

#include "vaz/core/ui/LayoutLayerBase.h"

namespace veruvu {
class Label;
}

namespace veruvu::vaz {

class GameDataCenter;

/// The rules of the private table: the options, its rounds, who pays and its code. A tap outside the
/// panel, or its close button, takes it away.
class BoxRuleLayer final : public LayoutLayerBase {
public:
    static std::shared_ptr<BoxRuleLayer> create() { return make<BoxRuleLayer>(); }

    BoxRuleLayer();

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;

    GameDataCenter* _data = nullptr;
    Node* _img_bg = nullptr;
    Label* _text_rule = nullptr;
    Label* _text_round = nullptr;
    Label* _text_pay = nullptr;
    Label* _text_roomid = nullptr;
};

} // namespace veruvu::vaz
