#include <exception>
#include <iostream>

#include "localization/table/transcoders.h"

/// Writes the localization table of one source file, which is named after its locale: "en-us.json".
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: tarnwick-table SOURCE TABLE\n";
        return 2;
    }
    try {
        const auto transcoder = tarnwick::FileTranscoderFactory::GetTranscoder(argv[1]);
        if (transcoder && transcoder->Transcode(argv[1], argv[2])) {
            return 0;
        }
        std::cerr << argv[1] << ": this format has no transcoder\n";
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
    }
    return 1;
}
