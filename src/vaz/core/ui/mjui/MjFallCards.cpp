/*
 * Builds one meld of face-up or face-down tiles, a chi, peng or gang, as a node whose children are
 * the tile sprites. Each setter clears the previous meld, adds its tiles through addTile, and lets
 * lineUp place those that lie side by side. The fourth tile of a stacked kong stays out of that
 * row and is placed on a tile already lined up. The setters also record the meld's width, measured
 * from the node's origin along the row.
 */
#include "vaz/core/ui/mjui/MjFallCards.h"

#include "vaz/core/ui/mjui/MjLayout.h"

namespace veruvu::vaz {

using namespace MjCardDef;

namespace {

constexpr int kKongTiles = 4;
constexpr int kTopZOrder = 10;

bool isAcross(GangMode mode) {
    return mode == GANG_HOR1 || mode == GANG_HOR2 || mode == GANG_HOR3 || mode == GANG_HOR4;
}

/// The faces of the upright tiles and of the pair across, by the way a kong lies across.
std::pair<Face, std::array<Face, 2>> acrossFaces(GangMode mode) {
    // The first face is for the two upright tiles; the pair holds the lower and then the upper
    // tile lying across.
    switch (mode) {
    case GANG_HOR2:
        return {BACK, {BACK, FRONT}};
    case GANG_HOR3:
        return {BACK, {BACK, BACK}};
    case GANG_HOR4:
        return {FRONT, {FRONT, BACK}};
    default:
        return {FRONT, {FRONT, FRONT}};
    }
}

/// The faces of four tiles, the fourth of which lies on the second.
std::array<Face, kKongTiles> stackedFaces(GangMode mode) {
    switch (mode) {
    case GANG_DOUBLE2:
        return {FRONT, FRONT, FRONT, BACK};
    case GANG_DOUBLE3:
        return {FRONT, FRONT, FRONT, FRONT};
    case GANG_DOUBLE4:
        return {BACK, BACK, BACK, BACK};
    case GANG_DOUBLE1:
    default:
        return {BACK, BACK, BACK, FRONT};
    }
}

/// Where the second tile of a pair across lies on the first.
Vec2 onTopOfAcross(Dir side, double height) {
    // The shift points away from the player of that side, towards the middle of the table.
    switch (side) {
    case RIGHT:
        return {-height, 0};
    case TOP:
        return {0, -height};
    case LEFT:
        return {height, 0};
    case BOTTOM:
    default:
        return {0, height};
    }
}

} // namespace

std::shared_ptr<MjFallCards> MjFallCards::createWithData(std::string_view configFile, Dir side, Face face,
                                                         Stand /*posture*/, bool ownHand) {
    auto config = std::make_shared<MjResConfig>();
    config->loadConfig(configFile);
    return make<MjFallCards>(std::move(config), side, face, ownHand);
}

MjFallCards::MjFallCards(std::shared_ptr<const MjResConfig> config, Dir side, Face face, bool ownHand)
    : _config(std::move(config)), _side(side), _face(face), _ownHand(ownHand) {
    setAnchor({0, 0});
}

// The tile is kept twice, as a child that is drawn and in _cards, whose order is the one
// getCardSpxByIndex counts in.
MjSprite& MjFallCards::addTile(MjCode code, Face face, Stand posture) {
    auto tile = make<MjSprite>(_config, code, _side, posture, _ownHand);
    tile->setFace(face);
    auto& added = addChild(tile);
    _cards.push_back(std::move(tile));
    return added;
}

// Counts from 1; an index of 0 or beyond the last tile gives null.
MjSprite* MjFallCards::getCardSpxByIndex(int index) const {
    return index >= 1 && index <= getCardsCnt() ? _cards[index - 1].get() : nullptr;
}

void MjFallCards::cleanCards() {
    // The list is emptied before the tiles are detached, so it never holds a tile that has left
    // the node.
    for (const auto& tile : std::exchange(_cards, {}))
        tile->removeFromParent();
    _width = 0;
}

// Takes the extents from the tiles themselves, because one lying across fills a different length
// than an upright one. Returns the centre of the last tile, or 0 for an empty row.
double MjFallCards::lineUp(const std::vector<MjSprite*>& inRow) {
    std::vector<double> extents;
    extents.reserve(inRow.size());
    for (const auto* tile : inRow)
        extents.push_back(extentAlongRow(_side, tile->size()));
    const auto centres = meldCentres(extents, _space);
    for (std::size_t at = 0; at < inRow.size(); ++at)
        inRow[at]->setPosition(alongRow(_side, centres[at]));
    return centres.empty() ? 0 : centres.back();
}

void MjFallCards::setCardChi(MjCode code) {
    cleanCards();
    std::vector<MjSprite*> row;
    // The code names the middle tile: 0x15 lays out 0x14, 0x15 and 0x16. The casts are needed
    // because the arithmetic yields int and the list must have one type.
    for (const MjCode each : {MjCode(code - 1), code, MjCode(code + 1)})
        row.push_back(&addTile(each, FRONT, FALL_VER));
    _width = lineUp(row) + extentAlongRow(_side, row[1]->size()) / 2;
}

void MjFallCards::setCardPeng(MjCode code, int flagIndex, PengMode mode) {
    cleanCards();
    std::vector<MjSprite*> row;
    // Only the tile at flagIndex, counted from 1, lies across, and only in PENG_HOR.
    for (int index = 1; index <= 3; ++index)
        row.push_back(&addTile(code, FRONT, mode == PENG_HOR && index == flagIndex ? FALL_HOR : FALL_VER));
    if (flagIndex < 1 || flagIndex > 3)
        return;
    _width = lineUp(row) + extentAlongRow(_side, row[1]->size()) / 2;
}

void MjFallCards::setCardGang(MjCode code, int flagIndex, GangMode mode) {
    cleanCards();
    const bool concealed = flagIndex == kConcealed;
    // A concealed kong has no tile to lay across: it shows three backs with one face on top.
    if (concealed && isAcross(mode))
        mode = GANG_DOUBLE1;
    // The old meld is already gone, so a position outside 1 to 4 leaves the node empty.
    if (!concealed && (flagIndex < 1 || flagIndex > kKongTiles))
        return;

    std::vector<MjSprite*> row;
    if (isAcross(mode)) {
        // A kong lying across has three places in its row, since the fourth tile shares one of
        // them.
        if (flagIndex > 3)
            return;
        const auto [upright, pair] = acrossFaces(mode);
        MjSprite* second = nullptr;
        for (int slot = 1; slot <= 3; ++slot) {
            if (slot != flagIndex) {
                row.push_back(&addTile(code, upright, FALL_VER));
                continue;
            }
            row.push_back(&addTile(code, pair[0], FALL_HOR));
            // Left out of the row so that it takes no place of its own. With flagIndex 2 it
            // becomes the third tile of _cards, before the last upright one.
            second = &addTile(code, pair[1], FALL_HOR);
        }
        lineUp(row);
        // Each slot added exactly one tile to the row, so this is the lower tile of the pair. Its
        // position is only valid after lineUp.
        const MjSprite& first = *row[flagIndex - 1];
        second->setPosition(first.position() + onTopOfAcross(_side, first.getPhysicalSize().height));
    } else if (mode == GANG_NORMAL) {
        // This is the one layout that uses the face given at construction; flagIndex does not
        // change it.
        for (int index = 0; index < kKongTiles; ++index)
            row.push_back(&addTile(code, _face, FALL_VER));
        lineUp(row);
    } else {
        const auto faces = stackedFaces(mode);
        for (int index = 0; index < 3; ++index)
            row.push_back(&addTile(code, faces[index], FALL_VER));
        lineUp(row);
        auto& onTop = addTile(code, faces[3], FALL_VER);
        // The top tile rests on the middle one, raised by a tile's thickness, and the higher z
        // order draws it over the row.
        onTop.setPosition(row[1]->position() + Vec2{0, row[1]->getPhysicalThick()});
        onTop.setZOrder(kTopZOrder);
    }
    // The length of the position gives the distance from the origin whichever way the row runs for
    // this side.
    _width = row.back()->position().length() + extentAlongRow(_side, row.front()->size()) / 2;
}

} // namespace veruvu::vaz
