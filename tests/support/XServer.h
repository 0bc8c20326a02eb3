// A private virtual X display for a test process that needs a real window.
#pragma once

#include <string>
#include <sys/types.h>

// Starts an Xvfb server that picks a free display number itself (so parallel tests never
// race for one), waits until it accepts connections and points DISPLAY at it; the server is
// stopped when the object goes. Meant for a forked child: the test process itself stays
// without a display.
class XServer {
  public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool ok() const { return !display_.empty(); }
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};
