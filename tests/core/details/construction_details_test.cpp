#include <gtest/gtest.h>
#include <map>

#include "core/details/construction_details.h"
#include "core/printing/construction_detail_printout.h"
#include "core/spantables/span_tables.h"
#include "support/printed_pages.h"
#include "support/recording_surface.h"

using namespace spanwright;
using spanwright::testing_support::RecordingSurface;

namespace {

class ConstructionDetails : public ::testing::Test {
protected:
    void SetUp() override { SetUpConstructionDetails(); }
};

// The viewer's detail from the pen, on a page that holds it whole.
void PrintOnThePage(RecordingSurface& printer, const ConstructionDetailPrintout& detail)
{
    PageFlow flow(printer, PageFoot(printer, 10), [](PrintSurface&) { FAIL() << "the detail broke the page"; });
    PrintConstructionDetail(flow, detail);
}

TEST_F(ConstructionDetails, TitlesDrawingsAndGroupsAreTheCatalogues)
{
    const char* titles[] = {"",
                            "Birdsmouth",
                            "Nail Lamination",
                            "Top Plate Stiffening",
                            "Support Bracing (single span members)",
                            "Support Bracing (continuous span members)",
                            "Chamfer",
                            "End Bracing",
                            "Midspan Bracing",
                            "End Blocking",
                            "Blocking At Supports",
                            "Blocking At Midspan",
                            "Pole Bearer Support",
                            "Nail Lamination"};
    const char* drawings[] = {"",         "Drawing1", "Drawing2", "Drawing3", "Drawing4",  "Drawing4",  "Drawing5",
                              "Drawing6", "Drawing7", "Drawing8", "Drawing9", "Drawing10", "Drawing11", "Drawing2"};
    for (int i = 1; i <= kConstructionDetailItemCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ConstructionDetailItems[i].Title, titles[i]);
        EXPECT_EQ(ConstructionDetailItems[i].ImageKey, drawings[i]);
    }
    const std::vector<std::pair<std::string, std::vector<int16_t>>> groups = {
        {"Rafters", {1}},
        {"Roof Beams (Ridge and Intermediate)", {2, 3}},
        {"Roof Beams (Underpurlins)", {3, 4, 5}},
        {"Roof Beams (Strutting Beams)", {3, 6, 7, 8}},
        {"Roof Beams (Counter Strutting Beams)", {3, 6, 7, 8}},
        {"Roof Beams (Combined Hanging Strutting Beams)", {3, 6, 7, 8}},
        {"Ceiling Beams", {3, 6, 7}},
        {"Lintels", {2}},
        {"Floor Joists", {9, 10, 11}},
        {"Bearers (Excluding Pole Bearers)", {13}},
        {"Pole Bearers", {12}}};
    for (int g = 1; g <= kConstructionDetailGroupCount; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(ConstructionDetailGroups[g].Title, groups[g - 1].first);
        EXPECT_EQ(ConstructionDetailGroups[g].Items, groups[g - 1].second);
    }
    // Every group a span table names exists; member types 10 and 11 name none.
    DefineSpanTables();
    const int named[] = {0, 1, 1, 2, 3, 4, 5, 6, 7, 7, 0, 0, 8, 8, 9, 10, 10, 10, 11, 11};
    for (int type = 1; type <= 19; ++type)
        EXPECT_EQ(SpanTableDefs[type].ConstructionDetailGroupIdx, named[type]) << type;
}

TEST_F(ConstructionDetails, NotesKeepTheirExactBlanksLineBreaksAndCharacters)
{
    const auto& items = ConstructionDetailItems;
    // Notes 4 and 5 end with one blank; 10 and 12 have two blanks after their first sentence.
    EXPECT_EQ(items[4].Note.back(), ' ');
    EXPECT_NE(items[4].Note[items[4].Note.size() - 2], ' ');
    EXPECT_EQ(items[5].Note.back(), ' ');
    EXPECT_NE(items[10].Note.find("centres.  Additional"), std::string::npos);
    EXPECT_NE(items[12].Note.find("above.  The bearing"), std::string::npos);
    EXPECT_TRUE(items[1].Note.starts_with("Where required to enable seating"));
    EXPECT_TRUE(items[1].Note.ends_with("with a minimum depth of 65mm."));
    // Nail lamination: two paragraphs joined by two line breaks, the diameter sign kept; item 13 is
    // item 2 with a third paragraph.
    const std::string& two = items[2].Note;
    EXPECT_NE(two.find("single member.\r\n\r\nFor the purposes"), std::string::npos);
    EXPECT_NE(two.find("either \xC3\x98"
                       "3.75mm nails"),
              std::string::npos);
    EXPECT_EQ(two.find("\r\n\r\n"), two.rfind("\r\n\r\n"));
    EXPECT_EQ(items[13].Note, two + "\r\n\r\nVeltora recommend putting a bead of elastomeric adhesive at the top "
                                    "and bottom edges of the interface, to prevent member cupping when moisture gets "
                                    "trapped between members.");
    for (int i = 1; i <= kConstructionDetailItemCount; ++i) {
        EXPECT_EQ(items[i].Note.find('\n'),
                  items[i].Note.find("\r\n") == std::string::npos ? std::string::npos : items[i].Note.find("\r\n") + 1);
    }
}

TEST_F(ConstructionDetails, EveryNoteIsItsTextWhole)
{
    // Paragraphs are joined by CR LF CR LF; the nail lamination notes hold the diameter sign.
    const char* notes[] = {
        "",
        "Where required to enable seating of the rafter onto the wall plate or beam, a birdsmouth can be formed in the "
        "depth of the member. The birdsmouth is to provide a minimum of 36mm seating to the top plate and must leave "
        "at least 80% of the timber above the cut with a minimum depth of 65mm.",

        "Full nail lamination is essential where the double Veltora LVL elements are required to act as if they were a "
        "single member.\r\n\r\n"
        "For the purposes of lamination, the fixings are to extend approximately 90% of the combined member "
        "thickness. The fixings are to be either \xC3\x98"
        "3.75mm nails from each side, or 10 gauge screws from alternate sides of the member.",

        "Where the Veltora LVL member is not directly supported by a full height stud within the wall framing, it is "
        "acceptable to use a double top plate between the studs on each side of the supported member as shown in the "
        "diagram above.",

        "At the supported ends of underpurlins, they are required to be braced back to the adjacent rafters in order "
        "to prevent buckling. ",

        "At the central support of continuous underpurlins, they are required to be braced back to the adjacent "
        "rafters in order to prevent buckling. ",

        "If required by geometry, it is acceptable to chamfer the ends of Veltora LVL beams to the extent as shown in "
        "the detail above.",

        "Where the Veltora LVL beam is supported by the wall framing, the ends of the member are to be braced, using "
        "one of the methods above, to prevent buckling.",

        "At the location of the central beam load (the strut location), the top of the Veltora LVL member is to be "
        "braced against buckling sideways, as shown above.",

        "At the ends of overhanging joists, continuous blocking (or a continuous end trimmer) is required to prevent "
        "the joists rotating when loaded.",

        "For Veltora LVL floor joists, solid blocking of at least 40mm thick members is required over the supports at "
        "a maximum of 1.8m centres.  Additional blocking is also required between the 2 pairs of edge joists.",

        "For Veltora LVL floor joists with a depth-to-breadth ratio of greater than 4 and a span of greater than 2.5 "
        "metres, continuous solid blocking of at least 40mm thick members is required at midspan of the members.",

        "Where each pair of Veltora LVL members is supported at a timber pole, they are to be supported using one of "
        "the details as shown above.  The bearing surfaces must be in good quality, firm timber.",

        "Full nail lamination is essential where the double Veltora LVL elements are required to act as if they were a "
        "single member.\r\n\r\n"
        "For the purposes of lamination, the fixings are to extend approximately 90% of the combined member "
        "thickness. The fixings are to be either \xC3\x98"
        "3.75mm nails from each side, or 10 gauge screws from alternate sides of the member.\r\n\r\n"
        "Veltora recommend putting a bead of elastomeric adhesive at the top and bottom edges of the interface, to "
        "prevent member cupping when moisture gets trapped between members.",
    };
    static_assert(std::size(notes) == kConstructionDetailItemCount + 1);
    for (int i = 1; i <= kConstructionDetailItemCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ConstructionDetailItems[i].Note, notes[i]);
    }
}

TEST_F(ConstructionDetails, ContentsListGroupTitlesAndIndentedDetailsWithTheirRowData)
{
    const auto summary = ConstructionDetailsContents(0);
    EXPECT_EQ(summary.size(), 38u);
    int headings = 0;
    for (const auto& row : summary) headings += row.Heading() ? 1 : 0;
    EXPECT_EQ(headings, 11);
    EXPECT_EQ(summary[0], (ContentsRow{"Rafters", 0}));
    EXPECT_EQ(summary[1], (ContentsRow{"     Birdsmouth", 1001}));

    EXPECT_EQ(ConstructionDetailsContents(3),
              (std::vector<ContentsRow>{{"Roof Beams (Underpurlins)", 0},
                                        {"     Top Plate Stiffening", 3003},
                                        {"     Support Bracing (single span members)", 3004},
                                        {"     Support Bracing (continuous span members)", 3005}}));
    EXPECT_EQ(ConstructionDetailsContents(9)[1].rowData, 9009);
    EXPECT_EQ(ConstructionDetailsContents(8)[1].rowData, 8002);
    EXPECT_TRUE(ConstructionDetailsContents(12).empty());
    EXPECT_TRUE(ConstructionDetailsContents(-1).empty());

    EXPECT_EQ(DetailOfRowData(9009), (ConstructionDetailRef{9, 9}));
    EXPECT_EQ(DetailOfRowData(10013), (ConstructionDetailRef{10, 13}));
    for (int32_t nothing : {0, -5, 999, 12001, 1014, 1000})
        EXPECT_EQ(DetailOfRowData(nothing), std::nullopt) << nothing;
}

TEST_F(ConstructionDetails, RowDataNamesADetailOnlyWhenItsGroupListsTheItem)
{
    const struct {
        const char* why;
        int32_t rowData;
        std::optional<ConstructionDetailRef> detail;
    } cases[] = {
        {"the only detail of the rafters", 1001, ConstructionDetailRef{1, 1}},
        {"the last detail of the underpurlins", 3005, ConstructionDetailRef{3, 5}},
        {"end blocking of the floor joists", 9009, ConstructionDetailRef{9, 9}},
        {"the bearers' nail lamination", 10013, ConstructionDetailRef{10, 13}},
        {"the pole bearers of the last group", 11012, ConstructionDetailRef{11, 12}},
        {"a detail of the catalogue the rafters do not list", 1005, std::nullopt},
        {"the lintels list nail lamination 2, not 13", 8013, std::nullopt},
        {"the bearers list nail lamination 13, not 2", 10002, std::nullopt},
        {"an item beyond the catalogue", 1014, std::nullopt},
        {"item 0 of a group", 1000, std::nullopt},
        {"group 0 (the summary lists no details of its own)", 1, std::nullopt},
        {"a group beyond the last", 12001, std::nullopt},
        {"a group far beyond the last", 2147483001, std::nullopt},
        {"a heading row", 0, std::nullopt},
        {"negative", -1, std::nullopt},
        {"negative with a listed item", -1001, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(DetailOfRowData(c.rowData), c.detail);
    }
    // Every detail row of the summary names its own group and item.
    for (const ContentsRow& row : ConstructionDetailsContents(0)) {
        if (row.Heading()) continue;
        SCOPED_TRACE(row.rowData);
        EXPECT_EQ(DetailOfRowData(row.rowData), (ConstructionDetailRef{row.rowData / 1000, row.rowData % 1000}));
    }
}

TEST_F(ConstructionDetails, AViewerOpensOnTheFirstDetailOfTheFirstGroupItLists)
{
    // Groups 0 (the summary) to 11; there is no group 12, and so no row.
    const struct {
        int group;
        std::optional<std::size_t> row;
        int32_t rowData; // of that row
    } cases[] = {
        {0, 1, 1001}, {1, 1, 1001}, {2, 1, 2002}, {3, 1, 3003},   {4, 1, 4003},   {5, 1, 5003},          {6, 1, 6003},
        {7, 1, 7003}, {8, 1, 8002}, {9, 1, 9009}, {10, 1, 10013}, {11, 1, 11012}, {12, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        const auto rows = ConstructionDetailsContents(c.group);
        const auto first = FirstDetailRow(rows);
        ASSERT_EQ(first, c.row);
        if (first) {
            EXPECT_EQ(rows[*first].rowData, c.rowData);
        }
    }
    // Group titles without details before the first detail are passed over.
    EXPECT_EQ(FirstDetailRow({{"A", 0}, {"B", 0}, {"     b", 2003}, {"     c", 2004}}), 2u);
    EXPECT_EQ(FirstDetailRow({{"A", 0}, {"B", 0}}), std::nullopt);
}

TEST(ConstructionDetailsViewers, ACalculatorsOwnViewerOfTheGroupIsReusedAndNoOtherEver)
{
    const std::vector<DetailsViewerIdentity> open = {
        {1, std::nullopt}, // opened from the menu
        {7, 111},          // calculator 111 (ceiling runners)
        {1, 222},          // calculator 222 (a rafter)
        {7, 333},          // calculator 333 (counter beams, the same group as 111)
        {1, 222},          // a second of 222's (never made, but the first is the one served)
    };
    const struct {
        const char* why;
        int group;
        std::optional<std::int64_t> calculator;
        std::optional<std::size_t> served;
    } cases[] = {
        {"the menu never reuses a viewer", 1, std::nullopt, std::nullopt},
        {"the menu's own viewer never serves a calculator", 1, 111, std::nullopt},
        {"a calculator's viewer of its group is reused", 1, 222, 2},
        {"two calculators of one group each have their own", 7, 333, 3},
        {"nor does a viewer of another group", 7, 222, std::nullopt},
        {"the summary is a group of its own", 0, 222, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ViewerServingRequest(open, c.group, c.calculator), c.served);
    }
}

TEST_F(ConstructionDetails, PrintsTheTitlesTheFramedDrawingAndTheWrappedNote)
{
    RecordingSurface printer;
    printer.SetCurrentY(25);
    const auto& item = ConstructionDetailItems[9];
    PrintOnThePage(printer, {"Floor Joists", item.Title, "/program/Images/cd/Drawing8.gif", item.Note});
    const auto texts = printer.Texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Floor Joists");
    EXPECT_TRUE(texts[0].bold);
    EXPECT_TRUE(texts[0].underline);
    EXPECT_EQ(texts[0].fontSize, 10);
    EXPECT_DOUBLE_EQ(texts[0].y, 25);
    EXPECT_EQ(texts[1].text, "End Blocking");
    EXPECT_FALSE(texts[1].bold);
    EXPECT_FALSE(texts[1].underline);
    const double top = 25 + 5 + 5; // two 10-point lines
    const auto pictures = printer.OfKind(RecordingSurface::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].text, "Drawing8.gif");
    EXPECT_DOUBLE_EQ(pictures[0].x, 0);
    EXPECT_DOUBLE_EQ(pictures[0].y, top);
    EXPECT_DOUBLE_EQ(pictures[0].x2, 85);
    EXPECT_DOUBLE_EQ(pictures[0].y2, top + 85);
    // The frame's four sides lie on the square's edges.
    const auto boxes = printer.OfKind(RecordingSurface::Kind::Box);
    ASSERT_EQ(boxes.size(), 4u);
    double left = 1e9, right = -1e9, upper = 1e9, lower = -1e9;
    for (const auto& box : boxes) {
        left = std::min(left, box.x);
        right = std::max(right, box.x2);
        upper = std::min(upper, box.y);
        lower = std::max(lower, box.y2);
    }
    EXPECT_DOUBLE_EQ(left, 0);
    EXPECT_DOUBLE_EQ(right, 85);
    EXPECT_DOUBLE_EQ(upper, top);
    EXPECT_DOUBLE_EQ(lower, top + 85);
    // The note in 8 point, wrapped to 85 mm, from half a line below the square.
    std::string note;
    for (std::size_t i = 2; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].fontSize, 8);
        EXPECT_LE(texts[i].x2, 85.0 + 1e-9);
        note += texts[i].text;
    }
    EXPECT_DOUBLE_EQ(texts[2].y, top + 85 + 2);
    EXPECT_EQ(texts.size(), 4u); // the note takes two lines
    EXPECT_EQ(note, item.Note);
}

// The printed lines of a document's note: its 8-point texts, with their tops.
std::vector<std::pair<double, std::string>> NoteLines(const RecordingSurface& printer)
{
    std::vector<std::pair<double, std::string>> lines;
    for (const auto& text : printer.Texts())
        if (text.fontSize == 8) lines.emplace_back(text.y, text.text);
    return lines;
}

TEST_F(ConstructionDetails, TheViewersDocumentPrintsTheCataloguesDetailBetweenTheHeaderAndTheFooter)
{
    // Every detail of every group: the group's title and the detail's, never another's.
    for (const ContentsRow& row : ConstructionDetailsContents(0)) {
        if (row.Heading()) continue;
        SCOPED_TRACE(row.text);
        const ConstructionDetailRef detail = *DetailOfRowData(row.rowData);
        const ConstructionDetailItem& item = ConstructionDetailItems[static_cast<std::size_t>(detail.item)];
        RecordingSurface printer;
        ASSERT_TRUE(PrintConstructionDetailDocument(printer, detail, "/program/Images/cd/" + item.ImageKey + ".gif"));
        const auto texts = printer.Texts();
        ASSERT_GE(texts.size(), 8u);
        // The header: product line, tagline, the title at 14 point.
        EXPECT_EQ(texts[2].text, "Construction Details");
        EXPECT_EQ(texts[2].fontSize, 14);
        EXPECT_EQ(texts[3].text, ConstructionDetailGroups[static_cast<std::size_t>(detail.group)].Title);
        EXPECT_DOUBLE_EQ(texts[3].y, 25);
        EXPECT_TRUE(texts[3].underline);
        EXPECT_EQ(texts[4].text, item.Title);
        const auto pictures = printer.OfKind(RecordingSurface::Kind::Picture);
        ASSERT_EQ(pictures.size(), 2u);
        EXPECT_EQ(pictures[0].text, "Logo.png");
        EXPECT_EQ(pictures[1].text, item.ImageKey + ".gif");
        // The note whole, without its line ends, then the footer; one page, not ended here.
        std::string note;
        for (const auto& [top, line] : NoteLines(printer)) note += line;
        std::string unbroken = item.Note;
        for (std::size_t end; (end = unbroken.find("\r\n")) != std::string::npos;) unbroken.erase(end, 2);
        EXPECT_EQ(note, unbroken);
        EXPECT_EQ(texts.back().text, "Page 1");
        EXPECT_TRUE(printer.OfKind(RecordingSurface::Kind::NewPage).empty());
        EXPECT_TRUE(printer.OfKind(RecordingSurface::Kind::End).empty());
    }
}

TEST_F(ConstructionDetails, TheViewersDocumentBreaksTheNoteAtItsLineEnds)
{
    // The catalogue joins paragraphs by CR LF CR LF: each paragraph starts a line, after an empty
    // line. At 8 point the recording surface fits 106 characters, blanks included, in the 85 mm.
    const struct {
        const char* why;
        ConstructionDetailRef detail;
        std::vector<std::pair<double, std::string>> lines;
    } cases[] = {
        {"two paragraphs",
         {2, 2},
         {{122, "Full nail lamination is essential where the double Veltora LVL elements are required to act as if "
                "they "},
          {126, "were a single member."},
          {130, ""},
          {134, "For the purposes of lamination, the fixings are to extend approximately 90% of the combined member "},
          {138, "thickness. The fixings are to be either \xC3\x98"
                "3.75mm nails from each side, or 10 gauge screws from alternate "},
          {142, "sides of the member."}}},
        {"three paragraphs, under the bearers",
         {10, 13},
         {{122, "Full nail lamination is essential where the double Veltora LVL elements are required to act as if "
                "they "},
          {126, "were a single member."},
          {130, ""},
          {134, "For the purposes of lamination, the fixings are to extend approximately 90% of the combined member "},
          {138, "thickness. The fixings are to be either \xC3\x98"
                "3.75mm nails from each side, or 10 gauge screws from alternate "},
          {142, "sides of the member."},
          {146, ""},
          {150,
           "Veltora recommend putting a bead of elastomeric adhesive at the top and bottom edges of the interface, "
           "to "},
          {154, "prevent member cupping when moisture gets trapped between members."}}},
        {"one paragraph",
         {9, 9},
         {{122, "At the ends of overhanging joists, continuous blocking (or a continuous end trimmer) is required to "},
          {126, "prevent the joists rotating when loaded."}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        RecordingSurface printer;
        ASSERT_TRUE(PrintConstructionDetailDocument(printer, c.detail, {}));
        EXPECT_EQ(NoteLines(printer), c.lines);
    }
}

// The titles above a detail's drawing: its 10 pt texts below the page header.
bool IsDetailTitle(const RecordingSurface::Op& op) { return op.fontSize == 10; }

TEST_F(ConstructionDetails, OnShortPaperTheViewersDocumentGoesOnOverPagesWithItsDrawingSmallerToFit)
{
    // The detail's two 10 pt titles (5 mm each) stand from y 25, the drawing from 35, the note half
    // an 8 pt line (2 mm) below it in lines of 4 mm, and the pages keep two 10 pt "Page" heights
    // (10 mm) free at their foot. On a page shorter than the detail with an 85 mm drawing, the
    // drawing is made smaller to keep the detail on the page, down to two thirds of its size; on a
    // page shorter still the note goes on over the next pages (each with its page header), below a
    // drawing as large as leaves room for the note's first two lines, two lines at least on either
    // side of the break. A note of three lines or fewer cannot be split so: it stays whole, below a
    // drawing smaller still. Whatever the page, every page shows more than its header and footer,
    // nothing reaches the foot, no page ends in a title, and the note is printed whole, once, in
    // order.
    for (const ContentsRow& row : ConstructionDetailsContents(0)) {
        if (row.Heading()) continue;
        const ConstructionDetailRef detail = *DetailOfRowData(row.rowData);
        const ConstructionDetailItem& item = ConstructionDetailItems[static_cast<std::size_t>(detail.item)];
        std::string unbroken = item.Note;
        for (std::size_t end; (end = unbroken.find("\r\n")) != std::string::npos;) unbroken.erase(end, 2);
        for (double height = 80; height <= 200; height += 0.5) {
            SCOPED_TRACE(row.text + " on a page " + std::to_string(height) + " mm high");
            RecordingSurface printer(188, height);
            ASSERT_TRUE(
                PrintConstructionDetailDocument(printer, detail, "/program/Images/cd/" + item.ImageKey + ".gif"));
            testing_support::ExpectPagesWithABody(printer, height, height - 10, IsDetailTitle);
            const auto pictures = printer.OfKind(RecordingSurface::Kind::Picture);
            ASSERT_EQ(pictures.size(), static_cast<std::size_t>(printer.Page()) + 1); // a logo on each page
            const auto& drawing = pictures[1];
            const auto lines = NoteLines(printer);
            const double noteHeight = 4 * static_cast<double>(lines.size());
            const double withWholeNote = height - 10 - 35 - 2 - noteHeight;
            const bool splits = lines.size() >= 4;
            const double size =
                std::min(85.0, withWholeNote >= 85.0 * 2 / 3 || !splits ? withWholeNote : height - 10 - 35 - 2 - 2 * 4);
            EXPECT_EQ(drawing.page, 1);
            EXPECT_DOUBLE_EQ(drawing.y, 35);
            EXPECT_DOUBLE_EQ(drawing.y2 - drawing.y, size);
            EXPECT_DOUBLE_EQ(drawing.x2 - drawing.x, size);
            std::string note;
            for (const auto& [top, line] : lines) note += line;
            EXPECT_EQ(note, unbroken);
            EXPECT_EQ(printer.Page() > 1, withWholeNote < 85.0 * 2 / 3 && splits);
            // Two lines at least of the note on either side of a page break.
            if (printer.Page() > 1) {
                std::map<int, int> linesOnPage;
                for (const auto& text : printer.Texts())
                    if (text.fontSize == 8) ++linesOnPage[text.page];
                for (const auto& [page, count] : linesOnPage) EXPECT_GE(count, 2) << "page " << page;
            }
            int headers = 0;
            for (const auto& text : printer.Texts())
                if (text.text == "Construction Details" && text.fontSize == 14) ++headers;
            EXPECT_EQ(headers, printer.Page());
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST_F(ConstructionDetails, TheViewersDocumentStopsWhenItsPageHeaderFails)
{
    // The logo cannot be printed: the header fails, and nothing of the detail is printed after it.
    RecordingSurface printer;
    printer.failPictures = true;
    EXPECT_FALSE(PrintConstructionDetailDocument(printer, {1, 1}, "/program/Images/cd/Drawing1.gif"));
    for (const auto& text : printer.Texts()) {
        EXPECT_NE(text.text, "Rafters");
        EXPECT_NE(text.text, "Page 1");
    }
}

TEST_F(ConstructionDetails, ADetailWithoutADrawingPrintsAnEmptyFrame)
{
    RecordingSurface printer;
    PrintOnThePage(printer, {"Rafters", "Birdsmouth", {}, ConstructionDetailItems[1].Note});
    EXPECT_TRUE(printer.OfKind(RecordingSurface::Kind::Picture).empty());
    EXPECT_EQ(printer.OfKind(RecordingSurface::Kind::Box).size(), 4u);
}

} // namespace
