#pragma once
// File helpers for the data folder.
#include <optional>
#include <string>

namespace engine {

std::optional<std::string> ReadWholeFile(const std::string& path);
// Writes through a temporary file in the same folder: write, flush, fsync, rename,
// fsync of the folder. Either the old or the new contents survive a crash.
// Returns false (and leaves the old file) when any step fails; error gets the reason.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);
// Moves a damaged file aside as path + ".bad", replacing an older one.
bool MoveAside(const std::string& path, std::string* movedTo = nullptr);

}  // namespace engine
