/*
 * Finds the buffer age query of whichever window system interface has a current context, EGL first
 * and then GLX. The constructor checks that the extension is listed and keeps the display and two
 * function pointers, stored under one plain function type; egl_ tells Age which signatures to cast
 * them back to. Where a check fails the pointers stay null, and Age answers 0.
 */
#include "engine/render/BackBuffer.h"

#include <cstring>
#include <string_view>

#include <dlfcn.h>

namespace engine {
namespace {

// From the extensions' own headers, which the build does not need.
constexpr int kGlxBackBufferAge = 0x20F4;
constexpr int kEglBufferAge = 0x313D, kEglExtensions = 0x3055, kEglDraw = 0x3059;

using GetCurrent = void* (*)();
using GlxExtensions = const char* (*)(void* display, int screen);
using GlxQuery = void (*)(void* display, unsigned long drawable, int attribute, unsigned int* value);
using GlxDrawable = unsigned long (*)();
using EglExtensions = const char* (*)(void* display, int name);
using EglSurface = void* (*)(int which);
using EglQuery = unsigned (*)(void* display, void* surface, int attribute, int* value);
using DefaultScreen = int (*)(void* display);

// Only a library that SDL has already loaded, and so the one that it draws with.
void* Loaded(const char* name) {
    // The handle is never closed, so its reference keeps the library in memory and the functions
    // found in it valid.
    return dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
}

// A missing library gives null like a missing symbol, so callers need to test only the function. F
// is not checked against the symbol and must match its real signature.
template <typename F>
F Find(void* library, const char* name) {
    return library ? reinterpret_cast<F>(dlsym(library, name)) : nullptr;
}

// Compares whole words, since one extension's name may be the start of a longer one. A null list
// counts as empty.
bool Lists(const char* extensions, std::string_view name) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) return true;
        // Skips the word and its space; the last word has no space after it, hence the limit.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

}  // namespace

BackBuffer::BackBuffer() {
    void* egl = Loaded("libEGL.so.1");
    const auto eglContext = Find<GetCurrent>(egl, "eglGetCurrentContext");
    // The library may be loaded without being in use; only a current context shows that EGL does
    // the drawing.
    if (eglContext && eglContext()) {
        void* display = Find<GetCurrent>(egl, "eglGetCurrentDisplay")();
        const auto extensions = Find<EglExtensions>(egl, "eglQueryString");
        // GLX is not tried after this, because the current context is EGL's.
        if (!extensions || !Lists(extensions(display, kEglExtensions), "EGL_EXT_buffer_age")) return;
        egl_ = true;
        display_ = display;
        current_ = reinterpret_cast<Function>(Find<EglSurface>(egl, "eglGetCurrentSurface"));
        query_ = reinterpret_cast<Function>(Find<EglQuery>(egl, "eglQuerySurface"));
        return;
    }
    void* glx = Loaded("libGLX.so.0");
    if (!glx) glx = Loaded("libGL.so.1");
    const auto glxContext = Find<GetCurrent>(glx, "glXGetCurrentContext");
    if (!glxContext || !glxContext()) return;
    void* display = Find<GetCurrent>(glx, "glXGetCurrentDisplay")();
    const auto extensions = Find<GlxExtensions>(glx, "glXQueryExtensionsString");
    const auto screen = Find<DefaultScreen>(Loaded("libX11.so.6"), "XDefaultScreen");
    // The display is tested before XDefaultScreen is called with it, so the order of these
    // conditions matters.
    if (!display || !extensions || !screen || !Lists(extensions(display, screen(display)), "GLX_EXT_buffer_age"))
        return;
    display_ = display;
    current_ = reinterpret_cast<Function>(Find<GlxDrawable>(glx, "glXGetCurrentDrawable"));
    query_ = reinterpret_cast<Function>(Find<GlxQuery>(glx, "glXQueryDrawable"));
}

int BackBuffer::Age() const {
    if (!current_ || !query_) return 0;
    if (egl_) {
        int age = 0;
        // Asked anew on each call, so the answer is about the surface that is current now.
        void* surface = reinterpret_cast<EglSurface>(current_)(kEglDraw);
        if (!surface || !reinterpret_cast<EglQuery>(query_)(display_, surface, kEglBufferAge, &age)) return 0;
        return age;
    }
    unsigned int age = 0;
    const unsigned long drawable = reinterpret_cast<GlxDrawable>(current_)();
    if (!drawable) return 0;
    // This query returns no status, so age starts at 0 to mean unknown if nothing is written to
    // it.
    reinterpret_cast<GlxQuery>(query_)(display_, drawable, kGlxBackBufferAge, &age);
    return int(age);
}

}  // namespace engine
