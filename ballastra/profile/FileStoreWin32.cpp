// The file store on Windows. A file is only ever replaced whole: the new bytes go to a temporary file in
// the same folder, which takes over the file's attributes, creation time and own access rules, is flushed,
// and is renamed over the file in one step (MoveFileExW). ReplaceFileW would keep those by itself on
// Windows, but not under Wine, which also moves the old file aside before the new one comes in (a moment
// with no file at all) and leaves a file of its own behind when it fails.
// Writers of a folder take turns through its lock file, locked with LockFileEx (the system releases it
// when a writer dies; under Wine it is a POSIX record lock as well, which the Linux program takes too).
// The writer that leaves renames it away before it lets go, so that a writer that locks it next finds
// it no longer at its name and tries again.

#include "ballastra/profile/FileStore.h"

#include "ballastra/profile/Utf16.h"

#include <windows.h>

#include <aclapi.h>
#include <ntsecapi.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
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

// The text that a platform call writes into the buffer it is given, the buffer grown until the text fits;
// nothing when the call fails. `call(buffer, size)` returns the text's length, or the size it needs.
template <typename Call>
std::optional<std::wstring> GrownText(Call call)
{
    std::wstring text(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = call(text.data(), static_cast<DWORD>(text.size()));
        if (length == 0)
            return std::nullopt;
        if (length < text.size()) {
            text.resize(length);
            return text;
        }
        text.resize(length);
    }
}

// The file a write goes to: an existing file by its final path (links followed, its name spelled as the
// folder holds it, whatever the case it was named in), otherwise the full path.
std::wstring ResolveTarget(const std::wstring& path)
{
    Handle file(::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
        return GrownText(
                   [&](wchar_t* buffer, DWORD size) { return ::GetFullPathNameW(path.c_str(), size, buffer, nullptr); })
            .value_or(path);
    }
    return GrownText([&](wchar_t* buffer, DWORD size) {
               return ::GetFinalPathNameByHandleW(file.Get(), buffer, size, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
           })
        .value_or(path);
}

// A fresh temporary name: the random part makes it unpredictable, so that no other user can take it first.
std::wstring RandomTemporaryName()
{
    std::uint64_t random = 0;
    if (!::RtlGenRandom(&random, sizeof random))
        random = (static_cast<std::uint64_t>(::GetCurrentProcessId()) << 32) ^ ::GetTickCount64();
    wchar_t digits[17] = {};
    std::swprintf(digits, 17, L"%016llx", static_cast<unsigned long long>(random));
    return Wide(std::string(kTemporaryPrefix)) + digits + Wide(std::string(kTemporarySuffix));
}

// Where a file is, told apart from every other file of the system.
struct FileIdentity {
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file, &info) || info.nNumberOfLinks == 0)
        return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

// Whether `path` names the file open at `file`, and that file is not on its way out: a lock on a file
// that was since renamed away or deleted is no turn.
bool StillNamed(const std::wstring& path, HANDLE file)
{
    FILE_STANDARD_INFO standard{};
    if (!::GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof standard) || standard.DeletePending)
        return false;
    const Handle named(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
    const std::optional<FileIdentity> held = IdentityOf(file);
    return named.Valid() && held && IdentityOf(named.Get()) == held;
}

// The turn of a folder's writers, held from Acquire until destruction.
class WriterTurn {
public:
    // Waits until no other writer has the folder, for at most `wait`; nothing when the wait ran out or the
    // folder refuses the lock file (a missing or read-only folder).
    static std::optional<WriterTurn> Acquire(const std::wstring& folder, std::chrono::milliseconds wait)
    {
        const std::wstring lockPath = folder + Wide(std::string(kLockFileName));
        const ULONGLONG deadline = ::GetTickCount64() + static_cast<ULONGLONG>(wait.count());
        for (DWORD pause = 1;; pause = NextPause(pause)) {
            Handle lock(::CreateFileW(lockPath.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr));
            if (lock.Valid()) {
                OVERLAPPED first{};
                if (::LockFileEx(lock.Get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &first)) {
                    if (StillNamed(lockPath, lock.Get()))
                        return WriterTurn(folder, std::move(lock));
                    continue;  // its writer renamed it away at the end of its turn: the next one is made afresh
                }
                if (::GetLastError() != ERROR_LOCK_VIOLATION)
                    return std::nullopt;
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

    // The lock file leaves its name while it is still locked, then goes; closing it ends the turn. Deleting
    // it alone would not do: under Wine the file leaves its name only after its lock is gone.
    ~WriterTurn()
    {
        if (!lock_.Valid())
            return;
        const std::wstring away = folder_ + RandomTemporaryName();
        if (::MoveFileExW((folder_ + Wide(std::string(kLockFileName))).c_str(), away.c_str(), 0)) {
            ::DeleteFileW(away.c_str());  // done once the lock file is closed
        } else {
            FILE_DISPOSITION_INFO dispose{TRUE};
            ::SetFileInformationByHandle(lock_.Get(), FileDispositionInfo, &dispose, sizeof dispose);
        }
    }

    const std::wstring& Folder() const { return folder_; }

private:
    WriterTurn(std::wstring folder, Handle lock)
        : folder_(std::move(folder)),
          lock_(std::move(lock))
    {}

    std::wstring folder_;
    Handle lock_;
};

// Removes the temporary files that killed writers left in the folder; only a writer in its turn may.
void RemoveLeftovers(const std::wstring& folder)
{
    const std::wstring pattern =
        folder + Wide(std::string(kTemporaryPrefix)) + L"*" + Wide(std::string(kTemporarySuffix));
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            ::DeleteFileW((folder + found.cFileName).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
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

// The new bytes, made of `pieces`, in a flushed temporary file in `folder` beside the target, carrying what
// the original keeps; its path, or "" when the folder refuses it or a write fails (nothing is left behind
// then). A name that another program made first is passed over for the next one.
std::wstring WriteTemporary(const std::wstring& folder, const std::vector<std::string_view>& pieces,
                            const Original* original)
{
    std::wstring name;
    Handle file(INVALID_HANDLE_VALUE);
    for (int attempt = 0; attempt < 100 && !file.Valid(); ++attempt) {
        name = folder + RandomTemporaryName();
        file = Handle(::CreateFileW(name.c_str(), GENERIC_WRITE | WRITE_DAC | READ_CONTROL, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Valid() && ::GetLastError() != ERROR_FILE_EXISTS && ::GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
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

// One file of a write, by its final path, and what is made ready for it.
struct Target {
    std::vector<std::size_t> edits;  // the indices of the FileEdits that name it; the first names it in errors
    std::wstring path;
    std::wstring folder;
    std::optional<Original> original;
    std::wstring temporary;  // the prepared new file, "" while there is none
};

// Prepares the target: reads it, runs its edits and writes its new bytes into a flushed temporary file.
// False when the file is refused; nothing of it is left then.
bool Prepare(Target& target, std::span<const FileEdit> files, const WriterWaits& waits)
{
    // Opening for writing and deleting as well asks, up front, everything the replace will need: the
    // process may write the file, and no other program holds it without letting it be deleted.
    {
        Handle file(INVALID_HANDLE_VALUE);
        const bool opened = WhileBusy(waits.busy, {ERROR_SHARING_VIOLATION}, [&] {
            file = Handle(::CreateFileW(target.path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE | READ_CONTROL,
                                        kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            return file.Valid();
        });
        if (opened) {
            if (!ReadOriginal(file.Get(), target.original.emplace()))
                return false;
        } else if (::GetLastError() != ERROR_FILE_NOT_FOUND) {
            return false;  // a directory, a refused access, a file another program keeps
        }
    }

    const std::string_view old = target.original ? std::string_view(target.original->bytes) : std::string_view();
    std::vector<const Edit*> edits;
    for (const std::size_t index : target.edits)
        edits.push_back(&files[index].edit);
    const Splices splices = Composed(old, edits);
    if (target.original && splices.empty())
        return true;
    target.temporary =
        WriteTemporary(target.folder, ChangedPieces(old, splices), target.original ? &*target.original : nullptr);
    return !target.temporary.empty();
}

// Puts the prepared file in place: one rename, so that a crash leaves the old file or the new one, never
// none. A new file fails rather than overwrite one that another program made meanwhile. False when that
// fails (the temporary file is gone then).
bool Commit(Target& target, const WriterWaits& waits)
{
    if (target.temporary.empty())
        return true;
    const DWORD replace = target.original ? MOVEFILE_REPLACE_EXISTING : 0;
    const bool moved = WhileBusy(waits.busy, {ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION}, [&] {
        return ::MoveFileExW(target.temporary.c_str(), target.path.c_str(), replace | MOVEFILE_WRITE_THROUGH) != 0;
    });
    if (!moved)
        ::DeleteFileW(target.temporary.c_str());
    target.temporary.clear();
    return moved;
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

std::optional<std::size_t> UpdateFiles(std::span<const FileEdit> files)
{
    const WriterWaits waits = CurrentWriterWaits();
    const ULONGLONG deadline = ::GetTickCount64() + static_cast<ULONGLONG>(waits.turn.count());

    // The files by their final paths; two names of one file are one target, its edits in their order.
    std::vector<Target> targets;
    const auto folded = [](std::wstring text) {
        if (!text.empty())
            ::CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
        return text;
    };
    for (std::size_t index = 0; index < files.size(); ++index) {
        const std::wstring path = ResolveTarget(Wide(files[index].path));
        const auto same = std::find_if(targets.begin(), targets.end(),
                                       [&](const Target& target) { return folded(target.path) == folded(path); });
        if (same != targets.end()) {
            same->edits.push_back(index);
            continue;
        }
        Target& target = targets.emplace_back();
        target.edits = {index};
        target.path = path;
        target.folder = FolderOf(path);
    }

    // The folders, told apart by identity whatever their paths' spelling; every writer takes their turns
    // in one order, so that two never wait for each other.
    std::vector<std::pair<FileIdentity, const Target*>> folders;
    for (const Target& target : targets) {
        const Handle folder(::CreateFileW(target.folder.empty() ? L"." : target.folder.c_str(), FILE_READ_ATTRIBUTES,
                                          kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        const std::optional<FileIdentity> identity = folder.Valid() ? IdentityOf(folder.Get()) : std::nullopt;
        if (!identity)
            return target.edits.front();
        if (std::none_of(folders.begin(), folders.end(), [&](const auto& known) { return known.first == *identity; }))
            folders.emplace_back(*identity, &target);
    }
    std::sort(folders.begin(), folders.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first.volume, a.first.indexHigh, a.first.indexLow)
               < std::tie(b.first.volume, b.first.indexHigh, b.first.indexLow);
    });
    std::vector<WriterTurn> turns;
    for (const auto& [identity, first] : folders) {
        const ULONGLONG now = ::GetTickCount64();
        std::optional<WriterTurn> turn =
            WriterTurn::Acquire(first->folder, std::chrono::milliseconds(deadline > now ? deadline - now : 0));
        if (!turn)
            return first->edits.front();
        RemoveLeftovers(turn->Folder());
        turns.push_back(std::move(*turn));
    }

    // All files made ready first; a refusal of any leaves every one as it was.
    const auto abort = [&] {
        for (const Target& target : targets)
            if (!target.temporary.empty())
                ::DeleteFileW(target.temporary.c_str());
    };
    for (Target& target : targets) {
        if (!Prepare(target, files, waits)) {
            abort();
            return target.edits.front();
        }
    }
    for (Target& target : targets) {
        if (!Commit(target, waits)) {
            abort();
            return target.edits.front();
        }
    }
    return std::nullopt;
}

bool UpdateFile(const std::string& path, const Edit& edit)
{
    const FileEdit file{path, edit};
    return !UpdateFiles({&file, 1});
}

}  // namespace profile
