// gaugebench: runs the kit's gauge modules outside the simulator, in a window or from the command
// line. The window and its GUI library are loaded from the window module only when a window opens.
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "gaugebench/Commands.h"
#include "gaugebench/WindowEntry.h"

namespace {

bool HasDisplay()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(variable); value && *value)
            return true;
    return false;
}

int OpenWindow(int argc, char** argv, const std::string& module)
{
    if (!HasDisplay()) {
        std::cerr << "gaugebench: no display for the window; `info` and `render` need none\n" << gaugebench::Usage();
        return gaugebench::kUsage;
    }
    // Beside the program in the kit and the build; where the installation puts it, seen from the program.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    std::filesystem::path path = folder / GAUGEBENCH_WINDOW_MODULE;
    if (!std::filesystem::exists(path))
        path = folder / GAUGEBENCH_INSTALLED_WINDOW_DIR / GAUGEBENCH_WINDOW_MODULE;
    void* window = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = window ? reinterpret_cast<WindowEntry>(dlsym(window, kWindowEntryName)) : nullptr;
    if (!entry) {
        std::cerr << "gaugebench: cannot load the window: " << dlerror() << "\n";
        return gaugebench::kCannotLoad;
    }
    return entry(argc, argv, module.empty() ? nullptr : module.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return gaugebench::RunProgram(args, std::cout, std::cerr,
                                  [&](const std::string& module) { return OpenWindow(argc, argv, module); });
}
