// Opening and closing the sound device, and the loopback mix that lets tests hear the game.

#include <string>

#include "platform/audio/backend.h"
#include "platform/log/log.h"

namespace tov {

namespace {

constexpr double kRetrySeconds = 5;  // trying a missing device costs a few milliseconds, now and then

// The comma returns store the reason in `why` and yield null. On success `b.renderSamples` is left
// filled in, and `Audio::render` later calls through it.
ALCdevice* openLoopback(Audio::Backend& b, std::string& why) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return why = "no loopback mixing", nullptr;
    // Extension functions are looked up at run time. The device argument is null because no device
    // is open yet.
    auto openDevice = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    b.renderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openDevice || !b.renderSamples) return why = "no loopback mixing", nullptr;
    ALCdevice* device = openDevice(nullptr);
    if (!device) why = "the loopback mix did not open";
    return device;
}

// What a loopback mix renders: stereo floats without head-related filtering or a limiter, so that
// a test reads levels and directions as the game set them.
std::vector<ALCint> loopbackAttributes(int rate) {
    // Key and value pairs, ended by a single 0.
    return {ALC_FORMAT_CHANNELS_SOFT,
            ALC_STEREO_SOFT,
            ALC_FORMAT_TYPE_SOFT,
            ALC_FLOAT_SOFT,
            ALC_FREQUENCY,
            rate,
            ALC_HRTF_SOFT,
            ALC_FALSE,
            ALC_OUTPUT_LIMITER_SOFT,
            ALC_FALSE,
            0};
}

// May make fewer than `count` slots, even none, so code that needs the real number reads
// `slots.size()`, as `realVoices` does.
void makeSources(Audio::Backend& b, int count) {
    for (int i = 0; i < count; ++i) {
        Slot slot;
        // Clears any error left from earlier, so the check below sees only what `alGenSources`
        // did.
        alGetError();
        alGenSources(1, &slot.source);
        if (alGetError() != AL_NO_ERROR) break;  // the device gives no more
        alSourcei(slot.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alGenBuffers(ALsizei(slot.buffers.size()), slot.buffers.data());
        b.slots.push_back(slot);
    }
}

}  // namespace

// Gives null with `why` set when the device or its context fails. The early returns destroy the
// half-built backend, and its destructor copes with a missing context or device.
std::unique_ptr<Audio::Backend> Audio::Backend::open(const AudioDeviceOptions& options, std::string& why) {
    auto b = std::make_unique<Backend>();
    b->loopback = options.loopback;
    std::vector<ALCint> attributes{0};
    if (options.loopback) {
        b->device = openLoopback(*b, why);
        b->rate = options.loopbackRate;
        attributes = loopbackAttributes(options.loopbackRate);
    } else {
        b->device = alcOpenDevice(options.device.empty() ? nullptr : options.device.c_str());
        if (!b->device) why = "no sound device opened";
    }
    if (!b->device) return nullptr;
    b->context = alcCreateContext(b->device, attributes.data());
    if (!b->context) return why = "the sound device gave no context", nullptr;
    b->use();
    // A real device picks its own rate, so it is asked for; a loopback keeps the rate it was
    // given.
    if (!options.loopback) alcGetIntegerv(b->device, ALC_FREQUENCY, 1, &b->rate);
    alDistanceModel(AL_NONE);  // distance is applied by the pool, which ranks voices by it too
    b->floatBuffers = alIsExtensionPresent("AL_EXT_FLOAT32");
    makeSources(*b, options.maxVoices);
    return b;
}

// Order matters: a buffer still attached to a source cannot be deleted, so sources are stopped,
// detached and deleted before the clip buffers, and the context goes before its device.
Audio::Backend::~Backend() {
    if (!context) {
        if (device) alcCloseDevice(device);
        return;
    }
    use();
    for (Slot& s : slots) {
        alSourceStop(s.source);
        alSourcei(s.source, AL_BUFFER, 0);
        alDeleteSources(1, &s.source);
        alDeleteBuffers(ALsizei(s.buffers.size()), s.buffers.data());
    }
    for (auto& [id, cb] : clipBuffers) alDeleteBuffers(1, &cb.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void Audio::Backend::use() {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
}

// Without the extension a loss cannot be detected, so the device counts as connected.
bool Audio::Backend::connected() const {
    if (!alcIsExtensionPresent(device, "ALC_EXT_disconnect")) return true;
    ALCint on = 1;
    alcGetIntegerv(device, ALC_CONNECTED, 1, &on);
    return on != 0;
}

// ---- the service's device-facing side --------------------------------------------------------

Audio::Audio(Engine& engine) : engine_(engine) {
    if (!engine.config().headless) open({});
}

Audio::~Audio() = default;

void Audio::open(const AudioDeviceOptions& options) {
    options_ = options;
    // Negative means no retry is due. A device that fails to open here is not tried again by
    // `watchDevice`; only `deviceLost` starts the retries.
    retryAt_ = -1;
    std::string why;
    backend_ = Backend::open(options, why);
    if (backend_) return;
    static bool warned = false;  // no sound card means silence, said once
    if (!warned) log::warn("{}: the game runs silently", why);
    warned = true;
}

void Audio::reopen(const AudioDeviceOptions& options) {
    releaseAll();
    // Closes the old device first. The assignment in `open` alone would open the new one while the
    // old was still held.
    backend_.reset();
    open(options);
}

void Audio::deviceLost() {
    if (!backend_) return;
    log::warn("the sound device was lost: the game goes on silently");
    releaseAll();
    backend_.reset();
    retryAt_ = engine_.time().realNow + kRetrySeconds;
}

// Checks that the device is still there, and while it is lost tries it again now and then.
void Audio::watchDevice() {
    if (backend_ && !backend_->connected()) deviceLost();
    double now = engine_.time().realNow;
    // Lost at 100 s, the device is first tried at 105 s; if that try comes at 105.2 s and fails,
    // the next is due at 110.2 s.
    if (backend_ || retryAt_ < 0 || now < retryAt_) return;
    std::string why;
    // Bypasses `open`, which would clear `retryAt_` and end the retries after one failure.
    backend_ = Backend::open(options_, why);
    retryAt_ = backend_ ? -1 : now + kRetrySeconds;
    if (backend_) log::info("the sound device is back");
}

bool Audio::hasDevice() const { return backend_ != nullptr; }
bool Audio::isLoopback() const { return backend_ && backend_->loopback; }
int Audio::realVoices() const { return backend_ ? int(backend_->slots.size()) : 0; }
int Audio::renderRate() const { return backend_ ? backend_->rate : 44100; }

int Audio::realVoicesInUse() const {
    int n = 0;
    if (backend_)
        for (const Slot& s : backend_->slots) n += s.owner != nullptr;
    return n;
}

std::vector<float> Audio::render(int frames) {
    // Two floats a frame, left and right: 480 frames give 960 values. Without a loopback the
    // result stays silent at that length, and a negative count gives an empty one.
    std::vector<float> out(size_t(std::max(frames, 0)) * 2, 0.0f);
    if (!backend_ || !backend_->loopback || frames <= 0) return out;
    backend_->use();
    backend_->renderSamples(backend_->device, out.data(), frames);
    return out;
}

}  // namespace tov
