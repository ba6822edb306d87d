// Synthesises the catalogues in res/sounds to MP3 files. See docs/art.md.

#include "Manifest.h"
#include "base/Log.h"
#include "engine/layout/Expansion.h"
#include "sound/Synth.h"

using namespace veruvu;

namespace {

// The first catalogue that fails to parse throws, so the files after it are not processed.
// Synthesis is passed to the manifest as a callback and costs nothing unless update calls it.
void buildAll(const Path& sourceFolder, const Path& outputFolder) {
    const Manifest manifest(sourceFolder, outputFolder);
    for (const auto& file : filesBelow(sourceFolder / "sounds", ".xml")) {
        std::string error;
        auto catalogue = parseXml(readFile(file).value_or(""), &error);
        if (!catalogue)
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error));
        // Created anew for each file, so one catalogue's definitions cannot leak into the next.
        Definitions definitions;
        definitions.takeFrom(*catalogue);
        // Must precede the loop below, so that both the recipe and the synthesis see expanded
        // sounds.
        expandChildren(*catalogue, definitions);
        for (const auto& sound : catalogue->children)
            manifest.update(sound.attribute("path"), recipeOf(sound),
                            [&] { return encodeMp3(synthesise(sound)); });
    }
}

} // namespace

int main(int argc, char** argv) {
    // The program name plus two folders makes 3. Wrong usage exits with 2, a failed build with 1.
    if (argc != 3)
        return fmt::print(stderr, "usage: veruvu-sound SOURCE_RES OUTPUT_RES\n"), 2;
    return guarded("veruvu-sound", [&] { buildAll(argv[1], argv[2]); }) ? 0 : 1;
}
