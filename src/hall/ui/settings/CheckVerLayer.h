#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/ApiAnswer.h"
#include "hall/core/SocialAnswers.h"

namespace veruvu {

class Button;
class Label;

/// The versions of app, hall and resources, one line: "App v…  Plaza v…  Res v…". On the desktop build
/// the app's part is a fixed text.
std::string versionInfoText(bool desktop, std::string_view appVersion, std::string_view plazaVersion,
                            std::string_view resourceVersion);

/// The version dialog: the installed versions, a check with the update service, and the download of a
/// newer app once one was found in this run.
class CheckVerLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/checkver_layer";

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;

    void checkBtnClick();
    void onCheckUpdateCallback(const ApiAnswer<UpdateCheckAnswer>& answer);
    void showUpdateFound();
    void updateBtnClick();

    Node* _panel = nullptr;
    Button* _checkBtn = nullptr;
    Button* _updateBtn = nullptr;
    Label* _tip = nullptr;
    bool _closing = false;
};

} // namespace veruvu
