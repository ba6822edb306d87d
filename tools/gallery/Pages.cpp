#include "gallery/AccountPages.h"
#include "gallery/BoxPages.h"
#include "gallery/CommonPages.h"
#include "gallery/EnginePages.h"
#include "gallery/Gallery.h"
#include "gallery/LobbyPages.h"
#include "gallery/LoginPages.h"
#include "gallery/PluginPages.h"
#include "gallery/TablePages.h"
#include "gallery/TablePopupPages.h"
#include "gallery/VazPages.h"

namespace veruvu::gallery {

std::vector<Page> allPages() {
    std::vector<Page> pages;
    addEnginePages(pages);
    addCommonPages(pages);
    addLoginPages(pages);
    addAccountPages(pages);
    addLobbyPages(pages);
    addPluginPages(pages);
    addVazPages(pages);
    addBoxPages(pages);
    addTablePopupPages(pages);
    addTablePages(pages);
    return pages;
}

Path showcaseFolder() {
    return VERUVU_SHOWCASE;
}

} // namespace veruvu::gallery
