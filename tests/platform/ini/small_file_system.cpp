/*
 * Builds an ext4 file system inside an image file, mounts it and fills it to a chosen level, with
 * the system's mkfs.ext4 and mount programs doing the work. The constructor takes the steps in
 * order; a step that reports failure leaves its message in m_problem and m_mounted false, and the
 * destructor unmounts only when m_mounted is set. Run() starts each program without a shell, at
 * the path FindProgram() gives. FillLeaving() writes until the disk is full, then cuts its file
 * back by whole blocks.
 */
#include "tests/platform/ini/small_file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace test_support {
namespace {

// The program of that name in the PATH's folders or the system folders (which a user's PATH may
// leave out); empty when there is none.
std::filesystem::path FindProgram(const std::string& name)
{
    std::string folders = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    folders += ":/usr/sbin:/sbin:/usr/bin:/bin";
    // After the last colon find() gives npos, which min() turns into the length: the last folder
    // is still tried, and start then passes size() and ends the loop. An empty entry has end equal
    // to start and is skipped.
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / name;
        if (end > start && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        start = end + 1;
    }
    return {};
}

// Runs a program with its output discarded; true when it exits with 0.
bool Run(const std::string& program, std::vector<std::string> arguments)
{
    const std::filesystem::path found = FindProgram(program);
    if (found.empty()) {
        return false;
    }
    std::vector<char*> argv{const_cast<char*>(found.c_str())};
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int started = ::posix_spawn(&child, found.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The order matters: child is a process to wait for only if the start succeeded, and status
    // has an exit code only if the program was not ended by a signal.
    return started == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

SmallFileSystem::SmallFileSystem(std::size_t bytes) : m_folder("euchre-small-fs")
{
    if (::geteuid() != 0) {
        m_problem = "making and mounting a file system needs root";
        return;
    }
    const std::filesystem::path image = m_folder.Path() / "image";
    std::filesystem::create_directory(Root());
    std::ofstream(image, std::ios::binary).close();
    std::error_code error;
    std::filesystem::resize_file(image, bytes, error);
    if (error) {
        m_problem = "cannot make the image file: " + error.message();
        return;
    }
    // -F makes mkfs.ext4 accept a plain file instead of a block device; -m 0 reserves no blocks,
    // so f_bavail holds none back.
    if (!Run("mkfs.ext4", {"-q", "-F", "-m", "0", image.string()})) {
        m_problem = "mkfs.ext4 failed (package e2fsprogs)";
        return;
    }
    if (!Run("mount", {"-o", "loop", image.string(), Root().string()})) {
        m_problem = "mount -o loop failed";
        return;
    }
    m_mounted = true;
}

SmallFileSystem::~SmallFileSystem()
{
    // Members are destroyed after this body, so the mount leaves the tree before m_folder goes. If
    // the plain unmount fails, as on a busy mount, MNT_DETACH takes it out of the tree at once.
    if (m_mounted && ::umount2(Root().c_str(), 0) != 0) {
        ::umount2(Root().c_str(), MNT_DETACH);
    }
}

struct statvfs SmallFileSystem::Status() const
{
    struct statvfs status {};
    ::statvfs(Root().c_str(), &status);
    return status;
}

unsigned SmallFileSystem::FreeBlocks() const { return static_cast<unsigned>(Status().f_bavail); }

unsigned SmallFileSystem::BlockSize() const { return static_cast<unsigned>(Status().f_bsize); }

bool SmallFileSystem::FillLeaving(unsigned freeBlocks)
{
    // There is no O_TRUNC: a second call writes over the filler from its start and on past its old
    // end, so size again counts the whole file. With freeBlocks 3 and 1024-byte blocks, the cut is
    // 3072 bytes.
    const int fd = ::open((Root() / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const std::vector<char> block(BlockSize(), 'f');
    off_t size = 0;
    ssize_t written = 0;
    while ((written = ::write(fd, block.data(), block.size())) > 0) {
        size += written;
    }
    // errno is read here, before the calls below can change it. Only a lack of space counts as
    // full; another write error makes the result false.
    const bool full = written < 0 && errno == ENOSPC;
    // The filler's own blocks are the only ones that cutting it gives back.
    const bool trimmed = ::ftruncate(fd, size - static_cast<off_t>(freeBlocks * block.size())) == 0;
    ::fsync(fd);
    ::close(fd);
    ::sync();
    return full && trimmed;
}

}  // namespace test_support
