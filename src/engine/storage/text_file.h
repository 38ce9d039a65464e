#pragma once
// Whole-file text storage. Every function throws StorageError with the path and the cause on failure.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// No file the game reads is anywhere near this; a larger one is refused rather than read whole.
inline constexpr std::uintmax_t kMaxTextFileBytes = 16 * 1024 * 1024;

// Reads only regular files (a FIFO or a device is refused, never waited on) of at most maxBytes.
std::string readTextFile(const std::filesystem::path& file, std::uintmax_t maxBytes = kMaxTextFileBytes);

// Writes to a temporary file in the same folder, syncs it, renames it over the target and syncs the
// folder: after a crash at any moment the target holds either its old or its new text, never a mix.
// On failure the old file is left as it was.
void writeTextFileAtomic(const std::filesystem::path& file, std::string_view text);

// The steps of writeTextFileAtomic, in order. A test hook runs after each one, so a test can end the
// writer at every point a crash or power loss could.
enum class AtomicWriteStep { Written, Synced, Closed, Renamed, FolderSynced };
using AtomicWriteHook = void (*)(AtomicWriteStep);
// Test use only; nullptr removes the hook.
void setAtomicWriteHook(AtomicWriteHook hook);

// Removes the temporary files that writers of this file left when they were cut off before the rename
// ("<name>.tmp-XXXXXX" beside it). Call it only when no write of this file can be under way. Returns how
// many were removed; a file that cannot be removed is skipped.
int removeStaleTempFiles(const std::filesystem::path& file);

// Renames a file that must not be lost to "<name>.<tag>-1", "-2", ..., taking the first free name;
// an existing file is never replaced. Returns the new path.
std::filesystem::path moveAside(const std::filesystem::path& file, std::string_view tag);

}  // namespace engine
