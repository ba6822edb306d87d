#pragma once

#include "engine/widget/ImageView.h"
#include "vaz/core/ui/poker/CardDef.h"

namespace veruvu::vaz {

class CardView;

/// One card of a card view, drawn from the view's sheet and anchored at its centre. It rests at a point
/// of the view, and stands higher by the view's raise height while it is raised ("shooted").
class CardSprite final : public ImageView {
public:
    static constexpr double kMoveSeconds = 0.1;
    static constexpr Color kSellectedTint{128, 128, 128};

    /// `index` is the 1-based position in the view.
    CardSprite(std::string imageFilePrefix, CardCode card, int index);

    CardCode getCard() const { return _card; }
    /// The back shows for `CARD_NULL` and `CARD_INVALID`. A frame that the sheet lacks is logged and
    /// leaves the picture as it was.
    void setCard(CardCode card);
    /// The size of the sheet's back, which every card of the sheet has.
    Size getCardSize() const { return _cardSize; }
    int getIndex() const { return _index; }

    bool getCanSellect() const { return _canSellect; }
    void setCanSellect(bool canSellect) { _canSellect = canSellect; }
    bool getShooted() const { return _isShooted; }
    void setShooted(bool shooted);
    /// The base tint.
    void setCardColor(Color color);
    /// Greyed while a drag passes over the card.
    void setSellected(bool sellected);
    bool isSellected() const { return color() == kSellectedTint; }

    void setDestPosition(Vec2 point, bool animate);
    void setDestPositionOffsetest(double dx, double dy);
    Vec2 getDestPosition() const { return _destPosition; }
    void setExpanded(bool expanded) { _expanded = expanded; }
    bool isExpanded() const { return _expanded; }
    void setPosInfo(int row, int column) { _row = row, _col = column; }
    std::pair<int, int> getPosInfo() const { return {_row, _col}; }

private:
    static constexpr int kMoveTag = 1;

    void onCreate() override;
    const CardView* view() const;

    CardCode _card = CardDef::CARD_NULL;
    std::string _imageFilePrefix;
    Size _cardSize;
    bool _canSellect = true;
    bool _isShooted = false;
    bool _expanded = false;
    int _row = 0;
    int _col = 0;
    int _index = -1;
    Color _cardColor;
    Vec2 _destPosition;
};

/// The frame of a card in a sheet: the prefix, then "/card_" and the code in two hexadecimal digits.
std::string cardFrameName(std::string_view imageFilePrefix, CardCode card);

} // namespace veruvu::vaz
