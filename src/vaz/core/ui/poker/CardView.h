#pragma once

#include "vaz/core/ui/poker/CardFan.h"
#include "vaz/core/ui/poker/CardSprite.h"

#include <functional>
#include <optional>

namespace veruvu::vaz {

/// Positions and codes of cards, in view order; positions are 1-based.
struct CardPicks {
    std::vector<int> indexes;
    std::vector<CardCode> cards;

    bool operator==(const CardPicks&) const = default;
};

/// A fan of overlapping cards in one or more rows, which the player can touch to raise cards: a tap
/// toggles one card, a sweep toggles every card it passed over, and a touch beside the cards lowers them
/// all. The view's origin is where it is placed; its anchor says which point of the block of cards lies
/// there. It draws nothing itself.
class CardView : public Node {
public:
    /// Tells whether a touch beside the cards lowered them all (true) or a touch toggled cards (false).
    using ShootCallback = std::function<void(bool)>;

    /// A view of class `View` on the sheet, whose frame list lies beside the image.
    template <class View = CardView>
    static std::shared_ptr<View> createWithFile(std::string_view sheetImage) {
        auto view = make<View>();
        view->initWithFile(sheetImage);
        return view;
    }

    void initWithFile(std::string_view sheetImage);

    /// Replaces every card, through `cleanCards`, and lays the new ones out at once.
    virtual void setCards(const std::optional<std::vector<CardCode>>& cards);
    virtual void cleanCards();
    int getCardsCount() const { return static_cast<int>(_cardsVector.size()); }
    /// Null outside 1 to the count.
    CardSprite* getCardSpxByIndex(int index) const;

    /// These take effect at the next layout.
    void setMaxViewWidth(double width) { _fan.maxWidth = width; }
    void setMinOffsetX(double step) { _fan.minStep = std::min(step, _fan.maxStep); }
    void setMaxOffsetX(double step) { _fan.maxStep = std::max(step, _fan.minStep); }
    void setOffsetY(double gap) { _fan.rowGap = gap; }
    void setShootAltitude(double altitude) { _shootAltitude = altitude; }
    double getShootAltitude() const { return _shootAltitude; }
    void setMoveAnimationEnabled(bool enabled) { _isMoveAnimationEnable = enabled; }
    bool isMoveAnimationEnabled() const { return _isMoveAnimationEnable; }
    void setCardShootCallBack(ShootCallback callback) { _cardShootCallBack = std::move(callback); }

    /// Takes the grey off every card; raises the selectable cards and lowers the others, or lowers all.
    void setAllShooted(bool shooted);
    CardPicks getShootedCardsIndex() const;
    /// The raised cards of the last touch's range, walked in the direction of the touch.
    CardPicks getCurrentShootedIndex() const;
    /// The block from the first card's resting point to the last's, with a card's size added.
    Size getViewSize() const;
    /// The size of every card of the view's sheet, also while the view holds none.
    Size sheetCardSize() const;

    void updateCardsView(bool animate);
    /// Spreads a crowded row around the card at a 1-based position.
    void expandCards(int index);

protected:
    void onCreate() override;
    bool hitTest(Vec2) const override { return true; }
    TouchClaim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    FanSettings settings() const;
    Size cardSize() const;
    /// 1-based.
    std::optional<int> cardAt(Vec2 screenPoint) const;
    void greyRange(std::optional<int> from, std::optional<int> to, bool grey);
    void finishTouch(const Touch& touch);
    void forgetTouch();

    std::vector<std::shared_ptr<CardSprite>> _cardsVector;
    std::string _imageFilePrefix;
    FanSettings _fan{.maxWidth = 0, .minStep = 20, .maxStep = 60, .openedStep = 60, .rowGap = 100};
    double _shootAltitude = 50;
    bool _isMoveAnimationEnable = true;
    std::optional<int> _beginTouchCardIndex;
    std::optional<int> _endTouchCardIndex;
    std::optional<int> _currentBeginTouchCardIndex;
    std::optional<int> _currentEndTouchCardIndex;
    ShootCallback _cardShootCallBack;
};

} // namespace veruvu::vaz
