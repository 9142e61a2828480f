#pragma once
// The clips of the motion kit, made by the tables in motions_*.cpp and found by name. Not for use
// outside the motion kit; others reach them through motions.h.

#include <map>

#include "content/kit/motions_poses.h"

namespace tov::kit {

using ClipTable = std::map<std::string, ClipRef>;

/// The player's gestures and the things she holds, laid over the legs by the upper layers.
void addPlayerGestures(ClipTable& out);
/// The player's whole-body actions: sitting, dragging, laughing, attacks, the game over.
void addPlayerActions(ClipTable& out);
/// Students' own motions: chat poses, answers, fright.
void addStudentMotions(ClipTable& out);
/// Bodies falling, lying, carried and thrown, and the teacher kneeling by one.
void addBodyMotions(ClipTable& out);
/// The two-person kills, both sides.
void addPairMotions(ClipTable& out);

/// A table motion, made into a clip and put in `out` under its name.
void add(ClipTable& out, const Motion& m);
/// A still pose held as a loop that breathes.
Motion held(const std::string& name, const Pose& p, float breath = 1.2f, float length = 3.2f);

}  // namespace tov::kit
