// Draws every picture the game shows and writes them into one folder.
//
//   picture-maker OUTPUT_FOLDER
//   picture-maker --hicolor ICON_FOLDER   (the menu icon, HicolorIcons.cpp)
//
// All art is made with QPainter, one file per kind of picture. Qt writes the JPEG files;
// the GIF and ICO files are written by the project's own encoders (GifEncoder.cpp,
// IcoEncoder.cpp), and every one is read back with Qt to check it.

#include "Announcer.h"
#include "CourseMaps.h"
#include "Drivers.h"
#include "Engine.h"
#include "FlagIcon.h"
#include "HicolorIcons.h"
#include "Painting.h"
#include "PictureFiles.h"
#include "Secretary.h"
#include "Splash.h"
#include "TeamCars.h"
#include "Tyre.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <string_view>

using namespace pictures;

namespace {

// Every picture of pic/, under the names the game looks for.
void writeGamePictures(const QString& dir) {
    auto out = [&](const QString& name) { return QDir(dir).filePath(name); };
    // The splash is shown at its drawn size and never enlarged: twice the pixels serve a
    // 2x screen. The other pictures are drawn at about twice the size shown in a window
    // of its designed size, and stored with half as many pixels again, for 2x screens
    // and enlarged windows alike.
    constexpr double kSplashDetail = 2.0, kDetail = 1.5;
    saveJpeg(detailed(kSplashDetail, makeSplash), out("splash.jpg"));
    for (int t = 0; t < 10; ++t)
        saveJpeg(detailed(kDetail, [t] { return makeTeamCar(t); }), out(QString("i%1.jpg").arg(t)));
    saveJpeg(detailed(kDetail, makeNoTeam), out("i10.jpg"));
    for (int d = 0; d < 30; ++d)
        saveGif(detailed(kDetail, [d] { return makeDriver(d); }), out(QString("%1.gif").arg(d)));
    saveGif(detailed(kDetail, makeNoDriver), out("40.gif"));
    saveGif(detailed(kDetail, makeSecretary), out("hisyo.gif"));
    saveGif(detailed(kDetail, makeAnnouncer), out("ana.gif"));
    for (int c = 0; c < 18; ++c)
        saveGif(detailed(kDetail, [c] { return makeCourse(c); }), out(QString("f%1.gif").arg(c)));
    saveIco(flagSizes(), out("f20.ico"));
    saveJpeg(detailed(kDetail, makeEngine), out("engine.jpg"));
    saveJpeg(detailed(kDetail, makeTyre), out("tyre.jpg"));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::string_view(argv[1]) == "--hicolor")
        return writeHicolorIcons(QString::fromLocal8Bit(argv[2])) == 0 ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture-maker OUTPUT_FOLDER\n"
                             "       picture-maker --hicolor ICON_FOLDER\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "picture-maker: cannot create %s\n", argv[1]);
        return 1;
    }
    writeGamePictures(dir);
    if (problemCount()) {
        std::fprintf(stderr, "picture-maker: %d problem(s)\n", problemCount());
        return 1;
    }
    std::printf("picture-maker: wrote every picture to %s\n", argv[1]);
    return 0;
}
