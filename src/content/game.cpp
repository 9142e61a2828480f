#include "content/game.h"

#include "content/scenes/school/school.h"

namespace tov::content {

void addScenes(Engine& engine) { engine.addScene("School", school::build); }

std::string firstScene() { return "School"; }

}  // namespace tov::content
