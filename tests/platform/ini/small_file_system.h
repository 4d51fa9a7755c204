// A small ext4 file system of a test's own, made in an image file and mounted on a loop device
// while the object lives, which a test can fill to the last block. Making and mounting it
// needs root: Available() tells whether it worked, and Problem() why not.
#pragma once

#include "tests/support/test_files.h"

#include <filesystem>
#include <string>

#include <sys/statvfs.h>

namespace test_support {

class SmallFileSystem {
public:
    // An image of `bytes` bytes, with no blocks kept back for root.
    explicit SmallFileSystem(std::size_t bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Available() const { return m_mounted; }
    const std::string& Problem() const { return m_problem; }
    // The folder the file system is mounted on.
    std::filesystem::path Root() const { return m_folder.Path() / "mounted"; }

    // Fills the free space with a file named "filler" but for about `freeBlocks` blocks (the
    // filler's own bookkeeping may free one or two more); false when it could not.
    bool FillLeaving(unsigned freeBlocks);
    // The blocks still free, and their size.
    unsigned FreeBlocks() const;
    unsigned BlockSize() const;

private:
    struct statvfs Status() const;

    TemporaryFolder m_folder;
    bool m_mounted = false;
    std::string m_problem;
};

}  // namespace test_support
