#pragma once
// The two printouts of the job record window.
//
// The job sheet: the job block (title, designer, company), then a ruled table for each list of the
// job that holds rows (LVL members, other members, other materials), each continued on new pages
// under its repeated title and heading row, with the Price and Cost columns, the tables' total rows
// and the Total Job Cost line when costs are shown. A table's title and heading row never end a page:
// they start the next page with the first row whenever that row fits there. On paper too narrow for
// the columns' widths, each column narrows towards its widest word, its heading wrapping at its
// words, so that the member type or description column holds its own widest word; where even that
// is too wide, the table's type is made smaller than its 8 pt, just enough.
//
// The job summary: the job details block (the six details), the design record of every calculator
// member (its design characteristics as the design record page decodes them, its dimensions,
// bearing length, notes and the construction details its member type needs) and, when asked for,
// one page section per construction detail those members need: its title, framed drawing, note and
// the members that need it. A heading (the section title, a member's heading, a heading of its
// record) never ends a page: it goes with the first line it heads. A line of several printed lines
// (the comments, a note) goes on over the page at a line where it does not fit, two lines at least
// on either side of the break (page_flow.h).
//
// Every page break of both is decided by the one rule of page_flow.h, and no page of either shows
// nothing but its header and footer: an empty line that ends a part is printed only where something
// follows it on its page.
//
// Both print the job as the window shows it: the cells and totals are the ones the grids and total
// labels show (job_rows.h), the member type text as the member grid's type column shows it. The
// window runs them under the hourglass pointer:
//
//     auto printer = MakePrinter();
//     QtPrintSurface surface(*printer);
//     if (auto failure = RunPrintJob(surface, kJobSheetDocument,
//                                    [&] { return PrintJobSheetDocument(surface, job, costs, fits); }))
//         ... show *failure, titled kPrinterErrorTitle, OK button, exclamation icon
//
// Every page starts with the page header of the document's title at 14 pt and ends with the page
// footer. A printer failure on any page, a page header at a page break included, cancels the whole
// document and gives its "Printer Error" message.
#include <array>
#include <string>
#include <string_view>

#include "core/details/construction_details.h"
#include "core/jobs/design_record.h"
#include "core/jobs/job.h"
#include "core/printing/page_flow.h"
#include "core/printing/print_surface.h"

namespace spanwright {

// The names of the two documents in their "Printer Error" messages, and the job sheet's page title.
inline constexpr std::string_view kJobSheetDocument = "Job Sheet";
inline constexpr std::string_view kJobSummaryDocument = "Job Summary";
inline constexpr std::string_view kJobSheetPageTitle = "Job Sheet";

// The job summary's page title: Job Summary - "<the job title without leading and trailing blanks>".
std::string JobSummaryPageTitle(std::string_view JobTitle);

// Which construction details (items 1 to 13; element 0 is unused) the printed design records need.
using ConstructionDetailFlags = std::array<bool, kConstructionDetailItemCount + 1>;

// The whole job sheet for RunPrintJob: the first page header, the job block, the tables, with costs
// the Total Job Cost line, the last page's footer. False when the first page header failed; a
// printer failure later raises PrinterError. `fits` answers whether the member grid's type column
// holds a member's full type text (taken to fit without an answer).
bool PrintJobSheetDocument(PrintSurface& printer, const Job& job, bool IncludeCosts, const TypeTextFits& fits = {});

// The whole job summary for RunPrintJob, likewise: the first page header, the job details, the
// member design records and, when asked for, the construction details pages, the last page's footer.
// When `required` is given it receives the construction details the design records needed.
bool PrintJobSummaryDocument(PrintSurface& printer, const Job& job, bool IncludeConstructionDetails,
                             const TypeTextFits& fits = {}, ConstructionDetailFlags* required = nullptr);

// The pages of the two documents, on which their parts are printed in order: the job sheet's keep
// two lines of its tables' 8 pt free at their foot, the job summary's two lines of its 10 pt, and a
// new page starts with the page header of the document's title at 14 pt (a header that fails there
// raises PrinterError).
PageFlow JobSheetPages(PrintSurface& printer);
PageFlow JobSummaryPages(PrintSurface& printer, const Job& job);

// The parts the documents are made of; each prints from the pen and breaks pages through `flow`.

// The job block at the pen (x 0, y 25 below the first page header); a value longer than the rest of
// the page goes on over pages. An empty line follows it where something follows on its page. Leaves
// 10 pt regular.
void PrintJobSheetHeader(PageFlow& flow, const Job& job);
// The tables of the lists that hold rows, in the order LVL members, other members, other materials,
// then with costs the Total Job Cost line.
void PrintJobSheet(PageFlow& flow, const Job& job, bool IncludeCosts, const TypeTextFits& fits = {});

// The six job details and the rule below them, at the pen (x 0, y 25 below the first page header);
// where the rule does not fit below them, the page break separates them from what follows.
void PrintJobSummaryJobDetails(PageFlow& flow, const Job& job);
// The design records of the calculator members, under their section title; sets in `required` the
// flag of every construction detail a printed member needs (and clears none). A title over no
// record stands where it fits below what is above it, and is left out where it does not.
void PrintJobSummaryLVLDetails(PageFlow& flow, const Job& job, const TypeTextFits& fits,
                               ConstructionDetailFlags& required);
// From a new page, every construction detail flagged in `required`, once, in item order, with the LVL
// members that need it. Prints nothing for a job without LVL members or without a flag set.
void PrintJobSummaryConstructionDetails(PageFlow& flow, const Job& job, const ConstructionDetailFlags& required);

} // namespace spanwright
