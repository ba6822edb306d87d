#pragma once

#include "engine/widget/ImageView.h"
#include "vaz/core/ui/mjui/MjResConfig.h"

namespace veruvu::vaz {

/// One mahjong tile: a background for its side, face and posture, with the engraving of its code on top.
class MjSprite final : public ImageView {
public:
    static constexpr double kMoveSeconds = 0.03;

    MjSprite(std::shared_ptr<const MjResConfig> config, MjCode code, MjCardDef::Dir side,
             MjCardDef::Stand posture, bool ownHand);

    MjCode getCard() const { return _code; }
    void setCard(MjCode code);
    MjCardDef::Stand getStand() const { return _posture; }
    void setStand(MjCardDef::Stand posture);
    MjCardDef::Face getFace() const { return _face; }
    void setFace(MjCardDef::Face face);
    MjCardDef::Dir getDir() const { return _side; }
    /// Takes the pictures, the face's turn and the face's place of the new side.
    void setDir(MjCardDef::Dir side);
    bool getCanSellect() const { return _canSellect; }
    void setCanSellect(bool canSellect) { _canSellect = canSellect; }
    /// Tints background and face.
    void setCardColor(Color color);
    Size getPhysicalSize() const { return _config->getPhysicalSize(_side, _posture, _ownHand); }
    double getPhysicalThick() const { return _config->getPhysicalThick(_side, _ownHand); }
    /// Moves there in a short glide.
    void setDestPosition(Vec2 point);
    Vec2 getDestPosition() const { return _destPosition; }
    /// A tile with the same data, face and position.
    std::shared_ptr<MjSprite> cloneCard() const;
    ImageView& faceSprite() const { return *_faceSprite; }

private:
    static constexpr int kMoveTag = 1;

    void onCreate() override;
    void refresh();

    std::shared_ptr<const MjResConfig> _config;
    MjCode _code;
    MjCardDef::Dir _side;
    MjCardDef::Face _face = MjCardDef::FRONT;
    MjCardDef::Stand _posture;
    bool _ownHand;
    bool _canSellect = true;
    Vec2 _destPosition;
    ImageView* _faceSprite = nullptr;
};

} // namespace veruvu::vaz
