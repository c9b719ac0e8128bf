#pragma once

namespace melorune {

/// Whether notes go through the low-latency mixer, as the reports say it.
enum class MixState { Unknown = 0, Mixing = 1, NotMixing = 2 };

constexpr MixState mixStateOf(bool mixing) {
    return mixing ? MixState::Mixing : MixState::NotMixing;
}

} // namespace melorune
