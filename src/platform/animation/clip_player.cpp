/*
 * Plays one named clip at a time on a rig. Both play() and crossFade() lead to start(), which
 * claims the bones the clip keys and captures the pose to fade from. Each evaluate() then advances
 * the time, samples, blends and applies the pose, and runs event handlers last. The current index
 * outlives stop(), so playing_ decides whether anything moves.
 */
#include "platform/animation/clip_player.h"

#include "platform/animation/animation_system.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"

namespace tov {

void ClipPlayer::onCreate() { scene().system<AnimationSystem>(); }

void ClipPlayer::add(ClipRef clip, const std::string& name) {
    if (!clip) return;
    std::string n = name.empty() ? clip->name() : name;
    // Replacing in place keeps the entry's index, so current_ still points at the same name.
    for (auto& c : clips_)
        if (c.name == n) {
            c.clip = std::move(clip);
            return;
        }
    clips_.push_back(Named{n, std::move(clip)});
}

int ClipPlayer::indexOf(const std::string& name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return int(i);
    return -1;
}

bool ClipPlayer::has(const std::string& name) const { return indexOf(name) >= 0; }

bool ClipPlayer::isPlaying(const std::string& name) const {
    return playing_ && current_ >= 0 && clips_[size_t(current_)].name == name;
}

const std::string& ClipPlayer::clipName() const {
    static const std::string none;
    return current_ >= 0 ? clips_[size_t(current_)].name : none;
}

void ClipPlayer::play(const std::string& name) { crossFade(name, 0); }

void ClipPlayer::crossFade(const std::string& name, float seconds) {
    int i = indexOf(name);
    if (i < 0) {
        log::error("clip player on '{}': no clip is called '{}'", object().name(), name);
        return;
    }
    start(i, seconds);
}

void ClipPlayer::start(int index, float fadeSeconds) {
    if (!rig_.root()) rig_.reset(&object());
    // Lets go of the old clip's bones while parts_ still marks them; the mask is rebuilt just
    // below.
    if (playing_) rig_.drive(this, false, parts_);
    const ClipRef& clip = clips_[size_t(index)].clip;
    parts_.assign(rig_.bones().size(), 0);
    values_.assign(rig_.values().size(), 0);
    rig_.mark(clip, parts_, values_);
    // The fade starts from the pose the bones have now, whoever set it.
    std::vector<float> lastValues = pose_.value;
    rig_.restPose(from_);
    rig_.capture(from_);
    for (size_t v = 0; v < lastValues.size() && v < from_.value.size(); ++v) from_.value[v] = lastValues[v];
    current_ = index;
    time_ = 0;
    // Makes the first evaluate() include an event at time 0.
    fresh_ = true;
    playing_ = true;
    fade_ = 0;
    fadeLength_ = std::max(fadeSeconds, 0.0f);
    rig_.drive(this, true, parts_);
}

void ClipPlayer::stop() {
    if (!playing_) return;
    playing_ = false;
    rig_.drive(this, false, parts_);
}

void ClipPlayer::evaluate(float seconds) {
    if (!playing_ || current_ < 0) return;
    const Named& named = clips_[size_t(current_)];
    const Clip& clip = *named.clip;
    double before = time_;
    // Counts in clip lengths: a 0.1 s step at speed 1.5 through a 2 s clip adds 0.075. The floor
    // keeps a zero length from dividing by zero.
    time_ += double(seconds) * speed / std::max(clip.length(), 1e-3f);
    // Events are only queued here: a handler may call add() or play(), which could move the
    // entries that named refers to.
    clip.eventsBetween(before, time_, fresh_, [&](const ClipEvent& e) { events_.queue(e, named.name); });
    fresh_ = false;
    fade_ += std::abs(seconds * speed);
    rig_.restPose(pose_);
    rig_.sample(named.clip, clip.secondsAt(time_), pose_);
    if (fade_ < fadeLength_) {
        blended_ = from_;
        blendPose(blended_, pose_, fade_ / fadeLength_);
        pose_ = blended_;
    }
    rig_.drive(this, true, parts_);
    rig_.apply(pose_, parts_, values_);
    bool ended = !clip.loop() && (speed >= 0 ? time_ >= 1 : time_ <= 0);
    // Comes after apply() so the last pose reaches the bones, and before dispatch() so a clip
    // started by a handler is not stopped here.
    if (ended) stop();
    events_.dispatch("clip player on '" + object().name() + "'");
}

}  // namespace tov
