#include "platform/audio/clip.h"

#include <algorithm>
#include <atomic>

#include "platform/log/log.h"

namespace tov {

namespace {
std::atomic<uint64_t> nextClipId{1};

int validChannels(int channels) {
    if (channels == 1 || channels == 2) return channels;
    log::error("a sound has {} channels; only mono and stereo are played", channels);
    return 0;
}
}  // namespace

void AudioClip::finish(int channels, int sampleRate, size_t samples, std::string name) {
    name_ = std::move(name);
    id_ = nextClipId++;
    channels_ = std::max(1, channels);
    rate_ = sampleRate > 0 ? sampleRate : 44100;
    frames_ = int64_t(samples / size_t(channels_));
    loopStart_ = 0;
    loopEnd_ = frames_;
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::vector<float> interleaved, int channels,
                                                  int sampleRate, std::string name) {
    if (!validChannels(channels) || sampleRate <= 0) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->format_ = SampleFormat::Float32;
    interleaved.resize(interleaved.size() - interleaved.size() % size_t(channels));
    clip->float_ = std::move(interleaved);
    clip->finish(channels, sampleRate, clip->float_.size(), std::move(name));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromPcm16(std::vector<int16_t> interleaved, int channels,
                                                int sampleRate, std::string name) {
    if (!validChannels(channels) || sampleRate <= 0) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->format_ = SampleFormat::Int16;
    interleaved.resize(interleaved.size() - interleaved.size() % size_t(channels));
    clip->pcm16_ = std::move(interleaved);
    clip->finish(channels, sampleRate, clip->pcm16_.size(), std::move(name));
    return clip;
}

float AudioClip::sample(int64_t frame, int channel) const {
    if (frame < 0 || frame >= frames_ || channel < 0 || channel >= channels_) return 0;
    size_t i = size_t(frame) * size_t(channels_) + size_t(channel);
    return format_ == SampleFormat::Float32 ? float_[i] : float(pcm16_[i]) / 32768.0f;
}

const void* AudioClip::data() const {
    return format_ == SampleFormat::Float32 ? static_cast<const void*>(float_.data())
                                            : static_cast<const void*>(pcm16_.data());
}

size_t AudioClip::bytesPerFrame() const {
    return size_t(channels_) * (format_ == SampleFormat::Float32 ? sizeof(float) : sizeof(int16_t));
}

void AudioClip::setLoopPoints(int64_t startFrame, int64_t endFrame) {
    if (startFrame < 0 || endFrame > frames_ || startFrame >= endFrame) {
        startFrame = 0;
        endFrame = frames_;
    }
    loopStart_ = startFrame;
    loopEnd_ = endFrame;
}

}  // namespace tov
