#pragma once
// Where each control of a window sits, in the window's design size. Windows scale
// the whole layout when resized, so a larger window shows larger, not emptier.
#include "presentation/screens/ControlName.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <span>

namespace velora {

enum class Look {
    Plain,  // text on the window
    Panel,  // a sunken display field
    Title,  // large bold heading
    Speech, // a speech bubble: what someone says
    Board,  // a timing-board cell: monospaced, on dark
    Large,  // a list read at a glance: type larger than the windows' own
    Hidden, // kept for the rules, never on screen (a list used only for sorting)
};

struct Placement {
    ControlName control;
    QRect rect;
    Look look = Look::Plain;
};

// A titled box drawn behind a group of controls, or a caption beside one (a
// slider's ends); decoration only.
struct Decoration {
    QString title;
    QRect rect;
    enum class Kind { Box, Caption } kind = Kind::Box;
};

struct WindowLayout {
    QSize designSize;
    std::span<const Placement> placements;
    std::span<const Decoration> decorations;
    QSize minimumSize;
};

} // namespace velora
