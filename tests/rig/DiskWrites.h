#pragma once

#include <functional>

namespace melorune {

/// While it lives, each write to a store file that was opened meanwhile first calls the given function, on
/// the writing thread: the moment to look at what a kill just then would leave on the disk. One lives at a
/// time.
class DiskWrites {
public:
    DiskWrites();
    DiskWrites(const DiskWrites&) = delete;
    DiskWrites& operator=(const DiskWrites&) = delete;
    ~DiskWrites();

    /// An empty function calls nothing.
    void beforeEach(std::function<void()> call);
};

} // namespace melorune
