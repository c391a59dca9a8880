#pragma once
// The member design record of a job: for every calculator member of the LVL member list, in list
// order, a block of rows with its identifier and type, the design characteristics decoded from its
// calculator parameters text, its dimensions, minimum bearing length and construction notes.
//
// The characteristics are those the calculator reports for the member type, read from the fields of
// the type's calculator parameters layout; a field the text does not hold shows empty, and no record
// text, however damaged, makes the rebuild fail. The members are the job's typed rows (Job::LVLMember):
// a record whose fields cannot be read, which a job read from a file never holds, has no block.
#include <functional>
#include <string>
#include <vector>

#include "core/jobs/job.h"
#include "core/jobs/job_rows.h"

namespace spanwright {

struct DesignRecordRow {
    enum class Kind {
        MemberHeading,  // identifier and type text; column 0 bold and underlined
        SectionTitle,   // 5 blanks and a title, perhaps a value; column 0 bold
        Characteristic, // 10 blanks and a label, the value; plain
        Separator,      // empty; plain
    };
    Kind kind = Kind::Separator;
    std::string Label; // column 0, with its leading blanks
    std::string Value; // column 1
    // The Construction Notes row's note lines (1 plus its CR LF pairs) when it shows notes; 0 for
    // every other row, which keeps the normal row height.
    int NoteLines = 0;
    bool operator==(const DesignRecordRow&) const = default;
};

// The rows in order; a member heading names its member type as the member grid shows it
// (ShownMemberType). The first heading goes into the grid's row 0; a later one follows one separator
// row. No calculator member: no rows (the window hides row 0).
std::vector<DesignRecordRow> BuildMemberDesignRecord(const Job& job, const TypeTextFits& fits = {});

// The height of a notes row of `lines` lines: the normal height times (1 + 0.9 (lines - 1)), rounded
// to a whole twip, half to even; the normal height for one line or fewer.
int NotesRowHeight(int normalHeight, int lines);

} // namespace spanwright
