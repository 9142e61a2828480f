#pragma once
// The game's sounds by name: every effect the rules play, each made once from code and shared, and
// the voice of every character, which speaks a line as babble as long as the line.
//
//     auto& source = body.add<AudioSource>();
//     kit::placeSound(source, "BodyFall");       // the group, and whether and how far it is heard in space
//     source.playOneShot(kit::sound("BodyFall"));
//     talk.playOneShot(kit::voiceLine(kit::VoiceId::Senpai, "Good morning!"));

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/effects.h"
#include "platform/audio/voice.h"

namespace tov {
class AudioSource;
}

namespace tov::kit {

/// What a sound of the catalogue is, and how a source should play it.
struct SoundInfo {
    std::string name;
    std::string what;  ///< what the player hears, in a few words
    SoundGroup group = SoundGroup::Effects;
    bool spatial = true;     ///< placed in the world; false: heard in the head (the interface, cues)
    bool loops = false;      ///< a seamless loop, for a looping source
    float minDistance = 1;   ///< metres within which it is at full volume
    float maxDistance = 30;  ///< metres beyond which it is not heard
};

/// Every sound of the catalogue, in a fixed order.
const std::vector<SoundInfo>& soundCatalogue();
/// A sound's entry, or null for a name that is not in the catalogue.
const SoundInfo* soundInfo(std::string_view name);
/// The sound's clip, built on first use and shared after. An unknown name logs an error and gives null.
AudioClipPtr sound(std::string_view name);
/// The same as raw samples at `synth::kRate`, built afresh (for writing files and for tests).
synth::Samples soundSamples(std::string_view name);
/// Sets a source up to play the sound: its group, spatial blend, distances and loop.
void placeSound(AudioSource& source, std::string_view name);

/// The footsteps of a floor by its tag, "Default", "Grass" or "Wood": four variants to choose among.
/// An unknown floor logs an error and gives the default floor's.
std::vector<AudioClipPtr> footsteps(std::string_view floor);

/// Whose voice a line is in. Every character of the school has one of these; students without a voice
/// of their own share the generic ones, one chosen by `studentVoice`.
enum class VoiceId {
    Kyoko,
    Senpai,
    SenpaiFemale,
    Sakura,
    Kei,
    Arisu,
    Saki,
    Himari,
    Rina,
    GirlA,
    GirlB,
    GirlC,
    GirlD,
    BoyA,
    BoyB,
    BoyC,
    TeacherA,
    TeacherB,
    TeacherC,
    Police,
};
inline constexpr int kVoiceCount = int(VoiceId::Police) + 1;

std::string_view voiceName(VoiceId voice);
/// The voice of a name as `voiceName` gives it; an unknown one logs an error and gives GirlA.
VoiceId voiceByName(std::string_view name);
/// How the voice sounds: its pitch, mouth, brightness, breath and pace.
const synth::Timbre& voiceTimbre(VoiceId voice);
/// A generic student's voice, spread over the generic voices by the student's number.
VoiceId studentVoice(int student, bool girl);
/// The voice saying `text`: as many syllables as the text has, its commas and sentence ends heard.
/// The same voice and text give the same clip; lines are made once and kept.
AudioClipPtr voiceLine(VoiceId voice, std::string_view text);
synth::Samples voiceSamples(VoiceId voice, std::string_view text);
/// The voice crying out at what it saw: a gasp, a scream, a dying cry.
enum class Cry { Gasp, Scream, Dying };
AudioClipPtr voiceCry(VoiceId voice, Cry cry);

/// A clip a scene will ask its voices for: a line of text, or (with `cry` set) a cry.
struct VoiceWant {
    VoiceId voice = VoiceId::GirlA;
    std::string text;
    std::optional<Cry> cry;
};
/// Makes the lines and cries of `wanted` that are not made yet, several at once, so that a scene
/// that then asks `voiceLine` and `voiceCry` for them finds them ready. They sound the same as
/// when made one by one.
void prepareVoices(const std::vector<VoiceWant>& wanted);

}  // namespace tov::kit
