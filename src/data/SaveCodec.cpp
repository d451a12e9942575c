#include "data/SaveCodec.h"

#include "data/Basic.h"
#include "data/SaveLayout.h"
#include "data/ShiftJis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace velora {

namespace {

// A number's field: a blank where a plus sign would stand, the digits, a blank.
std::string field(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + 2);
    if (digits.empty() || digits[0] != '-')
        out.push_back(' ');
    out.append(digits);
    out.push_back(' ');
    return out;
}

} // namespace

std::string integerField(long long value) {
    return field(numberText(value));
}

std::string doubleField(double value) {
    return field(numberText(value));
}

std::optional<double> parseNumberField(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf", "nan" and a second sign; a saved number
    // starts with a digit or the point.
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
        return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

namespace {

struct LineWriter {
    std::vector<std::string> lines;
    void integer(int16_t& v, int, int) { lines.push_back(integerField(v)); }
    void longInt(int32_t& v, long long, long long) { lines.push_back(integerField(v)); }
    void real(double& v) { lines.push_back(doubleField(v)); }
    void factor(double& v) { lines.push_back(doubleField(v)); }
    void wholeIndex(double& v, int, int) { lines.push_back(doubleField(v)); }
    void text(std::string& v) { lines.push_back(v); }
};

struct LineReader {
    const std::vector<std::string>& lines;
    int next = 0;
    std::optional<SaveFault> fault;

    // The slot's text; an empty one for a line the file does not have.
    const std::string* take() {
        int line = next++;
        static const std::string empty;
        return line < static_cast<int>(lines.size()) ? &lines[line] : &empty;
    }
    bool failed() const { return fault.has_value(); }
    void fail(SaveFault::Kind kind) {
        if (!fault)
            fault = SaveFault{kind, next - 1};
    }
    // Empty and blank lines read as 0.
    std::optional<double> number() {
        const std::string& text = *take();
        if (failed())
            return std::nullopt;
        if (text.find_first_not_of(" \t") == std::string::npos)
            return 0.0;
        auto value = parseNumberField(text);
        if (!value)
            fail(SaveFault::NotANumber);
        return value;
    }
    std::optional<double> whole(double lo, double hi) {
        auto value = number();
        if (!value)
            return std::nullopt;
        double rounded = roundHalfEven(*value);
        if (rounded < lo || rounded > hi) {
            fail(SaveFault::OutOfRange);
            return std::nullopt;
        }
        return rounded;
    }
    void integer(int16_t& v, int lo, int hi) {
        if (auto value = whole(lo, hi))
            v = static_cast<int16_t>(*value);
    }
    void longInt(int32_t& v, long long lo, long long hi) {
        if (auto value = whole(static_cast<double>(lo), static_cast<double>(hi)))
            v = static_cast<int32_t>(*value);
    }
    void real(double& v) {
        if (auto value = number())
            v = *value;
    }
    // A double the game computes with: far beyond what play can make of it is refused.
    void factor(double& v) {
        auto value = number();
        if (!value)
            return;
        if (std::fabs(*value) > kMaxFactor)
            fail(SaveFault::OutOfRange);
        else
            v = *value;
    }
    void wholeIndex(double& v, int lo, int hi) {
        auto value = number();
        if (!value)
            return;
        double rounded = roundHalfEven(*value);
        if (rounded < lo || rounded > hi)
            fail(SaveFault::OutOfRange);
        else
            v = *value;
    }
    void text(std::string& v) {
        const std::string& line = *take();
        if (!failed())
            v = line;
    }
};

// Counts the layout's lines up to one field, found by its address.
struct LineFinder {
    const void* target;
    int next = 0;
    int found = -1;

    void note(const void* field) {
        if (field == target)
            found = next;
        ++next;
    }
    void integer(int16_t& v, int, int) { note(&v); }
    void longInt(int32_t& v, long long, long long) { note(&v); }
    void real(double& v) { note(&v); }
    void factor(double& v) { note(&v); }
    void wholeIndex(double& v, int, int) { note(&v); }
    void text(std::string& v) { note(&v); }
};

// Values that pass every field's bounds but that the game never writes together:
// what an emptied or hand-cut file holds.
std::optional<SaveFault> checkTogether(const Tables& tables, const GameState& state) {
    if (state.season < 1)
        return SaveFault{SaveFault::Inconsistent, saveLineOf(tables, state, &state.season),
                         "シーズン"};
    const auto& courses = tables.courses;
    if (std::all_of(courses.begin(), courses.begin() + kRounds,
                    [](const CourseRecord& c) { return c.laps == 0; }))
        return SaveFault{SaveFault::Inconsistent, saveLineOf(tables, state, &courses[0].laps),
                         "周回数"};
    return std::nullopt;
}

} // namespace

int saveLineOf(const Tables& tables, const GameState& state, const void* field) {
    LineFinder finder{field};
    // The layout hands out mutable fields for the reader's sake; the finder only
    // compares their addresses.
    visitSaveLayout(const_cast<Tables&>(tables), const_cast<GameState&>(state), finder);
    return finder.found;
}

std::vector<std::string> saveFileLines(const Tables& tables, const GameState& state) {
    // The layout hands out mutable fields for the reader's sake; the writer only reads them.
    LineWriter writer;
    writer.lines.reserve(kSaveLines);
    visitSaveLayout(const_cast<Tables&>(tables), const_cast<GameState&>(state), writer);
    return writer.lines;
}

std::variant<std::string, SaveFault> encodeSaveFile(const Tables& tables, const GameState& state) {
    std::vector<std::string> lines = saveFileLines(tables, state);
    std::string bytes;
    for (size_t i = 0; i < lines.size(); ++i) {
        // A line break inside a text would shift every later line.
        bool breaks = lines[i].find_first_of("\r\n") != std::string::npos;
        auto encoded = breaks ? std::nullopt : utf8ToCp932(lines[i]);
        if (!encoded)
            return SaveFault{SaveFault::Unwritable, static_cast<int>(i)};
        bytes += *encoded;
        bytes += "\r\n";
    }
    return bytes;
}

std::variant<std::vector<std::string>, SaveFault> decodeSaveFile(std::string_view bytes) {
    std::vector<std::string> lines;
    lines.reserve(kSaveLines);
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at != end) {
        const auto* lineBreak = static_cast<const char*>(std::memchr(at, '\n', end - at));
        std::string_view raw(at, (lineBreak ? lineBreak : end) - at);
        at = lineBreak ? lineBreak + 1 : end;
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        int line = static_cast<int>(lines.size());
        if (line >= kSaveLines)
            return SaveFault{SaveFault::TooManyLines, line};
        // The game never writes a carriage return inside a line; taking one in
        // would give a name that can never be saved again.
        if (std::memchr(raw.data(), '\r', raw.size()))
            return SaveFault{SaveFault::BadText, line};
        // Most lines are numbers: plain ASCII needs no conversion.
        if (isPlainAscii(raw)) {
            lines.emplace_back(raw);
            continue;
        }
        auto text = cp932ToUtf8(raw);
        if (!text)
            return SaveFault{SaveFault::BadText, line};
        lines.push_back(std::move(*text));
    }
    if (lines.empty())
        return SaveFault{SaveFault::Empty, 0};
    // Every line the game writes ends with its line break; one without was cut.
    if (bytes.back() != '\n')
        return SaveFault{SaveFault::Cut, static_cast<int>(lines.size()) - 1};
    if (lines.size() < static_cast<size_t>(kSaveLines))
        return SaveFault{SaveFault::Cut, static_cast<int>(lines.size())};
    return lines;
}

std::optional<SaveFault> assignSaveLines(const std::vector<std::string>& lines, Tables& tables,
                                         GameState& state) {
    if (lines.size() > static_cast<size_t>(kSaveLines))
        return SaveFault{SaveFault::TooManyLines, kSaveLines};
    if (lines.size() < static_cast<size_t>(kSaveLines))
        return SaveFault{SaveFault::Cut, static_cast<int>(lines.size())};
    LineReader reader{lines, 0, std::nullopt};
    visitSaveLayout(tables, state, reader);
    if (reader.fault)
        return reader.fault;
    return checkTogether(tables, state);
}

} // namespace velora
