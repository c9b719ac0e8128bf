/*
 * Reads the kernel's text files by stream extraction, opening the file anew on each call.
 */
#include "core/KMemWatcher.h"

#include <strings.h>

#include <fstream>

namespace melorune {

namespace {

constexpr int kKilobytesPerPage = 4;

bool equalsIgnoringCase(const std::string& text, const char* other) {
    return strcasecmp(text.c_str(), other) == 0;
}

} // namespace

int KMemWatcher::getTotalMem(const std::string& memInfoPath) {
    std::string label;
    int size = 0;
    std::string unit;
    // Only the first line is read. A failure at any of the three parts leaves `unit` empty, so the
    // check below gives 0.
    std::ifstream(memInfoPath) >> label >> size >> unit;
    return equalsIgnoringCase(label, "MemTotal:") && equalsIgnoringCase(unit, "kb") ? size : 0;
}

int KMemWatcher::getMemUsed(long* size, long* shared) {
    long allPages = 0;
    long residentPages = 0;
    long sharedPages = 0;
    if (!(std::ifstream("/proc/self/statm") >> allPages >> residentPages >> sharedPages)) {
        return 0;
    }
    if (size) {
        *size = allPages * kKilobytesPerPage;
    }
    if (shared) {
        *shared = sharedPages * kKilobytesPerPage;
    }
    // The file counts pages, so 2,500 resident pages give 10,000 kB.
    return static_cast<int>(residentPages * kKilobytesPerPage);
}

} // namespace melorune
