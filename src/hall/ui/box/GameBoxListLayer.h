#pragma once

#include "hall/common/DialogBase.h"
#include "host/Records.h"

#include <optional>

namespace veruvu {

class Button;
class Label;
class ListView;
class Widget;
struct BoxRoundRecord;

/// The dialog in which a player looks after private-table play: the tables they opened, which follow the
/// host's updates while it is open, and the round records of the tables they played, five rows at a time,
/// with each table's rounds and their replays.
class GameBoxListLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/game_box_list_layer";
    enum Page : int { TablesPage = 0, RecordsPage = 1 };
    static constexpr int kPageRows = 5;

    explicit GameBoxListLayer(int page) : _page(page == RecordsPage ? RecordsPage : TablesPage) {}
    static std::shared_ptr<GameBoxListLayer> createWithData(int page) { return make<GameBoxListLayer>(page); }

    /// Where the replay of a round is kept; none for a save id that is not one plain file name.
    static std::optional<std::string> replayPath(int gameId, std::string_view saveId);

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onKeyBack(KeyEvent& event) override;
    void onClose() override;
    void onBackBtnClick();

    // Own tables.
    void buildOwnTables();
    void setListItem(Node& row, int number, const GameBoxInfo& box, bool full);
    void onUpdateGameBoxInfo(const GameBoxInfo& box, bool updated);
    void renumberFrom(int index, bool full);
    void showOwnTableCount();
    void onShareBtnClick(int boxCode);
    void onPageBtnClick(Page page);

    // Round records.
    void fetchRecords();
    void onRecordListCallback();
    void loadOverviewList();
    void updateOverviewList(bool scrolled);
    void onOverviewListViewListener();
    void onRecordItemClick(std::size_t record);
    void addPlayerColumns(Node& row, const BoxRoundRecord& record,
                          const std::vector<std::optional<Amount>>& points, double first, double step);
    void onGameReplayBtnClick(int gameId, const std::string& saveId);
    void onGameReplayCallBack(const std::string& path);
    void playReplay(int gameId, const std::string& path);

    Page _page;
    Node* _panel = nullptr;
    std::array<Button*, 2> _tabLabels{};
    std::array<Node*, 2> _tabMarks{};
    std::array<Node*, 2> _tabPanels{};

    ListView* _ownList = nullptr;
    /// The own-tables list's row, for a table that the host adds at the top.
    std::shared_ptr<Widget> _ownRowModel;
    Node* _tip = nullptr;
    Node* _listPanel = nullptr;
    Label* _count = nullptr;
    std::string _waitTemplate;

    ListView* _overview = nullptr;
    ListView* _rounds = nullptr;
    Node* _recordTip = nullptr;
    int _rowLimit = kPageRows;
    int _rowsShown = 0;
    std::optional<std::int64_t> _builtFrom;
    bool _loaded = false;
    std::optional<int> _roundsOf;
    std::string _roundTemplate;
    std::string _boxIdTemplate;
    int _replayGame = 0;
    std::string _replaySave;
};

} // namespace veruvu
