#pragma once
// Building controller layers from short tables: states that a switch (or a value) leads into and
// out of, in order of precedence. Not for use outside the motion kit.

#include <string>
#include <vector>

#include "platform/animation/controller.h"

namespace tov::kit {

/// A test of one parameter.
struct Test {
    std::string parameter;
    Check check = Check::True;
    float value = 0;
};

/// A state played while all of `on` hold; left for `back` as soon as any of `off` holds. `guard` is
/// what must hold for every state below it in the table to be entered instead (its `on` negated).
struct Action {
    std::string state;
    std::vector<Test> on, off, guard;
    std::string back;
    float fade = 0.2f;
};

/// A bool switch: on while true, off and guarded while false.
Action whileTrue(const std::string& state, const std::string& parameter, const std::string& back,
                 float fade = 0.2f);
/// An int equal to `value`.
Action whileEquals(const std::string& state, const std::string& parameter, int value, const std::string& back,
                   float fade = 0.2f);

/// Adds the table's transitions to `layer`, whose states must already be there. On the base layer
/// actions are entered from any state; on an upper layer only from `from` (its empty state), so
/// that one action plays at a time and the first switched on keeps the layer.
void addActions(Layer& layer, const std::vector<Action>& actions, const std::string& from = "");

}  // namespace tov::kit
