/*
 * Assembles the plain data that describes a member type: its controls, their options, the input
 * checks and the calculators. Most functions fill a fresh struct and return it by value, while the
 * Add functions append to a MemberTypeDescription that the caller owns. Controls, checks and
 * calculators refer to one another by name strings, so a prefix such as "L1" has to be spelled the
 * same in each; a mismatch still compiles. A caller assigns its control list first and calls the
 * Add functions afterwards, because a later assignment would drop the boxes they appended.
 */
#include "core/calculator/finders/description_builders.h"

#include "core/util/numbers.h"

namespace spanwright::finders {

// The extern declarations in the header give these constants external linkage, which a
// namespace-scope const would otherwise lack. They are constructed during static initialization,
// so a description that copies them must not be built from another file's static initializer,
// where they may not exist yet.
const std::string kNailLaminationNote = "Members are to be nail laminated in accordance with the Construction Details.";
const std::string kBearingSupportNote =
    "Bearing support detail in accordance with the Construction Details is required.";
const std::string kStudSupportNote =
    "Support member on a full height stud or provide top plate stiffening in accordance with Construction Details.";
const std::string kChamferNote = "Chamfer in accordance with Construction Details is acceptable.";
const std::string kStrapBraceNote = "Steel strap brace or timber blocking to support framing at each end.";
const std::string kStudSupportShownNote =
    "Support member on a full height stud or provide top plate stiffening as shown in the Construction Details.";

// Appends at the very end, so a caller with a closing bracket leaves it off and adds it
// afterwards: Squared("Roof Weight (kg/m") + ")" gives "Roof Weight (kg/m²)".
std::string Squared(const std::string& text) { return text + std::string(kSquared); }

// The name is fixed as "Span", without a member type prefix; SpanCheck and the span result rules
// look for exactly that name.
ControlDescription SpanBox(std::string label, std::string picture)
{
    ControlDescription c;
    c.name = "Span";
    c.kind = ControlKind::TextBox;
    c.label = std::move(label);
    c.pictureKey = std::move(picture);
    return c;
}

// opensCalculator belongs on the box that receives a calculator's result, such as
// "L1_RoofLoadWidth". The boxes inside the calculator carry its name in the calculator field
// instead, which CalculatorBox sets.
ControlDescription TextBox(std::string name, std::string label, std::string picture, std::string opensCalculator,
                           std::string labelName)
{
    ControlDescription c;
    c.name = std::move(name);
    c.kind = ControlKind::TextBox;
    c.label = std::move(label);
    c.labelName = std::move(labelName);
    c.pictureKey = std::move(picture);
    c.opensCalculator = std::move(opensCalculator);
    return c;
}

ControlDescription CalculatorBox(std::string name, std::string label, std::string picture, std::string calculator,
                                 std::string labelName)
{
    // The empty fourth argument leaves opensCalculator blank. Passing the calculator name there
    // would compile just as well, but would fill the wrong field.
    ControlDescription c = TextBox(std::move(name), std::move(label), std::move(picture), {}, std::move(labelName));
    c.calculator = std::move(calculator);
    return c;
}

ControlDescription CheckBox(std::string name, std::string caption, std::string picture)
{
    ControlDescription c;
    c.name = std::move(name);
    c.kind = ControlKind::CheckBox;
    c.label = std::move(caption);
    c.pictureKey = std::move(picture);
    return c;
}

ControlDescription OptionGroup(std::string name, std::string frameCaption, std::vector<OptionDescription> options,
                               std::string picture)
{
    ControlDescription c;
    // The frame name has to be built before the next line moves from name; after the move its
    // content is unspecified.
    c.frame = name + "_Frame";
    c.name = std::move(name);
    c.kind = ControlKind::OptionGroup;
    c.frameCaption = std::move(frameCaption);
    c.options = std::move(options);
    c.pictureKey = std::move(picture);
    return c;
}

ControlDescription SpanTypeGroup(const std::string& prefix)
{
    // Both result texts stay empty because the descriptions using this group report the choice
    // together with the span, through the SpanWithSpanType rule, and not through an Option rule.
    ControlDescription c =
        OptionGroup(prefix + "_SpanType", "Span Type", {{"Single", 1, "", "1"}, {"Continuous", 2, "", "2"}}, "Frame 2");
    // This is a position counted from 0, not the option's number: 0 selects "Single", whose number
    // is 1.
    c.initialOption = 0;
    return c;
}

ControlDescription WindZoneGroup(const std::string& prefix)
{
    // The captions double the ampersand and the result texts have it once, so the two strings are
    // not interchangeable.
    return OptionGroup(prefix + "_WindZone", "Wind Zone",
                       {{"Low && Medium", 1, "Low & Medium", "1"}, {"High && Very High", 2, "High & Very High", "2"}},
                       "");
}

// Derives all four fields from the caption: "300" with the suffix "mm" becomes caption "300",
// number 300, result text "300mm" and parameter "300". A caption that ReadNumber cannot read gets
// the number 0 without any error, so captions here must be bare numbers.
std::vector<OptionDescription> ValueOptions(std::initializer_list<const char*> captions,
                                            const std::string& resultSuffix)
{
    std::vector<OptionDescription> options;
    for (const char* caption : captions)
        options.push_back({caption, ReadNumber(caption).value_or(0), caption + resultSuffix, caption});
    return options;
}

// The number is read from the second string of the pair, not from the caption, so the caption may
// be free wording. An unreadable parameter gives 0.
std::vector<OptionDescription> CaptionedOptions(std::initializer_list<std::pair<std::string, const char*>> options)
{
    std::vector<OptionDescription> result;
    for (const auto& [caption, parameter] : options)
        result.push_back({caption, ReadNumber(parameter).value_or(0), caption, parameter});
    return result;
}

InputCheck SpanCheck(std::string name)
{
    InputCheck check;
    check.kind = InputCheck::Kind::Span;
    check.control = "Span";
    check.name = std::move(name);
    return check;
}

// The axis must equal the number under which the same control appears in the description's
// lookups: "L2_RoofLoadWidth" is checked with axis 3 and looked up as 3.
InputCheck WidthCheck(std::string control, std::string name, int axis, std::string unit)
{
    InputCheck check;
    check.kind = InputCheck::Kind::Width;
    check.control = std::move(control);
    check.name = std::move(name);
    check.axis = axis;
    check.unit = std::move(unit);
    return check;
}

InputCheck OptionCheck(std::string control, std::string name)
{
    InputCheck check;
    check.kind = InputCheck::Kind::Option;
    check.control = std::move(control);
    check.name = std::move(name);
    return check;
}

// Ties three things together: control holds the check box, lengthControl the box with the length,
// and name the caption of the span, not of the overhang.
InputCheck OverhangCheck(std::string checkBox, std::string lengthControl, std::string spanName)
{
    InputCheck check;
    check.kind = InputCheck::Kind::Overhang;
    check.control = std::move(checkBox);
    check.lengthControl = std::move(lengthControl);
    check.name = std::move(spanName);
    return check;
}

// Fields not set here keep their defaults, so a member type without a span type or overhang simply
// leaves those names alone.
MemberTypeDescription NewDescription(int memberType, const std::string& spanName)
{
    MemberTypeDescription s;
    s.memberType = memberType;
    s.code = std::string(MemberTypeCode(memberType));
    s.spanName = spanName;
    return s;
}

void AddTwoSpanCalculator(MemberTypeDescription& typeDescription, std::string name, std::string caption,
                          std::string rowLabel, CalculatorRoutine routine, std::string box1, std::string picture1,
                          std::string box2, std::string picture2, std::string target)
{
    // The names are copied into the two controls here and moved into the calculator only further
    // down. Moving them earlier would leave later uses with unspecified strings.
    typeDescription.controls.push_back(CalculatorBox(box1, "Span 1", std::move(picture1), name));
    typeDescription.controls.push_back(CalculatorBox(box2, "Span 2", std::move(picture2), name));
    CalculatorDescription calculator;
    calculator.name = std::move(name);
    calculator.caption = std::move(caption);
    calculator.routine = routine;
    calculator.spanBoxes = {std::move(box1), std::move(box2)};
    calculator.rowLabels = {std::move(rowLabel)};
    calculator.target = std::move(target);
    typeDescription.calculators.push_back(std::move(calculator));
}

// Every name comes from the prefix. With "L1" the boxes are "L1_RLW_R1" and "L1_RLW_R2" and the
// target is "L1_RoofLoadWidth", so the caller must create a text box of that name which opens
// "L1_RoofLoadWidthCalculator".
void AddRoofLoadWidthCalculator(MemberTypeDescription& memberType, const std::string& prefix, CalculatorRoutine routine,
                                std::string picture1, std::string picture2)
{
    AddTwoSpanCalculator(memberType, prefix + "_RoofLoadWidthCalculator", "Roof Load Width Calculator",
                         "Rafter Span:", routine, prefix + "_RLW_R1", std::move(picture1), prefix + "_RLW_R2",
                         std::move(picture2), prefix + "_RoofLoadWidth");
}

void AddRoofAreaCalculator(MemberTypeDescription& typeDescription, const std::string& prefix)
{
    const std::string name = prefix + "_RoofAreaSupportedCalculator";
    // The three arrays run in parallel and are read with one index. Their order also fixes
    // spanBoxes as L1, L2, R1, R2, the first pair being underpurlin spans and the second rafter
    // spans, in the order of the two row labels.
    const char* boxes[] = {"_RAS_L1", "_RAS_L2", "_RAS_R1", "_RAS_R2"};
    const char* labels[] = {"Span 1", "Span 2", "Span 1", "Span 2"};
    const char* pictures[] = {"Frame 17a", "Frame 17b", "Frame 17c", "Frame 17d"};
    CalculatorDescription calculator;
    calculator.name = name;
    calculator.caption = "Roof Area Supported Calculator";
    calculator.routine = CalculatorRoutine::RoofAreaSupported;
    calculator.rowLabels = {"Underpurlin Span:", "Rafter Span:"};
    calculator.target = prefix + "_RoofAreaSupported";
    for (int i = 0; i < 4; ++i) {
        typeDescription.controls.push_back(CalculatorBox(prefix + boxes[i], labels[i], pictures[i], name));
        calculator.spanBoxes.push_back(prefix + boxes[i]);
    }
    typeDescription.calculators.push_back(std::move(calculator));
}

void AddBearerCalculator(MemberTypeDescription& typeDescription, const std::string& name, const std::string& prefix,
                         const std::string& target)
{
    ControlDescription group = OptionGroup(
        prefix + "_BearerType", "Bearer Type",
        {{"Joist One Side Only", 1, "", "1"}, {"Joist Both Sides", 2, "", "2"}, {"Joist With Overhang", 3, "", "3"}},
        "");
    // An unselected group is thereby given the parameter text "0", distinct from the options' "1"
    // to "3".
    group.noneParameterText = "0";
    group.calculator = name;
    typeDescription.controls.push_back(group);

    ControlDescription j1 = CalculatorBox(prefix + "_J1", "Span 1", "", name, prefix + "_J1_lbl");
    // Links the box to the group by name, so that its picture can follow the bearer type; the
    // fixed picture key passed above is empty for that reason.
    j1.pictureBearerTypeGroup = group.name;
    j1.pictureKeyByBearerType = {"Frame 39", "Frame 40a", "Frame 40c", "Frame 40c"};
    ControlDescription j2 = CalculatorBox(prefix + "_J2", "Span 2", "", name, prefix + "_J2_lbl");
    j2.pictureBearerTypeGroup = group.name;
    j2.pictureKeyByBearerType = {"Frame 40d", "Frame 40b", "Frame 40d", "Frame 40d"};
    // Pushed as copies, since j1.name and j2.name are still read for spanBoxes below.
    typeDescription.controls.push_back(j1);
    typeDescription.controls.push_back(j2);

    CalculatorDescription calculator;
    calculator.name = name;
    calculator.caption = "Floor Load Width Calculator";
    calculator.routine = CalculatorRoutine::ByBearerType;
    calculator.spanBoxes = {j1.name, j2.name};
    calculator.rowLabels = {"Joist Span:"};
    calculator.rowLabelName = prefix + "_JoistSpan_lbl";
    calculator.bearerTypeGroup = group.name;
    calculator.target = target;
    typeDescription.calculators.push_back(std::move(calculator));
}

} // namespace spanwright::finders
