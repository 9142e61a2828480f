/*
 * Holds a sound's samples as floats or 16-bit integers, in memory or in an open file, and hands
 * them out by frame, one sample per channel. The factories check the format, take over the samples
 * and call `finish`, which sets the frame count and a loop over the whole clip. Single-sample
 * lookups go through `read`, so both kinds of storage follow the same path. Positions outside the
 * clip give silence rather than an error.
 */
#include "platform/audio/clip.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/log/log.h"

namespace tov {

namespace {
// Atomic, so clips made on different threads still get distinct ids; the first is 1.
std::atomic<uint64_t> nextClipId{1};

int validChannels(int channels) {
    if (channels == 1 || channels == 2) return channels;
    log::error("a sound has {} channels; only mono and stereo are played", channels);
    return 0;
}

// Samples read from a file are held to -1..1 as those of a decoded one are.
void clampFloats(char* bytes, size_t count) {
    // Values go through memcpy because the byte buffer need not be aligned for floats.
    for (size_t i = 0; i < count; ++i) {
        float v;
        std::memcpy(&v, bytes + i * 4, 4);
        if (v >= -1.0f && v <= 1.0f) continue;
        v = v > 1.0f ? 1.0f : (v < -1.0f ? -1.0f : 0.0f);  // not-a-number becomes silence
        std::memcpy(bytes + i * 4, &v, 4);
    }
}
}  // namespace

// `samples` counts single values over all channels: 88200 stereo samples make 44100 frames.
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
    // Drops a trailing partial frame, so 7 stereo samples become 6, or 3 whole frames.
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
    // Room for the largest frame: two channels of 4-byte floats.
    char bytes[8];
    read(frame, 1, bytes);
    if (format_ == SampleFormat::Float32) {
        float v;
        std::memcpy(&v, bytes + channel * 4, 4);
        return v;
    }
    int16_t v;
    std::memcpy(&v, bytes + channel * 2, 2);
    // Maps -32768 to exactly -1 and 32767 to just under 1.
    return float(v) / 32768.0f;
}

void AudioClip::read(int64_t from, int64_t count, void* out) const {
    auto* dst = static_cast<char*>(out);
    size_t frameBytes = bytesPerFrame();
    // Silence goes in first, so whatever the copy below does not reach is already zero.
    std::memset(dst, 0, size_t(std::max<int64_t>(count, 0)) * frameBytes);
    // The overlap of the request with the clip. With from = -2 and count = 5 on a 100-frame clip,
    // frames 0 to 2 are copied after two frames of silence.
    int64_t first = std::max<int64_t>(from, 0), last = std::min(from + count, frames_);
    if (first >= last) return;
    dst += size_t(first - from) * frameBytes;
    size_t bytes = size_t(last - first) * frameBytes;
    if (!file_) {
        const char* src = format_ == SampleFormat::Float32 ? reinterpret_cast<const char*>(float_.data())
                                                           : reinterpret_cast<const char*>(pcm16_.data());
        std::memcpy(dst, src + size_t(first) * frameBytes, bytes);
        return;
    }
    // An earlier read that ran past the file's end leaves the stream failed, and seeking would
    // then fail too.
    file_->clear();
    file_->seekg(fileData_ + std::streamoff(size_t(first) * frameBytes));
    file_->read(dst, std::streamsize(bytes));  // a file cut since it was opened leaves silence
    if (format_ == SampleFormat::Float32) clampFloats(dst, bytes / 4);
}

size_t AudioClip::bytesPerFrame() const {
    return size_t(channels_) * (format_ == SampleFormat::Float32 ? sizeof(float) : sizeof(int16_t));
}

void AudioClip::setLoopPoints(int64_t startFrame, int64_t endFrame) {
    // The end is exclusive, so it may equal the frame count. An empty, reversed or out-of-range
    // pair loops the whole clip: on 100 frames, 20..100 is kept but 50..50 becomes 0..100.
    if (startFrame < 0 || endFrame > frames_ || startFrame >= endFrame) {
        startFrame = 0;
        endFrame = frames_;
    }
    loopStart_ = startFrame;
    loopEnd_ = endFrame;
}

}  // namespace tov
