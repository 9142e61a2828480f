/*
 * Keeps the playback state of sound sources on the game's side and offers their voices to the
 * device once a frame. Sources join the scene's list when enabled and leave it when disabled. At
 * the input phase the scene advances their clocks by real time; later `hear` collects pointers to
 * their voices and passes them on with the listener's pose. Play, pause, stop and seek change only
 * the voice's own state and give up its real voice, so the device side has to pick it up again
 * from the playhead.
 */
#include "platform/audio/source.h"

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace tov {

Audio& Component::audio() const { return engine().service<Audio>(); }

// ---- AudioSource -----------------------------------------------------------------------------

namespace {
// Frees a voice's real one. Without the sound service nothing holds one, and stopping a source (as
// every source does when its scene closes) should not open a sound device just to say so.
void release(Engine& engine, Voice& v) {
    if (Audio* a = engine.findService<Audio>()) a->release(v);
    v.slot = -1;
}
}  // namespace

void AudioSource::play() {
    if (!clip || !activeAndEnabled()) return;
    if (clip->frames() == 0) return stop();  // over as soon as it starts
    // A restart lets go of the real voice first, since that one is still bound to the old clip and
    // position.
    release(engine(), main_);
    main_.clip = clip;
    main_.playhead = 0;
    main_.playing = true;
    main_.paused = false;
    main_.order = audio().nextVoiceOrder();
}

void AudioSource::stop() {
    release(engine(), main_);
    main_.playing = main_.paused = false;
    main_.playhead = 0;
    // Release comes before `clear`, because a device slot may still point at a voice that `clear`
    // destroys.
    for (auto& s : oneShots_) release(engine(), s->voice);
    oneShots_.clear();
}

void AudioSource::pause() {
    if (main_.playing) {
        main_.paused = true;
        release(engine(), main_);  // fading out from now, not from the end of the frame
    }
    for (auto& s : oneShots_) {
        s->voice.paused = true;
        release(engine(), s->voice);
    }
}

void AudioSource::unpause() {
    main_.paused = false;
    for (auto& s : oneShots_) s->voice.paused = false;
}

void AudioSource::setTime(float seconds) {
    if (!main_.clip) return;
    // Stays a microsecond short of the end, so a seek lands inside the clip: on a 2 s clip, 5
    // becomes 1.999999. The inner max keeps the upper bound from falling below zero.
    main_.playhead = std::clamp(double(seconds), 0.0, std::max(0.0, main_.clip->length() - 1e-6));
    release(engine(), main_);  // the device picks it up again from the new place
}

void AudioSource::playOneShot(AudioClipPtr shot, float volumeScale) {
    if (!shot || shot->frames() == 0 || !activeAndEnabled()) return;
    auto s = std::make_unique<Shot>();
    s->voice.clip = std::move(shot);
    s->voice.playing = true;
    s->voice.order = audio().nextVoiceOrder();
    s->volumeScale = std::max(volumeScale, 0.0f);
    oneShots_.push_back(std::move(s));
}

void AudioSource::advance(double realSeconds) {
    main_.pitch = pitch;  // the speed set during the last frame is the one that frame played at
    main_.loop = loop;
    main_.advance(realSeconds);
    if (!main_.playing) release(engine(), main_);
    for (auto& s : oneShots_) {
        s->voice.pitch = pitch;
        s->voice.advance(realSeconds);
        if (!s->voice.playing) release(engine(), s->voice);
    }
    // Erased only after the loop above has released each finished shot, as this frees the voices.
    std::erase_if(oneShots_, [](const std::unique_ptr<Shot>& s) { return !s->voice.playing; });
}

void AudioSource::syncVoice(Voice& v, float volumeScale) const {
    v.group = group;
    // Only the source's volume is clamped: 0.5 with a scale of 3 gives 1.5.
    v.volume = clamp01(volume) * volumeScale;
    v.pitch = pitch;
    v.spatialBlend = spatialBlend;
    v.minDistance = minDistance;
    v.maxDistance = maxDistance;
    v.position = object().position();
}

void AudioSource::collectVoices(std::vector<Voice*>& out) {
    // A paused voice is still listed, since `pause` leaves `playing` set.
    if (main_.playing) {
        main_.loop = loop;
        syncVoice(main_, 1);
        out.push_back(&main_);
    }
    for (auto& s : oneShots_) {
        syncVoice(s->voice, s->volumeScale);
        out.push_back(&s->voice);
    }
}

void AudioSource::onEnable() {
    scene().system<AudioScene>().add(*this);
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    stop();
    scene().system<AudioScene>().remove(*this);
}

// ---- AudioScene ------------------------------------------------------------------------------

void AudioScene::add(AudioSource& source) {
    // A source listed twice would have its clock advanced twice a frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioScene::remove(AudioSource& source) { std::erase(sources_, &source); }

ListenerPose AudioScene::listenerPose() const {
    for (AudioListener* l : scene().findAll<AudioListener>())
        if (l->activeAndEnabled()) return {l->object().position(), l->object().rotation()};
    return {};
}

void AudioScene::update(SystemPhase phase, float dt) {
    // Acting on one phase alone keeps the clocks from moving again in the others.
    if (phase != SystemPhase::Input) return;
    double real = scene().engine().time().realDelta;
    for (AudioSource* s : sources_) s->advance(real);
}

void AudioScene::hear() {
    voices_.clear();
    for (AudioSource* s : sources_) s->collectVoices(voices_);
    scene().engine().service<Audio>().update(voices_, listenerPose());
}

void AudioScene::unload() {
    for (AudioSource* s : std::vector<AudioSource*>(sources_)) s->stop();
    sources_.clear();
    if (Audio* audio = scene().engine().findService<Audio>()) audio->update({}, {});
}

}  // namespace tov
