#pragma once
// What the two type editors hold and decide: the entries of the other timber member type list or
// of the construction material list, in the order their grid shows them, the checks of Ok, the
// adding, changing, sorting and removing of entries, and the writing of the list's file.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/util/files.h"

namespace spanwright {

enum class TypeListKind {
    OtherTimberMemberTypes, // "otmt.txt": description, dimension, price
    ConstructionMaterials,  // "ocmt.txt": description, price
};

// One entry: the description, the dimension (other timber member types only; empty for materials)
// and the price as typed.
struct TypeListEntry {
    std::string Description;
    std::string Dimension;
    std::string Price;
    bool operator==(const TypeListEntry&) const = default;
};

enum class TypeListField { Description, Dimension, Price };

// A typed entry that Ok refuses: the message and the box that takes the focus.
struct TypeListInputError {
    TypeListField Field = TypeListField::Description;
    std::string Message;
};

struct TypeListQuestion {
    std::string Title;
    std::string Text;
};

class TypeList {
public:
    explicit TypeList(TypeListKind kind) : kind_(kind) {}

    TypeListKind Kind() const { return kind_; }
    // The entries in row order; entry i is row i + 1 of the grid.
    const std::vector<TypeListEntry>& Entries() const { return entries_; }
    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    // Reads the list's file in file order (not sorted). A missing, unreadable or foreign file gives an
    // empty list; lines are taken by the file's own reading rules.
    void Load();

    // The checks of Ok, in order, on the typed texts: the description must be given and must not
    // duplicate another entry's (`modifiedRow` 0 while adding, else the row being modified), a
    // dimension that is given must pass the dimension rule (other timber member types), and the price
    // must be given, numeric and within the prices the program shows whole (PriceRefusal). The first
    // that fails is answered.
    std::optional<TypeListInputError> Check(const TypeListEntry& typed, std::size_t modifiedRow) const;

    // Puts the typed entry, its texts trimmed, into a new row (`modifiedRow` 0) or into the modified
    // row, then sorts the rows by description; answers the row of the first entry whose description
    // equals the trimmed typed one.
    std::size_t Accept(const TypeListEntry& typed, std::size_t modifiedRow);

    // Removes the row; answers the row that is current afterwards: the same position, the new last
    // row when the last was removed, 0 when the list has become empty.
    std::size_t Remove(std::size_t row);

    // Writes the whole list to its file, in row order (atomically; see the files' writers).
    WriteResult Store() const;

    // The price as the grid shows it: the leading-number value of the price text as "$##,##0.00".
    static std::string ShownPrice(const std::string& price);

    // The question that Delete asks about an entry.
    TypeListQuestion DeleteQuestion(const std::string& description) const;
    // The message after a write of the file has failed for `reason`.
    std::string NotSavedMessage(const std::string& reason) const;

private:
    TypeListKind kind_;
    std::vector<TypeListEntry> entries_;
};

} // namespace spanwright
