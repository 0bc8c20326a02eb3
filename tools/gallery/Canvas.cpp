/*
 * Draws into the game's window at one world unit per pixel and reads the framebuffer back, either
 * to crop what the game's entity pass drew or to map which puppet node shows each pixel. The part
 * map draws every node over a white silhouette of its sheet in a colour encoding its preorder
 * number, so listNodes must number nodes in the same order as drawPartMap. A breadth-first flood
 * fill then groups touching part pixels, and every group but the largest is reported. Both passes
 * clear the same framebuffer, so each is read back before the next draws.
 */
#include "Canvas.h"

#include "match/Console.h"
#include "match/Game.h"

#include <SFML/OpenGL.hpp>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>

namespace {

// The game's depth range: a vertex z of 0 is nearest, 60004 farthest.
constexpr double kFarZ = 60004.0;
// Depth at which the part map places its puppet (any depth of the range would do).
constexpr float kPartMapDepth = 30000.0f;
// Two drawn pixels at most this far apart (in either direction) belong to one part: the
// quads of a puppet must overlap or touch; any background between two parts shows as a gap.
constexpr int kTouchDistance = 1;
// Smaller specks are not reported as detached parts.
constexpr int kMinPartPixels = 4;

// Uploads a copy of a sheet with every texel white, keeping its alpha: drawn with a colour,
// each opaque texel then shows exactly that colour.
uint32_t makeSilhouette(SheetId sheet) {
    // Loads the sheet's file into memory so its RGBA bytes can be edited; a file that fails to
    // load is reported through fatalError with TextureNotFound.
    sf::Image image;
    if (!image.loadFromFile(kSpriteFiles[static_cast<int>(sheet)]))
        fatalError(ErrorCode::TextureNotFound, kSpriteFiles[static_cast<int>(sheet)]);
    const sf::Vector2u size = image.getSize();
    std::vector<uint8_t> pixels(image.getPixelsPtr(),
                                image.getPixelsPtr() + size_t{size.x} * size.y * 4);
    // Sets red, green and blue of each 4-byte texel to 255 and leaves alpha; because every texel
    // is white, linear filtering between neighbouring texels only blends alpha, so edge pixels
    // keep the exact node colour.
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(size.x),
                 static_cast<GLsizei>(size.y), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return name;
}

// One puppet node and its child path, indices joined by dots from the root: empty for the root
// itself, "0.4" for the root's child 0's child 4.
struct NodeInfo {
    const SpriteNode* node;
    std::string path;
};

// Preorder walk that skips null children; a node's position in the output is its part number,
// matching drawPartMap's numbering. A null child still occupies its index in the path, so the path
// follows the children array while the number does not count null entries.
void listNodes(const SpriteNode& node, const std::string& path, std::vector<NodeInfo>& out) {
    out.push_back({&node, path});
    for (size_t i = 0; i < node.children.size(); ++i)
        if (node.children[i])
            listNodes(*node.children[i],
                      path.empty() ? std::to_string(i) : path + "." + std::to_string(i), out);
}

// The same placement as SpriteNode::draw, with the node's list number as its colour.
void drawPartMap(const SpriteNode& node, uint32_t& next) {
    // The number is taken before the parent test, so the root, which is not drawn, still uses
    // number 0 and the numbering stays in step with listNodes.
    const uint32_t number = next++;
    // The push and pop make each child's transform nest inside its parent's while leaving siblings
    // independent of each other.
    glPushMatrix();
    if (node.parent) {
        SpriteCoords c;
        theGame->getSpriteCoords(node.sheet, node.sprite, c);
        const float w = c.width * node.scaleX;
        const float h = c.height * node.scaleY;
        float px, py;
        pivotPoint(node.pivot, w, h, px, py);
        // Moves to the node's position, then rotates about the pivot by shifting the pivot to the
        // origin and back.
        glTranslatef(node.x, node.y, 0.0f);
        glTranslatef(px, py, 0.0f);
        glRotatef(node.rotation, 0.0f, 0.0f, 1.0f);
        glTranslatef(-px, -py, 0.0f);
        // Example: node number 3 is drawn as red 4, green 0, blue 200; red and green together keep
        // up to 65535 nodes apart.
        const auto depth = static_cast<float>(node.z);
        // Colour = number + 1, so that 0 stays "no part"; blue marks a part pixel.
        glColor3ub(static_cast<GLubyte>((number + 1) & 0xff),
                   static_cast<GLubyte>(((number + 1) >> 8) & 0xff), 200);
        glBegin(GL_QUADS);
        glTexCoord2f(c.uLeft, c.vBottom);
        glVertex3f(0.0f, 0.0f, depth);
        glTexCoord2f(c.uRight, c.vBottom);
        glVertex3f(w, 0.0f, depth);
        glTexCoord2f(c.uRight, c.vTop);
        glVertex3f(w, h, depth);
        glTexCoord2f(c.uLeft, c.vTop);
        glVertex3f(0.0f, h, depth);
        glEnd();
    }
    for (const Puppet& child : node.children)
        if (child) drawPartMap(*child, next);
    glPopMatrix();
}

} // namespace

// Takes the window size from the game and needs its GL context current. With w 801 the x range is
// -400 to 401, so odd sizes still give one unit per pixel with the origin in the middle.
Canvas::Canvas() : w(theGame->screenWidth), h(theGame->screenHeight) {
    // One world unit per pixel, the origin in the middle of the window.
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-w / 2, w - w / 2, -h / 2, h - h / 2, 0.0, -kFarZ);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Dithering is off so that drawn colours read back exactly, which the background test of
    // captureEntities and the part map's colour decoding both need.
    glDisable(GL_DITHER);
    silhouettePlants = makeSilhouette(SheetId::Plants);
    silhouetteZombies = makeSilhouette(SheetId::Zombies);
}

// The depth buffer is cleared too, so depth left by an earlier pass cannot hide the new drawing.
void Canvas::clear(const uint8_t rgb[3]) const {
    glClearColor(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::vector<uint8_t> Canvas::read() const {
    std::vector<uint8_t> pixels(size_t(w) * h * 4);
    glFinish();
    // Alignment 1 keeps rows tightly packed at w * 4 bytes, matching the buffer's size; rows come
    // back bottom-up, row 0 being the window's lowest.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

Shot Canvas::captureEntities() const {
    clear(kBackground);
    glColor3ub(255, 255, 255);
    theGame->drawEntities();
    const std::vector<uint8_t> px = read();

    // Bounding box of every pixel whose colour differs from the background in any channel; x1
    // still below 0 afterwards means nothing was drawn, and the empty Shot is returned.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &px[(size_t(y) * w + x) * 4];
            if (p[0] == kBackground[0] && p[1] == kBackground[1] && p[2] == kBackground[2])
                continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    Shot shot;
    if (x1 < 0) return shot;
    // Converts window pixels to world units around the centred origin: with w 800, pixel column
    // 390 becomes left -10.
    shot.left = x0 - w / 2;
    shot.bottom = y0 - h / 2;
    shot.width = x1 - x0 + 1;
    shot.height = y1 - y0 + 1;
    // A box touching any window edge marks the capture clipped, since the figure may extend past
    // what was read.
    shot.clipped = x0 == 0 || y0 == 0 || x1 == w - 1 || y1 == h - 1;
    shot.rgb.resize(size_t(shot.width) * shot.height * 3);
    // Copies the box's RGB, dropping alpha, keeping the read's bottom-up row order.
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            for (int c = 0; c < 3; ++c)
                shot.rgb[(size_t(y) * shot.width + x) * 3 + c] =
                    px[(size_t(y + y0) * w + x + x0) * 4 + c];
    return shot;
}

std::vector<DetachedPart> Canvas::findDetachedParts(const SpriteNode& root, float facing,
                                                    SheetId sheet,
                                                    const std::vector<uint16_t>& ignored) const {
    // nodes[i] is the node that drawPartMap draws with number i, since both walk the tree in the
    // same preorder.
    std::vector<NodeInfo> nodes;
    listNodes(root, "", nodes);

    const uint8_t black[3] = {0, 0, 0};
    clear(black);
    // Blending is off while the part map is drawn so that each written pixel holds a node's colour
    // unmixed with what lies below; afterwards it is switched back on and the colour reset to
    // white for later drawing.
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, sheet == SheetId::Plants ? silhouettePlants : silhouetteZombies);
    glPushMatrix();
    // Places the puppet at the origin in the middle of the depth range; a facing of -1 mirrors it
    // horizontally.
    glTranslatef(0.0f, 0.0f, kPartMapDepth);
    glScalef(facing, 1.0f, 1.0f);
    uint32_t next = 0;
    drawPartMap(root, next);
    glPopMatrix();
    glEnable(GL_BLEND);
    glColor3ub(255, 255, 255);
    const std::vector<uint8_t> px = read();

    // Node number of each pixel, -1 for background and for ignored nodes.
    std::vector<int> part(size_t(w) * h, -1);
    for (size_t i = 0; i < part.size(); ++i) {
        const uint8_t* p = &px[i * 4];
        // Only pixels with blue 200 are part pixels; the cleared black background has blue 0.
        if (p[2] != 200) continue;
        const int number = (p[0] | (p[1] << 8)) - 1;
        // Numbers outside the node list are dropped, so a stray colour cannot index past nodes.
        if (number < 0 || number >= static_cast<int>(nodes.size())) continue;
        const SpriteNode* n = nodes[size_t(number)].node;
        // Ignored sprites such as shadows are kept out, so they neither form parts of their own
        // nor join separate parts into one group.
        if (std::find(ignored.begin(), ignored.end(), n->sprite) != ignored.end()) continue;
        part[i] = number;
    }

    // Connected groups of part pixels, pixels up to kTouchDistance apart counting as touching.
    std::vector<int> group(part.size(), -1);
    // Per group: its pixel count, its bounding box in window pixels, and how many pixels each node
    // number contributes.
    struct Group {
        int pixels = 0;
        int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
        std::map<int, int> nodes; // node number -> pixels
    };
    std::vector<Group> groups;
    std::deque<int> queue;
    // Flood fill from every part pixel not yet grouped; a pixel gets its group when queued, so
    // none is queued twice. With kTouchDistance 1 the 3 by 3 neighbourhood is searched, diagonals
    // included, and pixels of different nodes join one group when they touch.
    for (int start = 0; start < static_cast<int>(part.size()); ++start) {
        if (part[size_t(start)] < 0 || group[size_t(start)] >= 0) continue;
        const int g = static_cast<int>(groups.size());
        groups.emplace_back();
        group[size_t(start)] = g;
        queue.push_back(start);
        while (!queue.empty()) {
            const int i = queue.front();
            queue.pop_front();
            const int x = i % w, y = i / w;
            Group& gr = groups[size_t(g)];
            ++gr.pixels;
            ++gr.nodes[part[size_t(i)]];
            gr.x0 = std::min(gr.x0, x);
            gr.x1 = std::max(gr.x1, x);
            gr.y0 = std::min(gr.y0, y);
            gr.y1 = std::max(gr.y1, y);
            for (int dy = -kTouchDistance; dy <= kTouchDistance; ++dy) {
                for (int dx = -kTouchDistance; dx <= kTouchDistance; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const int j = ny * w + nx;
                    if (part[size_t(j)] < 0 || group[size_t(j)] >= 0) continue;
                    group[size_t(j)] = g;
                    queue.push_back(j);
                }
            }
        }
    }
    std::vector<DetachedPart> parts;
    // No groups, or a single one, means nothing is detached.
    if (groups.size() < 2) return parts;
    // The main body is the group with the most pixels; on a tie the earlier group, the one whose
    // first pixel lies lower in the window, wins.
    size_t main = 0;
    for (size_t g = 1; g < groups.size(); ++g)
        if (groups[g].pixels > groups[main].pixels) main = g;

    for (size_t g = 0; g < groups.size(); ++g) {
        const Group& gr = groups[g];
        // Groups of fewer than kMinPartPixels pixels are skipped as specks.
        if (g == main || gr.pixels < kMinPartPixels) continue;
        DetachedPart d;
        d.pixels = gr.pixels;
        d.left = gr.x0 - w / 2;
        d.right = gr.x1 - w / 2;
        d.bottom = gr.y0 - h / 2;
        d.top = gr.y1 - h / 2;
        // Shortest distance to the main body, measured between the two groups' pixels over a
        // coarse grid of the smaller group.
        int best = INT_MAX;
        // For each pixel of the part, samples every second pixel of the main group's bounding box
        // and keeps the smallest Chebyshev distance, max(|dx|, |dy|); the sampling means the gap
        // can come out a pixel wider than the exact one.
        for (int y = gr.y0; y <= gr.y1; ++y) {
            for (int x = gr.x0; x <= gr.x1; ++x) {
                if (group[size_t(y) * w + x] != static_cast<int>(g)) continue;
                const Group& m = groups[main];
                for (int my = m.y0; my <= m.y1; my += 2)
                    for (int mx = m.x0; mx <= m.x1; mx += 2)
                        if (group[size_t(my) * w + mx] == static_cast<int>(main))
                            best = std::min(best, std::max(std::abs(mx - x), std::abs(my - y)));
            }
        }
        // If no sampled position falls on the main group, best stays INT_MAX and the gap is given
        // as 0.
        d.gap = best == INT_MAX ? 0 : best;
        // Names each node in the part once, in ascending node number as the map orders them; the
        // per-node pixel count is not used, and snprintf cuts any entry longer than 95 characters.
        for (const auto& [number, count] : gr.nodes) {
            const NodeInfo& info = nodes[size_t(number)];
            char text[96];
            std::snprintf(text, sizeof text, "%ssprite %u (node %s)", d.sprites.empty() ? "" : ", ",
                          unsigned{info.node->sprite}, info.path.c_str());
            d.sprites += text;
            (void)count;
        }
        parts.push_back(std::move(d));
    }
    return parts;
}

bool savePicture(const Picture& picture, const std::string& path) {
    constexpr int kMargin = 6;
    constexpr uint8_t kGrid[3] = {196, 196, 188};
    constexpr int kTick = 5; // origin marks on the cell edges

    // Inclusive bounding box in world units; it starts inverted, so empty() holds until a
    // non-empty Shot is added.
    struct Box {
        int l = INT_MAX, b = INT_MAX, r = INT_MIN, t = INT_MIN;
        void add(const Shot& s) {
            if (s.empty()) return;
            l = std::min(l, s.left);
            b = std::min(b, s.bottom);
            r = std::max(r, s.left + s.width - 1);
            t = std::max(t, s.bottom + s.height - 1);
        }
        bool empty() const { return l > r; }
    };
    Box all;
    size_t columns = 0;
    for (const Row& row : picture.rows) {
        columns = std::max(columns, row.cells.size());
        for (const Shot& s : row.cells) all.add(s);
    }
    // When no row drew anything, a 40 by 40 box at the origin still gives the picture its cells.
    if (all.empty()) all = {0, 0, 39, 39};

    std::vector<Box> boxes;
    for (const Row& row : picture.rows) {
        Box b;
        // With boxPerRow each row is sized to its own shots; otherwise every row shares the box of
        // all shots, so origins line up across rows.
        if (picture.boxPerRow) {
            for (const Shot& s : row.cells) b.add(s);
            if (b.empty()) b = {0, 0, 39, 39};
        } else {
            b = all;
        }
        boxes.push_back(b);
    }
    // Every cell is as wide as the widest box plus margins, and a one-pixel grid line precedes
    // each column: 3 columns with cellW 52 give width 1 + 3 * 53 = 160.
    int cellW = 0;
    for (const Box& b : boxes) cellW = std::max(cellW, b.r - b.l + 1 + 2 * kMargin);
    int height = 1;
    // Each row adds its own box height plus margins, followed by a one-pixel grid line.
    for (const Box& b : boxes) height += b.t - b.b + 1 + 2 * kMargin + 1;
    const int width = 1 + static_cast<int>(columns) * (cellW + 1);

    sf::Image image;
    image.create(static_cast<unsigned>(width), static_cast<unsigned>(height),
                 sf::Color(kGrid[0], kGrid[1], kGrid[2]));
    int top = 1;
    for (size_t r = 0; r < picture.rows.size(); ++r) {
        const Box& b = boxes[r];
        const int cellH = b.t - b.b + 1 + 2 * kMargin;
        // The box is centred in the cell; the origin sits at (ox, oy) of the image.
        const int padX = (cellW - (b.r - b.l + 1 + 2 * kMargin)) / 2;
        for (size_t c = 0; c < columns; ++c) {
            const int left = 1 + static_cast<int>(c) * (cellW + 1);
            for (int y = 0; y < cellH; ++y)
                for (int x = 0; x < cellW; ++x)
                    image.setPixel(unsigned(left + x), unsigned(top + y),
                                   sf::Color(kBackground[0], kBackground[1], kBackground[2]));
            // World x b.l lands kMargin pixels right of the centred box's start, and world y b.t
            // lands kMargin pixels below the cell top since image y grows downward: with kMargin 6
            // and b.t 49, world y 49 goes to top + 6 and y 0 to top + 55.
            const int ox = left + padX + kMargin - b.l;
            const int oy = top + kMargin + b.t;
            // Origin marks: short ticks on the top and bottom edges and on the left edge.
            for (int k = 0; k < kTick; ++k) {
                // Ticks are drawn only where the origin falls inside the cell.
                if (ox >= left && ox < left + cellW) {
                    image.setPixel(unsigned(ox), unsigned(top + k), sf::Color(150, 150, 145));
                    image.setPixel(unsigned(ox), unsigned(top + cellH - 1 - k),
                                   sf::Color(150, 150, 145));
                }
                if (oy >= top && oy < top + cellH)
                    image.setPixel(unsigned(left + k), unsigned(oy), sf::Color(150, 150, 145));
            }
            // Columns beyond a row's own shots get only background and ticks.
            if (c >= picture.rows[r].cells.size()) continue;
            const Shot& s = picture.rows[r].cells[c];
            for (int y = 0; y < s.height; ++y) {
                for (int x = 0; x < s.width; ++x) {
                    const uint8_t* p = &s.rgb[(size_t(y) * s.width + x) * 3];
                    // Shot row 0 is the bottom row, so it maps to the lowest image row of the
                    // shot; pixels falling outside the cell are dropped.
                    const int ix = ox + s.left + x, iy = oy - (s.bottom + y);
                    if (ix < left || ix >= left + cellW || iy < top || iy >= top + cellH) continue;
                    image.setPixel(unsigned(ix), unsigned(iy), sf::Color(p[0], p[1], p[2]));
                }
            }
        }
        // Steps past the cell and its grid line.
        top += cellH + 1;
    }
    // Returns false when the PNG cannot be written.
    return image.saveToFile(path);
}
