#include "rig/DiskWrites.h"

#include <sqlite3.h>

#include <algorithm>
#include <list>
#include <mutex>

namespace melorune {
namespace {

/// The methods of one kind of file, and the same with their write taken over.
struct FileKind {
    const sqlite3_io_methods* below;
    sqlite3_io_methods watching;
};

/// The store reaches its files through SQLite's file layer, so a layer that passes everything on sees each
/// write before it happens.
struct Layer {
    std::mutex mutex;
    std::function<void()> beforeWrite;
    sqlite3_vfs* below = nullptr;
    sqlite3_vfs watching{};
    /// A database and its journal are files of different kinds. A list, so that each stays where it is.
    std::list<FileKind> kinds;
};

// Never destroyed: a store opened through the layer may be closed after the layer has gone.
Layer& layer() {
    static auto* const instance = new Layer;
    return *instance;
}

int watchedWrite(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    Layer& watch = layer();
    const sqlite3_io_methods* below = nullptr;
    std::function<void()> beforeWrite;
    {
        const std::scoped_lock lock(watch.mutex);
        const auto kind = std::ranges::find(watch.kinds, file->pMethods,
                                            [](const FileKind& each) { return &each.watching; });
        if (kind == watch.kinds.end()) {
            // Only a file that this layer opened writes through here; anything else has nowhere to go.
            return SQLITE_IOERR_WRITE;
        }
        below = kind->below;
        beforeWrite = watch.beforeWrite;
    }
    // Called unlocked, so that the function may itself write to a store or set the next one.
    if (beforeWrite) {
        beforeWrite();
    }
    return below->xWrite(file, bytes, count, offset);
}

// The file stays the one below: only its write is taken over.
int watchedOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* openedFlags) {
    Layer& watch = layer();
    const int result = watch.below->xOpen(watch.below, name, file, flags, openedFlags);
    if (result != SQLITE_OK || file->pMethods == nullptr) {
        return result;
    }
    const std::scoped_lock lock(watch.mutex);
    auto kind = std::ranges::find(watch.kinds, file->pMethods, &FileKind::below);
    if (kind == watch.kinds.end()) {
        kind = watch.kinds.insert(kind, {file->pMethods, *file->pMethods});
        kind->watching.xWrite = &watchedWrite;
    }
    file->pMethods = &kind->watching;
    return result;
}

} // namespace

DiskWrites::DiskWrites() {
    Layer& watch = layer();
    if (watch.below == nullptr) {
        watch.below = sqlite3_vfs_find(nullptr);
        watch.watching = *watch.below;
        watch.watching.zName = "melorune-watching";
        watch.watching.xOpen = &watchedOpen;
    }
    sqlite3_vfs_register(&watch.watching, 1);
}

DiskWrites::~DiskWrites() {
    beforeEach({});
    sqlite3_vfs_unregister(&layer().watching);
}

void DiskWrites::beforeEach(std::function<void()> call) {
    const std::scoped_lock lock(layer().mutex);
    layer().beforeWrite = std::move(call);
}

} // namespace melorune
