/*
 * Builds a picker from the account list kept in theHallDataMgr, which must be set before the layer
 * enters. onCreate keeps the layout's first row as a model, and fill clones it per account once
 * the enter animation calls back. A tap goes through pick, where the presence of a token decides
 * between mobile and guest login.
 */
#include "hall/ui/login/AccountListLayer.h"

#include "engine/widget/Widgets.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/login/LoginWays.h"

namespace veruvu {

namespace {
constexpr std::string_view kLayout = "ui/ui_3/account_list_layer";
/// Rows of accounts that may not log in stay readable but plainly out of reach.
constexpr int kDisabledOpacity = 120;
} // namespace

std::shared_ptr<AccountListLayer> AccountListLayer::createWithData(std::optional<std::string> token) {
    return make<AccountListLayer>(std::move(token));
}

void AccountListLayer::onAccountBtnClick(const LoginAccountEntry& entry, std::string_view token,
                                         std::string_view number) {
    logInWithMobileEntry(entry, token, number);
}

void AccountListLayer::onCreate() {
    setName("AccountListLayer");
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    ui.find<Button>("cancel_btn").onTap([this] { onClose(); });
    _list = &ui.find<ListView>("account_list");
    // The shared pointer keeps the model row alive after the list is emptied on the next line.
    _rowModel = _list->item(0).shared();
    _list->removeAllChildren();
}

void AccountListLayer::onEnter() {
    showEnterAnimation(*_panel, [this] { fill(); });
}

void AccountListLayer::onClose() {
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_panel);
}

void AccountListLayer::fill() {
    const auto& accounts = theHallDataMgr->accountList;
    // With no list or an empty one there is nothing to pick, so the dialog closes itself.
    if (!accounts || accounts->empty())
        return onClose();
    // Accounts A and C allowed, B and D not, read in the order A, B, C, D, end up as C, A, B, D.
    for (const auto& entry : *accounts) {
        auto row = _rowModel->clone<Button>();
        row->setTag(static_cast<int>(entry.UserId.value_or(0)));
        row->find<Label>("item_text").setText(entry.NickName);
        const bool allowed = entry.mayLogIn();
        row->setEnabled(allowed);
        if (!allowed)
            row->setOpacity(kDisabledOpacity);
        if (allowed)
            row->onTap([this, entry] { pick(entry); });
        // Each account that may log in goes to the top, so the last of them stands first.
        _list->insertItem(row, allowed ? 0 : _list->itemCount());
    }
}

void AccountListLayer::pick(const LoginAccountEntry& entry) {
    // Only the presence of the token counts: an empty string still means mobile mode.
    if (_token)
        return onAccountBtnClick(entry, *_token, _number);
    logInAsGuestEntry(entry);
}

} // namespace veruvu
