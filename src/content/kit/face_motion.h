#pragma once
// FaceMotion: keeps a figure's face alive. It blinks at random intervals, and while the figure's
// voice plays it moves the mouth in syllables. It sits on the "Face" object and holds that
// object's renderer itself, so the face keeps blinking wherever a scene hangs it.

#include "platform/audio/source.h"
#include "platform/render/renderers.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tov::kit {

/// The weight of the Blink shape that shuts the eyes `shut` (0 open .. 1 shut) over the
/// expressions now set on `face`: less where they already narrow the eyes, none over a laugh's
/// shut ones, so the upper lash comes down onto the lower lid and no further.
float blinkShapeWeight(const SkinnedMeshRenderer& face, float shut);
/// The weight of the Talk shape that opens the mouth `open` (0..1) over the expressions now set
/// on `face`: a mouth they already hold open (a shout, a laugh) moves less as it speaks, so it
/// never gapes.
float talkShapeWeight(const SkinnedMeshRenderer& face, float open);

class FaceMotion : public Component {
public:
    /// The face it moves; null: the renderer on its own object.
    Ref<SkinnedMeshRenderer> face;
    /// The figure's voice; null: the nearest audio source on `figure` (or, without one, on this
    /// object) or above it, found on the first frame.
    Ref<AudioSource> voice;
    /// The figure's root, where its voice is looked for when the face hangs elsewhere.
    Ref<Object> figure;
    /// Seconds between blinks, drawn between these from the engine's random numbers.
    float shortestGap = 1.8f, longestGap = 5.5f;

    /// How shut the eyes are from blinking (0..1) and how open the mouth is from talking.
    float blinkWeight() const { return blink_; }
    float talkWeight() const { return talk_; }
    std::string typeName() const override { return "FaceMotion"; }

protected:
    void onFirstFrame() override;
    void onLateFrame() override;

private:
    void stepBlink(float dt);
    void stepTalk(float dt);

    float untilBlink_ = 0, blinkAge_ = -1;  // seconds; age -1 while the eyes are open
    bool twice_ = false;                    // a second blink right after this one
    float blink_ = 0, talk_ = 0;
    float syllable_ = 0, syllableLeft_ = 0;  // the mouth's target and seconds left on it
};

}  // namespace tov::kit
