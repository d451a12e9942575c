#pragma once
// The player's text size, 100 to 150 %: every window opens that much larger than it
// is drawn, layout and type together, and is scaled down as always where the screen
// is smaller. Kept in the program's settings, not in the save.
#include <QSize>

namespace velora {

inline constexpr int kTextSizes[] = {100, 115, 125, 150};

int textSizePercent();
void setTextSizePercent(int percent);
// The size a window drawn for the design size opens at.
QSize sizeForText(QSize designSize);

} // namespace velora
