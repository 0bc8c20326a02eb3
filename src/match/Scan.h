// Formatted input in the manner of sscanf, for the patterns of the command line and the two
// script languages, without fixed-size buffers: words and sets are read into std::string.
//
// Pattern syntax: a blank matches any run of white space (none included); %s reads a word;
// %hu, %hd, %u and %d read decimal numbers after optional white space and an optional sign;
// %[^...] reads at least one character not in the set; any other character matches itself.
// A number that does not fit its type does not convert, so "place p1 3, 70000" fails like
// any other malformed line instead of wrapping. For the unsigned conversions that includes
// every negative value, except that a minus zero ("-0", "-00") reads as 0.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

using ScanTarget = std::variant<std::string*, uint16_t*, int16_t*, uint32_t*, int32_t*>;

// Returns the number of fields read, or -1 when the input ended before the first field.
int scan(const char* input, const char* pattern, std::initializer_list<ScanTarget> targets);
