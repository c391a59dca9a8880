/*
 * Holds the construction details and the member groups that list them, and converts between them
 * and the rows of a contents list. SetUpConstructionDetails has to run first, since the contents
 * and the row lookup both read the two arrays it fills. Each detail row carries its group and item
 * packed into one number, which DetailOfRowData unpacks and checks against the group's list.
 * ViewerServingRequest stands apart from the arrays: it searches the open viewers for one that
 * already fits a request.
 */
#include "core/details/construction_details.h"

#include <algorithm>

namespace spanwright {

// Both arrays have one extra element so that numbers counted from 1 serve directly as indexes;
// element 0 stays blank.
std::array<ConstructionDetailItem, kConstructionDetailItemCount + 1> ConstructionDetailItems;
std::array<ConstructionDetailGroup, kConstructionDetailGroupCount + 1> ConstructionDetailGroups;

namespace {

// These strings are built during static initialisation, so SetUpConstructionDetails must not be
// called from another source file's static initialiser, where they may not exist yet.
const std::string kParagraphBreak = "\r\n\r\n";

const std::string kNailLamination1 = "Full nail lamination is essential where the double Veltora LVL elements are "
                                     "required to act as if they were a single member.";
// The two escaped bytes are the UTF-8 form of the diameter sign. The literal is split after them
// because a hex escape takes in every hex digit that follows, and would swallow the 3 of "3.75mm".
const std::string kNailLamination2 =
    "For the purposes of lamination, the fixings are to extend approximately 90% of the combined member thickness. "
    "The fixings are to be either \xC3\x98"
    "3.75mm nails from each side, or 10 gauge screws from alternate sides of the member.";

} // namespace

void SetUpConstructionDetails()
{
    // A detail's number is its position here, and the groups below refer to it by that number.
    // Inserting or moving an entry therefore means renumbering the groups' lists; appending one
    // means raising the item count, or the initialiser no longer compiles. Items 2 and 13 share a
    // title and drawing, but 13 adds the adhesive paragraph and is the one used for bearers. Items
    // 4 and 5 share a drawing and differ in their text.
    ConstructionDetailItems = {
        ConstructionDetailItem{},
        {"Birdsmouth", "Drawing1",
         "Where required to enable seating of the rafter onto the wall plate or beam, a birdsmouth can be formed in "
         "the depth of the member. The birdsmouth is to provide a minimum of 36mm seating to the top plate and must "
         "leave at least 80% of the timber above the cut with a minimum depth of 65mm."},
        {"Nail Lamination", "Drawing2", kNailLamination1 + kParagraphBreak + kNailLamination2},
        {"Top Plate Stiffening", "Drawing3",
         "Where the Veltora LVL member is not directly supported by a full height stud within the wall framing, it "
         "is acceptable to use a double top plate between the studs on each side of the supported member as shown "
         "in the diagram above."},
        {"Support Bracing (single span members)", "Drawing4",
         "At the supported ends of underpurlins, they are required to be braced back to the adjacent rafters in "
         "order to prevent buckling. "},
        {"Support Bracing (continuous span members)", "Drawing4",
         "At the central support of continuous underpurlins, they are required to be braced back to the adjacent "
         "rafters in order to prevent buckling. "},
        {"Chamfer", "Drawing5",
         "If required by geometry, it is acceptable to chamfer the ends of Veltora LVL beams to the extent as shown "
         "in the detail above."},
        {"End Bracing", "Drawing6",
         "Where the Veltora LVL beam is supported by the wall framing, the ends of the member are to be braced, "
         "using one of the methods above, to prevent buckling."},
        {"Midspan Bracing", "Drawing7",
         "At the location of the central beam load (the strut location), the top of the Veltora LVL member is to be "
         "braced against buckling sideways, as shown above."},
        {"End Blocking", "Drawing8",
         "At the ends of overhanging joists, continuous blocking (or a continuous end trimmer) is required to "
         "prevent the joists rotating when loaded."},
        {"Blocking At Supports", "Drawing9",
         "For Veltora LVL floor joists, solid blocking of at least 40mm thick members is required over the supports "
         "at a maximum of 1.8m centres.  Additional blocking is also required between the 2 pairs of edge joists."},
        {"Blocking At Midspan", "Drawing10",
         "For Veltora LVL floor joists with a depth-to-breadth ratio of greater than 4 and a span of greater than "
         "2.5 metres, continuous solid blocking of at least 40mm thick members is required at midspan of the "
         "members."},
        {"Pole Bearer Support", "Drawing11",
         "Where each pair of Veltora LVL members is supported at a timber pole, they are to be supported using one "
         "of the details as shown above.  The bearing surfaces must be in good quality, firm timber."},
        {"Nail Lamination", "Drawing2",
         kNailLamination1 + kParagraphBreak + kNailLamination2 + kParagraphBreak +
             "Veltora recommend putting a bead of elastomeric adhesive at the top and bottom edges of the interface, "
             "to prevent member cupping when moisture gets trapped between members."},
    };
    // A group's number is its position too, from 1 for rafters to 11 for pole bearers. The order
    // within a list is the order of its rows. A detail can belong to several groups, as item 3
    // does, so an item number alone doesn't tell which group a row stands under.
    ConstructionDetailGroups = {
        ConstructionDetailGroup{},
        {"Rafters", {1}},
        {"Roof Beams (Ridge and Intermediate)", {2, 3}},
        {"Roof Beams (Underpurlins)", {3, 4, 5}},
        {"Roof Beams (Strutting Beams)", {3, 6, 7, 8}},
        {"Roof Beams (Counter Strutting Beams)", {3, 6, 7, 8}},
        {"Roof Beams (Combined Hanging Strutting Beams)", {3, 6, 7, 8}},
        {"Ceiling Beams", {3, 6, 7}},
        {"Lintels", {2}},
        {"Floor Joists", {9, 10, 11}},
        {"Bearers (Excluding Pole Bearers)", {13}},
        {"Pole Bearers", {12}},
    };
}

std::vector<ContentsRow> ConstructionDetailsContents(int group)
{
    // Group 0 asks for the contents of all groups; a number outside the range gives an empty list.
    if (group < 0 || group > kConstructionDetailGroupCount) return {};
    const int first = group == 0 ? 1 : group;
    const int last = group == 0 ? kConstructionDetailGroupCount : group;
    std::vector<ContentsRow> rows;
    for (int g = first; g <= last; ++g) {
        const ConstructionDetailGroup& listed = ConstructionDetailGroups[static_cast<std::size_t>(g)];
        // Headings carry 0, which no detail row can have: the smallest packed value is 1001.
        rows.push_back({listed.Title, 0});
        // Item 7 of group 4 becomes 4007. The packing holds as long as item numbers stay below
        // 1000. The leading spaces indent the detail under its heading.
        for (const int16_t item : listed.Items)
            rows.push_back({"     " + ConstructionDetailItems[static_cast<std::size_t>(item)].Title, g * 1000 + item});
    }
    return rows;
}

std::optional<std::size_t> FirstDetailRow(const std::vector<ContentsRow>& rows)
{
    const auto first = std::find_if(rows.begin(), rows.end(), [](const ContentsRow& row) { return !row.Heading(); });
    // Reached for an empty list or one with headings alone. Otherwise the result is an index into
    // the rows as passed, which is 1 for a list from ConstructionDetailsContents because a heading
    // comes first.
    if (first == rows.end()) return std::nullopt;
    return static_cast<std::size_t>(first - rows.begin());
}

std::optional<ConstructionDetailRef> DetailOfRowData(int32_t rowData)
{
    // Turns away headings as well as negative values, whose remainder would be negative too.
    if (rowData <= 0) return std::nullopt;
    // Reverses the packing: 9011 gives item 11 and group 9. A value below 1000 gives group 0,
    // which the next test rejects before the group is used as an index.
    const int item = rowData % 1000;
    const int group = (rowData - item) / 1000;
    if (group < 1 || group > kConstructionDetailGroupCount) return std::nullopt;
    // Only a detail the group lists: 1005 would otherwise show a bracing detail under Rafters.
    const auto& listed = ConstructionDetailGroups[static_cast<std::size_t>(group)].Items;
    if (std::find(listed.begin(), listed.end(), item) == listed.end()) return std::nullopt;
    return ConstructionDetailRef{group, item};
}

std::optional<std::size_t> ViewerServingRequest(const std::vector<DetailsViewerIdentity>& viewers, int group,
                                                std::optional<std::int64_t> calculator)
{
    // A request without a calculator is never matched, not even with a viewer showing the same
    // group.
    if (!calculator) return std::nullopt;
    // Group and calculator must both agree, and the first such viewer wins. The index is valid
    // only while the caller's list keeps its order.
    for (std::size_t i = 0; i < viewers.size(); ++i)
        if (viewers[i].group == group && viewers[i].calculator == calculator) return i;
    return std::nullopt;
}

} // namespace spanwright
