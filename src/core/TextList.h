#pragma once
// Saved lists and table cells keep their entries joined with a separator.
#include <string>
#include <vector>

namespace textList {

// The entries of s between each sep, empty ones kept: n separators give n + 1
// entries, so "" gives one empty entry.
std::vector<std::string> Split(const std::string& s, char sep = ',');

}  // namespace textList
