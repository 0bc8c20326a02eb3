// The team-file compiler: plant selection, initial placement and the team program.
#include "match/Console.h"
#include "match/Game.h"
#include "match/Scan.h"
#include "match/ScriptFile.h"
#include "match/Vocabulary.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace {

// Words read with %s (keywords, plant types, command words) hold at most this many
// characters; a longer one is refused like any other unknown word.
constexpr std::size_t kMaxWord = 15;

// The program counter must be able to name every statement and the place just past the last
// one, where the program ends; so a program holds one statement less than it can count.
constexpr std::size_t kMaxStatements = std::numeric_limits<decltype(Team::pc)>::max();

Label makeLabel(const std::string& text) {
    Label label{};
    std::copy_n(text.begin(), std::min(text.size(), kLabelSize), label.begin());
    return label;
}

// A label's text: up to its terminator, or all 16 characters when it has none.
std::string_view labelText(const Label& label) {
    return {label.data(), strnlen(label.data(), kLabelSize)};
}

// The labels of a compiled program, hashed once so that resolving every goto and finding a
// repeated label take time in proportion to the program's length. The table is one flat
// block of statement indices probed in turn (a long program has tens of thousands of
// labels), and it reads the labels in the program itself, so the program must not change
// while the index is in use.
class LabelIndex {
  public:
    explicit LabelIndex(const std::vector<Instruction>& program) : program_(program) {
        std::size_t size = 16;
        while (size < 2 * program.size()) size *= 2; // at most half full: short probe runs
        slots_.assign(size, kEmpty);
        for (uint32_t i = 0; i < program.size(); ++i) {
            if (!program[i].hasLabel) continue;
            uint32_t& first = slots_[slotOf(program[i].label)];
            if (first == kEmpty) {
                first = i;
            } else if (!repeat_ || first < repeatFirst_) {
                // Of all repeated labels, the one that first appears earliest is reported, at
                // its second use: the first repeat met for that label.
                repeatFirst_ = first;
                repeat_ = i;
            }
        }
    }

    // The index of the first statement bearing the label.
    std::optional<std::size_t> find(const Label& label) const {
        const uint32_t first = slots_[slotOf(label)];
        if (first == kEmpty) return std::nullopt;
        return first;
    }

    // The second statement bearing the first repeated label, if any label repeats.
    std::optional<std::size_t> firstRepeat() const { return repeat_; }

  private:
    static constexpr uint32_t kEmpty = std::numeric_limits<uint32_t>::max();

    // The slot that holds the label's first statement, or the empty slot where it belongs.
    std::size_t slotOf(const Label& label) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = std::hash<std::string_view>{}(labelText(label)) & mask;
        while (slots_[at] != kEmpty && program_[slots_[at]].label != label) at = (at + 1) & mask;
        return at;
    }

    const std::vector<Instruction>& program_;
    std::vector<uint32_t> slots_;
    std::optional<std::size_t> repeat_;
    uint32_t repeatFirst_ = 0;
};

// One team file being compiled: its lines by the grammar of team files, then the checks
// that need the whole program.
class TeamCompile {
  public:
    TeamCompile(Game& game, int team)
        : game_(game), t_(team), file_(game.teamFiles[team], kTeamScript),
          record_(game.teams[team]) {}

    void run();

  private:
    void compileLine(const char* line);
    void selection(const std::string& typeWord, uint16_t id);
    void initialPlacement(const char* line);
    void statement(const char* line);
    void postPass();
    void printProgram() const;

    Plant* plant(uint16_t id) { return game_.findPlant(t_, id); }

    Game& game_;
    const int t_;
    ScriptFile file_;
    Team& record_;
    uint32_t spent_ = 0; // wide enough that no selection can wrap it
    bool started_ = false;
    bool selectionClosed_ = false;
};

void TeamCompile::run() {
    file_.open(game_.debugLevel);
    game_.scores[t_] = 0;
    record_.spent = 0;
    // The name drops the file name's four-character extension; a name no longer than that
    // has nothing left to drop and is kept whole.
    const std::string& name = file_.name();
    record_.name = name.size() > 4 ? name.substr(0, name.size() - 4) : name;
    toLowerCase(record_.name.data());

    file_.compileLines([this](const char* line) { compileLine(line); });
    postPass();
    if (game_.debugLevel > 50) printProgram();
}

// Selections are recognised in every phase (and refused once closed); before the start line
// every other line is an initial placement, from it on a statement.
void TeamCompile::compileLine(const char* line) {
    std::string keyword, typeWord, rest;
    uint16_t id = 0;
    if (scan(line, " %s p%hu.%s", {&keyword, &id, &typeWord}) == 3 &&
        isCommandKeyword(CommandKind::Select, keyword)) {
        selection(typeWord, id);
    } else if (started_) {
        statement(line);
    } else if (scan(line, " start: %[^\t\n]", {&rest}) == 1) {
        started_ = true;
        statement(line);
    } else {
        initialPlacement(line);
    }
}

void TeamCompile::selection(const std::string& typeWord, uint16_t id) {
    if (selectionClosed_) file_.fail("  cannot select plants at run-time\n");
    const std::optional<PlantWord> word =
        typeWord.size() <= kMaxWord ? lookupPlantType(typeWord) : std::nullopt;
    if (!word) file_.fail("  invalid plant type\n");
    if (plant(id)) file_.fail("  duplicate plant ID - p%hu was already selected\n", id);
    spent_ += kPlantCost[word->type];
    if (spent_ > game_.budget)
        file_.fail("  team is over budget\n  budget limit is %hu\n", game_.budget);
    record_.spent = static_cast<uint16_t>(spent_);

    Plant p(word->type, id);
    if (word->type == PlantType::Portal) {
        switch (word->variant) {
        case 0:
        case 1:
            p.partnerTeam = static_cast<uint8_t>((t_ + 2) % kTeams);
            break;
        case 2:
            p.partnerTeam = static_cast<uint8_t>(t_ ^ 1);
            break;
        default:
            p.partnerTeam = static_cast<uint8_t>(3 - t_);
            break;
        }
    }
    game_.plants[t_].push_back(std::move(p));
}

void TeamCompile::initialPlacement(const char* line) {
    std::string keyword;
    uint16_t id = 0, row = 0, column = 0;
    if (scan(line, " %s p%hu %hu, %hu", {&keyword, &id, &row, &column}) != 4 ||
        !isCommandKeyword(CommandKind::Place, keyword))
        file_.fail("  before Start:, all commands must be place/move\n  command was %s\n", line);
    Plant* p = plant(id);
    if (!p) file_.fail("  attempt to place non-existent plant\n");
    if (row == 1 && column == 1)
        file_.fail("  place command [%hu, %hu] is reserved\n", row, column);
    if (row < 1 || row > kRows || column < 1 || column > kColumns)
        file_.fail("  place command [%hu, %hu] out of range\n", row, column);
    uint8_t(&cells)[kRows][kColumns] = game_.board[t_];
    if (cells[row - 1][column - 1])
        file_.fail("  plant already placed at [%hu, %hu]\n", row, column);
    if (p->state != PlantState::Selected) cells[p->row][p->column] = 0;
    p->place(static_cast<uint8_t>(t_), row, column);
    cells[row - 1][column - 1] = 1;
    selectionClosed_ = true;
}

void TeamCompile::statement(const char* line) {
    if (record_.program.size() == kMaxStatements)
        file_.fail("  too many commands - a team program holds at most %zu\n", kMaxStatements);
    Instruction s;
    s.line = file_.line();

    std::string label, body;
    if (scan(line, " %[^:]: %[^\t\n]", {&label, &body}) == 2) {
        s.hasLabel = 1;
        s.label = makeLabel(label);
    } else if (scan(line, " %[^\t\n]", {&body}) != 1) {
        body.clear(); // a line of blanks: no command at all
    }

    // The four condition forms, most specific first; a form counts only when it read all of
    // its fields.
    std::string word, command;
    const char* text = body.c_str();
    if (scan(text, " if not p%hu.%[^,], %[^\t\n]", {&s.conditionPlantId, &word, &command}) == 3) {
        s.negated = 1;
        s.conditionOnPlant = 1;
    } else if (scan(text, " if p%hu.%[^,], %[^\t\n]", {&s.conditionPlantId, &word, &command}) ==
               3) {
        s.conditionOnPlant = 1;
    } else if (scan(text, " if not %[^,], %[^\t\n]", {&word, &command}) == 2) {
        s.negated = 1;
    } else if (scan(text, " if %[^,], %[^\t\n]", {&word, &command}) != 2) {
        word.clear();
        command = body;
    }
    if (!s.conditionOnPlant) s.conditionPlantId = 0;
    if (!word.empty()) {
        const std::optional<Condition> condition = lookupCondition(word);
        if (!condition) file_.fail("  invalid condition of %s\n", word.c_str());
        s.condition = *condition;
        s.hasCondition = 1;
    }

    const std::optional<CommandKind> kind = lookupCommand(command);
    if (!kind) file_.fail("  invalid command of %s\n", command.c_str());
    s.command = *kind;

    std::string commandWord, target;
    int fields = 0, needed = 0;
    switch (s.command) {
    case CommandKind::Select:
    case CommandKind::Place:
        needed = 4;
        fields = scan(command.c_str(), "%s p%hu %hu, %hu",
                      {&commandWord, &s.plantId, &s.opts[0], &s.opts[1]});
        break;
    case CommandKind::Fire:
        needed = 2;
        fields = scan(command.c_str(), "%s p%hu", {&commandWord, &s.plantId});
        break;
    case CommandKind::Goto:
        needed = 2;
        fields = scan(command.c_str(), "%s %s", {&commandWord, &target});
        s.gotoLabel = makeLabel(target);
        break;
    }
    if (fields != needed || commandWord.size() > kMaxWord)
        file_.fail("  invalid command options of %s\n", command.c_str());

    record_.program.push_back(s);
    selectionClosed_ = true;
}

void TeamCompile::postPass() {
    std::vector<Instruction>& program = record_.program;
    const LabelIndex labels(program);
    for (Instruction& s : program) {
        file_.setLine(s.line);
        if (s.conditionOnPlant && !plant(s.conditionPlantId))
            file_.fail("  command predicate plant target of p%hu not found\n", s.conditionPlantId);
        if (s.command == CommandKind::Goto) {
            const std::optional<std::size_t> target = labels.find(s.gotoLabel);
            if (!target) file_.fail("  goto target of %.16s not found\n", s.gotoLabel.data());
            s.opts[0] = static_cast<uint16_t>(*target);
            continue;
        }
        if (!plant(s.plantId)) file_.fail("  plant target of p%hu not found\n", s.plantId);
        const uint16_t row = s.opts[0], column = s.opts[1];
        if (s.command == CommandKind::Place &&
            (row < 1 || row > kRows || column < 1 || column > kPlaceColumns ||
             (row == 1 && column == 1)))
            file_.fail("  place target of p%hu (%hu, %hu) is invalid\n"
                       "  valid range for placement is ([1-5], [1-10]), and (1, 1) is also not "
                       "allowed\n",
                       s.plantId, row, column);
    }
    if (const std::optional<std::size_t> again = labels.firstRepeat()) {
        file_.setLine(program[*again].line);
        file_.fail("  duplicate command label of %.16s\n", program[*again].label.data());
    }
}

void TeamCompile::printProgram() const {
    std::printf("\nCommands are as follows: \n");
    std::printf("   ID    | LINE |   LABEL   | IF? | NOT? |   PRED   |   CMD   | PLNT | OPTS  \n");
    unsigned index = 0;
    for (const Instruction& s : record_.program) {
        std::printf("cmd-%03u: | ", index++);
        std::printf(" %3u | ", static_cast<unsigned>(s.line));
        if (s.hasLabel)
            std::printf("%9.16s | ", s.label.data());
        else
            std::printf("%9s | ", "none");
        if (s.conditionOnPlant)
            std::printf("%3hu | ", s.conditionPlantId);
        else
            std::printf("%3s | ", s.hasCondition ? "yes" : "no");
        std::printf("%4s | ", s.negated ? "yes" : "no");
        std::printf("%8s | ", conditionName(s.condition));
        std::printf("%7s | ", commandName(s.command));
        std::printf("%4hu | ", s.plantId);
        std::printf("[%hu, %hu]", s.opts[0], s.opts[1]);
        std::printf("\n");
    }
    std::printf("\n");
}

} // namespace

void Game::compileTeams() {
    for (int t = 0; t < kTeams; ++t) compileTeam(t);
}

void Game::compileTeam(int team) {
    TeamCompile(*this, team).run();
}
