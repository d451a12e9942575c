/*
 * Builds one game window from a screen model and its layout, then keeps the two in step. The
 * constructor records each placed control's design rectangle and look, makes the decorations,
 * creates and wires one widget per model control, adds key shortcuts and screen-reader names,
 * sizes the window, and only then registers the model observer. Player actions reach the game
 * through the lambdas of connectControl; a refusal syncs the widget back to the model and may show
 * a busy tip. Model changes return through the observer to sync or syncWindow, while relayout
 * rescales every rectangle from the design size on each resize.
 */
#include "FormWindow.h"

#include "ControlWidgets.h"
#include "ScreenFit.h"
#include "TextSize.h"
#include "presentation/screens/ControlDescriptions.h"
#include "presentation/screens/KeyShortcuts.h"
#include "presentation/screens/LiveDuringWaits.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QToolTip>

#include <algorithm>

namespace velora {
namespace {

// The game keeps window places in twips, fifteen to a pixel.
constexpr int kTwipsPerPixel = 15;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Built from data and size, because a string_view need not end in a null character.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

FormWindow::FormWindow(Game& game, ScreenModel& model, const WindowLayout& layout)
    : game_(game), model_(model), designSize_(layout.designSize) {
    setObjectName(qs(model.formName()));
    // With deletion on close turned off, closing only hides the window, so the observer lambda's
    // captured this stays valid.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Keyed by the control's name string; should two placements name one control, the later one
    // wins.
    for (const Placement& p : layout.placements) {
        rects_[p.control.str()] = p.rect;
        looks_[p.control.str()] = p.look;
    }
    // Caption decorations become centred labels; any other kind becomes a group box.
    for (const Decoration& d : layout.decorations) {
        if (d.kind == Decoration::Kind::Caption) {
            auto* caption = new QLabel(d.title, this);
            caption->setAlignment(Qt::AlignCenter);
            decorations_.emplace_back(caption, d.rect);
            continue;
        }
        auto* box = new QGroupBox(d.title, this);
        box->setProperty("look", "decoration");
        decorations_.emplace_back(box, d.rect);
    }
    // The order matters: addKeyShortcuts and nameControls find widgets through control(), so they
    // must follow buildControls. nameControls runs last, so a label's accessible name replaces any
    // shortcut tooltip it was given.
    buildControls();
    addKeyShortcuts();
    nameControls();
    // Without a valid minimum in the layout, half the design size is used: a 1280×800 design gives
    // 640×400.
    setMinimumSize(layout.minimumSize.isValid() ? layout.minimumSize : designSize_ / 2);
    resize(sizeForText(designSize_));
    // The first full refresh runs before the observer is added, so the widgets start with the
    // model's state.
    syncAll();
    // Window-level changes go to syncWindow; every other change carries a control name and goes to
    // sync.
    model_.addObserver([this](const ScreenModel&, const std::string& control, Change change) {
        if (change == Change::WindowShown || change == Change::WindowCaption ||
            change == Change::WindowPosition || change == Change::WindowToFront)
            syncWindow(change);
        else
            sync(control, change);
    });
}

QWidget* FormWindow::control(const std::string& name) const {
    auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

// The flag is set before close() so that closeEvent accepts at once, without asking the game.
void FormWindow::closeForGood() {
    closingForGood_ = true;
    close();
}

// Uses the screen under the point, then the primary screen. With no screen at all it falls back to
// the window's own size at the origin.
QRect FormWindow::availableArea(QPoint at) const {
    QScreen* s = QGuiApplication::screenAt(at);
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(QPoint(0, 0), size());
}

// Lays out again at once, so the new widget gets scaled geometry and font straight away.
void FormWindow::addOwnWidget(QWidget* widget, QRect designRect) {
    widget->setParent(this);
    ownWidgets_.emplace_back(widget, designRect);
    relayout();
}

void FormWindow::applyTextSize() {
    resize(sizeForText(designSize_));
    fitOnScreen();
}

void FormWindow::fitOnScreen() {
    // A model place of (0, 0) counts as no place given, and the window is centred instead.
    const bool placed = model_.left() != 0 || model_.top() != 0;
    const QPoint wanted = modelPlace();
    const QRect area = availableArea(wanted);
    // The size is fitted first, so that placeInside and centredIn work with the final size.
    resize(sizeToFit(size(), minimumSize(), area.size()));
    move(placed ? placeInside(wanted, size(), area) : centredIn(size(), area));
}

// Integer division truncates: left 1507 twips gives x 100.
QPoint FormWindow::modelPlace() const {
    return {model_.left() / kTwipsPerPixel, model_.top() / kTwipsPerPixel};
}

// Every control in the model gets a widget, including any the layout does not place; those take
// the Plain look.
void FormWindow::buildControls() {
    for (const std::string& name : model_.controlNames()) {
        const Control& c = model_.get(name);
        QWidget* w = createControl(name, c);
        w->setObjectName(qs(name));
        auto look = looks_.find(name);
        applyLook(w, look == looks_.end() ? Look::Plain : look->second);
        // Tall labels hold paragraphs (course notes, commentary): read from the top.
        if (auto* label = qobject_cast<QLabel*>(w);
            label && rects_.count(name) && rects_[name].height() >= 48)
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The widget is stored after it is wired; the lambdas capture the raw pointer, which the
        // window owns as the widget's parent.
        connectControl(name, w, c.kind);
        widgets_[name] = w;
    }
    // Frames are drawn behind the controls they hold.
    for (auto& [name, w] : widgets_)
        if (model_.get(name).kind == ControlKind::Frame)
            w->lower();
    // The group boxes are lowered after the frames, so they end up beneath the frames as well.
    // Caption labels keep their place in the stacking order.
    for (auto& [box, rect] : decorations_)
        if (qobject_cast<QGroupBox*>(box))
            box->lower();
}

// The name is unused; every kind is made by createControlWidget with the window as parent.
QWidget* FormWindow::createControl(const std::string&, const Control& c) {
    return createControlWidget(c.kind, this);
}

void FormWindow::connectControl(const std::string& name, QWidget* w, ControlKind kind) {
    // Copied by value into each lambda, so every handler names its form without reading the model
    // again.
    const std::string form = model_.formName();
    switch (kind) {
    case ControlKind::Button:
        connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [this, form, name, w] {
            if (!game_.click(form, name))
                explainRefusal(w);
        });
        break;
    // activated fires only on a choice by the player, so no syncing_ check is needed here.
    case ControlKind::Combo:
        connect(static_cast<QComboBox*>(w), &QComboBox::activated, this,
                [this, form, name, w](int index) {
                    if (!game_.choose(form, name, index)) {
                        sync(name, Change::ListIndex); // refused: back to what the game holds
                        explainRefusal(w);
                    }
                });
        break;
    case ControlKind::Slider:
        // valueChanged also fires when applyControlState sets the value, so syncing_ keeps those
        // updates from reaching the game as slides.
        connect(static_cast<QSlider*>(w), &QSlider::valueChanged, this,
                [this, form, name, w](int v) {
                    if (!syncing_ && !game_.slide(form, name, v)) {
                        sync(name, Change::Value); // refused (inside a pause): back where it was
                        explainRefusal(w);
                    }
                });
        break;
    case ControlKind::TextBox:
        // textEdited fires only on typing, not on setText, so model updates cannot echo back.
        connect(static_cast<QLineEdit*>(w), &QLineEdit::textEdited, this,
                [this, form, name, w](const QString& t) {
                    // toStdString converts to UTF-8.
                    if (!game_.type(form, name, t.toStdString())) {
                        sync(name, Change::Text);
                        explainRefusal(w);
                    }
                });
        break;
    default:
        break;
    }
}

// The window's keys: each presses its button as a click would (nothing while the
// button is disabled or hidden) and is shown in the button's tooltip. Esc closes the
// windows that only look or set, as their close box does.
void FormWindow::addKeyShortcuts() {
    for (const KeyShortcut& entry : keyShortcuts()) {
        // Entries for other forms are skipped, as are controls that have no widget here.
        if (entry.form != model_.formName())
            continue;
        const std::string name(entry.control.id);
        QWidget* w = control(name);
        if (!w)
            continue;
        // The tooltip is the action's description followed by the key's caption in full-width
        // parentheses.
        const QString what = fromView(entry.what) + QStringLiteral("（") +
                             fromView(keyCaption(entry.key)) + QStringLiteral("）");
        w->setToolTip(what);
        w->setAccessibleDescription(what);
        QList<QKeySequence> keys{QKeySequence(fromView(entry.key))};
        if (entry.key == "Return")
            keys.append(QKeySequence(Qt::Key_Enter)); // the keypad's
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, this);
            shortcut->setObjectName(QStringLiteral("shortcut:") + qs(name));
            connect(shortcut, &QShortcut::activated, this, [w] {
                // A shortcut bound to something that is not a button still sets the tooltip, but
                // its key does nothing.
                auto* button = qobject_cast<QPushButton*>(w);
                if (button && button->isEnabled() && button->isVisible())
                    button->click();
            });
        }
    }
    if (escapeCloses(model_.formName())) {
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        escape->setObjectName(QStringLiteral("escapeShortcut"));
        // Goes through close(), so closeEvent still lets the game refuse.
        connect(escape, &QShortcut::activated, this, &QWidget::close);
    }
}

// Names for screen readers where a control's text does not say what it is; a
// label's name is its tooltip too.
void FormWindow::nameControls() {
    for (const ControlDescription& entry : controlDescriptions()) {
        if (entry.form != model_.formName())
            continue;
        if (QWidget* w = control(std::string(entry.control.id))) {
            w->setAccessibleName(fromView(entry.name));
            // Only labels get the name as a tooltip, which replaces any tooltip set earlier.
            if (qobject_cast<QLabel*>(w))
                w->setToolTip(fromView(entry.name));
        }
    }
}

// A press refused because a sequence is still running gets a word beside the
// control; other refusals (a hidden or disabled control) need none.
void FormWindow::explainRefusal(QWidget* w) {
    if (!game_.insideWait())
        return;
    // The tip shows at the control's centre in screen coordinates and lasts 2500 ms.
    QToolTip::showText(w->mapToGlobal(w->rect().center()), fromView(kBusyRefusal), w, {}, 2500);
}

void FormWindow::relayout() {
    // Widths and heights scale independently, while fonts use the smaller factor. A 1280×800
    // design at 1920×900 gives sx 1.5, sy 1.125 and font scale 1.125, and the rectangle {16, 10,
    // 330, 38} becomes (24, 11, 495, 42).
    const double sx = double(width()) / designSize_.width();
    const double sy = double(height()) / designSize_.height();
    const double scale = std::min(sx, sy);
    auto map = [&](const QRect& r) {
        // Widths and heights are kept at least 1, so a thin strip such as the 8-pixel status bar
        // stays visible when scaled down.
        return QRect(int(r.x() * sx), int(r.y() * sy), std::max(1, int(r.width() * sx)),
                     std::max(1, int(r.height() * sy)));
    };
    for (auto& [name, w] : widgets_) {
        // operator[] gives a control with no placement an empty rectangle, which maps to a 1×1
        // widget at the origin.
        w->setGeometry(map(rects_[name]));
        auto look = looks_.find(name);
        scaleFont(w, look == looks_.end() ? Look::Plain : look->second, scale);
        // Pictures are drawn again because they are scaled to the widget's new size.
        if (model_.get(name).kind == ControlKind::Picture)
            showPicture(name);
    }
    for (auto& [box, rect] : decorations_) {
        box->setGeometry(map(rect));
        scaleFont(box, Look::Plain, scale);
    }
    for (auto& [own, rect] : ownWidgets_) {
        own->setGeometry(map(rect));
        scaleFont(own, Look::Plain, scale);
    }
}

void FormWindow::syncAll() {
    for (const std::string& name : model_.controlNames())
        sync(name, Change::Text); // a full refresh of the control
    syncWindow(Change::WindowCaption);
    syncWindow(Change::WindowPosition);
}

// The kind of change is ignored, and the control's whole state is applied again each time.
void FormWindow::sync(const std::string& name, Change) {
    auto it = widgets_.find(name);
    if (it == widgets_.end())
        return;
    syncing_ = true;
    auto look = looks_.find(name);
    // A control placed with the Hidden look is passed as always hidden, whatever the model says.
    bool hidden = look != looks_.end() && look->second == Look::Hidden;
    applyControlState(it->second, model_.get(name), hidden);
    syncing_ = false;
    // The picture is shown after syncing_ is cleared; it sends nothing to the game.
    if (model_.get(name).kind == ControlKind::Picture)
        showPicture(name);
}

void FormWindow::showPicture(const std::string& name) {
    auto it = widgets_.find(name);
    if (it != widgets_.end())
        showPictureFile(it->second, model_.get(name).picture);
}

void FormWindow::syncWindow(Change change) {
    if (change == Change::WindowCaption) {
        // An empty caption falls back to the program's name.
        setWindowTitle(model_.caption().empty() ? QStringLiteral("Velora Grand Prix")
                                                : qs(model_.caption()));
    } else if (change == Change::WindowPosition && !recordingPlace_ &&
               (model_.left() != 0 || model_.top() != 0)) {
        // The game placed the window: kept on the screen, should the place be off it.
        const QPoint place = placeInside(modelPlace(), size(), availableArea(modelPlace()));
        // Moves only when the place differs. A needless move would raise a move event and write
        // the place back to the model.
        if (place != pos())
            move(place);
    } else if (change == Change::WindowToFront && isVisible()) {
        // Only a visible window is raised and activated.
        raise();
        activateWindow();
    }
    // Showing and hiding is the window manager's work.
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (isVisible())
        recordPlace();
}

// A window placed before it is shown got its move event while hidden: its place is
// read again once it is on the screen, so the game knows it from the start.
void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    recordPlace();
}

// Where the player put the window is where it stays, even partly off the screen.
void FormWindow::recordPlace() {
    recordingPlace_ = true;
    // setPosition takes top before left, both in twips: a window at (100, 200) records top 3000
    // and left 1500. While recordingPlace_ is set, syncWindow ignores the resulting position
    // change.
    model_.setPosition(y() * kTwipsPerPixel, x() * kTwipsPerPixel);
    recordingPlace_ = false;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The close box and Escape both ask the game, unless the game is over; an ignored event leaves
    // the window open.
    if (closingForGood_ || game_.requestClose(model_.formName()))
        event->accept();
    else
        event->ignore();
}

} // namespace velora
