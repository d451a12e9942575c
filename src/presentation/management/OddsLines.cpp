#include "presentation/management/OddsLines.h"

#include "data/Basic.h"
#include "data/Utf8Characters.h"

#include <algorithm>
#include <cmath>

namespace velora {
namespace {

// A name wider than this is cut, so one long name cannot push the figures off the list.
constexpr int kMaxNameWidth = 20;
constexpr int kFigureWidth = 7;
// The player's lines begin with this mark, the others with blanks of its width.
constexpr std::string_view kPlayersMark = "* ";
constexpr std::string_view kNoMark = "  ";

// Half-width katakana (U+FF61 to U+FF9F) and single bytes take one column, the rest two.
int characterWidth(const Utf8Character& c) {
    if (c.bytes.size() == 1 || (c.codePoint >= 0xFF61 && c.codePoint <= 0xFF9F))
        return 1;
    return 2;
}

// The name as it fits the name column: cut, with ".." at the end, when too wide.
std::string fittedName(std::string_view name) {
    if (displayWidth(name) <= kMaxNameWidth)
        return std::string(name);
    std::string cut;
    int width = 0;
    for (const Utf8Character& c : utf8Characters(name)) {
        width += characterWidth(c);
        if (width > kMaxNameWidth - 2)
            break;
        cut += c.bytes;
    }
    return cut + "..";
}

std::string padRight(std::string text, int width) {
    const int shortBy = width - displayWidth(text);
    if (shortBy > 0)
        text.append(static_cast<size_t>(shortBy), ' ');
    return text;
}

std::string padLeft(const std::string& text, int width) {
    const int shortBy = width - displayWidth(text);
    return shortBy > 0 ? std::string(static_cast<size_t>(shortBy), ' ') + text : text;
}

std::string figure(const std::string& text) {
    std::string shown(1, ' ');
    shown += padLeft(text, kFigureWidth);
    return shown;
}

// Whole tenths of x, halves to even; what is not a number counts as nothing.
long long tenths(double x) {
    return std::isfinite(x) ? static_cast<long long>(roundHalfEven(x * 10.0)) : 0;
}

std::string tenthsOf(long long n) {
    const long long whole = (n < 0 ? -n : n) / 10;
    const long long tenth = (n < 0 ? -n : n) % 10;
    std::string text(n < 0 ? "-" : "");
    text += std::to_string(whole);
    text += '.';
    text += std::to_string(tenth);
    return text;
}

} // namespace

std::string percentText(double probability) {
    const double p = std::isfinite(probability) ? std::clamp(probability, 0.0, 1.0) : 0.0;
    const long long perMille = tenths(p * 100.0);
    if (perMille == 0 && p > 0.0)
        return "<0.1%";
    if (perMille == 1000 && p < 1.0)
        return ">99.9%";
    return tenthsOf(perMille) + "%";
}

std::string tenthsText(double points) {
    return tenthsOf(tenths(points));
}

int displayWidth(std::string_view text) {
    int width = 0;
    for (const Utf8Character& c : utf8Characters(text))
        width += characterWidth(c);
    return width;
}

OddsTable oddsTable(const std::vector<OddsLine>& entries, std::string_view nameHeading) {
    int nameWidth = displayWidth(nameHeading);
    for (const OddsLine& e : entries)
        nameWidth = std::max(nameWidth, displayWidth(fittedName(e.name)));
    OddsTable table;
    table.columns = std::string(kNoMark) + padRight(std::string(nameHeading), nameWidth);
    for (const char* heading : {"優勝", "3位以内", "入賞", "現在", "予想"})
        table.columns += figure(heading);
    for (const OddsLine& e : entries) {
        if (e.players)
            table.playersLines.push_back(static_cast<int>(table.lines.size()));
        std::string line(e.players ? kPlayersMark : kNoMark);
        line += padRight(fittedName(e.name), nameWidth);
        line += figure(percentText(e.champion));
        line += figure(percentText(e.topThree));
        line += figure(percentText(e.pointsPlaces));
        line += figure(numberText(e.points));
        line += figure(tenthsText(e.expectedPoints));
        table.lines.push_back(std::move(line));
    }
    return table;
}

} // namespace velora
