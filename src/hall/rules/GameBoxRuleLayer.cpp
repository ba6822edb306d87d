/*
 * Runs the rule screen of one game, driven by a RuleSheet that lists its options, prices and check
 * boxes. The chosen values live in _values, _rounds and _payRule: they start from defaults, may be
 * replaced by remembered choices, and are then shown in the boxes, whose handlers write changes
 * back. A change of rounds or pay rule also refreshes the price. getCreateBoxInfo turns the state
 * into the result and remembers it if the sheet asks for that.
 */
#include "hall/rules/GameBoxRuleLayer.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/layout/Layout.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "host/Myself.h"

namespace veruvu {

namespace {

// Both keys are part of the remembered text: after a rename, choices stored under the old key are
// ignored.
constexpr std::string_view kRoundKey = "boxRound";
constexpr std::string_view kPayRuleKey = "PayRule";

/// The pieces of an options text that are of the form key=value with a key, in order.
std::vector<std::pair<std::string, std::string>> optionPairs(std::string_view text) {
    // For "a=1,=3,b,c=1=2" the result is (a, 1) and (c, 1=2): only the first equals sign divides,
    // and pieces without a key or a sign are dropped.
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& piece : split(text, ",")) {
        const auto equals = piece.find('=');
        if (equals == std::string::npos || equals == 0)
            continue;
        pairs.emplace_back(piece.substr(0, equals), piece.substr(equals + 1));
    }
    return pairs;
}

bool isOneOf(const auto& allowed, int value) {
    return std::ranges::find(allowed, value) != std::ranges::end(allowed);
}

std::vector<CheckBox*> boxesNamed(Node& setting, const std::vector<std::string>& names) {
    std::vector<CheckBox*> boxes;
    boxes.reserve(names.size());
    for (const auto& name : names)
        boxes.push_back(&setting.find<CheckBox>(name));
    return boxes;
}

} // namespace

// Gives each option of the sheet a value, which getOptions relies on when it reads them with at().
GameBoxRuleLayer::GameBoxRuleLayer(RuleSheet sheet) : _sheet(std::move(sheet)) {
    for (const auto& option : _sheet.options)
        _values[option.key] = option.defaultValue;
}

std::string GameBoxRuleLayer::layoutOf(int gameId) {
    return "rules/uibehave_3/game_box_rule_" + std::to_string(gameId);
}

void GameBoxRuleLayer::onCreate() {
    setName("GameBoxRuleLayer" + std::to_string(_sheet.gameId));
    setPlacement(Placement::filling());
    // Must come before the binding below, which ticks the boxes from these values.
    if (_sheet.remembersIn)
        loadLocalOptions();
    const auto layout = layoutOf(_sheet.gameId);
    if (!theResources->exists(layout + ".xml"))
        return logWarning("the rule screen of game {} has no layout", _sheet.gameId);
    auto& setting = loadLayout(layout).find("setting_bg");
    _cost = &setting.find<Label>("roomcard_label");
    _tip = _cost->seek("tip");
    bindRounds(setting);
    if (_sheet.payBoxes)
        bindPay(setting);
    for (const auto& option : _sheet.options)
        bindOption(setting, option);
    // Comes after the options, because it reads whether the master is ticked.
    for (const auto& dependency : _sheet.dependencies)
        bindDependency(setting, dependency);
    setRound();
}

void GameBoxRuleLayer::loadLocalOptions() {
    const auto text = thePreferences->getString(*_sheet.remembersIn);
    for (const auto& [key, text] : optionPairs(text)) {
        const auto value = parseInt(text);
        // A value that the screen cannot show keeps that choice's default.
        if (!value)
            continue;
        if (key == kRoundKey && isOneOf(kRounds, *value))
            _rounds = *value;
        else if (key == kPayRuleKey && _sheet.payBoxes && (*value == Pay_Owner || *value == Pay_AA))
            _payRule = *value;
        else if (const auto option = std::ranges::find(_sheet.options, key, &RuleOption::key);
                 option != _sheet.options.end()) {
            // An on/off option takes 0 or 1, another kind only a listed value: with values 1 and
            // 2, a stored 3 is ignored.
            const bool fits = option->kind == RuleOption::Kind::OnOff ? (*value == 0 || *value == 1)
                                                                      : isOneOf(option->values, *value);
            if (fits)
                _values[key] = *value;
        }
    }
}

// Needs remembersIn to be set. The rounds are appended because the options text lacks them; if
// that text is empty, the leading comma does no harm, as optionPairs skips the empty piece.
void GameBoxRuleLayer::saveLocalOptions(const CreateBoxInfo& info) const {
    thePreferences->setString(*_sheet.remembersIn,
                              fmt::format("{},{}={}", info.options, kRoundKey, info.boxRound));
}

void GameBoxRuleLayer::tickInGroup(const std::vector<CheckBox*>& group, CheckBox& box) {
    // The box has toggled itself already; whatever it did, it ends ticked and alone.
    for (auto* other : group)
        other->setSelected(other == &box);
}

void GameBoxRuleLayer::bindRounds(Node& setting) {
    const auto boxes = boxesNamed(setting, {"round_checkBox_0", "round_checkBox_1", "round_checkBox_2"});
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        boxes[index]->setSelected(kRounds[index] == _rounds);
        // The list of boxes is captured by copy, since the local one is gone when the handler
        // runs.
        boxes[index]->onChange([this, boxes, index](bool) {
            tickInGroup(boxes, *boxes[index]);
            _rounds = kRounds[index];
            setRound();
        });
    }
}

void GameBoxRuleLayer::bindPay(Node& setting) {
    const auto boxes = boxesNamed(setting, {_sheet.payBoxes->first, _sheet.payBoxes->second});
    // The rule serves as index into the two boxes, so Pay_Owner and Pay_AA must be 0 and 1.
    for (int rule : {Pay_Owner, Pay_AA}) {
        boxes[rule]->setSelected(rule == _payRule);
        boxes[rule]->onChange([this, boxes, rule](bool) {
            tickInGroup(boxes, *boxes[rule]);
            _payRule = rule;
            setRound();
        });
    }
}

void GameBoxRuleLayer::bindOption(Node& setting, const RuleOption& option) {
    const auto boxes = boxesNamed(setting, option.boxes);
    if (option.kind == RuleOption::Kind::OnOff) {
        boxes.front()->setSelected(_values[option.key] != 0);
        boxes.front()->onChange([this, key = option.key](bool ticked) { _values[key] = ticked ? 1 : 0; });
        return;
    }
    // A choice needs at least as many values as boxes, paired by position. Without tickAtLoad the
    // ticks stay as the layout has them.
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        if (option.tickAtLoad)
            boxes[index]->setSelected(option.values[index] == _values[option.key]);
        boxes[index]->onChange([this, boxes, index, key = option.key, value = option.values[index]](bool) {
            tickInGroup(boxes, *boxes[index]);
            _values[key] = value;
        });
    }
}

void GameBoxRuleLayer::bindDependency(Node& setting, const RuleDependency& dependency) {
    auto& master = setting.find<CheckBox>(dependency.master);
    auto& dependent = setting.find<CheckBox>(dependency.dependent);
    // Unticking the master also clears the dependent's tick and value, so a disabled box cannot
    // leave a 1 in the options.
    auto masterChanged = [this, &dependent, key = dependency.dependentKey](bool ticked) {
        dependent.setEnabled(ticked);
        if (!ticked) {
            dependent.setSelected(false);
            _values[key] = 0;
        }
    };
    // The master's own option is bound already; both run.
    const auto optionOfMaster = std::ranges::find_if(_sheet.options, [&](const RuleOption& option) {
        return option.kind == RuleOption::Kind::OnOff && option.boxes.front() == dependency.master;
    });
    master.onChange(
        [this, masterChanged,
         key = optionOfMaster == _sheet.options.end() ? std::string() : optionOfMaster->key](bool ticked) {
            if (!key.empty())
                _values[key] = ticked ? 1 : 0;
            masterChanged(ticked);
        });
    dependent.setEnabled(master.isSelected());
}

int GameBoxRuleLayer::cost() const {
    const auto index = static_cast<std::size_t>(std::ranges::find(kRounds, _rounds) - kRounds.begin());
    const auto& costs = _payRule == Pay_Owner ? _sheet.costs.owner : _sheet.costs.shared;
    // A short price list repeats its last price: with two prices, the third round count (index 2)
    // takes the one at index 1. An empty list makes at() throw.
    return costs.at(std::min(index, costs.size() - 1));
}

void GameBoxRuleLayer::setRound() {
    // Without a layout there is no label to update.
    if (!_cost)
        return;
    const int price = cost();
    // Having exactly the price is enough: 10 diamonds for a price of 10 is not short.
    const bool isShort = theMyself->GetDiamond() < price;
    _cost->setNumber(price);
    if (_tip)
        _tip->setVisible(_sheet.showsShortTip && isShort);
    if (_sheet.coloursCost)
        _cost->setTextColor(isShort ? kShortColor : kEnoughColor);
}

// Follows the order of the sheet, with the pay rule last if wanted, as in "a=1,b=0,PayRule=1".
std::string GameBoxRuleLayer::getOptions() const {
    std::vector<std::string> pairs;
    for (const auto& option : _sheet.options)
        pairs.push_back(fmt::format("{}={}", option.key, _values.at(option.key)));
    if (_sheet.payRuleInOptions)
        pairs.push_back(fmt::format("{}={}", kPayRuleKey, _payRule));
    return join(pairs, ",");
}

// Also stores the choices, so call it when they are final.
CreateBoxInfo GameBoxRuleLayer::getCreateBoxInfo() {
    CreateBoxInfo info{.boxRound = _rounds, .options = getOptions(), .payRule = _payRule};
    if (_sheet.remembersIn)
        saveLocalOptions(info);
    return info;
}

} // namespace veruvu
