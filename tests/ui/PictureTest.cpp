// Pictures stay sharp: each file holds at least as many pixels as its place shows on
// a 2x screen at the window's designed size, and the label shows them at the
// screen's own pixel density.
#include "MainWindow.h"
#include "RaceWindow.h"
#include "SplashWindow.h"
#include "UiFixture.h"
#include "presentation/screens/MainScreenControls.h"

#include <QIcon>
#include <QImageReader>
#include <QLabel>

namespace velora {
namespace {

// The picture's own size; for an icon file, its largest size.
QSize naturalSize(const QString& path) {
    if (path.endsWith(QLatin1String(".ico"))) {
        QSize largest;
        for (const QSize& s : QIcon(path).availableSizes())
            largest = largest.expandedTo(s);
        return largest;
    }
    return QImageReader(path).size();
}

TEST_F(Fixture, EveryPictureHasThePixelsOfATwiceAsDenseScreen) {
    game.showForm(kRaceForm); // its announcer and course map
    const std::pair<ScreenModel*, const WindowLayout*> shownWindows[] = {
        {&game.screens.splash, &SplashWindow::layout()},
        {&game.screens.main, &MainWindow::layout()},
        {&game.screens.race, &RaceWindow::layout()}};
    int checked = 0;
    for (auto [model, layout] : shownWindows)
        for (const Placement& p : layout->placements) {
            const Control& c = model->get(p.control);
            if (c.kind != ControlKind::Picture || c.picture.empty())
                continue;
            SCOPED_TRACE(c.picture);
            const QSize natural = naturalSize(QString::fromStdString(c.picture));
            ASSERT_TRUE(natural.isValid());
            const QSize shown = natural.scaled(p.rect.size() * 2, Qt::KeepAspectRatio);
            EXPECT_GE(natural.width(), shown.width());
            ++checked;
        }
    EXPECT_GE(checked, 9);
}

TEST_F(Fixture, APictureIsShownAtTheScreensPixelDensity) {
    auto* course =
        qobject_cast<QLabel*>(windows.window(kMainForm).control(main_screen::kCoursePicture));
    ASSERT_NE(course, nullptr);
    const QPixmap shown = course->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.devicePixelRatio(), course->devicePixelRatioF());
    // The picture fills its place along one side.
    const QSizeF logical = shown.deviceIndependentSize();
    EXPECT_TRUE(qAbs(logical.width() - course->width()) <= 1 ||
                qAbs(logical.height() - course->height()) <= 1);
}

} // namespace
} // namespace velora
