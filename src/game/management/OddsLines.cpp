#include "management/OddsLines.h"

#include "data/Basic.h"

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

// The length in bytes of the UTF-8 sequence starting with this byte (1 for a stray byte).
size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

int characterWidth(std::string_view character) {
    if (character.size() == 1)
        return 1;
    // Half-width katakana (U+FF61 to U+FF9F) are EF BD A1..EF BE 9F in UTF-8.
    if (character.size() == 3 && static_cast<unsigned char>(character[0]) == 0xEF) {
        const auto second = static_cast<unsigned char>(character[1]);
        const auto third = static_cast<unsigned char>(character[2]);
        if ((second == 0xBD && third >= 0xA1) || second == 0xBE)
            return 1;
    }
    return 2;
}

// Calls f(character) for each character of text; a broken sequence counts byte by byte.
template <typename F> void forEachCharacter(std::string_view text, F f) {
    for (size_t i = 0; i < text.size();) {
        size_t n = sequenceLength(static_cast<unsigned char>(text[i]));
        if (i + n > text.size())
            n = 1;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                n = 1;
        if (!f(text.substr(i, n)))
            return;
        i += n;
    }
}

// The name as it fits the name column: cut, with ".." at the end, when too wide.
std::string fittedName(std::string_view name) {
    if (displayWidth(name) <= kMaxNameWidth)
        return std::string(name);
    std::string cut;
    int width = 0;
    forEachCharacter(name, [&](std::string_view c) {
        const int w = characterWidth(c);
        if (width + w > kMaxNameWidth - 2)
            return false;
        cut += c;
        width += w;
        return true;
    });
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
    forEachCharacter(text, [&](std::string_view c) {
        width += characterWidth(c);
        return true;
    });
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
