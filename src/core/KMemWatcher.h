#pragma once

#include <string>

namespace melorune {

/// Reads memory figures, in kB, from the process file system. A figure that cannot be read is 0.
class KMemWatcher {
public:
    /// The device's total memory.
    static int getTotalMem(const std::string& memInfoPath = "/proc/meminfo");

    /// This process's resident memory; its whole and its shared size go to the pointers that are not null.
    static int getMemUsed(long* size = nullptr, long* shared = nullptr);
};

} // namespace melorune
