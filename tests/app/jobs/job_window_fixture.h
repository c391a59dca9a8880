#pragma once
// The job record window's tests: a main window with every seam answered, a program folder of its own
// with the page header's logo and a materials list, and the user's steps: a job window opened, members
// added from calculators and through the dialogs.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/calculator/calculator_test_support.h"
#include "app/jobs/jr.h"
#include "app/jobs/jr_dialogs.h"
#include "app/jobs/mts.h"
#include "core/lists/other_timber_member_types.h"
#include "core/util/text.h"
#include "support/temp_folder.h"

namespace spanwright::testing_support {

inline const TypicalSearch& SearchOf(int type)
{
    for (const auto& search : TypicalSearches())
        if (search.type == type) return search;
    throw std::logic_error("no search");
}

class JobWindow : public CalculatorTest {
protected:
    void SetUp() override
    {
        CalculatorTest::SetUp();
        OtherTimberMemberTypes.values() = {{"Stud Timber", "90x45", "7.85"}, {"Noggings", "", "3.1"}};
        // The page header's logo.
        std::filesystem::create_directories(folder / "Images");
        std::filesystem::copy_file(programFiles / "Images" / "Logo.png", folder / "Images" / "Logo.png");
        folder.Write("ocmt.txt",
                     std::string(DataFileSignature) + "\r\n00005Nails,12.5\r\n00017Bolt, M12 x 150mm,3\r\n");
    }
    void TearDown() override { OtherTimberMemberTypes.values() = {{}}; }

    TempFolder folder;
    std::filesystem::path programFiles = ProgramFolder();
    ProgramFolderScope programFolder{folder.path()};

    // Everything the window shows of its job: the cells of the three list grids, the totals and the
    // design record rows.
    static std::vector<std::vector<std::string>> Shown(const JR& job)
    {
        std::vector<std::vector<std::string>> shown;
        for (const QTableWidget* grid : {job.LVLMemberGrid, job.OtherMemberGrid, job.MaterialsGrid, job.MDRGrid})
            for (auto& row : Rows(*grid)) shown.push_back(row);
        shown.push_back({job.LVLCost->text().toStdString(), job.OtherMemberCost->text().toStdString(),
                         job.TotalMemberCost->text().toStdString(), job.MaterialsCost->text().toStdString(),
                         job.TotalJobCost->text().toStdString()});
        return shown;
    }

    JR& NewJobWindow()
    {
        window.mdi->NewJobRecord();
        return *window.mdi->ChildWindows<JR>().last();
    }

    // Add, the member type chosen in the selection dialog, the typical search, Add To Job, and the
    // order length, quantity and price asked for a new member.
    void AddCalculatorMember(JR& job, int type, const char* length, const char* quantity, const char* price)
    {
        window.modals.PresetAnswer<MTS>([type](MTS& dialog) { dialog.cmdMemberType[type]->click(); });
        job.cmdLVLAdd->click();
        MC& calculator = *window.mdi->ChildWindows<MC>().last();
        ASSERT_FALSE(calculator.JR_Frm_IsNothing());
        EXPECT_TRUE(calculator.windowTitle().startsWith("Add Veltora LVL Member To Job - "));
        if (type == 17)
            Enter(calculator, {{"Span", "2.4"},
                               {"B3_SpanType", "0"},
                               {"B3_RoofLoadWidth", "4.5"},
                               {"B3_FloorLoadWidth_L2", "2.4"},
                               {"B3_FloorLoadWidth_L1", "1.8"},
                               {"B3_RoofWeight", "1"}});
        else
            Enter(calculator, SearchOf(type).inputs);
        PressFindMembers(calculator);
        ASSERT_GT(calculator.MemberListGrid->rowCount(), 0);
        window.modals.PresetAnswer<JR_QtyCost>([=](JR_QtyCost& dialog) {
            dialog.OrderLength->setText(length);
            dialog.Qty->setText(quantity);
            dialog.Cost->setText(price);
            dialog.cmdOk->click();
        });
        Click(calculator.cmdUpdateJob);
        Settle(0);
    }

    void AddOtherLVLMember(JR& job)
    {
        window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[0]->click(); });
        window.modals.PresetAnswer<JR_OthLVLMembrs>([](JR_OthLVLMembrs& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Add Other LVL Member");
            EXPECT_EQ(dialog.MemberType->currentText(), "Miscellaneous Beams");
            dialog.Dimension->setCurrentIndex(dialog.Dimension->findText("300x45"));
            dialog.OrderLength->setText("2.4");
            dialog.Qty->setText("1");
            dialog.Cost->setText("-20");
            dialog.cmdOk->click();
        });
        job.cmdLVLAdd->click();
        Settle(0);
    }

    // An other LVL member described `description`, of the first LVL size, so that the other LVL
    // member dialog lists it.
    void AddOtherLVLMemberDescribed(JR& job, const QString& description)
    {
        window.modals.PresetAnswer<MTS>([](MTS& dialog) { dialog.cmdMemberType[0]->click(); });
        window.modals.PresetAnswer<JR_OthLVLMembrs>([=](JR_OthLVLMembrs& dialog) {
            dialog.MemberType->setEditText(description);
            dialog.Dimension->setCurrentIndex(0);
            dialog.OrderLength->setText(QStringLiteral("2.4"));
            dialog.cmdOk->click();
        });
        job.cmdLVLAdd->click();
        Settle(0);
    }

    void AddOtherTimberMember(JR& job, const char* typed, const char* dimension, const char* length,
                              const char* quantity)
    {
        window.modals.PresetAnswer<JR_OthMembrs>([=](JR_OthMembrs& dialog) {
            dialog.MemberType->setEditText(typed);
            if (dimension) dialog.Dimension->setText(dimension);
            dialog.OrderLength->setText(length);
            dialog.Qty->setText(quantity);
            dialog.cmdOk->click();
        });
        job.cmdOthAdd->click();
        Settle(0);
    }

    void AddMaterial(JR& job, const char* picked, const char* quantity, const char* price = nullptr)
    {
        window.modals.PresetAnswer<JR_Materials>([=](JR_Materials& dialog) {
            dialog.Description->setEditText(picked);
            dialog.Qty->setText(quantity);
            if (price) dialog.Cost->setText(price);
            dialog.cmdOk->click();
        });
        job.cmdMaterialAdd->click();
        Settle(0);
    }

    // Writes a job file into the folder and opens it as the user does, with Open Job Record: the one
    // job window there is then, or null.
    JR* OpenJobFile(const std::string& name, const std::string& bytes)
    {
        folder.Write(name, bytes);
        window.dialogs.PresetFileName(QString::fromStdString((folder / name).string()));
        window.mdi->OpenJobRecord();
        const auto jobs = window.mdi->ChildWindows<JR>();
        return jobs.size() == 1 ? jobs.first() : nullptr;
    }

    // A job with two calculator members, an other LVL member, two other timber members and a material.
    JR& FilledJob()
    {
        JR& job = NewJobWindow();
        QTest::keyClicks(job.JobTitle, "Beach House");
        AddCalculatorMember(job, 1, "4.8", "12", "18.25");
        AddCalculatorMember(job, 17, "3.9", "2", "41.5");
        AddOtherLVLMember(job);
        AddOtherTimberMember(job, " stud timber ", nullptr, "4.8", "10");
        AddOtherTimberMember(job, "Noggings, treated", "70x35", "2.4", "20");
        AddMaterial(job, "nails", "3");
        return job;
    }
};

} // namespace spanwright::testing_support
