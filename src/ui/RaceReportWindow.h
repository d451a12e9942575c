#pragma once
// The race report window: the lap chart, the lap-time chart and the classification.
// Each chart sits in a tab beside a table of the same numbers, for reading them with
// the keyboard or a screen reader. The classification is a table of its own, a column
// per field; the game's classification list stays behind it for the rules and the
// scripts. The charts and tables follow that list: when the game fills it anew, they
// are built again from the race record.
#include "FormWindow.h"

class QPushButton;
class QTabWidget;
class QTableWidget;

namespace velora {

class RaceChart;

class RaceReportWindow : public FormWindow {
    Q_OBJECT
public:
    explicit RaceReportWindow(Game& game);
    static const WindowLayout& layout();

    QTableWidget* resultTable() const { return resultTable_; }
    RaceChart* lapChart() const { return lapChart_; }
    RaceChart* timeChart() const { return timeChart_; }
    QPushButton* closeButton() const { return close_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshReport();
    void placeResultTable();
    void placeCloseButton();

    Game& game_;
    RaceChart* lapChart_ = nullptr;
    RaceChart* timeChart_ = nullptr;
    QTableWidget* lapTable_ = nullptr;
    QTableWidget* timeTable_ = nullptr;
    QTableWidget* resultTable_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace velora
