#pragma once
// The member calculator window `MC`: one calculator of one member type. It shows the member type's
// input panel, a picture that explains the focused input, the found members of the last search with
// their construction notes, and on request the span-table cell the search used. The main window
// keeps one free-standing calculator per member type; a job record window opens calculators of its
// own (PrepareFormForJobRecord), which hand the chosen member back to it (Add To Job, Update Job).
//
// The window asks the core for every decision (the search, the calculators' arithmetic, the rows
// and widths of its grids, the hand-over) and shows what it gets. Sizes are laid out in twips and
// converted by TwipsToPixels.
#include <array>
#include <cstdint>
#include <string>

#include <QPointer>
#include <QString>

#include "app/details/details_owner.h"
#include "app/frame/decorations.h"
#include "app/jobs/job_member_receiver.h"
#include "core/calculator/calculator_results.h"
#include "core/calculator/finder.h"
#include "core/calculator/job_handover.h"
#include "core/calculator/result_tables.h"
#include "core/printing/calculator_printouts.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTextEdit;
class QShortcut;

namespace spanwright {

class MemberPanel;
class Rule;

class MC : public DetailsOwner {
    Q_OBJECT
public:
    explicit MC(QWidget* parent = nullptr);
    ~MC() override;

    // --- Properties other windows read.
    // The window's identity: a counter unique for the life of the program (NextWindowIdentity), not
    // a time stamp; the construction-details viewers it opens answer it.
    std::int64_t MC_Frm_TMST() const override { return identity_; }
    bool JR_Frm_IsNothing() const { return JR_Frm.isNull(); }
    // The identity (JRFrmTMST, a counter, not a time stamp) of the linked job record window (0 when
    // there is none).
    std::int64_t JR_Frm_TMST() const;
    int16_t MC_MemberType() const { return memberType_; }

    // --- Preparation.
    // Sets the window up for a member type 1 to 19: its panel, span-table titles, design
    // characteristics, caption; loads the type's span table on first use. Other numbers are ignored.
    void PrepareForm(int16_t SelectedMemberType);
    // Ties the window to a job record window for one of its members, `member` of row GridIdx (0: a
    // new member, of which only the member type is set), and prepares it for the member's type; for
    // a stored member it restores the inputs from its calculator parameters text, repeats the search
    // and selects the stored section.
    void PrepareFormForJobRecord(JobMemberReceiver* JRF, const MemberRecordFields& member, int16_t GridIdx);

    // Shows the picture of an input (Images/mc/<key>.gif); an empty key only hides the span table and
    // selects the focused text. A picture that cannot be loaded clears the picture area.
    void ShowParameterImage(const QString& ImageKey);

    // --- Commands and reactions.
    // Runs the finder of member type `Index` on this window's panel; other indices do nothing.
    void FindMembers_Click(int Index);
    void Span_GotFocus(int Index);
    void FindMembers_GotFocus(int Index);
    void cmdCancel_Click();
    void cmdConstructionDets_Click();
    void cmdPrint_Click();
    void cmdPrintTable_Click();
    void cmdShowTable_Click();
    void cmdUpdateJob_Click();

    // --- What the window keeps of its searches (numbered from 1 where the calculator numbers it).
    // The members the last search found (none before the first).
    const Numbered<FoundMember>& FoundMembers() const { return results_.search.FoundMembers; }
    // The member type's design characteristics (all empty before preparation) and the texts the
    // searches wrote for them.
    const std::array<std::string, 5>& ResultParameterNames() const;
    const std::array<std::string, 5>& ResultParameterTexts() const { return results_.resultParameterTexts; }
    // The inputs of the last successful search, without construction notes.
    const std::string& CalculatorParameters() const { return results_.search.CalculatorParameters; }
    bool MC_JR_Modify() const { return modify_; }
    // The caption of span-table value label 1 to 5 as the finder wrote it ("&&" for "&").
    QString SpanTableParameterValueCaption(int index) const;
    // The two printouts as they would print now, made from the results the window keeps (once it is
    // prepared for a member type).
    CalculatorPrintout Printout() const;

    // --- Controls (rows of the grids are numbered from 0 here: row 0 is found member 1).
    MemberPanel* MemberParameters(int memberType) const;
    QLabel* ParameterImage;
    QPushButton* cmdCancel;
    Rule* ResultsLine;
    QLabel* MemberListLabel;
    QCheckBox* ShowCosts;
    QTableWidget* MemberListGrid;
    QLabel* ConstructionDetailsLabel;
    QTextEdit* ConstructionDetails;
    QLabel* ConstructionDetailsNone;
    QPushButton* cmdShowTable;
    QPushButton* cmdPrint;
    QPushButton* cmdUpdateJob;
    QPushButton* cmdConstructionDets;
    QWidget* SpanTable;
    QTableWidget* SpanTableGrid;
    std::array<QLabel*, 5> SpanTableParameterTitle{};
    std::array<QLabel*, 5> SpanTableParameterValue{};
    QPushButton* cmdPrintTable;
    // The maker's logo and the bands, shown while the window is maximised.
    WindowDecorations Decorations;

    // The key of the picture shown last (the tag of ParameterImage).
    QString ParameterImageTag() const { return imageTag_; }

    // Tab and Shift+Tab walk one chain through the whole window, the same both ways: the input
    // panel from the span box to Find Members (MemberPanel::TabStops: a width or area box leads into
    // its open calculator frame, and Shift+Tab from the input after the box opens the frame again
    // and goes back into it), then Close, Show Lineal Cost, the found members, their construction
    // notes, Show or Hide Span Table, the shown span table's grid and Print Span Table, Print, Add To
    // Job or Update Job and Show Construction Details, and round again. Only what can take the focus
    // at that moment is in it, nothing the shown span table covers; an option group is one stop,
    // its chosen option (or its first).
    QList<QWidget*> TabChain() const;
    // The first input of the panel, the span box, once the window is prepared.
    QWidget* FirstControl() const override;

    // The job record window that opened the calculator and receives its member; none for a
    // free-standing calculator.
    QPointer<JobMemberReceiver> JR_Frm;

private:
    void Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // A control of the window that the shown span table lies over (the construction notes).
    bool CoveredBySpanTable(const QWidget* widget) const;

    // The window as it opens, part by part.
    void Form_Load();
    void BuildPictureAndResultsLine();
    void LayResultsLine();
    void BuildResultsGrid();
    void BuildConstructionNotes();
    void BuildCommandButtons();
    void BuildSpanTablePanel();
    void BuildSpanTableParameterLabels();
    void BuildSpanTableGrid();
    void BuildDecorations();
    void BuildCloseButton();
    void HideUntilNeeded();
    void ConnectCommands();
    void ConnectKeys();

    void Form_Resize() override;
    void RunFinder(int memberType);

    // The display of the results the window keeps.
    void ShowFoundMembers();
    void ShowResultsPart();
    void ShowHideCostColumn();
    void ShowConstructionNotes();
    void SetUpSpanTable();
    void SpanTableGridLayOut();
    void SetColumnWidths(QTableWidget* grid, const int* twips, int count);
    void ShowSpanTable(bool shown);
    std::array<int, kMemberListColumns> MemberListColumnTwips() const;

    int16_t memberType_ = 0;
    std::int64_t identity_ = 0;
    MemberPanel* panel_ = nullptr;
    // The last search that found members and the texts the searches wrote.
    CalculatorResults results_;
    // The span-table panel lies over the picture (Show Span Table) or not.
    bool spanTableShown_ = false;
    MemberRecordFields jobMember_;
    int16_t gridIdx_ = 0;
    bool modify_ = false;
    int spanTableGridBottom_ = 0; // twips
    int spanTableGridTop_ = 0;    // twips
    QString imageTag_;
};

} // namespace spanwright
