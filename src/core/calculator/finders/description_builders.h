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
// A member type's description with its number, code, finder name (code + "_FindMembers") and span name set.
MemberTypeSpec NewSpec(int memberType, const std::string& code, const std::string& spanName);

void AddTwoSpanCalculator(MemberTypeSpec& spec, std::string name, std::string caption, std::string rowLabel,
                          CalculatorRoutine routine, std::string box1, std::string picture1, std::string box2,
                          std::string picture2, std::string target);
// The roof load width calculator of a member type ("<prefix>_RoofLoadWidthCalculator"): two rafter
// spans, "<prefix>_RLW_R1" and "_R2" with their pictures, written into "<prefix>_RoofLoadWidth" by
// the member type's routine.
void AddRoofLoadWidthCalculator(MemberTypeSpec& memberType, const std::string& prefix, CalculatorRoutine routine,
                                std::string picture1, std::string picture2);
// The roof area supported calculator: underpurlin spans L1, L2 and rafter spans R1, R2.
void AddRoofAreaCalculator(MemberTypeSpec& spec, const std::string& prefix);
// The bearer floor load width calculator: the bearer type group and two joist span boxes, whose
// controls are named "<prefix>_BearerType", "<prefix>_J1" and so on ("B1_FLW", "B3_FLW2").
void AddBearerCalculator(MemberTypeSpec& spec, const std::string& name, const std::string& prefix,
                         const std::string& target);

// Notes that several member types share.
extern const std::string kNailLaminationNote;
extern const std::string kBearingSupportNote;
extern const std::string kStudSupportNote; // ridge beams and underpurlins
extern const std::string kChamferNote;
extern const std::string kStrapBraceNote;
extern const std::string kStudSupportShownNote; // strutting and ceiling beams

// The member types, by the finder that searches them.
MemberTypeSpec RafterSpec();                 // 1, R1
MemberTypeSpec HipValleyRafterSpec();        // 2, R2
MemberTypeSpec RidgeBeamSpec();              // 3, RB1
MemberTypeSpec UnderpurlinSpec();            // 4, RB2
MemberTypeSpec StruttingBeamSpec();          // 5, RB3
MemberTypeSpec CounterStruttingBeamSpec();   // 6, RB4
MemberTypeSpec HangingStruttingBeamSpec();   // 7, RB5
MemberTypeSpec CeilingRunnerBeamSpec();      // 8, CB1
MemberTypeSpec CeilingCounterBeamSpec();     // 9, CB2
MemberTypeSpec CeilingJoistBeamSpec();       // 10, CB3
MemberTypeSpec VerandahBeamSpec();           // 11, VB
MemberTypeSpec UpperStoreyLintelSpec();      // 12, L1
MemberTypeSpec LowerStoreyLintelSpec();      // 13, L2
MemberTypeSpec FloorJoistSpec();             // 14, FJ
MemberTypeSpec FloorBearerSpec();            // 15, B1
MemberTypeSpec SingleStoreyBearerSpec();     // 16, B2
MemberTypeSpec DoubleStoreyBearerSpec();     // 17, B3
MemberTypeSpec FloorPoleBearerSpec();        // 18, B4
MemberTypeSpec SingleStoreyPoleBearerSpec(); // 19, B5

} // namespace spanwright::finders
