// Whole-file reads, and whole-file saves that never leave a file half written or changed in
// anything but its contents, one save at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// The file's bytes as they are, or nullopt, with the reason in `error`, when it cannot be
// opened or read, is no regular file, or is too large to be held in memory. The read holds the
// file's shared lock (see file_lock.h), so that it never sees a save half done.
std::optional<std::string> ReadFileContents(const std::filesystem::path& file, std::error_code& error);
// The same, for a caller that needs no reason.
std::optional<std::string> ReadFileContents(const std::filesystem::path& file);

// What a save makes of a file: given its bytes as they are (empty for a file not there yet),
// the new bytes, or nullopt, with the reason in `error`, to leave the file as it is.
using ContentsChange = std::function<std::optional<std::string>(std::string_view current, std::error_code& error)>;

// Changes the file's contents as `change` says, keeping everything else about the file. The
// save holds the file's exclusive lock from its read to its write (see file_lock.h), so that
// saves by this process and others follow one another and none is lost, and it reads and
// writes the one file it locked, never the name again.
// - A symbolic link stays a link: the file it leads to is written, or made when it is not there.
//   A chain of links that loops is refused.
// - A file this process may not write is refused, and so is a file without any write
//   permission bit (also when root, who may write it, runs the program).
// - Where it can, the bytes go to a temporary file beside the file, which takes the file's
//   owner, group, permission bits and extended attributes (its access control list among them),
//   is flushed to the disk and is then renamed over the file, so that a crash leaves either the
//   old file or the new one, never a part. Temporary files that earlier saves of the file left
//   behind are removed.
// - The file is written where it stands instead when that way would change it or cannot be
//   taken: the file has other hard links (they would keep the old text), the temporary file
//   cannot take the file's owner, group or extended attributes (a save by root, by another
//   member of a shared folder's group, or an attribute the saver may not set), or the folder
//   refuses the temporary file or the rename. See RewriteInPlace: a save cut short leaves the
//   old settings or the new ones.
// Returns false, with the reason in `error`, when the file could not be written; it is then
// as it was, byte for byte (a file that was not there is not there), and no temporary file is
// left. A lock that cannot be had within a few seconds fails the save.
bool UpdateFileContents(const std::filesystem::path& file, const ContentsChange& change, std::error_code& error);

// Replaces the file's contents with `contents` (see UpdateFileContents).
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view contents, std::error_code& error);
// The same, for a caller that needs no reason.
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view contents);

}  // namespace platform
