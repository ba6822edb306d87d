#pragma once

#include "engine/scene/Node.h"
#include "hall/mgrs/HallDataMgr.h"

#include <deque>

namespace veruvu {

class Label;

/// The hall's ticker. Every plaza message meant for the scroller plays once, one after another: it rises
/// into the bar, rests, and scrolls out to the left while the one before it leaves upwards. Each is kept
/// in the login's message log, which the horn dialog lists. A tap opens the horn dialog.
class TrumpetLayer final : public Node {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/trumpet_layer";
    static constexpr double kRiseSeconds = 0.6;
    static constexpr double kRestSeconds = 1.5;
    /// The scrolling speed, in points a second.
    static constexpr double kScrollSpeed = 100;

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;

    void onPlazaMessage(int type, int flags, const std::string& text);
    void showTrumpet(Node* previous);
    void openHorn();

    Node* _showPanel = nullptr;
    /// Says what the bar is for while nothing plays.
    Node* _idleText = nullptr;
    Vec2 _templatePosition;
    Vec2 _templateAnchor;
    int _fontSize = 0;
    std::deque<PlazaMessageLogEntry> _queue;
    bool _playing = false;
};

} // namespace veruvu
