/*
 * Builds a fixed-size picker from constant tables in twips and reports the pick through one
 * optional value. The constructor walks the tables to make the buttons, labels and headings, ties
 * each button's click to Choose with its index, and ends with the other section hidden. A button,
 * Cancel and Escape all go through Choose, which stores the value and then closes; the close box
 * clears the value first. ShowOtherSection and RemoveOtherSection work on the finished widgets, so
 * they can follow construction directly.
 */
#include "app/jobs/mts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "app/frame/program_colours.h"
#include "app/platform/dialog_font.h"
#include "app/platform/units.h"
#include "app/platform/window_helpers.h"

namespace spanwright {

namespace {

// The design, in twips.
constexpr int kClientWidth = 11055;
// Height with the room for the other section; RemoveOtherSection cuts it from 7335 to 6015 twips.
constexpr int kClientHeight = 7335;
// Left edges of the three columns, 3720 twips apart; the column fields below index this array, so
// they must stay 0 to 2.
constexpr int kButtonLeft[3] = {120, 3840, 7560};
constexpr int kButtonWidth = 610;
constexpr int kButtonHeight = 600;
// Measured from the button's left edge, so a button 610 wide leaves a gap of 110 before its label.
constexpr int kLabelOffset = 720;
// Three lines of the dialog font; the next button's label begins 720 below.
constexpr int kLabelHeight = 615;
constexpr int kHeadingHeight = 375;

// One button with its label: the label shares the button's top and starts kLabelOffset to its
// right.
struct ButtonPlace {
    int column;
    int top;
    const char* label;
    const char* secondLine; // a forced second line, or null
};

// Index = member type; 0 is the other LVL member.
constexpr ButtonPlace kPlaces[20] = {
    {2, 5880, "other Veltora LVL members", nullptr},
    {0, 360, "single and continuous", nullptr},
    {0, 1080, "hip or valley", nullptr},
    {0, 2280, "ridge and intermediate", nullptr},
    {0, 3000, "underpurlins", nullptr},
    {0, 3720, "strutting beams", "supporting underpurlins only"},
    {0, 4440, "counter strutting beams supporting underpurlins and ceiling runners", nullptr},
    {0, 5160, "combined hanging strutting beams supporting underpurlins and ceiling joists", nullptr},
    {1, 360, "ceiling runners", "supporting ceiling joists"},
    {1, 1080, "counter beams", "supporting ceiling runners"},
    {1, 1800, "ceiling joists", nullptr},
    {1, 3120, "all types", nullptr},
    {1, 4440, "single or upper storey", nullptr},
    {1, 5160, "lower or two storey", nullptr},
    {2, 360, "all types", nullptr},
    {2, 1680, "supporting floor joists only", "with or without ceiling"},
    {2, 2400, "single storey", "light or heavy roof"},
    {2, 3120, "double storey", "light or heavy roof"},
    {2, 3840, "pole bearers - supporting floor joists only with or without ceiling", nullptr},
    {2, 4560, "pole bearers - single storey light or heavy roof", nullptr},
};

// A group heading, on the same columns and twips as the buttons; each stands 360 above the first
// button of its group, as 1920 does above 2280 for the roof beams.
struct HeadingPlace {
    int column;
    int top;
    const char* text;
};
constexpr HeadingPlace kHeadings[7] = {{0, 0, "Rafters"},           {0, 1920, "Roof Beams"}, {1, 0, "Ceiling Beams"},
                                       {1, 2760, "Verandah Beams"}, {2, 0, "Floor Joists"},  {1, 4080, "Lintels"},
                                       {2, 1320, "Bearers"}};

} // namespace

MTS::MTS(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MTS"));
    setWindowTitle(QStringLiteral("Member Calculator - Select Member Type"));
    setWindowFlags(kDialogFrame);
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    setFont(DialogFont(font(), kWindowFontPixels));

    // Every button shows the same plain green picture.
    QPixmap green(32, 32);
    green.fill(QColor(kMemberTypeButtonGreen));
    const QFont labelFont = DialogFont(font(), kWindowFontPixels, true);
    for (int k = 0; k <= 19; ++k) {
        const ButtonPlace& place = kPlaces[k];
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("cmdMemberType%1").arg(k));
        button->setIcon(QIcon(green));
        button->setIconSize(QSize(32, 32));
        Place(button, kButtonLeft[place.column], place.top, kButtonWidth, kButtonHeight);
        // k is captured by value because the click comes long after the loop has ended.
        connect(button, &QPushButton::clicked, this, [this, k] { Choose(static_cast<int16_t>(k)); });
        cmdMemberType[static_cast<std::size_t>(k)] = button;

        QString text = QString::fromLatin1(place.label);
        if (place.secondLine) text += QStringLiteral("\n") + QString::fromLatin1(place.secondLine);
        auto* label = new QLabel(text, this);
        label->setObjectName(k == 0 ? QStringLiteral("OtherText") : QStringLiteral("lblMemberType%1").arg(k));
        label->setFont(labelFont);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The last column's labels are narrower so that they end 120 short of the client's right
        // edge: 7560 + 720 + 2655 = 10935 of 11055.
        Place(label, kButtonLeft[place.column] + kLabelOffset, place.top, place.column == 2 ? 2655 : 2775,
              kLabelHeight);
        lblMemberType[static_cast<std::size_t>(k)] = label;
    }
    // A second pointer to the same label, not another widget: hiding OtherText hides label 0.
    OtherText = lblMemberType[0];

    const QFont headingFont = DialogFont(font(), 16, true, true);
    for (std::size_t i = 0; i < Headings.size(); ++i) {
        Headings[i] = new QLabel(QString::fromLatin1(kHeadings[i].text), this);
        // The names run from Label18 to Label24, in table order.
        Headings[i]->setObjectName(QStringLiteral("Label%1").arg(18 + static_cast<int>(i)));
        Headings[i]->setFont(headingFont);
        Place(Headings[i], kButtonLeft[kHeadings[i].column], kHeadings[i].top, kHeadings[i].column == 2 ? 3375 : 3495,
              kHeadingHeight);
    }
    OtherTitle = new QLabel(QStringLiteral("Other"), this);
    OtherTitle->setObjectName(QStringLiteral("OtherTitle"));
    OtherTitle->setFont(headingFont);
    Place(OtherTitle, kButtonLeft[2], 5520, 3375, kHeadingHeight);

    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    Place(cmdCancel, 9720, 6840, 1215, 375);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Choose(std::nullopt); });

    // Focus order: the member types 1 to 17, Cancel, then the other LVL member, 19 and 18.
    QWidget* previous = cmdMemberType[1];
    // Links each widget after the one before it and moves on, so the order of the calls below is
    // the focus order.
    const auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    for (int k = 2; k <= 17; ++k) chain(cmdMemberType[static_cast<std::size_t>(k)]);
    chain(cmdCancel);
    chain(cmdMemberType[0]);
    chain(cmdMemberType[19]);
    chain(cmdMemberType[18]);

    // Must come after the section's three widgets exist, since it uses their pointers.
    ShowOtherSection(false);
}

// Runs at each show event, so a dialog shown again starts at button 1 too.
void MTS::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Button 1 has the focus when the dialog opens.
    cmdMemberType[1]->setFocus(Qt::OtherFocusReason);
}

void MTS::ShowOtherSection(bool show)
{
    OtherTitle->setVisible(show);
    OtherText->setVisible(show);
    cmdMemberType[0]->setVisible(show);
}

// The section's height is the distance from its heading to Cancel, 6840 - 5520 = 1320 twips in the
// design. It has to be measured before Cancel moves up; afterwards the distance is zero, so a
// second call changes nothing.
void MTS::RemoveOtherSection()
{
    ShowOtherSection(false);
    const int section = cmdCancel->y() - OtherTitle->y();
    // The size was fixed by the constructor, so the height is fixed anew; a plain resize would be
    // held to the old one.
    setFixedHeight(height() - section);
    cmdCancel->move(cmdCancel->x(), OtherTitle->y());
}

// Shared exit of the buttons, Cancel and Escape. The result code depends on whether there is a
// choice, not on its value: 0, the other LVL member, is still Accepted, and only an empty choice
// is Rejected.
void MTS::Choose(std::optional<int16_t> choice)
{
    // The choice is kept before the dialog closes, so the close never overwrites it.
    choice_ = choice;
    done(choice ? Accepted : Rejected);
}

// Escape presses Cancel.
void MTS::reject() { Choose(std::nullopt); }

void MTS::closeEvent(QCloseEvent* event)
{
    // The close box chooses nothing.
    choice_.reset();
    QDialog::closeEvent(event);
}

} // namespace spanwright
