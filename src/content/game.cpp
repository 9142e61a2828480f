/*
 * Pairs each scene name with its build function; the opening name must match a registered one.
 */
#include "content/game.h"

#include "content/scenes/police/police.h"
#include "content/scenes/school/school.h"

namespace tov::content {

void addScenes(Engine& engine) {
    engine.addScene("School", school::build);
    engine.addScene("PoliceScene", police::build);
}

std::string firstScene() { return "School"; }

}  // namespace tov::content
