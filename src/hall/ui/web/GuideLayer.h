#pragma once

#include "base/Record.h"
#include "hall/common/DialogBase.h"

#include <map>
#include <vector>

namespace veruvu {

/// One button of a guide page, centred at a share of the page picture's size from its bottom left.
struct GuideButtonEntry {
    std::string btnPath;
    double x = 0;
    double y = 0;
    std::optional<int> event;
    std::string srcPath;
    std::string url;

    VERUVU_FIELDS(btnPath, x, y, event, srcPath, url)
};

/// One page of the first-login guide.
struct GuideRuleEntry {
    int page = 0;
    std::string imgPath;
    /// Absent: the picture takes no taps.
    std::optional<int> event;
    std::string srcPath;
    std::string url;
    std::vector<GuideButtonEntry> btns;

    VERUVU_FIELDS(page, imgPath, event, srcPath, url, btns)
};

struct GuideRules {
    std::vector<GuideRuleEntry> guideConfig;

    VERUVU_FIELDS(guideConfig)
};

/// The first-login guide: full-screen picture pages with buttons that turn pages, open a screen, run an app
/// link or open a web page. Pages are numbered from 1; a missing number is stepped over.
class GuideLayer final : public DialogBase {
public:
    static constexpr std::string_view kFile = "config/GuideRule.json";
    static constexpr std::string_view kLayout = "ui/ui_3/guide_layer";

    /// The page shown, or nothing when there is none.
    std::optional<int> currentPage() const { return _current; }

private:
    void onCreate() override;
    void onEnter() override;
    void onClose() override;

    void addPage(const GuideRuleEntry& entry);
    void run(std::optional<int> event, const std::string& srcPath, const std::string& url);
    void turnTo(std::optional<int> page);

    std::map<int, Node*> _pages;
    std::optional<int> _current;
    bool _closed = false;
};

} // namespace veruvu
