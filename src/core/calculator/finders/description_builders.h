#pragma once
// Small builders that keep the member type descriptions short, the options and notes that several
// member types share, and the description of each member type.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/calculator/member_types.h"

namespace spanwright::finders {

// Controls.
ControlDescription SpanBox(std::string label, std::string picture);
ControlDescription TextBox(std::string name, std::string label, std::string picture, std::string opensCalculator = {},
                           std::string labelName = {});
ControlDescription CalculatorBox(std::string name, std::string label, std::string picture, std::string calculator,
                                 std::string labelName = {});
ControlDescription CheckBox(std::string name, std::string caption, std::string picture);
// An option group in the frame of its own name followed by "_Frame".
ControlDescription OptionGroup(std::string name, std::string frameCaption, std::vector<OptionDescription> options,
                               std::string picture);
// "<prefix>_SpanType" in "Span Type", "Single" selected when the window opens; picture "Frame 2".
ControlDescription SpanTypeGroup(const std::string& prefix);
// "<prefix>_WindZone" in "Wind Zone"; it shows no picture.
ControlDescription WindZoneGroup(const std::string& prefix);

// Options.
// Options captioned with their numbers; the result text is the caption followed by the suffix.
std::vector<OptionDescription> ValueOptions(std::initializer_list<const char*> captions,
                                            const std::string& resultSuffix);
// Options whose result text is their caption; each pair is the caption and the parameters field.
std::vector<OptionDescription> CaptionedOptions(std::initializer_list<std::pair<std::string, const char*>> options);
std::string Squared(const std::string& text); // text followed by "²"

// Checks and look-ups.
InputCheck SpanCheck(std::string name);
InputCheck WidthCheck(std::string control, std::string name, int axis, std::string unit = "m");
InputCheck OptionCheck(std::string control, std::string name);
InputCheck OverhangCheck(std::string checkBox, std::string lengthControl, std::string spanName);

// The calculator frame with two span boxes in one row ("Span 1", "Span 2").
// A member type's description with its number, its code (from the member type keys) and span name set.
MemberTypeDescription NewDescription(int memberType, const std::string& spanName);

void AddTwoSpanCalculator(MemberTypeDescription& typeDescription, std::string name, std::string caption,
                          std::string rowLabel, CalculatorRoutine routine, std::string box1, std::string picture1,
                          std::string box2, std::string picture2, std::string target);
// The roof load width calculator of a member type ("<prefix>_RoofLoadWidthCalculator"): two rafter
// spans, "<prefix>_RLW_R1" and "_R2" with their pictures, written into "<prefix>_RoofLoadWidth" by
// the member type's routine.
void AddRoofLoadWidthCalculator(MemberTypeDescription& memberType, const std::string& prefix, CalculatorRoutine routine,
                                std::string picture1, std::string picture2);
// The roof area supported calculator: underpurlin spans L1, L2 and rafter spans R1, R2.
void AddRoofAreaCalculator(MemberTypeDescription& typeDescription, const std::string& prefix);
// The bearer floor load width calculator: the bearer type group and two joist span boxes, whose
// controls are named "<prefix>_BearerType", "<prefix>_J1" and so on ("B1_FLW", "B3_FLW2").
void AddBearerCalculator(MemberTypeDescription& typeDescription, const std::string& name, const std::string& prefix,
                         const std::string& target);

// Notes that several member types share.
extern const std::string kNailLaminationNote;
extern const std::string kBearingSupportNote;
extern const std::string kStudSupportNote; // ridge beams and underpurlins
extern const std::string kChamferNote;
extern const std::string kStrapBraceNote;
extern const std::string kStudSupportShownNote; // strutting and ceiling beams

// The member types, by the finder that searches them.
MemberTypeDescription RafterDescription();                 // 1, R1
MemberTypeDescription HipValleyRafterDescription();        // 2, R2
MemberTypeDescription RidgeBeamDescription();              // 3, RB1
MemberTypeDescription UnderpurlinDescription();            // 4, RB2
MemberTypeDescription StruttingBeamDescription();          // 5, RB3
MemberTypeDescription CounterStruttingBeamDescription();   // 6, RB4
MemberTypeDescription HangingStruttingBeamDescription();   // 7, RB5
MemberTypeDescription CeilingRunnerBeamDescription();      // 8, CB1
MemberTypeDescription CeilingCounterBeamDescription();     // 9, CB2
MemberTypeDescription CeilingJoistBeamDescription();       // 10, CB3
MemberTypeDescription VerandahBeamDescription();           // 11, VB
MemberTypeDescription UpperStoreyLintelDescription();      // 12, L1
MemberTypeDescription LowerStoreyLintelDescription();      // 13, L2
MemberTypeDescription FloorJoistDescription();             // 14, FJ
MemberTypeDescription FloorBearerDescription();            // 15, B1
MemberTypeDescription SingleStoreyBearerDescription();     // 16, B2
MemberTypeDescription DoubleStoreyBearerDescription();     // 17, B3
MemberTypeDescription FloorPoleBearerDescription();        // 18, B4
MemberTypeDescription SingleStoreyPoleBearerDescription(); // 19, B5

} // namespace spanwright::finders
