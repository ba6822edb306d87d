// Runs a fuzz target over files, in a build without libFuzzer: each file named on the command line is one
// input, and a folder stands for the files in it, as libFuzzer reads a corpus. It fails on finding no input,
// so that a test of a corpus cannot pass on nothing.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv) {
    std::set<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path named(argv[i]);
        if (!std::filesystem::exists(named)) {
            std::fprintf(stderr, "there is no %s\n", argv[i]);
            return 1;
        }
        if (!std::filesystem::is_directory(named)) {
            inputs.insert(named);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(named))
            if (entry.is_regular_file())
                inputs.insert(entry.path());
    }
    for (const auto& input : inputs) {
        auto bytes = bytesOf(input);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("%zu inputs\n", inputs.size());
    return inputs.empty() ? 1 : 0;
}
