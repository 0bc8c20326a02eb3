// A sprite sheet being drawn: a transparent RGBA canvas that art is painted into, sprite by
// sprite, each inside its rectangle, and then saved as PNG.
#pragma once

#include "media/Assets.h"

#include <cairo.h>

#include <filesystem>
#include <string>

// The Plants and Zombies sheets have the same pixel size, so a rectangle of one table
// addresses the same pixels in the other image (the Chomper's catch nodes rely on it).
constexpr int kCreatureSheetWidth = 1216;
constexpr int kCreatureSheetHeight = 1216;

class Sheet {
  public:
    Sheet(int width, int height);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet();

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cairo() const { return cr_; }

    // Renders an SVG document scaled to fill the rectangle exactly (its viewBox is mapped
    // onto the rectangle). Returns false and prints why when the document does not parse.
    bool drawSvg(const SpriteRect& rect, const std::string& svgText, const std::string& what);

    // Clips drawing to the rectangle and translates the origin to its top-left corner, for
    // art drawn with cairo calls; restore() undoes it.
    void enter(const SpriteRect& rect);
    void restore();

    bool savePng(const std::filesystem::path& path);

  private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Reads a file of tools/art into a string; empty when missing.
std::string readArtFile(const std::string& relativePath);
