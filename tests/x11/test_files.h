// Files of the programs that the display tests start: a fresh folder for their output, and the
// text written there so far.
#pragma once

#include <filesystem>
#include <string>

namespace platform::x11::testing {

// A new folder under the temporary directory whose name starts with `prefix`; empty on failure.
std::filesystem::path MakeTemporaryFolder(const std::string& prefix);

// The whole text of a file; empty when it cannot be read.
std::string FileText(const std::filesystem::path& path);

}  // namespace platform::x11::testing
