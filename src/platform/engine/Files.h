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
// Moves a damaged file aside as path + ".bad-" + UTC time stamp (and a counter when
// that name is taken). The three newest such copies are kept, older ones removed.
// False when the file (or whatever holds its name) could not be moved.
bool MoveAside(const std::string& path, std::string* movedTo = nullptr);
inline constexpr int kKeptBadCopies = 3;
// Copies a file to path + "." + tag + "-" + UTC time stamp (written atomically).
// Such copies are never pruned. False when the copy could not be made.
bool CopyAside(const std::string& path, const std::string& tag, std::string* copiedTo = nullptr);

}  // namespace engine
