// Writes the fuzzer's first seeds: our encoding of the first-run files and of the test samples.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/nrbf_codec.hpp"
#include "support/save_record_samples.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    forEachSampleRecord([&](const std::string& name, const auto& record) {
        const std::vector<std::uint8_t> bytes = encodeNrbf(record);
        std::ofstream out(folder / ("ours-" + name + ".wps"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    });
    return 0;
}
