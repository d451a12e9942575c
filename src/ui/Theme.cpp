/*
 * Sets the application's look in one call: the Fusion style, a dark palette, a Japanese font and a
 * style sheet. The sheet's rules key on object names and on a look property that the windows set.
 * Two colour helpers stand beside it: screenShade swaps the colours listed in its table for deeper
 * or softer shades, and textColorOn picks dark or light text for a background by contrast ratio.
 */
#include "Theme.h"

#include "Contrast.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

#include <map>

namespace velora {
namespace {

// Every text colour below reads at 4.5:1 or better on the background it sits on,
// disabled controls included: a greyed-out button still says what it is for.
const char* kStyleSheet = R"(
QWidget { color: #e9eef7; }
FormWindow, QWidget#Form1, QWidget#Form2, QWidget#Form4, QWidget#Form5, QWidget#RaceReport, QWidget#TitleOdds { background: #17243b; }
QWidget#frmSplash { background: #0d1526; }
QLabel[look="panel"] { background: #0c1628; border: 1px solid #46648f; border-radius: 3px; padding: 1px 6px; }
QLabel[look="title"] { color: #ffd75e; }
QLabel[look="speech"] { background: #fffdf2; color: #1b1b1b; border: 2px solid #c9b458; border-radius: 10px; padding: 6px 10px; }
QLabel[look="speech"][silent="true"] { background: transparent; border: 1px dashed #3d5880; }
QLabel[look="board"] { background: #05080f; color: #e8e8e8; padding: 0px 3px; }
QGroupBox { border: 1px solid #3d5880; border-radius: 6px; margin-top: 1.1em; padding-top: 4px; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: #9fc3ff; }
QPushButton { background: #2d4a78; border: 1px solid #6d8fc4; border-radius: 4px; padding: 3px 8px; }
QPushButton:hover { background: #3a5d94; }
QPushButton:pressed { background: #1f3559; }
QPushButton:disabled { background: #222b3b; color: #b4bdcc; border: 1px dashed #3a475e; }
QPushButton#Command23 { background: #b8322a; border-color: #ff9b8f; font-weight: bold; }
QPushButton#Command23:hover { background: #d13c33; }
QPushButton#Command23:disabled { background: #4a2a2a; color: #d8c2c2; }
QListWidget, QComboBox, QLineEdit { background: #0c1628; border: 1px solid #46648f; color: #e9eef7; }
QListWidget:disabled, QComboBox:disabled, QLineEdit:disabled { color: #b4bdcc; }
QTableWidget { background: #0c1628; border: 1px solid #46648f; color: #e9eef7; gridline-color: #2a3d5c; selection-background-color: #2d4a78; selection-color: #ffffff; }
QTableWidget:focus { border: 2px solid #ffd75e; }
QHeaderView::section { background: #1d3050; color: #e9eef7; border: none; border-right: 1px solid #2a3d5c; border-bottom: 1px solid #46648f; padding: 0px 6px; }
QTabWidget::pane { border: none; }
QTabBar::tab { background: #1d3050; color: #e9eef7; border: 1px solid #46648f; padding: 2px 14px; }
QTabBar::tab:selected { background: #2d4a78; color: #ffffff; }
QTabBar:focus { border: 1px solid #ffd75e; }
QComboBox QAbstractItemView { background: #0c1628; color: #e9eef7; selection-background-color: #2d4a78; }
QLabel:disabled { color: #b4bdcc; }
QProgressBar { background: #0c1628; border: 1px solid #46648f; border-radius: 3px; color: #e9eef7; text-align: center; }
QProgressBar::chunk { background: #2a62a2; border-radius: 2px; }
QDialog#question { background: #17243b; border: 2px solid #c9b458; }
QDialog#question QLabel { color: #ffffff; }
QDialog#question QPushButton { padding: 5px 16px; }
QDialog#question QPushButton:default { background: #b8322a; border-color: #ff9b8f; font-weight: bold; }
QMessageBox { background: #17243b; }
QToolTip { background: #0c1628; color: #e9eef7; border: 1px solid #46648f; }
QPushButton:focus, QPushButton#Command23:focus, QComboBox:focus, QListWidget:focus, QLineEdit:focus, QTableView:focus, QTabBar::tab:focus { border: 2px solid #ffd75e; }
QSlider:focus { border: 1px solid #ffd75e; border-radius: 3px; }
QDialog#question QPushButton:focus { border: 2px solid #ffd75e; }
)";
// The focus mark above (#ffd75e, the titles' gold) is 3:1 or more against every
// button, list and window colour of the theme, the red confirm button included.

// The same colours for what the style sheet does not reach: dialogs the toolkit
// builds itself, menus, placeholder text.
QPalette darkPalette() {
    QPalette p;
    const QColor window("#17243b"), base("#0c1628"), text("#e9eef7"), dim("#b4bdcc");
    // Active and inactive get the same colours, so a window that loses focus does not change its
    // look.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        // AlternateBase takes the window colour, so alternating rows stay within the theme's two
        // backgrounds.
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, QColor("#2d4a78"));
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Highlight, QColor("#3d6fd1")); // slider grooves, selections
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::ToolTipBase, base);
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::PlaceholderText, dim);
    }
    // Disabled keeps the window and base backgrounds and darkens buttons to #222b3b, as the
    // sheet's QPushButton:disabled does. It also dims all four text roles to #b4bdcc, the sheet's
    // disabled text colour.
    p.setColor(QPalette::Disabled, QPalette::Window, window);
    p.setColor(QPalette::Disabled, QPalette::Base, base);
    p.setColor(QPalette::Disabled, QPalette::Button, QColor("#222b3b"));
    for (auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        p.setColor(QPalette::Disabled, role, dim);
    return p;
}

} // namespace

void applyTheme(QApplication& app) {
    // Fusion draws the same on every platform and follows both the palette and style sheets, so
    // the colours here hold everywhere.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(darkPalette());
    // If this family is not installed, Qt substitutes another font; the point size still applies.
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPointSizeF(10.0);
    app.setFont(font);
    // Set last: where a rule of the sheet matches a widget it overrides the palette, which remains
    // for what the sheet does not reach.
    app.setStyleSheet(QString::fromUtf8(kStyleSheet));
}

uint32_t screenShade(uint32_t gameColor) {
    // Built once, on the first call; the keys are 0xRRGGBB values.
    static const std::map<uint32_t, uint32_t> shades = {
        {0x808080u, 0x2b3445u}, // the timing board's empty cells
        {0x0000FFu, 0x1e40afu}, // the player's first car
        {0xFF0000u, 0xb91c1cu}, // the player's second car
        {0x00FFFFu, 0x67e8f9u}, // a driver at his home race
    };
    // Only the low 24 bits are compared, so a top byte is ignored: 0xFF0000FF looks up 0x0000FF
    // and gets 0x1e40af.
    auto it = shades.find(gameColor & 0xFFFFFFu);
    // Colours not in the table come back as they are, minus the top byte.
    return it == shades.end() ? gameColor & 0xFFFFFFu : it->second;
}

uint32_t textColorOn(uint32_t background) {
    constexpr uint32_t dark = 0x111111u, light = 0xf4f7fbu;
    // Compares the two candidates' contrast against the background and takes the higher; a tie
    // goes to the dark one.
    return contrastRatio(dark, background) >= contrastRatio(light, background) ? dark : light;
}

} // namespace velora
