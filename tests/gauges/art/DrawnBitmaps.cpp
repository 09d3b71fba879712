/*
 * Runs the gauge_art program through the shell and keeps what it draws for the tests of one
 * process. The first request for a bitmap starts the run, and later ones share its folder and the
 * decoded images. Everything is written under one temporary folder named after the process id, so
 * that processes running at once do not collide.
 */
#include "tests/gauges/art/DrawnBitmaps.h"

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace gauge_art::test {

namespace {

// Removes everything the tests wrote when the process ends.
struct TemporaryRoot {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("gauge_art_tests." + std::to_string(getpid()));
    ~TemporaryRoot()
    {
        // The overload with an error code does not throw for a failed removal, which in a
        // destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const std::filesystem::path& TemporaryRootPath()
{
    static TemporaryRoot root;
    return root.path;
}

std::string ShellQuoted(const std::string& text)
{
    std::string quoted = "'";
    // An apostrophe closes the quotes, adds an escaped one and opens them again: it's becomes
    // 'it'\''s'.
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::filesystem::path ScratchFolder(std::string_view name)
{
    const std::filesystem::path folder = TemporaryRootPath() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

ProgramRun RunGaugeArt(const std::vector<std::string>& args)
{
    // The shell opens the error file before the program starts, so its folder must exist by then.
    std::filesystem::create_directories(TemporaryRootPath());
    const std::filesystem::path errorFile = TemporaryRootPath() / "stderr.txt";
    std::string command = ShellQuoted(GAUGE_ART_PROGRAM);
    for (const std::string& arg : args)
        command += " " + ShellQuoted(arg);
    command += " 2>" + ShellQuoted(errorFile.string());

    ProgramRun run;
    const int status = std::system(command.c_str());
    if (status != -1 && WIFEXITED(status))
        run.exitStatus = WEXITSTATUS(status);
    const std::vector<std::uint8_t> errors = FileBytes(errorFile);
    run.errors.assign(errors.begin(), errors.end());
    return run;
}

const std::filesystem::path& DrawnFolder()
{
    // A throw leaves the static unset, so the next call runs the program again.
    static const std::filesystem::path folder = [] {
        std::filesystem::path out = ScratchFolder("drawn");
        const ProgramRun run = RunGaugeArt({out.string()});
        if (run.exitStatus != 0)
            throw std::runtime_error("gauge_art failed: " + run.errors);
        return out;
    }();
    return folder;
}

const BmpImage& Drawn(std::string_view module, int resourceId)
{
    // Map entries stay put as others are added, so references handed out earlier remain valid.
    static std::map<std::string, BmpImage> cache;
    const std::string name = std::string(module) + "/" + std::to_string(resourceId) + ".bmp";
    auto found = cache.find(name);
    if (found == cache.end()) {
        BmpImage image;
        const std::string fault = ReadBmp(DrawnFolder() / name, image);
        if (!fault.empty())
            throw std::runtime_error(name + ": " + fault);
        found = cache.emplace(name, std::move(image)).first;
    }
    return found->second;
}

}  // namespace gauge_art::test
