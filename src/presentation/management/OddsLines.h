#pragma once
// The title odds as lines of text whose columns line up in the lists' fixed-width
// type, where a Japanese character takes the room of two Latin ones.
#include "odds/TitleOdds.h"

#include <string>
#include <string_view>
#include <vector>

namespace velora {

// A probability as a percentage with one decimal ("45.3%"). A chance too small to
// show as 0.1% reads "<0.1%" and one just short of certain ">99.9%", so only an
// outcome that is really settled reads "0.0%" or "100.0%".
std::string percentText(double probability);

// Points with one decimal ("75.2").
std::string tenthsText(double points);

// Columns the text takes in the lists' type: one for ASCII and half-width kana,
// two for any other character.
int displayWidth(std::string_view text);

// One list of the odds window: the heading line above it and one line per entry,
// with the lines of the player's team and drivers marked.
struct OddsTable {
    std::string columns;
    std::vector<std::string> lines;
    std::vector<int> playersLines; // indices into lines, ascending
};

// nameHeading heads the name column ("ドライバー", "チーム").
OddsTable oddsTable(const std::vector<OddsLine>& entries, std::string_view nameHeading);

} // namespace velora
