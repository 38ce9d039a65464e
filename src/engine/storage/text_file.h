#pragma once
// Whole-file text storage. Every function throws StorageError with the path and the cause on failure.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

std::string readTextFile(const std::filesystem::path& file);

// Writes to a temporary file in the same folder, syncs it, renames it over the target and syncs the
// folder: after a crash at any moment the target holds either its old or its new text, never a mix.
// On failure the old file is left as it was.
void writeTextFileAtomic(const std::filesystem::path& file, std::string_view text);

// Renames a file that must not be lost to "<name>.<tag>-1", "-2", ..., taking the first free name;
// an existing file is never replaced. Returns the new path.
std::filesystem::path moveAside(const std::filesystem::path& file, std::string_view tag);

}  // namespace engine
