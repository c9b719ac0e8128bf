// Feeds files, and the files in folders, to the fuzz target once each; a place that does not exist is passed
// over. Builds without libFuzzer use it to replay the seeds and every finding.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void feed(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string input((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::vector<std::filesystem::path> filesAt(const std::filesystem::path& place) {
    if (!std::filesystem::is_directory(place)) {
        return std::filesystem::exists(place) ? std::vector{place} : std::vector<std::filesystem::path>{};
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(place)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    return files;
}

} // namespace

int main(int argc, char* argv[]) {
    int fed = 0;
    for (const std::filesystem::path place : std::span(argv + 1, argv + argc)) {
        for (const std::filesystem::path& file : filesAt(place)) {
            feed(file);
            ++fed;
        }
    }
    std::printf("%d inputs ran\n", fed);
    // A folder that is missing or empty would pass unnoticed otherwise.
    return fed > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
