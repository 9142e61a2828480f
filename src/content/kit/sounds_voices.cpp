// The characters' voices: a timbre for each, lines spoken from their text, and their cries.
#include <array>
#include <map>
#include <mutex>

#include "content/kit/sounds.h"
#include "platform/log/log.h"

namespace tov::kit {

namespace {

struct VoiceEntry {
    const char* name;
    synth::Timbre timbre;
};

// Pitch in Hz, then brightness, breath, pace, lilt, mouth and swing (see `synth::Timbre`). Girls sit
// near 220 Hz, boys near 120, and each main character is set apart by more than pitch: Kyoko soft and
// level, Saki quick and bright, Kei cool and flat, Arisu hushed, Himari small and sing-song, Rina slow
// and sure of herself.
constexpr std::array<VoiceEntry, kVoiceCount> kVoices = {{
    {"Kyoko", {205, 0.35f, 0.28f, 0.9f, 0.05f, 1.0f, 0.08f}},
    {"Senpai", {128, 0.5f, 0.1f, 0.95f, 0.06f, 0.86f, 0.12f}},
    {"SenpaiFemale", {212, 0.5f, 0.12f, 0.95f, 0.07f, 1.0f, 0.12f}},
    {"Sakura", {245, 0.55f, 0.15f, 1.0f, 0.08f, 1.05f, 0.16f}},
    {"Kei", {190, 0.4f, 0.08f, 0.9f, 0.03f, 0.97f, 0.06f}},
    {"Arisu", {230, 0.3f, 0.4f, 1.12f, 0.05f, 1.04f, 0.1f}},
    {"Saki", {262, 0.75f, 0.08f, 1.25f, 0.1f, 1.06f, 0.2f}},
    {"Himari", {290, 0.6f, 0.15f, 1.1f, 0.12f, 1.14f, 0.24f}},
    {"Rina", {200, 0.55f, 0.1f, 0.82f, 0.06f, 0.98f, 0.14f}},
    {"GirlA", {225, 0.5f, 0.12f, 1.05f, 0.07f, 1.02f, 0.14f}},
    {"GirlB", {250, 0.6f, 0.1f, 1.15f, 0.09f, 1.07f, 0.16f}},
    {"GirlC", {210, 0.45f, 0.18f, 0.95f, 0.06f, 0.99f, 0.12f}},
    {"GirlD", {270, 0.55f, 0.14f, 1.1f, 0.1f, 1.1f, 0.18f}},
    {"BoyA", {120, 0.5f, 0.1f, 1.05f, 0.07f, 0.86f, 0.12f}},
    {"BoyB", {140, 0.6f, 0.08f, 1.15f, 0.09f, 0.9f, 0.14f}},
    {"BoyC", {108, 0.4f, 0.12f, 0.92f, 0.05f, 0.83f, 0.1f}},
    {"TeacherA", {192, 0.45f, 0.1f, 0.85f, 0.05f, 0.97f, 0.1f}},
    {"TeacherB", {102, 0.45f, 0.1f, 0.8f, 0.04f, 0.84f, 0.08f}},
    {"TeacherC", {88, 0.35f, 0.14f, 0.75f, 0.04f, 0.8f, 0.07f}},
    {"Police", {96, 0.3f, 0.18f, 1.1f, 0.03f, 0.84f, 0.05f}},
}};

// The same text always gives the same seed, so a line sounds the same each time it is said.
uint64_t textSeed(VoiceId voice, std::string_view text) {
    uint64_t h = 1469598103934665603ull ^ uint64_t(voice);
    for (char c : text) h = (h ^ uint8_t(c)) * 1099511628211ull;
    return h;
}

}  // namespace

std::string_view voiceName(VoiceId voice) { return kVoices[size_t(voice)].name; }

VoiceId voiceByName(std::string_view name) {
    for (int i = 0; i < kVoiceCount; ++i)
        if (name == kVoices[size_t(i)].name) return VoiceId(i);
    log::error("no voice named '{}'", name);
    return VoiceId::GirlA;
}

const synth::Timbre& voiceTimbre(VoiceId voice) { return kVoices[size_t(voice)].timbre; }

VoiceId studentVoice(int student, bool girl) {
    int n = student < 0 ? -student : student;
    return girl ? VoiceId(int(VoiceId::GirlA) + n % 4) : VoiceId(int(VoiceId::BoyA) + n % 3);
}

synth::Samples voiceSamples(VoiceId voice, std::string_view text) {
    return synth::speak(voiceTimbre(voice), synth::syllablesOf(text), textSeed(voice, text));
}

AudioClipPtr voiceLine(VoiceId voice, std::string_view text) {
    static std::mutex lock;
    static std::map<std::pair<int, std::string>, AudioClipPtr, std::less<>> made;
    std::lock_guard<std::mutex> hold(lock);
    auto key = std::pair{int(voice), std::string(text)};
    if (auto it = made.find(key); it != made.end()) return it->second;
    AudioClipPtr clip = synth::toClip(voiceSamples(voice, text), std::string(voiceName(voice)) + " line");
    made.emplace(std::move(key), clip);
    return clip;
}

AudioClipPtr voiceCry(VoiceId voice, Cry cry) {
    static std::mutex lock;
    static std::map<std::pair<int, int>, AudioClipPtr> made;
    std::lock_guard<std::mutex> hold(lock);
    auto key = std::pair{int(voice), int(cry)};
    if (auto it = made.find(key); it != made.end()) return it->second;
    const synth::Timbre& t = voiceTimbre(voice);
    uint64_t seed = 9000 + uint64_t(voice) * 3 + uint64_t(cry);
    synth::Samples s = cry == Cry::Gasp     ? synth::gasp(t, seed)
                       : cry == Cry::Scream ? synth::scream(t, seed)
                                            : synth::dyingCry(t, seed);
    AudioClipPtr clip = synth::toClip(std::move(s), std::string(voiceName(voice)) + " cry");
    made.emplace(key, clip);
    return clip;
}

}  // namespace tov::kit
