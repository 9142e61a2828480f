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

float blinkShapeWeight(const SkinnedMeshRenderer& r, float shut) {
    // How far the expressions already narrow the eyes, as a share of their height, where they
    // narrow them least: the blink closes the rest. The lids' shares are given at the inner corner,
    // middle and outer corner, and a lid between them follows a parabola through the three.
    // Each expression's weight and lid shares, read once for the nine points along the lid.
    struct Lids {
        float weight, in, mid, out;
    } shapes[ExpressionCount];
    int count = std::min(int(ExpressionCount), r.blendShapeCount());
    for (int s = 0; s < count; ++s) {
        const FacePose& p = shapePose(s);
        shapes[s] = {r.blendShapeWeight(s), p.upper[0] + p.lower[0], p.upper[1] + p.lower[1],
                     p.upper[2] + p.lower[2]};
    }
    float least = 1e9f;
    for (int i = 0; i <= 8; ++i) {
        float o = float(i) / 4 - 1, closed = 0;
        for (int s = 0; s < count; ++s) {
            const Lids& l = shapes[s];
            closed +=
                l.weight * (l.mid + 0.5f * (l.out - l.in) * o + (0.5f * (l.out + l.in) - l.mid) * o * o);
        }
        least = std::min(least, closed);
    }
    return clamp01(shut) * clamp01(1 - least);
}

float talkShapeWeight(const SkinnedMeshRenderer& r, float open) {
    float already = 0;
    for (int s = 0; s < ExpressionCount && s < r.blendShapeCount(); ++s)
        already += r.blendShapeWeight(s) * std::max(shapePose(s).open, 0.0f);
    // A mouth held open as far as the talking one moves half as much; one held wider, less still.
    return clamp01(open) * clamp01(1 - 0.5f * already / shapePose(kTalkShapeIndex).open);
}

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
    r->setBlendShapeWeight(kBlinkShapeIndex, blinkShapeWeight(*r, blink_));
    r->setBlendShapeWeight(kTalkShapeIndex, talkShapeWeight(*r, talk_));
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

}  // namespace tov::kit
