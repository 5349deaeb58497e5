#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPacing.h"
#include "engine/render/Easel.h"
#include "engine/render/PagePixels.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Renderer;

// The game's window: it shows the scene, feeds Input and keeps Screen up to date. One at a time.
class Window {
public:
    struct Config {
        std::string title;
        std::string icon;                     // a sprite's name
        std::vector<std::string> firstPages;  // atlas pages to decode while the window opens
        std::vector<Sprite> firstPaintings;   // and paintings to paint meanwhile
        bool fullscreen = false;
        bool offscreen = false;  // needs no display, and gives the same pixels
    };

    // Begins to open at Screen's window size, and is open by the time it is first drawn or polled. Throws
    // std::runtime_error when there is no display; whatever else keeps it from opening is thrown then.
    explicit Window(const Config& config);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Takes the events that have come, after waiting that long at most for the first.
    void PollEvents(int waitMilliseconds = 0);
    bool closeRequested() const { return closeRequested_; }
    // False while the window is minimised or another one has the keyboard.
    bool hasPlayer() const { return visible_ && focused_; }

    // Shows the scene, unless it looks as it did or the window is hidden. True when it drew.
    bool Draw();
    // The two halves of Draw, for measuring them apart: the game's own work, and the rasterising.
    const DrawList& Compose();
    void Show();
    // Waits until the rasteriser is done.
    void Finish();
    void SavePng(const std::string& path);
    // The frame as the player sees it.
    Bitmap Pixels();
    // What Draw showed last, as it was drawn from the changes and kept, and the same drawn whole. The first is empty
    // when the window kept no copy of it, as after a frame that changed all over.
    Bitmap ShownPixels();
    Bitmap ShownPixelsDrawnWhole();
    // This step's frame as a whole-frame drawing shows it, with nothing held, drawn as the kept frame is.
    Bitmap LatestPixelsDrawnWhole();
    // Where Draw last drew again: the whole window, or where it had changed.
    const std::vector<Rect>& lastDrawnAreas() const;

    static void MinimizeAll();
    // As if the player had closed it.
    static void CloseAll();

private:
    void Open(const Config& config, Vec2 size, int screenHeight,
              const std::vector<std::pair<std::string, std::shared_future<PagePixels>>>& firstPages);
    void WaitUntilOpen();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int what);
    void SetIcon(const std::string& spriteName);
    void ReadSize();
    void Show(const DrawList& list);

    PageDecoder decoder_;
    Easel easel_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<Renderer> renderer_;
    std::shared_future<void> opening_;
    DrawList composed_, shown_;
    BackdropHold hold_;
    DrawPacing pacing_;
    float pixelsPerPoint_ = 1;
    std::int64_t composedInStep_ = -1;  // the frame count
    int sceneLoads_ = 0, sceneLoadsShown_ = 0;
    bool offscreen_;
    bool open_ = false;
    bool mustRedraw_ = true;
    bool visible_ = true;
    bool focused_ = true;
    bool closeRequested_ = false;
};

}  // namespace engine
