/*
 * Turns a table description into stored entries: the section set becomes a list of catalogue
 * numbers, the axes go into the table's definition, and the rows are stored one section at a time.
 * The section catalogue must be built first, because the dimensions of each entry are read from
 * it.
 */
#include "core/spandata/table_loader.h"

#include "core/spantables/lvl_sections.h"

namespace spanwright {

namespace {

// The axis values of a layout as the store keeps them.
std::array<std::vector<double>, kAxisCount> LayoutAxes(const SpanTableLayout& layout)
{
    std::array<std::vector<double>, kAxisCount> axes;
    for (int k = 0; k < kAxisCount; ++k) axes[k].assign(layout.axes[k].begin(), layout.axes[k].end());
    return axes;
}

} // namespace

std::vector<int16_t> SectionSetMembers(SectionSet set)
{
    std::vector<int16_t> members;
    auto add = [&members](int from, int to) {
        for (int s = from; s <= to; ++s) members.push_back(static_cast<int16_t>(s));
    };
    // The ranges follow the family order of the catalogue, 7, 7, 9, 9, 11 and 11 sections: the
    // second one-laminate family starts at 7 + 7 + 1 = 15. Reordering the catalogue would shift
    // them.
    switch (set) {
    case SectionSet::OneLaminate:
        add(1, 7);
        add(15, 23);
        add(33, 43);
        break;
    case SectionSet::TwoLaminates:
        add(8, 14);
        add(24, 32);
        add(44, 54);
        break;
    case SectionSet::Sections1To43:
        add(1, 43);
        break;
    }
    return members;
}

void LoadSpanTable(const SpanTableLayout& layout)
{
    auto& def = SpanTableDefs[layout.table];
    if (def.Loaded) return;
    def.HasOverhang = layout.hasOverhang;
    const auto members = SectionSetMembers(layout.sections);
    def.MakeCells(LayoutAxes(layout), static_cast<int>(members.size()));
    for (const auto& row : layout.cells) {
        // Column k of a row belongs to members[k].
        for (std::size_t k = 0; k < members.size(); ++k) {
            const auto& section = LVLSections[members[k]];
            AddSpanTableEntry(layout.table, row.span[k], row.bearing[k], row.overhang[k], section.LaminateCount,
                              section.Breadth, section.Depth, row.parm[0], row.parm[1], row.parm[2], row.parm[3],
                              row.parm[4], 0);
        }
    }
    def.Loaded = true;
}

} // namespace spanwright
