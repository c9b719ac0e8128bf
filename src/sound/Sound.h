#pragma once

namespace melorune {

/// Stops and joins every sound thread, and leaves the fallback player idle, within a few milliseconds. Call
/// it on the main thread before the singletons are deleted and while `engine::audio()` still lives.
void shutdownSound();

} // namespace melorune
