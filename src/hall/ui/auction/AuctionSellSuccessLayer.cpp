/*
 * Shows the code of a lot just put up for auction and offers a text with it for the clipboard.
 * Closing and copying both end in onClose, which makes the parent auction house fetch its package
 * again before the layer goes.
 */
#include "hall/ui/auction/AuctionSellSuccessLayer.h"

#include "engine/core/Shell.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/ui/auction/AuctionHouseLayer.h"
#include "hall/ui/auction/AuctionText.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/AppShell.h"
#include "host/Plaza.h"

namespace veruvu {

namespace {

/// The configured game's name; empty when the app is a hall of many games.
std::string ownGameName() {
    const int gameId = theHostConfig->GetGameId();
    // Game id 0 and an id without a game both give an empty name, for which auctionShareText puts
    // in the client's name.
    const auto* game = gameId != 0 ? theObjectMgr->GetGame(gameId) : nullptr;
    return game ? game->GetName() : std::string();
}

} // namespace

std::shared_ptr<AuctionSellSuccessLayer> AuctionSellSuccessLayer::createWithData(std::string code) {
    return make<AuctionSellSuccessLayer>(std::move(code));
}

void AuctionSellSuccessLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
    ui.find<Button>("exit_btn").onTap([this] { onClose(); });
    ui.find<Button>("copy_order_btn").onTap([this] { copyCode(); });
    ui.find<Label>("order_text").setText(_code);
}

void AuctionSellSuccessLayer::onEnter() {
    showEnterAnimation(*_panel);
}

void AuctionSellSuccessLayer::onClose() {
    // Keeps a second tap during the close animation from sending another package request.
    if (isClosing())
        return;
    theAudioMgr->playClick();
    if (auto* house = dynamic_cast<AuctionHouseLayer*>(parent()))
        house->refreshMinePackage();
    runCloseAnimationAndRemove(*_panel);
}

void AuctionSellSuccessLayer::copyCode() {
    // On Windows the bare code is copied, elsewhere the configured text with game name and code.
    theAppDelegateBase->copyToClipboard(
        auctionShareText(_code, theShell->is(Platform::Windows), ownGameName()));
    ToastLayer::show(ClientString::STRING_COPY_RIGHT);
    onClose();
}

} // namespace veruvu
