// Reads arbitrary texts as layout files: each is read with the theme and the files it uses or includes,
// its loops and components expanded, its widgets built, put on the stage for a frame and taken off again.
// A wrong layout may only be refused with an error; see docs/fuzzing.md.
#include "Harness.h"
#include "engine/core/Desktop.h"
#include "engine/core/Engine.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/ToolkitLeaks.h"

#include <cstdio>
#include <cstdlib>

namespace veruvu {

namespace {

using fuzzing::QuietLog;

/// Where the input stands among the layout files: beside the screens' own.
constexpr std::string_view kPath = "ui/fuzzed";
constexpr double kFrame = 1.0 / 60;

/// The engine alone, without a display, on a data folder of its own, over the app's resources.
class Stage {
public:
    Stage() {
        std::string pattern = (std::filesystem::temp_directory_path() / "veruvu-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        _folder = pattern;
        _scope.bind(theLogSink, _log);
        _scope.bind(theShell, *_shell);
        _engine = std::make_unique<Engine>(std::vector<Path>{VERUVU_SOURCE_RES, VERUVU_BUILT_RES}, _folder);
    }
    ~Stage() {
        _engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

private:
    Desktop _desktop{false};
    std::unique_ptr<Shell> _shell = _desktop.makeShell(Platform::Android);
    QuietLog _log;
    Path _folder;
    ServiceScope _scope;
    std::unique_ptr<Engine> _engine;
};

void readLayout(std::string_view text) {
    try {
        const auto document = theLayoutLoader->read(kPath, text);
        auto layout = theLayoutLoader->build(document, document.root);
        theDirector->runningScene().addChild(layout);
        theDirector->advance(kFrame);
        layout->removeFromParent();
        theDirector->advance(0);
    } catch (const std::exception& error) {
        // Refused, with a message that says where: what a wrong layout should get. VERUVU_FUZZ_SAY shows
        // it, to see why a seed is refused.
        static const bool say = std::getenv("VERUVU_FUZZ_SAY") != nullptr;
        if (say)
            std::fprintf(stderr, "refused: %s\n", error.what());
    }
}

} // namespace

} // namespace veruvu

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const veruvu::Stage stage;
    veruvu::readLayout(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
