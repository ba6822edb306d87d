#pragma once

#include "vaz/core/ui/LayoutLayerBase.h"

namespace veruvu::vaz {

class GameDataCenter;

/// The seated players' faces with the distance between every two of them; a pair closer than 100 m is
/// joined in red. A snapshot of the moment it opens; a tap takes it away.
class LocationLayer final : public LayoutLayerBase {
public:
    static std::shared_ptr<LocationLayer> create() { return make<LocationLayer>(); }

    LocationLayer();

    /// The red line picture for a line widget of the given tag.
    static std::string_view redLineFor(int tag);

private:
    void onInit() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;

    void showFaces();
    void showPairs();

    GameDataCenter* _data = nullptr;
    int _players = 0;
};

} // namespace veruvu::vaz
