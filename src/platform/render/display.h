#pragma once
// The window and its drawing context: opened once, kept across scenes. It shows what the scene's
// renderer drew, lays the interface over it, keeps the frame rate and takes screenshots.

#include <memory>
#include <string>
#include <vector>

#include "platform/image/image.h"
#include "platform/render/draw2d.h"
#include "platform/scene/engine.h"

namespace tov {

class GpuContext;

struct DisplayMode {
    int width = 0, height = 0;
    int refreshRate = 0;  ///< Hz; 0 when the system does not say
    bool operator==(const DisplayMode&) const = default;
};

struct DisplayOptions {
    /// Window size in pixels; zero means the desktop's size.
    IVec2 size{0, 0};
    bool fullscreen = false;
    std::string title = "Tovrin";
};

/// Quality levels: what each costs on a slow (software) driver decides the first run's choice.
enum Quality : int {
    kQualityLow = 0,     ///< blob shadows under figures, short ranges
    kQualityMedium = 1,  ///< a shadow map from the sun, fitted to the camera's view
    kQualityHigh = 2,    ///< 4x multisampling, longer shadow and draw ranges
};

class Display : public Service {
public:
    explicit Display(Engine& engine);
    ~Display() override;

    /// Opens the window with an OpenGL ES 3.0 context (off screen when SDL_VIDEODRIVER=offscreen).
    /// False, with one logged line, when there is no display or no ES 3 driver.
    bool open(const DisplayOptions& options = {});
    void close();
    bool isOpen() const;

    /// The window's drawable size in pixels.
    IVec2 windowSize() const;
    /// The size the 3D picture is drawn at before it is scaled to the window.
    IVec2 pictureSize() const;
    /// The chosen resolution of the 3D picture; zero follows the window.
    void setResolution(IVec2 size) { resolution_ = size; }
    /// The sizes and refresh rates the screen offers, largest first, without repeats.
    std::vector<DisplayMode> resolutions() const;
    bool fullscreen() const;
    void setFullscreen(bool on);
    /// Waits for the screen's refresh when showing a frame (when no frame-rate target is set).
    void setVsync(bool on);
    bool vsync() const { return vsync_; }
    /// Unpaced frames run as fast as the machine allows: scripted play and measurements.
    void setPaced(bool on) { paced_ = on; }

    int quality() const { return quality_; }
    void setQuality(int level);
    /// Low on a software driver, else High: what a first run starts with.
    int firstRunQuality() const { return software_ ? kQualityLow : kQualityHigh; }
    /// The driver draws on the processor (Mesa's llvmpipe or softpipe), so every vertex is dear.
    bool softwareDriver() const { return software_; }
    const std::string& rendererName() const { return renderer_; }

    /// The interface's quads for this frame, drawn over the 3D picture at the window's resolution.
    /// The list must live until the frame ends; null draws none.
    void setOverlay(const DrawList2D* list) { overlay_ = list; }

    /// What is on screen now (the last frame drawn), rows from the top.
    ImagePtr readPixels() const;
    bool screenshot(const std::string& path) const;

    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        double drawMs = 0;  ///< the last frame's drawing (3D and interface), to glFinish when measuring
    };
    const Stats& stats() const { return stats_; }
    Stats& stats() { return stats_; }
    /// Waits for the drawing to end each frame so that drawMs is the true cost.
    void setMeasuring(bool on) { measuring_ = on; }
    bool measuring() const { return measuring_; }

    void frameStart() override;
    void frameEnd() override;
    /// The scene that closes lets go of its meshes and pictures; their card copies go next frame.
    void sceneChanging(const std::string& from, const std::string& to) override { sweepPending_ = true; }

    /// The renderer's side of the context. Null while closed.
    GpuContext* gpu() const { return gpu_.get(); }
    /// The renderer marks when it starts drawing the 3D picture, and that it drew it this frame.
    void markDrawStart();
    void markPictureDrawn() { pictureDrawn_ = true; }

private:
    void pace();
    bool makeContext(const DisplayOptions& options);

    Engine& engine_;
    struct Window;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GpuContext> gpu_;
    IVec2 resolution_{0, 0};
    int quality_ = kQualityHigh;
    bool software_ = false;
    bool vsync_ = true;
    bool vsyncWorks_ = false;
    bool syncAsked_ = false;
    bool paced_ = true;
    bool measuring_ = false;
    bool frameDrawn_ = false;
    bool pictureDrawn_ = false;
    bool sweepPending_ = false;
    std::string renderer_;
    const DrawList2D* overlay_ = nullptr;
    Stats stats_;
    double nextFrameAt_ = 0;
    double drawStart_ = -1;  ///< seconds, when this frame's drawing began; -1 before it did
};

}  // namespace tov
