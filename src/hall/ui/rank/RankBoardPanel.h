#pragma once

#include "engine/scene/Node.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/rank/RankPaging.h"

namespace veruvu {

class ListView;

/// What tells the two boards apart.
struct RankBoardKind {
    RankBoardType type;
    std::string_view panel;
    std::string_view list;
    std::string_view selfRow;
    /// The label of each row's motto or wins.
    std::string_view scoreLabel;
    /// The own row's third button: the motto editor, or the game.
    std::string_view actionButton;
    /// Rows added at each scroll to the end.
    int pageStep;
    /// Rows below the one that stays in view after more rows came.
    int rowsBelowKept;
    RankBoardAnswer HallLoginData::*cache;
};

extern const RankBoardKind kActivityBoard;
extern const RankBoardKind kWinnersBoard;

/// One board inside the rank dialog: the player's own row with its join and leave buttons, and the board's
/// rows, shown a page at a time from the held answer as the list is scrolled to its end.
class RankBoardPanel {
public:
    /// `action` runs on the own row's third button; `loaded` when rows have been drawn or the board failed.
    RankBoardPanel(const RankBoardKind& kind, Node& dialog, Callback action, Callback loaded);

    const RankBoardKind& kind() const { return _kind; }
    Node& panel() const { return _panel; }
    void setSelected(bool selected);

    /// Shows the held board while it is fresh; otherwise asks for it.
    void load();
    void onAnswer(const ApiAnswer<RankBoardAnswer>& answer);
    /// Redraws the own row from the held board.
    void drawSelf();

private:
    RankBoardAnswer& held() const;
    void drawRows(bool afterScroll);
    void addRow(const RankEntry& entry, int rank);
    void keepPlaceAfterScroll(int before, int after);
    void onScrolledToEnd();
    void setStatus(int status);
    void showStatusButtons(int status);

    const RankBoardKind& _kind;
    Node& _dialog;
    Node& _panel;
    ListView& _list;
    Node& _self;
    Node& _tip;
    Callback _action;
    Callback _loaded;
    NodePtr _rowModel;
    int _shown = 0;
    int _wanted = kRankPageSize;
    bool _loadFinished = true;
};

} // namespace veruvu
