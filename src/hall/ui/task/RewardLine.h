#pragma once

#include "hall/ui/task/TaskRules.h"

namespace veruvu {

class ListView;
class Node;

/// Fills a list of reward lines, one copy of `line` per package item that promises something; a line
/// without an amount is left out rather than drawn blank. Each line is widened to hold icon, amount and
/// caption. Returns the looks of the lines drawn, in order.
std::vector<PackageLook> fillRewardLines(ListView& list, const Node& line,
                                         const std::vector<QuestPackageItem>& items, double extraWidth = 0);

/// The first item of a list, taken out as the template of its lines; the list is left empty.
std::shared_ptr<Node> takeLineTemplate(ListView& list);

} // namespace veruvu
