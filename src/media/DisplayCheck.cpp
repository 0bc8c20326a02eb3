// A connection to the display, made before the window library makes its own.
#include "media/GameWindow.h"

#include <X11/Xlib.h>

DisplayProbe::DisplayProbe() : display(XOpenDisplay(nullptr)) {}

DisplayProbe::~DisplayProbe() {
    if (display) XCloseDisplay(static_cast<Display*>(display));
}

std::string DisplayProbe::problem() const {
    if (display) return {};
    const char* name = XDisplayName(nullptr);
    if (!name || !*name) return "no display (DISPLAY is not set)";
    return std::string("cannot open display ") + name;
}
