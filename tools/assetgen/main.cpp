// Generates every asset of the game into the given directory:
// sprites/*.png, sprites/fonts/*.png, audio/sfx/*.ogg and audio/music/*.ogg.
#include "Generators.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out / "sprites" / "fonts");
    std::filesystem::create_directories(out / "audio" / "sfx");
    std::filesystem::create_directories(out / "audio" / "music");

    bool ok = generateSheets(out);
    ok = generateSounds(out) && ok;
    ok = generateMusic(out) && ok;
    return ok ? 0 : 1;
}
