#pragma once

#include "engine/scene/Node.h"

namespace veruvu {

class ImageView;
class Label;

/// A network lag in milliseconds as a level: 1 good, 2 slow, 3 bad, 4 unknown.
int networkLagLevel(int milliseconds);

/// The user's round face, nickname and network lag in the top bar of the halls; a tap opens the user centre.
class HeadInfoLayer final : public Node {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/head_info_layer";
    static constexpr double kLagSeconds = 5;

    /// Shows the nickname and face; the halls call it when they refresh the balances.
    void updateInfo();
    /// A new head panel in the place of a hall's placeholder, under the placeholder's name.
    static HeadInfoLayer& putInPlaceOf(Node& placeholder);

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;

    void showFace(std::string_view customFaceId);
    void refreshLag();
    void onUserUpdate();

    Node* _placeholder = nullptr;
    ImageView* _face = nullptr;
    Label* _nickname = nullptr;
    ImageView* _wifi = nullptr;
    Label* _lag = nullptr;
};

} // namespace veruvu
