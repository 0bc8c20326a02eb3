#include "support/TerminalScreen.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr size_t kTabStop = 8;
constexpr std::string_view kEraseToEnd = "\33[K";

// The length of the character that starts with lead, or 0 when no printable one starts so.
size_t characterLength(unsigned char lead) {
    if (lead >= 0x20 && lead < 0x7f) return 1;
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 0;
}

// A screen written on from its top left corner.
class Screen {
  public:
    explicit Screen(std::string_view bytes) : bytes_(bytes) {
        size_t i = 0;
        while (i < bytes.size()) i = take(i);
    }

    std::string text() const {
        std::string text;
        for (size_t r = 0; r < lines_.size(); ++r) {
            if (r > 0) text += '\n';
            for (const std::string& cell : lines_[r]) text += cell;
        }
        return text;
    }

  private:
    // A line's cells, each the bytes of one character; a tab is "\t" and then an empty cell for
    // each further column it spans.
    using Line = std::vector<std::string>;

    // Takes what starts at byte i and returns where the next thing starts.
    size_t take(size_t i) {
        const unsigned char c = static_cast<unsigned char>(bytes_[i]);
        if (c == '\r') {
            column_ = 0;
            return i + 1;
        }
        if (c == '\n') {
            ++row_;
            if (row_ == lines_.size()) lines_.emplace_back();
            column_ = 0;
            return i + 1;
        }
        if (c == '\t') {
            if (column_ != line().size()) unknown(i, "a tab over text");
            line().emplace_back("\t");
            while (line().size() % kTabStop != 0) line().emplace_back();
            column_ = line().size();
            return i + 1;
        }
        if (c == '\33') {
            if (bytes_.substr(i, kEraseToEnd.size()) != kEraseToEnd)
                unknown(i, "an escape sequence other than erasing to the end of the line");
            breakTab();
            line().resize(column_);
            return i + kEraseToEnd.size();
        }
        const size_t length = characterLength(c);
        if (length == 0) unknown(i, "a control character or a byte out of UTF-8");
        if (i + length > bytes_.size()) unknown(i, "a UTF-8 character cut short");
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes_[i + k]) & 0xc0) != 0x80)
                unknown(i, "a broken UTF-8 character");
        breakTab();
        std::string cell(bytes_.substr(i, length));
        if (column_ == line().size())
            line().push_back(std::move(cell));
        else
            line()[column_] = std::move(cell);
        ++column_;
        return i + length;
    }

    Line& line() { return lines_[row_]; }

    // The tab that spans the cursor's column, if any, turned into the blanks a player sees there,
    // before part of it is written over or erased.
    void breakTab() {
        Line& cells = line();
        if (column_ >= cells.size() || (cells[column_] != "\t" && !cells[column_].empty())) return;
        size_t start = column_;
        while (cells[start].empty()) --start; // a tab's empty cells follow its "\t"
        cells[start] = " ";
        for (size_t k = start + 1; k < cells.size() && cells[k].empty(); ++k) cells[k] = " ";
    }

    [[noreturn]] void unknown(size_t at, const char* what) const {
        throw std::runtime_error(std::string("the terminal screen cannot show ") + what +
                                 " at byte " + std::to_string(at) + ": " +
                                 visible(bytes_.substr(at, 16)));
    }

    std::string_view bytes_;
    std::vector<Line> lines_{Line{}};
    size_t row_ = 0, column_ = 0;
};

} // namespace

std::string screenOf(std::string_view bytes) {
    return Screen(bytes).text();
}

std::string visible(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '\n')
            text += "\\n\n";
        else if (c == '\r')
            text += "\\r";
        else if (c == '\t')
            text += "\\t";
        else if (c == '\33')
            text += "\\33";
        else if (u < 0x20 || u == 0x7f) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", u);
            text += code;
        } else
            text += c;
    }
    return text;
}
