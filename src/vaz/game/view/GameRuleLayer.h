#pragma once

#include "vaz/core/ui/LayoutLayerBase.h"

namespace veruvu::vaz {

/// The house rules of a normal table, as the layout holds them. The close button or a touch around the
/// page closes it.
class GameRuleLayer final : public LayoutLayerBase {
public:
    static constexpr std::string_view kLayout = "vaz/views/normal/GameRuleLayer";
    /// The root replaces an open page by this name.
    static constexpr std::string_view kName = "RuleLayer";

    static std::shared_ptr<GameRuleLayer> create() { return make<GameRuleLayer>(); }

private:
    void onInit() override;
    void onLinkBtnCallBack() override;
};

} // namespace veruvu::vaz
