#include "ballastra/profile/FileStore.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace profile {
namespace {

// Closes the descriptor it holds; Close() reports the error a deferred write may surface only then.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept
        : fd_(std::exchange(other.fd_, -1))
    {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        Descriptor closing(std::exchange(fd_, std::exchange(other.fd_, -1)));
        return *this;
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int Get() const { return fd_; }
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// Reads the file into `out`: one buffer of `size` bytes, the file's size as it was opened, and one byte
// more, which shows the end of the file; grown only when the file grew meanwhile. A file too large to
// hold in memory counts as unreadable.
bool ReadAll(int fd, std::size_t size, std::string& out)
try {
    out.resize(size + 1);
    std::size_t done = 0;
    for (;;) {
        if (done == out.size())
            out.resize(2 * out.size());
        const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n == 0) {
            out.resize(done);
            return true;
        }
        if (n < 0 && errno != EINTR)
            return false;
        if (n > 0)
            done += static_cast<std::size_t>(n);
    }
} catch (const std::bad_alloc&) {
    return false;
} catch (const std::length_error&) {
    return false;
}

// Writes `pieces` one after the other from `offset` on, as few calls as the system allows.
bool WritePieces(int fd, std::span<const std::string_view> pieces, off_t offset)
{
    std::vector<iovec> left;
    left.reserve(pieces.size());
    for (const std::string_view piece : pieces)
        left.push_back({const_cast<char*>(piece.data()), piece.size()});
    for (std::size_t first = 0; first < left.size();) {
        const int count = static_cast<int>(std::min<std::size_t>(left.size() - first, IOV_MAX));
        ssize_t n = ::pwritev(fd, &left[first], count, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        offset += n;
        for (; first < left.size() && static_cast<std::size_t>(n) >= left[first].iov_len; ++first)
            n -= static_cast<ssize_t>(left[first].iov_len);
        if (first < left.size()) {
            left[first].iov_base = static_cast<char*>(left[first].iov_base) + n;
            left[first].iov_len -= static_cast<std::size_t>(n);
        }
    }
    return true;
}

// The bytes [from, to) of the text that `pieces` make up, as pieces.
std::vector<std::string_view> Stretch(std::span<const std::string_view> pieces, std::size_t from, std::size_t to)
{
    std::vector<std::string_view> stretch;
    std::size_t at = 0;
    for (const std::string_view piece : pieces) {
        const std::size_t begin = std::max(from, at);
        const std::size_t end = std::min(to, at + piece.size());
        if (begin < end)
            stretch.push_back(piece.substr(begin - at, end - begin));
        at += piece.size();
    }
    return stretch;
}

std::size_t SizeOf(std::span<const std::string_view> pieces)
{
    std::size_t size = 0;
    for (const std::string_view piece : pieces)
        size += piece.size();
    return size;
}

// Where the text that `pieces` make up first differs from `old`, looking from `from` on (the bytes
// before are the same); the shorter one's size when one is the other's beginning.
std::size_t FirstDifference(std::span<const std::string_view> pieces, std::string_view old, std::size_t from)
{
    std::size_t at = 0;
    for (const std::string_view piece : pieces) {
        for (std::size_t i = from > at ? from - at : 0; i < piece.size(); ++i)
            if (at + i >= old.size() || piece[i] != old[at + i])
                return at + i;
        at += piece.size();
    }
    return at;
}

// The folder part of a path, with its final '/', or "" for the current folder.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a chain of symbolic links ends at (which may not exist yet), or nothing for a loop.
std::optional<std::string> ResolveLinks(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size())
            return std::nullopt;
        target.resize(static_cast<std::size_t>(n));
        path = target.front() == '/' ? target : FolderOf(path) + target;
    }
    return std::nullopt;
}

// The names of a file's extended attributes; none where the file system keeps none.
std::optional<std::vector<std::string>> AttributeNames(int fd)
{
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? std::optional(std::vector<std::string>()) : std::nullopt;
        std::string list(static_cast<std::size_t>(size), '\0');
        const ssize_t n = ::flistxattr(fd, list.data(), list.size());
        if (n < 0 && errno == ERANGE)
            continue;  // one was added meanwhile
        if (n < 0)
            return std::nullopt;
        std::vector<std::string> names;
        for (std::size_t begin = 0; begin < static_cast<std::size_t>(n); begin += names.back().size() + 1)
            names.emplace_back(list.c_str() + begin);
        return names;
    }
}

std::optional<std::string> AttributeValue(int fd, const std::string& name)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::string value(static_cast<std::size_t>(size), '\0');
        const ssize_t n = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (n < 0 && errno == ERANGE)
            continue;
        if (n < 0)
            return std::nullopt;
        value.resize(static_cast<std::size_t>(n));
        return value;
    }
}

// Security labels and trusted attributes follow the system's own rules and may be beyond the
// process; a new file keeps what the system gave it there.
bool SetBySystem(std::string_view name)
{
    return name.starts_with("security.") || name.starts_with("trusted.");
}

// Gives `to` exactly the extended attributes of `from`, ACLs among them: a temporary file may have
// inherited a default ACL of its folder that the file it replaces did not have.
bool CopyAttributes(int from, int to)
{
    const std::optional<std::vector<std::string>> wanted = AttributeNames(from);
    const std::optional<std::vector<std::string>> present = AttributeNames(to);
    if (!wanted || !present)
        return false;
    for (const std::string& name : *present)
        if (std::find(wanted->begin(), wanted->end(), name) == wanted->end() && ::fremovexattr(to, name.c_str()) != 0
            && !SetBySystem(name))
            return false;
    for (const std::string& name : *wanted) {
        const std::optional<std::string> value = AttributeValue(from, name);
        if (!value && errno == ENODATA)
            continue;  // removed meanwhile
        if ((!value || ::fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0) && !SetBySystem(name))
            return false;
    }
    return true;
}

// ---- Names --------------------------------------------------------------------------------------------

// A fresh temporary name: the random part makes it unpredictable, so that no other user can take it first.
std::string RandomTemporaryName()
{
    std::uint64_t random = 0;
    if (::getrandom(&random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        // No random source yet (early boot): the clock and the process still make a name unused here.
        random = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
                 ^ (static_cast<std::uint64_t>(::getpid()) << 40);
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(random));
    return std::string(kTemporaryPrefix) + digits + std::string(kTemporarySuffix);
}

bool IsTemporaryName(std::string_view name)
{
    return name.size() > kTemporaryPrefix.size() + kTemporarySuffix.size() && name.starts_with(kTemporaryPrefix)
           && name.ends_with(kTemporarySuffix);
}

// A new file under a fresh temporary name, created where no file of that name is. A name that another
// user made first is passed over for the next one. The descriptor is -1, with errno set, when the
// folder refuses.
struct NewFile {
    Descriptor fd{-1};
    std::string name;
};

NewFile CreateTemporary(int folder, mode_t mode)
{
    NewFile created;
    for (int attempt = 0; attempt < 100; ++attempt) {
        created.name = RandomTemporaryName();
        created.fd = Descriptor(
            ::openat(folder, created.name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (created.fd.Get() >= 0 || errno != EEXIST)
            break;
    }
    return created;
}

// How long a temporary file of another user is left alone: its writer may not take turns as ours do.
constexpr auto kLeftoverAge = std::chrono::minutes(1);

// Removes the temporary files that killed writers left in the folder: the process's own user's, and
// others' once they are old, as far as the folder lets this process. Only a writer in its turn may.
void RemoveLeftovers(int folder)
{
    const int listed = ::dup(folder);
    DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    ::rewinddir(entries);
    const auto oldest = std::chrono::system_clock::now() - kLeftoverAge;
    while (const dirent* entry = ::readdir(entries)) {
        struct stat st {};
        if (!IsTemporaryName(entry->d_name) || ::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(st.st_mode))
            continue;
        if (st.st_uid == ::geteuid() || std::chrono::system_clock::from_time_t(st.st_mtime) < oldest)
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);
}

// ---- Locks --------------------------------------------------------------------------------------------

// The byte every writer locks in the lock file; a Windows writer's LockFileEx of it is the same lock to
// Linux under Wine.
constexpr off_t kLockFileByte = 0;
// The byte a writer locks in a file itself: far beyond the end of any configuration file, so that no
// reader of the file meets it.
constexpr off_t kFileLockByte = 0x7FFFFFFF;

// Tries an open-file-description lock of `type` (F_WRLCK or F_RDLCK) on one byte: 0, or the errno
// (EAGAIN or EACCES while another holds a lock that excludes it). It belongs to this descriptor, not to
// the process: threads exclude each other, and closing another descriptor of the file keeps it.
int TryLock(int fd, short type, off_t byte)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    while (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

bool Busy(int error)
{
    return error == EAGAIN || error == EACCES;
}

struct Identity {
    dev_t dev;
    ino_t ino;
    auto operator<=>(const Identity&) const = default;
};

Identity IdentityOf(const struct stat& st)
{
    return {st.st_dev, st.st_ino};
}

// Whether `name` in the folder still names the file open at `fd`: a lock on a file that was since
// removed or replaced is no turn.
bool StillNamed(int folder, std::string_view name, int fd)
{
    struct stat named {};
    struct stat held {};
    return ::fstatat(folder, std::string(name).c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &held) == 0
           && IdentityOf(named) == IdentityOf(held) && held.st_nlink > 0;
}

// Sleeps before the next try for a turn: a pause that grows from 1 ms to 16 ms, never past the
// deadline. False when the deadline has passed.
class Pause {
public:
    explicit Pause(std::chrono::steady_clock::time_point deadline)
        : deadline_(deadline)
    {}
    bool Wait()
    {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline_)
            return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause_, deadline_ - now));
        pause_ = std::min(pause_ * 2, std::chrono::milliseconds{16});
        return true;
    }

private:
    std::chrono::steady_clock::time_point deadline_;
    std::chrono::milliseconds pause_{1};
};

// The lock file's permission bits: read and write for the owner (its creator), and for the group and
// others where the files' bits let them write. Users who may only read the files may not even open it,
// so they cannot hold a lock on it.
mode_t LockFileMode(mode_t filesMode)
{
    return 0600 | ((filesMode & 0020) ? 0060 : 0) | ((filesMode & 0002) ? 0006 : 0);
}

// What a new lock file takes from the files of its folder: the union of their permission bits and the
// group of the first; nothing when none of them exists yet (the lock file is then its owner's alone).
struct LockFileLooks {
    std::optional<mode_t> filesMode;
    std::optional<gid_t> group;
};

// Gives a lock file made by this process its looks; its owner is this process's user.
void SetLooks(int fd, const LockFileLooks& looks)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return;
    if (looks.group && *looks.group != st.st_gid) {
        const int groupKept = ::fchown(fd, static_cast<uid_t>(-1), *looks.group);
        (void)groupKept;  // a group the user is not a member of stays the folder's
    }
    const int modeSet = ::fchmod(fd, LockFileMode(looks.filesMode.value_or(0600)));
    (void)modeSet;
}

// Puts a fresh lock file in place of the one at kLockFileName, which only readers hold: no writer can
// take it while they do. Whether the folder let it; a fresh file that went meanwhile (a writer whose turn
// had just begun removed it as a leftover) counts as let: the next look finds that writer's turn.
bool ReplaceLockFile(int folder, const LockFileLooks& looks)
{
    NewFile fresh = CreateTemporary(folder, 0600);
    if (fresh.fd.Get() < 0)
        return false;
    SetLooks(fresh.fd.Get(), looks);
    if (::renameat(folder, fresh.name.c_str(), folder, std::string(kLockFileName).c_str()) == 0)
        return true;
    const bool gone = errno == ENOENT;
    ::unlinkat(folder, fresh.name.c_str(), 0);
    return gone;
}

enum class Turn {
    Held,        // through the folder's lock file
    NoLockFile,  // the folder refuses a lock file, or holds one this process may not use
    Refused      // not had within the wait
};

// Takes the folder's turn: a write lock on its lock file, made when missing. A lock file that only
// readers hold (a user who could open it but writes nothing) is replaced where the folder lets this
// process, and is of no use to it otherwise. Waits until `deadline` for another writer's turn to end.
Turn TakeFolderTurn(int folder, const LockFileLooks& looks, std::chrono::steady_clock::time_point deadline,
                    Descriptor& held)
{
    const std::string name(kLockFileName);
    Pause pause(deadline);
    for (;;) {
        Descriptor lock(::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (lock.Get() < 0 && errno == ENOENT) {
            // Made for its owner alone, then opened to the files' other writers: no reader ever opens it.
            lock = Descriptor(::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            if (lock.Get() < 0 && errno == EEXIST)
                continue;  // another writer made it meanwhile
            if (lock.Get() >= 0)
                SetLooks(lock.Get(), looks);
        }
        // A folder that refuses it (read-only, full), or something else under its name that this process
        // may not open or that is no file (another user's, a link, a folder).
        struct stat st {};
        if (lock.Get() < 0 || ::fstat(lock.Get(), &st) != 0 || !S_ISREG(st.st_mode))
            return Turn::NoLockFile;
        const int error = TryLock(lock.Get(), F_WRLCK, kLockFileByte);
        if (error == 0) {
            if (StillNamed(folder, name, lock.Get())) {
                held = std::move(lock);
                return Turn::Held;
            }
            continue;  // its writer removed it at the end of its turn: the next one is made afresh
        }
        if (!Busy(error))
            return Turn::NoLockFile;
        // A read lock is had only while no write lock is held, and keeps writers out until the lock
        // file is replaced. Where the folder does not let this process replace it (a sticky folder), the
        // lock file is of no use to it. A writer ends its turn by removing the lock file before it lets go
        // of it: a read lock had on a lock file no longer named so only shows that turn ended.
        if (TryLock(lock.Get(), F_RDLCK, kLockFileByte) == 0) {
            if (!StillNamed(folder, name, lock.Get()))
                continue;
            if (!ReplaceLockFile(folder, looks))
                return Turn::NoLockFile;
            continue;
        }
        lock = Descriptor(-1);
        if (!pause.Wait())
            return Turn::Refused;
    }
}

// Ends the turn: the lock file goes while it is still locked, so that a writer waiting for this one
// finds it gone and makes a new one.
void EndFolderTurn(int folder, Descriptor& lock)
{
    if (lock.Get() >= 0 && StillNamed(folder, kLockFileName, lock.Get()))
        ::unlinkat(folder, std::string(kLockFileName).c_str(), 0);
    lock = Descriptor(-1);
}

// ---- Writing ------------------------------------------------------------------------------------------

// A file as it was before the write, with the descriptor it was read through.
struct Original {
    int fd;
    struct stat st;
    std::string_view bytes;
};

// The replacing file takes the old one's extended attributes, owner, group and permission bits, the
// owner and group before the bits: a change of them clears set-id bits that fchmod then restores.
// Whether it could; `kept` tells whether owner and group could be given (only a privileged process
// may hand a file to another owner, and only a member of a group may give a file that group).
bool CarryOver(const Original& original, int to, bool& kept)
{
    struct stat st {};
    if (!CopyAttributes(original.fd, to) || ::fstat(to, &st) != 0)
        return false;
    kept = (original.st.st_uid == st.st_uid && original.st.st_gid == st.st_gid)
           || ::fchown(to, original.st.st_uid == st.st_uid ? static_cast<uid_t>(-1) : original.st.st_uid,
                       original.st.st_gid == st.st_gid ? static_cast<gid_t>(-1) : original.st.st_gid)
                  == 0;
    return !kept || ::fchmod(to, original.st.st_mode & 07777) == 0;
}

// Writes the bytes an in-place rewrite adds beyond the file's old end, so that a full disk or a file size
// limit refuses before any old byte changes; cut off again when that fails.
bool WriteGrowth(int fd, std::size_t oldSize, std::span<const std::string_view> pieces)
{
    const std::size_t newSize = SizeOf(pieces);
    if (newSize <= oldSize || WritePieces(fd, Stretch(pieces, oldSize, newSize), static_cast<off_t>(oldSize)))
        return true;
    const int growthDropped = ::ftruncate(fd, static_cast<off_t>(oldSize));
    (void)growthDropped;
    return false;
}

// The rest of an in-place rewrite, after its growth: the bytes from the first changed one (`first`) up to
// the old end, then the cut of a shorter file. Flushed afterwards (Flush).
bool WriteInPlace(int fd, std::size_t oldSize, std::span<const std::string_view> pieces, std::size_t first)
{
    const std::size_t newSize = SizeOf(pieces);
    const std::size_t overlap = std::min(newSize, oldSize);
    return WritePieces(fd, Stretch(pieces, first, overlap), static_cast<off_t>(first))
           && (newSize >= oldSize || ::ftruncate(fd, static_cast<off_t>(newSize)) == 0);
}

// A folder of the write: opened once, with its turn, which ends with it.
struct Folder {
    Folder() = default;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() { EndFolderTurn(fd.Get(), lock); }

    Descriptor fd{-1};
    Identity identity{};
    LockFileLooks looks;
    Turn turn = Turn::Refused;
    Descriptor lock{-1};
};

// One file of the write, links followed, and what is made ready for it.
struct Target {
    std::vector<std::size_t> edits;  // the indices of the FileEdits that name it; the first names it in errors
    Folder* folder = nullptr;
    std::string name;
    Descriptor file{-1};  // open for reading and writing and locked, when the file exists
    struct stat st {};
    std::string bytes;  // as read
    Splices splices;
    std::vector<std::string_view> pieces;
    enum class Method {
        Unchanged,
        Replace,
        InPlace
    } method = Method::Unchanged;
    std::string temporary;  // Replace: the prepared temporary file
    bool grown = false;     // InPlace: the growth is written
};

bool Exists(const Target& target)
{
    return target.file.Get() >= 0;
}

// Opens an existing file for reading and writing (a regular file only: opening a device may act) and
// takes its own lock: a writer that rewrites it in place, without the folder's lock file, takes the same.
// A lock held by readers only is waited for only where there is no lock file. A missing file is left
// closed. False when the file is refused.
bool OpenAndLock(Target& target, std::chrono::steady_clock::time_point deadline)
{
    const int folder = target.folder->fd.Get();
    Pause pause(deadline);
    for (;;) {
        struct stat st {};
        if (::fstatat(folder, target.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT;
        if (!S_ISREG(st.st_mode))
            return false;
        target.file = Descriptor(::openat(folder, target.name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (target.file.Get() < 0) {
            if (errno == ENOENT)
                continue;  // removed meanwhile
            return false;
        }
        if (::fstat(target.file.Get(), &target.st) != 0 || !S_ISREG(target.st.st_mode))
            return false;
        const int error = TryLock(target.file.Get(), F_WRLCK, kFileLockByte);
        const bool readersOnly =
            Busy(error) && target.folder->turn == Turn::Held && TryLock(target.file.Get(), F_RDLCK, kFileLockByte) == 0;
        if (error == 0 || readersOnly) {
            if (StillNamed(folder, target.name, target.file.Get()))
                return true;
            continue;  // replaced meanwhile by a writer that held it
        }
        if (!Busy(error))
            return false;
        target.file = Descriptor(-1);
        if (!pause.Wait())
            return false;
    }
}

// Prepares the target: reads it, runs its edits and makes its new bytes ready, in a flushed temporary
// file or, in place, as growth. False when the file is refused; nothing of it is left then.
bool Prepare(Target& target, std::span<const FileEdit> files)
{
    const int folder = target.folder->fd.Get();
    if (Exists(target)
        && ((target.st.st_mode & 0222) == 0
            || !ReadAll(target.file.Get(), static_cast<std::size_t>(target.st.st_size), target.bytes)))
        return false;
    std::vector<const Edit*> edits;
    for (const std::size_t index : target.edits)
        edits.push_back(&files[index].edit);
    target.splices = Composed(target.bytes, edits);
    target.pieces = ChangedPieces(target.bytes, target.splices);
    if (Exists(target) && target.splices.empty())
        return true;

    // A replaced file would leave its other hard links with the old contents; a file mounted over
    // another cannot be renamed over.
    const bool replaceable =
        !Exists(target) || (target.st.st_nlink == 1 && target.st.st_dev == target.folder->identity.dev);
    if (replaceable) {
        // A new file gets 0666 less the umask from open() itself; an existing one its own bits.
        NewFile temporary = CreateTemporary(folder, Exists(target) ? 0600 : 0666);
        if (temporary.fd.Get() < 0) {
            if (!Exists(target) || (errno != EACCES && errno != EPERM && errno != EROFS))
                return false;
        } else {
            bool kept = true;
            bool ok = WritePieces(temporary.fd.Get(), target.pieces, 0)
                      && (!Exists(target)
                          || CarryOver({target.file.Get(), target.st, target.bytes}, temporary.fd.Get(), kept))
                      && (!kept || ::fsync(temporary.fd.Get()) == 0);
            ok = temporary.fd.Close() && ok;
            if (ok && kept) {
                target.method = Target::Method::Replace;
                target.temporary = std::move(temporary.name);
                return true;
            }
            ::unlinkat(folder, temporary.name.c_str(), 0);
            if (!ok)
                return false;
        }
    }
    // In place: the folder refuses new files, the file has other names, or its owner or group would
    // be lost.
    if (!Exists(target) || !WriteGrowth(target.file.Get(), target.bytes.size(), target.pieces))
        return false;
    target.method = Target::Method::InPlace;
    target.grown = true;
    return true;
}

// Undoes what Prepare made ready.
void Abort(Target& target)
{
    if (target.method == Target::Method::Replace)
        ::unlinkat(target.folder->fd.Get(), target.temporary.c_str(), 0);
    else if (target.method == Target::Method::InPlace && target.grown) {
        const int growthDropped = ::ftruncate(target.file.Get(), static_cast<off_t>(target.bytes.size()));
        (void)growthDropped;
    }
    target.method = Target::Method::Unchanged;
}

// Puts the prepared bytes in place, not yet flushed. False when that fails.
bool Commit(Target& target)
{
    const int folder = target.folder->fd.Get();
    const auto inPlace = [&] {
        target.method = Target::Method::InPlace;
        return (target.grown || WriteGrowth(target.file.Get(), target.bytes.size(), target.pieces))
               && WriteInPlace(target.file.Get(), target.bytes.size(), target.pieces,
                               FirstDifference(target.pieces, target.bytes, target.splices.front().begin));
    };
    switch (target.method) {
    case Target::Method::Unchanged:
        return true;
    case Target::Method::InPlace:
        return inPlace();
    case Target::Method::Replace:
        break;
    }
    if (::renameat(folder, target.temporary.c_str(), folder, target.name.c_str()) == 0) {
        target.temporary.clear();
        return true;
    }
    const int error = errno;
    ::unlinkat(folder, target.temporary.c_str(), 0);
    target.temporary.clear();
    // A sticky folder keeps others' files from being replaced; a mount point cannot be.
    return (error == EACCES || error == EPERM || error == EBUSY) && Exists(target) && inPlace();
}

// Makes what Commit put in place durable: the file rewritten in place, or the folder that holds the
// replacing file's name. Some file systems cannot flush a folder (EINVAL); the others report a real
// failure.
bool Flush(const Target& target)
{
    switch (target.method) {
    case Target::Method::Unchanged:
        return true;
    case Target::Method::InPlace:
        return ::fsync(target.file.Get()) == 0;
    case Target::Method::Replace:
        break;
    }
    return ::fsync(target.folder->fd.Get()) == 0 || errno == EINVAL;
}

}  // namespace

std::string NativePath(std::string_view name)
{
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool IsFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> ReadFileBytes(const std::string& path)
{
    // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    std::string bytes;
    if (file.Get() < 0 || ::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode)
        || !ReadAll(file.Get(), static_cast<std::size_t>(st.st_size), bytes))
        return std::nullopt;
    return bytes;
}

std::optional<std::size_t> UpdateFiles(std::span<const FileEdit> files)
{
    const auto deadline = std::chrono::steady_clock::now() + CurrentWriterWaits().turn;

    // The files, links followed, and their folders, each opened once. Declared in this order, the files
    // and their locks go before the folders end their turns.
    std::vector<std::unique_ptr<Folder>> folders;
    std::vector<Target> targets(files.size());
    for (std::size_t index = 0; index < files.size(); ++index) {
        const std::optional<std::string> resolved = ResolveLinks(files[index].path);
        if (!resolved)
            return index;
        const std::string folderPath = FolderOf(*resolved);
        Descriptor folder(::open(folderPath.empty() ? "." : folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat st {};
        if (folder.Get() < 0 || ::fstat(folder.Get(), &st) != 0)
            return index;
        auto known = std::find_if(folders.begin(), folders.end(),
                                  [&](const auto& other) { return other->identity == IdentityOf(st); });
        if (known == folders.end()) {
            known = folders.insert(folders.end(), std::make_unique<Folder>());
            (*known)->fd = std::move(folder);
            (*known)->identity = IdentityOf(st);
        }
        Target& target = targets[index];
        target.edits = {index};
        target.folder = known->get();
        target.name = resolved->substr(folderPath.size());
        struct stat file {};
        LockFileLooks& looks = target.folder->looks;
        if (::fstatat(target.folder->fd.Get(), target.name.c_str(), &file, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(file.st_mode)) {
            looks.filesMode = looks.filesMode.value_or(0) | file.st_mode;
            looks.group = looks.group.value_or(file.st_gid);
        }
    }

    // Every writer takes the turns in one order (folders, then files, by identity), so that two never
    // wait for each other.
    std::vector<Folder*> byIdentity;
    for (const auto& folder : folders)
        byIdentity.push_back(folder.get());
    std::sort(byIdentity.begin(), byIdentity.end(),
              [](const Folder* a, const Folder* b) { return a->identity < b->identity; });
    for (Folder* folder : byIdentity) {
        folder->turn = TakeFolderTurn(folder->fd.Get(), folder->looks, deadline, folder->lock);
        if (folder->turn == Turn::Refused)
            return static_cast<std::size_t>(
                std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.folder == folder; })
                - targets.begin());
        if (folder->turn == Turn::Held)
            RemoveLeftovers(folder->fd.Get());
    }

    // Two names of one file (the same name, or hard links) are one target, its edits in their order.
    struct Key {
        bool exists;
        Identity identity;  // the file's, or its folder's for a missing file
        std::string name;   // a missing file's
        auto operator<=>(const Key&) const = default;
    };
    std::vector<Key> keys;
    for (const Target& target : targets) {
        struct stat st {};
        if (::fstatat(target.folder->fd.Get(), target.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            keys.push_back({true, IdentityOf(st), {}});
        else
            keys.push_back({false, target.folder->identity, target.name});
    }
    std::vector<std::size_t> order;
    for (std::size_t n = 0; n < targets.size(); ++n) {
        const auto first = std::find(keys.begin(), keys.end(), keys[n]);
        if (first != keys.begin() + static_cast<std::ptrdiff_t>(n)) {
            targets[static_cast<std::size_t>(first - keys.begin())].edits.push_back(n);
            targets[n].edits.clear();
        } else {
            order.push_back(n);
        }
    }
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    for (const std::size_t n : order)
        if (!OpenAndLock(targets[n], deadline))
            return n;

    // All files made ready first; a refusal of any leaves every one as it was.
    std::vector<Target*> inOrder;
    for (Target& target : targets)
        if (!target.edits.empty())
            inOrder.push_back(&target);
    for (std::size_t n = 0; n < inOrder.size(); ++n) {
        if (!Prepare(*inOrder[n], files)) {
            for (std::size_t prepared = 0; prepared <= n; ++prepared)
                Abort(*inOrder[prepared]);
            return inOrder[n]->edits.front();
        }
    }
    // The files put in place one right after the other, and only then flushed: a crash between them is
    // the only one that leaves them from two writes, and that moment is kept as short as it can be.
    for (std::size_t n = 0; n < inOrder.size(); ++n) {
        if (!Commit(*inOrder[n])) {
            for (std::size_t rest = n + 1; rest < inOrder.size(); ++rest)
                Abort(*inOrder[rest]);
            return inOrder[n]->edits.front();
        }
    }
    for (const Target* target : inOrder)
        if (!Flush(*target))
            return target->edits.front();
    return std::nullopt;
}

bool UpdateFile(const std::string& path, const Edit& edit)
{
    const FileEdit file{path, edit};
    return !UpdateFiles({&file, 1});
}

}  // namespace profile
