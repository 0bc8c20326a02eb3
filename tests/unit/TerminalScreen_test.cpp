// The screen the terminal tests compare with a tool's plain output: what a player sees after the
// tool has written on a terminal.
#include "support/TerminalScreen.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(TerminalScreen, ShowsWhatIsLeftOnTheScreen) {
    const struct {
        const char* written;
        const char* screen;
    } cases[] = {
        {"", ""},
        {"Title", "Title"},
        // A character goes over the one at the cursor; "\r" goes back to the line's start.
        {"Title frame 9\rMatch", "Match frame 9"},
        {"ab\ncd\n", "ab\ncd\n"},
        {"ab\r\ncd\r\n", "ab\ncd\n"},
        {"ab\n\ncd", "ab\n\ncd"},
        // Erasing takes the line from the cursor to its end.
        {"Title frame 9\r\33[K", ""},
        {"Title frame 9\rTitle\33[K", "Title"},
        {"Title frame 9\33[K", "Title frame 9"},
        {"ab\ncd\r\33[K", "ab\n"},
        // A progress line rewritten and then taken away before the table.
        {"\r\33[KTitle frame 5 of 9\r\33[KTitle frame 8 of 9\r\33[K-- Scores\n1\t2\n",
         "-- Scores\n1\t2\n"},
        // A progress line left in place runs into the table that follows it.
        {"\r\33[KMatches: 1 played, 3 playingSorts after frame\n",
         "Matches: 1 played, 3 playingSorts after frame\n"},
        {"\r\33[KMatches: 4 played\r-- Sweep\n", "-- Sweep 4 played\n"},
        // A tab spans the columns to the next multiple of 8, which show blank once it is broken.
        {"-- \tTeam\t-\n", "-- \tTeam\t-\n"},
        {"a\tb\rxy", "xy      b"},
        {"a\tb\rxy\33[K", "xy"},
        {"abcdefgh\t\rx", "xbcdefgh\t"},
        // A UTF-8 character takes one column.
        {"\xc3\xa9t\xc3\xa9\rE", "Et\xc3\xa9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(visible(c.written));
        EXPECT_EQ(screenOf(c.written), c.screen);
    }
}

TEST(TerminalScreen, RefusesOutputItCannotShow) {
    const char* const cases[] = {
        "\33[2K",     // erasing the whole line
        "\33[0K",     // the same erasing, spelled out
        "\33[1mbold", // a colour or style
        "\33[A",      // the cursor moved up
        "ab\33",      // an escape cut short
        "ab\b",       // a backspace
        "ab\x7f",     // a delete
        "\a",         // a bell
        "ab\rc\td",   // a tab over text
        "\xc3",       // a UTF-8 character cut short
        "\xc3(",      // a broken one
        "\x80",       // a byte no character starts with
    };
    for (const char* written : cases) {
        SCOPED_TRACE(visible(written));
        EXPECT_THROW(screenOf(written), std::runtime_error);
    }
}

} // namespace
