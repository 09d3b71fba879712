#include "ballastra/profile/FileStore.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

// A file too large to hold in memory counts as unreadable.
bool ReadAll(int fd, std::size_t sizeHint, std::string& out)
try {
    out.clear();
    out.reserve(sizeHint);
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0 && errno != EINTR)
            return false;
        if (n > 0)
            out.append(buffer, static_cast<std::size_t>(n));
    }
} catch (const std::bad_alloc&) {
    return false;
} catch (const std::length_error&) {
    return false;
}

bool WriteAll(int fd, std::string_view bytes, off_t offset)
{
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0 && errno != EINTR)
            return false;
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            offset += n;
        }
    }
    return true;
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

bool IsWritable(const std::string& path, const struct stat& st)
{
    return (st.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// A file that exists, as read before the update.
struct Original {
    struct stat st;
    std::string bytes;
};

enum class Outcome {
    Done,
    FolderRefused,
    Failed
};

Outcome ReplaceViaTemporary(const std::string& path, const Original* original, std::string_view bytes)
{
    static std::atomic<unsigned> counter{0};
    const std::string folder = FolderOf(path);
    const std::string base = path.substr(folder.size());
    // A new file gets 0666 less the umask from open() itself; an existing one its own bits below.
    const mode_t mode = original ? 0600 : 0666;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = folder + "." + base + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            return Outcome::FolderRefused;
    }
    if (fd < 0)
        return Outcome::FolderRefused;

    Descriptor file(fd);
    bool ok = WriteAll(fd, bytes, 0);
    if (ok && original) {
        // The owner first: a change of owner clears set-id bits that fchmod then restores. Only a
        // privileged process may hand a file to another owner; otherwise the file becomes ours.
        if (original->st.st_uid != ::geteuid() || original->st.st_gid != ::getegid()) {
            const int ownerKept = ::fchown(fd, original->st.st_uid, original->st.st_gid);
            (void)ownerKept;
        }
        ok = ::fchmod(fd, original->st.st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = file.Close() && ok;
    if (!ok) {
        ::unlink(temporary.c_str());
        return Outcome::Failed;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return error == EACCES || error == EPERM || error == EBUSY ? Outcome::FolderRefused : Outcome::Failed;
    }
    // The rename is durable only once the folder is flushed. Some file systems cannot flush a
    // folder (EINVAL); the others report a real failure.
    Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0 && ::fsync(dir.Get()) != 0 && errno != EINVAL)
        return Outcome::Failed;
    return Outcome::Done;
}

bool RewriteInPlace(const std::string& path, const Original& original, std::string_view bytes)
{
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (file.Get() < 0)
        return false;
    const off_t oldSize = static_cast<off_t>(original.bytes.size());
    const off_t newSize = static_cast<off_t>(bytes.size());
    // Reserve the growth first, so that a full disk refuses before any byte changes.
    if (newSize > oldSize && ::posix_fallocate(file.Get(), oldSize, newSize - oldSize) != 0) {
        const int partReservationDropped = ::ftruncate(file.Get(), oldSize);
        (void)partReservationDropped;
        return false;
    }
    std::size_t same = 0;
    while (same < bytes.size() && same < original.bytes.size() && bytes[same] == original.bytes[same])
        ++same;
    return WriteAll(file.Get(), bytes.substr(same), static_cast<off_t>(same))
           && (newSize >= oldSize || ::ftruncate(file.Get(), newSize) == 0) && ::fsync(file.Get()) == 0 && file.Close();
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

bool UpdateFile(const std::string& path, const std::function<std::string(std::string_view)>& edit)
{
    const std::optional<std::string> target = ResolveLinks(path);
    if (!target)
        return false;

    std::optional<Original> original;
    Descriptor file(::open(target->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    if (file.Get() >= 0) {
        original.emplace();
        if (::fstat(file.Get(), &original->st) != 0 || !S_ISREG(original->st.st_mode)
            || !IsWritable(*target, original->st)
            || !ReadAll(file.Get(), static_cast<std::size_t>(original->st.st_size), original->bytes))
            return false;
        file.Close();
    } else if (errno != ENOENT) {
        return false;
    }

    const std::string bytes = edit(original ? original->bytes : std::string_view());
    if (original && bytes == original->bytes)
        return true;
    switch (ReplaceViaTemporary(*target, original ? &*original : nullptr, bytes)) {
    case Outcome::Done:
        return true;
    case Outcome::FolderRefused:
        return original && RewriteInPlace(*target, *original, bytes);
    case Outcome::Failed:
        break;
    }
    return false;
}

}  // namespace profile
