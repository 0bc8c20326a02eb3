// The gallery's drawing surface: captures of single entities drawn by the game's own entity
// pass, a part map that tells which puppet node shows each pixel, and the composition of
// captures into one picture per entity type.
#pragma once

#include "entities/SpriteNode.h"

#include <SFML/Graphics/Image.hpp>

#include <cstdint>
#include <string>
#include <vector>

// Background of the pictures: a light grey on which both the plants and the zombies stand out.
constexpr uint8_t kBackground[3] = {236, 236, 228};

// One captured frame: the pixels of the bounding box of everything drawn, in world units
// (1 unit = 1 pixel) relative to the entity's origin, y up.
struct Shot {
    int left = 0, bottom = 0, width = 0, height = 0; // width 0: nothing was drawn
    std::vector<uint8_t> rgb;                        // rows bottom-up
    bool clipped = false;                            // the drawing reached the canvas edge

    bool empty() const { return width == 0; }
};

// A part of a figure that is drawn apart from its main body.
struct DetachedPart {
    std::string sprites; // "sprite 12 (node 0.0.4.0), ..."
    int pixels = 0;
    int left = 0, bottom = 0, right = 0, top = 0; // world units from the origin, y up
    int gap = 0;                                  // pixels between it and the main body
};

struct Row {
    std::string label;
    std::vector<Shot> cells;
};

struct Picture {
    std::string name;       // file name without ".png"
    std::string title;      // for the legend
    bool boxPerRow = false; // rows sized each to its own content (else one box for all)
    std::vector<Row> rows;
};

class Canvas {
  public:
    // Sets the pixel-unit projection over the game's window (already open, sheets loaded) and
    // makes the white silhouette sheets of the part map.
    Canvas();

    // Clears to the background and runs the game's entity pass; captures what it drew.
    Shot captureEntities() const;

    // Draws one puppet, placed as an entity at the origin, with every node in a colour of its
    // own over the silhouette sheet `sheet`, and finds the parts that are drawn apart from the
    // largest one. Nodes showing a sprite in `ignored` (shadows) are left out.
    std::vector<DetachedPart> findDetachedParts(const SpriteNode& root, float facing, SheetId sheet,
                                                const std::vector<uint16_t>& ignored) const;

    int width() const { return w; }
    int height() const { return h; }

  private:
    std::vector<uint8_t> read() const;
    void clear(const uint8_t rgb[3]) const;

    int w = 0, h = 0;
    uint32_t silhouettePlants = 0, silhouetteZombies = 0;
};

// Lays the rows out as a grid of equal cells (frames side by side) and writes the PNG.
bool savePicture(const Picture& picture, const std::string& path);
