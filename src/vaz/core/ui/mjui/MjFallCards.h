#pragma once

#include "vaz/core/ui/mjui/MjSprite.h"

namespace veruvu::vaz {

/// A meld laid open on the table: a chow, a pung, or a kong in one of its ways of lying.
class MjFallCards final : public Node {
public:
    /// The flag index of a concealed kong.
    static constexpr int kConcealed = -1;

    static std::shared_ptr<MjFallCards> createWithData(std::string_view configFile, MjCardDef::Dir side,
                                                       MjCardDef::Face face, MjCardDef::Stand posture,
                                                       bool ownHand);

    MjFallCards(std::shared_ptr<const MjResConfig> config, MjCardDef::Dir side, MjCardDef::Face face,
                bool ownHand);

    /// The code is the middle tile of the run.
    void setCardChi(MjCode code);
    /// With PENG_HOR the tile at the flag index, 1 to 3, lies across.
    void setCardPeng(MjCode code, int flagIndex, MjCardDef::PengMode mode);
    /// The flag index, 1 to 4, places the tiles that lie across; `kConcealed` for a concealed kong.
    void setCardGang(MjCode code, int flagIndex, MjCardDef::GangMode mode);
    void setCardSpace(double space) { _space = space; }
    MjSprite* getCardSpxByIndex(int index) const;
    int getCardsCnt() const { return static_cast<int>(_cards.size()); }
    double getCardsWidth() const { return _width; }
    void cleanCards();

private:
    MjSprite& addTile(MjCode code, MjCardDef::Face face, MjCardDef::Stand posture);
    /// Lines the tiles of `inRow` up along the row and answers the centre of the last.
    double lineUp(const std::vector<MjSprite*>& inRow);

    std::shared_ptr<const MjResConfig> _config;
    std::vector<std::shared_ptr<MjSprite>> _cards;
    MjCardDef::Dir _side;
    MjCardDef::Face _face;
    bool _ownHand;
    double _space = 0;
    double _width = 0;
};

} // namespace veruvu::vaz
