// gauge_art <outdir>: draws the bitmaps of the four gauge modules into <outdir>/<module>/<id>.bmp, each
// module's listed in <outdir>/<module>/bitmaps.rc for its build.
#include <exception>
#include <iostream>

#include "gauges/art/Pictures.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: gauge_art <outdir>\n";
        return 2;
    }
    try {
        gauge_art::WriteGaugePictures(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "gauge_art: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
