#pragma once

#include <filesystem>
#include <string>

namespace melorune {

/// From now on a crash leaves a minidump in "ccrash" below `filesFolder`, in a folder named by the version
/// code if there is one. The first call of a process decides. Under a sanitizer, which reports crashes
/// itself, only the folder is made.
void registerExceptionHandler(const std::filesystem::path& filesFolder);

/// Empty when the Java side does not say.
std::string getPackageVersionCodeJNI();

/// Makes every folder of the path. A failure is ignored: only the dumps would be lost.
void makeDirs(const std::filesystem::path& path);

} // namespace melorune
