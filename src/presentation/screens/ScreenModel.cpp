/*
 * Holds one window's state as a map from control id to Control, built from a static ControlDef
 * table, and tells every observer about each change. Each per-control setter reaches its Control
 * through at(), which throws std::out_of_range for an id the form lacks. The single-value setters
 * notify only when the stored value really changes, while setRange and bringToFront always notify.
 * order_ keeps the table's order for reset() and controlNames(), and window-level notices go out
 * with an empty control name.
 */
#include "presentation/screens/ScreenModel.h"
#include "data/TextCollation.h"
#include <utility>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace velora {

ScreenModel::ScreenModel(std::string formName, std::string caption,
                         std::span<const ControlDef> controls)
    : formName_(std::move(formName)), initialCaption_(std::move(caption)), defs_(controls) {
    // Filled once here because controls_ is sorted by name, and reset() and controlNames() need
    // declaration order.
    for (const ControlDef& def : defs_)
        order_.emplace_back(def.name.id);
    // reset() also builds controls_. No observer is attached yet, so its notices reach nobody
    // during construction.
    reset();
}

void ScreenModel::reset() {
    caption_ = initialCaption_;
    for (const ControlDef& def : defs_) {
        Control c;
        c.kind = def.kind;
        c.text = std::string(def.caption);
        if (def.kind == ControlKind::SortedList)
            c.visible = false; // the sorted helper lists are never shown
        // A fresh Control replaces whatever was set before, including items, marks, colours,
        // picture, value and range. If a table listed an id twice, the later def would win here.
        controls_[def.name.str()] = c;
    }
    for (const std::string& name : order_)
        notify(name, Change::Reset);
    // Sent even if the caption did not change, so a view mirroring the model repaints its title.
    notify("", Change::WindowCaption);
}

bool ScreenModel::has(std::string_view control) const {
    return controls_.find(control) != controls_.end();
}

// Scans the table rather than the map and returns the first def whose id matches.
std::optional<ControlName> ScreenModel::find(std::string_view control) const {
    for (const ControlDef& def : defs_)
        if (def.name.id == control)
            return def.name;
    return std::nullopt;
}

const Control& ScreenModel::get(std::string_view control) const {
    auto it = controls_.find(control);
    if (it == controls_.end())
        throw std::out_of_range(formName_ + " has no control " + std::string(control));
    return it->second;
}

Control& ScreenModel::at(ControlName control) {
    // Reuses the const get() so the lookup and its error message live in one place. Casting the
    // result back is allowed because this object is non-const here.
    return const_cast<Control&>(std::as_const(*this).get(control.id));
}

void ScreenModel::notify(const std::string& control, Change change) const {
    // Observers run synchronously in registration order and receive the model, so they can read
    // the new state at once.
    for (const Observer& o : observers_)
        o(*this, control, change);
}

namespace {
// Returns whether it wrote anything. An equal value leaves the field alone, so writing the same
// text twice sends one notice only.
template <typename T> bool assignIfChanged(T& field, const T& value) {
    if (field == value)
        return false;
    field = value;
    return true;
}
} // namespace

void ScreenModel::setText(ControlName control, const std::string& text) {
    if (assignIfChanged(at(control).text, text))
        notify(control.str(), Change::Text);
}

void ScreenModel::setEnabled(ControlName control, bool enabled) {
    if (assignIfChanged(at(control).enabled, enabled))
        notify(control.str(), Change::Enabled);
}

void ScreenModel::setVisible(ControlName control, bool visible) {
    if (assignIfChanged(at(control).visible, visible))
        notify(control.str(), Change::Visible);
}

void ScreenModel::setPicture(ControlName control, const std::string& path) {
    if (assignIfChanged(at(control).picture, path))
        notify(control.str(), Change::Picture);
}

void ScreenModel::setBackColor(ControlName control, uint32_t rgb) {
    if (assignIfChanged(at(control).backColor, rgb))
        notify(control.str(), Change::Colors);
}

void ScreenModel::setForeColor(ControlName control, uint32_t rgb) {
    if (assignIfChanged(at(control).foreColor, rgb))
        notify(control.str(), Change::Colors);
}

void ScreenModel::setValue(ControlName control, int value) {
    Control& c = at(control);
    // Clamped before comparing. With the default range 0..10, setValue(12) stores 10, and a second
    // setValue(12) sends nothing.
    value = std::clamp(value, c.minimum, c.maximum);
    if (assignIfChanged(c.value, value))
        notify(control.str(), Change::Value);
}

void ScreenModel::setRange(ControlName control, int minimum, int maximum) {
    Control& c = at(control);
    c.minimum = minimum;
    c.maximum = maximum;
    // Range goes out while the old value may still lie outside the bounds. setValue then pulls it
    // in: with the range set to 0..5 and a value of 8, it stores 5 and also sends Value.
    notify(control.str(), Change::Range);
    setValue(control, c.value);
}

void ScreenModel::clearItems(ControlName control) {
    Control& c = at(control);
    // markItem only accepts indexes of existing items, so an empty list with no selection also has
    // no marks and needs no notice.
    if (c.items.empty() && c.listIndex == -1)
        return;
    c.items.clear();
    c.markedItems.clear();
    c.listIndex = -1;
    notify(control.str(), Change::Items);
}

void ScreenModel::addItem(ControlName control, const std::string& item) {
    Control& c = at(control);
    // upper_bound puts a new entry after any equal ones, so duplicates keep the order they were
    // added in.
    if (c.kind == ControlKind::SortedList)
        c.items.insert(std::upper_bound(c.items.begin(), c.items.end(), item, sortedListLess),
                       item);
    else
        c.items.push_back(item);
    notify(control.str(), Change::Items);
}

void ScreenModel::markItem(ControlName control, int index) {
    Control& c = at(control);
    // An index outside the items is ignored and sends no notice.
    if (index < 0 || index >= static_cast<int>(c.items.size()))
        return;
    // Keeps markedItems ascending and without duplicates, since a second mark of the same index
    // returns before notifying.
    auto place = std::lower_bound(c.markedItems.begin(), c.markedItems.end(), index);
    if (place != c.markedItems.end() && *place == index)
        return;
    c.markedItems.insert(place, index);
    notify(control.str(), Change::Items);
}

void ScreenModel::setListIndex(ControlName control, int index) {
    Control& c = at(control);
    // Any index out of range, for example 5 on a three-item list, becomes -1, meaning no
    // selection.
    if (index < -1 || index >= static_cast<int>(c.items.size()))
        index = -1;
    if (!assignIfChanged(c.listIndex, index))
        return;
    // A combo's text follows the chosen item. Choosing -1 leaves the old text in place.
    if (c.kind == ControlKind::Combo && index >= 0)
        c.text = c.items[index];
    notify(control.str(), Change::ListIndex);
}

void ScreenModel::setShown(bool shown) {
    if (assignIfChanged(shown_, shown))
        notify({}, Change::WindowShown);
}

void ScreenModel::setCaption(const std::string& caption) {
    if (assignIfChanged(caption_, caption))
        notify({}, Change::WindowCaption);
}

void ScreenModel::setPosition(int top, int left) {
    // Both coordinates are compared together, so a move along either axis sends one notice.
    if (top_ == top && left_ == left)
        return;
    top_ = top;
    left_ = left;
    notify({}, Change::WindowPosition);
}

} // namespace velora
