/*
 * Shows the banner, runs the school's music and drives small behaviours that hide, remove or move
 * objects. Timed work is a Sequence started from a callback, which waits and then acts; the rest
 * is redone on each frame. A banner raised through the shared state is picked up by the next
 * onFrame, which hands it to Push, and Push starts the wait that hides it again.
 */
#include "core/notices/notices.h"

#include "core/names.h"
#include "core/state.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/ui/graphic.h"
#include "platform/ui/placement.h"
#include "platform/ui/rect.h"

namespace tov {

// A missing animator, controller or first clip gives 0, so the callers' waits then last no time.
// The length is the clip's own and takes no account of playback speed.
float firstClipLength(const Animator* animator) {
    if (!animator || !animator->controller()) return 0;
    auto clips = animator->controller()->clips();
    return clips.empty() || !clips.front() ? 0 : clips.front()->length();
}

// ---- Banner -----------------------------------------------------------------------------------

void NoticePush::onFirstFrame() {
    if (!PushObject) return;
    _anim = PushObject->get<Animator>();
    PushObject->setActive(false);
    if (Object* c = PushObject->child(0)) c->setActive(false);
}

void NoticePush::onFrame() {
    if (!state.NoticePush.ActivePush) return;
    Push(state.NoticePush.Message);
    // Lowering the flag makes one raise show once. If two parts raise the banner before this runs,
    // only the later message is shown.
    state.NoticePush.ActivePush = false;
}

void NoticePush::Push(const std::string& message) {
    if (!PushObject) return;
    PushObject->setActive(true);
    if (Object* c = PushObject->child(0)) {
        c->setActive(true);
        if (auto* label = c->getInChildren<Label>(true)) label->text = message;
    }
    start(Wait());
}

Sequence NoticePush::Wait() {
    float length = firstClipLength(_anim.get());
    log::info("banner shows for {} s", length);
    // Real time, so the banner still goes away while the game clock is stopped.
    co_await realSeconds(length);
    if (!PushObject) co_return;
    PushObject->setActive(false);
    if (Object* c = PushObject->child(0)) c->setActive(false);
}

// ---- Music ------------------------------------------------------------------------------------

void SoundtrackSchool::onFirstFrame() {
    // A source on the same object wins over the one set in the scene.
    if (auto* own = get<AudioSource>()) _source = own;
    log::info("school music: {} pieces", _musics.size());
    start(MusicChange());
}

Sequence SoundtrackSchool::MusicChange() {
    for (;;) {
        // Tested before each piece; with no pieces or no source the music ends for good.
        if (_musics.empty() || !_source) co_return;
        if (currentMusic < 0 || currentMusic >= int(_musics.size())) currentMusic = 0;
        AudioClipPtr clip = _musics[size_t(currentMusic)];
        _source->clip = clip;
        _source->play();
        // An empty slot waits 1 s, which keeps a list of empty slots from looping without a pause.
        co_await realSeconds(clip ? clip->length() : 1);
        // With three pieces the index runs 0, 1, 2, 0.
        currentMusic = (currentMusic + 1) % int(_musics.size());
    }
}

// ---- Small behaviours -------------------------------------------------------------------------

void DestoyAfterAnimation::onEnable() {
    _anim = get<Animator>();
    if (auto* img = get<UiImage>()) img->setEnabled(true);
    start(wait());
}

Sequence DestoyAfterAnimation::wait() {
    float length = firstClipLength(_anim.get());
    log::info("removing '{}' after {} s", object().name(), length);
    if (RealTime)
        co_await realSeconds(length);
    else
        co_await seconds(length);
    if (JustDisable)
        object().setActive(false);
    else
        object().destroy();
}

void DisableAfterSeconds::onEnable() { start(hideLater()); }

Sequence DisableAfterSeconds::hideLater() {
    // Here `seconds` is the field, which hides the wait function of the same name used above.
    co_await realSeconds(seconds);
    object().setActive(false);
}

void CanvasLookAt::onFrame() {
    if (!target) return;
    Camera* cam = Camera::main(scene());
    auto* rect = get<UiRect>();
    if (!cam || !rect) return;
    // The offset is added in world units before projecting, so its size on screen shrinks with
    // distance.
    Vec3 s = cam->worldToScreen(target->position() + offset);
    placeAtScreen(*rect, {s.x, s.y});
}

void LookAtObject::onFrame() {
    if (_target) object().lookAt(_target->position());
}

void MoveTo::onFrame() {
    if (target) object().setPosition(target->position());
}

}  // namespace tov
