#pragma once

#include "engine/core/Scheduler.h"
#include "hall/common/DialogBase.h"
#include "hall/core/ApiAnswer.h"
#include "hall/core/EngagementAnswers.h"
#include "hall/ui/lottery/LotteryWheel.h"

namespace veruvu {

class AtlasLabel;
class Button;
class ImageView;
class Label;
class Layout;
class ListView;
class ScrollView;

/// The prize wheel. The ordinary wheel spends free draws that the centre grants and that the player may
/// also use only so often a day; the collection wheel charges a fee for each draw. Around the wheel: the
/// latest winners in an endless crawl, the rules, and the ways to earn more draws or the wallet. A won
/// reward shows in the reward popup; a won physical prize leads on to the prize exchange.
class LotteryLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/lottery_layer";
    static constexpr std::string_view kCollectionLayout = "ui/ui_3/collection_lottery_layer";
    /// Told when a draw answers with an item that stands on no slot: the prize is booked all the same.
    static constexpr std::string_view kPrizeOffWheel = "奖品已发放，请留意背包与奖品记录";

    explicit LotteryLayer(LotteryType type = LotteryType::Ordinary, Color backdrop = kDialogDimming);

private:
    struct Won {
        std::string name;
        int type = 0;
    };

    void onCreate() override;
    void onEnter() override;
    void onEnterTransitionFinish() override;
    void onExit() override;
    void onClose() override;

    void loadUI();
    void iniLotteryItems();
    void sendOpeningRequests();
    void enableLotteryBtns(bool on);

    void onLotteryBtnClick();
    bool mayDrawOrdinary();
    bool mayDrawCollection();
    void startSpin();
    void handleLotteryMessage(const ApiAnswer<LotteryDrawAnswer>& answer);
    void stopOnFailure(std::string_view text);
    void bookOrdinaryDraw(std::optional<int> drawsLeft);
    const LotteryItem* hasLotteryItem(int lotteryItemId) const;
    void getEaseAngle(const LotteryItem& item);
    void onLanded(const LotteryItem& item);
    void showRewardLayer(const LotteryItem& item);
    void showPrizeTipLayer();

    // The panels around the wheel.
    void handleLotteryCount(const ApiAnswer<LoginUserInfo>& answer);
    void handleLotteryFeeType(const ApiAnswer<LotteryFeeAnswer>& answer);
    void iniWealth();
    void handleLotteryDrawResults(const ApiAnswer<LotteryDrawResults>& answer);
    void iniWinList();
    void onWinListUpdate();
    void stopWinList();
    void crawlWinList();
    void onActivityRuleBtnClick();
    void iniActivityRule();
    void onApproachBtnClick();
    void iniApproachLayer();
    void onToApproachBtnClick(int approachId);
    void onRechargeBtnClick();

    LotteryType _type;
    LotteryConfig _config;
    std::optional<int> _lotteryId;
    /// Free draws left on the ordinary wheel; absent after an answer without the value.
    std::optional<int> _drawsLeft = 0;
    std::optional<Amount> _price;
    std::optional<Won> _won;
    std::vector<LotteryWinRecord> _winners;
    int _winRowsToFill = 0;
    double _winRowHeight = 0;
    /// How far the crawl moves back to show the second copy of the rows in place of the first.
    double _winCycle = 0;
    bool _ruleLoaded = false;
    bool _closing = false;
    Timer _winFill;

    Node* _panel = nullptr;
    Node* _wheel = nullptr;
    Layout* _outerAni = nullptr;
    Layout* _innerAni = nullptr;
    Layout* _waitingAni = nullptr;
    Button* _lotteryBtn = nullptr;
    Button* _ruleBtn = nullptr;
    Button* _approachBtn = nullptr;
    Button* _rechargeBtn = nullptr;
    Label* _totalNum = nullptr;
    ListView* _winList = nullptr;
    Node* _rulePanel = nullptr;
    ScrollView* _ruleScroll = nullptr;
    Label* _ruleText = nullptr;
    Node* _approachPanel = nullptr;
    ScrollView* _approachScroll = nullptr;
    NodePtr _approachTemplate;
    ImageView* _luckyBag = nullptr;
    ImageView* _costImg = nullptr;
    AtlasLabel* _costNum = nullptr;
    Node* _wanImg = nullptr;
    Node* _yiImg = nullptr;
};

/// The rules text of a wheel, from its add-on file; nothing when the file is missing.
std::optional<std::string> lotteryRuleText(LotteryType type);

/// Runs the way to more draws of that id; false when the app carries none of that id.
bool runLotteryApproach(int approachId);

} // namespace veruvu
