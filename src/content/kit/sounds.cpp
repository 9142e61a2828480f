// The catalogue of the game's effects: their names, how each is made, and how a source plays it.
#include "content/kit/sounds.h"

#include <functional>
#include <map>
#include <mutex>

#include "platform/audio/source.h"
#include "platform/log/log.h"

namespace tov::kit {

namespace {

using synth::Samples;
using Make = std::function<Samples()>;

// A sound's description with the recipe for its samples. Filling the catalogue only stores
// recipes; nothing is synthesised until make is called.
struct Entry {
    SoundInfo info;
    Make make;
};

// Where a kind of sound is heard: footsteps and small things close by, blows and falls across a
// room, a scream or a splash across the yard.
SoundInfo near(std::string name, std::string what) {
    return {name, what, SoundGroup::Effects, true, false, 1.5f, 18};
}
SoundInfo room(std::string name, std::string what) {
    return {name, what, SoundGroup::Effects, true, false, 2, 30};
}
SoundInfo far(std::string name, std::string what) {
    return {name, what, SoundGroup::Effects, true, false, 3, 60};
}
// Unlike the three kinds above it is not spatial, so placeSound gives its source a spatial blend
// of 0 and it does not come from a place in the scene.
SoundInfo head(std::string name, std::string what, SoundGroup group = SoundGroup::Effects) {
    return {name, what, group, false, false, 1, 30};
}
// Works on its own copy, so it can wrap any of the kinds above. The flag has two readers: sound()
// picks the loop form of the clip by it, and placeSound sets the source looping.
SoundInfo looping(SoundInfo info) {
    info.loops = true;
    return info;
}

// The names made here, such as "StepGrass3", are put together again in footsteps(), so a change to
// the pattern, the floors or the count of four must be made in both places.
void addSteps(std::vector<Entry>& out) {
    using synth::Surface;
    const std::pair<const char*, Surface> floors[] = {
        {"Default", Surface::Tile}, {"Grass", Surface::Grass}, {"Wood", Surface::Wood}};
    for (auto [floor, surface] : floors)
        for (int i = 1; i <= 4; ++i)
            out.push_back(
                {near("Step" + std::string(floor) + std::to_string(i), std::string("a step on ") + floor),
                 [surface, i] {
                     // Floors lie at least 17 apart and the takes add only 1 to 4, so no two of
                     // these steps get the same number. The captures are by value because the
                     // recipe runs after the loop's variables are gone.
                     return synth::footstep(surface, 101 + uint64_t(surface) * 17 + uint64_t(i));
                 }});
    // Numbered 713 to 791 in steps of 13. footsteps() does not return these; they are asked for by
    // their own names.
    for (int i = 1; i <= 7; ++i)  // the walk's own seven, chosen among at random
        out.push_back({near("WalkS" + std::to_string(i), "a step in school shoes"),
                       [i] { return synth::footstep(synth::Surface::Tile, 700 + uint64_t(i) * 13); }});
}

void addWeapons(std::vector<Entry>& out) {
    using synth::ChainsawPart, synth::Weapon;
    out.push_back({near("KnifeSwish", "a blade through the air"), [] { return synth::knifeSwish(3); }});
    out.push_back({near("KnifeStab", "the knife going in"), [] { return synth::knifeStab(5); }});
    out.push_back({room("ChainsawStart", "the chainsaw pulled into life"),
                   [] { return synth::chainsaw(ChainsawPart::Start, 7); }});
    // Of the chainsaw's three parts only the running one loops; the start and the cut play through
    // once.
    out.push_back({looping(room("ChainsawRun", "the chainsaw running")),
                   [] { return synth::chainsaw(ChainsawPart::Run, 8); }});
    out.push_back(
        {room("ChainsawCut", "the chainsaw biting"), [] { return synth::chainsaw(ChainsawPart::Cut, 9); }});
    out.push_back({near("GuitarSwing", "a guitar swung"), [] { return synth::swing(0.55f, 11); }});
    out.push_back({near("AxeSwing", "an axe swung"), [] { return synth::swing(0.95f, 12); }});
    out.push_back({near("ShovelSwing", "a shovel swung"), [] { return synth::swing(0.8f, 13); }});
    out.push_back({room("GuitarHit", "a guitar breaking over someone"),
                   [] { return synth::weaponHit(Weapon::Guitar, 14); }});
    out.push_back({room("AxeHit", "an axe landing"), [] { return synth::weaponHit(Weapon::Axe, 15); }});
    out.push_back(
        {room("ShovelHit", "a shovel landing"), [] { return synth::weaponHit(Weapon::Shovel, 16); }});
}

void addWorld(std::vector<Entry>& out) {
    out.push_back({room("BodyFall", "a body falling"), [] { return synth::bodyFall(21); }});
    out.push_back({far("Splash", "something heavy into the water"), [] { return synth::splash(22); }});
    out.push_back({near("Dig", "a shovel of earth"), [] { return synth::dig(23); }});
    // Doors and lockers each have one synth function for both sounds, with true for closing.
    out.push_back({room("DoorOpen", "a door opening"), [] { return synth::door(false, 24); }});
    out.push_back({room("DoorClose", "a door closing"), [] { return synth::door(true, 25); }});
    out.push_back({room("LockerOpen", "a locker opening"), [] { return synth::locker(false, 26); }});
    out.push_back({room("LockerClose", "a locker slammed"), [] { return synth::locker(true, 27); }});
    out.push_back({near("PickUp", "a thing taken in hand"), [] { return synth::pickUp(28); }});
    out.push_back({near("Drop", "a thing let fall"), [] { return synth::drop(29); }});
    out.push_back({near("Shutter", "the phone camera's shutter"), [] { return synth::shutter(); }});
    out.push_back({near("Flash", "the phone camera's flash"), [] { return synth::cameraFlash(); }});
    out.push_back({near("Sparkle", "a glitter: something to notice"), [] { return synth::sparkle(31); }});
}

void addInterface(std::vector<Entry>& out) {
    using synth::Ui;
    // Each row becomes one entry in the Interface group, passed explicitly because head() would
    // otherwise choose Effects.
    const std::tuple<const char*, const char*, Ui> kinds[] = {
        {"Click", "a button pressed", Ui::Click},      {"Hover", "a button under the pointer", Ui::Hover},
        {"Back", "back out of a menu", Ui::Back},      {"Confirm", "a choice made", Ui::Confirm},
        {"Error", "not allowed", Ui::Error},           {"Notice", "a notice popping up", Ui::Notice},
        {"Chat", "a line in the chat feed", Ui::Chat}, {"Money", "money gained", Ui::Money}};
    for (auto [name, what, kind] : kinds)
        out.push_back({head(name, what, SoundGroup::Interface), [kind] { return synth::ui(kind); }});
    out.push_back(
        {head("BrokenHeart", "a heart broken", SoundGroup::Interface), [] { return synth::brokenHeart(); }});
}

// Mixes kinds on purpose of use: the loops and the chime are the same wherever the listener
// stands, while cries and laughs come from a place.
void addCues(std::vector<Entry>& out) {
    out.push_back({looping(head("Heartbeat", "her heart, loud at low sanity")),
                   [] { return synth::heartbeat(72, 4); }});
    out.push_back({looping(head("Siren", "police sirens far off")), [] { return synth::distantSiren(8); }});
    out.push_back({head("Chime", "the school chime between periods"), [] { return synth::schoolChime(); }});
    const std::tuple<const char*, const char*, VoiceId, Cry> cries[] = {
        {"Gasp", "a witness gasping", VoiceId::GirlA, Cry::Gasp},
        {"ScreamGirl", "a girl screaming", VoiceId::GirlB, Cry::Scream},
        {"ScreamBoy", "a boy screaming", VoiceId::BoyA, Cry::Scream},
        {"DyingGirl", "a girl's cry cut short", VoiceId::GirlC, Cry::Dying},
        {"DyingBoy", "a boy's cry cut short", VoiceId::BoyB, Cry::Dying}};
    for (auto [name, what, voice, cry] : cries)
        out.push_back({far(name, what), [voice, cry] {
                           // The voice is looked up when the recipe runs, not while the catalogue
                           // is being filled. Any cry that is neither a gasp nor a scream is made
                           // as a dying cry.
                           const synth::Timbre& t = voiceTimbre(voice);
                           return cry == Cry::Gasp     ? synth::gasp(t, 41)
                                  : cry == Cry::Scream ? synth::scream(t, 42)
                                                       : synth::dyingCry(t, 43);
                       }});
    out.push_back({room("KyokoLaugh", "Kyoko laughing, losing her mind"),
                   [] { return synth::laugh(voiceTimbre(VoiceId::Kyoko), 14, 0.85f, 44); }});
    out.push_back({room("KyokoGiggle", "Kyoko's small laugh"),
                   [] { return synth::laugh(voiceTimbre(VoiceId::Kyoko), 5, 0, 45); }});
}

// Built on the first call, and only once even if several threads arrive together. It never changes
// afterwards, so the pointers that find() and soundInfo() give out stay good.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> all = [] {
        std::vector<Entry> out;
        // This order is also the order of soundCatalogue().
        addSteps(out), addWeapons(out), addWorld(out), addInterface(out), addCues(out);
        return out;
    }();
    return all;
}

// An exact, case-sensitive search from the front. Names must be unique across all groups, since a
// second entry of the same name would never be reached.
const Entry* find(std::string_view name) {
    for (const Entry& e : entries())
        if (e.info.name == name) return &e;
    return nullptr;
}

}  // namespace

// A separate copy of the descriptions without their recipes, made once. Pointers from soundInfo()
// lead into entries(), not into this list.
const std::vector<SoundInfo>& soundCatalogue() {
    static const std::vector<SoundInfo> infos = [] {
        std::vector<SoundInfo> out;
        for (const Entry& e : entries()) out.push_back(e.info);
        return out;
    }();
    return infos;
}

// Gives null for an unknown name without logging, which leaves the report to the caller, as
// placeSound does.
const SoundInfo* soundInfo(std::string_view name) {
    const Entry* e = find(name);
    return e ? &e->info : nullptr;
}

// Synthesises afresh on every call and keeps nothing, unlike sound(). An unknown name is logged
// and gives empty samples.
Samples soundSamples(std::string_view name) {
    const Entry* e = find(name);
    if (!e) {
        log::error("no sound named '{}'", name);
        return {};
    }
    return e->make();
}

// Makes a clip at its first request and hands out the same one after that; clips are never dropped
// from the map. The lock is held during synthesis, so two threads cannot make one sound twice,
// though a request for a finished clip may have to wait. A recipe must not call sound() itself,
// because this mutex cannot be locked again by the thread holding it.
AudioClipPtr sound(std::string_view name) {
    static std::mutex lock;
    // std::less<> lets find() take the string_view directly, without building a string for each
    // lookup.
    static std::map<std::string, AudioClipPtr, std::less<>> made;
    std::lock_guard<std::mutex> hold(lock);
    if (auto it = made.find(name); it != made.end()) return it->second;
    const Entry* e = find(name);
    if (!e) {
        // Failures are not remembered, so each request for an unknown name logs again.
        log::error("no sound named '{}'", name);
        return nullptr;
    }
    AudioClipPtr clip =
        e->info.loops ? synth::toLoopClip(e->make(), e->info.name) : synth::toClip(e->make(), e->info.name);
    made.emplace(e->info.name, clip);
    return clip;
}

// Copies only how the sound is played; choosing the clip and starting it are left to the caller.
// An unknown name returns before anything is written, so the source keeps its former settings.
void placeSound(AudioSource& source, std::string_view name) {
    const SoundInfo* info = soundInfo(name);
    if (!info) {
        log::error("no sound named '{}'", name);
        return;
    }
    source.group = info->group;
    source.spatialBlend = info->spatial ? 1.0f : 0.0f;
    source.minDistance = info->minDistance;
    source.maxDistance = info->maxDistance;
    source.loop = info->loops;
}

std::vector<AudioClipPtr> footsteps(std::string_view floor) {
    if (floor != "Default" && floor != "Grass" && floor != "Wood") {
        log::error("no footsteps for the floor '{}'", floor);
        // An unknown floor still gets steps: "Mud" is logged and then gives StepDefault1 to
        // StepDefault4.
        floor = "Default";
    }
    std::vector<AudioClipPtr> out;
    // The clips come from sound()'s store, so figures walking on the same floor share them.
    for (int i = 1; i <= 4; ++i) out.push_back(sound("Step" + std::string(floor) + std::to_string(i)));
    return out;
}

}  // namespace tov::kit
