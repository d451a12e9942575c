#pragma once
// One game window as a thin view of its screen model: a widget per control, named
// by the control's name, placed by the window's layout and kept in step with the
// model through its observer. Clicks, choices, slides and typing go to the game;
// no rule lives here.
#include "WindowLayout.h"
#include "presentation/Game.h"

#include <QWidget>

#include <map>
#include <string>

namespace velora {

class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow(Game& game, ScreenModel& model, const WindowLayout& layout);

    ScreenModel& model() { return model_; }
    // The size the window's layout is drawn for.
    QSize designSize() const { return designSize_; }
    // The widget of a control, or nullptr.
    QWidget* control(const std::string& name) const;
    QWidget* control(ControlName name) const { return control(name.str()); }
    // The game is over: the close box no longer asks the game.
    void closeForGood();
    // Scales the window down to the free area of its screen when it is too large
    // there, and puts it at its place (or in the middle when the game gave none).
    void fitOnScreen();
    // Opens again at the size the player's text size asks for (TextSize.h).
    void applyTextSize();

protected:
    // A widget of the window's own, not a control of the game (a setting of the
    // program), placed and scaled with the layout.
    void addOwnWidget(QWidget* widget, QRect designRect);
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void addKeyShortcuts();
    void nameControls();
    QWidget* createControl(const std::string& name, const Control& control);
    void connectControl(const std::string& name, QWidget* widget, ControlKind kind);
    void relayout();
    void explainRefusal(QWidget* w);
    void sync(const std::string& name, Change change);
    void syncAll();
    void syncWindow(Change change);
    void showPicture(const std::string& name);
    void recordPlace();
    QPoint modelPlace() const;
    QRect availableArea(QPoint at) const;

    Game& game_;
    ScreenModel& model_;
    std::map<std::string, QRect> rects_;
    std::map<std::string, Look> looks_;
    std::map<std::string, QWidget*> widgets_;
    std::vector<std::pair<QWidget*, QRect>> decorations_;
    std::vector<std::pair<QWidget*, QRect>> ownWidgets_;
    QSize designSize_;     // the size the layout is drawn for; the window scales from it
    bool syncing_ = false; // model → widget updates must not echo back as user actions
    bool closingForGood_ = false;
    bool recordingPlace_ = false; // the window's own place going to the model, not a request
};

} // namespace velora
