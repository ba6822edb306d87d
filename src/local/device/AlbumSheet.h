#pragma once

#include "engine/scene/Layer.h"

#include <functional>

namespace veruvu::local {

/// The device's picture album, in front of every screen: the player picks one picture or cancels. The back
/// key cancels.
class AlbumSheet final : public Layer {
public:
    /// The picture picked, or nothing.
    using Answer = std::function<void(std::optional<std::string> picture)>;

    static void show(std::vector<std::string> pictures, Answer answer);

    AlbumSheet(std::vector<std::string> pictures, Answer answer);

private:
    void onCreate() override;
    void onKeyBack(KeyEvent& event) override;
    void answer(std::optional<std::string> picture);

    std::vector<std::string> _pictures;
    Answer _answer;
};

} // namespace veruvu::local
