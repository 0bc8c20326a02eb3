// Opening the audio device, and the silent game on a machine without one.
#include "media/GameAudio.h"

#include <SFML/System/Err.hpp>
#include <alc.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// Holds what the process writes on its standard error while alive. Opening a device that is
// not there makes every layer complain: the sound-system libraries and the OpenAL library
// print their own logs straight onto file descriptor 2, the window library's audio module
// writes its error stream there too. Capturing the descriptor takes all of them, in order.
class StderrCapture {
  public:
    StderrCapture() {
        std::fflush(stderr);
        file = std::tmpfile();
        saved = dup(STDERR_FILENO);
        if (!file || saved < 0 || dup2(fileno(file), STDERR_FILENO) < 0) restore();
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    ~StderrCapture() { restore(); }

    // Ends the capture and returns what was written meanwhile.
    std::string release() {
        sf::err().flush();
        std::fflush(stderr);
        std::string text;
        if (file && saved >= 0) {
            std::rewind(file);
            char chunk[4096];
            for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
                text.append(chunk, n);
        }
        restore();
        return text;
    }

  private:
    void restore() {
        if (saved >= 0) {
            dup2(saved, STDERR_FILENO);
            close(saved);
            saved = -1;
        }
        if (file) {
            std::fclose(file);
            file = nullptr;
        }
    }

    std::FILE* file = nullptr;
    int saved = -1;
};

} // namespace

std::unique_ptr<GameAudio> openGameAudio() {
    StderrCapture capture;
    auto audio = std::make_unique<GameAudio>();
    // The library makes its context current once the device is open; without one every audio
    // call would fail and report it, on every sound of every frame.
    const bool open = alcGetCurrentContext() != nullptr;
    if (!open) audio.reset();
    const std::string log = capture.release();
    if (!open) {
        std::fputs(kNoAudioWarning, stderr);
        return nullptr;
    }
    // With a working device nothing is hidden.
    std::fputs(log.c_str(), stderr);
    return audio;
}
