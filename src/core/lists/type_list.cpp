/*
 * Holds one of the two type lists in memory and moves it between its file and the editor's rows.
 * An edit is meant to pass Check, then Accept, then Store: Accept repeats none of the checks, and
 * neither it nor Remove writes the file. Rows count from 1 while entries_ counts from 0, and 0
 * stands for no row. The kind set at construction selects the file and whether a dimension is
 * kept.
 */
#include "core/lists/type_list.h"

#include <algorithm>

#include "core/lists/construction_material_types.h"
#include "core/lists/other_timber_member_types.h"
#include "core/lists/price_limits.h"
#include "core/lists/timber_dimension.h"
#include "core/lists/type_list_rules.h"
#include "core/util/numbers.h"
#include "core/util/text.h"

namespace spanwright {

void TypeList::Load()
{
    // Without this a second Load would append to the rows already held.
    entries_.clear();
    if (kind_ == TypeListKind::OtherTimberMemberTypes) {
        for (auto& type : ReadOtherTimberMemberTypesFile())
            entries_.push_back({std::move(type.Description), std::move(type.Dimension), std::move(type.Price)});
    } else {
        for (auto& type : ReadConstructionMaterialTypes())
            entries_.push_back({std::move(type.Description), {}, std::move(type.Price)});
    }
}

std::optional<TypeListInputError> TypeList::Check(const TypeListEntry& typed, std::size_t modifiedRow) const
{
    const std::string description = TrimBlanks(typed.Description);
    if (description.empty()) return TypeListInputError{TypeListField::Description, "Description must be input"};
    std::vector<std::string> descriptions;
    descriptions.reserve(entries_.size());
    // The copy keeps row order, so that modifiedRow points at the same entry in both lists.
    for (const auto& entry : entries_) descriptions.push_back(entry.Description);
    if (IsDuplicateDescription(descriptions, description, modifiedRow))
        return TypeListInputError{TypeListField::Description,
                                  kind_ == TypeListKind::OtherTimberMemberTypes
                                      ? "Other Timber Member Type already exists with this Description"
                                      : "Other Construction Material already exists with this Description"};
    // A blank dimension skips the rule, which would refuse it for having no "x".
    if (kind_ == TypeListKind::OtherTimberMemberTypes && !TrimBlanks(typed.Dimension).empty()) {
        if (const auto dimension = CheckTimberDimension(typed.Dimension); !dimension)
            return TypeListInputError{TypeListField::Dimension, dimension.Message};
    }
    const std::string price = TrimBlanks(typed.Price);
    if (price.empty()) return TypeListInputError{TypeListField::Price, "Price must be input"};
    const auto value = ReadNumber(price);
    if (!value) return TypeListInputError{TypeListField::Price, "Price must be numeric"};
    // Only the test rounds: 999999.994 counts as 999999.99 and is taken, 999999.996 counts as
    // 1000000.00 and is refused. Accept keeps the price as text, with the digits typed.
    if (auto refusal = PriceRefusal("Price", *value)) return TypeListInputError{TypeListField::Price, *refusal};
    return std::nullopt;
}

std::size_t TypeList::Accept(const TypeListEntry& typed, std::size_t modifiedRow)
{
    TypeListEntry entry{TrimBlanks(typed.Description),
                        kind_ == TypeListKind::OtherTimberMemberTypes ? TrimBlanks(typed.Dimension) : std::string(),
                        TrimBlanks(typed.Price)};
    // Copied before entry is moved from, since the search after the sort still needs it.
    const std::string description = entry.Description;
    // A row past the end is treated like 0: the entry is added.
    if (modifiedRow >= 1 && modifiedRow <= entries_.size())
        entries_[modifiedRow - 1] = std::move(entry);
    else
        entries_.push_back(std::move(entry));
    // Load keeps file order, so the first Accept after it may move rows other than the typed one.
    // Entries with equal descriptions, which a file can hold because Load does not test for them,
    // keep their order among themselves.
    std::stable_sort(entries_.begin(), entries_.end(), [](const TypeListEntry& a, const TypeListEntry& b) {
        return DescriptionBefore(a.Description, b.Description);
    });
    // The entry was just stored, so the search always finds a row.
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&description](const TypeListEntry& e) { return e.Description == description; });
    return static_cast<std::size_t>(found - entries_.begin()) + 1;
}

std::size_t TypeList::Remove(std::size_t row)
{
    // Nothing is removed for a row outside the list: with 3 entries, row 0 answers 0 and row 7
    // answers 3.
    if (row < 1 || row > entries_.size()) return std::min(row, entries_.size());
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(row - 1));
    // The size is already one less here: removing row 3 of 3 answers 2, row 1 of 3 answers 1, and
    // the only row 0.
    return std::min(row, entries_.size());
}

WriteResult TypeList::Store() const
{
    // The entries stay as they are whatever the write answers, so after a failure the next Store
    // includes the unsaved change.
    if (kind_ == TypeListKind::OtherTimberMemberTypes) {
        std::vector<OtherTimberMemberType> types;
        types.reserve(entries_.size());
        for (const auto& entry : entries_) types.push_back({entry.Description, entry.Dimension, entry.Price});
        return StoreOtherTimberMemberTypes(types);
    }
    std::vector<ConstructionMaterialType> types;
    types.reserve(entries_.size());
    for (const auto& entry : entries_) types.push_back({entry.Description, entry.Price});
    return StoreConstructionMaterialTypes(types);
}

std::string TypeList::ShownPrice(const std::string& price) { return FormatNumber(LeadingNumber(price), "$##,##0.00"); }

TypeListQuestion TypeList::DeleteQuestion(const std::string& description) const
{
    if (kind_ == TypeListKind::OtherTimberMemberTypes)
        return {"Delete Other Timber Member Type",
                "Are you sure you want to delete Other Timber Member Type \"" + description + "\"?"};
    return {"Delete Material Type", "Are you sure you want to delete Material Type \"" + description + "\"?"};
}

std::string TypeList::NotSavedMessage(const std::string& reason) const
{
    const std::string what =
        kind_ == TypeListKind::OtherTimberMemberTypes ? "other timber member types" : "other construction materials";
    return "The list of " + what + " could not be saved.\r\n\r\n" + reason +
           "\r\n\r\nYour change is shown in this window but is not in the file. The whole list is written again "
           "with your next change; a change that is not written is lost when this window is closed.";
}

} // namespace spanwright
