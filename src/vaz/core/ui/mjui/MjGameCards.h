#pragma once

#include "vaz/core/ui/mjui/MjLayout.h"
#include "vaz/core/ui/mjui/MjSprite.h"

#include <functional>

namespace veruvu::vaz {

/// A row of tiles of one side, wrapping into lines. With touches on, a tap raises a tile and a second tap
/// on it confirms it; a tile dragged up out of the row and let go high enough is confirmed too.
class MjGameCards final : public Node {
public:
    static constexpr MjCode INVALIDINDEX = 65535;
    /// Positions are 1-based; INVALIDINDEX when the selection was cleared.
    using IndexCallback = std::function<void(int)>;

    static std::shared_ptr<MjGameCards> createWithData(std::string_view configFile, MjCardDef::Dir side,
                                                       MjCardDef::Face face, MjCardDef::Stand posture,
                                                       bool ownHand);

    MjGameCards(std::shared_ptr<const MjResConfig> config, MjCardDef::Dir side, MjCardDef::Face face,
                MjCardDef::Stand posture, bool ownHand);

    void setCards(const std::vector<MjCode>& codes);
    /// A new tile stands a little apart at the end of the row.
    void addOneCard(MjCode code, MjCardDef::Face face, MjCardDef::Stand posture, bool isNew);
    void removeCardByIndex(int index);
    void removeLastCard();
    void cleanCards();
    int getCardsCnt() const { return static_cast<int>(_cards.size()); }
    double getCardsWidth() const;
    /// Null outside the row.
    MjSprite* getCardSpxByIndex(int index) const;
    /// Appends every tile and answers the list's length.
    std::size_t getCards(std::vector<MjSprite*>& list) const;
    void updateCardsView(bool animate);

    /// Selects, confirms (the selected tile again) or, for none or a tile that cannot be chosen, clears.
    void sellectCard(std::optional<int> index);
    std::optional<int> sellected() const { return _sellectedIndex; }
    void addSellectEvent(IndexCallback callback) { _onSellect = std::move(callback); }
    void addConfirmEvent(IndexCallback callback) { _onConfirm = std::move(callback); }
    void setTouchUseable(bool on) { setTouchEnabled(on); }
    /// With the mouse on, the pointer raises the tile it moves over and the button's release confirms it.
    void setMouseUseable(bool on) { setMouseEnabled(on); }

    void setHorizontalSpace(double space);
    void setVerticalSpace(double space);
    void setOneLineMaxCnt(int count);
    void setShootAttribule(double raise) { _shootAttribule = raise; }
    void setNewCardSpace(double space) { _newCardSpace = space; }
    void setHeightForSellect(double height) { _heightForSellect = height; }
    void setHeightForJudge(double height) { _heightForJudge = height; }
    void setFace(MjCardDef::Face face);
    void setDir(MjCardDef::Dir side);
    void setStand(MjCardDef::Stand posture);

protected:
    bool hitTest(Vec2) const override { return true; }
    TouchClaim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onMouseMoved(Vec2 point) override;
    void onMouseReleased(Vec2 point) override;

private:
    static constexpr int kDragZOrder = 20;

    std::optional<int> tileAt(Vec2 screenPoint) const;
    void raise(int index, bool up);
    void dropDragCopy();

    std::shared_ptr<const MjResConfig> _config;
    std::vector<std::shared_ptr<MjSprite>> _cards;
    MjCardDef::Dir _side;
    MjCardDef::Face _face;
    MjCardDef::Stand _posture;
    bool _ownHand;
    std::optional<int> _sellectedIndex;
    std::optional<int> _beginIndex;
    std::optional<int> _newCardIndex;
    std::shared_ptr<MjSprite> _dragCopy;
    IndexCallback _onSellect;
    IndexCallback _onConfirm;
    TileRowSettings _row;
    double _shootAttribule = 50;
    double _newCardSpace = 30;
    double _heightForSellect = 50;
    double _heightForJudge = 70;
};

} // namespace veruvu::vaz
