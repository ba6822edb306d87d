#pragma once

#include "vaz/core/control/DataCenter.h"

namespace veruvu::vaz {

/// One player's line in the result of a hand, in view order.
struct GameResultPlayer {
    int chairId = 0;
    int viewId = 0;
    std::string name;
    std::string head;
    std::int32_t score = 0;
    std::int32_t totalScore = 0;
    Cards handCards;
    std::uint8_t userRank = 0;
};

/// The last finished hand, as the result screen reads it.
struct GameResult {
    std::uint8_t reason = 0;
    std::uint16_t chairId = 0;
    std::vector<std::int32_t> score;
    std::vector<GameResultPlayer> players;
    std::uint16_t lightBlackChaidId = GameShare::INVALID_CHAIR_ID;
    std::uint16_t bankerId = GameShare::INVALID_CHAIR_ID;
};

/// The seats on screen: 1 the local player at the bottom, then 2 right, 3 upper right, 4 top, 5 upper
/// left, 6 left.
inline constexpr int kMaxViews = 6;

/// The data centre of this game: the playing flag, the hand's result and the seat mapping.
class GameDataCenter final : public DataCenter {
public:
    static std::shared_ptr<GameDataCenter> create() { return std::make_shared<GameDataCenter>(); }

    void onFrameInited() override;
    /// Recomputes the hints when the turn is the local player's and the data is valid.
    void checkTurn();
    void setGamePlaying(bool on) { _isGamePlaying = on; }
    bool isGamePlaying() const { return _isGamePlaying; }
    bool isBanker(int chair) const;
    bool isShowBlack5(int chair) const;

    void makeResult(std::uint8_t reason, std::uint16_t chairId, const std::vector<std::int32_t>& scores);
    const std::optional<GameResult>& GetGameResult() const { return _result; }
    std::uint32_t GetBomeScoreTimes();

    int chairToViewOrder(int chair);
    int viewOrderToChair(int order);
    /// No seat (65535) for a chair that is not at the table.
    int chairToView(int chair);
    int viewToChair(int view);

private:
    int playerCount() const { return getClient().GetGamePlayerCount(); }

    bool _isGamePlaying = false;
    std::optional<GameResult> _result;
};

} // namespace veruvu::vaz
