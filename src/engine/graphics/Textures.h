#pragma once

#include "base/Service.h"
#include "engine/graphics/Image.h"

#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

namespace veruvu {

/// Where a picture may also be kept at one pixel per point, beside its denser file: "a/b.png" has
/// "a/b@1x.png". A window that needs no more reads that one, a quarter of the pixels to decode.
std::string singleDensityPath(std::string_view path);

/// Loads pictures by resource path and keeps the recently used ones, along with the frames of sprite sheets.
class Textures {
public:
    Textures() = default;
    /// Waits for the pictures still being decoded, which hold on to the toolkit.
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    /// A frame of a loaded sheet, else a picture file. A missing one is logged as an error and gives null.
    ImagePtr get(std::string_view path);
    /// The same for a picture that may be absent.
    ImagePtr find(std::string_view path);
    /// A picture made from loaded ones, such as a blurred backdrop, kept under its name as a loaded one is
    /// and given up as they are when unused; `make` runs only when it is not kept.
    ImagePtr made(std::string_view name, const std::function<ImagePtr()>& make);
    /// Starts making such a picture on a thread of its own, so that the first to ask for it finds it made,
    /// or waits for what is left of the work. `make` may use nothing but what it holds.
    void prepare(std::string name, std::function<ImagePtr()> make);
    /// Starts decoding, on threads of their own, the pictures that are not loaded yet, so that a screen
    /// that is about to ask for all of them waits for the largest alone.
    void prefetch(const std::vector<std::string>& paths);

    /// Pictures denser than this are kept at this density: the most that the window can show. Unset keeps
    /// each at its file's density. Pictures loaded at another density are loaded again when next asked for.
    void setDensity(std::optional<double> densest);
    std::optional<double> density() const { return _densest; }

    /// Makes the frames of a sheet available by name; `frameList` is the ".plist" beside the sheet's ".png".
    void loadSheet(std::string_view frameList);
    void unloadSheet(std::string_view frameList);

private:
    struct Entry {
        ImagePtr image;
        std::uint64_t lastUse = 0;
    };

    /// The file of a picture that suits the density wanted.
    std::optional<std::string> read(std::string_view path) const;
    void evictUnused();
    bool isSheetFrame(std::string_view path) const;

    std::map<std::string, Entry, std::less<>> _files;
    std::map<std::string, std::shared_future<ImagePtr>, std::less<>> _decoding;
    /// Decodings for a density no longer wanted, which are waited for before the toolkit goes.
    std::vector<std::shared_future<ImagePtr>> _abandoned;
    std::optional<double> _densest;
    std::map<std::string, std::map<std::string, ImagePtr, std::less<>>, std::less<>> _sheets;
    std::uint64_t _uses = 0;
};

inline Service<Textures> theTextures;

} // namespace veruvu
