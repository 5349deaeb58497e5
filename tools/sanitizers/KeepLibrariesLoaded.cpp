// Linked into sanitized programs only. Once the graphics driver is unloaded, the leak checker takes whatever its
// globals held for lost, and can no longer tell whose it was.
extern "C" int dlclose(void*) {
    return 0;
}
