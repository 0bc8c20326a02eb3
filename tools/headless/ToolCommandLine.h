// The command line shared by the tools that play the game without a window: the tool's own
// options first, in any order, then the game's options and team files, passed on unchanged.
#pragma once

#include "match/CommandLine.h"
#include "match/Console.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tool {

// The tool's name: the first word of its usage line after "Usage: ".
inline std::string nameIn(std::string_view usageLine) {
    if (usageLine.starts_with("Usage: ")) usageLine.remove_prefix(7);
    return std::string(usageLine.substr(0, usageLine.find(' ')));
}

// One of a tool's own options, and whether a value follows it.
struct Option {
    const char* name;
    bool takesValue;
};

// Reads the tool's options from the front of the command line, word by word; the first word
// that is none of them begins the game's words.
class CommandLine {
  public:
    CommandLine(int argc, char** argv) : argc_(argc), argv_(argv) {}

    // True, with the word taken, when the next word is the option `name`.
    bool takes(const char* name) {
        if (next_ >= argc_ || std::strcmp(argv_[next_], name) != 0) return false;
        ++next_;
        return true;
    }

    // The number after the option just taken, written in decimal digits, from `least` (at
    // least 1) to `most`. Anything else is noted as a problem, with `refusal` as its reason (or
    // `missing` when no word follows), and gives 0.
    unsigned long number(unsigned long least, unsigned long most, const std::string& refusal,
                         const std::string& missing = {}) {
        if (next_ >= argc_) {
            note(missing.empty() ? refusal : missing);
            return 0;
        }
        const char* text = argv_[next_++];
        char* end = nullptr;
        const unsigned long n = text[0] >= '0' && text[0] <= '9' ? std::strtoul(text, &end, 10) : 0;
        if (end == nullptr || *end != '\0' || n < least || n > most) {
            note(refusal);
            return 0;
        }
        return n;
    }

    // The game's command line: the program name and the words after the tool's options,
    // null-terminated as main's argv is. When the game would print its own help for those
    // words (it takes a last word that begins with -h or --help, and -h or a word that begins
    // with --help where an option may stand), the tool prints its help instead, which names
    // the tool's options too. Otherwise a problem with the tool's options, or words the game
    // would refuse, end the tool as a usage error: the game's reason, or, when the tool's
    // `options` stand among those words and make the game refuse them, where the first of them
    // goes.
    std::vector<char*> gameArguments(const char* usageLine, void (*printHelp)(),
                                     std::initializer_list<Option> options) const {
        std::vector<char*> words{argv_[0]};
        for (int i = next_; i < argc_; ++i) words.push_back(argv_[i]);
        words.push_back(nullptr);
        CommandLineRefusal refusal;
        const CommandLineRequest request = read(words, &refusal);
        if (request == CommandLineRequest::Help) printHelp();
        if (!problem_.empty()) usageError(usageLine, problem_.c_str());
        if (request != CommandLineRequest::UsageError) return words;
        if (const Option* option = misplaced(words, refusal, options)) {
            const std::string reason = std::string(option->name) + " is an option of " +
                                       nameIn(usageLine) +
                                       ": put it before the game's options and team files.";
            usageError(usageLine, reason.c_str());
        }
        usageError(usageLine, refusal.reason.c_str());
    }

    // Ends the process after the reason and the usage line, with the status the game ends with
    // on a usage error.
    [[noreturn]] static void usageError(const char* usageLine, const char* reason) {
        std::fprintf(stderr, "%s\n%s\n", reason, usageLine);
        std::exit(static_cast<int>(ErrorCode::Usage));
    }

  private:
    // What the game asks for with the words, which end with a null.
    static CommandLineRequest read(std::vector<char*>& words, CommandLineRefusal* refusal) {
        CommandLineSettings unused;
        return readCommandLine(static_cast<int>(words.size() - 1), words.data(), unused, refusal);
    }

    // The tool's option that makes the game refuse its words: the word refused, or else the first
    // of the tool's options among them that the game takes the words without and refuses them
    // with, the tool's options after it left out either way (each with its value, when it takes
    // one). None when there is no such option: the game refuses the words without the tool's
    // options too, or their names stand where the game takes them as values of its own options.
    static const Option* misplaced(const std::vector<char*>& words,
                                   const CommandLineRefusal& refusal,
                                   std::initializer_list<Option> options) {
        const auto named = [&](size_t i) -> const Option* {
            for (const Option& option : options)
                if (std::strcmp(words[i], option.name) == 0) return &option;
            return nullptr;
        };
        if (refusal.word > 0)
            if (const Option* option = named(static_cast<size_t>(refusal.word))) return option;
        const size_t end = words.size() - 1; // the null
        // Whether the game takes the words with the tool's options from `from` on left out.
        const auto takesWithout = [&](size_t from) {
            std::vector<char*> rest(words.begin(), words.begin() + static_cast<long>(from));
            for (size_t i = from; i < end; ++i) {
                if (const Option* option = named(i))
                    i += option->takesValue ? 1 : 0;
                else
                    rest.push_back(words[i]);
            }
            rest.push_back(nullptr);
            return read(rest, nullptr) != CommandLineRequest::UsageError;
        };
        for (size_t first = 1; first < end; ++first) {
            const Option* option = named(first);
            if (!option) continue;
            const size_t next = std::min(end, first + (option->takesValue ? 2 : 1));
            if (takesWithout(first) && !takesWithout(next)) return option;
        }
        return nullptr;
    }

    void note(const std::string& reason) {
        if (problem_.empty()) problem_ = reason;
    }

    int argc_;
    char** argv_;
    int next_ = 1;
    std::string problem_; // the first problem with the tool's options
};

} // namespace tool
