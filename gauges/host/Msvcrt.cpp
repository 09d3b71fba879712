/*
 * Formats a module's sprintf calls on the host and hands back the binding that makes the import
 * reach it. Sprintf rebuilds each conversion as a directive of its own and passes it to the host's
 * snprintf with one argument word fetched from the module's stack. The handler in AddMsvcrt then
 * copies the finished text into module memory.
 */
#include "gauges/host/Msvcrt.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace gauge_host {

namespace {

// A text a module formats; far beyond any readout, and a bound on a runaway %s.
constexpr uint32_t kLongestText = 4096;

// One conversion with its flags, width and precision, as C's printf spells it; the length
// modifiers h, l and I32 change nothing for 32-bit arguments and are dropped.
std::string Sprintf(Machine& machine, const Machine::Arguments& args)
{
    const uint32_t format_address = args.Word(1);
    const std::string format = machine.ReadString(format_address, kLongestText);
    // Word 0 is the destination and word 1 the format, so the values start at word 2.
    unsigned next = 2;
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        std::string directive = "%";
        size_t j = i + 1;
        while (j < format.size() && std::strchr("-+ #0", format[j]))
            directive += format[j++];
        const auto number = [&] {
            if (j < format.size() && format[j] == '*') {
                ++j;
                // A star takes its word before the value does: "%*d" with the words 6 and 42
                // becomes "%6d" of 42. A negative width of -6 gives "%-6d", which left-justifies
                // as C requires.
                directive += std::to_string(static_cast<int32_t>(args.Word(next++)));
                return;
            }
            while (j < format.size() && format[j] >= '0' && format[j] <= '9')
                directive += format[j++];
        };
        number();
        if (j < format.size() && format[j] == '.') {
            directive += format[j++];
            number();
        }
        if (format.compare(j, 3, "I32") == 0)
            j += 3;
        else
            while (j < format.size() && (format[j] == 'h' || format[j] == 'l'))
                ++j;
        if (j >= format.size())
            throw ModuleFault("sprintf format \"" + format + "\" ends inside a conversion");
        const char conversion = format[j];
        // The loop's own increment then steps past the conversion character.
        i = j;
        char text[kLongestText + 64];
        if (conversion == '%') {
            out += '%';
            continue;
        }
        if (std::strchr("diuxXoc", conversion)) {
            const uint32_t word = args.Word(next++);
            directive += conversion;
            if (conversion == 'd' || conversion == 'i' || conversion == 'c')
                std::snprintf(text, sizeof text, directive.c_str(), static_cast<int32_t>(word));
            else
                std::snprintf(text, sizeof text, directive.c_str(), word);
        } else if (conversion == 's') {
            // The word is an address in the module's memory, which the host's snprintf could not
            // follow, so the text is copied out first.
            const std::string argument = machine.ReadString(args.Word(next++), kLongestText);
            directive += 's';
            std::snprintf(text, sizeof text, directive.c_str(), argument.c_str());
        } else {
            throw ModuleFault(std::string("sprintf with the conversion %") + conversion
                              + ", which the host does not format");
        }
        out += text;
        // snprintf cuts an overlong conversion to the buffer, which is larger than the limit, so
        // the cut is still noticed: "%5000d" leaves 4159 characters and throws here.
        if (out.size() > kLongestText)
            throw ModuleFault("sprintf of more than " + std::to_string(kLongestText) + " characters");
    }
    return out;
}

}  // namespace

std::vector<ImportBinding> AddMsvcrt(Machine& machine)
{
    // cdecl: the caller pops the arguments.
    const uint32_t sprintf =
        machine.AddHostFunction("msvcrt.dll!sprintf", 0, [&machine](const Machine::Arguments& args) {
            // The text is complete before anything is written, so a format that throws leaves the
            // destination untouched.
            const std::string text = Sprintf(machine, args);
            machine.Write(args.Word(0), text.c_str(), static_cast<uint32_t>(text.size() + 1));
            return static_cast<uint32_t>(text.size());
        });
    return {{"msvcrt.dll", "sprintf", sprintf}};
}

}  // namespace gauge_host
