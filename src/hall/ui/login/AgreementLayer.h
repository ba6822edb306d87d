#pragma once

#include "hall/common/DialogBase.h"

namespace veruvu {

/// The user agreement, in a web view on phones. Closing it in any way counts as agreeing, and ticks the
/// login scene's agreement box.
class AgreementLayer final : public DialogBase {
public:
    /// The setting that names the mobile web host, and the page's path on it.
    static constexpr std::string_view kHostSetting = "mobileSiteUrl";
    static constexpr std::string_view kPagePath = "/notice/userargeement_client.html";

    static std::string pageUrl();

private:
    void onCreate() override;
    void onEnter() override;
    void onClose() override;

    Node* _panel = nullptr;
};

} // namespace veruvu
