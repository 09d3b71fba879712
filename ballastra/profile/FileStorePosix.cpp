#include "ballastra/profile/FileStore.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <new>
#include <span>
#include <stdexcept>
#include <sys/file.h>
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

bool IsWritable(int folder, const std::string& name, const struct stat& st)
{
    return (st.st_mode & 0222) != 0 && ::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) == 0;
}

// The name of a file's temporary copy: short whatever the file's name, and the same for every update
// of that file, so that the next update finds what a killed one left.
std::string TemporaryName(std::string_view name)
{
    std::uint64_t hash = 14695981039346656037u;  // FNV-1a
    for (const unsigned char c : name)
        hash = (hash ^ c) * 1099511628211u;
    char text[40];
    std::snprintf(text, sizeof text, ".ballastra-%016llx.tmp", static_cast<unsigned long long>(hash));
    return text;
}

// Takes the folder's lock for this descriptor, waiting up to the turn's wait while another one holds it
// (another process's, or another thread's: each update opens the folder afresh). Closing the
// descriptor, or the end of the process, releases it.
bool TakeTurn(int folder)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + CurrentWriterWaits().turn;
    std::chrono::milliseconds pause{1};
    while (::flock(folder, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        const Clock::time_point now = Clock::now();
        if (errno != EWOULDBLOCK || now >= deadline)
            return false;
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds{16});
    }
    return true;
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

// A file that exists, as read before the update, with the descriptor it was read through.
struct Original {
    int fd;
    struct stat st;
    std::string bytes;
};

// The replacing file takes the old one's extended attributes, owner and permission bits. The owner
// before the bits: a change of owner clears set-id bits that fchmod then restores. Only a
// privileged process may hand a file to another owner; otherwise the file becomes ours.
bool CarryOver(const Original& original, int to)
{
    if (!CopyAttributes(original.fd, to))
        return false;
    if (original.st.st_uid != ::geteuid() || original.st.st_gid != ::getegid()) {
        const int ownerKept = ::fchown(to, original.st.st_uid, original.st.st_gid);
        (void)ownerKept;
    }
    return ::fchmod(to, original.st.st_mode & 07777) == 0;
}

enum class Outcome {
    Done,
    FolderRefused,
    Failed
};

Outcome ReplaceViaTemporary(int folder, const std::string& name, const std::string& temporary, const Original* original,
                            std::span<const std::string_view> pieces)
{
    // A new file gets 0666 less the umask from open() itself; an existing one its own bits.
    Descriptor file(
        ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, original ? 0600 : 0666));
    if (file.Get() < 0)
        return errno == EACCES || errno == EPERM || errno == EROFS ? Outcome::FolderRefused : Outcome::Failed;
    bool ok = WritePieces(file.Get(), pieces, 0) && (!original || CarryOver(*original, file.Get()))
              && ::fsync(file.Get()) == 0;
    ok = file.Close() && ok;
    if (!ok) {
        ::unlinkat(folder, temporary.c_str(), 0);
        return Outcome::Failed;
    }
    if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(folder, temporary.c_str(), 0);
        // A sticky folder keeps others' files from being replaced; a mount point cannot be.
        return error == EACCES || error == EPERM || error == EBUSY ? Outcome::FolderRefused : Outcome::Failed;
    }
    // The rename is durable only once the folder is flushed. Some file systems cannot flush a
    // folder (EINVAL); the others report a real failure.
    if (::fsync(folder) != 0 && errno != EINVAL)
        return Outcome::Failed;
    return Outcome::Done;
}

// `first` is where the new contents first differ from the old ones.
bool RewriteInPlace(int folder, const std::string& name, const Original& original,
                    std::span<const std::string_view> pieces, std::size_t first)
{
    Descriptor file(::openat(folder, name.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (file.Get() < 0)
        return false;
    const std::size_t oldSize = original.bytes.size();
    const std::size_t newSize = SizeOf(pieces);
    // Growth first, so that a full disk refuses before any old byte changes; cut back then, the
    // file is as it was.
    if (newSize > oldSize && !WritePieces(file.Get(), Stretch(pieces, oldSize, newSize), static_cast<off_t>(oldSize))) {
        const int growthDropped = ::ftruncate(file.Get(), static_cast<off_t>(oldSize));
        (void)growthDropped;
        return false;
    }
    const std::size_t overlap = std::min(newSize, oldSize);
    return WritePieces(file.Get(), Stretch(pieces, first, overlap), static_cast<off_t>(first))
           && (newSize >= oldSize || ::ftruncate(file.Get(), static_cast<off_t>(newSize)) == 0)
           && ::fsync(file.Get()) == 0 && file.Close();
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

bool UpdateFile(const std::string& path, const std::function<Splices(std::string_view)>& edit)
{
    const std::optional<std::string> target = ResolveLinks(path);
    if (!target)
        return false;
    const std::string folderPath = FolderOf(*target);
    const std::string name = target->substr(folderPath.size());
    const Descriptor folder(::open(folderPath.empty() ? "." : folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0 || !TakeTurn(folder.Get()))
        return false;
    // Whoever wrote it was killed: no one else writes it while this process holds the lock.
    const std::string temporary = TemporaryName(name);
    ::unlinkat(folder.Get(), temporary.c_str(), 0);

    Descriptor file(::openat(folder.Get(), name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    std::optional<Original> original;
    if (file.Get() >= 0) {
        original.emplace();
        original->fd = file.Get();
        if (::fstat(file.Get(), &original->st) != 0 || !S_ISREG(original->st.st_mode)
            || !IsWritable(folder.Get(), name, original->st)
            || !ReadAll(file.Get(), static_cast<std::size_t>(original->st.st_size), original->bytes))
            return false;
    } else if (errno != ENOENT) {
        return false;
    }

    const std::string_view old = original ? std::string_view(original->bytes) : std::string_view();
    const Splices splices = edit(old);
    if (original && splices.empty())
        return true;
    const std::vector<std::string_view> pieces = ChangedPieces(old, splices);
    const auto inPlace = [&] {
        return RewriteInPlace(folder.Get(), name, *original, pieces,
                              FirstDifference(pieces, old, splices.front().begin));
    };
    // A replaced file would leave its other hard links with the old contents.
    if (original && original->st.st_nlink > 1)
        return inPlace();
    switch (ReplaceViaTemporary(folder.Get(), name, temporary, original ? &*original : nullptr, pieces)) {
    case Outcome::Done:
        return true;
    case Outcome::FolderRefused:
        return original && inPlace();
    case Outcome::Failed:
        break;
    }
    return false;
}

}  // namespace profile
