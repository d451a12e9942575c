#pragma once
// The menu icon of the installed game: a chequered flag, drawn afresh for each size of
// the hicolor theme so that its squares fall on whole pixels and stay crisp.
#include <QImage>
#include <QString>

#include <vector>

// The sizes a desktop asks for, 16 to 256 px.
const std::vector<int>& hicolorSizes();

QImage makeHicolorIcon(int size);

// Writes FOLDER/NxN/velora.png for every size and reads each back to check it; returns
// the number of problems found.
int writeHicolorIcons(const QString& folder);
