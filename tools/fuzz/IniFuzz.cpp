// Reads arbitrary texts as ini files and sets a value on what was read. An input up to its first NUL byte
// is the file; after it come a key and a value, one a line. What was read writes out a text that reads back
// the same, and a value that was set reads back as it was set once saved. See docs/fuzzing.md.
#include "Harness.h"
#include "engine/storage/Config.h"
#include "support/ToolkitLeaks.h"

#include <cstdio>
#include <cstdlib>

namespace veruvu {

namespace {

using fuzzing::fail;

/// The values of `ini` once saved and read again.
Config reread(const Config& ini) {
    Config again;
    if (!again.LoadText(ini.text()))
        fail("a saved ini file does not read back");
    if (again.text() != ini.text())
        fail("a saved ini file reads back otherwise");
    return again;
}

void readIni(std::string_view input) {
    const auto nul = input.find('\0');
    Config ini;
    ini.LoadText(input.substr(0, nul));
    reread(ini);
    if (nul == input.npos)
        return;
    const auto change = input.substr(nul + 1);
    const auto end = change.find('\n');
    const auto key = change.substr(0, end);
    ini.SetString(key, end == change.npos ? std::string_view() : change.substr(end + 1));
    if (ini.Has(key) && reread(ini).GetStringDefault(key) != ini.GetStringDefault(key))
        fail("a value that was set reads back otherwise once saved");
}

} // namespace

} // namespace veruvu

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const veruvu::fuzzing::QuietRun quiet; // a refused key is logged
    veruvu::readIni(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
