#pragma once
// Line breaking for the font engine, apart from the font library so that it reads on its own.

#include <functional>
#include <string>
#include <vector>

namespace tov::fontlines {

/// Splits `text` into lines no wider than `wrapWidth` pixels (0: only at '\n'), as measured by
/// `width`. Breaks at spaces; a word wider than a whole line is broken between code points.
/// Returns whether such a word had to be broken.
bool wrap(const std::string& text, float wrapWidth, const std::function<float(const std::string&)>& width,
          std::vector<std::string>& lines);

}  // namespace tov::fontlines
