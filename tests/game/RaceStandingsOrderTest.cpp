// The live standings' quick ordering gives exactly the sorted list's text order,
// reversed, for any mix of points and names, and notices when names change.
#include "data/Basic.h"
#include "data/Random.h"
#include "data/TextCollation.h"
#include "engine/race/StandingsOrder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velora::test {
namespace {

std::vector<std::string> byPlainTextOrder(const std::vector<StandingLine>& lines) {
    std::vector<std::string> all;
    for (const StandingLine& l : lines)
        all.push_back(l.points + l.rest);
    std::stable_sort(all.begin(), all.end(), sortedListLess);
    std::reverse(all.begin(), all.end());
    return all;
}

TEST(RaceStandingsOrder, MatchesTheTextOrderOfWholeLines) {
    const char* names[] = {"アーベル",  "ｱｰﾍﾞﾙ",    "あーべる", "Beta",  "beta",
                           "Alpha",     "カルデリ", "ガルニエ", "-----", "オルソン",
                           "オルソン ", "10",       "ペレイロ"};
    Random random(12345);
    StandingsSortCache cache;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        std::vector<StandingLine> lines;
        const int count = 1 + static_cast<int>(random.draw() * 30);
        for (int i = 0; i < count; ++i) {
            const int points = static_cast<int>(random.draw() * (round % 3 == 0 ? 3 : 1200));
            const char* name = names[static_cast<int>(random.draw() * std::size(names))];
            lines.push_back({rightAligned3(points), std::string("---") + name + "  (FERRY)"});
        }
        EXPECT_EQ(mostPointsFirst(lines, cache), byPlainTextOrder(lines));
    }
}

TEST(RaceStandingsOrder, RenamedDriversAreSortedAnew) {
    StandingsSortCache cache;
    std::vector<StandingLine> lines = {{"  5", "---Alpha"}, {"  5", "---Beta"}};
    EXPECT_EQ(mostPointsFirst(lines, cache),
              (std::vector<std::string>{"  5---Beta", "  5---Alpha"}));
    lines[0].rest = "---Gamma";
    EXPECT_EQ(mostPointsFirst(lines, cache),
              (std::vector<std::string>{"  5---Gamma", "  5---Beta"}));
}

} // namespace
} // namespace velora::test
