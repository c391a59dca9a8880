#pragma once
// What the job record window's grids show of each row, and the job's totals: every cell is derived
// from the row's record text, every amount from the record's numbers. Costs are rounded to cents
// (half to even) and summed in cents, so negative amounts total correctly; money is written
// "$###,##0.00", a negative amount "-$5.00".
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/jobs/job.h"

namespace spanwright {

// The largest amount a row may cost, in dollars (exclusive): larger amounts, and amounts that are
// no number at all, cannot be totalled in cents exactly, so a job holds none.
inline constexpr double kAmountLimit = 1e13;

// A row's cost rounded to cents: order length times quantity, times the price per lineal metre (a
// material: quantity times the price of one item); 0 when one of them is 0, however large the others.
// Nothing when the rounded cost is not below kAmountLimit (in either direction) or is no number.
std::optional<double> MemberCost(double OrderLength, int16_t Quantity, double CostPerMetre);
std::optional<double> MaterialCost(int16_t Quantity, double Cost);

// What a row whose cost a job cannot hold is refused with, by the direction the cost goes past the
// limit: "Member Cost (Order Length x Quantity x Price) may be no more than $9,999,999,999,999.99"
// (a material: "Material Cost (Quantity x Price)"), "... may be no less than -$9,999,999,999,999.99"
// for a negative cost. Nothing for a cost the job holds.
std::optional<std::string> MemberCostRefusal(double OrderLength, int16_t Quantity, double CostPerMetre);
std::optional<std::string> MaterialCostRefusal(int16_t Quantity, double Cost);

// "$###,##0.00": $1,234.50, -$5.00.
std::string MoneyText(double amount);

// "300x63" for one laminate, "2/300x63" for more.
std::string SectionText(int16_t LaminateCount, int16_t DepthDimension, int16_t BreadthDimension);

// The member type text of a calculator member: the table's title with its subtype in brackets when
// it has one ("Rafters (Single or Continuous)"), and the title alone for a column too narrow.
std::string MemberTypeFullText(int memberType);
std::string MemberTypeShortText(int memberType);

// The cells of a row of the LVL member grid (columns 0 to 8). A field the record does not hold
// leaves its cell empty.
struct LVLMemberCells {
    std::string MemberID;        // "Rafter 3", "Other 1"
    std::string MemberType;      // the full type text, or an other LVL member's description
    std::string MemberTypeShort; // what column 1 shows when MemberType does not fit it
    std::string Section;
    std::string Span;                 // "0.0#"; empty for an other LVL member
    std::string MinimumBearingLength; // "0"; empty for an other LVL member
    std::string OrderLength;          // "0.0#"
    std::string Quantity;
    std::string Price; // per lineal metre
    std::string Cost;
};
LVLMemberCells LVLMemberRowCells(std::string_view MemberRecord);

// Whether the member grid's type column shows a full type text whole: the window answers it from its
// font and the column's width; without an answer every text is taken to fit.
using TypeTextFits = std::function<bool(const std::string& fullText)>;
// The type text of a member as the grid, the job sheet and the design record show it: the full text
// where it fits the type column, else the short one.
const std::string& ShownMemberType(const LVLMemberCells& cells, const TypeTextFits& fits);

// The cells of a row of the other timber member grid (columns 0 to 5).
struct OtherMemberCells {
    std::string Description;
    std::string Section;
    std::string OrderLength;
    std::string Quantity;
    std::string Price;
    std::string Cost;
};
OtherMemberCells OtherMemberRowCells(std::string_view MemberRecord);

// The cells of a row of the materials grid (columns 0 to 3).
struct MaterialCells {
    std::string Description;
    std::string Quantity;
    std::string Price; // of one item
    std::string Cost;
};
MaterialCells MaterialRowCells(std::string_view MaterialRecord);

// The cells of row `row` (from 1) of a job's grids; a row that does not exist throws
// std::out_of_range.
LVLMemberCells LVLMemberRowCells(const Job& job, int row);
OtherMemberCells OtherMemberRowCells(const Job& job, int row);
MaterialCells MaterialRowCells(const Job& job, int row);

// The totals of a job in cents, each the sum of its rows' costs in cents (whole numbers, exact
// below 2^53 cents).
struct JobTotals {
    double LVLMemberCents = 0;
    double OtherMemberCents = 0;
    double MaterialCents = 0;
    double MemberCents() const { return LVLMemberCents + OtherMemberCents; }
    double JobCents() const { return LVLMemberCents + OtherMemberCents + MaterialCents; }
};
JobTotals ComputeJobTotals(const Job& job);

// "$###,##0.00" of an amount in cents.
std::string MoneyTextOfCents(double cents);

} // namespace spanwright
