#pragma once

#include "hall/common/DialogBase.h"
#include "host/Records.h"

namespace veruvu {

class LoadingBar;

/// The progress of one game's download or update. It follows the host's reports for that game and closes
/// when the download ends, fails or is declined on mobile data; cancelling only closes it.
class DownloadProgressLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/download_progress_layer";

    DownloadProgressLayer(Color backdrop, int gameId) : DialogBase(backdrop), _gameId(gameId) {}

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;

    void onUpdateStatusChanged(const GameAppInfo* app);

    int _gameId;
    Node* _panel = nullptr;
    LoadingBar* _bar = nullptr;
};

} // namespace veruvu
