// Whole-file reads, and whole-file replacement that never leaves a file half written or
// changed in anything but its contents.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// The file's bytes as they are, or nullopt, with the reason in `error`, when it cannot be
// opened or read, is no regular file, or is too large to be held in memory.
std::optional<std::string> ReadFileContents(const std::filesystem::path& file, std::error_code& error);
// The same, for a caller that needs no reason.
std::optional<std::string> ReadFileContents(const std::filesystem::path& file);

// Replaces the file's contents with `contents`, keeping everything else about the file.
// - A symbolic link stays a link: the file it leads to is written. A chain of links that loops
//   is refused.
// - A file this process may not write is refused, and so is a file without any write
//   permission bit (also when root, who may write it, runs the program).
// - Where it can, the bytes go to a temporary file beside the file, which takes the file's
//   owner, group and permission bits, is flushed to the disk and is then renamed over the
//   file, so that a crash leaves either the old file or the new one, never a part.
// - The file is written where it stands instead when that way would change it or cannot be
//   taken: the file has other hard links (they would keep the old text), the temporary file
//   cannot take the file's owner or group (a save by root, or by another member of a shared
//   folder's group), or the folder refuses the temporary file or the rename. The room for a
//   longer text is taken first, and a write that fails puts the old size and bytes back.
// Returns false, with the reason in `error`, when the file could not be written; it is then
// as it was, byte for byte, and no temporary file is left.
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view contents, std::error_code& error);
// The same, for a caller that needs no reason.
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view contents);

}  // namespace platform
