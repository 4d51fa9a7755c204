#include "platform/ini/file_contents.h"

#include "platform/ini/extended_attributes.h"
#include "platform/ini/file_descriptor.h"
#include "platform/ini/file_lock.h"
#include "platform/ini/in_place_rewrite.h"
#include "platform/ini/temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Gives a file this process has just made the owner, group, extended attributes and permission
// bits of the open file `of`, whose status is given.
bool TakeOwnerAttributesAndMode(int fd, int of, const struct stat& status, std::error_code& error)
{
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
        error = LastError();
        return false;
    }
    // The owner first: a change of owner clears the set-id bits and file capabilities that the
    // attributes and the mode then restore. The mode last: an access control list set with the
    // attributes changes the permission bits, which must end as the old file's.
    const bool owned = (made.st_uid == status.st_uid && made.st_gid == status.st_gid) ||
                       ::fchown(fd, status.st_uid, status.st_gid) == 0;
    if (!owned) {
        error = LastError();
        return false;
    }
    if (!CopyExtendedAttributes(of, fd, error)) {
        return false;
    }
    if (::fchmod(fd, status.st_mode & 07777) != 0) {
        error = LastError();
        return false;
    }
    return true;
}

// The folder a file is in, open for listing and flushing; not open when it cannot be read.
UniqueFd OpenFolderOf(const fs::path& file)
{
    const fs::path folder = file.parent_path();
    return UniqueFd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// The crash-safe way: a temporary file beside the locked file, given its owner, group,
// attributes and permission bits, flushed, then renamed over it. The rename is flushed with the
// open `folder` where it is open (best effort: the rename has succeeded whatever that says).
bool ReplaceThroughTemporaryFile(const FileLockedForSaving& locked, const UniqueFd& folder, std::string_view contents,
                                 std::error_code& error)
{
    std::optional<TemporaryFile> temp = TemporaryFile::Make(locked.Path(), error);
    if (!temp || !TakeOwnerAttributesAndMode(temp->Fd(), locked.Fd(), locked.Status(), error)) {
        return false;
    }
    if (!WriteAllAt(temp->Fd(), contents, 0) || ::fsync(temp->Fd()) != 0 || !temp->Close() ||
        !temp->RenameTo(locked.Path())) {
        error = LastError();
        return false;
    }
    if (folder.IsOpen()) {
        ::fsync(folder.Get());
    }
    return true;
}

// Writes the new contents of the locked file, whose contents were `old`.
bool Save(const FileLockedForSaving& locked, std::string_view old, std::string_view contents, std::error_code& error)
{
    const UniqueFd folder = OpenFolderOf(locked.Path());
    if (folder.IsOpen()) {
        RemoveLeftoverTemporaryFiles(folder.Get(), locked.Path().filename().string());
    }
    // A file with other names is written where it stands, so that every name shows the change.
    const bool oneName = locked.Status().st_nlink <= 1;
    if (oneName && ReplaceThroughTemporaryFile(locked, folder, contents, error)) {
        return true;
    }
    error.clear();
    return RewriteInPlace(locked.Fd(), old, contents, error);
}

}  // namespace

std::optional<std::string> ReadFileContents(const fs::path& file, std::error_code& error)
{
    error.clear();
    // Non-blocking open, so that a FIFO in the file's place cannot stall the caller.
    const UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!fd.IsOpen() || ::fstat(fd.Get(), &status) != 0) {
        error = LastError();
        return std::nullopt;
    }
    if (!IsRegularFile(status, error) || !LockForReading(fd.Get(), error)) {
        return std::nullopt;
    }
    return ReadAll(fd.Get(), status.st_size, error);
}

std::optional<std::string> ReadFileContents(const fs::path& file)
{
    std::error_code ignored;
    return ReadFileContents(file, ignored);
}

bool UpdateFileContents(const fs::path& file, const ContentsChange& change, std::error_code& error)
{
    error.clear();
    const std::optional<FileLockedForSaving> locked = FileLockedForSaving::Open(file, error);
    if (!locked) {
        return false;
    }
    const std::optional<std::string> old = ReadAll(locked->Fd(), locked->Status().st_size, error);
    std::optional<std::string> contents;
    if (old) {
        contents = change(*old, error);
    }
    if (!contents || !Save(*locked, *old, *contents, error)) {
        locked->RemoveIfMade();
        return false;
    }
    return true;
}

bool ReplaceFileContents(const fs::path& file, std::string_view contents, std::error_code& error)
{
    return UpdateFileContents(
        file, [contents](std::string_view, std::error_code&) { return std::optional<std::string>(contents); }, error);
}

bool ReplaceFileContents(const fs::path& file, std::string_view contents)
{
    std::error_code ignored;
    return ReplaceFileContents(file, contents, ignored);
}

}  // namespace platform
