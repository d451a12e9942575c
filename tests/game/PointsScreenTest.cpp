// The points window places itself beside the main window's stored place.
#include "RaceFixture.h"
#include "presentation/screens/PointsControls.h"

#include <algorithm>
#include <vector>

namespace velora::test {
namespace {

TEST(PointsWindow, OpensTwoHundredTwipsBelowAndRightOfTheMainWindow) {
    const std::tuple<int16_t, int16_t, int, int> cases[] = {
        {0, 0, 200, 200}, {1500, 2400, 1700, 2600}, {-300, 100, -100, 300}};
    for (auto [top, left, wantTop, wantLeft] : cases) {
        SCOPED_TRACE(top);
        FakeHost host;
        Game game(host);
        game.state.mainTop = top;
        game.state.mainLeft = left;
        game.showForm(kPointsForm);
        EXPECT_EQ(game.screens.points.top(), wantTop);
        EXPECT_EQ(game.screens.points.left(), wantLeft);
        EXPECT_EQ(game.screens.points.caption(), "ポイント確認");
        EXPECT_EQ(game.screens.points.text(points_screen::kDriversHeading), "ドライバーズ");
        EXPECT_EQ(game.screens.points.text(points_screen::kConstructorsHeading),
                  "コンストラクターズ");
    }
}

// Its button pressed while it lies behind the main window, the open window is
// brought to the front instead of being shown (or loaded) again.
TEST(PointsWindow, AskedForAgainItComesToTheFront) {
    FakeHost host;
    Game game(host);
    std::vector<Change> changes;
    game.screens.points.addObserver(
        [&changes](const ScreenModel&, const std::string& control, Change change) {
            if (control.empty())
                changes.push_back(change);
        });
    game.showForm(kPointsForm);
    ASSERT_EQ(std::count(changes.begin(), changes.end(), Change::WindowShown), 1);
    changes.clear();
    game.showForm(kPointsForm);
    EXPECT_EQ(changes, std::vector<Change>{Change::WindowToFront});
    EXPECT_TRUE(game.screens.points.shown());
}

} // namespace
} // namespace velora::test
