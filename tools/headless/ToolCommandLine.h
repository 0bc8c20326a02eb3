// The command line shared by the tools that play the game without a window: the tool's own
// options first, in any order, then the game's options and team files, passed on unchanged.
#pragma once

#include "match/CommandLine.h"
#include "match/Console.h"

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
    // null-terminated as main's argv is. When the game would print its help for those words,
    // the tool prints its own instead, which names the tool's options too. Otherwise a problem
    // with the tool's options, or else words the game would refuse, end the tool as a usage
    // error. For refused words the reason is the game's, unless one of the tool's `options`
    // is misplaced among them (misplaced() says which): then it says where that one goes.
    std::vector<char*> gameArguments(const char* usageLine, void (*printHelp)(),
                                     std::initializer_list<const char*> options) const {
        std::vector<char*> words{argv_[0]};
        for (int i = next_; i < argc_; ++i) words.push_back(argv_[i]);
        words.push_back(nullptr);
        CommandLineRefusal refusal;
        const CommandLineRequest request = read(words, &refusal);
        if (request == CommandLineRequest::Help) printHelp();
        if (!problem_.empty()) usageError(usageLine, problem_.c_str());
        if (request != CommandLineRequest::UsageError) return words;
        if (const char* option = misplaced(words, refusal.word, options)) {
            const std::string reason = std::string(option) + " is an option of " +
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

    // The first of the tool's `options` whose name is misplaced among the game's words, or
    // none; `refused` is the index of the word the game refuses (CommandLineRefusal::word). A
    // tool option's name among the words is the game's own only where it stands as the value of
    // an option before it: scanning from the front as the game pairs its options, a word that
    // begins with - takes the word after it as its value, whatever either is, and any other word
    // stands alone. The word refused is never a value. Anywhere else the name is misplaced.
    static const char* misplaced(const std::vector<char*>& words, int refused,
                                 std::initializer_list<const char*> options) {
        const int end = static_cast<int>(words.size()) - 1; // the null
        for (int i = 1; i < end; ++i) {
            for (const char* option : options)
                if (std::strcmp(words[i], option) == 0) return option;
            if (words[i][0] == '-' && i + 1 != refused) ++i; // over its value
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
