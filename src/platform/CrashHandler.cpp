/*
 * Sets up Breakpad so that a crash writes a minidump under the app's files folder.
 * `registerExceptionHandler` builds the folder path from the version code that Java gives, makes
 * the folders, and only then installs the handler, since the dump needs a folder that already
 * exists.
 */
#include "platform/CrashHandler.h"

#include "platform/NativeUtils.h"

#include <client/linux/handler/exception_handler.h>

#include <cstdio>

namespace melorune {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kIsSanitized = true;
#else
constexpr bool kIsSanitized = false;
#endif

constexpr int kNoDumpServer = -1;

bool onMinidumpWritten(const google_breakpad::MinidumpDescriptor& /*descriptor*/, void* /*context*/,
                       bool succeeded) {
    // Breakpad takes true as "handled"; on false it lets the handlers that were there before have
    // the signal.
    return succeeded;
}

} // namespace

void registerExceptionHandler(const std::filesystem::path& filesFolder) {
    // An empty version code adds only a trailing separator, so the dumps then land in "ccrash"
    // itself.
    const std::filesystem::path folder = filesFolder / "ccrash" / getPackageVersionCodeJNI();
    makeDirs(folder);
    if (!kIsSanitized) {
        // Static because the destructor unhooks the handler: a plain local would stop catching
        // crashes as soon as this function returned.
        static google_breakpad::ExceptionHandler handler(google_breakpad::MinidumpDescriptor(folder), nullptr,
                                                         onMinidumpWritten, nullptr, true, kNoDumpServer);
    }
}

std::string getPackageVersionCodeJNI() {
    return NativeUtils::getVersionCode();
}

void makeDirs(const std::filesystem::path& path) {
    if (path.empty()) {
        std::puts("strlen(dir) is 0 or dir is NULL.");
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
}

} // namespace melorune
