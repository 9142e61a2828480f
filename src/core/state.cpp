#include "core/state.h"

namespace tov {

GameState state;

}  // namespace tov
