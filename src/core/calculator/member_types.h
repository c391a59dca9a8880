#pragma once
// What the calculator knows about each of the 19 member types, as data: the controls of the type's
// input panel (names, captions, options, pictures, calculator frames), the names of its design
// characteristics and span-table parameters, and how its finder checks, looks up, notes and reports.
// The window builds its panels from this description; the one generic finder runs on it.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spanwright {

inline constexpr int kMemberTypeCount = 19;

// The superscript two of "m²" and "kg/m²" (UTF-8 inside the program).
inline constexpr std::string_view kSquared = "²";

enum class ControlKind { TextBox, OptionGroup, CheckBox };

struct OptionDescription {
    std::string caption;       // as the option shows it; "&&" shows as one "&"
    double value = 0;          // what the option stands for in a search and when read back
    std::string resultText;    // its design-characteristic text ("450mm", "20kg/m²", "Low & Medium")
    std::string parameterText; // its field in the calculator parameters text ("450", "1", "2.0")
};

struct ControlDescription {
    std::string name; // "Span" is the span box Span(k); others carry the type's prefix
    ControlKind kind = ControlKind::TextBox;
    std::string label;     // text box: its label; check box: its caption; option group: empty
    std::string labelName; // the label control's name where it has one (B1_FLW_J1_lbl), else empty
    std::string frame;     // option group: its frame (R1_SpanType_Frame)
    std::string frameCaption;
    std::vector<OptionDescription> options; // option group: option 0 first
    int initialOption = -1;                 // the option selected when the window opens; -1 none
    bool stacked = false;                   // options one above the other (else side by side when they fit)
    std::string noneParameterText;          // parameters field of a group with nothing selected
    // The picture shown when the control gains the focus; empty: the picture shown before stays.
    std::string pictureKey;
    // A control without a picture of its own whose focus still hides the span table, as any focus
    // that shows a picture does (the double-storey bearer's bearer type options); the other
    // controls without a picture leave the span table and the picture as they are.
    bool focusHidesSpanTable = false;
    // A joist span box shows a picture by its calculator's bearer type: index 0 to 2 for options 0
    // to 2, index 3 when none is selected. Empty unless pictureBearerTypeGroup is set.
    std::string pictureBearerTypeGroup;
    std::array<std::string, 4> pictureKeyByBearerType;
    // A width or area box opens this calculator frame when it gains the focus (and closes the type's
    // other frames); an input outside every frame closes them all.
    std::string opensCalculator;
    // The calculator frame the control lies in; such a control leaves the frames as they are.
    std::string calculator;
};

enum class CalculatorRoutine {
    MeanOfSpans,       // CalcMeanOfSpans (A, B)
    HalfSpanPlusSpan,  // CalcHalfSpanPlusSpan (A, B)
    RoofAreaSupported, // CalcRoofAreaSupported (L1, L2, R1, R2)
    ByBearerType       // CalcHalfSpan, CalcMeanOfJoistSpans or CalcHalfJoistSpanPlusSpan by bearer type
};

struct CalculatorDescription {
    std::string name; // RB1_RoofLoadWidthCalculator
    std::string caption;
    CalculatorRoutine routine = CalculatorRoutine::MeanOfSpans;
    std::vector<std::string> spanBoxes; // in the routine's argument order
    std::vector<std::string> rowLabels; // "Rafter Span:"; the roof area calculator has two rows
    std::string rowLabelName;           // the bearer calculators' "Joist Span:" label
    std::string bearerTypeGroup;        // ByBearerType only
    std::string target;                 // the width or area box it writes
};

// One input check of a finder, in the finder's order.
struct InputCheck {
    enum class Kind {
        Span,     // "must be input", "must be numeric"; focus to the span box
        Width,    // as Span, then "may be no more than" the largest value of its axis
        Option,   // "must be selected from the options available"; focus stays
        Overhang, // only while the check box is ticked: input, numeric, at most half the span
    };
    Kind kind = Kind::Span;
    std::string control;       // the box or group; Overhang: the check box
    std::string name;          // the input's name in messages
    int axis = 0;              // Width: the axis whose largest value is the limit
    std::string unit;          // Width: "m" or "m²"
    std::string lengthControl; // Overhang: the length box
};

// One axis look-up, in the finder's order. A text box looks up its number ("specified", focus to
// the box); an option group the value of its selected option ("selected", focus stays).
struct AxisLookup {
    int axis = 1;
    std::string control;
    std::string name;
};

enum class NoteCondition {
    Always,
    MultiLaminate,   // the section has more than one laminate
    OverhangTicked,  // "Overhang?" is ticked
    SingleSpan,      // span type option 0 is selected
    ContinuousSpan,  // span type option 0 is not selected
    MidspanBlocking, // span over 2.5 m and depth / (laminates x breadth) over 4
};

struct ConstructionNote {
    NoteCondition when = NoteCondition::Always;
    std::string text;
};

// One design-characteristic text, by position 1 to 5.
struct ResultTextRule {
    enum class Kind {
        SpanWithSpanType, // 4.2m (Single Span)
        Span,             // 4.2m
        Overhang,         // the length with "m", or "N/A" while unticked
        Width,            // the typed width formatted "0.0#", then the unit
        Option,           // the selected option's result text
    };
    Kind kind = Kind::Span;
    std::string control;
    std::string unit;
};

// One span-table parameter caption, by position 1 to 5: the table value at the position found.
struct CaptionRule {
    enum class Kind { Number, SpanType, WindZone };
    int axis = 1;
    Kind kind = Kind::Number;
};

// Options of two groups that may not be selected together, because the table has no entries for
// them (the floor joist's floor weight 70 with joist spacing 400 or 600). Selecting `option` of
// `group` switches `otherOptions` of `otherGroup` off and makes them unavailable; selecting one of
// them does the same to `option`; each becomes available again when the other side is not selected.
struct OptionExclusion {
    std::string group;
    int option = 0;
    std::string otherGroup;
    std::vector<int> otherOptions;
};

struct MemberTypeDescription {
    int memberType = 0;
    std::string code;             // R1 ... B5 (member_type_keys.h)
    std::string spanName;         // "Rafter Span": the span box's name in messages
    std::string spanTypeGroup;    // empty when the type has no span type
    std::string overhangCheckBox; // empty unless the type asks for an overhang
    std::string overhangLength;

    // The panel: the span box first, then its inputs top to bottom, then the calculator boxes.
    std::vector<ControlDescription> controls;
    std::vector<CalculatorDescription> calculators;
    std::vector<OptionExclusion> optionExclusions;
    std::array<std::string, 5> resultParameterNames;   // ResultParameterNames; empty: not used
    std::vector<std::string> spanTableParameterTitles; // SpanTableParameterTitle 1 to k

    // The search.
    std::vector<InputCheck> checks;
    std::vector<AxisLookup> lookups;
    bool keepsOnlyUnflaggedEntries = false;   // the bearers: an entry counts only with Suppressed 0
    bool shortensFlaggedOverhangSpan = false; // the floor joist's span of a flagged overhanging entry
    std::vector<ConstructionNote> notes;      // in their order
    std::vector<ResultTextRule> resultTexts;  // positions 1 up; the rest are not written
    std::vector<CaptionRule> captions;        // positions 1 up

    // The calculator parameters text: the controls of its fields, the span box first.
    std::vector<std::string> parameterFields;

    bool HasOverhang() const { return !overhangCheckBox.empty(); }
    // The control of that name, or nothing.
    const ControlDescription* FindControl(std::string_view name) const;
};

// The order in which Tab walks the controls of a member type's panel (its Find Members button, no
// control of the description, follows them): the inputs down the panel, each width or area box
// followed by the controls of the calculator frame it opens, in the frame's order, so that the keys
// reach a frame while its box holds it open.
std::vector<std::string> TabOrder(const MemberTypeDescription& typeDescription);

// Member type 1 to 19; other numbers throw std::out_of_range.
const MemberTypeDescription& MemberTypeDescriptionOf(int memberType);

// The picture a control shows as it takes the focus: its own key; for a joist span box the key of
// the bearer type chosen in its group (`bearerType`, the chosen option from 0), which has a picture
// of its own for none chosen.
std::string PictureKeyOf(const ControlDescription& control, std::optional<int> bearerType);

// "R1" ... "B5" for 1 to 19 (member_type_keys.h); empty for any other number.
std::string_view MemberTypeCode(int memberType);

} // namespace spanwright
