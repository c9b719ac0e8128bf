#pragma once

#include <string>
#include <string_view>

namespace melorune {

class Driver;

struct CommandAnswer {
    bool ok = false;
    /// One line, which holds "ok", and "error" after a failure.
    std::string json;
};

/// Carries out one line of the driver's command language, which docs/driver.md describes.
CommandAnswer runCommand(Driver& driver, std::string_view line);

} // namespace melorune
