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

#include "app/frame/child_window.h"
#include "app/frame/decorations.h"
#include "app/jobs/job_member_receiver.h"
#include "core/calculator/finder.h"
#include "core/calculator/job_handover.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class QTextEdit;
class QShortcut;

namespace spanwright {

class MemberPanel;

class MC : public ChildWindow {
    Q_OBJECT
public:
    explicit MC(QWidget* parent = nullptr);
    ~MC() override;

    // --- Properties other windows read.
    // The window's identity: a counter unique for the life of the program (NextWindowIdentity), not
    // a time stamp; the construction-details viewers it opens answer it.
    std::int64_t MC_Frm_TMST() const { return identity_; }
    bool JR_Frm_IsNothing() const { return JR_Frm.isNull(); }
    // The identity (JRFrmTMST, a counter, not a time stamp) of the linked job record window (0 when
    // there is none).
    std::int64_t JR_Frm_TMST() const;
    int16_t MC_JR_GridIdx() const { return gridIdx_; }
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

    // --- Display routines.
    void SetUpSpanTable(int16_t P1Idx, int16_t P2Idx, int16_t P3Idx, int16_t P4Idx, int16_t P5Idx,
                        int16_t MembersFoundCount);
    // Shows the picture of an input (Images/mc/<key>.gif); an empty key only hides the span table and
    // selects the focused text. A picture that cannot be loaded clears the picture area.
    void ShowParameterImage(const QString& ImageKey);
    void ShowFoundMembers(int16_t MembersFoundCount, bool ShowOverhang);
    void ShowHideCostColumn();
    void ShowConstructionNotes();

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

    // --- State (numbered from 1 where the calculator numbers it).
    const Numbered<FoundMember>& FoundMembers() const { return foundMembers_; }
    int FoundMembersCount() const { return foundCount_; }
    const std::array<std::string, 5>& ResultParameterNames() const { return resultParameterNames_; }
    const std::array<std::string, 5>& ResultParameterTexts() const { return resultParameterTexts_; }
    // The inputs of the last successful search, without construction notes.
    const std::string& CalculatorParameters() const { return calculatorParameters_; }
    int16_t MC_JR_FoundIdx() const { return foundIdx_; }
    bool MC_JR_Modify() const { return modify_; }
    // The caption of span-table value label 1 to 5 as the finder wrote it ("&&" for "&").
    QString SpanTableParameterValueCaption(int index) const;

    // --- Controls (rows of the grids are numbered from 0 here: row 0 is found member 1).
    MemberPanel* MemberParameters(int memberType) const;
    QLabel* ParameterImage;
    QPushButton* cmdCancel;
    QFrame* ResultsLine;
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
    QLabel* VeltoraPicture;
    QWidget* GreenBand;
    QWidget* GoldBand;

    // The key of the picture shown last (the tag of ParameterImage).
    QString ParameterImageTag() const { return imageTag_; }
    // Widths in twips of the results grid's and span-table grid's columns as last set.
    const std::array<int, 6>& MemberListColumnTwips() const { return memberListWidths_; }
    const std::array<int, 4>& SpanTableColumnTwips() const { return spanTableWidths_; }

    // The job record window that opened the calculator and receives its member; none for a
    // free-standing calculator.
    QPointer<JobMemberReceiver> JR_Frm;

protected:
    void Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Tab and Shift+Tab walk one chain through the whole window, the same both ways: the input
    // panel from the span box to Find Members and the open calculator frame, then Close, Show
    // Lineal Cost, the found members, Show Span Table, Print, Add To Job or Update Job, Show
    // Construction Details and Print Span Table, and round again. Only what can take the focus at
    // that moment is in it; an option group is one stop, its chosen option (or its first).
    bool focusNextPrevChild(bool next) override;

public:
    QList<QWidget*> TabChain() const;

protected:
private:
    void Form_Load();
    void Form_Resize();
    void RunFinder(int memberType);
    void SetColumnWidths(QTableWidget* grid, const int* twips, int count);
    void SpanTableGridLayOut();
    void PressDefaultButton();

    int16_t memberType_ = 0;
    std::int64_t identity_ = 0;
    MemberPanel* panel_ = nullptr;
    Numbered<FoundMember> foundMembers_{5};
    int foundCount_ = 0;
    std::array<std::string, 5> resultParameterNames_;
    std::array<std::string, 5> resultParameterTexts_;
    std::array<QString, 5> spanTableValueCaptions_;
    std::string calculatorParameters_;
    double searchedSpan_ = 0;
    MemberRecordFields jobMember_;
    int16_t gridIdx_ = 0;
    int16_t foundIdx_ = 0;
    bool modify_ = false;
    bool resultsSetUp_ = false;
    int baseRowHeight_ = 0;
    int spanTableGridBottom_ = 0; // twips
    int spanTableGridTop_ = 0;    // twips
    QString imageTag_;
    std::array<int, 6> memberListWidths_{};
    std::array<int, 4> spanTableWidths_{};
    bool closing_ = false;
    WindowDecorations decorations_;
};

} // namespace spanwright
