#pragma once

#include "vaz/core/ui/mjui/MjFallCards.h"
#include "vaz/core/ui/mjui/MjGameCards.h"

namespace veruvu::vaz {

/// A seat's tiles: its melds in the order they were made, then its rows of tiles, lined up along its side.
class MjHandView final : public Node {
public:
    struct Meld {
        MjCode code;
        MjCardDef::FallType type;
        int flagIndex = 0;
        std::shared_ptr<MjFallCards> view;
    };

    static std::shared_ptr<MjHandView> create(MjCardDef::Dir side) { return make<MjHandView>(side); }

    explicit MjHandView(MjCardDef::Dir side) : _side(side) { setAnchor({0, 0}); }

    void reset();
    void setViewSpace(double space);
    void addCardViewChi(std::string_view configFile, bool ownHand, MjCode code);
    MjFallCards& addCardViewPeng(std::string_view configFile, bool ownHand, MjCode code, int flagIndex,
                                 MjCardDef::PengMode mode);
    /// Turns a pung of the same code into the kong in its place; a flag index of -1 makes it concealed.
    void addCardViewGang(std::string_view configFile, bool ownHand, MjCode code, int flagIndex,
                         MjCardDef::GangMode mode);
    MjGameCards& addCardViewHand(std::string_view configFile, MjCardDef::Face face, MjCardDef::Stand posture,
                                 const std::vector<MjCode>& codes, bool ownHand);
    const std::vector<Meld>& melds() const { return _melds; }

private:
    MjFallCards& addMeld(std::string_view configFile, bool ownHand, Meld meld);
    void lineUp();

    MjCardDef::Dir _side;
    std::vector<Meld> _melds;
    std::vector<std::shared_ptr<MjGameCards>> _rows;
    double _viewSpace = 20;
};

} // namespace veruvu::vaz
