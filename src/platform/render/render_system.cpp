/*
 * Holds one frame renderer and draws its scene through it. update passes on to drawNow in the draw
 * phase alone; drawNow looks up the display, makes the renderer on the first draw or after the
 * graphics context has changed, and hands it the settings for this frame. unload and the
 * destructor compare the remembered context with the display's present one before the renderer may
 * be destroyed.
 */
#include "platform/render/render_system.h"

#include "platform/render/detail/frame_renderer.h"
#include "platform/render/display.h"
#include "platform/scene/engine.h"

namespace tov {

Environment Environment::preset(TimeOfDay time) {
    // Fields a case leaves out keep the member defaults: Noon has white ambient light, and the
    // haze runs from 50 to 280 metres at all three times.
    Environment e;
    switch (time) {
        case TimeOfDay::Morning:
            e.skyTop = Color::hex("#7DB8EC");
            e.skyHorizon = Color::hex("#FBE3D6");
            e.fogColor = Color::hex("#F3E1E0");
            e.hillColor = Color::hex("#8DB59A");
            e.cloudColor = Color{1.0f, 0.95f, 0.93f, 0.85f};
            e.sunTint = Color{1.0f, 0.93f, 0.85f};
            e.ambient = Color{1.0f, 0.98f, 1.0f};
            e.cloudCover = 0.45f;
            break;
        case TimeOfDay::Noon:
            e.skyTop = Color::hex("#6FB3EA");
            e.skyHorizon = Color::hex("#CDE9F8");
            e.fogColor = Color::hex("#D9ECF6");
            e.hillColor = Color::hex("#86BE7A");
            e.cloudColor = Color{1, 1, 1, 0.92f};
            e.sunTint = Color{1, 1, 1};
            e.cloudCover = 0.5f;
            break;
        case TimeOfDay::Evening:
            e.skyTop = Color::hex("#6A6FB8");
            e.skyHorizon = Color::hex("#F8B38C");
            e.fogColor = Color::hex("#EBB7A6");
            e.hillColor = Color::hex("#8A7FA6");
            e.cloudColor = Color{1.0f, 0.78f, 0.72f, 0.9f};
            e.sunTint = Color{1.0f, 0.87f, 0.78f};
            e.ambient = Color{1.0f, 0.95f, 0.96f};
            e.cloudCover = 0.55f;
            break;
    }
    return e;
}

struct RenderSystem::Impl {
    Display* display = nullptr;
    GpuContext* gpu = nullptr;
    std::unique_ptr<FrameRenderer> frame;
    ~Impl() {
        // The card's objects go with their context: only while the display still holds it.
        if (frame && !(display && display->gpu() == gpu)) (void)frame.release();
    }
};

RenderSystem::RenderSystem(Scene& scene) : SceneSystem(scene), impl_(std::make_unique<Impl>()) {
    environment = Environment::preset(TimeOfDay::Noon);
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::setOverlay(const DrawList2D* list) {
    if (Display* d = scene().engine().findService<Display>()) d->setOverlay(list);
}

void RenderSystem::invalidateStatic() {
    if (impl_->frame) impl_->frame->invalidateStatic();
}

void RenderSystem::update(SystemPhase phase, float dt) {
    if (phase != SystemPhase::Draw || scene().engine().config().headless) return;
    drawNow();
}

void RenderSystem::drawNow() {
    // Looks for the display without creating one, so a game that has none simply draws nothing.
    Display* d = scene().engine().findService<Display>();
    if (!d || !d->isOpen() || !d->gpu()) return;
    if (!impl_->frame || impl_->gpu != d->gpu()) {
        (void)impl_->frame.release();  // its objects went with the context they were made in
        impl_->display = d, impl_->gpu = d->gpu();
        impl_->frame = std::make_unique<FrameRenderer>(scene(), *d->gpu());
    }
    d->markDrawStart();
    // Copied on each draw, so a changed switch takes effect from the next picture.
    impl_->frame->cullHidden = cullHidden;
    impl_->frame->draw(*d, environment, {staticCellSize, staticCellHeight}, stats_);
}

void RenderSystem::unload() {
    // If the context has changed, the renderer is left in place: its objects must not be destroyed
    // in another context, and drawNow or ~Impl lets go of it.
    if (impl_->frame && impl_->display && impl_->display->gpu() == impl_->gpu) impl_->frame.reset();
    if (impl_->gpu) impl_->gpu->sweep();
}

}  // namespace tov
