// What a player sees on the terminal after a program has written there: the screen rebuilt from
// what the terminal got.
#pragma once

#include <string>
#include <string_view>

// The text left on a fresh screen with no edge after bytes were written there: its lines joined
// by "\n" (the last one the cursor's, empty after a final "\n"), without the blanks that erasing
// left at their ends, a tab shown as "\t". The terminal starts a new line on "\n", as a player's
// does by turning it into "\r\n" (the terminal of runProgramOnTerminal passes it on as it is).
// The screen knows:
// - a printable character (ASCII, or one UTF-8 character taking one column), written over what
//   stands at the cursor, the cursor going one column right;
// - "\t" at the end of a line: the cursor goes on to the next multiple of 8;
// - "\r": the cursor goes to column 0;
// - "\n": the cursor goes to column 0 of the next line;
// - "\33[K": what stands from the cursor to the end of the line is erased.
// Anything else (another control character or escape sequence, a tab over text, broken UTF-8)
// throws std::runtime_error: a test must not pass on output whose look the screen cannot tell.
std::string screenOf(std::string_view bytes);

// The bytes with the terminal's control characters spelled out (\r, \t, \33, \xNN; \n also
// breaks the line), for failure messages.
std::string visible(std::string_view bytes);
