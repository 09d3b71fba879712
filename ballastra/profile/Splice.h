#pragma once

// A text changed in places, told as the stretches of the original that new bytes replace. The file store
// writes a changed file from the original bytes and the new ones, piece by piece, without a changed copy
// of the whole text.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace profile {

// The bytes [begin, end) of the original give way to `text`; begin == end inserts `text` there.
struct Splice {
    std::size_t begin;
    std::size_t end;
    std::string text;
};

// In the order of the text, none overlapping another (one may begin where the one before ends), all within
// the original. None: the text is unchanged.
using Splices = std::vector<Splice>;

// The changed text as the pieces it is made of, in order: the unchanged stretches of `original` and the
// splices' texts, as views into both; no piece is empty.
std::vector<std::string_view> ChangedPieces(std::string_view original, const Splices& splices);

// The changed text in one string.
std::string Applied(std::string_view original, const Splices& splices);

// An edit of a text: the splices that change it.
using Edit = std::function<Splices(std::string_view)>;

// The splices of several edits made one after the other, each on the text the one before left: the
// edit's own splices for one edit, otherwise one splice of the whole text (none when it ends unchanged).
Splices Composed(std::string_view original, const std::vector<const Edit*>& edits);

}  // namespace profile
