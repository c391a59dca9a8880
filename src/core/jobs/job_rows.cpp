#include "core/jobs/job_rows.h"

#include <cmath>
#include <utility>

#include "core/spantables/span_tables.h"
#include "core/util/numbers.h"

namespace spanwright {

namespace {

// A cost rounded to cents, checked as it is shown: a cost just below the limit that rounds up to it
// would be shown as the limit itself.
std::optional<double> Amount(double amount)
{
    if (!std::isfinite(amount)) return std::nullopt;
    const double rounded = RoundHalfEven(amount, 2);
    if (std::fabs(rounded) >= kAmountLimit) return std::nullopt;
    return rounded;
}

// A product of a row's amounts. A factor of 0 makes it 0 even when the others' product is too large
// for a double, which would otherwise give no number (infinity times 0).
double Product(double a, double b, double c = 1.0) { return a == 0 || b == 0 || c == 0 ? 0.0 : a * b * c; }

// An amount past `largest` (either way) as it is shown, rounded to cents, named with its limit by
// the direction it goes past it: "<what> may be no more than $<largest>" or "... no less than
// -$<largest>".
std::optional<std::string> PastLargest(std::string_view what, double amount, double largest)
{
    if (std::isfinite(amount) && std::fabs(RoundHalfEven(amount, 2)) <= largest) return std::nullopt;
    // An overflowing product counts by its sign.
    const bool negative = amount < 0;
    return std::string(what) + (negative ? " may be no less than " : " may be no more than ") +
           MoneyText(negative ? -largest : largest);
}

double Cents(std::optional<double> amount) { return amount ? std::nearbyint(*amount * 100.0) : 0.0; }

template <class T> std::string Whole(const std::optional<T>& value) { return value ? std::to_string(*value) : ""; }

std::string Formatted(const std::optional<double>& value, std::string_view pattern)
{
    return value ? FormatNumber(*value, pattern) : "";
}

std::string Money(const std::optional<double>& value) { return value ? MoneyText(*value) : ""; }

std::optional<double> MemberCostOfRecord(std::string_view record)
{
    const auto length = MemberRecord_OrderLength(record);
    const auto quantity = MemberRecord_Quantity(record);
    const auto price = MemberRecord_CostPerMetre(record);
    if (!length || !quantity || !price) return std::nullopt;
    return MemberCost(*length, *quantity, *price);
}

std::optional<double> MaterialCostOfRecord(std::string_view record)
{
    const auto quantity = MaterialRecord_Quantity(record);
    const auto price = MaterialRecord_Cost(record);
    if (!quantity || !price) return std::nullopt;
    return MaterialCost(*quantity, *price);
}

std::string SectionOfRecord(std::string_view record)
{
    const auto laminates = MemberRecord_LaminateCount(record);
    const auto depth = MemberRecord_DepthDimension(record);
    const auto breadth = MemberRecord_BreadthDimension(record);
    if (!laminates || !depth || !breadth) return {};
    return SectionText(*laminates, *depth, *breadth);
}

// The cells every member row shows of its amounts: order length, quantity, price per lineal metre and
// cost.
template <class Cells> void FillAmountCells(Cells& cells, std::string_view MemberRecord)
{
    cells.OrderLength = Formatted(MemberRecord_OrderLength(MemberRecord), "0.0#");
    cells.Quantity = Whole(MemberRecord_Quantity(MemberRecord));
    cells.Price = Money(MemberRecord_CostPerMetre(MemberRecord));
    cells.Cost = Money(MemberCostOfRecord(MemberRecord));
}

const SpanTableDefinition* TableOf(int memberType)
{
    if (memberType < 1 || static_cast<std::size_t>(memberType) > SpanTableDefs.size()) return nullptr;
    return &SpanTableDefs[static_cast<std::size_t>(memberType)];
}

} // namespace

std::optional<double> MemberCost(double OrderLength, int16_t Quantity, double CostPerMetre)
{
    return Amount(Product(OrderLength, Quantity, CostPerMetre));
}

std::optional<double> MaterialCost(int16_t Quantity, double Cost) { return Amount(Product(Quantity, Cost)); }

std::optional<std::string> MemberCostRefusal(double OrderLength, int16_t Quantity, double CostPerMetre)
{
    return PastLargest("Member Cost (Order Length x Quantity x Price)", Product(OrderLength, Quantity, CostPerMetre),
                       kLargestRowCost);
}

std::optional<std::string> MaterialCostRefusal(int16_t Quantity, double Cost)
{
    return PastLargest("Material Cost (Quantity x Price)", Product(Quantity, Cost), kLargestRowCost);
}

std::optional<std::string> OrderLengthRefusal(double OrderLength)
{
    // As the grids show it: one just above a limit that rounds to it is shown as the limit itself.
    const double shown = RoundHalfEven(OrderLength, 2);
    if (shown > kLargestOrderLength)
        return "Order Length may be no more than " + ShortestDecimal(kLargestOrderLength) + "m";
    if (shown < kMostNegativeOrderLength)
        return "Order Length may be no less than " + ShortestDecimal(kMostNegativeOrderLength) + "m";
    return std::nullopt;
}

std::string MoneyText(double amount) { return FormatNumber(amount, "$###,##0.00"); }

std::string MoneyTextOfCents(double cents)
{
    // Whole cents are exact in a double below 2^53: written from the whole number, every cent of it,
    // not through a double's text of 15 significant digits, which rounds the cents of $10^13 and more
    // (a job file's totals, a sum a refusal names).
    if (!(std::fabs(cents) < 9007199254740992.0) || cents != std::floor(cents)) return MoneyText(cents / 100.0);
    const auto whole = static_cast<long long>(std::fabs(cents));
    std::string dollars = std::to_string(whole / 100);
    for (auto at = static_cast<std::ptrdiff_t>(dollars.size()) - 3; at > 0; at -= 3)
        dollars.insert(static_cast<std::size_t>(at), ",");
    const std::string hundredths = std::to_string(whole % 100);
    return (whole != 0 && cents < 0 ? "-$" : "$") + dollars + "." + (hundredths.size() < 2 ? "0" : "") + hundredths;
}

std::string SectionText(int16_t LaminateCount, int16_t DepthDimension, int16_t BreadthDimension)
{
    const std::string prefix = LaminateCount == 1 ? "" : std::to_string(LaminateCount) + "/";
    return prefix + std::to_string(DepthDimension) + "x" + std::to_string(BreadthDimension);
}

std::string MemberTypeFullText(int memberType)
{
    const SpanTableDefinition* table = TableOf(memberType);
    if (table == nullptr) return {};
    if (table->MemberSubType.empty()) return table->MemberTypeTitle;
    return table->MemberTypeTitle + " (" + table->MemberSubType + ")";
}

std::string MemberTypeShortText(int memberType)
{
    const SpanTableDefinition* table = TableOf(memberType);
    return table == nullptr ? std::string() : table->MemberTypeTitle;
}

LVLMemberCells LVLMemberRowCells(std::string_view MemberRecord)
{
    LVLMemberCells cells;
    const auto type = MemberRecord_MemberType(MemberRecord);
    const auto id = MemberRecord_MemberID(MemberRecord);
    const bool calculatorMember = type && *type != 0;
    if (type) cells.MemberID = MemberGroupName(*type) + " " + Whole(id);
    if (calculatorMember) {
        cells.MemberType = MemberTypeFullText(*type);
        cells.MemberTypeShort = MemberTypeShortText(*type);
        cells.Span = Formatted(MemberRecord_SpanLength(MemberRecord), "0.0#");
        cells.MinimumBearingLength = Formatted(MemberRecord_MinimumBearingLength(MemberRecord), "0");
    } else {
        cells.MemberType = MemberRecord_MemberDesc(MemberRecord).value_or("");
        cells.MemberTypeShort = cells.MemberType;
    }
    cells.Section = SectionOfRecord(MemberRecord);
    FillAmountCells(cells, MemberRecord);
    return cells;
}

const std::string& ShownMemberType(const LVLMemberCells& cells, const TypeTextFits& fits)
{
    return !fits || fits(cells.MemberType) ? cells.MemberType : cells.MemberTypeShort;
}

OtherMemberCells OtherMemberRowCells(std::string_view MemberRecord)
{
    OtherMemberCells cells;
    cells.Description = MemberRecord_MemberDesc(MemberRecord).value_or("");
    cells.Section = SectionOfRecord(MemberRecord);
    FillAmountCells(cells, MemberRecord);
    return cells;
}

MaterialCells MaterialRowCells(std::string_view MaterialRecord)
{
    MaterialCells cells;
    cells.Description = MaterialRecord_MaterialDescription(MaterialRecord).value_or("");
    cells.Quantity = Whole(MaterialRecord_Quantity(MaterialRecord));
    cells.Price = Money(MaterialRecord_Cost(MaterialRecord));
    cells.Cost = Money(MaterialCostOfRecord(MaterialRecord));
    return cells;
}

LVLMemberCells LVLMemberRowCells(const Job& job, int row)
{
    return LVLMemberRowCells(job.LVLMembers().at(static_cast<std::size_t>(row - 1)).Record);
}

OtherMemberCells OtherMemberRowCells(const Job& job, int row)
{
    return OtherMemberRowCells(job.OtherMembers().at(static_cast<std::size_t>(row - 1)));
}

MaterialCells MaterialRowCells(const Job& job, int row)
{
    return MaterialRowCells(job.Materials().at(static_cast<std::size_t>(row - 1)));
}

double MemberCostCents(std::string_view MemberRecord) { return Cents(MemberCostOfRecord(MemberRecord)); }

double MaterialCostCents(std::string_view MaterialRecord) { return Cents(MaterialCostOfRecord(MaterialRecord)); }

JobTotals ComputeJobTotals(const Job& job)
{
    JobTotals totals;
    for (const auto& row : job.LVLMembers()) totals.LVLMemberCents += MemberCostCents(row.Record);
    for (const auto& record : job.OtherMembers()) totals.OtherMemberCents += MemberCostCents(record);
    for (const auto& record : job.Materials()) totals.MaterialCents += MaterialCostCents(record);
    return totals;
}

CostSums ComputeCostSums(const Job& job)
{
    CostSums sums;
    for (const auto& row : job.LVLMembers()) sums.Add(MemberCostCents(row.Record));
    for (const auto& record : job.OtherMembers()) sums.Add(MemberCostCents(record));
    for (const auto& record : job.Materials()) sums.Add(MaterialCostCents(record));
    return sums;
}

std::optional<std::string> TotalsRefusal(const CostSums& before, const CostSums& after)
{
    const struct {
        double was, is;
        double otherSign; // the sum of the costs of the other sign, after the edit
        const char* without;
    } sums[] = {{before.PositiveCents, after.PositiveCents, after.NegativeCents, "negative"},
                {before.NegativeCents, after.NegativeCents, after.PositiveCents, "positive"}};
    for (const auto& sum : sums) {
        if (!(std::fabs(sum.is) > std::fabs(sum.was))) continue;
        // Without costs of the other sign, the sum is the job's total as the window shows it.
        if (sum.otherSign == 0) {
            if (auto refusal = PastLargest("Total Job Cost", sum.is / 100.0, kLargestTotal)) return refusal;
            continue;
        }
        // With them, the total the window shows may lie within the limit: the refusal names the sum
        // that passes it, which the user can add up from the Cost columns, and what it would be.
        if (auto refusal = PastLargest("Total Job Cost without its " + std::string(sum.without) + " Costs",
                                       sum.is / 100.0, kLargestTotal))
            return *refusal + " (it would be " + MoneyTextOfCents(sum.is) + ")";
    }
    return std::nullopt;
}

} // namespace spanwright
