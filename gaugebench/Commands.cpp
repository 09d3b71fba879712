/*
 * Carries out the program's command line and turns each outcome into an exit status. RunProgram
 * answers help and version, hands info and render to RunCommand, and takes anything else as a
 * module for the window. For render, the whole command line is parsed into a RenderOptions before
 * the module is loaded; only the gauge's name has to wait for the loaded module. The settings and
 * mouse actions then run in the order given, on one gauge, and the picture is drawn once at the
 * end. Key events go to the output stream, notes and errors to the error stream. Failures travel
 * as exceptions, whose type decides the status in RunCommand.
 */
#include "gaugebench/Commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "gaugebench/Drawing.h"
#include "gaugebench/KeyEventTable.h"
#include "gaugebench/KitVariables.h"
#include "gaugebench/Report.h"
#include "gauges/host/Tokens.h"

namespace gaugebench {

namespace {

using gauge_host::Gauge;
using gauge_host::PanelHost;

// A type of its own, so that RunCommand can tell a wrong command line from a module that fails,
// and print the usage text only for the former.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Used by the check in ParseRender and by the help text, which therefore agree.
constexpr int kLargestScale = 16;

// A Set uses token and value, a Click or Drag uses x and y; the fields not used stay zero. The
// kind has no default and is given when the action is made.
struct Action {
    enum Kind {
        Set,
        Click,
        Drag
    } kind;
    uint32_t token = 0;
    double value = 0.0;
    int32_t x = 0, y = 0;
};

// Settings and mouse actions share one list because their order matters: a click before a --set
// runs with the old value, one after it with the new. An empty gauge name stands for the module's
// first gauge.
struct RenderOptions {
    std::string module;
    std::string gauge;
    std::vector<Action> actions;
    bool logOnly = false;
    int scale = 1;
    std::string png;
};

// Accepts the text only if all of it is one number that fits T. from_chars stops at the first
// character it cannot use, so comparing `end` is what refuses "12px". Leading spaces and a plus
// sign are refused too, as is a minus sign for an unsigned T.
template <class T>
T ParseNumber(const std::string& text, const std::string& what)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw UsageError(what + ": \"" + text + "\" is not a number");
    return value;
}

// Splits at the first equals sign, so a second one lands in the value and is refused there as no
// number.
Action ParseSet(const std::string& text)
{
    const size_t equals = text.find('=');
    if (equals == std::string::npos)
        throw UsageError("--set " + text + ": expected TOKEN=VALUE");
    Action action{Action::Set};
    action.token = ParseNumber<uint32_t>(text.substr(0, equals), "--set token");
    action.value = ParseNumber<double>(text.substr(equals + 1), "--set value");
    // The value is parsed as a double whatever the token's type, so an integer token needs this
    // check. "307=1.5" gives 1.5, which differs from its truncation 1, and is refused.
    // Not-a-number fails the same comparison, being unequal to itself, and infinity fails the
    // range.
    if (gauge_host::TypeOfToken(action.token) == gauge_host::TokenType::Int32
        && (action.value != std::trunc(action.value) || action.value < -2147483648.0 || action.value > 2147483647.0))
        throw UsageError("--set " + text + ": token " + std::to_string(action.token)
                         + " is a 32-bit integer, and the value is not one");
    return action;
}

// "10,20" gives x 10 and y 20; "10,20,30" is refused, since "20,30" is not a number. The point is
// not held against the gauge's size, which is unknown before the module is loaded; Render notes a
// point that hits nothing.
Action ParsePoint(Action::Kind kind, const std::string& option, const std::string& text)
{
    const size_t comma = text.find(',');
    if (comma == std::string::npos)
        throw UsageError(option + " " + text + ": expected X,Y");
    Action action{kind};
    action.x = ParseNumber<int32_t>(text.substr(0, comma), option + " x");
    action.y = ParseNumber<int32_t>(text.substr(comma + 1), option + " y");
    return action;
}

// Reads the arguments after the command's name, args[0]. A repeated --gauge, --scale or --png
// replaces the earlier one, while --set, --click and --drag add up. The module may stand anywhere
// among the options, but only once.
RenderOptions ParseRender(const std::vector<std::string>& args)
{
    RenderOptions options;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` on to the value, so the loop does not read it again as an option. The value is
        // taken whatever it starts with, which lets "--click -1,5" through.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--gauge")
            options.gauge = value();
        else if (arg == "--set")
            options.actions.push_back(ParseSet(value()));
        else if (arg == "--click")
            options.actions.push_back(ParsePoint(Action::Click, arg, value()));
        else if (arg == "--drag")
            options.actions.push_back(ParsePoint(Action::Drag, arg, value()));
        else if (arg == "--scale") {
            options.scale = ParseNumber<int>(value(), "--scale");
            if (options.scale < 1 || options.scale > kLargestScale)
                throw UsageError("--scale must lie between 1 and " + std::to_string(kLargestScale));
        } else if (arg == "--png")
            options.png = value();
        else if (arg == "--log-only")
            options.logOnly = true;
        else if (arg.starts_with("--"))
            throw UsageError("unknown option " + arg);
        else if (options.module.empty())
            options.module = arg;
        else
            throw UsageError("more than one module: " + arg);
    }
    if (options.module.empty())
        throw UsageError("render needs a module");
    if (options.png.empty())
        throw UsageError("render needs --png FILE");
    return options;
}

// With no name it takes the first gauge, so the host must have at least one. The reference lives
// only as long as the host. An unknown name counts as a wrong command line, and the message lists
// the names to choose from.
Gauge& ChooseGauge(PanelHost& host, const std::string& name)
{
    if (name.empty())
        return *host.Gauges().front();
    if (Gauge* gauge = host.FindGauge(name))
        return *gauge;
    std::string names;
    for (const auto& gauge : host.Gauges())
        names += (names.empty() ? "\"" : ", \"") + gauge->Name() + "\"";
    throw UsageError("the module has no gauge \"" + name + "\"; its gauges: " + names);
}

// Prints the key events sent since the last call and, unless `log_only`, applies the bench's table
// of their effects to the gauge's variables.
void HandleKeyEvents(PanelHost& host, Gauge& gauge, bool log_only, std::ostream& out)
{
    const std::vector<gauge_host::KeyEvent> events = host.TakeKeyEvents();
    for (const gauge_host::KeyEvent& event : events)
        out << event.id << " " << event.value << "\n";
    out.flush();  // before any note on the error stream
    if (!log_only)
        ApplyKeyEvents(gauge, events);
}

// The gauge runs once before the actions and once after them, not in between. Key events sent by
// the first run stay with the host until the first click or drag, or the end, takes them.
int Render(const RenderOptions& options, std::ostream& out, std::ostream& err)
{
    PanelHost host(options.module);
    Gauge& gauge = ChooseGauge(host, options.gauge);
    gauge.Start();
    gauge.Redraw();
    const std::vector<uint32_t> read = gauge.TokensRead();
    for (const Action& action : options.actions) {
        switch (action.kind) {
        case Action::Set:
            // Only a note: the variable is set all the same and the exit status does not change.
            if (std::find(read.begin(), read.end(), action.token) == read.end())
                err << "gaugebench: note: gauge \"" << gauge.Name() << "\" reads no token " << action.token << "\n";
            gauge.SetToken(action.token, action.value);
            break;
        case Action::Click:
        case Action::Drag: {
            const bool click = action.kind == Action::Click;
            if (!(click ? gauge.Click(action.x, action.y) : gauge.Drag(action.x, action.y)))
                err << "gaugebench: note: no " << (click ? "click" : "drag") << " area at (" << action.x << ", "
                    << action.y << ")\n";
            // Applied after each mouse action, so the next action meets the variables as this one
            // left them.
            HandleKeyEvents(host, gauge, options.logOnly, out);
            break;
        }
        }
    }
    gauge.Redraw();
    HandleKeyEvents(host, gauge, options.logOnly, out);
    const Picture picture = DrawGauge(host, gauge);
    std::string why;
    // The key events are already printed by now, so they are there even if the file cannot be
    // written.
    if (!WritePng(picture, options.scale, options.png, why)) {
        err << "gaugebench: cannot write " << options.png << ": " << why << "\n";
        return kCannotWrite;
    }
    return kSuccess;
}

int Info(const std::vector<std::string>& args, std::ostream& out)
{
    // The command's name counts as one of the two arguments.
    if (args.size() != 2)
        throw UsageError("info needs exactly one module");
    PanelHost host(args[1]);
    out << DescribeModule(host, args[1]);
    return kSuccess;
}

// `what` about the module file `module`, naming it once.
std::string AboutFile(const std::string& module, const std::string& what)
{
    // A message that already begins with the file's name is left alone: for a.gau, "a.gau: too
    // short" stays as it is and "too short" becomes "a.gau: too short". The name is empty when no
    // module was known yet.
    if (module.empty() || what.starts_with(module + ": "))
        return what;
    return module + ": " + what;
}

// Made from the table itself, so the help follows a change to it.
std::string KeyEventLines()
{
    std::string text;
    for (const KeyEventEffect& effect : KeyEventTable())
        text += "  " + std::to_string(effect.keyEvent) + "  " + DescribeEffect(effect) + "\n";
    return text;
}

std::string VariableLines()
{
    std::string text;
    for (const KitVariable& variable : KitVariables()) {
        std::string title = VariableTitle(variable.token);
        // Pads the title to 31 characters to line up the units. The larger of the two sizes is
        // taken because resize would otherwise cut a longer title; such a title pushes its unit to
        // the right instead. A title of 10 characters gets 21 spaces, then the two before the
        // unit.
        title.resize(std::max<size_t>(title.size(), 31), ' ');
        text += "  " + title + "  " + variable.unit + "\n";
    }
    return text;
}

}  // namespace

// Printed to the error stream after a wrong command line. A new option of ParseRender has to be
// added here and in Help by hand.
std::string Usage()
{
    return "usage: gaugebench [MODULE]\n"
           "       gaugebench info MODULE\n"
           "       gaugebench render MODULE [--gauge NAME] [--set TOKEN=VALUE]... [--click X,Y]...\n"
           "                                [--drag X,Y]... [--log-only] [--scale N] --png FILE\n"
           "       gaugebench --help | --version\n";
}

// The largest scale, the largest side, the key events and the variables come from the code. The
// options, the exit statuses and the instruction limit are written out, and must be kept in step
// with it.
std::string Help()
{
    return "Usage: gaugebench [MODULE]\n"
           "  or:  gaugebench info MODULE\n"
           "  or:  gaugebench render MODULE [OPTION]... --png FILE\n"
           "Run the Karvell kit's panel gauge modules outside the simulator, in a window or from\n"
           "the command line. The modules' 32-bit code runs emulated; the bench plays the\n"
           "simulator's part.\n"
           "\n"
           "With no command, a window opens MODULE (or, without one, waits for File > Open or a\n"
           "dropped file): its gauges, a control for each variable they read, clicks and drags on\n"
           "the gauge, and a log of the key events sent.\n"
           "\n"
           "Commands:\n"
           "  info MODULE    describe the module's gauges: elements, the variables they read,\n"
           "                 mouse areas and bitmaps\n"
           "  render MODULE  run a gauge, apply the settings and mouse actions in order, print\n"
           "                 the key events sent (one \"id value\" a line) and draw the gauge\n"
           "                 into a PNG file\n"
           "\n"
           "Options of render:\n"
           "  --gauge NAME       the gauge to run, of a module with several (default: the first)\n"
           "  --set TOKEN=VALUE  set a variable, in its own type: every variable of the kit is a\n"
           "                     double but 307, a 32-bit integer\n"
           "  --click X,Y        click at a point, in pixels of the gauge's background\n"
           "  --drag X,Y         drag at a point, in pixels of the gauge's background\n"
           "  --log-only         print the key events but let none of them move a variable\n"
           "  --scale N          enlarge the picture N times, 1 to "
           + std::to_string(kLargestScale)
           + " (default 1)\n"
             "  --png FILE         the PNG file to write\n"
             "\n"
             "Other options:\n"
             "  -h, --help         print this help and end\n"
             "  --version          print the version and end\n"
             "\n"
             "Key events:\n"
             "After each mouse action the bench applies the key events sent, as its own model of\n"
             "the simulator (in the window too, unless switched off there):\n"
           + KeyEventLines()
           + "Every other key event is only printed.\n"
             "\n"
             "Variables the kit's gauges read:\n"
           + VariableLines()
           + "\n"
             "Exit status:\n"
             "  0  done\n"
             "  1  the PNG could not be written\n"
             "  2  a wrong command line\n"
             "  3  a file that is no loadable gauge module\n"
             "  4  a module that faulted: it called a host entry the host does not offer, touched\n"
             "     memory outside its image and the host's blocks, ran more than a million\n"
             "     instructions in one call, or declared a bitmap or string box larger than "
           + std::to_string(gauge_host::kLargestSide)
           + "\n"
             "     pixels a side\n";
}

std::string VersionText()
{
    return std::string("gaugebench ") + GAUGEBENCH_VERSION + "\n";
}

// The handlers go from the narrowest type to the widest; with std::exception first, a wrong
// command line would be reported as a file that cannot be loaded. `module` is declared outside the
// try so that the handlers can name the file.
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::string module;
    try {
        if (!args.empty() && args[0] == "info") {
            // Stays empty for a wrong number of arguments, which Info refuses itself.
            module = args.size() == 2 ? args[1] : std::string();
            return Info(args, out);
        }
        if (!args.empty() && args[0] == "render") {
            const RenderOptions options = ParseRender(args);
            module = options.module;
            return Render(options, out, err);
        }
        throw UsageError(args.empty() ? "no command" : "unknown command " + args[0]);
    } catch (const UsageError& error) {
        err << "gaugebench: " << error.what() << "\n" << Usage();
        return kUsage;
    } catch (const gauge_host::ModuleFault& fault) {
        err << "gaugebench: " << AboutFile(module, std::string("the module faulted: ") + fault.what()) << "\n";
        return kModuleFault;
    } catch (const std::exception& error) {
        err << "gaugebench: " << AboutFile(module, error.what()) << "\n";
        return kCannotLoad;
    }
}

// The command names are tested before files, so a module file called "info" has to be given with a
// path, as "./info". Everything wrong with the arguments is found before open_window is called, so
// no window appears for a command line that is refused.
int RunProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const std::function<int(const std::string& module)>& open_window)
{
    // An empty name opens the window without a module.
    if (args.empty())
        return open_window({});
    const std::string& first = args[0];
    if (first == "--help" || first == "-h") {
        out << Help();
        return kSuccess;
    }
    if (first == "--version") {
        out << VersionText();
        return kSuccess;
    }
    if (first == "info" || first == "render")
        return RunCommand(args, out, err);
    std::string wrong;
    // With an error code, exists() returns false instead of throwing, so a path that cannot be
    // looked up is reported like a missing file.
    std::error_code error;
    if (first.starts_with("-"))
        wrong = "unknown option " + first;
    else if (!std::filesystem::exists(first, error))
        wrong = "no command or module file \"" + first + "\" (the commands: info, render)";
    else if (args.size() > 1)
        wrong = "the window opens one module; \"" + args[1] + "\" is one too many";
    if (!wrong.empty()) {
        err << "gaugebench: " << wrong << "\n" << Usage();
        return kUsage;
    }
    return open_window(first);
}

}  // namespace gaugebench
