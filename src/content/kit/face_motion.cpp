#include "content/kit/face_motion.h"

#include "content/kit/face.h"
#include "content/kit/face_parts.h"
#include "platform/scene/object.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"

namespace tov::kit {
namespace {

constexpr float kShut = 0.07f, kHold = 0.04f, kOpen = 0.13f;  // seconds of a blink's phases

/// How shut the eyes are `age` seconds into a blink.
float blinkCurve(float age) {
    if (age < kShut) return age / kShut;
    if (age < kShut + kHold) return 1;
    return clamp01(1 - (age - kShut - kHold) / kOpen);
}

}  // namespace

void FaceMotion::onFirstFrame() {
    if (!face) face = get<SkinnedMeshRenderer>();
    if (!voice)
        for (Object* o = figure ? figure.get() : &object(); o && !voice; o = o->parent())
            voice = o->get<AudioSource>();
    untilBlink_ = random().range(0.3f, longestGap);
}

void FaceMotion::onLateFrame() {
    SkinnedMeshRenderer* r = face.get();
    if (!r || !r->mesh || r->blendShapeCount() <= kTalkShapeIndex) return;
    float dt = time().delta;
    stepBlink(dt);
    stepTalk(dt);
    // Written after the animation has run, so these weights are the ones drawn.
    r->setBlendShapeWeight(kBlinkShapeIndex, blink_ * clamp01(1 - closedByExpression(*r)));
    r->setBlendShapeWeight(kTalkShapeIndex, talk_);
}

void FaceMotion::stepBlink(float dt) {
    if (blinkAge_ < 0) {
        untilBlink_ -= dt;
        if (untilBlink_ <= 0) blinkAge_ = 0;
    } else {
        blinkAge_ += dt;
    }
    blink_ = blinkAge_ < 0 ? 0 : blinkCurve(blinkAge_);
    if (blinkAge_ < kShut + kHold + kOpen) return;
    blinkAge_ = -1, blink_ = 0;
    // Now and then a second blink follows at once; otherwise the eyes stay open a while.
    twice_ = !twice_ && random().chance(0.15f);
    untilBlink_ = twice_ ? 0.12f : random().range(shortestGap, longestGap);
}

void FaceMotion::stepTalk(float dt) {
    AudioSource* v = voice.get();
    bool speaking = v && v->isPlaying();
    if (speaking) {
        syllableLeft_ -= dt;
        if (syllableLeft_ <= 0) {
            // A new syllable: open wide, half or nearly shut, for a tenth of a second or so.
            syllableLeft_ = random().range(0.07f, 0.16f);
            syllable_ = random().chance(0.2f) ? 0.1f : random().range(0.45f, 1.0f);
        }
    } else {
        syllable_ = 0, syllableLeft_ = 0;
    }
    // The mouth eases toward its target quickly, shutting within a few frames of the voice ending.
    float rate = 1 - std::exp(-dt * 30);
    talk_ += (syllable_ - talk_) * rate;
    if (!speaking && talk_ < 0.01f) talk_ = 0;
}

float FaceMotion::closedByExpression(const SkinnedMeshRenderer& r) const {
    float shut = 0;
    for (int s = 0; s < ExpressionCount; ++s) {
        const FacePose& p = shapePose(s);
        shut += r.blendShapeWeight(s) * (p.upper[1] + p.lower[1]);
    }
    return shut;
}

}  // namespace tov::kit
