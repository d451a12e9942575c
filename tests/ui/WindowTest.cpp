// The windows as views: each is built from its model with every control findable
// by its name, mirrors the model, forwards the player's actions, and the host's
// waits keep the windows alive without burning the processor.
#include "MainWindow.h"
#include "PointsWindow.h"
#include "RaceWindow.h"
#include "SettingsWindow.h"
#include "SplashWindow.h"
#include "TextSize.h"
#include "Theme.h"
#include "TitleOddsWindow.h"
#include "UiFixture.h"
#include "presentation/screens/KeyShortcuts.h"
#include "presentation/screens/LiveDuringWaits.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/PointsControls.h"
#include "presentation/screens/RaceScreenControls.h"
#include "presentation/screens/SettingsControls.h"
#include "presentation/screens/TitleOddsControls.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

#include <ctime>
#include <deque>
#include <functional>

namespace velora {
namespace {

// Checks that each game screen's Qt window matches its model. A window must expose every control
// by object name, place it in its layout, show the model's text, enabled state and colours, and
// send clicks, key shortcuts and Esc back through the game's event handlers. Other tests cover the
// text size, the Tab order, accessible names and resizing. The Fixture supplies `game` (models and
// handlers), `windows` (one FormWindow per form) and `host` (waits). Each test changes state
// through `game` and reads the widgets through `windows.window(form)`. `main` creates the
// QApplication only when tests will actually run.
TEST_F(Fixture, EveryWindowHasAWidgetNamedForEachOfItsControls) {
    // Iterates over every screen model the game knows, so a control added to a model is checked
    // here without editing the test.
    for (ScreenModel* model : game.screens.all()) {
        SCOPED_TRACE(model->formName());
        FormWindow& w = windows.window(model->formName());
        for (const std::string& name : model->controlNames()) {
            QWidget* found = w.findChild<QWidget*>(QString::fromStdString(name));
            ASSERT_NE(found, nullptr) << name;
            // `findChild` searches by objectName and `control(name)` uses the window's own lookup,
            // so this shows that both paths return the same widget.
            EXPECT_EQ(found, w.control(name));
        }
    }
}

TEST_F(Fixture, EveryControlHasItsPlaceInItsWindowsLayout) {
    // The pairing of models and window layouts is written out by hand, so a screen missing from
    // this list goes unchecked.
    const std::pair<ScreenModel*, const WindowLayout*> formWindows[] = {
        {&game.screens.splash, &SplashWindow::layout()},
        {&game.screens.main, &MainWindow::layout()},
        {&game.screens.race, &RaceWindow::layout()},
        {&game.screens.settings, &SettingsWindow::layout()},
        {&game.screens.points, &PointsWindow::layout()},
        {&game.screens.titleOdds, &TitleOddsWindow::layout()}};
    for (auto [model, layout] : formWindows) {
        SCOPED_TRACE(model->formName());
        for (const std::string& name : model->controlNames()) {
            // Linear search of the layout's placements by control id; any model control without a
            // Placement is reported by name and the loop goes on to the rest.
            auto placed = std::find_if(layout->placements.begin(), layout->placements.end(),
                                       [&](const Placement& p) { return p.control.id == name; });
            EXPECT_NE(placed, layout->placements.end()) << name << " has no place";
        }
    }
}

TEST_F(Fixture, MainScreenOpensAfterTheSplashAndMirrorsItsModel) {
    // The fixture's start-up has already run past the splash, so the splash window is closed and
    // the main form open.
    EXPECT_FALSE(windows.isOpen(kSplash));
    ASSERT_TRUE(windows.isOpen(kMainForm));
    FormWindow& w = windows.window(kMainForm);
    auto* greeting = qobject_cast<QLabel*>(w.control(main_screen::kSecretarySpeech));
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->text().toStdString(),
              game.screens.main.text(main_screen::kSecretarySpeech));
    // Comparing with the model alone would pass if both were blank, so non-empty text is also
    // required.
    EXPECT_FALSE(greeting->text().isEmpty());

    // Each model change is checked right after it is made, with no event-loop turn, so the window
    // must update synchronously.
    game.screens.main.setText(main_screen::kMoney, "123 i");
    EXPECT_EQ(qobject_cast<QLabel*>(w.control(main_screen::kMoney))->text(),
              QStringLiteral("123 i"));
    game.screens.main.setEnabled(main_screen::kConfirm, false);
    EXPECT_FALSE(w.control(main_screen::kConfirm)->isEnabled());
    game.screens.main.setBackColor(main_screen::kConfirmLamp, kYellow);
    // The back colour reaches the widget as a hex colour inside its style sheet; kYellow is
    // expected to appear as "#ffff00".
    EXPECT_TRUE(w.control(main_screen::kConfirmLamp)->styleSheet().contains("#ffff00"));
}

TEST_F(Fixture, WindowLoadedAgainShowsItsControlsAfresh) {
    // Changes the model away from its load-time state, then unloads and reloads the form; the
    // reload must reset the model and the widget must follow it.
    game.screens.settings.setText(settings_screen::kTeamNameBox, "old name");
    game.screens.settings.setEnabled(settings_screen::kSave, true);
    game.unloadForm(kSettingsForm);
    game.showForm(kSettingsForm);
    FormWindow& w = windows.window(kSettingsForm);
    EXPECT_EQ(
        qobject_cast<QLineEdit*>(w.control(settings_screen::kTeamNameBox))->text().toStdString(),
        game.screens.settings.text(settings_screen::kTeamNameBox));
    EXPECT_NE(game.screens.settings.text(settings_screen::kTeamNameBox), "old name");
    EXPECT_EQ(w.control(settings_screen::kSave)->isEnabled(),
              game.screens.settings.enabled(settings_screen::kSave));
}

TEST_F(Fixture, CloseBoxOfTheMainScreenIsRefused) {
    FormWindow& w = windows.window(kMainForm);
    // `close()` returns false when the close event is ignored, and the window stays visible.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Fixture, AtTheEndOfTheGameEveryWindowClosesForGood) {
    game.showForm(kSettingsForm);
    // `closeAll` also closes the main window, whose close box is refused in the test above.
    windows.closeAll();
    EXPECT_FALSE(windows.isOpen(kMainForm));
    EXPECT_FALSE(windows.isOpen(kSettingsForm));
}

TEST_F(Fixture, ClickOnTheSettingsButtonOpensTheSettingsWindow) {
    auto* button =
        qobject_cast<QPushButton*>(windows.window(kMainForm).control(main_screen::kSettings));
    ASSERT_NE(button, nullptr);
    // The click goes through the game's handler, which marks the settings model shown and opens
    // its window.
    button->click();
    EXPECT_TRUE(game.screens.settings.shown());
    EXPECT_TRUE(windows.isOpen(kSettingsForm));
}

TEST_F(Fixture, EnterPressesTheConfirmButtonOnlyWhileItIsEnabled) {
    int presses = 0;
    game.events.on(kMainForm, main_screen::kConfirm, [&](Game&) { ++presses; });
    // Shortcut objects are named "shortcut:" plus the control id.
    auto shortcuts = windows.window(kMainForm).findChildren<QShortcut*>("shortcut:Command23");
    ASSERT_FALSE(shortcuts.isEmpty());
    // Emitting `activated` directly skips key-event delivery, so this works on an offscreen
    // display without focus.
    emit shortcuts.front()->activated();
    EXPECT_EQ(presses, 1);
    // With the button disabled in the model, the same activation must not reach the handler, so
    // the count stays at 1.
    game.screens.main.setEnabled(main_screen::kConfirm, false);
    emit shortcuts.front()->activated();
    EXPECT_EQ(presses, 1);
}

// Every key of the table presses its own button and says so in the button's tooltip.
TEST_F(Fixture, EveryKeyShortcutPressesItsButtonAndShowsInItsTooltip) {
    // Walks the whole key table; each entry names its form, control and key.
    for (const KeyShortcut& entry : keyShortcuts()) {
        const std::string form(entry.form), name(entry.control.id);
        SCOPED_TRACE(form + "." + name);
        FormWindow& w = windows.window(form);
        auto* button = qobject_cast<QPushButton*>(w.control(name));
        ASSERT_NE(button, nullptr);
        // Built from `data()` and `size()` together, so only the caption's own characters are
        // taken.
        const QString key = QString::fromUtf8(keyCaption(entry.key).data(),
                                              qsizetype(keyCaption(entry.key).size()));
        EXPECT_TRUE(button->toolTip().contains(key)) << button->toolTip().toStdString();
        auto shortcuts =
            w.findChildren<QShortcut*>(QStringLiteral("shortcut:") + QString::fromStdString(name));
        ASSERT_FALSE(shortcuts.isEmpty());
        EXPECT_EQ(shortcuts.front()->key().toString(),
                  key == QStringLiteral("Enter") ? QStringLiteral("Return") : key);
        int presses = 0;
        QObject::connect(button, &QPushButton::clicked, [&] { ++presses; });
        // Earlier tests show that an activation on a disabled control is ignored. Each entry's
        // button is therefore enabled, made visible and its window shown first, so the one press
        // is expected to count.
        game.screens.byName(form).setEnabled(entry.control, true);
        game.screens.byName(form).setVisible(entry.control, true);
        w.show();
        emit shortcuts.front()->activated();
        EXPECT_EQ(presses, 1);
    }
}

// Esc leaves every window that only looks or sets, as its close box does; the
// management screen and the race window stay.
TEST_F(Fixture, EscapeClosesTheSecondaryWindows) {
    // Every secondary form is opened first, so the Esc press is tested on a window that is
    // actually showing.
    for (const char* form : {kSettingsForm, kPointsForm, kRaceReportForm, kTitleOddsForm}) {
        SCOPED_TRACE(form);
        game.showForm(form);
        FormWindow& w = windows.window(form);
        auto* escape = w.findChild<QShortcut*>(QStringLiteral("escapeShortcut"));
        ASSERT_NE(escape, nullptr);
        emit escape->activated();
        EXPECT_FALSE(w.isVisible());
        // Esc must unload the form in the game as well, not just hide the widget.
        EXPECT_FALSE(game.isLoaded(form));
    }
    // The main and race windows must not have an Esc shortcut at all.
    for (const char* form : {kMainForm, kRaceForm})
        EXPECT_EQ(windows.window(form).findChild<QShortcut*>(QStringLiteral("escapeShortcut")),
                  nullptr);
}

// A bubble that has been empty speaks again in the same type, and the drivers'
// bubbles, empty at first, in the secretary's.
TEST_F(Fixture, SpeechBubblesKeepTheirTypeSizeWhenTheyGoEmpty) {
    FormWindow& main = windows.window(kMainForm);
    auto pointSize = [&](MainControl bubble) { return main.control(bubble)->font().pointSizeF(); };
    game.screens.main.setText(main_screen::kSecretarySpeech, "はじめまして");
    // The reference size is taken from the secretary's bubble while it holds text.
    const double speech = pointSize(main_screen::kSecretarySpeech);
    // Emptying and refilling the bubble must not let the empty state reset or shrink its font.
    game.screens.main.setText(main_screen::kSecretarySpeech, "");
    game.screens.main.setText(main_screen::kSecretarySpeech, "よろしくお願いします");
    EXPECT_DOUBLE_EQ(pointSize(main_screen::kSecretarySpeech), speech);
    // The driver's bubble is emptied and refilled the same way, and it must end at the secretary's
    // size.
    game.screens.main.setText(main_screen::kFirstDriverSpeech, "");
    game.screens.main.setText(main_screen::kFirstDriverSpeech, "がんばります");
    EXPECT_DOUBLE_EQ(pointSize(main_screen::kFirstDriverSpeech), speech);
}

// A screen reader names every control the player can reach with Tab.
TEST_F(Fixture, EveryInteractiveControlHasAnAccessibleName) {
    // Advances the game first, so the windows are checked in a later state of play.
    playToFirstRacePreparation();
    std::vector<std::string> unnamed;
    for (const char* form :
         {kMainForm, kRaceForm, kSettingsForm, kPointsForm, kRaceReportForm, kTitleOddsForm}) {
        FormWindow& w = windows.window(form);
        for (QWidget* child : w.findChildren<QWidget*>()) {
            // Widgets that cannot take focus, or have no object name, are skipped; only named,
            // focusable controls are checked.
            if (child->focusPolicy() == Qt::NoFocus || child->objectName().isEmpty())
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child);
            // All misses are collected and printed together, so one run lists every unnamed
            // control.
            if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
                unnamed.push_back(std::string(form) + "." + child->objectName().toStdString());
        }
    }
    EXPECT_TRUE(unnamed.empty()) << ::testing::PrintToString(unnamed);
}

// The text size chosen in the settings window enlarges every open window at once,
// layout and type together, and is kept for the next start.
TEST_F(Fixture, TheTextSizeEnlargesEveryWindowAndIsKept) {
    QTemporaryDir settingsHome;
    // Points QSettings' user scope at a temporary directory, so the kept text size never touches
    // the real settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome.path());
    // The chosen size persists, so it is set to 100 at the start and reset at the end to avoid
    // leaking into later tests.
    setTextSizePercent(100);
    game.showForm(kPointsForm);
    FormWindow& points = windows.window(kPointsForm);
    const int before = points.width();
    const double typeBefore = points.control(points_screen::kDriversList)->font().pointSizeF();

    game.click(main_screen::kSettings);
    auto* chooser = windows.window(kSettingsForm).findChild<QComboBox*>("ComboTextSize");
    ASSERT_NE(chooser, nullptr);
    // The combo's item data holds percentages; `findData` returns -1 when 115 is not offered,
    // which the next assertion catches.
    const int index = chooser->findData(115);
    ASSERT_GE(index, 0);
    chooser->setCurrentIndex(index);
    // `setCurrentIndex` does not emit `activated`, which Qt sends only for user choices, so the
    // signal is emitted by hand.
    emit chooser->activated(index);
    EXPECT_EQ(textSizePercent(), 115);
    // The points window was opened before the change, so this checks that already-open windows
    // grow in size and type at once.
    EXPECT_GT(points.width(), before);
    EXPECT_GT(points.control(points_screen::kDriversList)->font().pointSizeF(), typeBefore);
    setTextSizePercent(100);
}

// Tab in the race window: the two cars' orders in a row, the skip last, away from them.
TEST_F(Fixture, RaceWindowTabOrderKeepsTheSkipAwayFromTheOrders) {
    FormWindow& race = windows.window(kRaceForm);
    // Follows the Tab chain one step from a control.
    auto next = [&](RaceControl c) { return race.control(c)->nextInFocusChain(); };
    // The first car's pit-in leads to the second car's pace-up, keeping the two cars' orders in
    // one run.
    EXPECT_EQ(next(race_screen::kPitIn[0]), race.control(race_screen::kPaceUp[1]));
    EXPECT_EQ(next(race_screen::kPitIn[1]), race.control(race_screen::kPoints));
    EXPECT_EQ(next(race_screen::kStart), race.control(race_screen::kSkip));
    // Neither car's pace-up may lead straight to the skip button.
    for (RaceControl order : {race_screen::kPaceUp[0], race_screen::kPaceUp[1]})
        EXPECT_NE(next(order), race.control(race_screen::kSkip));
}

TEST_F(Fixture, DisabledButtonDoesNotReachTheGame) {
    int clicks = 0;
    game.events.on(kMainForm, main_screen::kDevelopChassis, [&](Game&) { ++clicks; });
    game.screens.main.setEnabled(main_screen::kDevelopChassis, false);
    // QAbstractButton::click does nothing on a disabled button, so the handler count stays 0.
    qobject_cast<QPushButton*>(windows.window(kMainForm).control(main_screen::kDevelopChassis))
        ->click();
    EXPECT_EQ(clicks, 0);
    game.screens.main.setEnabled(main_screen::kDevelopChassis, true);
    qobject_cast<QPushButton*>(windows.window(kMainForm).control(main_screen::kDevelopChassis))
        ->click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Fixture, APressRefusedInsideARunningSequenceSaysWhy) {
    int clicks = 0;
    game.events.on(kMainForm, main_screen::kDevelopChassis, [&](Game&) { ++clicks; });
    game.screens.main.setEnabled(main_screen::kDevelopChassis, true);
    auto* button =
        qobject_cast<QPushButton*>(windows.window(kMainForm).control(main_screen::kDevelopChassis));
    QString said;
    // The timer fires 50 ms into the 200 ms wait below, whose event loop runs it. The click is
    // refused there, and the tooltip text is read at once.
    QTimer::singleShot(50, [&] {
        button->click();
        said = QToolTip::text();
    });
    game.waitMs(200); // a wait of a sequence, as the rivals' news make
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(said.toStdString(), kBusyRefusal);
    button->click(); // the sequence over, the same press is taken
    EXPECT_EQ(clicks, 1);
}

// Runs `host.waitMs(400)` with a click scheduled at 50 ms. The handler must run during the wait,
// at least 390 ms of wall time must pass, and process CPU time measured by `std::clock` must stay
// under half the wall time. For a 400 ms wall time, that means under 200 ms of CPU.
TEST_F(Fixture, WaitLetsOtherHandlersRunAndLeavesTheProcessorIdle) {
    bool clickedDuringWait = false;
    game.events.on(kMainForm, main_screen::kDevelopChassis,
                   [&](Game&) { clickedDuringWait = true; });
    game.screens.main.setEnabled(main_screen::kDevelopChassis, true);
    QTimer::singleShot(50, [&] {
        qobject_cast<QPushButton*>(windows.window(kMainForm).control(main_screen::kDevelopChassis))
            ->click();
    });
    QElapsedTimer wall;
    wall.start();
    std::clock_t cpuBefore = std::clock();
    host.waitMs(400);
    double cpuMs = 1000.0 * double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    EXPECT_TRUE(clickedDuringWait);
    // The 10 ms margin allows for coarse timers ending the wait slightly early.
    EXPECT_GE(wall.elapsed(), 390);
    EXPECT_LT(cpuMs, 0.5 * double(wall.elapsed())) << "the wait spins the processor";
}

TEST_F(Fixture, ResizedMainWindowScalesItsControls) {
    FormWindow& w = windows.window(kMainForm);
    // Grows from 1280×800 to 1920×1200; the secretary's bubble must widen with it.
    w.resize(1280, 800);
    int narrow = w.control(main_screen::kSecretarySpeech)->width();
    w.resize(1920, 1200);
    EXPECT_GT(w.control(main_screen::kSecretarySpeech)->width(), narrow);
}

// Lets the event loop run until the window has its odds (or a minute has passed).
bool waitForOdds(const TitleOddsWindow& w) {
    // Pumps the event loop in 20 ms turns until the window stops polling, giving up after 60 000
    // ms. Returns true only if polling really stopped.
    QElapsedTimer wall;
    wall.start();
    while (w.polling() && wall.elapsed() < 60000) {
        QEventLoop loop;
        // The timer is tied to `loop`, so each short nested loop ends itself after 20 ms and lets
        // queued timers and updates run.
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return !w.polling();
}

TEST_F(Fixture, TitleOddsWindowPollsForItsOddsOnlyWhileTheyAreWorkedOut) {
    // 16 simulations keep the background computation short.
    game.oddsCache.settings.simulations = 16;
    game.state.playerTeam = 2; // a team of the opening world, with its drivers
    qobject_cast<QPushButton*>(windows.window(kMainForm).control(main_screen::kTitleOdds))->click();
    ASSERT_TRUE(windows.isOpen(kTitleOddsForm));
    // `windows.window` returns a FormWindow&; the title-odds form's window is a TitleOddsWindow,
    // which is what gives access to `polling()`.
    auto& w = static_cast<TitleOddsWindow&>(windows.window(kTitleOddsForm));
    auto* list = qobject_cast<QListWidget*>(w.control(title_odds::kDriverList));
    auto* progress = qobject_cast<QProgressBar*>(w.control(title_odds::kProgress));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(progress, nullptr);
    // Right after opening, the odds are still being computed, so the window is polling.
    EXPECT_TRUE(w.polling());
    ASSERT_TRUE(waitForOdds(w));
    EXPECT_EQ(list->count(), kDrivers);
    // When finished, the list holds one row per driver and the progress bar is full.
    EXPECT_EQ(progress->value(), 100);
    // Opened again on the same world: the odds are there at once, with no timer.
    game.click(title_odds::kClose);
    EXPECT_FALSE(windows.isOpen(kTitleOddsForm));
    game.click(main_screen::kTitleOdds);
    // The second opening finds the odds ready: no polling, same row count.
    EXPECT_FALSE(w.polling());
    EXPECT_EQ(list->count(), kDrivers);
}

// Not a check: with VELORA_SCREENSHOT_DIR set, saves each window as a picture to
// look at (the README's screenshot comes from here).
TEST_F(Fixture, SavesScreenshotsWhenAsked) {
    const QString dir = qEnvironmentVariable("VELORA_SCREENSHOT_DIR");
    // Skipped, not failed, when the variable is unset, so normal runs are unaffected.
    if (dir.isEmpty())
        GTEST_SKIP() << "set VELORA_SCREENSHOT_DIR to save screenshots";
    // At the size each window is designed for, whatever the offscreen screen's size.
    auto save = [&](const std::string& form, const QString& name) {
        FormWindow& w = windows.window(form);
        // Resized to its design size before `grab`, so the picture does not depend on the
        // offscreen screen.
        w.resize(w.designSize());
        w.grab().save(dir + "/" + name + ".png");
    };
    // First a picture of every form in its opening state, named after the form.
    for (ScreenModel* model : game.screens.all())
        save(model->formName(), QString::fromStdString(model->formName()));

    playToFirstRacePreparation();
    game.click(main_screen::kConstructorsStandings);
    save(kMainForm, QStringLiteral("Form1-preparation"));

    // Off to the circuit; a picture of the race window well into the race.
    host.answers = {true};
    game.click(main_screen::kConfirm);
    // `waitCount` is reset so that `onWait`'s `n` counts waits from this race start. Wait 400
    // falls during the race, and the clicks and grabs made there show the live race and points
    // windows.
    host.waitCount = 0;
    host.onWait = [&](int n) {
        if (n == 400) {
            game.click(race_screen::kPoints);
            save(kRaceForm, QStringLiteral("Form2-race"));
            save(kPointsForm, QStringLiteral("Form5-race"));
            game.click(race_screen::kReport);
            save(kRaceReportForm, QStringLiteral("RaceReport-live"));
        }
    };
    game.click(race_screen::kStart);
    // Cleared so that waits after the race do not repeat the captures.
    host.onWait = nullptr;
    save(kMainForm, QStringLiteral("Form1-after-race"));
    save(kRaceReportForm, QStringLiteral("RaceReport-after-race"));
    game.click(main_screen::kTitleOdds);
    auto& odds = static_cast<TitleOddsWindow&>(windows.window(kTitleOddsForm));
    ASSERT_TRUE(waitForOdds(odds));
    save(kTitleOddsForm, QStringLiteral("TitleOdds-after-race"));
    game.click(title_odds::kClose);

    // The next race, skipped in qualifying: its end as the player sees it.
    confirmUntil(Step::LeaveForRace);
    host.answers = {true};
    game.click(main_screen::kConfirm);
    ASSERT_TRUE(game.screens.race.shown());
    host.onWait = [&](int n) {
        // The first wait of the race presses skip; the second is the wait on "GOAL!", captured as
        // the skipped race's end.
        if (n == 1)
            game.click(race_screen::kSkip);
        else if (n == 2) // the wait on "GOAL!"
            save(kRaceForm, QStringLiteral("Form2-skipped-race-end"));
    };
    // Reset again so this race's waits are numbered from 1.
    host.waitCount = 0;
    game.click(race_screen::kStart);
    host.onWait = nullptr;
}

} // namespace
} // namespace velora

// Entry point: initialises GoogleTest, then either lists the tests or runs them inside a themed
// QApplication.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // ctest lists the cases by running this program; a list needs no windows, so it
    // works where no display can be opened.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // The QApplication is created only after the list check, so every actual test runs with one
    // application alive.
    QApplication app(argc, argv);
    // The game's theme is applied before any window is built, so widgets are styled as in the
    // game.
    velora::applyTheme(app);
    return RUN_ALL_TESTS();
}
