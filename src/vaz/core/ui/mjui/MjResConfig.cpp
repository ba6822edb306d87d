/*
 * Reads a tile set's property list into size records and builds the frame names of its pictures.
 * loadConfig has to succeed before the getters give useful answers, since names start with the
 * base name it stores and sizes come from its records. Wrong input, whether a malformed entry or
 * an enum value outside the known ones, ends in an exception rather than a default.
 */
#include "vaz/core/ui/mjui/MjResConfig.h"

#include "base/Text.h"
#include "engine/graphics/Textures.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Xml.h"

#include <fmt/core.h>

namespace veruvu::vaz {

namespace {

using namespace MjCardDef;

// A dot and three letters, as in ".cfg"; the name must be longer than this.
constexpr std::size_t kExtensionLength = 4;

/// A property-list dictionary alternates <key> elements and their values.
std::map<std::string, const XmlElement*, std::less<>> entriesOf(const XmlElement* dictionary) {
    // The values point into the parsed document, so the map must not outlive it. A null dictionary
    // gives an empty map, a last key without a value is dropped, and of two equal keys the later
    // wins.
    std::map<std::string, const XmlElement*, std::less<>> entries;
    for (std::size_t at = 0; dictionary && at + 1 < dictionary->children.size(); at += 2)
        entries[dictionary->children[at].text] = &dictionary->children[at + 1];
    return entries;
}

/// "{w,h}", blanks around it allowed.
Size parseSize(std::string_view text) {
    // Braces and the comma become blanks, so "{40,60}" splits into 40 and 60.
    auto numbers = splitWords(fill(trim(text), {{"{", " "}, {"}", " "}, {",", " "}}));
    if (numbers.size() != 2 || !parseNumber(numbers[0]) || !parseNumber(numbers[1]))
        throw std::runtime_error(fmt::format("the tile size \"{}\" is not two numbers", text));
    return {*parseNumber(numbers[0]), *parseNumber(numbers[1])};
}

const XmlElement& required(const std::map<std::string, const XmlElement*, std::less<>>& entries,
                           std::string_view key) {
    const auto found = entries.find(key);
    if (found == entries.end())
        throw std::runtime_error(fmt::format("the tile configuration has no \"{}\"", key));
    return *found->second;
}

MjSideRecord parseSide(const XmlElement& dictionary) {
    const auto entries = entriesOf(&dictionary);
    const auto thick = parseNumber(trim(required(entries, "cardThick").text));
    if (!thick)
        throw std::runtime_error("the tile thickness is not a number");
    // The order must match the fields of MjSideRecord, which are filled by position: standing
    // upright, standing across, lying upright, lying across, thickness.
    return {parseSize(required(entries, "bg_stand_v").text), parseSize(required(entries, "bg_stand_h").text),
            parseSize(required(entries, "bg_fall_v").text), parseSize(required(entries, "bg_fall_h").text),
            *thick};
}

std::string_view sideTag(Dir side, bool ownHand) {
    // The own hand has pictures of its own, whatever the side.
    if (ownHand)
        return "00";
    switch (side) {
    case BOTTOM:
        return "0";
    case RIGHT:
        return "1";
    case TOP:
        return "2";
    case LEFT:
        return "3";
    }
    // The empty tag marks a value outside the enum; getBgFrameName turns it into an exception.
    return {};
}

std::string_view faceTag(Face face) {
    return face == FRONT ? "front" : face == BACK ? "back" : "";
}

std::string_view postureTag(Stand posture) {
    switch (posture) {
    case STAND_VER:
        return "stand_v";
    case STAND_HOR:
        return "stand_h";
    case FALL_VER:
        return "fall_v";
    case FALL_HOR:
        return "fall_h";
    }
    return {};
}

} // namespace

Size MjSideRecord::sizeOf(Stand posture) const {
    switch (posture) {
    case STAND_VER:
        return standVer;
    case STAND_HOR:
        return standHor;
    case FALL_VER:
        return fallVer;
    case FALL_HOR:
        return fallHor;
    }
    throw std::runtime_error(" can not get config name by tag");
}

bool MjResConfig::loadConfig(std::optional<std::string_view> fileName) {
    if (!fileName || fileName->size() <= kExtensionLength)
        throw std::runtime_error("file name is nil");
    // "tiles.cfg" leaves "tiles", which finds the sheet here and later begins each frame name.
    const std::string base(fileName->substr(0, fileName->size() - kExtensionLength));
    if (!theTextures->find(base + ".png"))
        throw std::runtime_error("cannot find png file " + base + ".png");
    theTextures->loadSheet(base + ".plist");

    const auto document = parseXml(theResources->read(*fileName).value_or(""));
    if (!document)
        throw std::runtime_error(fmt::format("the tile configuration {} cannot be read", *fileName));
    const auto entries = entriesOf(document->child("dict"));
    // Sides are collected in a local array, so a bad entry throws before the members change. The
    // sheet is loaded by then and stays loaded.
    MjSideRecord sides[4];
    // The order of the names is the order of _sides, which getConfigByDir indexes by the distance
    // from BOTTOM.
    for (int side = 0; side < 4; ++side)
        sides[side] = parseSide(required(entries, std::array{"bottom", "right", "top", "left"}[side]));
    const auto scale = parseNumber(trim(required(entries, "scale").text));
    if (!scale)
        throw std::runtime_error("the tile scale is not a number");

    // The last entry that can be missing or malformed; parseSide throws before the assignment, so
    // an earlier configuration survives whole.
    _myHand = parseSide(required(entries, "myHand"));
    std::ranges::copy(sides, _sides.begin());
    _scale = *scale;
    _baseName = base;
    return true;
}

std::string MjResConfig::getBgFrameName(Dir side, Face face, Stand posture, bool ownHand) const {
    const auto sideName = sideTag(side, ownHand), faceName = faceTag(face), postureName = postureTag(posture);
    if (sideName.empty() || faceName.empty() || postureName.empty())
        throw std::runtime_error(" can not get config name by tag");
    // With base "tiles", RIGHT, FRONT and FALL_VER give "tiles/mjcard_1_front_fall_v.png"; for the
    // own hand the 1 becomes 00.
    return fmt::format("{}/mjcard_{}_{}_{}.png", _baseName, sideName, faceName, postureName);
}

std::string MjResConfig::getCardFrameName(MjCode code) const {
    if (MjCard::isNoTile(code))
        throw std::runtime_error(fmt::format(" can not get card frame name {}", code));
    // The code is written in lower-case hexadecimal without padding, so 26 appears as 1a.
    return fmt::format("{}/mjcard_face_{:x}.png", _baseName, code);
}

// The reference points into this object, so a later loadConfig changes what it shows.
const MjSideRecord& MjResConfig::getConfigByDir(Dir side, bool ownHand) const {
    if (ownHand)
        return _myHand;
    // Checked because the side becomes an array index below; the own hand has returned already and
    // needs no valid side.
    if (side < BOTTOM || side > LEFT)
        throw std::runtime_error(" can not get config name by tag");
    return _sides[side - BOTTOM];
}

Size MjResConfig::getPhysicalSize(Dir side, Stand posture, bool ownHand) const {
    return getConfigByDir(side, ownHand).sizeOf(posture);
}

double MjResConfig::getPhysicalThick(Dir side, bool ownHand) const {
    return getConfigByDir(side, ownHand).cardThick;
}

} // namespace veruvu::vaz
