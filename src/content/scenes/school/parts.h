#pragma once
// The pieces the school scene is assembled from.

#include <vector>

#include "content/kit/architecture.h"
#include "content/scenes/school/layout.h"

namespace tov::school {

/// A tree to plant: where, how tall, and whether it blossoms.
struct TreeSpot {
    Vec3 at;
    float height = 5;
    bool cherry = true;
};

/// The classroom block, its stairs and roof.
void buildBlock(kit::Sitework& w);
/// The yard: ground, paving, the avenue and the walls round the grounds, and the fields beyond them
/// (which nobody walks on). Returns where trees go.
std::vector<TreeSpot> buildGrounds(kit::Sitework& w, kit::Sitework& beyond);
/// A tree of trunk and lumpy crown.
void buildTree(kit::Sitework& w, const TreeSpot& t, uint32_t seed);

}  // namespace tov::school
