#pragma once

#include "vaz/core/ui/LayoutLayerBase.h"
#include "vaz/game/view/TableLayers.h"

#include <string>

namespace veruvu::vaz {

/// A win rate in hundredths of a percent, with only the decimals it needs: 5234 gives "52.34%".
std::string winRateText(int hundredths);

/// The card of the player whose head was tapped at a normal table: nickname, wealth, win rate, record and
/// user id, next to that seat. A touch anywhere closes it.
class PersonInfoLayer final : public LayoutLayerBase, public PersonInfoView {
public:
    static constexpr std::string_view kLayout = "vaz/views/normal/PersonInfoLayer";

    static std::shared_ptr<PersonInfoLayer> create() { return make<PersonInfoLayer>(); }

    /// For the seat on screen; a seat without a player closes the card at once.
    void show(int view) override;

private:
    void onInit() override;
    void onLinkBtnCallBack() override;
};

} // namespace veruvu::vaz
