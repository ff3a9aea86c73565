// The entry of a fuzz target's replay test: the target's own source built
// with the ordinary compiler against this main in place of libFuzzer's. It
// feeds the target every input of the folders "seeds" (its seed corpus)
// and "findings" (inputs that once broke it, kept so that they stay
// mended) of the folder given, in name order, through the same calls
// libFuzzer makes. A finding that breaks the target again aborts the run;
// a seed longer than the -max_len the target is fuzzed with fails it, as
// libFuzzer would cut such a seed short.
//
//   tst_<subsystem>_fuzzreplay --max-len <bytes> <fuzz folder>
#include "testenv.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsOf(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<uint8_t> contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int usage()
{
    std::fputs("usage: fuzzreplay --max-len <bytes> <fuzz folder>\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || std::string(argv[1]) != "--max-len")
        return usage();
    const size_t maxLen = std::strtoull(argv[2], nullptr, 10);
    const fs::path folder = argv[3];
    const fs::path seeds = folder / "seeds";
    const fs::path findings = folder / "findings";
    if (maxLen == 0 || !fs::is_directory(seeds))
        return usage();

    TestEnv::isolate();
    // libFuzzer hands its own arguments to the target; these are ours.
    int targetArgc = 1;
    char** targetArgv = argv;
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&targetArgc, &targetArgv);

    int seedCount = 0;
    bool tooLong = false;
    for (const fs::path& dir : {seeds, findings}) {
        if (!fs::is_directory(dir))
            continue;
        for (const fs::path& file : inputsOf(dir)) {
            const std::vector<uint8_t> bytes = contents(file);
            if (dir == seeds) {
                ++seedCount;
                if (bytes.size() > maxLen) {
                    std::fprintf(stderr, "FAIL: seed %s has %zu bytes, more than -max_len=%zu\n",
                                 file.filename().c_str(), bytes.size(), maxLen);
                    tooLong = true;
                }
            }
            std::fprintf(stderr, "%s/%s (%zu bytes)\n", dir.filename().c_str(), file.filename().c_str(),
                         bytes.size());
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        }
    }
    if (seedCount == 0) {
        std::fprintf(stderr, "FAIL: no seeds in %s\n", seeds.c_str());
        return 1;
    }
    std::fprintf(stderr, "%s\n", tooLong ? "FAIL: seeds past -max_len" : "PASS: every input replayed");
    return tooLong ? 1 : 0;
}
