#pragma once

#include "engine/scene/Layer.h"
#include "engine/widget/Button.h"
#include "hall/ui/lobby/HallGameList.h"
#include "host/Records.h"

#include <map>
#include <optional>
#include <vector>

namespace veruvu {

class DialogBase;
class HeadInfoLayer;
class Label;
class ScrollView;

/// The main hall: the top bar with the player's face and wealth, the ticker, the game page in the middle and
/// the bottom bar. It drills into categories, enters games, rooms, matches and the private-table hall, shows
/// downloads on the cards, and owns the slide with which the layers over it (room list, match list) come
/// and go.
class HallScene final : public Scene {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/hall_layer";
    static constexpr double kSlideSeconds = 0.2;
    /// A room list stands above the hall's upper band, whose tint would otherwise dim its buttons.
    static constexpr int kRoomListZOrder = 6;

    /// Slides the bars out, swaps what is shown, and slides them back. Every argument may be absent.
    void runUpDownAniAndAddChild(const std::vector<Node*>& show, const std::vector<Node*>& hide,
                                 Node* fadeOut, Node* fadeIn, Callback then = {});

    Node* upperPanel() const { return _upperPanel; }
    Node* belowPanel() const { return _belowPanel; }
    Node* headPanel() const { return _headPanel; }
    Node* gamePanel() const { return _gamePanel; }
    Node* trumpetPanel() const { return _trumpetPanel; }
    Node* backBtn() const { return _backBtn; }
    /// 0 on the top-level page, and in only-game mode.
    int treeDeep() const { return _treeDeep.value_or(0); }
    /// Where layers over the hall go.
    Node& rootUI() const { return *_rootUI; }

private:
    void onCreate() override;
    void onEnter() override;
    void onEnterTransitionFinish() override;
    void onExit() override;
    void onKeyBack(KeyEvent& event) override;
    void onScreenResized() override;

    void buildUpperPanel();
    void buildLowerPanel();
    void takeTemplates();
    void subscribe();
    void onAniPlayFinish();
    void handlePlazaInitFinished();
    void onPlazaInitDidFinish();
    void showWealth();
    void onUserUpdate();
    void handleReceiveGameTree();
    void gameBoxAction();
    void rechargeAction();
    /// Opens the room list of a game; `entering` for the hall's own entry, which ends under the mask.
    void openRoomList(int gameId, const GameTreeNode& game, const std::vector<Node*>& hide, bool entering);

    // The game page.
    void initGameList();
    void clearGamePanel();
    Node& addPage(bool withAds);
    void fillPage(Node& page, const HallGameLists& lists);
    /// Places the ads and the strip on the page for its width, and the cards in the strip.
    void layoutPage(Node& page);
    void addMainGameBtn(ScrollView& strip, const GameTreeNode& node);
    void addSubGameBtn(ScrollView& strip, const std::vector<const GameTreeNode*>& nodes);
    void dressButton(Button& button, const GameTreeNode& node, bool big);
    void addSparkle(Node& parent, Vec2 at);
    void layoutScrollView(ScrollView& strip);
    void HallBtnClicked(Button& button, const GameTreeNode& node);
    void onNormalCategoryBtnClick(const GameTreeNode& node);
    void replaceToCategoryGameList(const GameTreeNode& node);
    void backBtnClicked();
    void onRoomBtnClick(Button& button, const GameTreeNode& node);
    void onGameBtnClickEvent(Button& button, int gameId, const GameTreeNode& node);
    void onMatchBtnClick(const GameTreeNode& node);
    void rememberUpdatingIcon(int gameId, Button& button);
    void onGameAppUpdateStatusChanged(const GameAppInfo* app);
    void onQueryRoomsOpend();
    void showOnlyGame();
    NodeViewer viewer() const;
    void slideIntoCategory();
    void slideToTopLevel();

    Node* _rootUI = nullptr;
    Node* _upperPanel = nullptr;
    Node* _belowPanel = nullptr;
    Node* _headPanel = nullptr;
    /// The top bar of plug-in buttons, while one is registered.
    Node* _topBar = nullptr;
    HeadInfoLayer* _head = nullptr;
    Node* _gamePanel = nullptr;
    Node* _trumpetPanel = nullptr;
    Button* _backBtn = nullptr;
    Label* _wealthAtlas = nullptr;
    Node* _wanImg = nullptr;
    Node* _yiImg = nullptr;
    Vec2 _origUpPanelPos;
    Vec2 _origBelowPanelPos;
    std::optional<int> _treeDeep = 0;
    const GameTreeNode* _lastTreeNode = nullptr;
    int _stepClose = 1;
    int _roomAniIndex = 1;
    /// The cards that show a game's download, by game id. Weak: a card that leaves the panel is forgotten.
    std::map<int, std::weak_ptr<Node>> _updateGames;
    /// The room whose entry waits for the host's room list.
    const GameTreeNode* _roomNode = nullptr;
    std::shared_ptr<Node> _pageTemplate;
    std::shared_ptr<Node> _itemTemplate;
    std::shared_ptr<DialogBase> _maskLayer;
    std::shared_ptr<Node> _openLayer;
};

} // namespace veruvu
