/*
 * Decides which children of a game tree node the hall shows, splits them into main and sub games,
 * and finds their icon pictures and column positions. `countMainAndSubGame` filters by channel and
 * wealth, then sorts by the `uiBehaveId`, whose high part selects the list and whose low part
 * names the icon. The functions keep no state of their own.
 */
#include "hall/ui/lobby/HallGameList.h"

#include "base/Log.h"
#include "base/Text.h"

#include <cmath>

namespace veruvu {

namespace {

using namespace ServiceString::GameDefine;

constexpr int kIconIdDivisor = 100000000;
constexpr double kColumnGap = 25;

/// The number at the start of the text, if it starts with one.
std::optional<Amount> leadingNumber(std::string_view text) {
    // Text after the digits is ignored: " -12abc" gives -12, while "abc", "-" and an empty text
    // give nothing.
    const auto trimmed = trim(text);
    if (trimmed.empty())
        return std::nullopt;
    Amount value = 0;
    std::size_t at = trimmed.front() == '-' ? 1 : 0;
    if (at == trimmed.size() || !std::isdigit(static_cast<unsigned char>(trimmed[at])))
        return std::nullopt;
    for (; at < trimmed.size() && std::isdigit(static_cast<unsigned char>(trimmed[at])); ++at)
        value = value * 10 + (trimmed[at] - '0');
    return trimmed.front() == '-' ? -value : value;
}

bool isBlackListed(const GameTreeNode& node, const NodeViewer& viewer) {
    const auto& black = node.GetBlackChannel();
    if (black.empty())
        return false;
    const auto holds = [&](const std::string& word) {
        // Matches anywhere inside the black list text. An empty word is skipped, since `find`
        // would report it in every text.
        return !word.empty() && black.find(word) != black.npos;
    };
    return holds(viewer.appChannel) || holds(viewer.platformName);
}

// Both ends belong to the range: "100~500" shuts out 50 and 501 but not 100 or 500. "100" and
// "100~" set just a lower limit, and without a lower number nothing is shut out.
bool isOutsideWealthRange(const GameTreeNode& node, Amount wealth) {
    const std::string_view range = node.GetValidWealthRange();
    const auto tilde = range.find('~');
    const auto lower = leadingNumber(range.substr(0, tilde));
    if (!lower)
        return false;
    const auto upper = tilde == range.npos ? std::nullopt : leadingNumber(range.substr(tilde + 1));
    return wealth < *lower || (upper && wealth > *upper);
}

} // namespace

bool isNodeVisible(const GameTreeNode& node, const NodeViewer& viewer) {
    return !isBlackListed(node, viewer) && !isOutsideWealthRange(node, viewer.wealth);
}

// The lists point to the node's own children, keep their order, and must not outlive the tree.
HallGameLists countMainAndSubGame(const GameTreeNode& node, const NodeViewer& viewer) {
    HallGameLists lists;
    for (int index = 0; index < node.GetChildCount(); ++index) {
        const auto& child = node.GetChild(index);
        cclog("ID:{},NodeData:{},Type:{},uiBehaveId:{}", child.GetId(), child.GetData(),
              static_cast<int>(child.GetType()), child.GetUiBehaveId());
        if (!isNodeVisible(child, viewer))
            continue;
        (isMainGameIcon(child.GetUiBehaveId()) ? lists.mainGame : lists.subGame).push_back(&child);
    }
    return lists;
}

// The id 100000012 gives icon 12 and belongs to the sub games; a plain 12 gives the same icon
// among the main games.
int gameIconId(int uiBehaveId) {
    return uiBehaveId % kIconIdDivisor;
}

bool isMainGameIcon(int uiBehaveId) {
    return uiBehaveId / kIconIdDivisor == 0;
}

// An icon id comes first, then the logo of a game, in the big size alone, then the picture of a
// category. Other nodes, and a category node without its info, get none.
std::optional<std::string> gameIconPicture(const GameTreeNode& node, const CategoryInfo* category, bool big) {
    const int icon = gameIconId(node.GetUiBehaveId());
    const std::string_view size = big ? "main" : "sub";
    if (icon > 0)
        return fmt::format("images/addin/gametree/uibehave/{}/{}.png", size, icon);
    if (big && node.GetType() == GTI_GAME)
        return fmt::format("images/addin/game/logo/main/{}.png", node.GetData());
    if (node.GetType() != GTI_CATEGORY || !category)
        return std::nullopt;
    if (category->GetType() == CATEGORY_TYPE_MATCH)
        return fmt::format("images/addin/category/main/match_{}_btn.png", size);
    return fmt::format("images/addin/category/{}/{}.png", size, category->GetID());
}

// Rounded down to a whole number, and negative for a column higher than the strip: 121 in a strip
// of 100 gives -11.
double columnBottom(Size column, Size strip) {
    return std::floor((strip.height - column.height) / 2);
}

// Lower left corners of one centred row, or nothing when it does not fit. Three columns 200 wide
// take 650 with their gaps: a strip of 800 puts them at 75, 300 and 525, one of 640 is too narrow.
// A count of 0 gives an empty list.
std::optional<std::vector<Vec2>> centredColumns(int count, Size column, Size strip) {
    const double taken = count * column.width + std::max(0, count - 1) * kColumnGap;
    if (count * column.width > strip.width || taken > strip.width)
        return std::nullopt;
    const double left = std::floor((strip.width - taken) / 2);
    const double bottom = columnBottom(column, strip);
    std::vector<Vec2> corners;
    corners.reserve(count);
    for (int index = 0; index < count; ++index)
        corners.push_back({left + index * (column.width + kColumnGap), bottom});
    return corners;
}

} // namespace veruvu
