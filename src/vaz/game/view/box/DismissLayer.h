#pragma once

#include "base/Clock.h"
#include "vaz/core/ui/LayoutLayerBase.h"
#include "vaz/game/view/TableLayers.h"

#include <array>
#include <map>
#include <string>

namespace veruvu {
class Button;
class Label;
} // namespace veruvu

namespace veruvu::vaz {

class GameDataCenter;

/// The vote on dissolving a private table after its first round: who asked, every other player's answer
/// and the time left. Silence agrees when the time is up; one refusal ends the vote.
class DismissLayer final : public LayoutLayerBase, public DismissView {
public:
    static constexpr int Wait = 0;
    static constexpr int Agree = 2;
    static constexpr int Refuce = -1;
    static constexpr int kDefaultSeconds = 120;
    static constexpr int ActionClock = 1001;
    static constexpr double kClockInterval = 0.5;
    static constexpr int kRows = 5;

    static std::shared_ptr<DismissLayer> create() { return make<DismissLayer>(); }

    DismissLayer();

    /// `answers` written in decimal holds one digit per chair from its last digit on; a 0 has agreed.
    void showView(const RoomUser& requester, int secondsLeft, int answers) override;

    /// The chairs that have agreed already, by the mask's digits; chairs the mask does not reach wait.
    static std::map<int, int> agreedChairs(const std::string& mask, int players);

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override { spreadRows(); }
    void registEvent() override;

    void spreadRows();
    void refresh();
    void startClock();
    void tick();
    void onAnswer(bool agrees, const RoomUser& user);
    void answer(bool agree);
    void close() { removeFromParent(); }
    int answerOf(int chair) const;

    struct Row {
        Label* name = nullptr;
        Label* opt = nullptr;
    };

    GameDataCenter* _data = nullptr;
    Label* _text_title = nullptr;
    Label* _text_clock = nullptr;
    Button* _btn_agree = nullptr;
    Button* _btn_refuse = nullptr;
    std::array<Row, kRows> _rows{};
    int _players = 0;
    std::map<int, int> _answers;
    int _requesterChair = 0;
    int _timeLimit = kDefaultSeconds;
    UnixTime _startTime = 0;
};

} // namespace veruvu::vaz
