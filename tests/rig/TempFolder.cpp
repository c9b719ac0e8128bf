/*
 * Makes a uniquely named folder through mkdtemp, or aborts the process if that fails, and removes
 * it on destruction.
 */
#include "rig/TempFolder.h"

#include <cstdio>
#include <cstdlib>

namespace melorune {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "melorune-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) {
        std::perror(name.c_str());
        std::abort();
    }
    m_path = name;
}

TempFolder::~TempFolder() {
    // Taking an error code keeps remove_all from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

} // namespace melorune
