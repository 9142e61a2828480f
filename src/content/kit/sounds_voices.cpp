// The characters' voices: a timbre for each, lines spoken from their text, and their cries.
#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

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

namespace {

// Every line and cry made so far, kept for the whole run: the school is rebuilt each morning.
std::mutex lineLock, cryLock;
std::map<std::pair<int, std::string>, AudioClipPtr, std::less<>> lines;
std::map<std::pair<int, int>, AudioClipPtr> cries;

synth::Samples crySamples(VoiceId voice, Cry cry) {
    const synth::Timbre& t = voiceTimbre(voice);
    uint64_t seed = 9000 + uint64_t(voice) * 3 + uint64_t(cry);
    return cry == Cry::Gasp     ? synth::gasp(t, seed)
           : cry == Cry::Scream ? synth::scream(t, seed)
                                : synth::dyingCry(t, seed);
}

std::string lineName(VoiceId voice) { return std::string(voiceName(voice)) + " line"; }
std::string cryName(VoiceId voice) { return std::string(voiceName(voice)) + " cry"; }

}  // namespace

AudioClipPtr voiceLine(VoiceId voice, std::string_view text) {
    std::lock_guard<std::mutex> hold(lineLock);
    auto key = std::pair{int(voice), std::string(text)};
    if (auto it = lines.find(key); it != lines.end()) return it->second;
    AudioClipPtr clip = synth::toClip(voiceSamples(voice, text), lineName(voice));
    lines.emplace(std::move(key), clip);
    return clip;
}

AudioClipPtr voiceCry(VoiceId voice, Cry cry) {
    std::lock_guard<std::mutex> hold(cryLock);
    auto key = std::pair{int(voice), int(cry)};
    if (auto it = cries.find(key); it != cries.end()) return it->second;
    AudioClipPtr clip = synth::toClip(crySamples(voice, cry), cryName(voice));
    cries.emplace(key, clip);
    return clip;
}

void prepareVoices(const std::vector<VoiceWant>& wanted) {
    // The clips not made yet, one each.
    std::vector<const VoiceWant*> todo;
    {
        std::set<std::tuple<int, int, std::string_view>> seen;
        std::scoped_lock hold(lineLock, cryLock);
        for (const VoiceWant& w : wanted) {
            bool made = w.cry ? cries.count({int(w.voice), int(*w.cry)}) > 0
                              : lines.find(std::pair{int(w.voice), w.text}) != lines.end();
            int cry = w.cry ? int(*w.cry) : -1;
            if (!made && seen.insert({int(w.voice), cry, std::string_view(w.text)}).second)
                todo.push_back(&w);
        }
    }
    // Synthesis is the costly part and depends on nothing but the voice and the text.
    std::vector<synth::Samples> samples(todo.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < todo.size();)
            samples[i] = todo[i]->cry ? crySamples(todo[i]->voice, *todo[i]->cry)
                                      : voiceSamples(todo[i]->voice, todo[i]->text);
    };
    unsigned workers = std::max(1u, std::min(std::thread::hardware_concurrency(), unsigned(todo.size())));
    std::vector<std::thread> threads;
    for (unsigned w = 1; w < workers; ++w) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    // Kept in the order asked; one asked for meanwhile by another caller is already there and stays.
    std::scoped_lock hold(lineLock, cryLock);
    for (size_t i = 0; i < todo.size(); ++i) {
        const VoiceWant& w = *todo[i];
        if (w.cry) {
            auto key = std::pair{int(w.voice), int(*w.cry)};
            if (!cries.count(key)) cries.emplace(key, synth::toClip(std::move(samples[i]), cryName(w.voice)));
        } else {
            auto key = std::pair{int(w.voice), w.text};
            if (!lines.count(key))
                lines.emplace(key, synth::toClip(std::move(samples[i]), lineName(w.voice)));
        }
    }
}

}  // namespace tov::kit
