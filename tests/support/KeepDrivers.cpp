#ifdef __SANITIZE_ADDRESS__

/// Leaves the graphics driver loaded to the end. Once it is unloaded, what its statics hold looks like a
/// leak.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}

#endif
