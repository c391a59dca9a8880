#pragma once
// The 19 member types and the names that stand for them, in one table that the main window's menu
// and the calculator's search read.
//
// A member type is a number from 1 to 19, which is also the number of its span table. Its code names
// it throughout the program: the menu item that opens its calculator is "mnu_MC_" and the code, its
// finder is the code and "_FindMembers", and its calculator's input controls carry the code as a
// prefix (the verandah beams' controls and finder carry "VBM" instead of "VB"). The codes:
//
//   R1   rafters, single or continuous        RB1  ridge and intermediate roof beams
//   R2   rafters, hip or valley               RB2  underpurlins
//   CB1  ceiling runners                      RB3  strutting beams supporting underpurlins only
//   CB2  ceiling counter beams                RB4  counter strutting beams
//   CB3  ceiling beams used as ceiling joists RB5  combined hanging strutting beams
//   VB   verandah beams                       L1   lintels, single or upper storey
//   FJ   floor joists                         L2   lintels, lower or two storey
//   B1   bearers supporting floor joists only B4   pole bearers supporting floor joists only
//   B2   bearers, single storey               B5   pole bearers, single storey
//   B3   bearers, double storey
//
// R stands for rafter, RB for roof beam, CB for ceiling beam, VB for verandah beam, L for lintel, FJ
// for floor joist and B for bearer; the digit counts the member types of the group in menu order.
#include <array>
#include <optional>
#include <string_view>

#include "core/calculator/finder.h"

namespace spanwright {

using MemberFinder = SearchResult (*)(const PanelSnapshot& panel, const std::optional<JobMemberSection>& jobMember);

struct MemberTypeKey {
    int MemberType = 0;
    std::string_view Code;              // R1
    std::string_view ControlPrefix;     // the prefix of its input controls and finder: the code, VBM for VB
    std::string_view MenuItem;          // the menu item that opens its calculator: mnu_MC_R1
    std::string_view MenuCaption;       // that item's caption: "Single or Continuous"
    MemberFinder FindMembers = nullptr; // R1_FindMembers
};

// The key of each member type, in member type order.
const std::array<MemberTypeKey, kMemberTypeCount>& MemberTypeKeys();

// The key of member type 1 to 19; other numbers throw std::out_of_range.
const MemberTypeKey& KeyOfMemberType(int memberType);

} // namespace spanwright
