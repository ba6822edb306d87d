#pragma once

#include "engine/graphics/Geometry.h"
#include "vaz/core/ui/mjui/MjCardDef.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

namespace veruvu::vaz {

/// What a configuration file says of the tiles of one side: their size in each posture, without the
/// thickness that a lying tile shows, and that thickness.
struct MjSideRecord {
    Size standVer;
    Size standHor;
    Size fallVer;
    Size fallHor;
    double cardThick = 0;

    Size sizeOf(MjCardDef::Stand posture) const;
};

/// The pictures and sizes of one set of tiles. The configuration file is a property list beside a tile
/// sheet of the same name: "tiles.cfg" goes with "tiles.png" and "tiles.plist".
class MjResConfig {
public:
    /// Loads the sheet too. Throws, saying what is wrong, for a missing name, sheet or entry.
    bool loadConfig(std::optional<std::string_view> fileName);

    std::string getBgFrameName(MjCardDef::Dir side, MjCardDef::Face face, MjCardDef::Stand posture,
                               bool ownHand) const;
    /// Throws for the codes of no tile.
    std::string getCardFrameName(MjCode code) const;
    Size getPhysicalSize(MjCardDef::Dir side, MjCardDef::Stand posture, bool ownHand) const;
    double getPhysicalThick(MjCardDef::Dir side, bool ownHand) const;
    /// The own hand's record when `ownHand` is set, else the side's.
    const MjSideRecord& getConfigByDir(MjCardDef::Dir side, bool ownHand) const;
    /// How much a face is scaled on every side but the own hand.
    double getCardScaleToFit() const { return _scale; }

private:
    std::string _baseName;
    MjSideRecord _myHand;
    std::array<MjSideRecord, 4> _sides;
    double _scale = 1;
};

} // namespace veruvu::vaz
