#pragma once

#include "engine/scene/Layer.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace veruvu {

class CheckBox;
class Label;

/// What a private table is opened with; the rule screen of its game answers it.
struct CreateBoxInfo {
    int boxRound = 4;
    int baseScore = 1;
    /// The game's options: pairs of key, "=" and a decimal value, joined by ",".
    std::string options;
    int duration = 0;
    /// 0 the owner pays the table's diamonds, 1 each player pays a share.
    int payRule = 0;
    std::optional<int> reqChairCount;
    std::optional<bool> reqCanStart;
};

/// Who pays a table's diamonds.
enum PayMode : int { Pay_Owner = 0, Pay_AA = 1 };

/// One option of a rule screen and the boxes that set it.
struct RuleOption {
    enum class Kind {
        /// One box: ticked 1, unticked 0.
        OnOff,
        /// Boxes of which exactly one is ticked; each gives its value.
        OneOf,
    };
    std::string key;
    Kind kind = Kind::OnOff;
    std::vector<std::string> boxes;
    /// For `OneOf`, one per box.
    std::vector<int> values;
    int defaultValue = 0;
    /// For `OneOf`: whether the box of the value is ticked at load, or the layout's ticks stand.
    bool tickAtLoad = true;
};

/// Unticking the master box disables and unticks the dependent box and sets its option to 0; ticking the
/// master again enables the dependent box, left unticked.
struct RuleDependency {
    std::string master;
    std::string dependent;
    std::string dependentKey;
};

/// The table cost in diamonds for 4, 8 and 12 rounds, while the owner pays and while each player does.
struct RuleCosts {
    std::array<int, 3> owner{};
    std::array<int, 3> shared{};
};

/// What makes one game's rule screen: its layout, options, pay choice and cost display.
struct RuleSheet {
    int gameId = 0;
    std::vector<RuleOption> options;
    std::vector<RuleDependency> dependencies;
    /// The owner's and the each-player box of the pay choice; none for a screen on which the owner pays.
    std::optional<std::pair<std::string, std::string>> payBoxes;
    RuleCosts costs;
    bool showsShortTip = true;
    bool coloursCost = true;
    /// Whether the pay rule is repeated in the options text, as the pair `PayRule`.
    bool payRuleInOptions = false;
    /// The preference in which the choices are remembered between dialogs; none for a screen that forgets.
    std::optional<std::string> remembersIn;
};

/// The rule screen of one game in the private-table create dialog: the rounds, who pays, the game's own
/// options and what the table costs. It keeps the choices while it lives and answers them as a
/// `CreateBoxInfo`. Its defaults stand from construction, whether or not its layout could be loaded.
class GameBoxRuleLayer : public Layer {
public:
    static constexpr std::array kRounds{4, 8, 12};
    static constexpr Color kShortColor{255, 64, 64};
    static constexpr Color kEnoughColor{71, 191, 60};

    explicit GameBoxRuleLayer(RuleSheet sheet);

    /// The choices now. A screen that remembers its choices stores them on each call.
    CreateBoxInfo getCreateBoxInfo();
    std::string getOptions() const;
    int cost() const;

    /// The layout of a game's screen; it is loaded only when it exists.
    static std::string layoutOf(int gameId);

private:
    void onCreate() override;
    /// It fills the panel that it is added to, not the screen.
    void onScreenResized() override {}
    void loadLocalOptions();
    void saveLocalOptions(const CreateBoxInfo& info) const;
    void bindOption(Node& setting, const RuleOption& option);
    void bindRounds(Node& setting);
    void bindPay(Node& setting);
    void bindDependency(Node& setting, const RuleDependency& dependency);
    /// Ticks `box` and unticks the other boxes of its group.
    static void tickInGroup(const std::vector<CheckBox*>& group, CheckBox& box);
    void setRound();

    RuleSheet _sheet;
    int _rounds = kRounds[0];
    int _payRule = Pay_Owner;
    std::map<std::string, int, std::less<>> _values;
    Label* _cost = nullptr;
    Node* _tip = nullptr;
};

/// Registers the rule screens of the private-table games under "GameBoxRuleLayer" followed by the game id.
void registerGameBoxRules();

} // namespace veruvu
