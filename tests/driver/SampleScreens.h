#pragma once

#include "ui/eUI.h"

namespace melorune {

class Driver;

/// Shows any screen or card of a started game, filled with sample data. A failure is told through
/// `Driver::fail`.
bool openSample(Driver& driver, eUI id);

} // namespace melorune
