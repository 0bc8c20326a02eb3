// Asset loading without a window: order, console lines, fatal errors 10 and 3, music choice.
#include "match/Game.h"
#include "support/Subprocess.h"
#include "support/TempDir.h"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

#define EXPECT_CONTAINS(text, part) EXPECT_NE((text).find(part), std::string::npos) << (text)

// Pixel size of each sheet image made for the tests.
constexpr unsigned kSheetSize[kSheetCount][2] = {
    {1386, 1163}, {499, 939}, {493, 182},   {493, 182},   {341, 44},
    {272, 36},    {1662, 54}, {1202, 1204}, {1200, 1198}, {778, 150},
};

// A silent sound of the given length at 22050 Hz.
void writeSound(const std::string& path, size_t count = 2205) {
    sf::OutputSoundFile file;
    ASSERT_TRUE(file.openFromFile(path, 22050, 1)) << path;
    const std::vector<sf::Int16> samples(count, 0);
    file.write(samples.data(), samples.size());
}

// One complete set of assets, made once and removed at exit; each test links the files it
// wants into its own working directory.
const std::string& completeAssets() {
    static const TempDir dir = [] {
        TempDir scratch;
        const std::string& d = scratch.path();
        fs::create_directories(d + "/sprites/fonts");
        fs::create_directories(d + "/audio/sfx");
        fs::create_directories(d + "/audio/music");
        // Each effect one sample longer than the one before: a buffer shows which file it holds.
        for (int i = 0; i < kSoundCount; ++i) writeSound(d + "/" + kSoundFiles[i], 2205 + i);
        for (const char* f : kMusicFiles) writeSound(d + "/" + f);
        for (int j = 0; j < kSheetCount; ++j) {
            sf::Image image;
            image.create(kSheetSize[j][0], kSheetSize[j][1], sf::Color(10 * j, 80, 160));
            EXPECT_TRUE(image.saveToFile(d + "/" + kSpriteFiles[j]));
        }
        return scratch;
    }();
    return dir.path();
}

// A working directory holding every asset but the ones left out.
TempDir assetsWithout(const std::set<std::string>& leftOut) {
    const std::string& from = completeAssets();
    TempDir scratch;
    const fs::path to = scratch.path();
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path rel = fs::relative(entry.path(), from);
        if (entry.is_directory())
            fs::create_directories(to / rel);
        else if (!leftOut.count(rel.string()))
            fs::create_symlink(entry.path(), to / rel);
    }
    return scratch;
}

std::vector<char*> argvOf(std::vector<std::string>& words) {
    std::vector<char*> v;
    for (auto& w : words) v.push_back(w.data());
    v.push_back(nullptr);
    return v;
}

// Loads the resources in a child process working in dir, at the given debug level and level.
ProcessResult loadIn(const std::string& dir, int debugLevel, int level = 1) {
    return runInChild([&] {
        std::vector<std::string> words{"quorvine", "team.qtm"};
        auto argv = argvOf(words);
        Game g(2, argv.data());
        theGame = &g;
        g.debugLevel = debugLevel;
        g.level = static_cast<uint8_t>(level);
        if (chdir(dir.c_str()) != 0) _exit(99);
        g.loadResources();
    });
}

TEST(LoadResources, LoadsEverySheetAndReportsAtDebugFour) {
    const TempDir scratch = assetsWithout({});
    const std::string& dir = scratch.path();
    std::vector<std::string> words{"quorvine", "team.qtm"};
    auto argv = argvOf(words);
    Game g(2, argv.data());
    theGame = &g;
    g.debugLevel = 4;
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    testing::internal::CaptureStdout();
    g.loadResources();
    const std::string out = testing::internal::GetCapturedStdout();
    fs::current_path(before);

    EXPECT_EQ(out, "Loading sound buffers...done.\nLoading texture data...done.\n");
    for (int j = 0; j < kSheetCount; ++j) {
        EXPECT_EQ(g.textures[j].width, kSheetSize[j][0]) << j;
        EXPECT_EQ(g.textures[j].height, kSheetSize[j][1]) << j;
        EXPECT_EQ(g.textures[j].rects, sheetRects(static_cast<SheetId>(j))) << j;
    }
    // Every sound in its own buffer (the files are decoded side by side).
    EXPECT_EQ(g.audio->soundBuffers[0].getSampleCount(), 2205u);
    EXPECT_EQ(g.audio->soundBuffers[48].getSampleCount(), 2253u);
    for (int i = 0; i < kSoundCount; ++i) {
        EXPECT_EQ(g.audio->soundBuffers[i].getSampleCount(), 2205u + i) << i;
        EXPECT_EQ(g.audio->soundBuffers[i].getSampleRate(), 22050u) << i;
        EXPECT_EQ(g.audio->soundBuffers[i].getChannelCount(), 1u) << i;
    }
    EXPECT_EQ(g.audio->introMusic.getLoop(), true);
    EXPECT_EQ(g.audio->mainMusic.getLoop(), true);
    EXPECT_EQ(g.audio->mainMusic.getVolume(), 100.0f);
    EXPECT_EQ(g.audio->mainMusic.getStatus(), sf::SoundSource::Stopped);

    // The background picture (1, 1, 1385, 1162) inside its one-pixel frame.
    SpriteCoords c;
    g.getSpriteCoords(SheetId::Background, 0, c);
    EXPECT_EQ(c.uLeft, static_cast<float>(1.0 / 1386.0));
    EXPECT_EQ(c.vBottom, static_cast<float>(1162.0 / 1163.0));
    EXPECT_EQ(c.uRight, static_cast<float>(1385.0 / 1386.0));
    EXPECT_EQ(c.vTop, static_cast<float>(1.0 / 1163.0));
    EXPECT_EQ(c.width, 1384.0f);
    EXPECT_EQ(c.height, 1161.0f);
    theGame = nullptr;
}

TEST(LoadResources, QuietBelowDebugFour) {
    const ProcessResult r = loadIn(assetsWithout({}).path(), 3);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST(LoadResources, FirstMissingOrBrokenFileEndsTheProgram) {
    struct Case {
        std::set<std::string> leftOut;
        int status;
        std::string message;
        std::string out; // at debug level 4
    };
    const Case cases[] = {
        // The first sound loads, the second is missing: the first failure in loading order
        // is the one reported.
        {{"audio/sfx/gulp.ogg", "audio/sfx/lowgroan.ogg", "sprites/background.png"},
         10,
         "Error: audio problem in audio/sfx/gulp.ogg\n",
         "Loading sound buffers..."},
        {{"audio/sfx/lowgroan.ogg"},
         10,
         "Error: audio problem in audio/sfx/lowgroan.ogg\n",
         "Loading sound buffers..."},
        {{"audio/music/intro1.ogg"},
         10,
         "Error: audio problem in audio/music/intro1.ogg\n",
         "Loading sound buffers..."},
        {{"audio/music/main1.ogg"},
         10,
         "Error: audio problem in audio/music/main1.ogg\n",
         "Loading sound buffers..."},
        // The last sheet: the other nine were decoded first.
        {{"sprites/fence.png"},
         3,
         "Error: sprites/fence.png texture file not found\n",
         "Loading sound buffers...done.\nLoading texture data..."},
        {{"sprites/fonts/white.png"},
         3,
         "Error: sprites/fonts/white.png texture file not found\n",
         "Loading sound buffers...done.\nLoading texture data..."},
    };
    for (const Case& c : cases) {
        const ProcessResult r = loadIn(assetsWithout(c.leftOut).path(), 4);
        EXPECT_EQ(r.status, c.status) << *c.leftOut.begin();
        EXPECT_CONTAINS(r.err, (c.message));
        EXPECT_CONTAINS(r.err, ("quorvine exited with error code " + std::to_string(c.status)));
        EXPECT_EQ(r.out, c.out) << *c.leftOut.begin();
        // The library's own message names the failing file, quoted; a later file that fails
        // too is never mentioned, though every file was decoded before the first was looked at.
        for (const std::string& file : c.leftOut) {
            if (c.message.find(file) != std::string::npos)
                EXPECT_CONTAINS(r.err, ("\"" + file + "\""));
            else
                EXPECT_EQ(r.err.find(file), std::string::npos) << r.err;
        }
    }

    // A file that is there but does not decode counts as missing.
    const TempDir broken = assetsWithout({"sprites/court.png", "audio/sfx/tap.ogg"});
    const std::string& dir = broken.path();
    writeFile(dir, "audio/sfx/tap.ogg", "not a sound");
    ProcessResult r = loadIn(dir, 0);
    EXPECT_EQ(r.status, 10);
    EXPECT_CONTAINS(r.err, ("Error: audio problem in audio/sfx/tap.ogg\n"));
    fs::remove(dir + "/audio/sfx/tap.ogg");
    fs::create_symlink(completeAssets() + "/audio/sfx/tap.ogg", dir + "/audio/sfx/tap.ogg");
    writeFile(dir, "sprites/court.png", "not an image");
    r = loadIn(dir, 0);
    EXPECT_EQ(r.status, 3);
    EXPECT_CONTAINS(r.err, ("Error: sprites/court.png texture file not found\n"));
    const std::string ownReason = "Failed to load image \"sprites/court.png\". Reason: Image not "
                                  "of any known type, or corrupt\n";
    EXPECT_CONTAINS(r.err, ownReason);

    // The library keeps the reason for a failed decode in one place for all threads, and the
    // other workers go on decoding sheets meanwhile, trying other formats on the way. The reason
    // shown is still the broken file's own, run after run. Small sheets keep the workers
    // starting new ones while the broken one fails, so a stray reason would show up often.
    const std::set<std::string> sheets(std::begin(kSpriteFiles), std::end(kSpriteFiles));
    const TempDir smallSheets = assetsWithout(sheets);
    const std::string& small = smallSheets.path();
    sf::Image tiny;
    tiny.create(4, 4, sf::Color::Red);
    for (const std::string& file : sheets) ASSERT_TRUE(tiny.saveToFile(small + "/" + file));
    writeFile(small, "sprites/court.png", "not an image");
    int wrongReasons = 0;
    std::string wrong;
    for (int run = 0; run < 20; ++run) {
        r = loadIn(small, 0);
        EXPECT_EQ(r.status, 3);
        if (r.err.find(ownReason) == std::string::npos ||
            r.err.find("Corrupt JPEG") != std::string::npos) {
            ++wrongReasons;
            wrong = r.err;
        }
    }
    EXPECT_EQ(wrongReasons, 0) << wrong;
}

TEST(LoadResources, LevelChoosesTheMatchMusic) {
    // Only the title music and main2 exist: the levels that pick another tune fail on it.
    const TempDir scratch = assetsWithout({"audio/music/main1.ogg", "audio/music/main3.ogg",
                                           "audio/music/main4.ogg", "audio/music/main5.ogg"});
    const std::string& dir = scratch.path();
    struct Case {
        int level;
        const char* missing; // nullptr: loads
    };
    const Case cases[] = {{0, nullptr}, {2, nullptr}, {7, nullptr}, {12, nullptr},
                          {1, "main1"}, {3, "main3"}, {6, "main1"}, {10, "main5"}};
    for (const Case& c : cases) {
        const ProcessResult r = loadIn(dir, 0, c.level);
        if (!c.missing) {
            EXPECT_EQ(r.status, 0) << "level " << c.level << r.err;
        } else {
            EXPECT_EQ(r.status, 10) << "level " << c.level;
            EXPECT_CONTAINS(r.err, (std::string("audio/music/") + c.missing + ".ogg"))
                << "level " << c.level;
        }
    }
}

} // namespace
