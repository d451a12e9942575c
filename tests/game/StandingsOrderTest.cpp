// The order of the sorted hidden list behind the standings: the locale's text order,
// ignoring case.
#include "FakeHost.h"
#include "data/TextCollation.h"
#include "engine/World.h"
#include "presentation/management/Standings.h"
#include "presentation/screens/MainScreenControls.h"

#include <gtest/gtest.h>

namespace velora {
namespace {

// Each case names the rule it checks and two texts where before must come strictly first; the
// reason goes into SCOPED_TRACE so a failure shows which rule broke.
struct OrderCase {
    const char* why;
    std::string before;
    std::string after;
};

TEST(SortedListOrder, LocaleTextOrderIgnoringCase) {
    const std::vector<OrderCase> cases = {
        {"a blank before a digit", " 12---X", "100---A"},
        {"a dash before a digit", "100---Z", "1000---A"},
        {"digits by value", "  9---A", " 10---A"},
        {"symbols before digits", "_X", "1X"},
        {"symbols before letters", "(Z", "A"},
        {"a shorter text first", "AB", "ABC"},
        {"case does not decide over letters", "abc", "ABD"},
        {"letters before kana", "ZZZ", "ア"},
        {"kana before ideographs", "ン", "亜"},
        {"kana by syllable, voicing second", "ガア", "カナ"},
        {"plain before voiced", "カ", "ガ"},
        {"voiced before semi-voiced", "バ", "パ"},
        {"small before large", "ァ", "ア"},
        {"hiragana before katakana", "かな", "カナ"},
        {"the syllable before the script", "カナ", "かに"},
        {"a long mark is its vowel", "カート", "カイ"},
        {"a written vowel before a long mark", "カアト", "カート"},
        {"half width with its mark like full width", "ｶｲ", "ｶﾞｲ"},
        {"full width before half width", "ガイ", "ｶﾞｲ"},
        {"full-width letters among letters", "ＡＢＣ", "abd"},
        {"the middle dot is a symbol", "FERRY・ZZ", "FERRYA"},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Each pair is checked both ways and through both functions, so an order that is not
        // symmetric fails, and sortedListLess must agree with the sign that collateText gives.
        EXPECT_LT(collateText(c.before, c.after), 0);
        EXPECT_GT(collateText(c.after, c.before), 0);
        EXPECT_TRUE(sortedListLess(c.before, c.after));
        EXPECT_FALSE(sortedListLess(c.after, c.before));
    }
}

// A zero result means level: texts equal once case is folded give 0, and the empty text comes
// before any text with something in it.
TEST(SortedListOrder, TextsThatDifferOnlyInCaseAreLevel) {
    EXPECT_EQ(collateText("Ferry", "FERRY"), 0);
    EXPECT_EQ(collateText("", ""), 0);
    EXPECT_LT(collateText("", "a"), 0);
    // A broken byte sequence is still ordered, never read past its end.
    EXPECT_NE(collateText("\xE3\x82", "a"), 0);
    EXPECT_NE(collateText("a\xFF", "a"), 0);
}

// Drivers all on 0 points are listed in reverse syllabary order of their names.
TEST(SortedListOrder, DriversLevelOnPointsByReverseNameOrder) {
    test::FakeHost host;
    Game game{host};
    const std::vector<std::string> names = {"ガンマ", "キム",   "カール",
                                            "アレジ", "パウロ", "ハリー"};
    for (int d = 0; d < kDrivers; ++d)
        game.driver(d).name =
            d < static_cast<int>(names.size()) ? names[d] : "ン" + std::to_string(d);
    for (int d = 0; d < kDrivers; ++d)
        game.driver(d).pointsHistory[0] = d < static_cast<int>(names.size()) ? 0 : 1;
    listDriverPoints(game, 0);
    const auto& rows = game.screens.main.get(main_screen::kStandingsList).items;
    ASSERT_EQ(rows.size(), 30u);
    // The last six rows are the zero-point drivers, in whatever order the level drivers are
    // listed.
    std::vector<std::string> levelOnZero(rows.end() - names.size(), rows.end());
    for (std::string& row : levelOnZero)
        row = row.substr(6, row.find("  (") - 6);
    // Ascending by syllable, voicing second: アレジ, カール (its long mark reads as ア, before ン), ガンマ,
    // キム, パウロ (ウ before リ), ハリー; the list shows that order reversed.
    EXPECT_EQ(levelOnZero,
              (std::vector<std::string>{"ハリー", "パウロ", "キム", "ガンマ", "カール", "アレジ"}));
}

} // namespace
} // namespace velora

namespace velora {
namespace {

// At a new game every team is on 0 points: the constructors' view lists them in
// reverse name order with this season's engines.
TEST(SortedListOrder, OpeningWorldConstructors) {
    test::FakeHost host;
    Game game{host};
    // The opening world gives every team 0 points, so only the names and engines decide the rows.
    createWorld(game);
    game.showForm(kMainForm);
    ASSERT_TRUE(game.click(main_screen::kConstructorsStandings));
    // With all points level the rows run in descending name order, WILLS first and BER last, each
    // with the engine it has at the start of the game.
    EXPECT_EQ(game.screens.main.get(main_screen::kStandingsList).items,
              (std::vector<std::string>{"  0---WILLS・BWM", "  0---TONODA・TONODA",
                                        "  0---SOUTHBER・FERRY", "  0---RENO・RENO",
                                        "  0---MINOLDY・COWORTH", "  0---MACLANE・MERDES",
                                        "  0---JOUDAN・COWORTH", "  0---JACKER・COWORTH",
                                        "  0---FERRY・FERRY", "  0---BER・HANDA"}));
    // Switching to the drivers' view replaces the ten rows with one per driver.
    ASSERT_TRUE(game.click(main_screen::kDriversStandings));
    EXPECT_EQ(game.screens.main.get(main_screen::kStandingsList).items.size(), 30u);
}

} // namespace
} // namespace velora
