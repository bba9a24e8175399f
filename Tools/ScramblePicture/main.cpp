// Writes a PNG file in the stored form that the paper look's texture manager reads: scramble-picture <png> <output>

#include "Core/Looks/PictureScramble.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

// Exits with 2 for a wrong number of arguments and with 1 when reading or writing fails.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: scramble-picture <png> <output>\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    std::vector<std::uint8_t> bytes;
    if (input)
        bytes.assign(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
    // A file that cannot be opened and an empty one both leave `bytes` empty. The output is not
    // opened until this has passed, so an existing file there is kept.
    if (bytes.empty()) {
        std::cerr << "scramble-picture: cannot read " << argv[1] << "\n";
        return 1;
    }
    tilvaro::picture_scramble::scramble(bytes);
    std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
    output.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out errors that buffering would hide until the stream closes, and the test
    // also catches a failed open or write.
    if (!output.flush()) {
        std::cerr << "scramble-picture: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
