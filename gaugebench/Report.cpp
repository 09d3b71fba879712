/*
 * Puts a gauge module into words. DescribeModule starts each gauge in turn, then prints its
 * elements, the variables they read and its mouse areas, and ends with the module's bitmaps. Small
 * helpers each return a piece of text, such as a place, a binding or a callback, and the
 * descriptions are joined from these. ElementName and BindingRole are used for both the naming of
 * elements and the list of readers, so the two parts of the report can be matched.
 */
#include "gaugebench/Report.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include "gaugebench/Drawing.h"
#include "gaugebench/KitVariables.h"
#include "gauges/host/Tokens.h"

namespace gaugebench {

namespace {

using gauge_host::Element;

// The arguments go to printf unchanged, so each must fit its conversion and a std::string has to
// be passed as c_str(). One call yields at most 511 characters; longer text is cut, which is why
// long descriptions are joined from several calls.
std::string Format(const char* format, auto... args)
{
    char text[512];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

std::string Place(const gauge::ElementHeader& header)
{
    return Format("at (%d, %d)", header.Position.X, header.Position.Y);
}

std::string Callback(uint32_t address)
{
    return address ? Format(" through callback 0x%08X", address) : std::string();
}

std::string Binding(const gauge::TokenVariable& variable, uint32_t callback)
{
    // Token id 0 means that nothing is bound; a callback is then left out as well.
    return variable.TokenId ? Format("token %u", variable.TokenId) + Callback(callback) : std::string("no token");
}

std::string Describe(gauge_host::PanelHost& host, const Element& element)
{
    const gauge::ElementHeader& header = element.Header();
    switch (header.Kind) {
    case gauge::kStaticImage:
        return Format("bitmap %d ", header.ResourceId) + Place(header);
    // The table is printed one line per entry: the value, the point stored for it, and the
    // direction NeedleDirection works out for that value.
    case gauge::kNeedle: {
        const auto& r = element.As<gauge::NeedleElement>();
        std::string text =
            Format("bitmap %d turned about (%d, %d), its point (%d, %d) on the pivot; ", header.ResourceId,
                   header.Position.X, header.Position.Y, header.Offset.X, header.Offset.Y)
            + Binding(r.Variable, r.Callback.Value) + "\n        value-to-angle table:";
        for (const gauge::AngleTableEntry& entry : element.angles)
            text += Format("\n          %g -> (%d, %d), %.1f degrees", entry.Value, entry.X, entry.Y,
                           NeedleDirection(element, entry.Value));
        return text;
    }
    case gauge::kString: {
        const auto& r = element.As<gauge::StringElement>();
        // The name may fill its array without a closing zero, so the length is bounded by the
        // array's size.
        const std::string font(r.FontName, strnlen(r.FontName, sizeof r.FontName));
        return Format("box (%d, %d) %d x %d, font %s weight %u, text colour 0x%06X on 0x%06X, format flags 0x%X, "
                      "at most %u characters; ",
                      header.Position.X, header.Position.Y, r.BoxSize.Width, r.BoxSize.Height, font.c_str(),
                      r.FontWeight, r.TextColour, r.BackColour, r.FormatFlags, r.MaxChars)
               + Format("token %u", r.Variables[0].TokenId) + Callback(r.Callback.Value);
    }
    case gauge::kSlider: {
        const auto& r = element.As<gauge::SliderElement>();
        std::string text = Format("bitmap %d ", header.ResourceId) + Place(header);
        // An axis without a token is left out, so a slider bound only vertically shows just its
        // place and the vertical part.
        if (r.Horizontal.TokenId)
            text += Format("; horizontal: %g px per unit of ", r.HorizontalScale)
                    + Binding(r.Horizontal, r.HorizontalCallback.Value);
        if (r.Vertical.TokenId)
            text += Format("; vertical: %g px per unit of ", r.VerticalScale)
                    + Binding(r.Vertical, r.VerticalCallback.Value);
        return text;
    }
    case gauge::kIcon: {
        const auto& r = element.As<gauge::IconElement>();
        std::string text = "pictures";
        // Lists the bitmap ids in the order IconPictures gives them.
        for (int32_t id : IconPictures(host, element))
            text += Format(" %d", id);
        return text + " " + Place(header) + "; " + Binding(r.Variable, r.Callback.Value);
    }
    }
    // A kind without a case above gets an empty description, and its line ends after the name.
    return {};
}

std::string Actions(const gauge::MouseArea& area)
{
    const bool click = area.EventMask & gauge::kClickEvent;
    const bool drag = area.EventMask & gauge::kDragEvent;
    std::string text = click && drag ? "click and drag area" : click ? "click area" : drag ? "drag area" : "area";
    // When bits other than click and drag are set, the whole mask is printed, the click and drag
    // bits included.
    if (area.EventMask & ~(gauge::kClickEvent | gauge::kDragEvent))
        text += Format(" (mouse actions 0x%08X)", area.EventMask);
    return text;
}

}  // namespace

std::string ElementName(const Element& element, size_t index)
{
    static const char* const kKinds[] = {"image", "needle", "string", "slider", "icon"};
    // The first element is called the background whatever its kind. For later ones the kind is
    // used directly as an index, so kKinds must follow the numbering of the kinds and have a name
    // for each.
    if (index == 0)
        return "background";
    return Format("%s %zu", kKinds[element.Header().Kind], index);
}

std::string BindingRole(const Element& element, size_t binding)
{
    // `binding` is the position in element.Bindings(), so the names here must keep to that order.
    switch (element.Header().Kind) {
    case gauge::kString:
        return binding == 0 ? "shown" : binding == 1 ? "second variable" : "third variable";
    case gauge::kSlider:
        return binding == 0 ? "horizontal" : "vertical";
    default:
        return "value";
    }
}

std::string DescribeArea(const gauge_host::MouseAreaEntry& entry)
{
    const gauge::MouseArea& r = entry.record;
    const gauge::Box& b = entry.box;
    // A group is described by its box and help text alone; the cursor, key event and callback
    // below are printed just for active areas.
    if (r.Type == gauge::kOpenGroup)
        return Format("group (%d, %d) %d x %d", b.X, b.Y, b.Width, b.Height)
               + (r.HelpId ? Format(", help text %u", r.HelpId) : std::string());
    std::string text = Actions(r) + Format(" (%d, %d) %d x %d", b.X, b.Y, b.Width, b.Height);
    if (r.Cursor != gauge::kNoCursor)
        text += Format(", cursor %d", r.Cursor);
    if (r.KeyEvent)
        text += Format(", sends key event %u", r.KeyEvent);
    if (r.Callback.Value)
        text += Format(", callback 0x%08X", r.Callback.Value);
    return text;
}

std::string DescribeModule(gauge_host::PanelHost& host, const std::string& file_name)
{
    std::ostringstream out;
    const auto& gauges = host.Gauges();
    out << file_name << " (" << host.Image().ExportName() << "): " << gauges.size()
        << (gauges.size() == 1 ? " gauge\n" : " gauges\n");
    for (const auto& gauge : gauges) {
        // Has to come before the calls below, because starting the gauge is what makes its
        // elements and mouse list known.
        gauge->Start();
        out << "\nGauge \"" << gauge->Name() << "\": " << gauge->Width() << " x " << gauge->Height() << " pixels, "
            << gauge->Header().SizeMm << " mm wide\n";
        out << "  Elements, in drawing order:\n";
        const auto& elements = gauge->Elements();
        for (size_t i = 0; i < elements.size(); ++i)
            out << "    " << ElementName(elements[i], i) << ": " << Describe(host, elements[i]) << "\n";

        out << "  Token variables read:\n";
        for (uint32_t token : gauge->TokensRead()) {
            // Null for a token outside the kit; the line then has no unit but still names its type
            // and readers.
            const KitVariable* variable = FindKitVariable(token);
            out << "    " << VariableTitle(token)
                << (gauge_host::TypeOfToken(token) == gauge_host::TokenType::Int32 ? " (32-bit integer): "
                                                                                   : " (double): ")
                << (variable ? variable->unit + "; " : std::string()) << "read by";
            // A space before the first reader and a comma before later ones: "read by slider 3
            // vertical, icon 4 value".
            const char* separator = " ";
            for (size_t i = 0; i < elements.size(); ++i) {
                const auto bindings = elements[i].Bindings();
                // Goes on after a match, so an element that reads the token through two bindings
                // is listed once for each.
                for (size_t b = 0; b < bindings.size(); ++b)
                    if (bindings[b].token == token) {
                        out << separator << ElementName(elements[i], i) << " " << BindingRole(elements[i], b);
                        separator = ", ";
                    }
            }
            out << "\n";
        }

        out << "  Mouse areas" << (gauge->MouseAreas().empty() ? ": none\n" : ":\n");
        for (const gauge_host::MouseAreaEntry& entry : gauge->MouseAreas()) {
            // Two more spaces per level of nesting: an area at depth 2 is indented by 8.
            out << std::string(4 + 2 * entry.depth, ' ') << DescribeArea(entry);
            out << "\n";
        }
    }
    out << "\nBitmaps:";
    for (int32_t id : host.BitmapIds()) {
        // Caught for each bitmap, so one that faults is marked and the list goes on. Faults raised
        // earlier in the report are passed to the caller.
        try {
            const gauge_host::Dib& dib = host.Bitmap(id);
            out << Format(" %d (%d x %d)", id, dib.width, dib.height);
        } catch (const gauge_host::ModuleFault&) {
            out << Format(" %d (not drawable)", id);
        }
    }
    out << "\n";
    return out.str();
}

}  // namespace gaugebench
