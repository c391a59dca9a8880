#include "core/jobs/job_dialogs.h"

#include <cmath>

#include "core/jobs/job_rows.h"
#include "core/lists/price_limits.h"
#include "core/lists/timber_dimension.h"
#include "core/spantables/lvl_sections.h"
#include "core/util/files.h"
#include "core/util/numbers.h"
#include "core/util/text.h"

namespace spanwright {

namespace {

// A number the record can hold: its text in the record reads back (a value next to the largest
// double would round past it when written with 15 digits).
bool Storable(std::string_view text)
{
    const auto value = ReadNumber(text);
    return value && ReadNumber(ShortestDecimal(*value)).has_value();
}

// Checks boxes in order; the first refusal sticks.
class Checker {
public:
    explicit Checker(std::size_t boxes) { result_.texts.resize(boxes); }

    bool Refused() const { return result_.refusedBox >= 0; }

    void Refuse(int box, std::string message)
    {
        if (Refused()) return;
        result_.refusedBox = box;
        result_.message = std::move(message);
    }

    // A text that must not be empty.
    void Required(int box, std::string_view text, const char* emptyMessage)
    {
        Set(box, text);
        if (!Refused() && TrimBlanks(text).empty()) Refuse(box, emptyMessage);
    }

    // A number; an empty box is refused with `emptyMessage`, or becomes "0" when there is none.
    void Number(int box, std::string_view text, const char* emptyMessage, const char* numericMessage)
    {
        if (Refused()) {
            Set(box, text);
            return;
        }
        if (TrimBlanks(text).empty()) {
            if (emptyMessage != nullptr) {
                Set(box, text);
                Refuse(box, emptyMessage);
                return;
            }
            Set(box, "0");
            return;
        }
        Set(box, text);
        if (!Storable(text)) Refuse(box, numericMessage);
    }

    // A quantity: a number, an empty box becoming "0", that is whole (a fraction is refused, not
    // rounded into another quantity than the user typed) and fits its 16 bits (else the box's
    // numeric message).
    void Quantity(int box, std::string_view text, const char* numericMessage)
    {
        Number(box, text, nullptr, numericMessage);
        if (Refused()) return;
        const double value = ReadNumber(Text(box)).value_or(0.0);
        if (value != std::trunc(value))
            Refuse(box, "Quantity must be a whole number");
        else if (!QuantityOfNumber(value))
            Refuse(box, numericMessage);
    }

    // An order length: a number (an empty box refused with `emptyMessage`, or becoming "0" when
    // there is none) that is refused beyond the order lengths the grids show whole.
    void OrderLength(int box, std::string_view text, const char* emptyMessage, const char* numericMessage)
    {
        Number(box, text, emptyMessage, numericMessage);
        if (Refused()) return;
        if (auto limit = OrderLengthRefusal(ReadNumber(Text(box)).value_or(0.0))) Refuse(box, std::move(*limit));
    }

    // A price: a number, an empty box becoming "0", that is refused beyond the prices the program
    // shows whole, named as the box's other messages name it.
    void Price(int box, std::string_view text, const char* numericMessage)
    {
        Number(box, text, nullptr, numericMessage);
        if (Refused()) return;
        if (auto limit = PriceRefusal("Cost", ReadNumber(Text(box)).value_or(0.0))) Refuse(box, std::move(*limit));
    }

    const std::string& Text(int box) const { return result_.texts[static_cast<std::size_t>(box)]; }
    void Set(int box, std::string_view text) { result_.texts[static_cast<std::size_t>(box)] = text; }
    DialogCheck Result() { return std::move(result_); }

private:
    DialogCheck result_;
};

double NumberOf(const std::string& text) { return ReadNumber(text).value_or(0.0); }

} // namespace

std::optional<int16_t> QuantityOfText(std::string_view text)
{
    const auto value = ReadNumber(text);
    if (!value) return std::nullopt;
    return QuantityOfNumber(*value);
}

std::optional<int16_t> QuantityOfNumber(double value)
{
    const double rounded = RoundHalfEven(value, 0);
    if (!std::isfinite(rounded) || rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<int16_t>(rounded);
}

namespace {

// The order length, quantity and price of accepted boxes.
QuantityAndPrice AmountsOf(const Checker& check, int lengthBox, int quantityBox, int priceBox)
{
    return {NumberOf(check.Text(lengthBox)), QuantityOfText(check.Text(quantityBox)).value_or(0),
            NumberOf(check.Text(priceBox))};
}

// Numbers whose cost the job cannot hold are refused at the price box, the one the user types last,
// with the limit of the cost (the price alone may be small).
void CheckMemberAmount(Checker& check, int lengthBox, int quantityBox, int priceBox)
{
    if (check.Refused()) return;
    const QuantityAndPrice amounts = AmountsOf(check, lengthBox, quantityBox, priceBox);
    if (auto limit = MemberCostRefusal(amounts.OrderLength, amounts.Quantity, amounts.CostPerMetre))
        check.Refuse(priceBox, std::move(*limit));
}

template <class Values> DialogEntry<Values> Entry(Checker& check, Values values)
{
    DialogEntry<Values> entry;
    static_cast<DialogCheck&>(entry) = check.Result();
    if (entry) entry.values = std::move(values);
    return entry;
}

} // namespace

DialogEntry<QuantityAndPrice> CheckQuantityAndPrice(std::string_view orderLength, std::string_view quantity,
                                                    std::string_view price)
{
    Checker check(3);
    check.OrderLength(0, orderLength, nullptr, "Order Length must be a valid numeric");
    check.Quantity(1, quantity, "Quantity must be a valid numeric");
    check.Price(2, price, "Cost must be a valid numeric");
    CheckMemberAmount(check, 0, 1, 2);
    return Entry(check, check.Refused() ? QuantityAndPrice{} : AmountsOf(check, 0, 1, 2));
}

DialogEntry<OtherMemberEntry> CheckOtherLVLMember(std::string_view memberType, std::size_t size,
                                                  std::string_view orderLength, std::string_view quantity,
                                                  std::string_view price)
{
    Checker check(5);
    check.Required(0, memberType, "Member Type must be selected from the list available, or input");
    const bool sizeChosen = size >= 1 && size <= LVLPriceList.size();
    if (!sizeChosen) check.Refuse(1, "Member Dimension must be selected");
    check.OrderLength(2, orderLength, "Order Length must be input", "Order Length must be numeric");
    check.Quantity(3, quantity, "Quantity must be numeric");
    check.Price(4, price, "Cost must be numeric");
    CheckMemberAmount(check, 2, 3, 4);
    OtherMemberEntry entry;
    if (!check.Refused()) {
        entry.Description = TrimBlanks(check.Text(0));
        entry.DepthDimension = LVLPriceList[size].Depth;
        entry.BreadthDimension = LVLPriceList[size].Breadth;
        entry.Amounts = AmountsOf(check, 2, 3, 4);
    }
    return Entry(check, std::move(entry));
}

DialogEntry<OtherMemberEntry> CheckOtherTimberMember(std::string_view memberType, std::string_view dimension,
                                                     std::string_view orderLength, std::string_view quantity,
                                                     std::string_view price)
{
    Checker check(5);
    check.Required(0, memberType, "Member Type must be selected from the list available, or input");
    check.Required(1, dimension, "Member Dimension must be input");
    OtherMemberEntry entry;
    if (!check.Refused()) {
        // The same rule as the other timber member type list's, which answers what the record keeps:
        // a fraction of a millimetre goes to the nearest whole one, a half to the even one.
        const TimberDimensionCheck parts = CheckTimberDimension(dimension);
        if (!parts) {
            check.Refuse(1, parts.Message);
        } else {
            entry.DepthDimension = parts.Dimension->DepthMillimetres;
            entry.BreadthDimension = parts.Dimension->BreadthMillimetres;
        }
    }
    check.OrderLength(2, orderLength, "Order Length must be input", "Order Length must be numeric");
    check.Quantity(3, quantity, "Quantity must be numeric");
    check.Price(4, price, "Cost must be numeric");
    CheckMemberAmount(check, 2, 3, 4);
    if (!check.Refused()) {
        entry.Description = TrimBlanks(check.Text(0));
        entry.Amounts = AmountsOf(check, 2, 3, 4);
    }
    return Entry(check, std::move(entry));
}

DialogEntry<MaterialEntry> CheckMaterial(std::string_view description, std::string_view quantity,
                                         std::string_view price)
{
    Checker check(3);
    check.Required(0, description, "Material Description must be selected from the list available, or input");
    check.Quantity(1, quantity, "Quantity must be numeric");
    // A quantity of 16 bits times a price within its limits costs less than a row may (the largest,
    // 32,767 x $999,999.99, is $32,766,999,672.33): a material's cost needs no check of its own
    // here.
    check.Price(2, price, "Cost must be numeric");
    MaterialEntry entry;
    if (!check.Refused())
        entry = MaterialEntry{TrimBlanks(check.Text(0)), QuantityOfText(check.Text(1)).value_or(0),
                              NumberOf(check.Text(2))};
    return Entry(check, std::move(entry));
}

std::string BoxTextOfNumber(double value) { return ShortestDecimal(value); }

namespace {

// The list holds only the one record of empty texts that stands for no types.
bool HoldsNoTypes(const Numbered<OtherTimberMemberType>& types)
{
    return types.empty() || types[1].Description.empty();
}

} // namespace

std::vector<std::string> OtherTimberMemberTypeDescriptions(const Numbered<OtherTimberMemberType>& types)
{
    std::vector<std::string> descriptions;
    if (HoldsNoTypes(types)) return descriptions;
    for (const auto& type : types) descriptions.push_back(type.Description);
    return descriptions;
}

bool NamesDescription(std::string_view typed, std::string_view listed)
{
    return SameTextInAnyCase(TrimBlanks(typed), listed);
}

namespace {

// The first entry whose description the typed text names; null for none. The prefill and the entry a
// description list steps from are both this one.
template <class Entries> auto FirstNamed(const Entries& entries, std::string_view typed) -> decltype(&*entries.begin())
{
    for (const auto& entry : entries)
        if (NamesDescription(typed, entry.Description)) return &entry;
    return nullptr;
}

const OtherTimberMemberType* TypeNamed(const Numbered<OtherTimberMemberType>& types, std::string_view typed)
{
    return HoldsNoTypes(types) ? nullptr : FirstNamed(types, typed);
}

} // namespace

std::optional<DescriptionPrefill> OtherTimberMemberPrefill(const Numbered<OtherTimberMemberType>& types,
                                                           std::string_view typed)
{
    const OtherTimberMemberType* type = TypeNamed(types, typed);
    if (type == nullptr) return std::nullopt;
    return DescriptionPrefill{type->Dimension.empty() ? std::nullopt : std::optional<std::string>(type->Dimension),
                              type->Price};
}

std::optional<DescriptionPrefill> MaterialPrefill(const std::vector<ConstructionMaterialType>& materials,
                                                  std::string_view typed)
{
    const ConstructionMaterialType* material = FirstNamed(materials, typed);
    if (material == nullptr) return std::nullopt;
    return DescriptionPrefill{std::nullopt, material->Price};
}

std::optional<std::string> OtherTimberMemberTypeLookedUp(const Numbered<OtherTimberMemberType>& types,
                                                         std::string_view typed)
{
    const OtherTimberMemberType* type = TypeNamed(types, typed);
    return type ? std::optional<std::string>(type->Description) : std::nullopt;
}

std::optional<std::string> MaterialLookedUp(const std::vector<ConstructionMaterialType>& materials,
                                            std::string_view typed)
{
    const ConstructionMaterialType* material = FirstNamed(materials, typed);
    return material ? std::optional<std::string>(material->Description) : std::nullopt;
}

std::size_t StoredSizePosition(const MemberRecordFields& stored)
{
    std::size_t position = 0;
    for (std::size_t i = 1; i <= LVLPriceList.size(); ++i)
        if (stored.DepthDimension == LVLPriceList[i].Depth && stored.BreadthDimension == LVLPriceList[i].Breadth)
            position = i;
    return position;
}

std::optional<std::string> OtherLVLMemberPricePrefill(std::size_t size)
{
    if (size < 1 || size > LVLPriceList.size()) return std::nullopt;
    const double price = LVLPriceList[size].CostPerMetre;
    if (price == 0) return std::nullopt;
    return BoxTextOfNumber(price);
}

bool ShowsNailLaminatedNote(const MemberRecordFields& member) { return member.LaminateCount > 1; }

} // namespace spanwright
