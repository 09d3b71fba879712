#pragma once

// The Karvell-like aircraft folder the window tests of both programs start in (a short start screen), and
// the lines a save writes into its aircraft file. Plain C++: the Qt tests and the Windows tests share it.

#include <string>
#include <vector>

namespace sample {

inline constexpr const char* kAircraftFile = "[WEIGHT_AND_BALANCE]\r\n"
                                             "max_gross_weight = 73000\r\n"
                                             "empty_weight = 43308\r\n"
                                             "Fuel_Capacity = 18250\r\n"
                                             "station_load.0 = 0,0.000000,0.000000,0.000000\r\n"
                                             "\r\n"
                                             "[fuel]    // tanks\r\n"
                                             "LeftMain = 0.000000,-16.666667,0.000000,760,0.000000\r\n"
                                             "RightMain = 0.000000,16.666667,0.000000,760,0.000000\r\n"
                                             "fuel_type = 1\r\n";

inline constexpr const char* kOwnFile = "[tool_settings]\r\n"
                                        "start_screen_delay=1\r\n"
                                        "[settings]\r\n"
                                        "passengers=43\r\n"
                                        "Fuel_Weight=18250\r\n"
                                        "max_passengers=86\r\n";

// The entry lines the program writes into an aircraft file for a passenger count and a fuel weight.
inline std::vector<std::string> ExpectedAircraftLines(const std::string& stationLoad, const std::string& tankQuantity)
{
    return {
        "station_load.0 = " + stationLoad + ",0.000000,0.000000,0.000000",
        "LeftMain = 0.000000,-16.666667,0.000000," + tankQuantity + ",0.000000",
        "RightMain = 0.000000,16.666667,0.000000," + tankQuantity + ",0.000000",
        "LEFTAUX=0.000000,-29.166667,0.000000," + tankQuantity + ",0.000000",
        "RIGHTAUX=0.000000,29.166667,0.000000," + tankQuantity + ",0.000000",
    };
}

}  // namespace sample
