// The job record window's Print Job Sheet and Print Summary commands, printing a real job to a PDF
// file and reading it back.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include "app/app_test_support.h"
#include "app/jobs/jr.h"
#include "app/other_desktop.h"
#include "app/pdf_reading.h"
#include "core/calculator/calculator_parameters.h"
#include "core/jobs/job.h"
#include "core/jobs/job_file.h"
#include "core/jobs/job_records.h"
#include "support/temp_folder.h"

namespace spanwright {
namespace {

using namespace testing_support;

// A house job: calculator members of seven types, an other LVL member, other timber members and
// materials.
Job HouseJob()
{
    Job job;
    job.Details = {"Beach House",
                   "J. and R. Citizen",
                   "A. Designer",
                   "Veltora Homes",
                   "Two storey house, brick veneer lower floor, timber frame upper floor.",
                   "Deliver LVL to site by the 14th.\r\nCall the builder before delivery."};
    const auto member = [&job](int16_t type, int16_t laminates, int16_t depth, int16_t breadth, double span,
                               double bearing, int16_t quantity, double price, const char* parameters,
                               const char* notes) {
        job.SetUpLVLMember(MemberRecordFields{type, 0, "", "", laminates, depth, breadth, span, bearing, span + 0.3,
                                              quantity, price, AppendConstructionNotes(parameters, notes)},
                           0);
    };
    member(1, 1, 200, 45, 4.2, 45, 12, 16.4, "4.2,1,1,0.6,600,40,1,",
           "Birdsmouth in accordance with Construction Details is acceptable.");
    member(1, 1, 240, 45, 5.1, 45, 8, 19.8, "5.1,2,0,,600,40,1,", "");
    member(3, 2, 300, 45, 5.4, 60, 1, 48.9, "5.4,1,0,,3,3,3,40,1,",
           "Nail laminate in accordance with Detail 2.\r\nStiffen the top plate under each support.");
    member(4, 1, 240, 63, 3.6, 45, 2, 31.2, "3.6,2,3,3,3,40,1,", "");
    member(10, 1, 300, 45, 4.8, 45, 1, 24.5, "4.8,1,600,", "");
    member(12, 1, 200, 45, 2.1, 45, 3, 16.4, "2.1,2,2,2,40,", "");
    member(14, 1, 240, 45, 4.5, 45, 14, 19.8, "4.5,2,0,,450,40,1.5,", "");
    member(17, 2, 300, 63, 3.0, 90, 2, 62.1, "3.0,2,4,2,3,1,2.4,2.4,2.4,2,1.8,1.8,1.8,90,", "Bearer note.");
    job.PutLVLMemberInGrid(CreateMemberRecord({0, job.GetNextMemberID("Other").MemberID, "Lintel over garage door", "",
                                               1, 360, 63, 0, 0, 5.4, 1, 55.1, ""}),
                           0);
    job.PutOtherMemberInGrid(
        CreateMemberRecord({0, 0, "Stud Timber, MGP10", "Timber", 1, 90, 45, 0, 0, 2.7, 120, 7.85, ""}), 0);
    job.PutOtherMemberInGrid(CreateMemberRecord({0, 0, "Noggings", "Timber", 1, 70, 35, 0, 0, 2.4, 60, 3.1, ""}), 0);
    job.PutMaterialInGrid(CreateMaterialsRecord("Joist hangers", 28, 4.2), 0);
    job.PutMaterialInGrid(CreateMaterialsRecord("Bolt, M12 x 150mm", 16, 3), 0);
    return job;
}

// A PDF's text with the typographic ligatures the PDF writer may use spelled out.
QString PlainPdfText(const QString& pdf)
{
    QString text = PdfText(pdf);
    text.replace(QChar(0xFB00), QStringLiteral("ff"));
    text.replace(QChar(0xFB01), QStringLiteral("fi"));
    text.replace(QChar(0xFB02), QStringLiteral("fl"));
    text.replace(QChar(0xFB03), QStringLiteral("ffi"));
    text.replace(QChar(0xFB04), QStringLiteral("ffl"));
    return text;
}

class JobPrinting : public ::testing::Test {
protected:
    MainWindowFixture window;
    TempFolder folder;
    int printed_ = 0;

    JR& OpenHouseJob()
    {
        const auto file = folder / "Beach House.sjr";
        EXPECT_TRUE(SaveJobRecord(HouseJob(), file));
        window.mdi->NewJobRecord();
        JR& job = *window.mdi->ChildWindows<JR>().last();
        EXPECT_TRUE(job.OpenJobRecord(QString::fromStdString(file.string())));
        window.messages.Clear();
        return job;
    }

    // Presses the button with the answer preset for its question and the printer writing to the PDF
    // file (or to a folder that does not exist); answers the file.
    QString Print(QPushButton* button, MessageAnswer answer, const char* name, bool failing = false)
    {
        const QString pdf =
            failing ? QStringLiteral("/nonexistent-folder/job.pdf") : QString::fromStdString((folder / name).string());
        QFile::remove(pdf);
        window.messages.Clear();
        window.messages.PresetAnswer(answer);
        qputenv("SPANWRIGHT_PRINT_TO_PDF", pdf.toLocal8Bit());
        button->click();
        qunsetenv("SPANWRIGHT_PRINT_TO_PDF");
        EXPECT_FALSE(QApplication::overrideCursor());
        // SPANWRIGHT_TEST_PDF_FOLDER, when set, keeps a copy of each printout there, to be looked at
        // or compared with the printouts of another build.
        if (const QByteArray keep = qgetenv("SPANWRIGHT_TEST_PDF_FOLDER"); !keep.isEmpty() && !failing) {
            const QString kept = QString::fromLocal8Bit(keep) + QLatin1Char('/') +
                                 QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                 QLatin1Char('-') + QString::number(++printed_) + QLatin1Char('-') +
                                 QString::fromUtf8(name);
            QFile::remove(kept);
            QFile::copy(pdf, kept);
        }
        return pdf;
    }
};

TEST_F(JobPrinting, PrintJobSheetAsksAboutCostsAndPrintsTheJobWithOrWithoutThem)
{
    JR& job = OpenHouseJob();
    const QString total = job.TotalJobCost->text();
    const QString lvlTotal = job.LVLCost->text();
    const QString firstCost = job.LVLMemberGrid->item(0, 8)->text();

    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        const bool costs = answer == MessageAnswer::Yes;
        SCOPED_TRACE(costs ? "Yes" : "No");
        const QString pdf = Print(job.cmdPrintJobSheet, answer, costs ? "sheet-costs.pdf" : "sheet.pdf");
        ASSERT_EQ(window.messages.Shown().size(), 1u);
        const ShownMessage& question = window.messages.Shown()[0];
        EXPECT_EQ(question.title, "Print Job Sheet");
        EXPECT_EQ(question.text, "Do you want to show Costs on the Job Sheet");
        EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(question.icon, MessageIcon::Question);

        ASSERT_EQ(PdfPages(pdf), 1);
        const QString text = PlainPdfText(pdf);
        for (const char* expected :
             {"Job Sheet", "Job Title:", "Beach House", "A. Designer", "Veltora Homes", "Veltora LVL Members",
              "Member ID and Type", "Rafter 1", "Bearer 1", "Other 1", "Other Members", "Stud Timber, MGP10",
              "Other Materials", "Bolt, M12 x 150mm", "Page 1"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Total Job Cost:")), costs);
        EXPECT_EQ(text.contains(QStringLiteral("Total Veltora LVL Member Cost")), costs);
        EXPECT_EQ(text.contains(total), costs);
        EXPECT_EQ(text.contains(lvlTotal), costs);
        EXPECT_EQ(text.contains(firstCost), costs);
        // The client is not on the job sheet.
        EXPECT_FALSE(text.contains(QStringLiteral("Citizen")));
    }

    // Cancel: nothing printed, no file written.
    const QString pdf = Print(job.cmdPrintJobSheet, MessageAnswer::Cancel, "cancelled.pdf");
    EXPECT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(JobPrinting, PrintSummaryAsksAboutConstructionDetailsAndPrintsTheDesignRecords)
{
    JR& job = OpenHouseJob();
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        const bool details = answer == MessageAnswer::Yes;
        SCOPED_TRACE(details ? "Yes" : "No");
        const QString pdf = Print(job.cmdPrintJobSummary, answer, details ? "summary-details.pdf" : "summary.pdf");
        ASSERT_EQ(window.messages.Shown().size(), 1u);
        const ShownMessage& question = window.messages.Shown()[0];
        EXPECT_EQ(question.title, "Print Job Summary");
        EXPECT_EQ(question.text, "Do you want to include Construction Details on the Job Summary");
        EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);

        const QString text = PlainPdfText(pdf);
        for (const char* expected : {"Job Summary - \"Beach House\"",
                                     "Client:",
                                     "J. and R. Citizen",
                                     "Job Description:",
                                     "Call the builder before delivery.",
                                     "Veltora LVL Member Design Record",
                                     "Rafter 1",

                                     "Design Characteristics",
                                     "4.2 (Single Span)",
                                     "Overhang (m)",
                                     "0.6",
                                     "Rafter Spacing (mm)",
                                     "Roof Weight (kg/m²)",
                                     "Low & Medium",
                                     "Floor Load Width Upper (m)",
                                     "Floor Live Load (kPa)",
                                     "Member Dimensions (mm)",
                                     "2/300x63",
                                     "Min. Bearing Length (mm)",
                                     "Birdsmouth in accordance with Construction Details is acceptable.",
                                     "Applicable Construction Details",
                                     "Top Plate Stiffening",
                                     "Blocking At Midspan"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
        // The other LVL member has no design record.
        EXPECT_FALSE(text.contains(QStringLiteral("Other 1")));
        // The member type as the member grid shows it.
        EXPECT_TRUE(text.contains(job.LVLMemberGrid->item(0, 1)->text()));
        EXPECT_EQ(text.contains(QStringLiteral("Veltora LVL Construction Details")), details);
        EXPECT_EQ(text.contains(QStringLiteral("Applicable Veltora LVL Members")), details);
        const int pages = PdfPages(pdf);
        EXPECT_GE(pages, 2);
        if (details) {
            // Items 1 to 5, 9 to 11 and 13 in item order, each on its own or sharing a page; the
            // catalogue's other details are not needed by this job.
            EXPECT_GE(pages, 6);
            EXPECT_FALSE(text.contains(QStringLiteral("Pole Bearer Support")));
            EXPECT_FALSE(text.contains(QStringLiteral("Chamfer")));
        }
    }
    const QString pdf = Print(job.cmdPrintJobSummary, MessageAnswer::Cancel, "cancelled.pdf");
    EXPECT_FALSE(QFile::exists(pdf));
}

// On a desktop that lays the question's buttons out Cancel / No / Yes, Enter answers Yes, as on any
// other: the job sheet is printed with its costs, the summary with its construction details.
TEST_F(JobPrinting, EnterAnswersYesToBothPrintQuestionsWhateverTheButtonOrder)
{
    JR& job = OpenHouseJob();
    DesktopButtonLayout gnome(QDialogButtonBox::GnomeLayout);
    const struct {
        QPushButton* button;
        const char* yes; // printed only after Yes
    } cases[] = {{job.cmdPrintJobSheet, "Total Job Cost:"},
                 {job.cmdPrintJobSummary, "Veltora LVL Construction Details"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yes);
        const QString pdf = QString::fromStdString((folder / "enter.pdf").string());
        QFile::remove(pdf);
        window.messages.Clear();
        window.messages.AnswerInBoxes([](QMessageBox& box) {
            ASSERT_TRUE(BecomesActive(box));
            Press(Qt::Key_Return);
        });
        qputenv("SPANWRIGHT_PRINT_TO_PDF", pdf.toLocal8Bit());
        // The user presses the button from the keyboard too, back in the main window after a
        // question (the test's platform hands activation back to no window).
        window.mdi->activateWindow();
        ASSERT_TRUE(BecomesActive(*window.mdi));
        TabTo(c.button);
        Press(Qt::Key_Space);
        qunsetenv("SPANWRIGHT_PRINT_TO_PDF");
        ASSERT_EQ(window.messages.Shown().size(), 1u);
        ASSERT_TRUE(QFile::exists(pdf));
        EXPECT_TRUE(PlainPdfText(pdf).contains(QString::fromUtf8(c.yes)));
    }
}

// Both printouts name a member's type as the member grid's type column shows it: the full text where
// it fits the column, the short one where the column is too narrow for it.
TEST_F(JobPrinting, BothPrintoutsNameTheMemberTypeAsTheTypeColumnShowsIt)
{
    JR& job = OpenHouseJob();
    const QString full = QStringLiteral("Rafters (Single or Continuous)");
    for (const int width : {2000, 30}) {
        SCOPED_TRACE(width);
        job.LVLMemberGrid->setColumnWidth(1, width);
        const bool fits = width > 30;
        for (QPushButton* button : {job.cmdPrintJobSheet, job.cmdPrintJobSummary}) {
            SCOPED_TRACE(button->text().toStdString());
            const QString text = PlainPdfText(Print(button, MessageAnswer::No, "types.pdf"));
            EXPECT_EQ(text.contains(full), fits) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Rafters")));
            EXPECT_TRUE(text.contains(QStringLiteral("Floor Joists"))); // one text only: no subtype
        }
    }
}

// The heading word `heading` nearest above a word on its page: the heading of the word's column.
const PdfWord* HeadingAbove(const std::vector<PdfWord>& words, const PdfWord& word, const QString& heading)
{
    const PdfWord* found = nullptr;
    for (const PdfWord& candidate : words)
        if (candidate.text == heading && candidate.yMax <= word.yMin && (!found || candidate.yMin > found->yMin))
            found = &candidate;
    return found;
}

TEST_F(JobPrinting, TheJobSheetPrintsLargeAmountsWholeInsideTheirColumns)
{
    // The house job with an LVL member at $1,250.00 a metre, an other member costing $123,456,700.00
    // (its table's total over $100,000,000), a material at $12,345.67 and one costing nearly the
    // most a job holds: the Price columns are sized for "$999.99" and the Cost columns for
    // "$99,999,999.99" in the printer's own font. Each amount is one word of the PDF in its column:
    // ending where the column's heading ends and starting right of the heading of the column before.
    Job house = HouseJob();
    house.PutLVLMemberInGrid(CreateMemberRecord({0, house.GetNextMemberID("Other").MemberID, "Beam over opening", "", 1,
                                                 400, 75, 0, 0, 2, 1, 1250, ""}),
                             0);
    house.PutOtherMemberInGrid(
        CreateMemberRecord({0, 0, "Glulam portal frames", "Timber", 1, 600, 135, 0, 0, 10, 1000, 12345.67, ""}), 0);
    house.PutMaterialInGrid(CreateMaterialsRecord("Steel moment connection", 1, 12345.67), 0);
    house.PutMaterialInGrid(CreateMaterialsRecord("Bridge girders", 1000, 9999999999.99), 0);
    const auto file = folder / "Large.sjr";
    ASSERT_TRUE(SaveJobRecord(house, file));
    window.mdi->NewJobRecord();
    JR& job = *window.mdi->ChildWindows<JR>().last();
    ASSERT_TRUE(job.OpenJobRecord(QString::fromStdString(file.string())));
    ASSERT_GE(job.OtherMemberCost->text().size(), QStringLiteral("$100,000,000.00").size());

    const QString pdf = Print(job.cmdPrintJobSheet, MessageAnswer::Yes, "large-amounts.pdf");
    std::vector<PdfWord> words;
    for (int page = 1; page <= PdfPages(pdf); ++page) {
        // Pages stacked one below the other, so that "above" reads across them.
        const double offset = 10000.0 * page;
        for (PdfWord word : PdfWords(pdf, page)) {
            word.yMin += offset;
            word.yMax += offset;
            words.push_back(word);
        }
    }
    ASSERT_FALSE(words.empty());

    const QString price = QStringLiteral("Price");
    const QString cost = QStringLiteral("Cost");
    const QString quantity = QStringLiteral("Quantity");
    const struct {
        QString amount;
        QString heading;
        QString before; // the heading of the column before
    } amounts[] = {
        {QStringLiteral("$1,250.00"), price, quantity},
        {QStringLiteral("$2,500.00"), cost, price},
        {QStringLiteral("$12,345.67"), price, quantity},
        {QStringLiteral("$12,345.67"), cost, price},
        {QStringLiteral("$123,456,700.00"), cost, price},
        {QStringLiteral("$9,999,999,999.99"), price, quantity},
        {QStringLiteral("$9,999,999,999,990.00"), cost, price},
        {job.LVLCost->text(), cost, price},
        {job.OtherMemberCost->text(), cost, price},
        {job.MaterialsCost->text(), cost, price},
    };
    for (const auto& a : amounts) {
        const auto inColumn = [&](const PdfWord& word) {
            const PdfWord* heading = HeadingAbove(words, word, a.heading);
            const PdfWord* before = HeadingAbove(words, word, a.before);
            return word.text == a.amount && heading && before && std::abs(word.xMax - heading->xMax) < 0.5 &&
                   word.xMin > before->xMax;
        };
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), inColumn))
            << a.amount.toStdString() << " is not one word in the " << a.heading.toStdString() << " column";
    }
    // The Total Job Cost amount, whole too.
    EXPECT_TRUE(
        std::any_of(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == job.TotalJobCost->text(); }))
        << job.TotalJobCost->text().toStdString() << "\n"
        << PlainPdfText(pdf).toStdString();
}

TEST_F(JobPrinting, APrinterThatFailsShowsThePrinterErrorOfTheDocument)
{
    JR& job = OpenHouseJob();
    const struct {
        QPushButton* button;
        const char* document;
    } cases[] = {{job.cmdPrintJobSheet, "Job Sheet"}, {job.cmdPrintJobSummary, "Job Summary"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        Print(c.button, MessageAnswer::Yes, "", true);
        ASSERT_EQ(window.messages.Shown().size(), 2u);
        const ShownMessage& shown = window.messages.Shown()[1];
        EXPECT_EQ(shown.title, "Printer Error");
        EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
        EXPECT_EQ(shown.buttons, MessageButtons::Ok);
        EXPECT_EQ(shown.text, QStringLiteral("There is a problem with your computers printer which is preventing the "
                                             "%1 from being printed.\r\n\r\nCheck that the printer is connected "
                                             "correctly and is turned on, then try again.")
                                  .arg(QString::fromUtf8(c.document)));
    }
}

} // namespace
} // namespace spanwright
