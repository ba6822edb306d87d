#include "engine/graphics/Textures.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Xml.h"

namespace veruvu {

namespace {

constexpr double kUnusedPixelBudget = 3'000'000;

double pixelCount(const Image& image) {
    const Size size = image.naturalSize();
    return size.width * size.height * image.density() * image.density();
}

/// A property-list dictionary alternates <key> elements and their values.
std::map<std::string, const XmlElement*> entriesOf(const XmlElement* dictionary) {
    std::map<std::string, const XmlElement*> entries;
    for (std::size_t at = 0; dictionary && at + 1 < dictionary->children.size(); at += 2)
        entries[dictionary->children[at].text] = &dictionary->children[at + 1];
    return entries;
}

/// Reads "{{x,y},{w,h}}", which is in pixels.
Rect parseFrameBox(std::string_view text, double density) {
    auto numbers = splitWords(fill(text, {{"{", " "}, {"}", " "}, {",", " "}}));
    numbers.resize(4);
    const auto at = [&](int index) { return parseNumber(numbers[index]).value_or(0) / density; };
    return {at(0), at(1), at(2), at(3)};
}

} // namespace

ImagePtr Textures::get(std::string_view path) {
    auto image = find(path);
    if (!image)
        logError("missing picture {}", path);
    return image;
}

ImagePtr Textures::find(std::string_view path) {
    for (const auto& [name, frames] : _sheets)
        if (const auto frame = frames.find(path); frame != frames.end())
            return frame->second;

    auto found = _files.find(path);
    if (found == _files.end()) {
        const auto bytes = theResources->read(path);
        auto image = bytes ? Image::decode(*bytes) : nullptr;
        if (!image)
            return nullptr;
        evictUnused();
        found = _files.emplace(path, Entry{std::move(image)}).first;
    }
    found->second.lastUse = ++_uses;
    return found->second.image;
}

void Textures::loadSheet(std::string_view frameList) {
    if (_sheets.contains(frameList))
        return;
    const auto list = parseXml(theResources->read(frameList).value_or(""));
    const auto sheet = list ? find(Path(frameList).replace_extension(".png").string()) : nullptr;
    if (!list || !sheet)
        return logError("cannot load the sprite sheet {}", frameList);
    auto& frames = _sheets[std::string(frameList)];
    for (const auto& [name, frame] : entriesOf(entriesOf(list->child("dict"))["frames"]))
        if (const auto* box = entriesOf(frame)["frame"])
            frames[name] = sheet->cut(parseFrameBox(box->text, sheet->density()));
}

void Textures::unloadSheet(std::string_view frameList) {
    _sheets.erase(std::string(frameList));
}

void Textures::evictUnused() {
    std::vector<decltype(_files)::iterator> unused;
    for (auto entry = _files.begin(); entry != _files.end(); ++entry)
        if (entry->second.image.use_count() == 1)
            unused.push_back(entry);
    std::ranges::sort(unused, std::greater{}, [](auto entry) { return entry->second.lastUse; });
    double kept = 0;
    for (const auto entry : unused)
        if (kept += pixelCount(*entry->second.image); kept > kUnusedPixelBudget)
            _files.erase(entry);
}

} // namespace veruvu
