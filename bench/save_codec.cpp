// Encoding and decoding of an item file with 1,000 owned items, and the same file through the
// other runtime's binary formatter so that the speed ratio shows in the same run.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/nrbf_codec.hpp"
#include "support/save_record_samples.hpp"

// Times the codec on one shared inventory, first encoding and decoding alone, then side by side
// with a Mono program run as a child process. For the comparison the encoded bytes go to a
// temporary file, the child reads its own timings into a text file, and the codec is timed here
// afterwards. The results of that benchmark are its counters, not the time of its loop.
extern char** environ;

namespace {

const ItemData& thousandItems() {
    // Built on the first call and kept, so the benchmarks share the same items and none pays for
    // building them inside its loop.
    static const ItemData items = grownAndSoldInventory(1000, 1000);
    return items;
}

void EncodeItemFile1000(benchmark::State& state) {
    const ItemData& items = thousandItems();
    for (auto _ : state) benchmark::DoNotOptimize(encodeNrbf(items));
}
BENCHMARK(EncodeItemFile1000)->Unit(benchmark::kMicrosecond);

void DecodeItemFile1000(benchmark::State& state) {
    // Encoded once ahead of the loop, so only decoding is timed.
    const std::vector<std::uint8_t> bytes = encodeNrbf(thousandItems());
    for (auto _ : state) benchmark::DoNotOptimize(decodeNrbf<ItemData>(bytes));
}
BENCHMARK(DecodeItemFile1000)->Unit(benchmark::kMicrosecond);

// Nanoseconds of one call of work, measured as the Mono timer does: after a warm-up, the mean
// of the fastest of five batches, so that both sides see the same noise of a shared machine.
template <class Work>
double batchNanoseconds(Work work, int calls) {
    for (int i = 0; i < 20; ++i) work();
    double best = 0;
    for (int batch = 0; batch < 5; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i) work();
        const std::chrono::duration<double, std::nano> spent =
            std::chrono::steady_clock::now() - start;
        // The first batch sets the value, since a minimum against the starting 0 would stay 0.
        // Batch means of 5200, 4900 and 5100 ns give 4900.
        best = batch == 0 ? spent.count() / calls : std::min(best, spent.count() / calls);
    }
    return best;
}

// Runs the Mono timer on the file and reads its "encode_ns=N decode_ns=N" line.
bool timeWithMono(const std::string& file, int iterations, double& encodeNs, double& decodeNs) {
    const std::string output = file + ".mono.txt";
    std::vector<std::string> words = {CLATTER_MONO, CLATTER_MONO_BENCH, file,
                                      std::to_string(iterations)};
    // These pointers lead into the strings of words, which must stay alive and unchanged until the
    // spawn. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Sends the child's standard output to the file, emptied first if it exists.
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so CLATTER_MONO has to be a path to the program.
    const int spawned = posix_spawn(&pid, CLATTER_MONO, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The order matters: there is a child to wait for only if the spawn succeeded, and an exit
    // code to read only if the child exited by itself.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return false;
    }
    std::ifstream in(output);
    std::string line;
    std::getline(in, line);
    std::filesystem::remove(output);
    // Only the first line counts, and both numbers must be found in it.
    return std::sscanf(line.c_str(), "encode_ns=%lf decode_ns=%lf", &encodeNs, &decodeNs) == 2;
}

void MonoBinaryFormatterItemFile1000(benchmark::State& state) {
    const ItemData& items = thousandItems();
    const std::vector<std::uint8_t> bytes = encodeNrbf(items);
    const std::string file =
        (std::filesystem::temp_directory_path() / "clatterfall-bench-items.wps").string();
    // The stream is a temporary, closed at the end of this statement, so the file is fully written
    // before the child opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));

    for (auto _ : state) {
        double monoEncode = 0;
        double monoDecode = 0;
        if (!timeWithMono(file, 40, monoEncode, monoDecode)) {
            // After an error is reported the loop has to be left; the break still reaches the
            // removal of the file below.
            state.SkipWithError("the Mono timer did not run");
            break;
        }
        const double encode =
            batchNanoseconds([&] { benchmark::DoNotOptimize(encodeNrbf(items)); }, 100);
        const double decode =
            batchNanoseconds([&] { benchmark::DoNotOptimize(decodeNrbf<ItemData>(bytes)); }, 100);
        state.counters["mono_encode_us"] = monoEncode / 1000;
        state.counters["mono_decode_us"] = monoDecode / 1000;
        state.counters["our_encode_us"] = encode / 1000;
        state.counters["our_decode_us"] = decode / 1000;
        // Both sides are in nanoseconds, so 52000 against 13000 gives 4, and a value above 1 means
        // this codec is faster.
        state.counters["encode_x_faster"] = monoEncode / encode;
        state.counters["decode_x_faster"] = monoDecode / decode;
    }
    std::filesystem::remove(file);
}
// One iteration is enough, as both timers repeat the work themselves.
BENCHMARK(MonoBinaryFormatterItemFile1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
