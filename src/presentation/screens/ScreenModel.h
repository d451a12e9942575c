#pragma once
// What one window shows, as plain data. The rules write here exactly where a label
// gets its text or a button is enabled; the Qt window mirrors it through the
// observer, the script driver prints the changes, and tests read it directly.
#include "presentation/screens/ControlName.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velora {

enum class ControlKind {
    Button,
    Label,
    Picture,
    List,
    SortedList,
    Combo,
    Slider,
    TextBox,
    Frame,
    Progress // how far a long task has come: value from minimum to maximum
};

struct ControlDef {
    ControlName name;
    ControlKind kind;
    std::string_view caption; // initial text
};

constexpr uint32_t kDefaultColor = 0xFFFFFFFFu;
constexpr uint32_t kYellow = 0xFFFF00u;
constexpr uint32_t kCyan = 0x00FFFFu;
constexpr uint32_t kWhite = 0xFFFFFFu;
constexpr uint32_t kRed = 0xFF0000u;
constexpr uint32_t kBlack = 0x000000u;

struct Control {
    ControlKind kind = ControlKind::Label;
    std::string text;
    bool enabled = true;
    bool visible = true;
    std::string picture; // full path of the shown picture, empty for none
    std::vector<std::string> items;
    std::vector<int> markedItems; // entries shown apart (the player's own lines), ascending
    int listIndex = -1;
    int value = 0;
    int minimum = 0;
    int maximum = 10;
    uint32_t backColor = kDefaultColor;
    uint32_t foreColor = kDefaultColor;
};

enum class Change {
    Text,
    Enabled,
    Visible,
    Picture,
    Items,
    ListIndex,
    Value,
    Range,
    Colors,
    WindowShown,
    WindowCaption,
    WindowPosition,
    WindowToFront, // a shown window asked for again: it comes in front of the others
    Reset          // the control is back to its declared caption and defaults
};

class ScreenModel {
public:
    using Observer = std::function<void(const ScreenModel&, const std::string& control, Change)>;

    ScreenModel(std::string formName, std::string caption, std::span<const ControlDef> controls);

    const std::string& formName() const { return formName_; }
    const std::vector<std::string>& controlNames() const { return order_; }
    // Lookups by plain text, for scripts and tests: a name the window may not have.
    bool has(std::string_view control) const;
    std::optional<ControlName> find(std::string_view control) const;
    // Throws std::out_of_range for a name the window does not have.
    const Control& get(std::string_view control) const;
    const std::string& text(std::string_view control) const { return get(control).text; }
    bool enabled(std::string_view control) const { return get(control).enabled; }
    const Control& get(ControlName control) const { return get(control.id); }
    const std::string& text(ControlName control) const { return get(control).text; }
    bool enabled(ControlName control) const { return get(control).enabled; }

    void setText(ControlName control, const std::string& text);
    void setEnabled(ControlName control, bool enabled);
    void setVisible(ControlName control, bool visible);
    void setPicture(ControlName control, const std::string& path);
    void setBackColor(ControlName control, uint32_t rgb);
    void setForeColor(ControlName control, uint32_t rgb);
    void setValue(ControlName control, int value);
    void setRange(ControlName control, int minimum, int maximum);
    void clearItems(ControlName control);
    // A SortedList keeps its entries in ascending text order by itself.
    void addItem(ControlName control, const std::string& item);
    // Sets an entry of a list apart from the others; clearing the list unmarks it.
    void markItem(ControlName control, int index);
    void setListIndex(ControlName control, int index);

    // The window itself.
    bool shown() const { return shown_; }
    void setShown(bool shown);
    // Asks the view to put the shown window in front, as when its button is pressed
    // while it lies behind another window.
    void bringToFront() { notify({}, Change::WindowToFront); }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    int top() const { return top_; } // twips
    int left() const { return left_; }
    void setPosition(int top, int left);

    // Back to the declared captions and defaults: a window loaded anew.
    void reset();

    void addObserver(Observer observer) { observers_.push_back(std::move(observer)); }

private:
    Control& at(ControlName control);
    void notify(const std::string& control, Change change) const;

    std::string formName_;
    std::string initialCaption_;
    std::string caption_;
    std::span<const ControlDef> defs_;
    std::vector<std::string> order_;
    std::map<std::string, Control, std::less<>> controls_;
    bool shown_ = false;
    int top_ = 0;
    int left_ = 0;
    std::vector<Observer> observers_;
};

} // namespace velora
