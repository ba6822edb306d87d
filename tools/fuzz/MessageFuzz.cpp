// Feeds arbitrary bytes to the card game's message parsers; see docs/fuzzing.md.
#include "vaz/share/MessageFuzz.h"

#include "Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const veruvu::fuzzing::QuietRun quiet; // each refused message is logged
    veruvu::vaz::testing::fuzzOneMessage(data, size);
    return 0;
}
