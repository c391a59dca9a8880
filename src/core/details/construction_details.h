#pragma once
// The catalogue of standard construction details: 13 details (a title, a drawing and a note each)
// in 11 groups, one group per kind of member. A span table names the group of its member type
// (0: none); group 0 in a request for a viewer stands for the summary of all groups. Both tables
// are filled once at start-up and read by the viewer and by the job summary.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace spanwright {

struct ConstructionDetailItem {
    std::string Title;
    std::string ImageKey; // the drawing: Images/cd/<ImageKey>.gif in the program folder
    std::string Note;     // paragraphs joined by CR LF CR LF
};

struct ConstructionDetailGroup {
    std::string Title;
    std::vector<int16_t> Items; // item numbers, in display order
};

inline constexpr int kConstructionDetailItemCount = 13;
inline constexpr int kConstructionDetailGroupCount = 11;

// The groups by their numbers; 0 is no group for a span table, and the summary of every group in a
// request for a viewer.
enum DetailsGroup : int16_t {
    kDetailsSummary = 0,
    kRafterDetails,
    kRidgeBeamDetails,
    kUnderpurlinDetails,
    kStruttingBeamDetails,
    kCounterStruttingBeamDetails,
    kHangingStruttingBeamDetails,
    kCeilingBeamDetails,
    kLintelDetails,
    kFloorJoistDetails,
    kBearerDetails,
    kPoleBearerDetails,
};
static_assert(kPoleBearerDetails == kConstructionDetailGroupCount);

// Numbered from 1; element 0 stays empty.
extern std::array<ConstructionDetailItem, kConstructionDetailItemCount + 1> ConstructionDetailItems;
extern std::array<ConstructionDetailGroup, kConstructionDetailGroupCount + 1> ConstructionDetailGroups;

// Fills both tables (again, from the fixed texts, when called again).
void SetUpConstructionDetails();

// One row of a viewer's contents list: a group title (row data 0, shown bold and underlined) or a
// detail under it, its title after five blanks and its row data the group number x 1000 + the item
// number.
struct ContentsRow {
    std::string text;
    int32_t rowData = 0;

    bool Heading() const { return rowData == 0; }
    bool operator==(const ContentsRow&) const = default;
};

// The contents list of a viewer of a group (1 to 11), or of all groups for 0; empty for any other
// number.
std::vector<ContentsRow> ConstructionDetailsContents(int group);

// The row a viewer shows when it opens: the first detail row of its contents (an index into `rows`),
// under the first group title; nothing when the rows hold no detail.
std::optional<std::size_t> FirstDetailRow(const std::vector<ContentsRow>& rows);

// The detail a row's data (group x 1000 + item) stands for; nothing for a heading row (0), for a
// group outside 1 to 11, and for an item its group does not list (1005: Rafters list item 1 only).
struct ConstructionDetailRef {
    int group = 0;
    int item = 0;

    bool operator==(const ConstructionDetailRef&) const = default;
};
std::optional<ConstructionDetailRef> DetailOfRowData(int32_t rowData);

// A viewer as a request for details sees it: its group, and the identity of the calculator that
// opened it (none when the main window did).
struct DetailsViewerIdentity {
    int group = 0;
    std::optional<std::int64_t> calculator;
};

// Which open viewer (index into `viewers`, in window-list order) serves a request for a group from a
// calculator (its identity) or from the main window (none): the first of the group opened by the
// same calculator. A request without a calculator is never served by an open viewer, and a viewer
// opened without one never serves a calculator. Nothing: open a new viewer.
std::optional<std::size_t> ViewerServingRequest(const std::vector<DetailsViewerIdentity>& viewers, int group,
                                                std::optional<std::int64_t> calculator);

} // namespace spanwright
