/*
 * Builds a changed text by walking the original front to back, taking kept stretches and new texts
 * in turn. Applied joins these pieces, and Composed feeds the result of one edit to the next
 * through it.
 */
#include "ballastra/profile/Splice.h"

#include <utility>

namespace profile {

std::vector<std::string_view> ChangedPieces(std::string_view original, const Splices& splices)
{
    std::vector<std::string_view> pieces;
    pieces.reserve(2 * splices.size() + 1);
    const auto add = [&](std::string_view piece) {
        if (!piece.empty())
            pieces.push_back(piece);
    };
    std::size_t kept = 0;
    for (const Splice& splice : splices) {
        // Relies on the splices' order: a begin below kept would wrap the unsigned length.
        add(original.substr(kept, splice.begin - kept));
        add(splice.text);
        kept = splice.end;
    }
    add(original.substr(kept));
    return pieces;
}

std::string Applied(std::string_view original, const Splices& splices)
{
    const std::vector<std::string_view> pieces = ChangedPieces(original, splices);
    std::size_t size = 0;
    for (const std::string_view piece : pieces)
        size += piece.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view piece : pieces)
        text.append(piece);
    return text;
}

Splices Composed(std::string_view original, const std::vector<const Edit*>& edits)
{
    if (edits.size() == 1)
        return (*edits.front())(original);
    // Offsets from a later edit count in the text the earlier ones left, so they cannot stand
    // beside splices of the original.
    std::string text(original);
    for (const Edit* edit : edits)
        text = Applied(text, (*edit)(text));
    if (text == original)
        return {};
    return {{0, original.size(), std::move(text)}};
}

}  // namespace profile
