// Rewriting a settings file where it stands, for when it cannot be replaced by a new file.
#pragma once

#include <string_view>
#include <system_error>

namespace platform {

// Replaces the contents `old` of the open regular file `fd` with `contents`, in place, so that
// a save cut short at any step (the process killed) leaves the old settings or the new ones:
// - the room for a longer text is taken first without changing the file's size, so that a full
//   disk fails before a byte changes and nothing but the old text is ever seen;
// - a shorter text is written followed by blank lines (line feeds in its encoding) up to the old
//   size, flushed, and only then cut to its own size: a stop before the cut leaves the new
//   settings and some blank lines.
// Any failure puts the old bytes and size back. The caller holds the file's save lock, so that
// no reader sees the file between the steps. Each step is one system call; the kernel may still
// stop a single write cut short by a kill between two memory pages (4 KiB here), which a
// settings file of under a page never meets.
bool RewriteInPlace(int fd, std::string_view old, std::string_view contents, std::error_code& error);

}  // namespace platform
