#pragma once
// The member calculator window `MC`. STAND-IN: the calculator window's own work replaces this class
// (keeping its name and the members below, which the main window and the job record window call).
#include <cstdint>

#include <QString>

#include "app/frame/child_window.h"

class QLabel;

namespace spanwright {

class JR;

class MC : public ChildWindow {
    Q_OBJECT
public:
    explicit MC(QWidget* parent = nullptr);

    // Sets the window up, free-standing, for a member type 1 to 19 and loads its span table on first
    // use.
    void PrepareForm(int16_t MemberType);
    // Sets the window up for a member of a job record window (grid row 0: a new member).
    void PrepareFormForJobRecord(JR* jobRecord, int16_t MemberType, int16_t GridIdx, int16_t MemberID,
                                 int16_t LaminateCount, int16_t DepthDimension, int16_t BreadthDimension,
                                 double OrderLength, int16_t Quantity, double Cost,
                                 const QString& CalculatorParameters);

    int16_t MC_MemberType() const { return memberType_; }
    // True when the window belongs to no job record window.
    bool JR_Frm_IsNothing() const { return jobRecord_ == nullptr; }
    // The identity of the job record window it belongs to.
    std::int64_t JR_Frm_TMST() const;
    std::int64_t MC_Frm_TMST() const { return identity_; }

protected:
    void Unload() override;

private:
    int16_t memberType_ = 0;
    JR* jobRecord_ = nullptr;
    std::int64_t jobRecordIdentity_ = 0;
    std::int64_t identity_;
    QLabel* text_;
};

}  // namespace spanwright
