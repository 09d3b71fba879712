/*
 * Gives file tests a private folder and byte-exact ways to fill it, change it and look at it. A
 * ScratchFolder has to exist before the other helpers are called with relative names, because it
 * moves the whole process into its folder and those names resolve there. That directory is shared
 * by all threads, so two such tests cannot run side by side in one process. Other helpers build
 * input and expected bytes for the file store, or run one edit through IniFile and turn its
 * outcome into a number.
 */
#include "tests/ballastra/profile/TestFiles.h"

#include "ballastra/profile/IniFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace profile::test {

std::string TemporaryParent()
{
    return std::filesystem::temp_directory_path().string();
}

ScratchFolder::ScratchFolder(const std::string& parent)
{
    std::random_device random;
    // The path stays empty until a folder has really been created, which is what ends the loop. A
    // name that already exists makes create_directory return false and another number is drawn;
    // after 101 failed attempts it gives up.
    for (int attempt = 0; path_.empty(); ++attempt) {
        const std::filesystem::path candidate =
            std::filesystem::path(parent) / ("ballastra-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(candidate))
            path_ = candidate.string();
        else if (attempt == 100)
            throw std::runtime_error("no scratch folder");
    }
    // So that an unprivileged child can reach what is inside.
    using std::filesystem::perms;
    std::filesystem::permissions(path_, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read
                                            | perms::others_exec);
    // Remembered before the move, so that the destructor can lead the process back out.
    previous_ = std::filesystem::current_path().string();
    std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder()
{
    // Errors are collected here and ignored, because an exception leaving a destructor would end
    // the test program. At worst some files stay behind.
    std::error_code ignored;
    // Leaves the folder first, since Windows does not remove a folder that is a process's current
    // directory.
    std::filesystem::current_path(previous_, ignored);
    // Windows deletes no file that is read-only.
    using std::filesystem::perm_options;
    for (std::filesystem::recursive_directory_iterator entry(path_, ignored), end; entry != end;
         entry.increment(ignored))
        std::filesystem::permissions(entry->path(), std::filesystem::perms::owner_write,
                                     perm_options::add | perm_options::nofollow, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadBytes(const std::string& path)
{
    // Binary mode keeps CRLF and lone CR as they are on every platform. An unreadable file marks
    // the test as failed and yields an empty string, since a function that returns a value cannot
    // use the ASSERT macros.
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

std::string ManyLines()
{
    std::string text = "[S]\r\n";
    for (int line = 0; line < 3000; ++line)
        text += "key" + std::to_string(line) + "=" + std::to_string(line) + "\r\n";
    return text;
}

Splices AtEveryLineStart(std::string_view text, std::size_t removed, std::string_view inserted)
{
    Splices splices;
    // Each start is the byte after a '\n', so "[S]\r\nkey0=0\r\n" gives starts 0 and 5. Lines must
    // be at least `removed` bytes long, ending included, or neighbouring splices would overlap.
    for (std::size_t start = 0; start < text.size(); start = text.find('\n', start) + 1) {
        splices.push_back({start, start + removed, std::string(inserted)});
        // Without this exit a last line lacking '\n' would loop forever: npos + 1 wraps to 0 and
        // the walk would start again at the top.
        if (text.find('\n', start) == std::string_view::npos)
            break;
    }
    return splices;
}

std::vector<std::string> FolderEntries(const std::string& path)
{
    std::vector<std::string> names;
    // The iterator promises no order, hence the sort that makes listings comparable.
    for (const auto& entry : std::filesystem::directory_iterator(path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void MakeReadOnly(const std::string& path)
{
    using std::filesystem::perms;
    std::filesystem::permissions(path, perms::owner_write | perms::group_write | perms::others_write,
                                 std::filesystem::perm_options::remove);
}

std::string AircraftWithEmptyWeight(const std::string& value)
{
    return "[WEIGHT_AND_BALANCE]\r\nempty_weight=" + value + "\r\nmax_gross_weight=73014\r\n";
}

int WriteEmptyWeight(const std::string& name, std::int32_t value)
{
    try {
        IniFile(name).WriteInteger("WEIGHT_AND_BALANCE", "empty_weight", value);
        return kWritten;
    } catch (const WriteError& e) {
        // The whole message is compared, so it must carry the name exactly as the caller spelled
        // it, not the path found on disk. Exceptions of other types are not caught and reach the
        // caller.
        return std::string(e.what()) == "Unable to write to " + name ? kRefused : 98;
    }
}

}  // namespace profile::test
