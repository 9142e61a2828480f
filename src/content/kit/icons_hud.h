#pragma once
// The play screen's heads-up display, laid along the edges so that the middle stays free: period
// and day, reputation and sanity at the top left; the balances and the objective at the top right;
// the chat feed at the bottom left, the weapon cross at the bottom right, and the prompt between.
// Made of the theme's pieces and the kit's icons, so that the game and the gallery show the same.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/object.h"
#include "platform/ui/theme.h"

namespace tov::kit {

/// What the display shows; the defaults are a plausible lunch break.
struct HudContent {
    std::string period = "Lunch Time", day = "Monday, week 1";
    std::string reputationCaption = "Reputation", sanityCaption = "Sanity";
    float reputation = 0.62f, sanity = 0.8f;  ///< 0..1
    std::string yen = "12,400", emeralds = "3";
    std::string objectiveHeading = "Objective", objective = "Find out who Aoi meets on the roof.";
    /// Icons of the four weapon slots (up, right, down, left) and the chosen one.
    std::array<std::string, 4> weapons{"knife", "guitar", "hand", "chainsaw"};
    int chosenWeapon = 0;
    /// Newest last: speaker, message.
    std::vector<std::pair<std::string, std::string>> chat = {{"Aoi", "Did anyone see my notebook?"},
                                                             {"Ren", "Meet me at the gate after class."}};
    std::string promptKey = "E", promptAction = "Talk to Aoi";
    float promptHold = 0.35f;  ///< below 0: a plain press, no ring
};

struct Hud {
    Object* root = nullptr;
    theme::Chip period, yen, emeralds;
    theme::Meter reputation, sanity;
    theme::ObjectiveCard objective;
    theme::SlotCross weapons;
    Object* chat = nullptr;
    theme::Prompt prompt;
    /// The pieces that must never overlap one another, named for messages.
    std::vector<std::pair<std::string, Object*>> pieces() const;
};

/// Builds the display under `canvas`, filling it.
Hud buildHud(Object& canvas, Engine& engine, const HudContent& content = {});

}  // namespace tov::kit
