#pragma once

// The save the write measurements time, done the program's way and the floor's way: the entries a save of
// the load writes into the aircraft file (the passenger station and the four fuel tanks), in one update.
//
// The floor is the least a crash-safe save of those lines costs on this system: the file read into one
// buffer of its size; each line found by a plain search for its key at a line's start, spelled as the file
// spells it, in file order; the unchanged stretches and the new values written with one writev to a new
// file beside it; that file flushed and renamed over the file; the folder flushed. No INI rules, no turns,
// no metadata carried over. It writes the same bytes as the program does into the bench files.

#include "ballastra/core/ConfigurationFiles.h"

#include <string>
#include <vector>

namespace bench {

// The aircraft file's part of a save of the load. Odd and even rounds save two loads whose texts are
// equally long, so that each round really changes the file and its size stays.
core::WritePlan AircraftFileSave(int round);

// One line for the floor to change: the key as the file spells it, and the new value.
struct FloorEntry {
    std::string key;
    std::string value;
};

// The floor's lines for AircraftFileSave(round), in the order they stand in the bench files.
std::vector<FloorEntry> FloorAircraftFileSave(int round);

// Saves the lines into the file at `path` the floor's way (above); false when anything fails or a line is
// missing.
bool FloorSave(const std::string& path, const std::vector<FloorEntry>& entries);

}  // namespace bench
