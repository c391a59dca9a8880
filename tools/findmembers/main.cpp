// Runs one member search from the command line, on the built-in span table of the member type and
// the prices of "LVLCosts.txt" in the current directory:
//   findmembers TYPE [CONTROL=VALUE ...]
// TYPE is the member type number, 1 to 19. Each pair sets one control of the type's panel, named as
// the panel names it: a box's text (Span=4.2), an option group's selected option index
// (R1_SpanType=0), a check box's 0 or 1 (R1_Overhang=1). A control without a pair is an empty box,
// a group without a selection or an unticked check box.
// The outcome, one item a line:
//   error;<message>;<control that gets the focus, or ->
//   none;<message>
//   found;<n>
//   member;<slot>;<description>;<span>;<bearing>;<overhang>;<price>     (n lines, as the results grid shows them)
//   text;<i>;<design characteristic text>                               (the texts the search writes)
//   caption;<i>;<span-table parameter caption>
//   params;<calculator parameters text>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "core/calculator/finder.h"
#include "core/spantables/lvl_sections.h"
#include "core/util/numbers.h"

using namespace spanwright;

namespace {

int Usage(const std::string& why)
{
    if (!why.empty()) std::cerr << "findmembers: " << why << "\n";
    std::cerr << "usage: findmembers TYPE [CONTROL=VALUE ...]   (TYPE is 1 to 19)\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) return Usage("");
    const std::string typeText = argv[1];
    const int memberType = std::atoi(typeText.c_str());
    if (memberType < 1 || memberType > kMemberTypeCount || std::to_string(memberType) != typeText)
        return Usage("no member type " + typeText);
    const MemberTypeDescription& typeDescription = MemberTypeDescriptionOf(memberType);

    PanelSnapshot panel;
    for (int i = 2; i < argc; ++i) {
        const std::string_view pair = argv[i];
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return Usage("not a CONTROL=VALUE pair: " + std::string(pair));
        if (auto error = ApplyPanelAssignment(typeDescription, panel, pair.substr(0, equals), pair.substr(equals + 1)))
            return Usage(*error);
    }

    SetUpLVLSections();
    DefineSpanTables();

    const SearchResult result = FindMembers(memberType, panel);
    switch (result.outcome) {
    case SearchOutcome::InputError:
        std::cout << "error;" << result.message << ';' << (result.focusControl.empty() ? "-" : result.focusControl)
                  << '\n';
        return 0;
    case SearchOutcome::NoMembers:
        std::cout << "none;" << result.message << '\n';
        return 0;
    case SearchOutcome::MembersFound:
        break;
    }
    std::cout << "found;" << result.MembersFoundCount() << '\n';
    for (const auto& m : result.FoundMembers)
        std::cout << "member;" << m.EntryIndex << ';' << m.Description << ';' << FormatNumber(m.MaxSpan, "0.0#") << ';'
                  << FormatNumber(m.MinimumBearingLength, "0") << ';' << FormatNumber(m.MaxOverhang, "0.0#") << ';'
                  << FormatNumber(m.CostPerMetre, "$0.00") << '\n';
    for (std::size_t i = 0; i < result.ResultParameterTexts.size(); ++i)
        if (result.ResultParameterTexts[i])
            std::cout << "text;" << i + 1 << ';' << *result.ResultParameterTexts[i] << '\n';
    for (std::size_t i = 0; i < result.SpanTableParameterValues.size(); ++i)
        if (result.SpanTableParameterValues[i])
            std::cout << "caption;" << i + 1 << ';' << *result.SpanTableParameterValues[i] << '\n';
    std::cout << "params;" << result.CalculatorParameters << '\n';
    return 0;
}
