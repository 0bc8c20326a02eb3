// Per-team records and the compiled form of a team program.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class Condition : uint8_t {
    Always = 0,
    Never,
    Ready,
    Alive,
    Dead,
    Damage,
    Eaten,
    Hit,
    Score,
    Winning,
    Losing,
    Empty,
    Passed,
};

enum class CommandKind : uint8_t { Select = 0, Place, Fire, Goto };

// A label holds at most 16 characters; a 16-character label has no terminator, so every use
// reads at most kLabelSize characters.
constexpr std::size_t kLabelSize = 16;
using Label = std::array<char, kLabelSize>;

struct Instruction {
    Label label{};
    Label gotoLabel{};
    uint8_t hasLabel = 0;
    uint8_t negated = 0;
    uint8_t hasCondition = 0;
    uint8_t conditionOnPlant = 0;
    Condition condition = Condition::Always;
    CommandKind command = CommandKind::Select;
    uint16_t plantId = 0;
    uint16_t conditionPlantId = 0;
    uint32_t line = 0;
    std::array<uint16_t, 2> opts{};
};

struct Team {
    std::string name;
    uint16_t spent = 0;
    uint16_t released = 0;
    uint16_t pc = 0;
    uint8_t wavesDone = 0;
    uint8_t programEnded = 0;
    uint8_t groanCounter = 0;
    std::vector<Instruction> program;
};
