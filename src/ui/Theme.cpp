#include "Theme.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

namespace velora {
namespace {

const char* kStyleSheet = R"(
QWidget { color: #e9eef7; }
FormWindow, QWidget#Form1, QWidget#Form2, QWidget#Form4, QWidget#Form5 { background: #17243b; }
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
QPushButton:disabled { background: #222f45; color: #65728a; border-color: #35445e; }
QPushButton#Command23 { background: #b8322a; border-color: #ff9b8f; font-weight: bold; }
QPushButton#Command23:hover { background: #d13c33; }
QPushButton#Command23:disabled { background: #4a2a2a; color: #9a7a7a; }
QListWidget, QComboBox, QLineEdit { background: #0c1628; border: 1px solid #46648f; color: #e9eef7; }
QComboBox QAbstractItemView { background: #0c1628; color: #e9eef7; selection-background-color: #2d4a78; }
QLabel:disabled { color: #8090a8; }
)";

} // namespace

void applyTheme(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPointSizeF(10.0);
    app.setFont(font);
    app.setStyleSheet(QString::fromUtf8(kStyleSheet));
}

} // namespace velora
