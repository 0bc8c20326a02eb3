// Decoding of the 49 sound effects and the ten sprite sheets on worker threads.
//
// Decoding is most of the loading time and needs neither the window nor the audio device, so
// main starts it before the window opens, and Game::loadResources takes the results once the
// window is there and hands them on, in loading order, to the audio device and to OpenGL. The
// workers share nothing with the rest of the game: each job writes its own slot of the results,
// which nobody can reach before every worker has been joined.
//
// What the library prints on its error stream while a worker decodes a file (the reason a file
// does not load) is kept with that file's result; the loader shows it when it comes to that
// file, so the error output is what loading one file after the other would print. The image
// library keeps the reason a decode failed in one place for the whole process, so while the
// workers run, a sheet that fails may be printed with the reason of another sheet's decode. Once
// the workers are joined, each sheet that failed is therefore decoded again alone, and its log
// is what that decode printed; only broken sheets cost a second decode.
#pragma once

#include "media/Assets.h"

#include <SFML/Config.hpp>
#include <SFML/Graphics/Image.hpp>

#include <array>
#include <atomic>
#include <memory>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

struct DecodedSound {
    bool ok = false;
    std::vector<sf::Int16> samples;
    unsigned channelCount = 0;
    unsigned sampleRate = 0;
    std::string errors; // what the library printed while decoding the file
};

struct DecodedSheet {
    bool ok = false;
    sf::Image image;
    std::string errors;
};

// Indexed by SoundId and SheetId.
struct DecodedAssets {
    std::array<DecodedSound, kSoundCount> sounds;
    std::array<DecodedSheet, kSheetCount> sheets;
};

class AssetDecoder {
  public:
    // Starts decoding every sound effect and sprite sheet, from the paths of the asset tables
    // relative to the working directory.
    AssetDecoder();
    AssetDecoder(const AssetDecoder&) = delete;
    AssetDecoder& operator=(const AssetDecoder&) = delete;
    ~AssetDecoder();

    // Waits for the workers and hands over the results (by pointer: the library's image has no
    // move, and copying the pixels of ten sheets costs as much as a good part of decoding them).
    std::unique_ptr<DecodedAssets> take();

  private:
    void work();
    void join();

    std::unique_ptr<DecodedAssets> assets = std::make_unique<DecodedAssets>();
    std::atomic<int> nextJob{0};
    std::vector<std::thread> workers;
    std::unique_ptr<std::streambuf> errorRouter;
    std::streambuf* libraryErrors = nullptr; // the error stream's own buffer, put back at join
};
