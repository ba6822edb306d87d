// Feeds arbitrary bytes to the card game's message parsers; see docs/fuzzing.md.
#include "vaz/share/MessageFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    veruvu::vaz::testing::fuzzOneMessage(data, size);
    return 0;
}
