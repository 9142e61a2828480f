// sounds/: every effect of the catalogue, a line in each character's voice, their cries and the music,
// each as a WAV file, so that the game's sound can be listened to (and looked at) outside the game.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "content/kit/sounds.h"
#include "platform/build_info.h"
#include "sheets.h"

namespace tov::gallery {

namespace {

// A line long enough to hear a voice's tune: a greeting, a comma, a question.
constexpr const char* kSampleLine = "Good morning! Did you sleep well, or were you up late again?";

// As 16-bit PCM, the one WAVE form every sound tool reads (the game's own clips are floats).
AudioClipPtr asPcm16(const AudioClip& clip) {
    std::vector<int16_t> s(size_t(clip.frames() * clip.channels()));
    for (int64_t f = 0; f < clip.frames(); ++f)
        for (int c = 0; c < clip.channels(); ++c)
            s[size_t(f * clip.channels() + c)] =
                int16_t(std::lround(std::clamp(clip.sample(f, c), -1.0f, 1.0f) * 32767));
    auto pcm = AudioClip::fromPcm16(std::move(s), clip.channels(), clip.sampleRate(), clip.name());
    if (clip.hasLoopPoints()) pcm->setLoopPoints(clip.loopStart(), clip.loopEnd());
    return pcm;
}

bool write(const std::filesystem::path& path, AudioClipPtr clip) {
    if (!clip) return false;
    std::ofstream out(path, std::ios::binary);
    out << encodeWav(*asPcm16(*clip));
    return bool(out);
}

}  // namespace

bool soundsSheet(Engine&, const std::string& dir) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(dir) / "sounds";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return false;
    bool ok = true;
    for (const kit::SoundInfo& info : kit::soundCatalogue())
        ok &= write(folder / (info.name + ".wav"), kit::sound(info.name));
    for (int v = 0; v < kit::kVoiceCount; ++v) {
        auto voice = kit::VoiceId(v);
        std::string name(kit::voiceName(voice));
        ok &= write(folder / ("Voice" + name + ".wav"), kit::voiceLine(voice, kSampleLine));
        ok &= write(folder / ("Scream" + name + ".wav"), kit::voiceCry(voice, kit::Cry::Scream));
    }
    // The music is rendered by the build; a copy sits with the rest.
    for (const auto& piece : fs::directory_iterator(build::musicDir, ec)) {
        if (piece.path().extension() != ".wav") continue;
        fs::path to = folder / ("Music_" + piece.path().filename().string());
        ok &= fs::copy_file(piece.path(), to, fs::copy_options::overwrite_existing, ec);
    }
    return ok && !ec;
}

}  // namespace tov::gallery
