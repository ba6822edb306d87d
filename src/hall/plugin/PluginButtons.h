#pragma once

#include "hall/plugin/PluginBtnLayer.h"

namespace veruvu {

/// The message centre's button: a red dot while letters are unread or the centre was not opened today.
class MessageBtnLayer final : public PluginBtnLayer {
public:
    MessageBtnLayer();

private:
    void onCreate() override;
    void onEnter() override;
    void onEnterTransitionFinish() override { refresh(); }
    void afterOpen() override { refresh(); }
    void refresh();
};

/// The task centre's button: a red dot and the count of rewards waiting to be claimed.
class TaskBtnLayer final : public PluginBtnLayer {
public:
    TaskBtnLayer();

private:
    void onEnter() override;
    void onEnterTransitionFinish() override { refresh(); }
    void afterOpen() override { refresh(); }
    /// The dot also while the daily task dialog has not been seen today.
    void refresh();
};

/// The activity centre's button: a red dot until the centre is opened on the day.
class ActivityBtnLayer final : public PluginBtnLayer {
public:
    ActivityBtnLayer();

private:
    void onCreate() override;
    void open() override;
};

/// The invite-code button: a red dot while the player has bound no code; once one is bound, a tap says so.
class RecommendBtnLayer final : public PluginBtnLayer {
public:
    RecommendBtnLayer();

private:
    void onEnter() override;
    void onEnterTransitionFinish() override;
    void open() override;
    void refresh();
};

/// The first-recharge offer's button: it sways, and shows while the centre says the offer is open.
class FirstRechargeBtnLayer final : public PluginBtnLayer {
public:
    FirstRechargeBtnLayer();

private:
    void onCreate() override;
    void onEnter() override;
    void sway();
};

/// The daily wheel's button: a brighter picture while today's turn has not been taken.
class LotteryBtnLayer final : public PluginBtnLayer {
public:
    LotteryBtnLayer();

private:
    void onCreate() override;
    void open() override;
    void choosePicture();
};

/// The button of the operator's web activity, with its picture and page from the extra-activity file. It
/// is dressed only when asked whether it shows.
class WebActivityLayer final : public PluginBtnLayer {
public:
    WebActivityLayer();
    bool isShowBtn() override;

private:
    void onCreate() override;
    void open() override;

    std::string _url;
};

} // namespace veruvu
