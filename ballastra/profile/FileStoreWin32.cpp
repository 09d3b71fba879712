// The file store on Windows. Files are opened so that other programs (the simulator among them) may
// read, write, rename and delete them meanwhile, and a file is only ever replaced whole: the new bytes
// go to a temporary file in the same folder, are flushed, and take the file's place with ReplaceFileW,
// which keeps its attributes, security and other streams. The read-only attribute refuses a write
// before anything happens; the platform does not refuse a replace over a read-only file on its own
// everywhere, so the check must come first.

#include "ballastra/profile/FileStore.h"

#include <windows.h>

#include <algorithm>
#include <utility>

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

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Paths arrive as UTF-8; the wide functions take them whatever the system's code page.
std::wstring Wide(const std::string& text)
{
    if (text.empty())
        return {};
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

// The folder part of a path, or "." for the working folder.
std::wstring FolderOf(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash + 1);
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

// A regular file opened for reading, shared with every other opener.
Handle OpenForReading(const std::wstring& path)
{
    Handle file(
        ::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Valid() && ::GetFileType(file.Get()) != FILE_TYPE_DISK)
        return Handle(INVALID_HANDLE_VALUE);
    return file;
}

// Writes bytes to a new temporary file beside the target and flushes it; returns its name, or "" when
// the folder refuses it or a write fails (nothing is left behind then).
std::wstring WriteTemporary(const std::wstring& target, std::string_view bytes, DWORD& error)
{
    wchar_t name[MAX_PATH + 1] = {};
    if (::GetTempFileNameW(FolderOf(target).c_str(), L"bal", 0, name) == 0) {
        error = ::GetLastError();
        return {};
    }
    Handle file(::CreateFileW(name, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    const bool ok = file.Valid() && WriteAll(file.Get(), bytes) && ::FlushFileBuffers(file.Get());
    error = ok ? ERROR_SUCCESS : ::GetLastError();
    if (!(file.Close() && ok)) {
        ::DeleteFileW(name);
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
    const std::wstring& spelling = found.cFileName;
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, spelling.c_str(), static_cast<int>(spelling.size()), nullptr,
                                             0, nullptr, nullptr);
    std::string entry(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, spelling.c_str(), static_cast<int>(spelling.size()), entry.data(), length,
                          nullptr, nullptr);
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
    Handle file = OpenForReading(Wide(path));
    std::string bytes;
    if (!file.Valid() || !ReadAll(file.Get(), bytes))
        return std::nullopt;
    return bytes;
}

bool UpdateFile(const std::string& path, const std::function<std::string(std::string_view)>& edit)
{
    const std::wstring target = Wide(path);
    std::optional<std::string> original;
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_READONLY))
            return false;
        Handle file = OpenForReading(target);
        original.emplace();
        if (!file.Valid() || !ReadAll(file.Get(), *original))
            return false;
    } else if (::GetLastError() != ERROR_FILE_NOT_FOUND) {
        return false;  // a missing folder, a refused lookup
    }

    const std::string bytes = edit(original ? *original : std::string_view());
    if (original && bytes == *original)
        return true;

    DWORD error = ERROR_SUCCESS;
    const std::wstring temporary = WriteTemporary(target, bytes, error);
    if (temporary.empty())
        return false;
    // An existing file is replaced in place of its name, keeping what belongs to it; a new one takes
    // the temporary file's name, and fails rather than overwrite a file that appeared meanwhile.
    const bool replaced = original ? ::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                                    REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                                         != 0
                                   : ::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    if (!replaced)
        ::DeleteFileW(temporary.c_str());
    return replaced;
}

}  // namespace profile
