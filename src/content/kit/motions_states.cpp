/*
 * Builds table rows whose leave and guard tests negate the entry test, then turns the rows, in
 * order, into transitions on a layer.
 */
#include "content/kit/motions_states.h"

namespace tov::kit {

Action whileTrue(const std::string& state, const std::string& parameter, const std::string& back,
                 float fade) {
    return {state, {{parameter}}, {{parameter, Check::False}}, {{parameter, Check::False}}, back, fade};
}

Action whileEquals(const std::string& state, const std::string& parameter, int value, const std::string& back,
                   float fade) {
    // The int is compared as a float, exact up to 16777216.
    Test is{parameter, Check::Equals, float(value)}, isNot{parameter, Check::NotEquals, float(value)};
    return {state, {is}, {isNot}, {isNot}, back, fade};
}

void addActions(Layer& layer, const std::vector<Action>& actions, const std::string& from) {
    std::vector<Test> above;  // the guards of every action earlier in the table
    for (const Action& a : actions) {
        Transition& in = from.empty() ? layer.addAnyTransition(a.state, a.fade)
                                      : layer.addTransition(from, a.state, a.fade);
        for (const Test& t : a.on) in.when(t.parameter, t.check, t.value);
        // With rows A, B, C, entering C from any state also needs A's and B's guards to hold.
        if (from.empty())
            for (const Test& t : above) in.when(t.parameter, t.check, t.value);
        // One transition per test, so any one suffices to leave; the entry tests share one
        // transition and must all hold.
        for (const Test& t : a.off)
            layer.addTransition(a.state, a.back, a.fade).when(t.parameter, t.check, t.value);
        // Appended last, or a row would be blocked by its own guard.
        above.insert(above.end(), a.guard.begin(), a.guard.end());
    }
}

}  // namespace tov::kit
