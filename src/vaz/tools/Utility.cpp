/*
 * Shortens names and amounts for display and saves pictures of nodes. Names are split by
 * charactersOf(), which gives each character its width, so GetShortName() measures and cuts by
 * characters instead of bytes. A screenshot is taken and saved at once, while its callback waits
 * for the end of a white flash.
 */
#include "vaz/tools/Utility.h"

#include "base/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Resources.h"

namespace veruvu::vaz::Utility {

namespace {

/// The length of the UTF-8 sequence that a byte leads; 0 for a byte that leads none.
int sequenceLength(unsigned char byte) {
    if (byte >= 1 && byte <= 127)
        return 1;
    if (byte >= 192 && byte <= 223)
        return 2;
    if (byte >= 224 && byte <= 239)
        return 3;
    if (byte >= 240 && byte <= 247)
        return 4;
    return 0;
}

struct Character {
    std::string_view bytes;
    int width;
};

// The pieces are views into the text, which must outlive them.
std::vector<Character> charactersOf(std::string_view text) {
    std::vector<Character> characters;
    for (std::size_t at = 0; at < text.size();) {
        const int length = sequenceLength(static_cast<unsigned char>(text[at]));
        // Bytes that lead no sequence, such as a stray 128 to 191 or a zero byte, are skipped and
        // add no width.
        if (length == 0) {
            ++at;
            continue;
        }
        // For a sequence broken off by the end of the text, substr gives the bytes there are, and
        // the step past the end stops the loop.
        characters.push_back({text.substr(at, length), length == 1 ? 1 : kWideCharacterWidth});
        at += length;
    }
    return characters;
}

constexpr double kScreenshotScale = 0.5;
constexpr int kFlashZOrder = 10000;
constexpr double kFlashHoldSeconds = 0.1;
constexpr double kFlashFadeSeconds = 0.5;

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == name.npos;
}

} // namespace

std::optional<std::string> GetShortName(std::optional<std::string_view> name, int maxWidth,
                                        std::optional<int> cutWidth) {
    if (!name)
        return std::nullopt;
    constexpr int kRoomForDots = 3;
    // With a width of 10 the cut is 7. Eleven Latin letters become seven and the dots, 9 wide. Six
    // wide characters count 12 and become four, since 6 is below the cut and 8 is not; the dots
    // make that exactly 10.
    const int cut = cutWidth.value_or(maxWidth - kRoomForDots);
    const auto characters = charactersOf(*name);
    int width = 0;
    for (const auto& character : characters)
        width += character.width;
    if (width <= maxWidth)
        return std::string(*name);
    std::string shortened;
    width = 0;
    for (const auto& character : characters) {
        shortened += character.bytes;
        // Tested after appending, so at least one character is kept even when the cut is zero or
        // negative.
        if ((width += character.width) >= cut)
            break;
    }
    return shortened + "..";
}

std::string getShortNum(std::int64_t amount) {
    constexpr std::int64_t kYi = 100000000, kWan = 10000;
    // The larger unit goes first, because such amounts would pass the next test too: 250000000
    // gives 2.5亿, 15000 gives 1.5万.
    if (amount >= kYi)
        return fmt::format("{:.1f}亿", static_cast<double>(amount) / kYi);
    if (amount >= kWan)
        return fmt::format("{:.1f}万", static_cast<double>(amount) / kWan);
    return std::to_string(amount);
}

void screenshot(Node& node, std::string_view fileName, std::function<void(const std::string&)> callback) {
    if (!isPlainFileName(fileName))
        return logError("a screenshot is saved under a plain file name only");
    // An owned copy, because the callback runs after this function has returned, when the caller's
    // view may be gone.
    const std::string name(fileName);
    // Taken before the flash layer is added, which keeps the white out of the picture.
    const auto picture = theDirector->snapshot(node, kScreenshotScale);
    if (!picture || !picture->save(theResources->writableFolder() / name))
        logError("cannot save the screenshot {}", name);

    auto& flash = addToScene<Layer>(kWhite);
    flash.setZOrder(kFlashZOrder);
    flash.runAction(act::sequence({act::delay(kFlashHoldSeconds), act::fadeOut(kFlashFadeSeconds),
                                   act::call([callback = std::move(callback), name] {
                                       if (callback)
                                           callback(name);
                                   }),
                                   act::removeSelf()}));
}

} // namespace veruvu::vaz::Utility
