#pragma once
// Making and updating the widget of one control kind: what a button, label,
// picture, list, combo, slider, text box or frame looks like in this game.
#include "WindowLayout.h"
#include "presentation/screens/ScreenModel.h"

#include <QWidget>

#include <string>

namespace velora {

QWidget* createControlWidget(ControlKind kind, QWidget* parent);
void applyLook(QWidget* widget, Look look);
// Font size for the window's current scale; some looks are larger than body text.
void scaleFont(QWidget* widget, Look look, double scale);
// Mirrors the control's text, items, value, colours and flags; signals are blocked.
void applyControlState(QWidget* widget, const Control& control, bool alwaysHidden);
// Shows the picture file scaled into the widget, keeping its proportions.
void showPictureFile(QWidget* widget, const std::string& path);

} // namespace velora
