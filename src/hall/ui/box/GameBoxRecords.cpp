// The round-records tab of the private-table dialog: the overview of the tables played, paged by scrolling,
// the rounds of one table, and their replays.
#include "base/Clock.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/TextHelpers.h"
#include "hall/config/ClientString.h"
#include "hall/core/SocialAnswers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/rules/GameBoxGameList.h"
#include "hall/ui/box/GameBoxListLayer.h"
#include "host/AppShell.h"
#include "host/Plaza.h"
#include "host/Popups.h"
#include "host/Rooms.h"

#include <filesystem>

namespace veruvu {

namespace {

constexpr const char* kRecordTime = "%Y-%m-%d %X";
// Passed together to `getShortName`, for the overview and the rounds alike, so both lists cut a
// nickname the same way.
constexpr int kNameWidth = 14;
constexpr int kNameCutWidth = 12;
/// Counted back from the new last row when a page is added: the page's former last row, which stays at the
/// bottom of the view where the player scrolled it to.
constexpr int kRowsKeptInView = 6;
// The rounds list has its own column factors, in the half-column unit of `addPlayerColumns`. With
// four players and a view 800 wide that unit is 100, so the columns stand at 90, 270, 450 and 630.
constexpr double kRoundFirstColumn = 0.9;
constexpr double kRoundColumnStep = 1.8;

// A missing value counts as 0, and just a gain gets a sign put before it: 5 gives "+5", 0 gives
// "0", -5 gives "-5".
std::string signedPoints(std::optional<Amount> points) {
    const Amount value = points.value_or(0);
    return value > 0 ? fmt::format("+{}", value) : std::to_string(value);
}

/// Scrolls the list so that the row at `index` ends at the view's lower edge.
void jumpToRowAtBottom(ListView& list, int index) {
    // Rows are laid out first, because the row's box and the inner height read below must include
    // rows just added. The offset counts from the top: with an inner height of 2000, a view of 600
    // and a row whose lower edge is at 500, it is 900.
    list.arrange();
    const Rect row = list.item(index).boundingBox();
    list.jumpTo(list.innerSize().height - row.y - list.size().height);
}

// The name becomes part of a path, so it may hold no separator and no leading dot, which also
// rules out "..". The cast is needed because `std::isalnum` is undefined for negative char values.
bool isPlainFileName(std::string_view name) {
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
    });
}

} // namespace

// Gives `GameReplay/<gameId>/<saveId>.wrp` below the writable folder. `onGameReplayCallBack`
// compares these last two parts, so a change of the scheme must be made in both.
std::optional<std::string> GameBoxListLayer::replayPath(int gameId, std::string_view saveId) {
    if (!isPlainFileName(saveId))
        return std::nullopt;
    return (theResources->writableFolder() / "GameReplay" / std::to_string(gameId) /
            fmt::format("{}.wrp", saveId))
        .string();
}

// Asks for the host's own game first, then for the listed games that the object manager knows,
// without naming the own one twice: own game 5 and a list of 3, 5, 7 give "5&3&7" before encoding.
void GameBoxListLayer::fetchRecords() {
    std::vector<std::string> games;
    const int own = theHostConfig->GetGameId();
    if (own != 0)
        games.push_back(std::to_string(own));
    for (int gameId : GameBoxGameList::vaildGame)
        if (gameId != own && theObjectMgr->GetGame(gameId))
            games.push_back(std::to_string(gameId));
    // Records already at hand stay readable during the request; the wait shows just when there are
    // none.
    if (theHallDataMgr->gameBoxRecordList.empty())
        theGameClientLibUtil->showWaitingLayer(*_tabPanels[RecordsPage], true);
    theVqApiRequest->requestBoxRecordList(encodeUrl(join(games, "&")));
}

// The wait is taken off even when no records came. The overview is built here just while its tab
// is visible.
void GameBoxListLayer::onRecordListCallback() {
    theGameClientLibUtil->showWaitingLayer(*_tabPanels[RecordsPage], false);
    if (!theHallDataMgr->gameBoxRecordList.empty() && _tabPanels[RecordsPage]->isVisible())
        loadOverviewList();
}

void GameBoxListLayer::loadOverviewList() {
    _recordTip->setVisible(false);
    _overview->setVisible(true);
    _rounds->setVisible(false);
    const auto& mark = theHallDataMgr->lastRoundLog;
    // Rows are kept while the mark they were built from is unchanged. Without a mark nothing can
    // be compared, so they are built anew on each call.
    if (_builtFrom && _builtFrom == mark)
        return;
    _builtFrom = mark;
    _overview->removeAllChildren();
    // Filling starts again at the first row, but `_rowLimit` is left alone, so a rebuilt list
    // reaches as far as the player had paged.
    _rowsShown = 0;
    _loaded = true;
    updateOverviewList(false);
}

// Appends the rows between `_rowsShown` and the limit, walking the records from the back. With 45
// records and a limit of 20, positions 1 to 20 show indices 44 to 25; a limit of 40 then adds 24
// to 5.
void GameBoxListLayer::updateOverviewList(bool scrolled) {
    const auto& records = theHallDataMgr->gameBoxRecordList;
    const int count = static_cast<int>(records.size());
    // The limit itself stays: records that arrive later fill the page it allows.
    const int upTo = std::min(_rowLimit, count);
    for (int position = _rowsShown + 1; position <= upTo; ++position) {
        const auto index = static_cast<std::size_t>(count - position);
        const auto& record = records[index];
        auto& row = _overview->pushBackDefaultItem();
        row.find<Label>("boxid_text")
            .setText(replaceAll(_boxIdTemplate, "$boxId$", std::to_string(record.BoxCode.value_or(0))));
        row.find<Label>("time_text").setText(formatLocalTime(record.BeginTime.value_or(0), kRecordTime));
        const int gameId = record.GameId.value_or(0);
        const auto* game = gameId > 0 ? theObjectMgr->GetGame(gameId) : nullptr;
        row.find<Label>("game_name_text").setText(game ? game->GetName() : "");
        std::vector<std::optional<Amount>> points;
        for (const auto& player : record.Players)
            points.push_back(player.ScoreDiff);
        // Factors 1 and 2 put each column at the middle of an equal share of the width.
        addPlayerColumns(row, record, points, 1, 2);
        row.onTap([this, index] { onRecordItemClick(index); });
    }
    _rowsShown = std::max(_rowsShown, upTo);
    if (scrolled)
        jumpToRowAtBottom(*_overview, std::max(0, _rowsShown - kRowsKeptInView));
    _loaded = true;
    theWaitingLayer->show(false);
}

// `_loaded` is dropped before the page is added, so a scroll event raised meanwhile returns at
// once; `updateOverviewList` sets it again. Once the limit covers the records, scrolling adds
// nothing.
void GameBoxListLayer::onOverviewListViewListener() {
    if (!_loaded || _rowLimit >= static_cast<int>(theHallDataMgr->gameBoxRecordList.size()))
        return;
    _loaded = false;
    theWaitingLayer->show(true);
    _rowLimit += kPageRows;
    updateOverviewList(true);
}

// Clones the row's two model labels once per player and hides the models themselves. `first` and
// `step` count in half columns, and points go to players by position, so `points` must follow the
// order of `record.Players`.
void GameBoxListLayer::addPlayerColumns(Node& row, const BoxRoundRecord& record,
                                        const std::vector<std::optional<Amount>>& points, double first,
                                        double step) {
    auto& nameModel = row.find("user_name_text");
    auto& pointsModel = row.find("user_points_text");
    nameModel.setVisible(false);
    pointsModel.setVisible(false);
    const auto players = record.Players.size();
    if (players == 0)
        return;
    // Half of one player's share of the view. At 800 wide with four players it is 100, and the
    // overview's columns stand at 100, 300, 500 and 700.
    const double width = std::floor(_overview->size().width / (2.0 * static_cast<double>(players)));
    // Only the players that the record names get a column, whatever else a round lists.
    for (std::size_t k = 0; k < std::min(players, points.size()); ++k) {
        const double x = width * (first + step * static_cast<double>(k));
        auto name = nameModel.clone<Label>();
        name->setText(getShortName(record.Players[k].Nickname, kNameWidth, kNameCutWidth));
        name->setPosition({x, nameModel.position().y});
        name->setVisible(true);
        nameModel.parent()->addChild(std::move(name));
        auto score = pointsModel.clone<Label>();
        score->setText(signedPoints(points[k]));
        score->setPosition({x, pointsModel.position().y});
        score->setVisible(true);
        pointsModel.parent()->addChild(std::move(score));
    }
}

void GameBoxListLayer::onRecordItemClick(std::size_t index) {
    const auto& records = theHallDataMgr->gameBoxRecordList;
    // The index was stored when the row was built, and the list may have changed since.
    if (index >= records.size())
        return;
    const auto& record = records[index];
    _overview->setVisible(false);
    _rounds->setVisible(true);
    // Going back to the same table keeps its rows. A record without a box code never matches, so
    // its rounds are built each time.
    if (_roundsOf && _roundsOf == record.BoxCode)
        return;
    _rounds->removeAllChildren();
    _roundsOf = record.BoxCode;
    const int gameId = record.GameId.value_or(0);
    const auto* app = thePlazaController->getGameAppInfo(gameId);
    const bool replays = app && !app->GetReplayEntry().empty();
    for (const auto& round : record.GameRounds) {
        auto& row = _rounds->pushBackDefaultItem();
        row.find<Label>("round_text")
            .setText(replaceAll(_roundTemplate, "$round$", std::to_string(round.CurrentRound.value_or(0))));
        row.find<Label>("time_text").setText(formatLocalTime(round.BeginTime.value_or(0), kRecordTime));
        auto& replay = row.find<Button>("replay_btn");
        // Renamed after the lookup by the layout's name, so that the buttons of different rounds
        // can be told apart.
        replay.setName(fmt::format("replay_btn_{}", round.CurrentRound.value_or(0)));
        replay.setEnabled(replays && !round.GameSaveId.empty());
        // The handler holds its own copy of the save id and so does not depend on the record
        // staying in the list.
        replay.onTap([this, gameId, save = round.GameSaveId] { onGameReplayBtnClick(gameId, save); });
        std::vector<std::optional<Amount>> points;
        for (const auto& player : round.GameRoundsPlayers)
            points.push_back(player.ScoreDiff);
        addPlayerColumns(row, record, points, kRoundFirstColumn, kRoundColumnStep);
    }
}

// Plays the replay from disk if it is there, else starts a download that `onGameReplayCallBack`
// finishes.
void GameBoxListLayer::onGameReplayBtnClick(int gameId, const std::string& saveId) {
    theAudioMgr->playClick();
    const auto path = replayPath(gameId, saveId);
    if (!path) {
        logWarning("a replay of game {} has a save id that is no plain file name", gameId);
        return theMessageBoxLayer->show(ClientString::STRING_GAME_REPLAY_DOWNLOADED_FAILED);
    }
    // A failed check counts as a missing file and leads to the download instead of throwing.
    if (std::error_code error; std::filesystem::exists(*path, error))
        return playReplay(gameId, *path);
    theGameClientLibUtil->showWaitingLayer(*_tabPanels[RecordsPage], true);
    // Noted before the download starts, so that a report arriving during the call already finds
    // them. A later tap overwrites both, and the earlier download is then ignored.
    _replayGame = gameId;
    _replaySave = saveId;
    theAppDelegateBase->loadGameReplay(gameId, saveId);
}

// An empty path reports a failure and ends the waiting, whichever replay was asked for last.
void GameBoxListLayer::onGameReplayCallBack(const std::string& path) {
    theGameClientLibUtil->showWaitingLayer(*_tabPanels[RecordsPage], false);
    // A download that nobody waits for any more, a repeated report of one included, changes nothing.
    if (_replaySave.empty())
        return;
    if (path.empty()) {
        _replaySave.clear();
        return theMessageBoxLayer->show(ClientString::STRING_GAME_REPLAY_DOWNLOADED_FAILED);
    }
    // Only the replay asked for last is played, matched by its whole game id and save id.
    const std::filesystem::path file(path);
    // For game 12 and save id "ab1" the path must end in "12/ab1.wrp". Another file leaves
    // `_replaySave` set, so the awaited one can still play.
    if (file.filename() != _replaySave + ".wrp" ||
        file.parent_path().filename() != std::to_string(_replayGame))
        return;
    // Cleared before playing, so that a second report of the same file stops at the check above.
    _replaySave.clear();
    playReplay(_replayGame, path);
}

// Does nothing when the plaza has no app info for the game.
void GameBoxListLayer::playReplay(int gameId, const std::string& path) {
    if (const auto* app = thePlazaController->getGameAppInfo(gameId))
        theGameAppRuntime->StartReplay(*app, path);
}

} // namespace veruvu
