// The points window places itself beside the main window's stored place.
#include "RaceFixture.h"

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
        EXPECT_EQ(game.screens.points.text("Label1"), "ドライバーズ");
        EXPECT_EQ(game.screens.points.text("Label300"), "コンストラクターズ");
    }
}

} // namespace
} // namespace velora::test
