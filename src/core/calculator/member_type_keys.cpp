/*
 * Keeps the table that ties each member type number to its names and its finder function, and
 * looks entries up by number. KeyOfMemberType indexes the table by position, so the row order is
 * part of the contract: type n must stand in row n - 1. Callers receive references to one shared
 * constant table.
 */
#include "core/calculator/member_type_keys.h"

#include <stdexcept>
#include <string>

namespace spanwright {

// The table is built on the first call and lives until the program ends, so references to it stay
// valid. Its text columns are views of string literals, which last as long.
const std::array<MemberTypeKey, kMemberTypeCount>& MemberTypeKeys()
{
    // The lintels' first menu item is named in capitals (MNU_MC_L1), unlike the others.
    static const std::array<MemberTypeKey, kMemberTypeCount> keys = {{
        {1, "R1", "R1", "mnu_MC_R1", "Single or Continuous", &R1_FindMembers},
        {2, "R2", "R2", "mnu_MC_R2", "Hip or Valley", &R2_FindMembers},
        {3, "RB1", "RB1", "mnu_MC_RB1", "Ridge and Intermediate Beams", &RB1_FindMembers},
        {4, "RB2", "RB2", "mnu_MC_RB2", "Underpurlins", &RB2_FindMembers},
        {5, "RB3", "RB3", "mnu_MC_RB3", "Strutting Beams", &RB3_FindMembers},
        {6, "RB4", "RB4", "mnu_MC_RB4", "Counter Strutting Beams", &RB4_FindMembers},
        {7, "RB5", "RB5", "mnu_MC_RB5", "Combined Hanging Strutting Beams", &RB5_FindMembers},
        {8, "CB1", "CB1", "mnu_MC_CB1", "Ceiling Runners", &CB1_FindMembers},
        {9, "CB2", "CB2", "mnu_MC_CB2", "Counter Beams", &CB2_FindMembers},
        {10, "CB3", "CB3", "mnu_MC_CB3", "Ceiling Joists", &CB3_FindMembers},
        {11, "VB", "VBM", "mnu_MC_VB", "Verandah Beams", &VBM_FindMembers},
        {12, "L1", "L1", "MNU_MC_L1", "Single or Upper Storey", &L1_FindMembers},
        {13, "L2", "L2", "mnu_MC_L2", "Lower or Two Storey", &L2_FindMembers},
        {14, "FJ", "FJ", "mnu_MC_FJ", "Floor Joists", &FJ_FindMembers},
        {15, "B1", "B1", "mnu_MC_B1", "Supporting Floor Joists Only", &B1_FindMembers},
        {16, "B2", "B2", "mnu_MC_B2", "Single Storey Light or Heavy Roof", &B2_FindMembers},
        {17, "B3", "B3", "mnu_MC_B3", "Double Storey Light or Heavy Roof", &B3_FindMembers},
        {18, "B4", "B4", "mnu_MC_B4", "Pole Bearers - Supporting Floor Joists Only", &B4_FindMembers},
        {19, "B5", "B5", "mnu_MC_B5", "Pole Bearers - Single Storey Light or Heavy Roof", &B5_FindMembers},
    }};
    return keys;
}

const MemberTypeKey& KeyOfMemberType(int memberType)
{
    // The check must come before the index is formed: for 0 the cast would turn -1 into a huge
    // unsigned number, and operator[] does not check its range.
    if (memberType < 1 || memberType > kMemberTypeCount)
        throw std::out_of_range("no member type " + std::to_string(memberType));
    // Type 11 reads index 10, the row of code VB with control prefix VBM.
    return MemberTypeKeys()[static_cast<std::size_t>(memberType - 1)];
}

} // namespace spanwright
