/*
 * Collects the pages of the features into one list. Each add function is handed the same vector,
 * so the order of the calls in allPages is the order of the gallery, and a new feature needs both
 * its include and its call here.
 */
#include "gallery/AccountPages.h"
#include "gallery/ActivityPages.h"
#include "gallery/AuctionPages.h"
#include "gallery/BankPages.h"
#include "gallery/BoxPages.h"
#include "gallery/CommonPages.h"
#include "gallery/EnginePages.h"
#include "gallery/Gallery.h"
#include "gallery/LobbyPages.h"
#include "gallery/LoginPages.h"
#include "gallery/LotteryPages.h"
#include "gallery/MatchPages.h"
#include "gallery/MessagePages.h"
#include "gallery/PluginPages.h"
#include "gallery/PrivatePages.h"
#include "gallery/PrizePages.h"
#include "gallery/RankPages.h"
#include "gallery/SettingsPages.h"
#include "gallery/ShopPages.h"
#include "gallery/TablePages.h"
#include "gallery/TablePopupPages.h"
#include "gallery/TaskPages.h"
#include "gallery/VazPages.h"

namespace veruvu::gallery {

// Builds a fresh list on each call, which the caller owns; changing it does not affect a later
// call.
std::vector<Page> allPages() {
    std::vector<Page> pages;
    addEnginePages(pages);
    addCommonPages(pages);
    addLoginPages(pages);
    addAccountPages(pages);
    addBankPages(pages);
    addAuctionPages(pages);
    addLobbyPages(pages);
    addShopPages(pages);
    addPluginPages(pages);
    addMessagePages(pages);
    addRankPages(pages);
    addPrizePages(pages);
    addMatchPages(pages);
    addVazPages(pages);
    addBoxPages(pages);
    addPrivatePages(pages);
    addTablePopupPages(pages);
    addTablePages(pages);
    addTaskPages(pages);
    addActivityPages(pages);
    addLotteryPages(pages);
    addSettingsPages(pages);
    return pages;
}

Path showcaseFolder() {
    return VERUVU_SHOWCASE;
}

} // namespace veruvu::gallery
