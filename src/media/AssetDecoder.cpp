// Decoding of the sound effects and sprite sheets on worker threads.
#include "media/AssetDecoder.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/SoundFileFactory.hpp>
#include <SFML/Audio/SoundFileWriter.hpp>
#include <SFML/System/Err.hpp>

#include <algorithm>
#include <mutex>

namespace {

// The sheets go first, the largest images leading, so that the longest jobs do not come last.
constexpr SheetId kSheetOrder[kSheetCount] = {
    SheetId::Background, SheetId::Plants,    SheetId::Zombies,          SheetId::Court,
    SheetId::Fence,      SheetId::WhiteFont, SheetId::ScoreboardBottom, SheetId::ScoreboardTop,
    SheetId::GreenFont,  SheetId::RedFont,
};
constexpr int kJobCount = kSheetCount + kSoundCount;
// Four workers decode everything well within the time the window takes to open, and leave the
// other cores to the window set-up (the software OpenGL driver starts threads of its own).
constexpr unsigned kMaxWorkers = 4;

// The job log a worker thread is writing to; null on every other thread.
thread_local std::string* jobErrors = nullptr;

// Stands in for the library's error-stream buffer while the workers run: what a worker writes
// during a job goes into that job's log; what any other thread writes (the window set-up on the
// main thread) passes on to the stream's own buffer at once. Unbuffered, so that every write
// reaches it as it happens.
class ErrorRouter : public std::streambuf {
  public:
    explicit ErrorRouter(std::streambuf* through) : through(through) {}

  protected:
    int overflow(int c) override {
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        write(&ch, 1);
        return c;
    }
    std::streamsize xsputn(const char* text, std::streamsize n) override {
        write(text, n);
        return n;
    }
    int sync() override {
        if (jobErrors) return 0;
        const std::lock_guard<std::mutex> lock(mutex);
        return through ? through->pubsync() : 0;
    }

  private:
    void write(const char* text, std::streamsize n) {
        if (jobErrors) {
            jobErrors->append(text, static_cast<size_t>(n));
            return;
        }
        const std::lock_guard<std::mutex> lock(mutex);
        if (through) through->sputn(text, n);
    }

    std::streambuf* through;
    std::mutex mutex;
};

// As the library's sound buffer reads a file: every sample, none missing.
void decodeSound(const char* path, DecodedSound& out) {
    sf::InputSoundFile file;
    if (!file.openFromFile(path)) return;
    const sf::Uint64 count = file.getSampleCount();
    if (count == 0) return;
    out.samples.resize(static_cast<size_t>(count));
    if (file.read(out.samples.data(), count) != count) return;
    out.channelCount = file.getChannelCount();
    out.sampleRate = file.getSampleRate();
    out.ok = true;
}

} // namespace

AssetDecoder::AssetDecoder() {
    // The first use of the sound-file readers registers the library's file formats, without a
    // guard against two threads: do it here, before any worker starts. Asking for a writer
    // registers them without opening a file or printing anything.
    delete sf::SoundFileFactory::createWriterFromFilename("formats.ogg");

    errorRouter = std::make_unique<ErrorRouter>(sf::err().rdbuf());
    libraryErrors = sf::err().rdbuf(errorRouter.get());
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned count = std::min(cores, kMaxWorkers);
    for (unsigned i = 0; i < count; ++i) workers.emplace_back(&AssetDecoder::work, this);
}

AssetDecoder::~AssetDecoder() {
    join();
}

void AssetDecoder::work() {
    for (int job; (job = nextJob.fetch_add(1)) < kJobCount;) {
        if (job < kSheetCount) {
            DecodedSheet& sheet = assets->sheets[static_cast<int>(kSheetOrder[job])];
            jobErrors = &sheet.errors;
            sheet.ok = sheet.image.loadFromFile(kSpriteFiles[static_cast<int>(kSheetOrder[job])]);
        } else {
            const int sound = job - kSheetCount;
            DecodedSound& out = assets->sounds[sound];
            jobErrors = &out.errors;
            decodeSound(kSoundFiles[sound], out);
        }
        jobErrors = nullptr;
    }
}

void AssetDecoder::join() {
    for (std::thread& worker : workers) worker.join();
    workers.clear();
    if (!libraryErrors) return; // joined before

    // The image library keeps the reason for a failed decode in one place for the whole
    // process, and reads it only once the decode has returned: a worker starting on another
    // sheet in between leaves there why its own first format guess failed. Each sheet that
    // failed is decoded again here, alone, and its log is what that decode printed.
    for (int j = 0; j < kSheetCount; ++j) {
        DecodedSheet& sheet = assets->sheets[j];
        if (sheet.ok) continue;
        sheet.errors.clear();
        jobErrors = &sheet.errors;
        sheet.ok = sheet.image.loadFromFile(kSpriteFiles[j]);
        jobErrors = nullptr;
    }
    sf::err().rdbuf(libraryErrors);
    libraryErrors = nullptr;
}

std::unique_ptr<DecodedAssets> AssetDecoder::take() {
    join();
    return std::move(assets);
}
