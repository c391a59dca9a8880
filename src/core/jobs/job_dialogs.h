#pragma once
// What the job record window's dialogs decide when OK is pressed, box by box in their order: which
// box is refused with which message, and what the accepted texts become. A box's value must also
// fit its field: a quantity with a fraction is refused ("Quantity must be a whole number"), one
// past 16 bits with the box's own message, and so is a number no record can hold. A value the
// window could not show whole is refused at its box naming the limit: an order length
// (OrderLengthRefusal: "Order Length may be no more than 999999.99m"), a price (PriceRefusal: "Cost
// may be no more than $999,999.99"), and a member's numbers whose cost (order length x quantity x
// price) is past what a row may cost are refused at the price box with the cost's limit
// (MemberCostRefusal); a material's quantity and price cannot reach it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/jobs/job.h"
#include "core/jobs/job_records.h"
#include "core/lists/construction_material_types.h"
#include "core/lists/other_timber_member_types.h"
#include "core/util/numbered.h"

namespace spanwright {

// A numeric text (the one numeric test) as a 16-bit integer, rounded half to even (2.5 gives 2, 3.5
// gives 4); nothing when it is not numeric or does not fit.
std::optional<int16_t> QuantityOfText(std::string_view text);
// A number as a 16-bit integer the same way: rounded half to even on its 15-digit decimal value.
std::optional<int16_t> QuantityOfNumber(double value);

// The outcome of a dialog's OK checks: the first box refused (its index in the dialog's list of
// boxes below) with its message, or none; `texts` are the boxes' texts after the checks (an empty
// quantity or price becomes "0", also when a later box is refused).
struct DialogCheck {
    int refusedBox = -1;
    std::string message;
    std::vector<std::string> texts;
    explicit operator bool() const { return refusedBox < 0; }
};

// A dialog's check with what the accepted boxes hold, read as the job takes it (meaningful only when
// no box was refused).
template <class Values> struct DialogEntry : DialogCheck {
    Values values;
};

// Quantity and price: boxes 0 order length, 1 quantity, 2 price per lineal metre.
DialogEntry<QuantityAndPrice> CheckQuantityAndPrice(std::string_view orderLength, std::string_view quantity,
                                                    std::string_view price);

// Other LVL member: boxes 0 member type text, 1 size list, 2 order length, 3 quantity, 4 price. The
// size is the position (from 1) of the chosen size in the price list; 0 when none is chosen.
DialogEntry<OtherMemberEntry> CheckOtherLVLMember(std::string_view memberType, std::size_t size,
                                                  std::string_view orderLength, std::string_view quantity,
                                                  std::string_view price);

// Other timber member: boxes 0 member type text, 1 dimension, 2 order length, 3 quantity, 4 price.
DialogEntry<OtherMemberEntry> CheckOtherTimberMember(std::string_view memberType, std::string_view dimension,
                                                     std::string_view orderLength, std::string_view quantity,
                                                     std::string_view price);

// Material: boxes 0 description, 1 quantity, 2 price.
DialogEntry<MaterialEntry> CheckMaterial(std::string_view description, std::string_view quantity,
                                         std::string_view price);

// A number as a text box shows it: shortest decimal text, at most 15 significant digits.
std::string BoxTextOfNumber(double value);

// What the dialogs fill in as they open and as a description is typed or picked.

// The descriptions of the other timber member types the other timber member dialog lists, in the
// list's order: none when the list holds only the one record of empty texts that stands for no types.
std::vector<std::string> OtherTimberMemberTypeDescriptions(const Numbered<OtherTimberMemberType>& types);

// Whether a typed description names a listed one: the same text in any letter case, once the typed
// text's leading and trailing blanks are taken off.
bool NamesDescription(std::string_view typed, std::string_view listed);

// What naming a listed type brings into its dialog: the price box's text and, when the type has a
// dimension, the dimension box's (otherwise that box keeps what it holds).
struct DescriptionPrefill {
    std::optional<std::string> Dimension;
    std::string Price;
    bool operator==(const DescriptionPrefill&) const = default;
};
// The other timber member type the typed description names (the first such); nothing when it names
// none or the list stands for no types.
std::optional<DescriptionPrefill> OtherTimberMemberPrefill(const Numbered<OtherTimberMemberType>& types,
                                                           std::string_view typed);
// The construction material the typed description names (the first such); nothing when it names none.
std::optional<DescriptionPrefill> MaterialPrefill(const std::vector<ConstructionMaterialType>& materials,
                                                  std::string_view typed);

// The description of the listed entry the look-up takes for a typed description, the one whose
// dimension and price the prefill above brings: the first in the list's order that the typed text
// names. Nothing where the prefill brings nothing. A dialog's description list steps from that entry,
// so that the list and the boxes the prefill fills speak of one entry.
std::optional<std::string> OtherTimberMemberTypeLookedUp(const Numbered<OtherTimberMemberType>& types,
                                                         std::string_view typed);
std::optional<std::string> MaterialLookedUp(const std::vector<ConstructionMaterialType>& materials,
                                            std::string_view typed);

// The size the other LVL member dialog shows chosen for a stored member: the position (from 1) in
// the LVL price list of the last size with the member's depth and breadth; 0 when there is none.
std::size_t StoredSizePosition(const MemberRecordFields& stored);

// The description the other LVL member dialog offers for a new member.
inline constexpr std::string_view kNewOtherLVLMemberDescription = "Miscellaneous Beams";

// The price box's text when a size is chosen in the other LVL member dialog (its position in the LVL
// price list, from 1): the size's price per lineal metre; nothing for a size that has no price yet
// (0) or a position outside the list, which leaves the box as the user left it.
std::optional<std::string> OtherLVLMemberPricePrefill(std::size_t size);

// Whether the quantity and price dialog reminds the user to order two members of a nail-laminated
// beam: for a member of more than one laminate.
bool ShowsNailLaminatedNote(const MemberRecordFields& member);

} // namespace spanwright
