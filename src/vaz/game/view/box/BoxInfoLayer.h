#pragma once

#include "vaz/core/ui/LayoutLayerBase.h"

namespace veruvu {
class AtlasLabel;
}

namespace veruvu::vaz {

class GameDataCenter;

/// The code of the private table and its round counter, always on screen at a private table.
class BoxInfoLayer final : public LayoutLayerBase {
public:
    static constexpr std::string_view kNoCode = "------";
    static constexpr std::string_view kNoRound = "0/0";

    static std::shared_ptr<BoxInfoLayer> create() { return make<BoxInfoLayer>(); }

    BoxInfoLayer();

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onNodeLoaded() override;
    void registEvent() override;

    void reset();
    void refresh();

    GameDataCenter* _data = nullptr;
    AtlasLabel* _atlas_room_id = nullptr;
    AtlasLabel* _atlas_room_round = nullptr;
};

} // namespace veruvu::vaz
