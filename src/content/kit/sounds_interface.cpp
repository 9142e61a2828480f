/*
 * Turns the cue names a scene's UiSystem emits into catalogue sounds, all played through one
 * AudioSource that the installed callback refers to.
 */
#include "content/kit/sounds_interface.h"

#include <cstring>
#include <string>

#include "content/kit/sounds.h"
#include "platform/audio/source.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/system.h"

namespace tov::kit {

const char* interfaceSoundFor(const char* cue) {
    // Sliding and typing come in quick runs: the softest sound, so a run does not rattle.
    static const std::pair<const char*, const char*> kCues[] = {
        {"hover", "Hover"}, {"click", "Click"},  {"toggle", "Click"},
        {"slide", "Hover"}, {"open", "Confirm"}, {"type", "Hover"},
    };
    for (auto [name, sound] : kCues)
        if (std::strcmp(name, cue) == 0) return sound;
    // An empty string, not null, lets the caller test the first character without a null check.
    return "";
}

void connectInterfaceSounds(Scene& scene) {
    Object& speaker = scene.create("Interface sounds");
    auto& source = speaker.add<AudioSource>();
    // This one source serves all cues, so the settings of "Click" also apply to "Hover" and
    // "Confirm".
    placeSound(source, "Click");
    Ref<AudioSource> to(&source);
    scene.system<UiSystem>().onSound = [to](const std::string& cue) {
        const char* name = interfaceSoundFor(cue.c_str());
        if (*name == 0) {
            log::error("no sound for the interface cue '{}'", cue);
            return;
        }
        // The callback can outlive the source, so it is looked up at each cue.
        if (AudioSource* s = to.get()) s->playOneShot(sound(name));
    };
}

}  // namespace tov::kit
