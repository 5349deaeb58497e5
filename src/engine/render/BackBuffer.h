#pragma once

namespace engine {

// Asks the window system how many frames ago the back buffer was last shown, where its driver says so: then only
// what changed since needs drawing. Lives as long as the renderer, whose context must be current when asked.
class BackBuffer {
public:
    BackBuffer();

    // 0 when the contents are unknown: the driver does not tell, or the buffer is new.
    int Age() const;

private:
    using Function = void (*)();

    bool egl_ = false;
    void* display_ = nullptr;
    Function current_ = nullptr, query_ = nullptr;
};

}  // namespace engine
