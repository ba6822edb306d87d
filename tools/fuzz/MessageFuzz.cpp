// Feeds arbitrary bytes to the card game's message parsers. Built with libFuzzer when the compiler has
// it; otherwise a small runner reads each file named on the command line as one input.
#include "vaz/share/MessageFuzz.h"

#include <fstream>
#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    veruvu::vaz::testing::fuzzOneMessage(data, size);
    return 0;
}

#ifndef VERUVU_LIBFUZZER
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        std::vector<std::uint8_t> input((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    return 0;
}
#endif
