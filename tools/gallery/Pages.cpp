#include "gallery/CommonPages.h"
#include "gallery/EnginePages.h"
#include "gallery/Gallery.h"
#include "gallery/VazPages.h"

namespace veruvu::gallery {

std::vector<Page> allPages() {
    std::vector<Page> pages;
    addEnginePages(pages);
    addCommonPages(pages);
    addVazPages(pages);
    return pages;
}

Path showcaseFolder() {
    return VERUVU_SHOWCASE;
}

} // namespace veruvu::gallery
