// What the leak checker needs in order to live with the graphics driver. Linked into sanitized programs only.

// Once the driver is unloaded, the checker takes whatever its globals held for lost, and cannot tell whose it was.
extern "C" int dlclose(void*) {
    return 0;
}

// g++ 12's checker guesses the size of a loaded library's thread-local block from its address, and now and then
// crashes on a wrong guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
