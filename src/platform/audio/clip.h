#pragma once
// A sound in memory: PCM samples, mono or stereo, 16-bit or float, at a sample rate. Clips are shared
// assets: many sources play one clip, and a clip outlives the scene that loaded it.

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tov {

enum class SampleFormat { Int16, Float32 };

class AudioClip {
public:
    /// From interleaved float samples in -1..1 (one value a channel a frame).
    static std::shared_ptr<AudioClip> fromSamples(std::vector<float> interleaved, int channels,
                                                  int sampleRate, std::string name = {});
    /// From interleaved 16-bit samples.
    static std::shared_ptr<AudioClip> fromPcm16(std::vector<int16_t> interleaved, int channels,
                                                int sampleRate, std::string name = {});

    const std::string& name() const { return name_; }
    /// Unique among clips; the sound device keys its buffers by it.
    uint64_t id() const { return id_; }
    int channels() const { return channels_; }
    /// Frames (one sample of every channel) a second.
    int sampleRate() const { return rate_; }
    SampleFormat format() const { return format_; }
    /// Frames in the clip.
    int64_t frames() const { return frames_; }
    /// Seconds the clip lasts at pitch 1.
    double length() const { return rate_ > 0 ? double(frames_) / rate_ : 0.0; }

    /// One sample as a float in -1..1; 0 outside the clip.
    float sample(int64_t frame, int channel) const;
    /// Copies `count` frames from `from` on, in the clip's own format (`bytesPerFrame()` each), into
    /// `out`; frames past the end are silence. A clip that streams reads them from its file.
    void read(int64_t from, int64_t count, void* out) const;
    size_t bytesPerFrame() const;
    /// Whether the samples stay in a file and are read as they play (music), rather than in memory.
    bool streamsFromFile() const { return file_ != nullptr; }

    /// A looping source plays the start once, then repeats [loopStart, loopEnd). Frames; by default the
    /// whole clip. Out-of-range or empty loops fall back to the whole clip.
    void setLoopPoints(int64_t startFrame, int64_t endFrame);
    int64_t loopStart() const { return loopStart_; }
    int64_t loopEnd() const { return loopEnd_; }
    bool hasLoopPoints() const { return loopStart_ != 0 || loopEnd_ != frames_; }

private:
    friend std::shared_ptr<const AudioClip> streamWav(const std::string& path);
    AudioClip() = default;
    void finish(int channels, int sampleRate, size_t samples, std::string name);

    std::string name_;
    uint64_t id_ = 0;
    int channels_ = 1;
    int rate_ = 44100;
    SampleFormat format_ = SampleFormat::Float32;
    int64_t frames_ = 0;
    int64_t loopStart_ = 0, loopEnd_ = 0;
    std::vector<float> float_;
    std::vector<int16_t> pcm16_;
    std::unique_ptr<std::ifstream> file_;  // for a clip that streams: its file, and where the samples start
    std::streamoff fileData_ = 0;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Reads a RIFF WAVE file: PCM 16-bit or IEEE float 32-bit, mono or stereo. Loop points come from a
/// sampler chunk when it has one. A file that cannot be read logs an error and gives null.
AudioClipPtr loadWav(const std::string& path);
/// The same from bytes in memory; `name` is for messages.
AudioClipPtr decodeWav(std::string_view bytes, const std::string& name = "sound");
/// Reads only the file's header: its samples are read while it plays, a little at a time. For music,
/// which would otherwise hold tens of megabytes and take a noticeable while to read at once.
AudioClipPtr streamWav(const std::string& path);
/// A WAVE file of the clip in its own sample format, with a sampler chunk if it has loop points.
std::string encodeWav(const AudioClip& clip);

}  // namespace tov
