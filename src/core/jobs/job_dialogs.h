#pragma once
// What the job record window's dialogs decide when OK is pressed, box by box in their order: which
// box is refused with which message, and what the accepted texts become. A box's value must also
// fit its field: a quantity that is no whole 16-bit number after rounding is refused with the box's
// own message, and so is a price or length that would make the row's cost no amount.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/jobs/job.h"
#include "core/jobs/job_records.h"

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

} // namespace spanwright
