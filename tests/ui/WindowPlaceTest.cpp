// Where the windows open: scaled down to fit a small screen, kept on the screen, and
// placed from the main window's real place, which the game knows from the first press.
#include "FormWindow.h"
#include "MainWindow.h"
#include "ScreenFit.h"
#include "UiFixture.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/RaceScreenControls.h"

#include <QGuiApplication>
#include <QScreen>

namespace velora {
namespace {

TEST(ScreenFit, AWindowTooLargeForTheFreeAreaShrinksWithItsProportions) {
    const QSize design(1280, 800), minimum(640, 400);
    const struct {
        QSize area, want;
    } cases[] = {
        {{1600, 1000}, {1280, 800}}, // room enough: the design size
        {{1366, 768}, {1152, 720}},  // the frame's room taken off the height
        {{1366, 728}, {1088, 680}},  // a panel at the bottom of the screen
        {{800, 600}, {784, 490}},    // limited by the width
        {{400, 300}, {640, 400}},    // never below the minimum
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area.width());
        EXPECT_EQ(sizeToFit(design, minimum, c.area), c.want);
    }
}

TEST(ScreenFit, AWindowIsKeptInsideTheFreeArea) {
    const QRect area(0, 24, 1366, 744); // a panel on top
    const QSize size(1152, 690);
    const struct {
        QPoint wanted, want;
    } cases[] = {
        {{100, 30}, {100, 30}},  // already inside with its frame
        {{-400, 0}, {0, 24}},    // off the left and above the panel
        {{900, 500}, {198, 30}}, // off the bottom right: pulled back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted.x());
        EXPECT_EQ(placeInside(c.wanted, size, area), c.want);
    }
    EXPECT_EQ(centredIn(size, area), QPoint(99, 27));
}

TEST_F(Fixture, MainAndRaceWindowsOpenInsideTheScreensFreeArea) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    game.showForm(kRaceForm);
    // Each window with the line of text whose type is checked.
    const std::pair<const char*, ControlName> formsAndLines[] = {
        {kMainForm, main_screen::kSecretarySpeech}, {kRaceForm, race_screen::kCommentary}};
    for (const auto& [form, lineName] : formsAndLines) {
        SCOPED_TRACE(form);
        FormWindow& w = windows.window(form);
        EXPECT_TRUE(area.contains(w.frameGeometry())) << area.width() << "x" << area.height();
        // Smaller than designed when the screen is: the layout and its type scale down together.
        const double scale = double(w.width()) / MainWindow::layout().designSize.width();
        if (scale < 1.0) {
            const QWidget* line = w.control(lineName);
            EXPECT_LT(line->font().pointSizeF(), 12.5);
            EXPECT_GE(line->font().pointSizeF(), 12.5 * scale - 0.01);
        }
    }
}

TEST_F(Fixture, TheMainWindowsRealPlaceIsKnownFromTheFirstPressOfConfirm) {
    FormWindow& main = windows.window(kMainForm);
    ASSERT_NE(main.pos(), QPoint(0, 0)) << "the main window should open away from the corner";
    ASSERT_TRUE(game.click(main_screen::kConfirm));
    // Twips, fifteen to a pixel; the offscreen platform may count the window's thin
    // border in its place or not.
    const QPoint stored(game.state.mainLeft / 15, game.state.mainTop / 15);
    EXPECT_LE((stored - main.pos()).manhattanLength(), 4)
        << stored.x() << "," << stored.y() << " for " << main.x() << "," << main.y();

    // The points window opens 200 twips (13 pixels) below and right of it, give or
    // take the border the window system draws around it.
    game.showForm(kPointsForm);
    const QPoint offset = windows.window(kPointsForm).pos() - (main.pos() + QPoint(13, 13));
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
}

TEST_F(Fixture, AWindowThePlayerMovesPartlyOffTheScreenStaysThere) {
    FormWindow& main = windows.window(kMainForm);
    main.move(-300, 40);
    EXPECT_EQ(main.pos(), QPoint(-300, 40));
    ASSERT_TRUE(game.click(main_screen::kConfirm));
    EXPECT_EQ(game.state.mainLeft, -300 * 15);
    EXPECT_EQ(game.state.mainTop, 40 * 15);
}

} // namespace
} // namespace velora
