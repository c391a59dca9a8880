#pragma once
// What the three list editors (LVLCosts, OTMT, MT) share: a single-instance child window laid out
// in twips, with one list grid above a few input boxes, a list mode and an input mode, a grid
// fitted to whole rows, and Enter and Escape as the modes give them.
//
//              list mode                              input mode
//   grid       enabled, focused, down over the inputs  disabled, ends above the first input label
//              in both modes the current row is kept whole in sight as the grid is fitted, and
//              in input mode it comes into the area's sight with the first box, as far as the
//              box stays in sight
//   inputs     hidden                                  shown, the first box focused
//   Ok/Cancel  hidden                                  shown
//   commands   shown (Modify, Delete enabled while     hidden
//              the list has an entry)
//   Escape     presses Close                           presses Cancel
//   Enter      presses the focused button              presses the focused button, else Ok
//
// Empty lists: the grid always has row 1; a list without entries hides it (height 0).
#include <initializer_list>
#include <vector>

#include <QSize>

#include "app/frame/child_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace spanwright {

class ListEditor : public ChildWindow {
    Q_OBJECT
public:
    // The standard row height of the grid, in twips, read when the window loads.
    double BaseRowHeight = 0;

    void ShowInputControls();
    void HideInputControls();
    bool InInputMode() const { return inputMode_; }

protected:
    explicit ListEditor(QWidget* parent = nullptr);

    // Widens the price box to show whole the longest number the user can type into it (`characters`)
    // and the longest texts the program writes into it (number_box.h), then sizes the window: its outer
    // size in twips as designed (with its title bar and borders), grown where the box was widened past
    // the design's right margin to keep that margin beside it. One step, so that the window is always
    // sized for the box as it is shown.
    void WidenPriceBoxAndSetDesignSize(int widthTwips, int heightTwips, QLineEdit* priceBox, int characters,
                                       std::initializer_list<QString> written = {});

    // Controls placed at their design positions (twips). The grid paints the amounts of its
    // `amountColumns` whole (fixed_grid.h).
    QTableWidget* MakeGrid(const QString& name, int columns, std::vector<int> amountColumns, int left, int top,
                           int width, int height);
    QLabel* MakeLabel(const QString& name, const QString& text, int left, int top, int width, int height);
    QLineEdit* MakeTextBox(const QString& name, int typedLimit, int left, int top, int width, int height);
    QPushButton* MakeButton(const QString& name, const QString& text, int left, int top, int width, int height);

    // What the modes switch. `inputs` are the input labels and boxes, `firstBox` takes the focus in
    // input mode; `commands` are the list mode's buttons, of which `entryCommands` need an entry.
    struct ModeControls {
        QTableWidget* grid = nullptr;
        std::vector<QWidget*> inputs;
        QLineEdit* firstBox = nullptr;
        QPushButton* ok = nullptr;
        QPushButton* cancel = nullptr;
        QPushButton* close = nullptr;
        std::vector<QPushButton*> commands;
        std::vector<QPushButton*> entryCommands;
        // The grid's room, in twips: it ends above `inputTop` (less its own top) in input mode, at
        // `listBottom` in list mode.
        int gridTop = 0;
        int inputTop = 0;
        int listBottom = 0;
    };
    void SetModeControls(const ModeControls& controls);

    // The height of the grid's heading row, in twips.
    double HeadingRowHeight() const;
    // Whether the list the window shows has an entry, as the list itself answers.
    virtual bool HasEntries() const = 0;
    // Row `row` (from 1) becomes the current row with its columns selected; 0 selects nothing.
    void SelectRow(int row);
    // The current row, from 1; 0 when there is none.
    int CurrentRow() const;
    // Writes a cell's text (row from 1) with the column's alignment.
    void SetCell(int row, int column, const QString& text);
    // Gives the grid `count` entry rows: row 1 always exists and is hidden while count is 0 (its cells
    // keep their texts).
    void SetEntryRowCount(int count);
    // Sets a column's width in twips; 0 hides it.
    void SetColumn(int column, const QString& heading, int widthTwips, Qt::Alignment alignment);

    void showEvent(QShowEvent* event) override;
    // The designed client size, so that the main window's arrangements keep it.
    QSize sizeHint() const override { return designSize_; }
    QSize minimumSizeHint() const override { return designSize_; }

private:
    // Fits the grid to whole rows for the mode, its current row kept in sight.
    void FitGrid();

    ModeControls controls_;
    std::vector<Qt::Alignment> alignments_;
    bool inputMode_ = false;
    bool framed_ = false;
    QSize designSize_;
};

// The shared error message of the editors after a list file could not be written.
void ShowNotSavedMessage(QWidget* parent, const std::string& text);

} // namespace spanwright
