#include "QtHost.h"

#include "QuestionBox.h"

#include <QApplication>
#include <QEventLoop>
#include <QTime>
#include <QTimer>

#include <algorithm>

namespace velora {

void QtHost::waitMs(long ms) {
    if (ms <= 0 || ended_)
        return;
    // Clicks, timers and repaints are handled meanwhile; the loop sleeps in the
    // window system's poll until the timer ends it.
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(ms), &loop, &QEventLoop::quit);
    loop.exec();
}

void QtHost::pauseWithoutEvents(long ms) {
    // The window system's own events (the splash's expose and paint) still run: under a
    // window manager the splash is drawn only once mapped, after the pause has begun.
    // What the player does waits until the pause is over.
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(std::max(ms, 0L)), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool QtHost::askYesNo(const std::string& question) {
    return ask(question, QuestionBox::Answer::Yes, {});
}

bool QtHost::askYesNo(const std::string& question, const Caution& caution) {
    return ask(question, QuestionBox::Answer::No, caution.warning);
}

bool QtHost::ask(const std::string& question, QuestionBox::Answer enterAnswers,
                 const std::string& warning) {
    QWidget* parent = dialogParent_ ? dialogParent_() : nullptr;
    QuestionBox box(QString::fromStdString(question), parent, enterAnswers,
                    QString::fromStdString(warning));
    return box.ask();
}

double QtHost::secondsSinceMidnight() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void QtHost::endProgram() {
    ended_ = true;
    if (closeAll_)
        closeAll_();
    QCoreApplication::exit(0);
}

} // namespace velora
