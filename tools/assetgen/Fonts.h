// The three bitmap fonts of the scoreboards, drawn from our own stroke designs, and the
// seven-segment pieces that the scoreboard art reuses for its unlit clock segments.
#pragma once

#include <cairo.h>

class Sheet;

// Green score digits 0-9 and the minus sign, one glyph per kGreenFontGlyphs rectangle.
bool drawGreenFont(Sheet& sheet);
// Red clock digits 0-9, colon and decimal point, one glyph per kRedFontGlyphs rectangle.
bool drawRedFont(Sheet& sheet);
// White name letters A-Z, a-z and digits 0-9, one glyph per kWhiteFontGlyphs rectangle.
bool drawWhiteFont(Sheet& sheet);

// Size of one clock digit cell.
constexpr double kClockDigitWidth = 25;
constexpr double kClockDigitHeight = 36;

// Bit i set lights segment i (a top, b top right, c bottom right, d bottom, e bottom left,
// f top left, g middle) of a clock digit cell whose top-left corner is the current origin.
void fillClockSegments(cairo_t* cr, unsigned mask, double r, double g, double b, double a);
// Segment mask of a digit 0-9.
unsigned clockDigitMask(int digit);
// The colon (two dots) or the point (one low dot) in a separator cell 5 wide, 36 high.
void fillClockSeparator(cairo_t* cr, bool colon, double r, double g, double b, double a);
