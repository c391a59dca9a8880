#pragma once
// The member finder: one procedure for all 19 member types, driven by each type's description
// (member_types.h). It checks the panel's inputs in the type's order, maps them onto the axes of
// the type's span table, walks the one cell they select and keeps, for each laminate-count-and-
// breadth family, the shallowest section that covers the span (and the overhang where asked), at
// most five, each priced from the price list and with its construction notes.
//
// A search answers one of three outcomes and changes nothing else: an input error (the message,
// title "Error", and the control that gets the focus), no members (the message, title "Member
// Calculator"), or the found members with everything the window shows and keeps for them. The
// window shows what it is given; after an error or an empty search it keeps its earlier results.
//
// A search loads the table of its member type when no search or window has loaded it yet (loading a
// loaded table does nothing); a table without cells finds nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator/member_types.h"
#include "core/calculator/panel_snapshot.h"
#include "core/spantables/lvl_sections.h"
#include "core/spantables/span_tables.h"
#include "core/util/numbered.h"

namespace spanwright {

inline constexpr int kMaxFoundMembers = 5;
inline constexpr std::string_view kInputErrorTitle = "Error";
inline constexpr std::string_view kNoMembersTitle = "Member Calculator";
inline constexpr std::string_view kNoMembersMessage =
    "No Members found.  Input parameters are outside the scope of the application of this member";

struct FoundMember {
    int16_t EntryIndex = 0;           // the entry's slot in the searched cell: its row in the span-table grid
    std::string Description;          // 2/240x45
    double MaxSpan = 0;               // m
    int16_t MinimumBearingLength = 0; // mm
    double MaxOverhang = 0;           // m; 0 in tables without overhang
    double CostPerMetre = 0;          // price of one laminate of the size; 0 when the size has no price
    std::string Notes;                // the construction notes, joined by CR LF; empty when none
    int16_t NoteLines = 1;            // the number of note lines, 1 when there is none or one
    LVLSection Section;               // laminates, breadth and depth: what Description says
};

// The section of the job member being modified, which the search looks for among its results.
struct JobMemberSection {
    int16_t LaminateCount = 0;
    int16_t Depth = 0;
    int16_t Breadth = 0;
};

enum class SearchOutcome { InputError, NoMembers, MembersFound };

struct SearchResult {
    SearchOutcome outcome = SearchOutcome::InputError;

    // InputError and NoMembers: the message box.
    std::string message;
    std::string messageTitle;
    std::string focusControl; // the control that gets the focus after the message; empty: unchanged

    // MembersFound.
    Numbered<FoundMember> FoundMembers;    // 1 to n, n from 1 to 5, in the order of the walk
    double Span = 0;                       // the span searched (m): what Add To Job hands over
    CellPosition positions{1, 1, 1, 1, 1}; // P1 to P5 of the searched cell, 1 on an unused axis
    int16_t JobMemberFoundIdx = 0;         // the found member that is the job member's section; 0 none
    bool ShowOverhang = false;             // the results grid shows its overhang column
    // ResultParameterTexts 1 to 5 and the captions of SpanTableParameterValue 1 to 5; an element the
    // search does not write is empty (the window keeps what it showed there).
    std::array<std::optional<std::string>, 5> ResultParameterTexts;
    std::array<std::optional<std::string>, 5> SpanTableParameterValues;
    // As the window's preparation sets them for the member type, for convenience.
    std::array<std::string, 5> ResultParameterNames;
    std::vector<std::string> SpanTableParameterTitles;
    std::string CalculatorParameters; // without the construction-notes suffix

    int MembersFoundCount() const { return static_cast<int>(FoundMembers.size()); }
};

// One search for a member type (1 to 19; other numbers throw std::out_of_range) on span table of the
// same number. `jobMember` is the section of the job member being modified, when the window was
// opened to modify one; the result then tells which found member it is. Start-up sets up the span
// tables first (DefineSpanTables and SetUpLVLSections, the catalogue the tables are stored by); a
// search without them is a fault of the program and throws std::logic_error.
SearchResult FindMembers(int memberType, const PanelSnapshot& panel,
                         const std::optional<JobMemberSection>& jobMember = std::nullopt);

// The finders by name, as the window's Find Members buttons and its job-member restore call them.
SearchResult R1_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});
SearchResult R2_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});
SearchResult RB1_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});
SearchResult RB2_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});
SearchResult RB3_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});
SearchResult RB4_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});
SearchResult RB5_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});
SearchResult CB1_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});
SearchResult CB2_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});
SearchResult CB3_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});
SearchResult VBM_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});
SearchResult L1_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});
SearchResult L2_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});
SearchResult FJ_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});
SearchResult B1_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});
SearchResult B2_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});
SearchResult B3_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});
SearchResult B4_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});
SearchResult B5_FindMembers(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember = {});

// The largest value of an axis, or 0 when no value is above 0: the limit of a typed width or area.
double MaxParmValue(const std::vector<double>& axis);

} // namespace spanwright
