// The file store on Windows. A file is only ever replaced whole: the new bytes go to a temporary file in
// the same folder, which takes over the file's attributes, creation time and own access rules, is flushed,
// and is renamed over the file in one step (MoveFileExW). ReplaceFileW would keep those by itself on
// Windows, but not under Wine, which also moves the old file aside before the new one comes in (a moment
// with no file at all) and leaves a file of its own behind when it fails.
// Writers of one file take turns through a lock file beside it, locked with LockFileEx (the system
// releases it when a writer dies) and deleted by the writer that leaves it.
// Everything this store creates beside a file is named ".bal<8 hex digits of the file's name>...", short
// whatever the file's name, so that a writer holding the lock finds and removes what a crashed writer left.

#include "ballastra/profile/FileStore.h"

#include "ballastra/profile/Utf16.h"

#include <windows.h>

#include <aclapi.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace profile {
namespace {

// Closes the handle it holds.
class Handle {
public:
    explicit Handle(HANDLE handle)
        : handle_(handle)
    {}
    Handle(Handle&& other) noexcept
        : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE))
    {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle& operator=(Handle&& other) noexcept
    {
        Handle closing(std::exchange(handle_, std::exchange(other.handle_, INVALID_HANDLE_VALUE)));
        return *this;
    }
    ~Handle()
    {
        if (Valid())
            ::CloseHandle(handle_);
    }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE Get() const { return handle_; }
    bool Close() { return ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0; }

private:
    HANDLE handle_;
};

// Other programs (the simulator among them) may read, write, rename and delete a file while we have it.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A writer waiting for its turn, or for a program to let go of the file, looks again after a pause that
// grows from 1 ms to this, so that a short wait stays short and a long one costs little.
constexpr DWORD kLongestPauseMilliseconds = 10;

DWORD NextPause(DWORD pause)
{
    return std::min<DWORD>(pause * 2, kLongestPauseMilliseconds);
}

// Repeats `attempt` while it fails with one of the `busy` errors, for at most `wait`; whether it
// succeeded. GetLastError() tells why it failed.
template <typename Attempt>
bool WhileBusy(std::chrono::milliseconds wait, std::initializer_list<DWORD> busy, Attempt attempt)
{
    const ULONGLONG deadline = ::GetTickCount64() + static_cast<ULONGLONG>(wait.count());
    for (DWORD pause = 1;; pause = NextPause(pause)) {
        if (attempt())
            return true;
        const DWORD error = ::GetLastError();
        if (std::find(busy.begin(), busy.end(), error) == busy.end() || ::GetTickCount64() >= deadline)
            return false;
        ::Sleep(pause);
        ::SetLastError(error);
    }
}

// The folder part of a path with its final separator, or "" for the working folder.
std::wstring FolderOf(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

bool Exists(const std::wstring& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The file a write goes to: an existing file by its final path (links followed, its name spelled as the
// folder holds it, whatever the case it was named in), otherwise the path as given.
std::wstring ResolveTarget(const std::wstring& path)
{
    Handle file(::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid())
        return path;
    std::wstring final(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetFinalPathNameByHandleW(file.Get(), final.data(), static_cast<DWORD>(final.size()),
                                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return path;
        if (length < final.size()) {
            final.resize(length);
            return final;
        }
        final.resize(length);
    }
}

// The stem of every name this store makes beside `target`: the folder, ".bal" and a hash of the file's
// name with its letters folded, since the folder matches names in any case.
std::wstring CompanionStem(const std::wstring& target)
{
    const std::wstring folder = FolderOf(target);
    std::wstring name = target.substr(folder.size());
    if (!name.empty())
        ::CharUpperBuffW(name.data(), static_cast<DWORD>(name.size()));
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const wchar_t c : name) {
        hash = (hash ^ static_cast<std::uint16_t>(c)) * 16777619u;
    }
    wchar_t digits[9] = {};
    std::swprintf(digits, 9, L"%08x", static_cast<unsigned>(hash));
    return folder + L".bal" + digits;
}

// The lock of one file's writers, held from Acquire until destruction.
class WriterTurn {
public:
    // Waits until no other writer has the file, for at most `wait`; nothing when the wait ran out or the
    // folder refuses the lock file (a missing or read-only folder).
    static std::optional<WriterTurn> Acquire(const std::wstring& lockPath, std::chrono::milliseconds wait)
    {
        const ULONGLONG deadline = ::GetTickCount64() + static_cast<ULONGLONG>(wait.count());
        for (DWORD pause = 1;; pause = NextPause(pause)) {
            Handle lock(::CreateFileW(lockPath.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr));
            if (lock.Valid()) {
                OVERLAPPED whole{};
                if (::LockFileEx(lock.Get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
                    // A lock file its last writer already deleted is no turn: wait for the next one.
                    FILE_STANDARD_INFO info{};
                    if (::GetFileInformationByHandleEx(lock.Get(), FileStandardInfo, &info, sizeof info)
                        && !info.DeletePending)
                        return WriterTurn(std::move(lock));
                } else if (::GetLastError() != ERROR_LOCK_VIOLATION) {
                    return std::nullopt;
                }
            } else {
                // A lock file being deleted cannot be opened for a moment; any other refusal is final.
                const DWORD error = ::GetLastError();
                if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || !Exists(lockPath))
                    return std::nullopt;
            }
            if (::GetTickCount64() >= deadline)
                return std::nullopt;
            ::Sleep(pause);
        }
    }

    WriterTurn(WriterTurn&&) = default;
    WriterTurn(const WriterTurn&) = delete;
    WriterTurn& operator=(const WriterTurn&) = delete;

    // The lock file goes with the last writer; closing it ends the turn.
    ~WriterTurn()
    {
        if (!lock_.Valid())
            return;
        FILE_DISPOSITION_INFO dispose{TRUE};
        ::SetFileInformationByHandle(lock_.Get(), FileDispositionInfo, &dispose, sizeof dispose);
    }

private:
    explicit WriterTurn(Handle lock)
        : lock_(std::move(lock))
    {}

    Handle lock_;
};

// Removes what writers of the same file left behind when they died; only a writer in its turn may.
void RemoveLeftovers(const std::wstring& stem)
{
    const std::wstring pattern = stem + L".*.tmp";
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    const std::wstring folder = FolderOf(stem);
    do {
        ::DeleteFileW((folder + found.cFileName).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

// A name for a temporary file beside the target, unused while the writer has its turn: the ones dead
// writers left are gone by then, and the counter tells this writer's own apart.
std::wstring TemporaryName(const std::wstring& stem)
{
    static std::atomic<unsigned> counter{0};
    wchar_t suffix[32] = {};
    std::swprintf(suffix, 32, L".%lx-%x.tmp", ::GetCurrentProcessId(), counter++);
    return stem + suffix;
}

bool ReadAll(HANDLE file, std::string& out)
{
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file, &size) || size.QuadPart > 0x7FFFFFFF)
        return false;
    out.assign(static_cast<std::size_t>(size.QuadPart), '\0');
    std::size_t done = 0;
    while (done < out.size()) {
        DWORD n = 0;
        if (!::ReadFile(file, out.data() + done, static_cast<DWORD>(out.size() - done), &n, nullptr))
            return false;
        if (n == 0)
            break;  // shorter than it was a moment ago
        done += n;
    }
    out.resize(done);
    return true;
}

bool WriteAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD n = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        if (!::WriteFile(file, bytes.data(), chunk, &n, nullptr) || n == 0)
            return false;
        bytes.remove_prefix(n);
    }
    return true;
}

// What an existing file keeps across a write besides its bytes: the attributes a program may set, its
// creation time and its access rules.
struct Original {
    std::string bytes;
    DWORD attributes = 0;
    FILETIME created{};
    std::unique_ptr<void, decltype(&::LocalFree)> security{nullptr, &::LocalFree};
    PACL dacl = nullptr;  // inside `security`
    bool daclProtected = false;
};

constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Reads what the file keeps; false when it is no regular file or carries the read-only attribute.
bool ReadOriginal(HANDLE file, Original& original)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileInformationByHandle(file, &info)
        || (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) || !ReadAll(file, original.bytes))
        return false;
    original.attributes = info.dwFileAttributes;
    original.created = info.ftCreationTime;
    PSECURITY_DESCRIPTOR security = nullptr;
    if (::GetSecurityInfo(file, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &original.dacl, nullptr,
                          &security)
        == ERROR_SUCCESS) {
        original.security.reset(security);
        SECURITY_DESCRIPTOR_CONTROL control = 0;
        DWORD revision = 0;
        original.daclProtected =
            ::GetSecurityDescriptorControl(security, &control, &revision) && (control & SE_DACL_PROTECTED);
    }
    return true;
}

// Whether two access rule lists say the same.
bool SameRules(PACL a, PACL b)
{
    ACL_SIZE_INFORMATION sizeA{};
    ACL_SIZE_INFORMATION sizeB{};
    if (!a || !b)
        return a == b;
    return ::GetAclInformation(a, &sizeA, sizeof sizeA, AclSizeInformation)
           && ::GetAclInformation(b, &sizeB, sizeof sizeB, AclSizeInformation)
           && sizeA.AclBytesInUse == sizeB.AclBytesInUse && std::memcmp(a, b, sizeA.AclBytesInUse) == 0;
}

// Gives the new file what the old one keeps, as far as the platform lets this process. Access rules that
// the file inherits from its folder, the new file inherits too; only a file's own rules, cut off from its
// folder's (a protected list), are set, and only where they differ: a platform that maps rules onto other
// permissions (Wine onto Linux permission bits) cannot map them back exactly.
void TakeOver(HANDLE file, const Original& original)
{
    FILE_BASIC_INFO basic{};  // the times left zero stay as they are
    basic.CreationTime.LowPart = original.created.dwLowDateTime;
    basic.CreationTime.HighPart = static_cast<LONG>(original.created.dwHighDateTime);
    basic.FileAttributes = original.attributes & kKeptAttributes;  // none: unchanged
    ::SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic);
    if (!original.security || !original.daclProtected)
        return;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR security = nullptr;
    if (::GetSecurityInfo(file, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr, &security)
        != ERROR_SUCCESS)
        return;
    const std::unique_ptr<void, decltype(&::LocalFree)> owned(security, &::LocalFree);
    if (!SameRules(dacl, original.dacl))
        ::SetSecurityInfo(file, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                          nullptr, nullptr, original.dacl, nullptr);
}

// The new bytes, made of `pieces`, in a flushed temporary file beside the target, carrying what the
// original keeps; its name, or "" when the folder refuses it or a write fails (nothing is left behind then).
std::wstring WriteTemporary(const std::wstring& stem, const std::vector<std::string_view>& pieces,
                            const Original* original)
{
    const std::wstring name = TemporaryName(stem);
    Handle file(::CreateFileW(name.c_str(), GENERIC_WRITE | WRITE_DAC | READ_CONTROL, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid())
        return {};
    bool written =
        std::all_of(pieces.begin(), pieces.end(), [&](std::string_view piece) { return WriteAll(file.Get(), piece); });
    if (written && original)
        TakeOver(file.Get(), *original);
    written = written && ::FlushFileBuffers(file.Get());
    if (!(file.Close() && written)) {
        ::DeleteFileW(name.c_str());
        return {};
    }
    return name;
}

}  // namespace

std::string NativePath(std::string_view name)
{
    return std::string(name);
}

// The file system itself matches names without regard to case; the entry's own spelling is asked for so
// that a replace keeps it ("aircraft.cfg" stays so).
std::string FindPath(std::string_view name)
{
    const std::string path = NativePath(name);
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(Wide(path).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return path;
    ::FindClose(search);
    const std::string entry = Narrow(found.cFileName);
    const std::size_t slash = path.find_last_of("\\/");
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + entry;
}

bool IsFile(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

std::optional<std::string> ReadFileBytes(const std::string& path)
{
    Handle file(::CreateFileW(Wide(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    std::string bytes;
    if (!file.Valid() || ::GetFileType(file.Get()) != FILE_TYPE_DISK || !ReadAll(file.Get(), bytes))
        return std::nullopt;
    return bytes;
}

bool UpdateFile(const std::string& path, const std::function<Splices(std::string_view)>& edit)
{
    const std::wstring target = ResolveTarget(Wide(path));
    const std::wstring stem = CompanionStem(target);
    const WriterWaits waits = CurrentWriterWaits();
    const std::optional<WriterTurn> turn = WriterTurn::Acquire(stem + L".lock", waits.turn);
    if (!turn)
        return false;
    RemoveLeftovers(stem);

    // Opening for writing and deleting as well asks, up front, everything the replace will need: the
    // process may write the file, and no other program holds it without letting it be deleted.
    std::optional<Original> original;
    {
        Handle file(INVALID_HANDLE_VALUE);
        const bool opened = WhileBusy(waits.busy, {ERROR_SHARING_VIOLATION}, [&] {
            file = Handle(::CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE | READ_CONTROL, kShareAll,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            return file.Valid();
        });
        if (opened) {
            if (!ReadOriginal(file.Get(), original.emplace()))
                return false;
        } else if (::GetLastError() != ERROR_FILE_NOT_FOUND) {
            return false;  // a directory, a refused access, a file another program keeps
        }
    }

    const std::string_view old = original ? std::string_view(original->bytes) : std::string_view();
    const Splices splices = edit(old);
    if (original && splices.empty())
        return true;

    const std::wstring temporary = WriteTemporary(stem, ChangedPieces(old, splices), original ? &*original : nullptr);
    if (temporary.empty())
        return false;
    // One rename puts the new file in place, so that a crash leaves the old file or the new one, never
    // none. A new file fails rather than overwrite one that another program made meanwhile.
    const DWORD replace = original ? MOVEFILE_REPLACE_EXISTING : 0;
    if (WhileBusy(waits.busy, {ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION}, [&] {
            return ::MoveFileExW(temporary.c_str(), target.c_str(), replace | MOVEFILE_WRITE_THROUGH) != 0;
        }))
        return true;
    ::DeleteFileW(temporary.c_str());
    return false;
}

}  // namespace profile
