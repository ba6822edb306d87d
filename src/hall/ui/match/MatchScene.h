#pragma once

#include "engine/scene/Layer.h"
#include "host/Records.h"

#include <optional>

namespace veruvu {

class Button;
class Label;
class ListView;
class MatchRoomDaemon;

/// The list of match rooms that the main hall shows for a match category, a layer over the hall: one row per
/// match room daemon with its title, icon, signed-up players, fee, day and condition, and a sign button whose
/// picture tells the state. A row hands the match to its daemon after the update gate. It also shows the
/// player's wealth with a way into the shop, and keeps the rows current from the daemons' events.
class MatchScene final : public Layer {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/match_layer";

    /// Lists the category's matches, and every other match the hall knows; called before it is added.
    void setTreeNodeInfo(const GameTreeNode* node);

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onKeyBack(KeyEvent& event) override;

    void subscribe();
    void loadMatches();
    void addRow(int position, MatchRoomDaemon& daemon);
    Node* rowOf(int roomId) const;
    void showCount(Node& row, const RoomInfo& room, std::optional<int> count = {});
    void showFee(Node& row, const RoomInfo& room);
    void showDay(Node& row, const RoomInfo& room);
    void showStatus(Node& row, const MatchRoomDaemon& daemon);
    void refreshRow(const RoomInfo* room);
    void setSignPicture(const RoomInfo* room, std::string_view picture);
    void onRowTapped(int position);
    void showWealth();
    void goBack();
    void openShop();

    const GameTreeNode* _treeNode = nullptr;
    std::optional<UnixTime> _serverTime;
    Node* _ui = nullptr;
    ListView* _list = nullptr;
    std::shared_ptr<Node> _rowTemplate;
    Button* _backBtn = nullptr;
    Label* _wealth = nullptr;
    Node* _wan = nullptr;
    Node* _yi = nullptr;
    bool _closing = false;
};

} // namespace veruvu
