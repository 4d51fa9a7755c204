// Whole-file reads and crash-safe whole-file replacement.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The file's bytes as they are, or nullopt when it cannot be opened or read.
std::optional<std::string> ReadFileContents(const std::filesystem::path& file);

// Replaces the file's contents with `contents`. Where the file's folder takes new files, the
// bytes go to a temporary file beside it, which is flushed to the disk and then renamed over
// the file, so that a crash leaves either the old file or the new one, never a part; an
// existing file keeps its permission bits. Where it does not (a read-only folder, or a file
// that cannot be renamed over, such as a mount point), an existing file that is writable is
// rewritten in place instead. A file this process may not write is left alone, as is a file
// without any write permission bit (also when root, who may write it, runs the program) and
// one whose symbolic links loop. A symbolic link stays a link: the file it leads to is written.
// Returns false (the file unchanged, no temporary file left) when neither way works.
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view contents);

}  // namespace platform
