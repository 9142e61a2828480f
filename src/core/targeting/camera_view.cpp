#include "core/targeting/targeting.h"

#include "core/state.h"
#include "platform/render/camera.h"

namespace tov {

// ---- The camera-view test ---------------------------------------------------------------------

bool ObjectInCameraView::IsVisible(const Camera* c, const Object* target) {
    // Only the position counts: a body half in view whose origin is off screen is out of view.
    return c && target && c->inFrustum(target->position(), 0);
}

void ObjectInCameraView::onFirstFrame() { cam = Camera::main(scene()); }

void ObjectInCameraView::onFrame() { CheckCamVisible = IsVisible(cam.get(), &object()); }

// ---- The shared hold progress -----------------------------------------------------------------

void Prompt::onFirstFrame() { state.Prompt._promptFloat = 0; }

void Prompt::onFrame() {
    auto& p = state.Prompt;
    p._promptFloat = std::clamp(p._promptFloat, 0.0f, 1.05f);
    // It may dip below 0 here; the next frame's clamp brings it back.
    if (!p._promptBool && !state.ConfigGame.isInteracting)
        p._promptFloat -= state.ConfigGame.PromptSpeed * time().delta;
}

void Prompt::onPhysicsStep() { state.Prompt._promptBool = false; }

}  // namespace tov
