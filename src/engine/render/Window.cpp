#include "engine/render/Window.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Engine.h"
#include "engine/base/Content.h"
#include "engine/base/ContentIndex.h"
#include "engine/base/Workers.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/TreeWalk.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/text/Fonts.h"
#include "engine/time/PassingMotion.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr int kSmallestWidth = 480, kSmallestHeight = 270;
// Enough for the first screen's pages and paintings, made before the window's thread begins to load the driver.
constexpr int kWorkersAtTheStart = 16;

SDL_Window* onScreen = nullptr;

void CloseWindow(SDL_Window* window) {
    onScreen = nullptr;
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// What can be known at once, before the window begins to open.
void ChooseDriver(const Window::Config& config) {
    // Left to itself SDL falls back to drawing off screen, and the game would run where nobody can see it.
    if (config.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
        if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
            throw std::runtime_error("there is no display to open a window on");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The fixed pipeline does all that the game draws, and spares the window the compiling of SDL's shaders.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

SDL_Window* OpenWindow(const Window::Config& config, Vec2 size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot reach the display: ") + SDL_GetError());

    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (config.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          int(size.x), int(size.y), flags);
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return window;
}

void HandleKey(const SDL_KeyboardEvent& key) {
    const bool down = key.state == SDL_PRESSED;
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_ESCAPE) Input::SetBackDown(down);
    if (down && code == SDLK_BACKSPACE) Input::Type("\b");
    if (down && (code == SDLK_RETURN || code == SDLK_KP_ENTER)) Input::Type("\n");
}

}  // namespace

Window::Window(const Config& config) : easel_(decoder_), window_(nullptr, CloseWindow), offscreen_(config.offscreen) {
    ChooseDriver(config);
    Workers::Prepare(kWorkersAtTheStart);
    std::vector<std::pair<std::string, std::shared_future<PagePixels>>> firstPages;
    for (const std::string& name : config.firstPages) firstPages.emplace_back(name, decoder_.Share(name));
    opening_ = std::async(std::launch::async, [this, config, size = Screen::windowSize(), height = Screen::height(),
                                               firstPages] {
                   Open(config, size, height, firstPages);
               }).share();
    // The window opens meanwhile.
    for (const Sprite& painting : config.firstPaintings) easel_.Start(painting);
}

Window::~Window() {
    if (opening_.valid()) opening_.wait();
}

// On a thread of its own, while the game starts. Only the window, the renderer and the pages are touched here.
void Window::Open(const Config& config, Vec2 size, int screenHeight,
                  const std::vector<std::pair<std::string, std::shared_future<PagePixels>>>& firstPages) {
    window_.reset(OpenWindow(config, size));
    renderer_ = std::make_unique<Renderer>(window_.get(), !config.offscreen, decoder_, easel_, screenHeight);
    renderer_->LoadEarly(firstPages);
    if (!config.offscreen) {
        SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
        SetIcon(config.icon);
    }
    renderer_->LetGo();
}

void Window::WaitUntilOpen() {
    opening_.get();
    if (std::exchange(open_, true) || offscreen_) return;
    onScreen = window_.get();
    ReadSize();
}

void Window::SetIcon(const std::string& spriteName) {
    const auto found = ContentIndex::art().sprites.find(spriteName);
    if (found == ContentIndex::art().sprites.end()) return;
    const std::string& pageName = ContentIndex::art().pages.at(found->second.page).name;
    const Rect area = found->second.area;
    SDL_Surface* page = IMG_Load(Content::Path("art/" + pageName + "@1x.png").c_str());
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormat(0, int(area.width()), int(area.height()), 32, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Rect source{int(area.min.x), int(area.min.y), int(area.width()), int(area.height())};
    if (page && SDL_BlitSurface(page, &source, icon, nullptr) == 0) SDL_SetWindowIcon(window_.get(), icon);
    SDL_FreeSurface(icon);
    SDL_FreeSurface(page);
}

void Window::ReadSize() {
    int points = 1, width = 1, height = 1;
    SDL_GetWindowSize(window_.get(), &points, nullptr);
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    pixelsPerPoint_ = float(width) / float(points);
    Screen::SetWindow(width, height);
}

void Window::PollEvents(int waitMilliseconds) {
    // No event can come before the window is there.
    if (!open_ && opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    WaitUntilOpen();
    SDL_Event event;
    if (waitMilliseconds > 0 && SDL_WaitEventTimeout(&event, waitMilliseconds)) Handle(event);
    while (SDL_PollEvent(&event)) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    const auto movePointer = [this](int x, int y) {
        Input::MovePointer(Screen::FromWindowPoint(Vec2{float(x), float(y)} * pixelsPerPoint_));
    };
    switch (event.type) {
        case SDL_QUIT: closeRequested_ = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
        case SDL_MOUSEMOTION: movePointer(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // A click is as good as the focus, which a display without a window manager never gives.
            focused_ = focused_ || event.button.state == SDL_PRESSED;
            movePointer(event.button.x, event.button.y);
            Input::SetPointerDown(event.button.state == SDL_PRESSED);
            break;
        case SDL_MOUSEWHEEL: Input::TurnWheel(event.wheel.preciseY - event.wheel.preciseX); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            renderer_->DropTextures();
            mustRedraw_ = true;
            break;
        default: break;
    }
}

void Window::HandleWindowEvent(int what) {
    switch (what) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: ReadSize(); break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: visible_ = false; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: visible_ = mustRedraw_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        default: break;
    }
}

bool Window::Draw() {
    if (!visible_ || !Engine::readyToDraw()) return false;
    // Nothing is composed while the picture rests, which spares the walk of the tree too.
    const double now = Time::unscaledTime();
    pacing_.Wake(Input::lastInputTime());
    if (std::exchange(sceneLoadsShown_, Scene::loadCount()) != Scene::loadCount()) pacing_.Wake(now);
    // The game may have taken a few steps since the last frame, and something may have passed in any of them.
    const bool passing = PassingMotion::After(composedInStep_);
    if (!pacing_.Due(now, passing) && !mustRedraw_) return false;
    pacing_.Composed(now);
    // Composed while the window may still be opening, and again if it has opened at another size.
    const Vec2 size = Screen::windowSize();
    Compose();
    WaitUntilOpen();
    if (Screen::windowSize() != size) Compose();
    const DrawList& showing = hold_.Apply(composed_, passing);
    if (showing.DrawsTheSameAs(shown_) && !mustRedraw_) {
        pacing_.Unchanged();
        renderer_->Retain(showing);
        return false;
    }
    Show(showing);
    return true;
}

const DrawList& Window::Compose() {
    if (std::exchange(sceneLoads_, Scene::loadCount()) != Scene::loadCount()) Fonts::Trim();
    // The window may have been resized since the last step, or while the game is paused.
    Engine::LayOut();
    TreeWalk::Draw(composed_);
    composedInStep_ = Time::frameCount();
    return composed_;
}

void Window::Show() {
    WaitUntilOpen();
    Show(hold_.Apply(composed_, PassingMotion::InLatestStep()));
}

void Window::Show(const DrawList& list) {
    // The processor's time on all threads, the rasteriser's too: the swap waits for it.
    const std::clock_t start = std::clock();
    renderer_->Show(list, shown_, mustRedraw_);
    renderer_->Present();
    const double cost = double(std::clock() - start) / CLOCKS_PER_SEC;
    pacing_.Shown(cost);
    renderer_->Retain(list);
    if (&list == &composed_) {
        std::swap(composed_, shown_);
    } else {
        shown_ = list;
    }
    mustRedraw_ = false;
}

void Window::Finish() {
    WaitUntilOpen();
    renderer_->Finish();
}

void Window::SavePng(const std::string& path) {
    WaitUntilOpen();
    renderer_->Render(Compose());
    renderer_->SavePng(path);
    renderer_->Retain(composed_);
}

Bitmap Window::Pixels() {
    WaitUntilOpen();
    renderer_->Render(Compose());
    Bitmap pixels = renderer_->Read();
    renderer_->Retain(composed_);
    return pixels;
}

Bitmap Window::ShownPixels() {
    WaitUntilOpen();
    return renderer_->ReadKept();
}

Bitmap Window::ShownPixelsDrawnWhole() {
    WaitUntilOpen();
    Bitmap pixels = renderer_->ReadWhole(shown_);
    renderer_->Retain(shown_);
    return pixels;
}

Bitmap Window::LatestPixelsDrawnWhole() {
    WaitUntilOpen();
    Bitmap pixels = renderer_->ReadWhole(Compose());
    renderer_->Retain(composed_);
    return pixels;
}

const std::vector<Rect>& Window::lastDrawnAreas() const {
    return renderer_->lastChanges();
}

void Window::CloseAll() {
    SDL_Event quit{.type = SDL_QUIT};
    if (onScreen) SDL_PushEvent(&quit);
}

void Window::MinimizeAll() {
    if (onScreen) SDL_MinimizeWindow(onScreen);
}

}  // namespace engine
