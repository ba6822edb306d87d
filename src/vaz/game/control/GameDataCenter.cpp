/*
 * Holds what the views need to know about a hand: whether one is being played, where each chair
 * sits on screen, and the result once it ends. The banker, the turn and the score multiple are
 * read from the client on each call, while makeResult takes a copy that stays as it was. Seats are
 * mapped in two steps: first the order around the table counted from the local player, then a row
 * of view numbers chosen by table size.
 */
#include "vaz/game/control/GameDataCenter.h"

#include "host/AppShell.h"

#include <algorithm>
#include <array>

namespace veruvu::vaz {

namespace {

constexpr int kNoChair = GameShare::INVALID_CHAIR_ID;
// The index is the order around the table less one, so the local player gets view 1 in each row.
// With four players, orders 2, 3 and 4 sit at views 2, 4 and 6.
constexpr std::array<int, 4> kViewsOf4{1, 2, 4, 6};
constexpr std::array<int, 5> kViewsOf5{1, 2, 3, 5, 6};
constexpr std::array<int, 6> kViewsOf6{1, 2, 3, 4, 5, 6};

std::span<const int> viewRow(int players, int fallback) {
    switch (players == 4 || players == 5 || players == 6 ? players : fallback) {
    case 4:
        return kViewsOf4;
    case 5:
        return kViewsOf5;
    default:
        return kViewsOf6;
    }
}

} // namespace

void GameDataCenter::onFrameInited() {
    // A resumed hand is already under way, so the playing flag is set here instead of by the
    // game-start handler, and the hints are computed at once if the turn is the local player's.
    if (getClient().isInFrameResume()) {
        setGamePlaying(true);
        checkTurn();
    }
}

void GameDataCenter::checkTurn() {
    if (!isDataInvalidate() && getClient().GetCurChairId() == getMyChairId())
        getClient().checkPropmts();
}

bool GameDataCenter::isBanker(int chair) const {
    return _isGamePlaying && chair == getClient().GetBankerChairId();
}

bool GameDataCenter::isShowBlack5(int chair) const {
    return _isGamePlaying && chair == getClient().GetBlack5ChairId();
}

std::uint32_t GameDataCenter::GetBomeScoreTimes() {
    const auto times = getClient().GetGameTimes();
    return getClient().GetShowBlack5() ? times / 2 : times;
}

int GameDataCenter::chairToViewOrder(int chair) {
    const int n = playerCount();
    // The remainder keeps the sign of its dividend, so n is added and the modulo taken again to
    // stay within 1 to n. With n = 4 and a difference of -7, -3 % 4 is -3, then 1, which gives
    // order 2.
    return ((chair - getMyChairId() + n) % n + n) % n + 1;
}

int GameDataCenter::viewOrderToChair(int order) {
    const int n = playerCount();
    return order < 1 || order > n ? kNoChair : (getMyChairId() + order - 1) % n;
}

int GameDataCenter::chairToView(int chair) {
    const int n = playerCount();
    // Checked before chairToViewOrder, whose modulo needs a player count above zero.
    if (chair < 0 || chair >= n)
        return kNoChair;
    const auto row = viewRow(n, 6);
    const int order = chairToViewOrder(chair);
    return order <= std::ssize(row) ? row[order - 1] : kNoChair;
}

int GameDataCenter::viewToChair(int view) {
    const int n = playerCount();
    const auto row = viewRow(n, 4);
    const auto found = std::ranges::find(row, view);
    if (found == row.end() || n <= 0)
        return kNoChair;
    // With four players and the local player on chair 2, view 4 is found at index 2, which gives
    // chair (2 + 2) % 4 = 0.
    return (getMyChairId() + static_cast<int>(found - row.begin())) % n;
}

void GameDataCenter::makeResult(std::uint8_t reason, std::uint16_t chairId,
                                const std::vector<std::int32_t>& scores) {
    auto& client = getClient();
    GameResult result{.reason = reason,
                      .chairId = chairId,
                      .score = scores,
                      .players = {},
                      .lightBlackChaidId = client.GetBlack5ChairId(),
                      .bankerId = client.GetBankerChairId()};
    // Going by view rather than by chair puts the local player's line first. Views without a user
    // get no line, and a chair beyond the end of the scores gets 0.
    for (int view = 1; view <= kMaxViews; ++view) {
        const int chair = viewToChair(view);
        const auto* user = getChair(chair);
        if (!user)
            continue;
        const auto& state = client.state();
        result.players.push_back({
            .chairId = chair,
            .viewId = view,
            .name = user->GetNickName(),
            .head = theAppDelegateBase
                        ? theAppDelegateBase->loadFace(user->GetCustomFace(), user->GetFaceId())
                        : std::string(),
            .score = chair < std::ssize(scores) ? scores[chair] : 0,
            .totalScore = state.totalScore(chair),
            .handCards = state.handCards(chair),
            .userRank = state.userRank(chair),
        });
    }
    _result = std::move(result);
}

} // namespace veruvu::vaz
