/*
 * Sheet owns one cairo ARGB32 image surface and the context that draws on it, both freed in the
 * destructor. The constructor leaves the canvas fully transparent. Art then goes in either through
 * drawSvg, which renders a whole SVG document into one rectangle, or through direct cairo calls
 * placed between enter() and restore(). savePng writes the pixels out, and readArtFile supplies
 * the SVG text from the art directory.
 */
#include "Sheet.h"

#include <librsvg/rsvg.h>

#include <cstdio>
#include <fstream>
#include <sstream>

Sheet::Sheet(int width, int height) : width_(width), height_(height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    // Painting with CLEAR zeroes every pixel; switching back to OVER makes all later drawing blend
    // over what is already there.
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
}

Sheet::~Sheet() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

bool Sheet::drawSvg(const SpriteRect& rect, const std::string& svgText, const std::string& what) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svgText.data()),
                                                   svgText.size(), &error);
    if (!handle) {
        std::fprintf(stderr, "assetgen: %s: %s\n", what.c_str(), error ? error->message : "?");
        if (error) g_error_free(error);
        return false;
    }
    RsvgRectangle viewport{static_cast<double>(rect.x0), static_cast<double>(rect.y0),
                           static_cast<double>(rect.x1 - rect.x0),
                           static_cast<double>(rect.y1 - rect.y0)};
    cairo_save(cr_);
    cairo_rectangle(cr_, viewport.x, viewport.y, viewport.width, viewport.height);
    // The clip keeps art that overflows its viewBox out of neighbouring sprites; save/restore
    // drops the clip again for the next call.
    cairo_clip(cr_);
    const bool ok = rsvg_handle_render_document(handle, cr_, &viewport, &error);
    cairo_restore(cr_);
    if (!ok) {
        std::fprintf(stderr, "assetgen: %s: %s\n", what.c_str(), error ? error->message : "?");
        if (error) g_error_free(error);
    }
    g_object_unref(handle);
    return ok;
}

// Each call pushes cairo state, so it must be paired with exactly one restore().
void Sheet::enter(const SpriteRect& rect) {
    cairo_save(cr_);
    cairo_rectangle(cr_, rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0);
    cairo_clip(cr_);
    cairo_translate(cr_, rect.x0, rect.y0);
}

void Sheet::restore() {
    cairo_restore(cr_);
}

bool Sheet::savePng(const std::filesystem::path& path) {
    // Flushing pushes any pending drawing into the pixel data before it is written.
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

std::string readArtFile(const std::string& relativePath) {
    std::ifstream in(std::string(QUORVINE_ART_DIR) + "/" + relativePath, std::ios::binary);
    // A file that cannot be opened and an empty file both give an empty string.
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
