// One save of the aircraft file (Saves.h) in a fresh process, as a user's save finds it: no heap, no
// mapped pages, nothing resolved yet. Saves into .\Aircraft.cfg of the current folder, the program's way or
// the floor's, and prints how long the save took, in nanoseconds. Run by ballastra_write_pairs.
//
//   ballastra_write_once program|floor <round>

#include "bench/Saves.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv)
{
    const std::string_view way = argc == 3 ? argv[1] : "";
    if (way != "program" && way != "floor") {
        std::fputs("usage: ballastra_write_once program|floor <round>\n", stderr);
        return 2;
    }
    const int round = std::atoi(argv[2]);
    const core::WritePlan save = bench::AircraftFileSave(round);
    const std::vector<bench::FloorEntry> floorSave = bench::FloorAircraftFileSave(round);

    const auto start = std::chrono::steady_clock::now();
    if (way == "program")
        core::WriteEntries(save);
    else if (!bench::FloorSave("Aircraft.cfg", floorSave))
        return 1;
    const auto took = std::chrono::steady_clock::now() - start;
    std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(took).count()));
    return 0;
}
