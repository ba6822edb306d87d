#pragma once

#include "hall/common/DialogBase.h"

#include <map>
#include <vector>

namespace veruvu {

class Button;
class GameBoxRuleLayer;
class Label;
class ListView;
class Widget;

/// The dialog in which a player opens a private table or joins one. The create page lists the games and
/// shows the chosen game's rule screen; the join page is a key pad whose last digit sends the table code.
/// The host reports the outcome; the table's game replaces the hall when it starts.
class GameBoxLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/game_box_layer";
    static constexpr int kNoGame = 65535;
    enum Page : int { CreatePage = 0, JoinPage = 1 };

    static std::shared_ptr<GameBoxLayer> createWithData(int page = CreatePage);

    /// Offers only these games; an empty list offers the default ones.
    void setGameList(std::vector<int> games);

    int selectedGame() const { return _curentGameID; }

    /// Tells the player who asked for a table why they did not sit down at it.
    static void onEnterGameBoxError(const std::string& message);

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void bindPad(Node& ui);
    void onPageBtnClick(Page page);
    void reloadGameList();
    Widget& addGameItem(int gameId);
    void onGameBtnClick(Widget& item);
    void showGameRuleLayer(int gameId);
    void onCreateBox();
    void onKeyboardClick(int key);

    Page _page = CreatePage;
    Node* _panel = nullptr;
    std::array<Button*, 2> _tabLabels{};
    std::array<Node*, 2> _tabMarks{};
    std::array<Node*, 2> _pages{};
    ListView* _list = nullptr;
    Node* _rulePanel = nullptr;
    Node* _noRule = nullptr;
    Button* _create = nullptr;

    int _curentGameID = kNoGame;
    std::vector<int> _gameList;
    std::map<int, std::shared_ptr<GameBoxRuleLayer>> _rules;
    GameBoxRuleLayer* _ruleLayer = nullptr;
    std::vector<Label*> boxIdvec;
    std::size_t inputNumCount = 1;
};

} // namespace veruvu
