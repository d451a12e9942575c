// Every text the player is shown must be readable on what is really behind it: the
// five windows in a game under way and a question box, drawn by the real theme, with
// each label, button, list, text box and question read from the drawn pixels.
#include "Contrast.h"
#include "QuestionBox.h"
#include "UiFixture.h"
#include "presentation/management/TitleOddsScreen.h"
#include "presentation/race/TimingBoard.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/RaceScreenControls.h"
#include "presentation/screens/SettingsControls.h"
#include "presentation/screens/TitleOddsControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <functional>
#include <memory>
#include <sstream>

namespace velora {
namespace {

// Takes a widget's text away and returns how to put it back; empty when the widget
// shows no text.
std::function<void()> blankText(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->property("picture").toBool() || label->text().isEmpty())
            return {};
        const QString text = label->text();
        label->setText(QString());
        return [label, text] { label->setText(text); };
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return {};
        const QString text = button->text();
        button->setText(QString());
        return [button, text] { button->setText(text); };
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        if (list->count() == 0)
            return {};
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) {
            texts << list->item(i)->text();
            list->item(i)->setText(QString());
        }
        return [list, texts] {
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setText(texts[i]);
        };
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->text().isEmpty())
            return {};
        const QString text = edit->text();
        edit->setText(QString());
        return [edit, text] { edit->setText(text); };
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (combo->currentText().isEmpty() && combo->placeholderText().isEmpty())
            return {};
        const int index = combo->currentIndex();
        const QString placeholder = combo->placeholderText();
        combo->setCurrentIndex(-1);
        combo->setPlaceholderText(QString());
        return [combo, index, placeholder] {
            combo->setPlaceholderText(placeholder);
            combo->setCurrentIndex(index);
        };
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        if (box->title().isEmpty())
            return {};
        const QString title = box->title();
        box->setTitle(QString());
        return [box, title] { box->setTitle(title); };
    }
    return {};
}

struct Reading {
    double contrast = 1.0; // of the text's own colour on what is behind it
    int textPixels = 0;
};

// The window is drawn with and without the widget's text; the pixels that differ
// are the text, each compared with the pixel behind it. The text is drawn without
// smoothing for this, so its pixels have the text's own colour, however thin the
// strokes of a small font are.
Reading readText(QWidget* window, QWidget* w, const std::function<void()>& restore) {
    const QFont font = w->font();
    QFont sharp = font;
    sharp.setStyleStrategy(QFont::NoAntialias);
    w->setFont(sharp);
    const QImage without = window->grab().toImage();
    restore();
    const QImage with = window->grab().toImage();
    w->setFont(font);
    const double ratio = with.devicePixelRatio();
    const QRect area = QRect(QPointF(w->mapTo(window, QPoint(0, 0)) * ratio).toPoint(),
                             QSizeF(QSizeF(w->size()) * ratio).toSize()) &
                       with.rect();
    Reading r;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb text = with.pixel(x, y), behind = without.pixel(x, y);
            if (text == behind)
                continue;
            ++r.textPixels;
            r.contrast = std::max(r.contrast, contrastRatio(text & 0xFFFFFFu, behind & 0xFFFFFFu));
        }
    return r;
}

// Every readable text of a shown window, as "Form.Control 'text' 2.1:1" lines for
// those below 4.5:1 or not drawn at all. Also counts the texts read.
std::vector<std::string> unreadableTexts(QWidget* window, int& textsRead) {
    std::vector<std::string> faults;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->size().isEmpty())
            continue;
        // The pieces a combo or list is made of are read with it.
        if (qobject_cast<QComboBox*>(w->parentWidget()) ||
            qobject_cast<QListWidget*>(w->parentWidget()))
            continue;
        const std::function<void()> restore = blankText(w);
        if (!restore)
            continue;
        const Reading r = readText(window, w, restore);
        ++textsRead;
        if (r.textPixels == 0 || r.contrast < kReadableContrast) {
            std::ostringstream line;
            line << window->objectName().toStdString() << "." << w->objectName().toStdString()
                 << " (" << w->metaObject()->className() << ") " << r.contrast << ":1, "
                 << r.textPixels << " text pixels";
            faults.push_back(line.str());
        }
    }
    return faults;
}

void expectReadable(QWidget* window, int minimumTexts) {
    SCOPED_TRACE(window->objectName().toStdString());
    ASSERT_TRUE(window->isVisible());
    int read = 0;
    for (const std::string& fault : unreadableTexts(window, read))
        ADD_FAILURE() << "unreadable: " << fault;
    EXPECT_GE(read, minimumTexts) << "too few texts found to read";
}

bool boardShows(const Game& game, uint32_t color) {
    for (int rank = 0; rank < 20; ++rank)
        for (const RaceControl* column : {race_screen::kBoardDriver, race_screen::kBoardTime})
            if (game.screens.race.get(column[rank]).backColor == color)
                return true;
    return false;
}

class Contrast : public Fixture {};

TEST_F(Contrast, TheQuestionBoxIsReadable) {
    FormWindow& main = windows.window(kMainForm);
    auto box = std::make_unique<QuestionBox>(QStringLiteral("セーブしますか？"), &main);
    box->show();
    expectReadable(box.get(), 3);
    // Large enough to read at a glance.
    auto* question = box->findChild<QLabel*>(QStringLiteral("questionText"));
    ASSERT_NE(question, nullptr);
    EXPECT_GE(QFontInfo(question->font()).pixelSize(), 1.4 * QFontInfo(main.font()).pixelSize());
}

// The focus mark: the frame round the control in focus stands 3:1 or more against
// the control's own fill and against the window around it.
TEST_F(Contrast, TheFocusMarkStandsOut) {
    FormWindow& main = windows.window(kMainForm);
    main.show();
    main.activateWindow();
    QApplication::setActiveWindow(&main);
    auto rgb = [](const QImage& image, QPoint at) { return image.pixel(at) & 0xFFFFFFu; };
    const QImage window = main.grab().toImage();
    for (MainControl control : {main_screen::kSettings, main_screen::kConfirm,
                                main_screen::kConstructorsStandings, main_screen::kStandingsList}) {
        SCOPED_TRACE(control.str());
        QWidget* w = main.control(control);
        w->setEnabled(true);
        w->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(w->hasFocus());
        const QImage focused = w->grab().toImage();
        const int middle = focused.height() / 2;
        const uint32_t mark = rgb(focused, {0, middle});
        const uint32_t fill = rgb(focused, {6, middle});
        const uint32_t around = rgb(window, w->geometry().topLeft() + QPoint(-3, middle));
        EXPECT_GE(contrastRatio(mark, fill), 3.0) << std::hex << mark << " on " << fill;
        EXPECT_GE(contrastRatio(mark, around), 3.0) << std::hex << mark << " by " << around;
    }
}

TEST_F(Contrast, EveryWindowOfAGameUnderWayIsReadable) {
    windows.window(kSplash).show();
    expectReadable(&windows.window(kSplash), 3);
    windows.window(kSplash).hide();

    playToFirstRacePreparation();
    game.click(main_screen::kConstructorsStandings); // the standings list
    game.click(main_screen::kFirstDriverCondition);  // the first driver talks
    expectReadable(&windows.window(kMainForm), 40);

    game.click(main_screen::kSettings); // settings, with a name in a text box
    game.click(settings_screen::kTeamNext);
    expectReadable(&windows.window(kSettingsForm), 20);
    game.click(settings_screen::kClose);

    // The title odds, with the player's lines marked.
    game.oddsCache.settings.simulations = 16;
    game.click(main_screen::kTitleOdds);
    game.oddsCache.computation.wait();
    pollTitleOdds(game);
    ASSERT_FALSE(game.screens.titleOdds.get(title_odds::kDriverList).markedItems.empty());
    expectReadable(&windows.window(kTitleOddsForm), 10);
    game.click(title_odds::kClose);

    // Off to the race, where one driver of each car's colour races at home.
    const std::string& home = game.tables.courses.at(game.state.round).country;
    game.driver(game.playerTeam().firstDriver).nationality = home;
    game.driver(game.team(game.state.playerTeam == 0 ? 1 : 0).firstDriver).nationality = home;
    host.answers = {true};
    game.click(main_screen::kConfirm);
    host.waitCount = 0;
    bool checked = false;
    // The wait after the last row of lap 14: the whole board is filled.
    const int lastRowOfALap = 25 + 1 + 20 * 13 + 20;
    host.onWait = [&](int n) {
        if (n != lastRowOfALap || checked)
            return;
        checked = true;
        EXPECT_TRUE(boardShows(game, kBlue)) << "the first driver's row";
        EXPECT_TRUE(boardShows(game, kRed)) << "the second driver's row";
        EXPECT_TRUE(boardShows(game, kCyan)) << "a home driver's name";
        EXPECT_TRUE(boardShows(game, kButtonShadow)) << "a plain row";
        game.click(race_screen::kPoints);
        expectReadable(&windows.window(kRaceForm), 150);
        expectReadable(&windows.window(kPointsForm), 4);
    };
    game.click(race_screen::kStart);
    host.onWait = nullptr;
    EXPECT_TRUE(checked);
}

} // namespace
} // namespace velora
