#include "ControlWidgets.h"

#include "Theme.h"

#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmapCache>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>

#include <algorithm>

namespace velora {
namespace {

constexpr double kBodyPointSize = 10.0;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QString colorName(uint32_t rgb) {
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFFu, 6, 16, QChar('0'));
}

const char* lookName(Look look) {
    switch (look) {
    case Look::Panel:
        return "panel";
    case Look::Title:
        return "title";
    case Look::Speech:
        return "speech";
    case Look::Board:
        return "board";
    case Look::Hidden:
        return "hidden";
    case Look::Large:
        return "large";
    case Look::Plain:
        break;
    }
    return "plain";
}

double fontFactor(Look look) {
    switch (look) {
    case Look::Title:
        return 1.45;
    case Look::Speech:
        return 1.25;
    case Look::Large:
        return 1.15;
    default:
        return 1.0;
    }
}

// Refills a list or combo only when its entries differ from the control's.
template <typename Widget, typename TextAt>
void syncEntries(Widget* widget, const Control& c, TextAt textAt) {
    QStringList items;
    for (const std::string& item : c.items)
        items << qs(item);
    QStringList shown;
    for (int i = 0; i < widget->count(); ++i)
        shown << textAt(i);
    if (shown != items) {
        widget->clear();
        widget->addItems(items);
    }
}

// The marked entries (the player's own lines) stand out in amber, in bold; the others
// keep the list's own type and colours.
void syncMarks(QListWidget* list, const Control& c) {
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        if (!std::binary_search(c.markedItems.begin(), c.markedItems.end(), i)) {
            for (int role : {Qt::FontRole, Qt::BackgroundRole, Qt::ForegroundRole})
                item->setData(role, QVariant());
            continue;
        }
        QFont bold = list->font();
        bold.setBold(true);
        item->setFont(bold);
        item->setBackground(QColor(0x4a, 0x3a, 0x0c));
        item->setForeground(QColor(0xff, 0xe8, 0xa3));
    }
}

void syncItems(QListWidget* list, const Control& c) {
    syncEntries(list, c, [list](int i) { return list->item(i)->text(); });
    syncMarks(list, c);
    list->setCurrentRow(c.listIndex);
}

void syncItems(QComboBox* combo, const Control& c) {
    syncEntries(combo, c, [combo](int i) { return combo->itemText(i); });
    combo->setCurrentIndex(c.listIndex);
    // A combo with nothing chosen shows its caption as a hint, as the game's combos do.
    combo->setPlaceholderText(qs(c.text));
}

// The game's colours are shown in the theme's shades, and text on a coloured
// background takes whichever of dark or light reads best on it.
void syncColors(QWidget* w, const Control& c) {
    QString style;
    if (c.backColor != kDefaultColor)
        style += QStringLiteral("background-color: %1;").arg(colorName(screenShade(c.backColor)));
    if (c.foreColor != kDefaultColor)
        style += QStringLiteral("color: %1;").arg(colorName(c.foreColor));
    else if (c.backColor != kDefaultColor)
        style += QStringLiteral("color: %1;").arg(colorName(textColorOn(screenShade(c.backColor))));
    if (w->styleSheet() != style)
        w->setStyleSheet(style);
}

// An empty speech bubble fades to an outline: nobody is talking.
void markSilent(QLabel* label, bool silent) {
    if (label->property("look").toString() != QLatin1String("speech") ||
        label->property("silent").toBool() == silent)
        return;
    label->setProperty("silent", silent);
    // Polishing again gives the label the style sheet's font: its own size for its
    // look and the window's scale is put back.
    const QFont font = label->font();
    label->style()->unpolish(label);
    label->style()->polish(label);
    label->setFont(font);
}

} // namespace

QWidget* createControlWidget(ControlKind kind, QWidget* parent) {
    switch (kind) {
    case ControlKind::Button: {
        auto* b = new QPushButton(parent);
        b->setFocusPolicy(Qt::StrongFocus);
        return b;
    }
    case ControlKind::Picture: {
        auto* l = new QLabel(parent);
        l->setAlignment(Qt::AlignCenter);
        l->setProperty("picture", true);
        return l;
    }
    case ControlKind::List:
    case ControlKind::SortedList: {
        auto* l = new QListWidget(parent);
        l->setSelectionMode(QAbstractItemView::NoSelection);
        l->setFocusPolicy(Qt::NoFocus);
        return l;
    }
    case ControlKind::Combo:
        return new QComboBox(parent);
    case ControlKind::Slider: {
        auto* s = new QSlider(Qt::Horizontal, parent);
        s->setTickPosition(QSlider::TicksBelow);
        s->setPageStep(1);
        return s;
    }
    case ControlKind::TextBox:
        return new QLineEdit(parent);
    case ControlKind::Frame:
        return new QGroupBox(parent);
    case ControlKind::Progress: {
        auto* p = new QProgressBar(parent);
        p->setTextVisible(true);
        p->setFormat(QStringLiteral("%p%"));
        return p;
    }
    case ControlKind::Label:
        break;
    }
    auto* l = new QLabel(parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

void applyLook(QWidget* w, Look look) {
    w->setProperty("look", lookName(look));
    if (auto* l = qobject_cast<QLabel*>(w); l && look == Look::Board)
        l->setWordWrap(false);
    if (auto* l = qobject_cast<QLabel*>(w); l && look == Look::Speech)
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void scaleFont(QWidget* w, Look look, double scale) {
    QFont f = w->font();
    f.setPointSizeF(std::max(6.0, kBodyPointSize * fontFactor(look) * scale));
    f.setBold(look == Look::Title);
    if (qobject_cast<QListWidget*>(w) || look == Look::Board)
        f.setFamily(QStringLiteral("IPAGothic")); // fixed width, so "@@@" columns line up
    w->setFont(f);
}

void applyControlState(QWidget* w, const Control& c, bool alwaysHidden) {
    const QSignalBlocker blocker(w);
    w->setEnabled(c.enabled);
    w->setVisible(c.visible && !alwaysHidden);
    if (auto* b = qobject_cast<QPushButton*>(w))
        b->setText(qs(c.text));
    else if (auto* l = qobject_cast<QLabel*>(w); l && !l->property("picture").toBool()) {
        l->setText(qs(c.text));
        markSilent(l, c.text.empty());
    } else if (auto* list = qobject_cast<QListWidget*>(w))
        syncItems(list, c);
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        syncItems(combo, c);
    else if (auto* s = qobject_cast<QSlider*>(w)) {
        s->setRange(c.minimum, c.maximum);
        s->setValue(c.value);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text() != qs(c.text))
            e->setText(qs(c.text));
    } else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(qs(c.text));
    else if (auto* p = qobject_cast<QProgressBar*>(w)) {
        p->setRange(c.minimum, c.maximum);
        p->setValue(c.value);
    }
    syncColors(w, c);
}

// A picture drawn for the screen's real pixels: on a 2x screen a label of 100
// logical pixels shows 200 pixels of the picture. An icon file holds several sizes,
// and Qt picks the one nearest the size needed.
void showPictureFile(QWidget* w, const std::string& path) {
    auto* label = qobject_cast<QLabel*>(w);
    if (!label)
        return;
    if (path.empty()) {
        label->clear();
        return;
    }
    const QString key = qs(path);
    const qreal ratio = label->devicePixelRatioF();
    const QSize target = label->size() * ratio;
    QPixmap pixmap;
    if (key.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive)) {
        pixmap = QIcon(key).pixmap(target);
    } else if (!QPixmapCache::find(key, &pixmap)) {
        pixmap.load(key);
        QPixmapCache::insert(key, pixmap);
    }
    if (pixmap.isNull() || target.isEmpty()) {
        label->clear();
        return;
    }
    pixmap.setDevicePixelRatio(1.0);
    QPixmap shown = pixmap.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    shown.setDevicePixelRatio(ratio);
    label->setPixmap(shown);
}

} // namespace velora
