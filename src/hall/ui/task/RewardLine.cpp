/*
 * Turns quest package items into list rows by cloning a template line. Where the template is the
 * list's own first row, takeLineTemplate has to run first, since filling empties the list.
 */
#include "hall/ui/task/RewardLine.h"

#include "engine/widget/Widgets.h"

namespace veruvu {

std::shared_ptr<Node> takeLineTemplate(ListView& list) {
    // Holding the line before the list is emptied keeps it alive; an empty list gives null.
    auto line = list.children().empty() ? nullptr : list.children().front();
    list.removeAllChildren();
    list.setScrollBarEnabled(false);
    return line;
}

std::vector<PackageLook> fillRewardLines(ListView& list, const Node& line,
                                         const std::vector<QuestPackageItem>& items, double extraWidth) {
    list.removeAllChildren();
    std::vector<PackageLook> drawn;
    for (const auto& item : items) {
        auto look = packageLookOf(item);
        if (look.amount <= 0)
            continue;
        auto copy = line.clone();
        auto& icon = copy->find<ImageView>("item_reward");
        icon.loadTexture(look.icon);
        auto& amount = copy->find<Label>("reward_count");
        amount.setText(std::to_string(look.amount));
        auto& caption = copy->find<Label>("reward_text");
        caption.setText(look.caption);
        caption.setVisible(!look.caption.empty());
        // Measured once icon and texts are set, as their sizes follow from them. A line only
        // grows: 180 needed leaves a line of 200 as it is.
        const double needed = icon.size().width + amount.size().width + caption.size().width + extraWidth;
        if (copy->size().width < needed)
            copy->setSize({needed, copy->size().height});
        list.addChild(std::move(copy));
        drawn.push_back(std::move(look));
    }
    return drawn;
}

} // namespace veruvu
