// A new game played to the end of its first race with the keyboard alone: Tab to a
// button and Space to press it, Enter for the secretary's confirm, the race's start
// and every question's default answer, and the race's own keys.
#include "UiFixture.h"
#include "presentation/race/Orders.h"
#include "presentation/screens/MainScreenControls.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace velora {
namespace {

class KeyboardPlay : public Fixture {
protected:
    // A real question box, answered by Enter as soon as it is up.
    void SetUp() override {
        Fixture::SetUp();
        answerer_.setInterval(10);
        QObject::connect(&answerer_, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                QTest::keyClick(box, Qt::Key_Return);
        });
        answerer_.start();
    }

    // The window the keys go to, as a window manager would focus it: at first, and
    // again when a question box closes (the offscreen platform has no manager).
    void focus(const char* form) {
        form_ = form;
        FormWindow& w = windows.window(form);
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QCoreApplication::processEvents();
        ASSERT_TRUE(w.isVisible()) << form;
        ASSERT_EQ(QApplication::activeWindow(), &w) << form;
    }
    void press(Qt::Key key) {
        if (!QApplication::activeWindow() && !QApplication::activeModalWidget())
            focus(form_);
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget()
                                                  : QApplication::activeWindow();
        ASSERT_NE(to, nullptr);
        QTest::keyClick(to, key);
    }
    void enterUntil(Step step) {
        for (int i = 0; i < 200 && game.state.dialogueStep != stepNumber(step); ++i)
            press(Qt::Key_Return);
        ASSERT_EQ(game.state.dialogueStep, stepNumber(step));
    }
    // Tab round the window to the button, then Space, as often as asked.
    void tabToAndPress(MainControl control, int times = 1) {
        QWidget* target = windows.window(kMainForm).control(control);
        for (int i = 0; i < 200 && QApplication::focusWidget() != target; ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), target) << control.str() << " is out of Tab's reach";
        for (int i = 0; i < times; ++i)
            press(Qt::Key_Space);
    }

private:
    QTimer answerer_;
    const char* form_ = kMainForm;
};

TEST_F(KeyboardPlay, FromANewGameToTheEndOfTheFirstRace) {
    host.shortWaits = true;
    host.realQuestions = true;
    focus(kMainForm);
    enterUntil(Step::BuyTeam);
    tabToAndPress(main_screen::kTeamNext, 3);
    press(Qt::Key_Return); // bought: the question's Yes is Enter too
    enterUntil(Step::NegotiateFirstSeat);
    tabToAndPress(main_screen::kFirstDriverPrevious);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    tabToAndPress(main_screen::kSecondDriverPrevious, 2);
    press(Qt::Key_Return);
    enterUntil(Step::NegotiateTestSeat);
    tabToAndPress(main_screen::kTestDriverPrevious);
    press(Qt::Key_Return);
    enterUntil(Step::GoToFirstCircuit);
    press(Qt::Key_Return); // off to the circuit
    ASSERT_TRUE(game.screens.race.shown());

    // The race: the first car's pace up once it runs, then the skip to the result.
    focus(kRaceForm);
    int paceAfterQ = 0;
    host.waitCount = 0;
    host.onWait = [&](int n) { // keys between the race's steps, where the player presses them
        if (n == 200) {
            const int before = game.race.orderLevel1;
            press(Qt::Key_Q);
            paceAfterQ = game.race.orderLevel1 - before;
            auto* shown = windows.window(kRaceForm).findChild<QLabel*>("LabelPace1");
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->text().toStdString(),
                      paceStepText(game.race, 0)); // the window shows the new step
        } else if (n == 300) {
            press(Qt::Key_F8);
        }
    };
    press(Qt::Key_Return); // the start; the race runs inside it
    host.onWait = nullptr;
    EXPECT_TRUE(game.raceRecord.finished());
    EXPECT_EQ(paceAfterQ, 1) << "Q is the first car's pace up";
    EXPECT_FALSE(host.questions.empty());
}

} // namespace
} // namespace velora
