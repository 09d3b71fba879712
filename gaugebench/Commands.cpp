#include "gaugebench/Commands.h"

#include <QImage>

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "gaugebench/Drawing.h"
#include "gaugebench/Report.h"
#include "gauges/host/Tokens.h"

namespace gaugebench {

namespace {

using gauge_host::Gauge;
using gauge_host::PanelHost;

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr int kLargestScale = 16;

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

struct RenderOptions {
    std::string module;
    std::string gauge;
    std::vector<Action> actions;
    int scale = 1;
    std::string png;
};

template <class T>
T ParseNumber(const std::string& text, const std::string& what)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw UsageError(what + ": \"" + text + "\" is not a number");
    return value;
}

Action ParseSet(const std::string& text)
{
    const size_t equals = text.find('=');
    if (equals == std::string::npos)
        throw UsageError("--set " + text + ": expected TOKEN=VALUE");
    Action action{Action::Set};
    action.token = ParseNumber<uint32_t>(text.substr(0, equals), "--set token");
    action.value = ParseNumber<double>(text.substr(equals + 1), "--set value");
    if (gauge_host::TypeOfToken(action.token) == gauge_host::TokenType::Int32
        && (action.value != std::trunc(action.value) || action.value < -2147483648.0 || action.value > 2147483647.0))
        throw UsageError("--set " + text + ": token " + std::to_string(action.token)
                         + " is a 32-bit integer, and the value is not one");
    return action;
}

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

RenderOptions ParseRender(const std::vector<std::string>& args)
{
    RenderOptions options;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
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

void PrintKeyEvents(PanelHost& host, std::ostream& out)
{
    for (const gauge_host::KeyEvent& event : host.TakeKeyEvents())
        out << event.id << " " << event.value << "\n";
    out.flush();  // before any note on the error stream
}

int Render(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const RenderOptions options = ParseRender(args);
    PanelHost host(options.module);
    Gauge& gauge = ChooseGauge(host, options.gauge);
    gauge.Start();
    gauge.Redraw();
    const std::vector<uint32_t> read = gauge.TokensRead();
    for (const Action& action : options.actions) {
        switch (action.kind) {
        case Action::Set:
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
            PrintKeyEvents(host, out);
            break;
        }
        }
    }
    gauge.Redraw();
    PrintKeyEvents(host, out);
    const QImage image = Enlarged(DrawGauge(host, gauge), options.scale);
    if (!image.save(QString::fromStdString(options.png), "PNG")) {
        err << "gaugebench: cannot write " << options.png << "\n";
        return kCannotWrite;
    }
    return kSuccess;
}

int Info(const std::vector<std::string>& args, std::ostream& out)
{
    if (args.size() != 2)
        throw UsageError("info needs exactly one module");
    PanelHost host(args[1]);
    out << DescribeModule(host, args[1]);
    return kSuccess;
}

}  // namespace

std::string Usage()
{
    return "usage: gaugebench MODULE                       open the module in a window\n"
           "       gaugebench info MODULE                  describe the module's gauges\n"
           "       gaugebench render MODULE [--gauge NAME] [--set TOKEN=VALUE]... [--click X,Y]...\n"
           "                                [--drag X,Y]... [--scale N] --png FILE\n"
           "                                               run a gauge, print the key events it sends\n"
           "                                               and draw it into a PNG file\n";
}

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    try {
        if (!args.empty() && args[0] == "info")
            return Info(args, out);
        if (!args.empty() && args[0] == "render")
            return Render(args, out, err);
        throw UsageError(args.empty() ? "no command" : "unknown command " + args[0]);
    } catch (const UsageError& error) {
        err << "gaugebench: " << error.what() << "\n" << Usage();
        return kUsage;
    } catch (const gauge_host::ModuleFault& fault) {
        err << "gaugebench: the module faulted: " << fault.what() << "\n";
        return kModuleFault;
    } catch (const std::exception& error) {
        err << "gaugebench: " << error.what() << "\n";
        return kCannotLoad;
    }
}

}  // namespace gaugebench
