#pragma once
// Which registered component types this run has awoken (by template, scene or
// code). Always on: one set insert per Awake. `game --census FILE` writes the set.
#include <string>
#include <typeinfo>
#include <vector>

namespace engine::Census {
void NoteAwake(const std::type_info& type);
// Registered names of the awoken types, sorted; internal types have no name.
std::vector<std::string> AwokenTypes();
// One name a line; false (and a log line) when the file cannot be written.
bool Write(const std::string& path);
}  // namespace engine::Census
