#pragma once

// The files the write measurements work on, for the Google Benchmark programs, the fresh-process ones and
// the Windows timing program alike: the sample aircraft folder's files, a generated aircraft file of any
// size whose entries sit near its end, and scratch aircraft folders.

#include <cstddef>
#include <filesystem>
#include <string>

namespace bench {

// A file of the sample aircraft folder (BALLASTRA_EXAMPLE_DIR); throws when it is missing.
std::string SampleFile(const char* name);
std::string SampleAircraftFile();

// Filler sections of typical lines up to `size` bytes, then the sample with the program's entries.
std::string LargeAircraftFile(std::size_t size);

// A scratch folder under the system's temporary folder holding the aircraft file given and the sample's
// own file; removed with everything in it afterwards.
class AircraftFiles {
public:
    explicit AircraftFiles(const std::string& aircraftFile);
    ~AircraftFiles();
    AircraftFiles(const AircraftFiles&) = delete;
    AircraftFiles& operator=(const AircraftFiles&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// AircraftFiles made the current directory, as the aircraft folder is for the program, for its lifetime.
class AircraftFolder {
public:
    explicit AircraftFolder(const std::string& aircraftFile);
    ~AircraftFolder();
    AircraftFolder(const AircraftFolder&) = delete;
    AircraftFolder& operator=(const AircraftFolder&) = delete;

private:
    AircraftFiles files_;
    std::filesystem::path previous_;
};

}  // namespace bench
