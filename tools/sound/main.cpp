// Synthesises the catalogues in res/sounds to MP3 files.
//
// Each <Sound path="sound/x.mp3" [seconds="S"]> mixes its parts, each starting at="S" with gain="G":
//   <Notes notes="C5 - E5" beat="S" ring="S"/>      plucked notes; "-" is a rest of one beat
//   <Sweep from="HZ" to="HZ" seconds="S"/>           a falling or rising tone
//   <Noise seconds="S" brightness="0..1"/>           a rustle, from a rumble to a hiss
//   <Speech text="一对" voice="male|female"/>       a spoken call, by espeak-ng
// A file that already lies at the same path among the sources is the operator's, and is not made.

#include "Manifest.h"
#include "base/Log.h"
#include "engine/layout/Expansion.h"
#include "sound/Synth.h"

using namespace veruvu;

namespace {

void buildAll(const Path& sourceFolder, const Path& outputFolder) {
    const Manifest manifest(sourceFolder, outputFolder);
    for (const auto& file : filesBelow(sourceFolder / "sounds", ".xml")) {
        std::string error;
        auto catalogue = parseXml(readFile(file).value_or(""), &error);
        if (!catalogue)
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error));
        Definitions definitions;
        definitions.takeFrom(*catalogue);
        expandChildren(*catalogue, definitions);
        for (const auto& sound : catalogue->children)
            manifest.update(sound.attribute("path"), recipeOf(sound),
                            [&] { return encodeMp3(synthesise(sound)); });
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return fmt::print(stderr, "usage: veruvu-sound SOURCE_RES OUTPUT_RES\n"), 2;
    return guarded("veruvu-sound", [&] { buildAll(argv[1], argv[2]); }) ? 0 : 1;
}
