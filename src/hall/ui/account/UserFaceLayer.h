#pragma once

#include "hall/common/DialogBase.h"

namespace veruvu {

class ScrollView;

/// Picks one of the built-in faces, or uploads a picture of one's own on phones.
class UserFaceLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/user_face_layer";
    static constexpr int kFacesPerRow = 5;
    static constexpr double kRowGap = 25;

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void addFaces(ScrollView& view);
    void choose(int faceId, Node& border);
    void confirm();
    void onUserUpdate();

    Node* _panel = nullptr;
    std::shared_ptr<Node> _template;
    std::optional<int> _chosen;
    Node* _border = nullptr;
};

} // namespace veruvu
