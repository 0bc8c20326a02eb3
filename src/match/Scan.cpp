#include "match/Scan.h"

#include <cstring>
#include <limits>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void skipBlanks(const char*& in) {
    while (isBlank(*in)) ++in;
}

enum class Step { Ok, Mismatch, InputEnd };

// Reads a decimal number into a value of type T; out-of-range values do not convert. The
// sign must stand directly before the digits. An unsigned number takes a minus sign only
// when its value is zero ("-0", "-00"): any other negative value does not convert.
template <typename T> Step readNumber(const char*& in, T* out) {
    skipBlanks(in);
    if (*in == '\0') return Step::InputEnd;
    const char* p = in;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (*p < '0' || *p > '9') return Step::Mismatch;
    constexpr int64_t lo = std::numeric_limits<T>::min();
    constexpr int64_t hi = std::numeric_limits<T>::max();
    int64_t value = 0;
    bool overflow = false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (!overflow) value = value * 10 + (*p - '0');
        if (value > hi + 1) overflow = true;
    }
    if (negative) value = -value;
    // For an unsigned type lo is 0: a minus zero passes, every other negative value fails.
    if (overflow || value < lo || value > hi) return Step::Mismatch;
    *out = static_cast<T>(value);
    in = p;
    return Step::Ok;
}

} // namespace

int scan(const char* in, const char* pattern, std::initializer_list<ScanTarget> targets) {
    const ScanTarget* target = targets.begin();
    int assigned = 0;
    auto result = [&](Step step) {
        return step == Step::InputEnd && assigned == 0 ? -1 : assigned;
    };

    for (const char* f = pattern; *f;) {
        if (isBlank(*f)) {
            skipBlanks(in);
            ++f;
            continue;
        }
        if (*f != '%') {
            if (*in == '\0') return result(Step::InputEnd);
            if (*in != *f) return assigned;
            ++in;
            ++f;
            continue;
        }
        ++f;
        Step step = Step::Ok;
        if (*f == 's') {
            ++f;
            skipBlanks(in);
            if (*in == '\0') return result(Step::InputEnd);
            const char* start = in;
            while (*in && !isBlank(*in)) ++in;
            std::get<std::string*>(*target)->assign(start, in);
        } else if (*f == '[') {
            // Only the negated form %[^...] is used by the languages.
            const char* set = f + 2;
            const char* end = std::strchr(set, ']');
            const std::string excluded(set, end);
            f = end + 1;
            if (*in == '\0') return result(Step::InputEnd);
            const char* start = in;
            while (*in && excluded.find(*in) == std::string::npos) ++in;
            if (in == start) return assigned;
            std::get<std::string*>(*target)->assign(start, in);
        } else if (f[0] == 'h' && f[1] == 'u') {
            f += 2;
            step = readNumber(in, std::get<uint16_t*>(*target));
        } else if (f[0] == 'h' && f[1] == 'd') {
            f += 2;
            step = readNumber(in, std::get<int16_t*>(*target));
        } else if (*f == 'u') {
            ++f;
            step = readNumber(in, std::get<uint32_t*>(*target));
        } else if (*f == 'd') {
            ++f;
            step = readNumber(in, std::get<int32_t*>(*target));
        }
        if (step != Step::Ok) return result(step);
        ++assigned;
        ++target;
    }
    return assigned;
}
