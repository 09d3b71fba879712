/*
 * Drives one gauge of a module: calls the routines in its header, feeds it token values and
 * collects what its callbacks return. A value goes from SetToken into tokens_, through StoreTokens
 * into the module's records, and comes back as a drawn value in UpdateElements. Updates have
 * nothing to work on until InstallElements has filled elements_, and clicks find no area until
 * InstallMouseAreas has run. Faults raised by module calls are not caught here and reach the
 * caller.
 */
#include <algorithm>
#include <bit>
#include <cstddef>

#include "gauges/host/PanelHost.h"
#include "gauges/host/Tokens.h"

namespace gauge_host {

namespace {

// Room behind a string's text buffer, so that a callback that writes past MaxChars overwrites none
// of the host's records before the host reports it.
constexpr uint32_t kTextSlack = 4096;
// A longer name is cut to this many characters without a fault.
constexpr uint32_t kLongestName = 256;

uint32_t Low(double value)
{
    return static_cast<uint32_t>(std::bit_cast<uint64_t>(value));
}
uint32_t High(double value)
{
    return static_cast<uint32_t>(std::bit_cast<uint64_t>(value) >> 32);
}

}  // namespace

// The header is copied once, so later changes the module makes to it go unnoticed. The name is
// read through record_, which must therefore be initialized before name_.
Gauge::Gauge(PanelHost& host, uint32_t header)
    : host_(host),
      header_(header),
      record_(host.Emulator().Read<gauge::GaugeHeader>(header)),
      name_(host.Emulator().ReadString(record_.Name.Value, kLongestName))
{
    // The first word of the list is the address of the first element.
    if (record_.Elements.Value != 0)
        background_ = host.Emulator().Read<uint32_t>(record_.Elements.Value);
}

void Gauge::Start()
{
    Machine& machine = host_.Emulator();
    if (record_.Query.Value)
        machine.CallWord(record_.Query.Value, {});
    // Machine checks the stack pointer after each call, so a routine given arguments must pop them
    // itself, here one word.
    if (record_.Install.Value)
        machine.CallWord(record_.Install.Value, {0});
    if (record_.Initialize.Value)
        machine.CallWord(record_.Initialize.Value, {});
}

void Gauge::Redraw()
{
    Machine& machine = host_.Emulator();
    if (record_.Update.Value)
        machine.CallWord(record_.Update.Value, {});
    if (record_.Generate.Value)
        machine.CallWord(record_.Generate.Value, {0});
    if (record_.Draw.Value)
        machine.CallWord(record_.Draw.Value, {});
}

void Gauge::Kill()
{
    if (record_.Kill.Value)
        host_.Emulator().CallWord(record_.Kill.Value, {});
}

// Reads the element tree, loads every bitmap it names and hangs the host's records on it: the
// bitmap's size record on each static image, a text buffer on each string.
void Gauge::InstallElements()
{
    Machine& machine = host_.Emulator();
    std::vector<Element> elements = ReadElements(machine, record_.Elements.Value);
    // An Elements address of 0 gives an empty vector and ends here too. The first element must
    // have a bitmap because that sets the gauge's size below.
    if (elements.empty() || elements.front().Header().Kind != gauge::kStaticImage)
        throw ModuleFault("gauge \"" + name_ + "\" has no background image as its first element");
    for (Element& element : elements) {
        const gauge::ElementHeader& header = element.Header();
        if (header.Kind == gauge::kString) {
            const gauge::ImageSize box = element.As<gauge::StringElement>().BoxSize;
            if (box.Width < 0 || box.Height < 0 || box.Width > kLargestSide || box.Height > kLargestSide)
                throw ModuleFault("a string element's box of " + std::to_string(box.Width) + " x "
                                  + std::to_string(box.Height) + " pixels; the host draws boxes of at most "
                                  + std::to_string(kLargestSide) + " pixels a side");
            const uint32_t max_chars = element.As<gauge::StringElement>().MaxChars;
            // This limit also keeps the sizes below from overflowing.
            if (max_chars > kTextSlack)
                throw ModuleFault("a string element of " + std::to_string(max_chars) + " characters");
            // One more than MaxChars for the terminating zero: with MaxChars 20 the size is 21 and
            // the block takes 21 + 4096 = 4117 bytes.
            element.textBufferSize = max_chars + 1;
            element.textBuffer = machine.Allocate(element.textBufferSize + kTextSlack);
            // Goes into the module's record only; the copy in element.record keeps the old Text,
            // so the host uses textBuffer.
            machine.Write(element.address + offsetof(gauge::StringElement, Text), element.textBuffer);
            continue;
        }
        const Dib& bitmap = host_.Bitmap(header.ResourceId);
        if (header.Kind == gauge::kStaticImage) {
            const uint32_t image = machine.Allocate(sizeof(gauge::HostImage));
            machine.Write(image + offsetof(gauge::HostImage, Size), gauge::ImageSize{bitmap.width, bitmap.height});
            machine.Write(element.address + offsetof(gauge::StaticImageElement, Image), image);
        }
    }
    // size_ and elements_ are replaced last, so a fault above leaves the previous ones in place,
    // though pointers already written into the module's records stay.
    const Dib& background = host_.Bitmap(elements.front().Header().ResourceId);
    size_ = {background.width, background.height};
    elements_ = std::move(elements);
}

void Gauge::StoreTokens(const Element& element)
{
    // Token 0 marks an unused variable, which is left untouched. A token that was never set is
    // stored as 0.
    for (const Binding& binding : element.Bindings())
        if (binding.token != 0)
            host_.Emulator().Write(binding.variable + offsetof(gauge::TokenVariable, Value),
                                   TokenBits(binding.token, Token(binding.token)));
}

double Gauge::DrawnValue(const Binding& binding)
{
    Machine& machine = host_.Emulator();
    // The callback gets the address of the variable, not its value, so StoreTokens must have run
    // first. Without a callback the value is read back from the module's memory, not from tokens_.
    if (binding.callback)
        return machine.CallDouble(binding.callback, {binding.variable});
    const auto bits = machine.Read<uint64_t>(binding.variable + offsetof(gauge::TokenVariable, Value));
    return TokenValue(binding.token, bits);
}

// Stores the variables' current values and runs the element callbacks, which turn them into what
// the host draws.
void Gauge::UpdateElements()
{
    Machine& machine = host_.Emulator();
    for (Element& element : elements_) {
        // Stored again at each update, since module code may have overwritten the variables since
        // the last one.
        StoreTokens(element);
        const std::vector<Binding> bindings = element.Bindings();
        switch (element.Header().Kind) {
        case gauge::kNeedle:
        case gauge::kIcon:
            element.values[0] = DrawnValue(bindings[0]);
            break;
        case gauge::kSlider:
            element.values[0] = DrawnValue(bindings[0]);
            element.values[1] = DrawnValue(bindings[1]);
            break;
        case gauge::kString: {
            const auto& record = element.As<gauge::StringElement>();
            // Without a callback the text and value stay as they were.
            if (!record.Callback.Value)
                break;
            // Only the first variable is passed as an argument, by value; the other two are merely
            // stored in the record.
            const double value =
                TokenValue(record.Variables[0].TokenId,
                           machine.Read<uint64_t>(bindings[0].variable + offsetof(gauge::TokenVariable, Value)));
            element.values[0] = machine.CallDouble(record.Callback.Value, {Low(value), High(value)});
            // Reading on into the slack lets the fault name the real length. With MaxChars 20, 20
            // characters pass and 21 are refused. The buffer is not cleared between updates, so a
            // callback that writes nothing leaves the earlier text.
            element.text = machine.ReadString(element.textBuffer, element.textBufferSize + kTextSlack);
            if (element.text.size() >= element.textBufferSize)
                throw ModuleFault("the string callback wrote " + std::to_string(element.text.size())
                                  + " characters; its element allows " + std::to_string(record.MaxChars));
            break;
        }
        default:
            break;
        }
    }
}

void Gauge::InstallMouseAreas(uint32_t list)
{
    areas_ = ReadMouseList(host_.Emulator(), list);
    mouseList_ = list;
    // Allocated once and reused by later installs, because the host's data block has no way to
    // free memory.
    if (!pointer_)
        pointer_ = host_.Emulator().Allocate(sizeof(gauge::Point));
}

std::vector<uint32_t> Gauge::TokensRead() const
{
    std::vector<uint32_t> tokens;
    // Lists each token once, in the order first met: variables with tokens 5, 7, 0, 5 give 5, 7.
    for (const Element& element : elements_)
        for (const Binding& binding : element.Bindings())
            if (binding.token != 0 && std::find(tokens.begin(), tokens.end(), binding.token) == tokens.end())
                tokens.push_back(binding.token);
    return tokens;
}

double Gauge::Token(uint32_t token) const
{
    const auto found = tokens_.find(token);
    return found == tokens_.end() ? 0.0 : found->second;
}

void Gauge::SetToken(uint32_t token, double value)
{
    // Must precede the loop, which reads the value back through Token. No callback runs here, so
    // drawn values change only at the next UpdateElements.
    tokens_[token] = value;
    for (const Element& element : elements_)
        StoreTokens(element);
}

void Gauge::Trigger(const MouseAreaEntry& area, uint32_t flag, int32_t x, int32_t y)
{
    // Queued before the callback runs, and independent of it: an area may have either, both or
    // neither.
    if (area.record.KeyEvent)
        host_.keyEvents_.push_back({area.record.KeyEvent, 0});
    if (area.record.Callback.Value) {
        // All triggers share this one Point, so the next one overwrites the position a callback
        // was given.
        host_.Emulator().Write(pointer_, gauge::Point{x, y});
        host_.Emulator().CallWord(area.record.Callback.Value, {pointer_, flag});
    }
}

const MouseAreaEntry* Gauge::Click(int32_t x, int32_t y)
{
    if (!registered_)
        return nullptr;
    const MouseAreaEntry* area = AreaAt(areas_, x, y, gauge::kClickEvent | gauge::kDragEvent);
    // An area that takes both events is told of a click; one that takes drags but not clicks gets
    // a drag event instead.
    if (area)
        Trigger(*area, area->record.EventMask & gauge::kClickEvent ? gauge::kClickEvent : gauge::kDragEvent, x, y);
    return area;
}

const MouseAreaEntry* Gauge::Drag(int32_t x, int32_t y)
{
    if (!registered_)
        return nullptr;
    // Looks the area up afresh at this point, so successive calls can reach different areas.
    const MouseAreaEntry* area = AreaAt(areas_, x, y, gauge::kDragEvent);
    if (area)
        Trigger(*area, gauge::kDragEvent, x, y);
    return area;
}

void Gauge::DragWith(const MouseAreaEntry& area, int32_t x, int32_t y)
{
    // Keeps to the given area without testing the position, so x and y may lie outside it.
    if (registered_ && (area.record.EventMask & gauge::kDragEvent))
        Trigger(area, gauge::kDragEvent, x, y);
}

}  // namespace gauge_host
