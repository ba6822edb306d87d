#include "engine/graphics/Textures.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Xml.h"

#include <fmt/core.h>

#include <set>
#include <thread>

namespace veruvu {

namespace {

constexpr double kUnusedPixelBudget = 2'000'000;
constexpr std::size_t kDecodingThreads = 4;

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

std::string singleDensityPath(std::string_view path) {
    const auto dot = path.rfind('.');
    return fmt::format("{}@1x{}", path.substr(0, dot), dot == std::string_view::npos ? "" : path.substr(dot));
}

Textures::~Textures() {
    for (const auto& [path, decoding] : _decoding)
        decoding.wait();
    for (const auto& decoding : _abandoned)
        decoding.wait();
}

void Textures::setDensity(std::optional<double> densest) {
    if (std::exchange(_densest, densest) == densest)
        return;
    // Screens that hold a picture keep it; the next to ask gets it at the new density. Loaded sheets keep
    // theirs.
    for (auto& [path, decoding] : _decoding)
        _abandoned.push_back(std::move(decoding));
    _decoding.clear();
    _files.clear();
}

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

    return made(path, [&]() -> ImagePtr {
        const auto bytes = read(path);
        return bytes ? Image::decode(*bytes, _densest) : nullptr;
    });
}

ImagePtr Textures::made(std::string_view name, const std::function<ImagePtr()>& make) {
    auto found = _files.find(name);
    if (found == _files.end()) {
        ImagePtr image;
        if (const auto making = _decoding.find(name); making != _decoding.end()) {
            image = making->second.get();
            _decoding.erase(making);
        }
        if (!image)
            image = make();
        if (!image)
            return nullptr;
        evictUnused();
        found = _files.emplace(name, Entry{std::move(image)}).first;
    }
    found->second.lastUse = ++_uses;
    return found->second.image;
}

void Textures::prepare(std::string name, std::function<ImagePtr()> make) {
    if (_files.contains(name) || _decoding.contains(name))
        return;
    auto promise = std::make_shared<std::promise<ImagePtr>>();
    _decoding.emplace(std::move(name), promise->get_future().share());
    std::thread([promise, make = std::move(make)] {
        ImagePtr image;
        try {
            image = make();
        } catch (...) {
            // Left null: it is made again where it is asked for.
        }
        promise->set_value(std::move(image));
    }).detach();
}

void Textures::prefetch(const std::vector<std::string>& paths) {
    // The files are read here, where the resources may be used; only the decoding moves to the threads.
    std::vector<std::pair<std::string, std::string>> files;
    std::set<std::string_view> named;
    for (const auto& path : paths)
        if (named.insert(path).second && !_files.contains(path) && !_decoding.contains(path) &&
            !isSheetFrame(path))
            if (auto bytes = read(path))
                files.emplace_back(path, std::move(*bytes));
    // One alone is decoded when it is asked for, as soon as a thread would do it.
    if (files.size() < 2)
        return;
    // The largest first, each to the thread with the least to do so far.
    std::ranges::sort(files, std::greater{}, [](const auto& file) { return file.second.size(); });
    const std::size_t threads = std::min<std::size_t>(files.size(), kDecodingThreads);
    std::vector<std::vector<std::pair<std::string, std::string>>> shares(threads);
    std::vector<std::size_t> loads(threads, 0);
    for (auto& file : files) {
        const auto least = std::ranges::min_element(loads) - loads.begin();
        loads[least] += file.second.size();
        shares[least].push_back(std::move(file));
    }
    for (auto& share : shares) {
        auto batch = std::make_shared<std::vector<std::pair<std::string, std::string>>>(std::move(share));
        auto decoded = std::make_shared<std::vector<std::promise<ImagePtr>>>(batch->size());
        for (std::size_t at = 0; at < batch->size(); ++at)
            _decoding.emplace((*batch)[at].first, (*decoded)[at].get_future().share());
        std::thread([batch, decoded, densest = _densest] {
            for (std::size_t at = 0; at < batch->size(); ++at) {
                ImagePtr image;
                try {
                    image = Image::decode((*batch)[at].second, densest);
                } catch (...) {
                    // Left null, as a picture that does not decode is.
                }
                (*decoded)[at].set_value(std::move(image));
            }
        }).detach();
    }
}

std::optional<std::string> Textures::read(std::string_view path) const {
    const auto file = theResources->locate(path);
    if (!file)
        return std::nullopt;
    // Only the one beside the file that wins, so that a picture put in an earlier folder is never passed
    // over for one made with the app.
    if (_densest && *_densest <= 1)
        if (const auto single = theResources->locate(singleDensityPath(path));
            single && single->parent_path() == file->parent_path())
            if (auto bytes = readFile(*single))
                return bytes;
    return readFile(*file);
}

bool Textures::isSheetFrame(std::string_view path) const {
    return std::ranges::any_of(_sheets, [&](const auto& sheet) { return sheet.second.contains(path); });
}

void Textures::loadSheet(std::string_view frameList) {
    if (_sheets.contains(frameList))
        return;
    const auto list = parseXml(theResources->read(frameList).value_or(""));
    // The frame boxes are in the file's pixels, so the sheet is cut at its own density, and each frame
    // then scaled on its own, so that no frame takes in its neighbours' edges.
    const auto bytes =
        list ? theResources->read(Path(frameList).replace_extension(".png").string()) : std::nullopt;
    const auto sheet = bytes ? Image::decode(*bytes) : nullptr;
    if (!list || !sheet)
        return logError("cannot load the sprite sheet {}", frameList);
    auto& frames = _sheets[std::string(frameList)];
    for (const auto& [name, frame] : entriesOf(entriesOf(list->child("dict"))["frames"]))
        if (const auto* box = entriesOf(frame)["frame"]) {
            const auto cut = sheet->cut(parseFrameBox(box->text, sheet->density()));
            frames[name] = _densest ? cut->atMost(*_densest) : cut;
        }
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
