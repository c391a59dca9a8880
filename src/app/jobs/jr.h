#pragma once
// The job record window `JR`: one job, held by the job core (`Job`), shown in six detail boxes and on
// three pages: "Members" (the LVL member and other timber member grids with their totals), "Veltora
// LVL Member Design Record" and "Other Construction Materials". The grids are views of the job's rows,
// rebuilt from it after every change; every decision (numbers, order, cells, totals, checks, the job
// file) is the core's.
//
// The edited state is the job's; the window's Tag shows it ("!" while the job has unsaved changes). A
// calculator opened by Add or Modify hands its member back through SetUpLVLMember; activating the
// window, or closing it, closes every calculator it opened.
#include <cstdint>
#include <optional>

#include <QString>

#include "app/frame/decorations.h"
#include "app/jobs/job_member_receiver.h"
#include "core/jobs/job.h"
#include "core/jobs/job_rows.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace spanwright {

class Rule;

// The caption of a job record window that holds a job file, before the file's name.
inline constexpr char kModifyJobRecordCaption[] = "Modify Job Record ";

class JR : public JobMemberReceiver {
    Q_OBJECT
public:
    explicit JR(QWidget* parent = nullptr);

    // The full path of the job file the window was read from or last saved to; empty for a new job.
    QString EditedJobRecordFileName() const { return fileName_; }
    // The window's identity: a counter unique for the life of the program, not a time stamp.
    std::int64_t JRFrmTMST() const override { return identity_; }
    const Job& TheJob() const { return job_; }

    // Enables the buttons for the window's state and shows the totals.
    void SetUpButtonsAndTotals();
    // Closes every calculator window this window opened.
    void RemoveMCFormsForJob();
    // Rebuilds the design record page from the LVL members.
    void BuildMemberDesignRecord();

    // Takes a member designed in a calculator this window opened: a new member for GridIdx 0, else
    // the member of that row (from 1); with ShowQtyCost it then asks for order length, quantity and
    // price. False when the job refused the member (its file could not hold it), which the window
    // has reported: the job is as it was, and the calculator keeps its design.
    bool SetUpLVLMember(const MemberRecordFields& member, int16_t GridIdx, bool ShowQtyCost) override;

    // The dialogs' drivers; GridIdx 0 adds, another number (from 1) changes that row.
    void OtherLVLMemberMaintenance(int16_t GridIdx);
    void OtherMemberMaintenance(int16_t GridIdx);
    void MaterialsMaintenance(int16_t GridIdx);

    // Writes the job file: the window's own, or, when it has none, one the user chooses in the save
    // dialog titled DialogTitle, proposing FileName (SaveIntoChosenFile). True when written.
    bool SaveJobRecord(const QString& DialogTitle, const QString& FileName);
    // Reads a job file into the window; false after a failure, which it has reported ("File Open
    // Error") and after which the window must be discarded.
    bool OpenJobRecord(const QString& FileName);
    // The Save command: false when the job was not saved.
    bool Save();

    // With unsaved changes, asks "Save Job Record?" (Yes, No, Cancel).
    bool QueryUnload() override;

    // The commands.
    void cmdSaveJob_Click() { Save(); }
    void cmdCopyJob_Click();
    void cmdRemoveJob_Click();
    void cmdPrintJobSheet_Click();
    void cmdPrintJobSummary_Click();
    void cmdLVLAdd_Click();
    void cmdLVLModify_Click();
    void cmdLVLModifyQtyPrice_Click();
    void cmdLVLRemove_Click();
    void cmdOthRemove_Click();
    void cmdMaterialRemove_Click();

    // "!" while the job has unsaved changes, empty when it is saved: the job's edited state.
    QString Tag() const { return job_.Edited() ? QStringLiteral("!") : QString(); }

    QLineEdit* JobTitle;
    QLineEdit* ClientName;
    QLineEdit* Designer;
    QLineEdit* Company;
    QPlainTextEdit* Description;
    QPlainTextEdit* Comments;
    QTabWidget* JRTab;
    QTableWidget* LVLMemberGrid;
    QTableWidget* OtherMemberGrid;
    QTableWidget* MaterialsGrid;
    QTableWidget* MDRGrid;
    QPushButton* cmdSaveJob;
    QPushButton* cmdCopyJob;
    QPushButton* cmdRemoveJob;
    QPushButton* cmdPrintJobSheet;
    QPushButton* cmdPrintJobSummary;
    QPushButton* cmdClose;
    QPushButton* cmdLVLAdd;
    QPushButton* cmdLVLModify;
    QPushButton* cmdLVLModifyQtyPrice;
    QPushButton* cmdLVLRemove;
    QPushButton* cmdOthAdd;
    QPushButton* cmdOthModify;
    QPushButton* cmdOthRemove;
    QPushButton* cmdMaterialAdd;
    QPushButton* cmdMaterialModify;
    QPushButton* cmdMaterialRemove;
    QLabel* LVLCost_lbl;
    QLabel* LVLCost;
    QLabel* OtherMemberCost_lbl;
    QLabel* OtherMemberCost;
    QLabel* TotalMemberCost_lbl;
    QLabel* TotalMemberCost;
    QLabel* MaterialsCostSummary_lbl;
    QLabel* MaterialsCostSummary;
    QLabel* TotalJobCost_lbl;
    QLabel* TotalJobCost;
    QLabel* MaterialsCost_lbl;
    QLabel* MaterialsCost;
    Rule* TotalJobCostLine;
    // The maker's logo and the bands, shown while the window is maximised.
    WindowDecorations Decorations;

protected:
    void Unload() override;
    void showEvent(QShowEvent* event) override;

private:
    // The layout (jr_layout.cpp): the window's size and font, then its parts, built in this order
    // (which is also the order Tab walks); the detail boxes with the handlers that hand their texts
    // to the job.
    void BuildWindow();
    void BuildDetailBoxes();
    void BuildPages();
    void BuildMembersPage(QWidget* members, int stripHeight);
    void BuildMemberTotals(QWidget* members, int stripHeight);
    void BuildDesignRecordPage(QWidget* design, int stripHeight);
    void BuildMaterialsPage(QWidget* materials, int stripHeight);
    void BuildWindowCommands();
    // Lines the totals' labels up with their amounts, once these show their texts.
    void AlignTotals();

    void ConnectCommands();

    // The text of a detail's box (`box`, a one-line or multi-line box) as the user changed it.
    void DetailChanged(QWidget* box, std::string JobDetails::*detail, std::string text);
    // Puts the text the job holds back into a detail's box, after the job refused the box's text.
    void ShowDetailAsHeld(QWidget* box, const std::string& held);
    // Shows the row an edit the job took wrote (with `show`), the focus in `grid`; a dialog has
    // shown the message of an edit the job refused, and stayed open.
    void ShowEdit(const JobEdit& edit, void (JR::*show)(int), QTableWidget* grid);
    // Whether a full member type text fits the member grid's type column, as the grid, the design
    // record and both printouts ask it.
    TypeTextFits TypeColumnFits() const;
    void ShowLVLMembers(int currentRow);
    void ShowOtherMembers(int currentRow);
    void ShowMaterials(int currentRow);
    // Opens a calculator of this window for a member of row GridIdx (0: a new member).
    void OpenCalculator(const QString& caption, const MemberRecordFields& member, int16_t GridIdx);
    QString TitleForMessages() const;
    // The file a save goes to, chosen in the save dialog: with the job files' extension, not another
    // window's file, and, when it exists, to be replaced as the user confirmed. Nothing when the user
    // cancelled the dialog.
    std::optional<QString> ChooseJobFile(const QString& DialogTitle, const QString& FileName);
    // Writes the job into a file the user chooses (a first Save, Save As). The window takes the file
    // (its file name, its caption) only once it is written; a save cancelled or failed leaves the
    // window as it was. True when written.
    bool SaveIntoChosenFile(const QString& DialogTitle, const QString& FileName);
    // Writes the job into `path`; a failure is reported. True when written.
    bool WriteJobFile(const QString& path);
    void Form_Resize() override;

    Job job_;
    // True while the program writes the detail boxes, with a job file's details or with a detail the
    // job refused to change: the boxes' change handlers leave the job alone meanwhile.
    bool writingBoxes_ = false;
    QString fileName_;
    std::int64_t identity_;
    bool activationConnected_ = false;
};

} // namespace spanwright
