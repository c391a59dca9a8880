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

// The largest amount a row of a job file may cost, in dollars (exclusive): larger amounts, and
// amounts that are no number at all, cannot be totalled in cents exactly, so a job holds none.
inline constexpr double kAmountLimit = 1e13;

// What an edit may make of a job, either way, as it is shown (rounded to cents): no more than the
// window shows whole at every scaling of the desktop. A grid's cost column, which keeps its designed
// width and paints an amount in its font reduced to no less than 7 pixels, shows
// "-$99,999,999,999.99" whole and no amount of a digit more; the totals, labels as wide as their
// texts, show "-$9,999,999,999,999.99" whole inside their page, and the job sheet prints it at about
// 5.2 points, where a digit more would print below 5. A job file's rows are read up to kAmountLimit
// all the same, and an edit leaves what it does not change as it was.
inline constexpr double kLargestRowCost = 99999999999.99;
inline constexpr double kLargestTotal = 9999999999999.99;

// The order lengths a dialog takes, as the grids show them ("0.0#"): "999999.99" and "-99999.99"
// show whole in the grids' order length columns at every scaling of the desktop, a digit more does
// not; the job sheet prints them whole on one line.
inline constexpr double kLargestOrderLength = 999999.99;
inline constexpr double kMostNegativeOrderLength = -99999.99;

// A row's cost rounded to cents: order length times quantity, times the price per lineal metre (a
// material: quantity times the price of one item); 0 when one of them is 0, however large the others.
// Nothing when the rounded cost is not below kAmountLimit (in either direction) or is no number.
std::optional<double> MemberCost(double OrderLength, int16_t Quantity, double CostPerMetre);
std::optional<double> MaterialCost(int16_t Quantity, double Cost);

// What an edit whose row would cost more than kLargestRowCost is refused with, by the direction the
// cost goes past it: "Member Cost (Order Length x Quantity x Price) may be no more than
// $99,999,999,999.99" (a material: "Material Cost (Quantity x Price)"), "... may be no less than
// -$99,999,999,999.99" for a negative cost, a product too large for a double included. Nothing for
// a cost an edit may give a row.
std::optional<std::string> MemberCostRefusal(double OrderLength, int16_t Quantity, double CostPerMetre);
std::optional<std::string> MaterialCostRefusal(int16_t Quantity, double Cost);

// What a typed order length is refused with when, rounded to hundredths as the grids show it, it
// lies above kLargestOrderLength ("Order Length may be no more than 999999.99m") or below
// kMostNegativeOrderLength ("Order Length may be no less than -99999.99m"). Nothing for one that is
// taken.
std::optional<std::string> OrderLengthRefusal(double OrderLength);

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
// A row's cost in cents as the totals count it: 0 for a cost the row cannot give.
double MemberCostCents(std::string_view MemberRecord);
double MaterialCostCents(std::string_view MaterialRecord);

// The costs of a job's rows in cents, the positive and the negative ones added up apart. Each of
// the job's totals, whatever rows it counts, lies between the two: so they bound every total the
// job shows, also once a row is removed (a credit, a negative cost, taken away raises the totals).
struct CostSums {
    double PositiveCents = 0;
    double NegativeCents = 0; // 0 or below
    void Add(double cents) { (cents < 0 ? NegativeCents : PositiveCents) += cents; }
    void Remove(double cents) { (cents < 0 ? NegativeCents : PositiveCents) -= cents; }
};
CostSums ComputeCostSums(const Job& job);

// What an edit that changes a job's cost sums from `before` to `after` is refused with: a sum that
// goes past kLargestTotal and further from zero than it was, named in words the user can check
// against the window. A job without costs of the other sign shows that sum as its total: "Total Job
// Cost may be no more than $9,999,999,999,999.99" ("... no less than -$9,999,999,999,999.99"). A job
// with them may show a total within the limit; the refusal names the sum that passes it and what it
// would be: "Total Job Cost without its negative Costs may be no more than $9,999,999,999,999.99 (it
// would be $10,099,999,697,020.20)" ("... without its positive Costs may be no less than ..."). Nothing
// for an edit that takes no sum past it, or none further: a job read from a file whose costs add up
// to more can still be brought down.
std::optional<std::string> TotalsRefusal(const CostSums& before, const CostSums& after);

// "$###,##0.00" of an amount in cents.
std::string MoneyTextOfCents(double cents);

} // namespace spanwright
