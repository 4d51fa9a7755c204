// Whole-file reads and crash-safe whole-file replacement.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The file's bytes as they are, or nullopt when it cannot be opened or read.
std::optional<std::string> ReadFileContents(const std::filesystem::path& file);

// Replaces the file's contents with `contents`: the bytes go to a temporary file beside it,
// which is flushed to the disk and then renamed over the file, so that a crash leaves either
// the old file or the new one, never a part. An existing file keeps its permission bits.
// Returns false (the file unchanged, no temporary file left) when any step fails.
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view contents);

}  // namespace platform
