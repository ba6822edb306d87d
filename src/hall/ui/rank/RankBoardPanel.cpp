/*
 * Draws one leaderboard from an answer kept in the shared hall data; the two kind constants supply
 * the layout names, the paging numbers and the place of that answer. load() draws the held answer
 * or sends a request, whose reply the owner passes to onAnswer(). An accepted reply then takes the
 * same path as a held one, through drawSelf() and drawRows(). Scrolling to the end only draws more
 * rows of the same answer, without a new request. _shown counts the rows in the list, _wanted the
 * rows aimed at, and _loadFinished keeps one extension from starting inside another.
 */
#include "hall/ui/rank/RankBoardPanel.h"

#include "engine/core/Shell.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/AppShell.h"
#include "host/Myself.h"

namespace veruvu {

// rowsBelowKept is one more than pageStep in both kinds, because list indexes start at 0. Growing
// from 5 to 9 rows here gives index 9 - 5 = 4, the fifth row; the winners board grows from 5 to 10
// and gives 10 - 6 = 4, the same row. Change the two numbers together.
const RankBoardKind kActivityBoard{.type = RankBoardType::Activity,
                                   .panel = "top_active_panel",
                                   .list = "top_active_list",
                                   .selfRow = "item_self_active",
                                   .scoreLabel = "proclaim",
                                   .actionButton = "change_proclaim_btn",
                                   .pageStep = kRankPageSize - 1,
                                   .rowsBelowKept = kRankPageSize,
                                   .cache = &HallLoginData::rankActiveList};
const RankBoardKind kWinnersBoard{.type = RankBoardType::Winners,
                                  .panel = "day_winner_panel",
                                  .list = "day_winner_list",
                                  .selfRow = "item_self_winner",
                                  .scoreLabel = "win_round",
                                  .actionButton = "goto_game_btn",
                                  .pageStep = kRankPageSize,
                                  .rowsBelowKept = kRankPageSize + 1,
                                  .cache = &HallLoginData::rankWinnerList};

namespace {

constexpr int kMedals = 3;

std::string scoreOf(const RankBoardKind& kind, const std::string& motto, std::optional<int> wins) {
    if (kind.type == RankBoardType::Activity)
        return motto;
    return wins ? std::to_string(*wins) : std::string();
}

} // namespace

RankBoardPanel::RankBoardPanel(const RankBoardKind& kind, Node& dialog, Callback action, Callback loaded)
    : _kind(kind), _dialog(dialog), _panel(dialog.find(kind.panel)), _list(_panel.find<ListView>(kind.list)),
      _self(_panel.find(kind.selfRow)), _tip(_panel.find("tip_text")), _action(std::move(action)),
      _loaded(std::move(loaded)) {
    // The layout's first row is the model that addRow() clones. Its shared handle is taken before
    // the list is emptied, so the model outlives its place in the list.
    _rowModel = _list.item(0).shared();
    _list.removeAllChildren();
    _self.setVisible(false);
    _tip.setVisible(true);
    _list.onScrolledToEnd([this] { onScrolledToEnd(); });
    _self.find<Button>("join_rank_btn").onTap([this] { setStatus(1); });
    _self.find<Button>("exit_rank_btn").onTap([this] { setStatus(0); });
    _self.find<Button>(kind.actionButton).onTap([this] { _action(); });
}

void RankBoardPanel::setSelected(bool selected) {
    _panel.setVisible(selected);
}

// Gives the hall data's own board, not a copy in the panel, so a status stored here outlives the
// dialog, and a motto stored by the editor is seen at the next drawSelf().
RankBoardAnswer& RankBoardPanel::held() const {
    return (*theHallDataMgr).*(_kind.cache);
}

void RankBoardPanel::load() {
    _shown = 0;
    _wanted = kRankPageSize;
    _loadFinished = true;
    if (!isFreshBoard(held(), theClock->now())) {
        if (_kind.type == RankBoardType::Activity)
            theVqApiRequest->requireUserVipRank();
        else
            theVqApiRequest->requireGameWinRoundRank();
        return;
    }
    drawSelf();
    drawRows(false);
}

// A refused answer leaves the held board as it was, but still runs _loaded so that the waiting
// sign goes away. An accepted one replaces the whole board; the list is emptied and _shown set to
// 0 because drawRows() adds only the ranks above _shown.
void RankBoardPanel::onAnswer(const ApiAnswer<RankBoardAnswer>& answer) {
    if (!isAcceptedBoard(answer)) {
        if (const auto message = answer.message())
            ToastLayer::show(*message);
        _self.setVisible(false);
        _tip.setVisible(true);
        _loaded();
        return;
    }
    held() = *answer.data;
    _list.removeAllChildren();
    _shown = 0;
    drawSelf();
    drawRows(false);
}

// A missing rank counts as 0, which shows the failed picture in place of the number. A missing
// status also counts as 0, which offers the join button.
void RankBoardPanel::drawSelf() {
    const auto& board = held();
    if (!board.Self)
        return;
    const auto& self = *board.Self;
    _self.setVisible(true);
    _tip.setVisible(false);
    _self.find<Label>("nickname").setText(self.Nickname);
    _self.find<Label>(_kind.scoreLabel).setText(scoreOf(_kind, self.SignATure, self.WinRound));
    const int rank = self.MyRank.value_or(0);
    _self.find("failed_img").setVisible(rank == 0);
    auto& number = _self.find<Label>("number");
    number.setVisible(rank != 0);
    number.setNumber(rank);
    const auto face = theAppDelegateBase->loadFace(theMyself->GetCustomFace(), theMyself->GetFaceId());
    if (!face.empty())
        _self.find<ImageView>("face_img").loadTexture(face);
    showStatusButtons(self.RBStatus.value_or(0));
}

void RankBoardPanel::drawRows(bool afterScroll) {
    const auto& board = held();
    const int before = _shown;
    // Capping _wanted itself makes the next step count from rows that exist: with 7 rows held, a
    // wish for 9 becomes 7.
    _wanted = rowsToShow(_wanted, board);
    for (int rank = _shown + 1; rank <= _wanted; ++rank) {
        addRow(board.Rank[static_cast<std::size_t>(rank - 1)], rank);
        _shown = rank;
    }
    if (afterScroll && _shown > before)
        keepPlaceAfterScroll(before, _shown);
    _loadFinished = true;
    _loaded();
}

void RankBoardPanel::addRow(const RankEntry& entry, int rank) {
    auto row = _rowModel->clone<Widget>();
    row->setName(fmt::format("{}_row_{}", _kind.list, rank));
    const auto medal = fmt::format("images/Rank3/no{}_bg.png", rank);
    // A rank above 3, or a medal whose picture is not among the resources, falls back to the plain
    // number.
    const bool medalled = rank <= kMedals && theResources->exists(medal);
    auto& badge = row->find<ImageView>("top_3_rank_bg");
    badge.setVisible(medalled);
    if (medalled)
        badge.loadTexture(medal);
    auto& number = row->find<Label>("number");
    number.setVisible(!medalled);
    number.setNumber(rank);
    row->find<Label>("nickname").setText(entry.NickName);
    row->find<Label>(_kind.scoreLabel).setText(scoreOf(_kind, entry.SignATure, entry.WinRound));
    const auto face = theAppDelegateBase->loadFace(entry.CustomFaceId, entry.FaceId.value_or(0));
    if (!face.empty())
        row->find<ImageView>("face_img").loadTexture(face);
    _list.insertItem(std::move(row), rank - 1);
}

void RankBoardPanel::keepPlaceAfterScroll(int before, int after) {
    // The new rows must be laid out first, since the scroll range, the row's box and the inner
    // size are read below.
    _list.arrange();
    if (theShell->is(Platform::Android)) {
        // Keeps the place by proportion: going from 5 to 9 rows jumps to five ninths of the range.
        _list.jumpTo(_list.scrollRange() * before / after);
        return;
    }
    // The last row shown before the load comes to rest at the bottom of the view.
    const int index = std::clamp(after - _kind.rowsBelowKept, 0, _list.itemCount() - 1);
    const auto& row = _list.item(index);
    // y counts up from the bottom, so this is the distance from the content's top to the row's
    // lower edge. With content 900 high, the row at y 400 and a view of 300, it is 500 and the
    // jump goes to 200.
    const double belowTop = _list.innerSize().height - row.boundingBox().y;
    _list.jumpTo(belowTop - _list.size().height);
}

void RankBoardPanel::onScrolledToEnd() {
    const auto total = held().TotalCount.value_or(0);
    // The flag stays false until drawRows() has moved the list, so an end event raised by that
    // move adds no second page. A missing total counts as 0, and the list then stays at its first
    // rows.
    if (!_loadFinished || _wanted >= total)
        return;
    _loadFinished = false;
    _wanted += _kind.pageStep;
    drawRows(true);
}

void RankBoardPanel::setStatus(int status) {
    // The buttons change before the reply comes. A failure puts them back from the held status,
    // which is written only on success.
    showStatusButtons(status);
    theVqApiRequest->requireEditRBStatus(
        static_cast<int>(_kind.type), status,
        _dialog.whileAlive([this, status](const ApiAnswer<Envelope>& answer) {
            auto& board = held();
            if (!answer.succeeded()) {
                ToastLayer::show(answer.messageOr(ClientString::STRING_RANK_EDIT_STATUS_FAILED));
                if (board.Self)
                    showStatusButtons(board.Self->RBStatus.value_or(0));
                return;
            }
            ToastLayer::show(answer.messageOr(ClientString::STRING_RANK_EDIT_STATUS_SUCCESS));
            if (board.Self)
                board.Self->RBStatus = status;
        }));
}

// A status other than 0 or 1 hides both buttons.
void RankBoardPanel::showStatusButtons(int status) {
    _self.find("join_rank_btn").setVisible(status == 0);
    _self.find("exit_rank_btn").setVisible(status == 1);
}

} // namespace veruvu
