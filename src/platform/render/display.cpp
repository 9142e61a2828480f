/*
 * Owns the SDL window and its OpenGL ES 3.0 context and runs the frame around them. open() starts
 * video, makes the window and context, identifies the driver and only then creates the GPU state;
 * close() undoes this in reverse. frameStart() shows the picture finished in the frame before,
 * sleeps if the swap did not wait, and resets the counters; the renderer then draws, and
 * frameEnd() lays the overlay on top and records the cost. Showing thus trails drawing by one
 * step, which lets readPixels() read the back buffer in between.
 */
#include "platform/render/display.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/log/log.h"
#include "platform/render/detail/gpu.h"
#include "platform/render/detail/overlay.h"

namespace tov {

// Each member stays null or false until its own step of opening succeeds, so close() can undo a
// start that stopped halfway.
struct Display::Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;
};

namespace {
double secondsNow() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

/// A software driver takes large blocks for its vertices on every draw and gives them back after.
/// By default the C library maps each block from the system afresh and returns it when freed, and
/// touching new pages costs the frame a third of its time; kept, the memory is reused instead.
void keepFreedMemory() {
#if defined(__GLIBC__)
    // 32 << 20 is 32 MiB, so a 10 MiB block is taken from the heap and can be reused there.
    // Setting either value also stops glibc from adjusting these thresholds by itself.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);   // bytes: larger blocks come from the heap too
    mallopt(M_TRIM_THRESHOLD, 256 << 20);  // bytes free at the heap's top before it shrinks
#endif
}
}  // namespace

Display::Display(Engine& engine) : engine_(engine), window_(std::make_unique<Window>()) {}

Display::~Display() { close(); }

bool Display::isOpen() const { return window_->context != nullptr; }

bool Display::makeContext(const DisplayOptions& options) {
    // SDL uses these attributes when it creates the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    IVec2 size = options.size;
    // One side at zero or below drops the whole request: 800x0 gives the desktop's size, or
    // 1280x720 if that cannot be read.
    if (size.x <= 0 || size.y <= 0) {
        SDL_DisplayMode desk;
        size =
            SDL_GetDesktopDisplayMode(0, &desk) == 0 && desk.w > 0 ? IVec2{desk.w, desk.h} : IVec2{1280, 720};
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.x, size.y, flags);
    if (!window_->window) {
        log::error("the game's window cannot open: {}", SDL_GetError());
        return false;
    }
    window_->context = SDL_GL_CreateContext(window_->window);
    // The window already exists on this path. It is left in place because open() calls close() on
    // failure, which destroys it.
    if (!window_->context) {
        log::error("this system offers no OpenGL ES 3.0 driver: {}", SDL_GetError());
        return false;
    }
    return true;
}

bool Display::open(const DisplayOptions& options) {
    if (isOpen()) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::error("there is no display to draw on: {}", SDL_GetError());
        return false;
    }
    window_->videoStarted = true;
    if (!makeContext(options)) {
        close();
        return false;
    }
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    renderer_ = name ? name : "";
    software_ =
        renderer_.find("llvmpipe") != std::string::npos || renderer_.find("softpipe") != std::string::npos;
    keepFreedMemory();
    // Relies on software_ having been set just above. It replaces a level chosen before opening,
    // so setQuality() has a lasting effect only after open().
    quality_ = firstRunQuality();
    // Applies a choice made while there was no context to apply it to.
    setVsync(vsync_);
    gpu_ = std::make_unique<GpuContext>();
    engine_.setScreenSize(windowSize());
    log::info("drawing with {} at {}x{}", renderer_, windowSize().x, windowSize().y);
    nextFrameAt_ = secondsNow();
    return gl::check("start-up");
}

void Display::close() {
    // gpu_ goes while the context still exists, because GL objects can only be deleted through a
    // live one. Handles are cleared once released, so a second close() finds nothing left to do.
    if (window_->context) {
        gpu_.reset();
        SDL_GL_DeleteContext(window_->context);
        window_->context = nullptr;
    }
    if (window_->window) SDL_DestroyWindow(window_->window);
    window_->window = nullptr;
    if (window_->videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    window_->videoStarted = false;
}

// While closed this answers with the engine's last known screen size. On a high-density screen the
// drawable can hold more pixels than the window's nominal size.
IVec2 Display::windowSize() const {
    if (!window_->window) return engine_.screenSize();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_->window, &w, &h);
    return {w, h};
}

IVec2 Display::pictureSize() const {
    IVec2 w = windowSize();
    if (resolution_.x <= 0 || resolution_.y <= 0) return w;
    // Each axis is capped at twice the window's: in a 1280x720 window a choice of 3840x2160 is
    // drawn at 2560x1440. Raising the window to at least 1 keeps the result above zero when it
    // reports no size.
    return glm::min(resolution_, glm::max(w, IVec2{1}) * 2);
}

std::vector<DisplayMode> Display::resolutions() const {
    std::vector<DisplayMode> out;
    int count = window_->videoStarted ? SDL_GetNumDisplayModes(0) : 0;
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
        DisplayMode d{m.w, m.h, m.refresh_rate};
        // SDL lists modes that differ only in pixel format separately; without that field they
        // look the same here and would repeat.
        if (std::find(out.begin(), out.end(), d) == out.end()) out.push_back(d);
    }
    if (out.empty()) out.push_back({windowSize().x, windowSize().y, 60});
    std::sort(out.begin(), out.end(), [](const DisplayMode& a, const DisplayMode& b) {
        // Compares width, then height, then rate, in descending order: 1920x1080 at 144 Hz comes
        // before 1920x1080 at 60 Hz, and both before 1280x720.
        return std::tie(a.width, a.height, a.refreshRate) > std::tie(b.width, b.height, b.refreshRate);
    });
    return out;
}

bool Display::fullscreen() const {
    // This SDL flag is made of two bits, one of them the plain full-screen bit, so either kind of
    // full screen counts.
    return window_->window && (SDL_GetWindowFlags(window_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Display::setFullscreen(bool on) {
    if (!window_->window || on == fullscreen()) return;
    if (SDL_SetWindowFullscreen(window_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log::warn("full screen cannot be changed: {}", SDL_GetError());
}

// Keeps the wish in vsync_ apart from what is in force. A frame-rate target overrides the wish,
// and syncAsked_ records the outcome so that frameStart() notices when the target changes. If the
// driver refuses the interval, vsyncWorks_ stays false and pace() sleeps instead.
void Display::setVsync(bool on) {
    vsync_ = on;
    if (!window_->context) return;
    bool wantSync = on && engine_.time().targetFrameRate <= 0;
    syncAsked_ = wantSync;
    vsyncWorks_ = wantSync && SDL_GL_SetSwapInterval(1) == 0;
    // Off screen a swap never waits for a refresh, whatever the driver says: pace by sleeping.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string(driver) == "offscreen") vsyncWorks_ = false;
    if (!wantSync) SDL_GL_SetSwapInterval(0);
}

void Display::setQuality(int level) { quality_ = std::clamp(level, int(kQualityLow), int(kQualityHigh)); }

void Display::pace() {
    int target = engine_.time().targetFrameRate;
    if (!paced_) return;
    if (target <= 0 && vsyncWorks_) return;  // the swap waited for the screen
    int hz = target > 0 ? target : 60;
    if (target <= 0) {
        SDL_DisplayMode m;
        if (SDL_GetCurrentDisplayMode(0, &m) == 0 && m.refresh_rate > 0) hz = m.refresh_rate;
    }
    double period = 1.0 / hz, now = secondsNow();
    // Deadlines advance by whole periods, so small errors in sleeping do not add up. The second
    // term limits the debt to one period: after a half-second stall at 60 Hz the deadline is about
    // 17 ms in the past, instead of thirty frames being rushed through to catch up.
    nextFrameAt_ = std::max(nextFrameAt_ + period, now - period);
    if (nextFrameAt_ > now) std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt_ - now));
}

void Display::frameStart() {
    if (!isOpen()) return;
    if (frameDrawn_) {
        // The frame drawn last stays in the back buffer until now, so that a screenshot taken
        // between frames sees it.
        SDL_GL_SwapWindow(window_->window);
        frameDrawn_ = false;
        pace();
    }
    IVec2 size = windowSize();
    if (size != engine_.screenSize()) engine_.setScreenSize(size);
    bool wantSync = vsync_ && engine_.time().targetFrameRate <= 0;
    if (wantSync != syncAsked_) setVsync(vsync_);  // a frame-rate target was set or cleared
    pictureDrawn_ = false;
    if (sweepPending_) gpu_->sweep();
    sweepPending_ = false;
    gpu_->returnFreedMemory();
    // frameEnd() copies these into stats_, so clearing them here makes the figures cover a single
    // frame.
    gpu_->drawCalls = gpu_->triangles = 0;
}

void Display::markDrawStart() {
    // The first call in a frame wins; frameEnd() sets the value back to -1 for the next one.
    if (drawStart_ < 0) drawStart_ = secondsNow();
}

void Display::frameEnd() {
    if (!isOpen()) return;
    markDrawStart();  // a frame with only the interface starts drawing here
    IVec2 size = windowSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Without a 3D picture the back buffer holds leftovers, so it is cleared to black. After
    // markPictureDrawn() a clear would wipe out the scene.
    if (!pictureDrawn_) {
        glViewport(0, 0, size.x, size.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (overlay_) gpu_->overlay().draw(*overlay_, size);
    gl::check("interface");
    // GL may return before the card has done the work; without this wait drawMs covers little more
    // than handing over the commands.
    if (measuring_) glFinish();
    stats_.drawMs = (secondsNow() - drawStart_) * 1000;
    drawStart_ = -1;
    stats_.drawCalls = gpu_->drawCalls;
    stats_.triangles = gpu_->triangles;
    frameDrawn_ = true;
}

ImagePtr Display::readPixels() const {
    if (!isOpen()) return nullptr;
    IVec2 s = windowSize();
    auto img = std::make_shared<Image>(s.x, s.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> rows(img->pixels.size());
    glReadPixels(0, 0, s.x, s.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    size_t stride = size_t(s.x) * 4;
    for (int y = 0; y < s.y; ++y)  // GL's first row is the bottom one
        std::copy_n(rows.begin() + std::ptrdiff_t(size_t(s.y - 1 - y) * stride), stride,
                    img->pixels.begin() + std::ptrdiff_t(size_t(y) * stride));
    for (size_t i = 3; i < img->pixels.size(); i += 4) img->pixels[i] = 255;  // the screen is opaque
    img->touch();
    gl::check("read-back");
    return img;
}

bool Display::screenshot(const std::string& path) const {
    ImagePtr img = readPixels();
    return img && savePng(*img, path);
}

}  // namespace tov
