/*
 * Turns rich text into paragraphs of UTF-8 runs in a single forward pass. ParseRtf checks the
 * opening and hands the text to a Reader, whose loop sends braces to a stack of states,
 * backslashes to ControlWord and Apply, and other bytes to AddText. Every step shares one read
 * position and one current formatting state. Text gathers in an open paragraph until EndParagraph
 * stamps it with the paragraph settings and moves it into the document.
 */
#include "core/util/rtf.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/util/text.h"

namespace spanwright {

namespace {

// The settings that an opening brace saves and its closing brace restores. Nested groups start
// with a copy, so skip set on an outer group also covers the groups inside it, and no control word
// clears it.
struct State {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double fontSize = 12;
    bool skip = false; // inside a destination that is not shown
    int unicodeSkip = 1;
    RtfAlignment alignment = RtfAlignment::Left;
    int leftIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
};

// A name here counts only as the first control word after an opening brace; anywhere else it falls
// through Apply without effect.
const std::set<std::string, std::less<>> kSkippedDestinations = {
    "fonttbl",           "colortbl", "stylesheet", "info",       "pict",      "header",       "footer",
    "headerl",           "headerr",  "footerl",    "footerr",    "object",    "themedata",    "listtable",
    "listoverridetable", "rsidtbl",  "generator",  "xmlnstbl",   "datastore", "latentstyles", "pn",
    "filetbl",           "revtbl",   "fldinst",    "nonshppict", "bkmkstart", "bkmkend"};

// A parameter keeps at most this magnitude; longer digit runs saturate, so that no parameter
// overflows whatever a file holds.
constexpr long kLargestParameter = 999'999'999;

// Clamps while the value is still a long, so the cast cannot change it as long as both bounds fit
// an int.
int Bounded(long value, long lowest, long highest) { return static_cast<int>(std::clamp(value, lowest, highest)); }

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Good for one Read, which moves the document out. It holds a view, so the caller's text must
// outlive it.
class Reader {
public:
    explicit Reader(std::string_view rtf) : rtf_(rtf) {}

    RtfDocument Read()
    {
        while (pos_ < rtf_.size()) {
            const char c = rtf_[pos_];
            if (c == '{') {
                ++pos_;
                stack_.push_back(state_);
                groupStart_ = true;
                continue;
            }
            if (c == '}') {
                ++pos_;
                // A closing brace without a partner leaves the state as it is.
                if (!stack_.empty()) {
                    state_ = stack_.back();
                    stack_.pop_back();
                }
                groupStart_ = false;
                continue;
            }
            if (c == '\\') {
                ++pos_;
                ControlWord();
                // Cleared only after ControlWord returns, because Apply needs to know whether its
                // word came straight after the brace.
                groupStart_ = false;
                continue;
            }
            groupStart_ = false;
            ++pos_;
            if (c == '\r' || c == '\n') continue; // line ends of the file are no text
            const std::string_view byte = rtf_.substr(pos_ - 1, 1);
            // Bytes below 0x80 are the same in UTF-8; the others need converting, so 0x95 becomes
            // U+2022.
            if (static_cast<unsigned char>(c) < 0x80)
                AddText(byte);
            else
                AddText(DecodeCp1252(byte));
        }
        // The test keeps a document that ends in \par from gaining an empty last paragraph.
        if (!current_.runs.empty()) EndParagraph();
        // A member is not moved implicitly on return, so without std::move the whole document
        // would be copied.
        return std::move(document_);
    }

private:
    void ControlWord()
    {
        if (pos_ >= rtf_.size()) return;
        const char c = rtf_[pos_];
        // A backslash before a non-letter is a one-character symbol: it takes no numeric
        // parameter, and a blank after it stays text.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            switch (c) {
            case '\\':
            case '{':
            case '}':
                AddText(rtf_.substr(pos_ - 1, 1));
                break;
            case '~':
                AddText("\u00A0");
                break;
            case '_':
                AddText("\u2011");
                break;
            case '-':
                break; // optional hyphen
            case '*':
                // Lasts until the brace that closes this group restores the saved state.
                state_.skip = true;
                break;
            case '\'': {
                if (pos_ + 2 <= rtf_.size()) {
                    const int high = HexValue(rtf_[pos_]);
                    const int low = HexValue(rtf_[pos_ + 1]);
                    // Both digits must be valid before the position moves. For \'e9 the byte is 14
                    // * 16 + 9 = 233, which decodes to U+00E9.
                    if (high >= 0 && low >= 0) {
                        pos_ += 2;
                        const char byte = static_cast<char>(high * 16 + low);
                        AddText(DecodeCp1252(std::string_view(&byte, 1)));
                    }
                }
                break;
            }
            // With a CR LF pair the CR ends the paragraph here and Read then drops the LF, so only
            // one paragraph results.
            case '\r':
            case '\n':
                EndParagraph();
                break; // "\" at a line end is a paragraph mark
            default:
                break;
            }
            return;
        }
        const std::size_t start = pos_;
        while (pos_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[pos_]))) ++pos_;
        const std::string word(rtf_.substr(start, pos_ - start));
        bool hasParameter = false;
        long parameter = 0;
        if (pos_ < rtf_.size() && (rtf_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(rtf_[pos_])))) {
            const bool negative = rtf_[pos_] == '-';
            if (negative) ++pos_;
            while (pos_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[pos_]))) {
                hasParameter = true;
                parameter = std::min(kLargestParameter, parameter * 10 + (rtf_[pos_] - '0'));
                ++pos_;
            }
            if (negative) parameter = -parameter;
        }
        // Just one blank is taken; a second one is text. For \bin this must happen before Apply,
        // so that the count starts at the first data byte.
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ') ++pos_; // the delimiting blank belongs to the word
        Apply(word, hasParameter, parameter);
    }

    // Also runs inside skipped groups, where AddText and EndParagraph do nothing by themselves.
    // \bin has to work there too, or braces among the data would be taken for groups.
    void Apply(const std::string& word, bool hasParameter, long parameter)
    {
        // Switches such as \b are on when bare or non-zero: \b and \b1 turn bold on, \b0 turns it
        // off.
        const bool on = !hasParameter || parameter != 0;
        const bool wasGroupStart = groupStart_;
        if (wasGroupStart && kSkippedDestinations.count(word) != 0) {
            state_.skip = true;
            return;
        }
        if (word == "par") {
            EndParagraph();
        } else if (word == "pard") {
            // Resets paragraph settings only; bold, size and the other character settings stay
            // until \plain or a word of their own.
            state_.alignment = RtfAlignment::Left;
            state_.leftIndent = state_.firstLineIndent = state_.spaceBefore = state_.spaceAfter = 0;
        } else if (word == "plain") {
            state_.bold = state_.italic = state_.underline = false;
            state_.fontSize = 12;
        } else if (word == "b") {
            state_.bold = on;
        } else if (word == "i") {
            state_.italic = on;
        } else if (word == "ul") {
            state_.underline = on;
        } else if (word == "ulnone") {
            state_.underline = false;
        } else if (word == "fs") {
            // The parameter counts half points, so \fs25 gives 12.5. Zero, negative or absent
            // sizes keep the current one.
            if (hasParameter && parameter > 0) state_.fontSize = static_cast<double>(std::min(parameter, 3276L)) / 2.0;
        } else if (word == "ql") {
            state_.alignment = RtfAlignment::Left;
        } else if (word == "qr") {
            state_.alignment = RtfAlignment::Right;
        } else if (word == "qc") {
            state_.alignment = RtfAlignment::Centre;
        } else if (word == "qj") {
            state_.alignment = RtfAlignment::Justify;
        } else if (word == "li") {
            state_.leftIndent = Bounded(parameter, -kLargestParagraphTwips, kLargestParagraphTwips);
        } else if (word == "fi") {
            // May be negative for a hanging indent: \li720\fi-360 starts the first line at 360
            // twips and the others at 720.
            state_.firstLineIndent = Bounded(parameter, -kLargestParagraphTwips, kLargestParagraphTwips);
        } else if (word == "sb") {
            state_.spaceBefore = Bounded(parameter, 0, kLargestParagraphTwips);
        } else if (word == "sa") {
            state_.spaceAfter = Bounded(parameter, 0, kLargestParagraphTwips);
        } else if (word == "bin") {
            // Binary data of the given number of bytes follows: it is no text, whatever its bytes.
            if (parameter > 0) pos_ += std::min(static_cast<std::size_t>(parameter), rtf_.size() - pos_);
        } else if (word == "tab") {
            AddText("\t");
        } else if (word == "line") {
            AddText("\n");
        } else if (word == "bullet") {
            AddText("\u2022");
        } else if (word == "emdash") {
            AddText("\u2014");
        } else if (word == "endash") {
            AddText("\u2013");
        } else if (word == "lquote") {
            AddText("\u2018");
        } else if (word == "rquote") {
            AddText("\u2019");
        } else if (word == "ldblquote") {
            AddText("\u201C");
        } else if (word == "rdblquote") {
            AddText("\u201D");
        } else if (word == "uc") {
            if (hasParameter && parameter >= 0) state_.unicodeSkip = static_cast<int>(parameter);
        } else if (word == "u") {
            long code = parameter;
            // Values above 32767 are written as negative 16-bit numbers: -4096 stands for 61440,
            // or U+F000.
            if (code < 0) code += 65536;
            if (!state_.skip && code > 0 && code < 0x110000 && !(code >= 0xD800 && code <= 0xDFFF)) {
                std::string text;
                AppendUtf8(text, static_cast<char32_t>(code));
                AddText(text);
            }
            SkipFallback();
        }
        // Any other control word changes nothing that is shown.
    }

    // After \uN the reader passes over the fallback characters written for readers without Unicode.
    void SkipFallback()
    {
        for (int n = 0; n < state_.unicodeSkip && pos_ < rtf_.size(); ++n) {
            if (rtf_[pos_] == '\\' && pos_ + 1 < rtf_.size() && rtf_[pos_ + 1] == '\'') {
                pos_ += 4;
            } else if (rtf_[pos_] == '{' || rtf_[pos_] == '}' || rtf_[pos_] == '\\') {
                break;
            } else {
                ++pos_;
            }
        }
        // The step of four can overshoot when the text ends inside an escape; Read subtracts and
        // slices from this position, so it must not pass the end.
        if (pos_ > rtf_.size()) pos_ = rtf_.size();
    }

    void AddText(std::string_view text)
    {
        if (state_.skip || text.empty()) return;
        auto& runs = current_.runs;
        // Read delivers plain text byte by byte, so equal formatting extends the last run instead
        // of starting one per character. Exact comparison of sizes works because halves of whole
        // numbers are exact in a double.
        if (!runs.empty() && runs.back().bold == state_.bold && runs.back().italic == state_.italic &&
            runs.back().underline == state_.underline && runs.back().fontSize == state_.fontSize) {
            runs.back().text += text;
        } else {
            // The values follow the member order of RtfRun; swapping two of the flags would still
            // compile.
            runs.push_back({std::string(text), state_.bold, state_.italic, state_.underline, state_.fontSize});
        }
    }

    void EndParagraph()
    {
        if (state_.skip) return;
        // Settings are read when the paragraph ends, so a \qc after its text but before \par still
        // centres it. They stay in force for the next paragraph until changed. A \par without text
        // adds an empty paragraph.
        current_.alignment = state_.alignment;
        current_.leftIndent = state_.leftIndent;
        current_.firstLineIndent = state_.firstLineIndent;
        current_.spaceBefore = state_.spaceBefore;
        current_.spaceAfter = state_.spaceAfter;
        document_.paragraphs.push_back(std::move(current_));
        // Gives the moved-from paragraph a defined empty state before more text arrives.
        current_ = RtfParagraph{};
    }

    std::string_view rtf_;
    std::size_t pos_ = 0;
    State state_;
    std::vector<State> stack_;
    bool groupStart_ = false;
    RtfParagraph current_;
    RtfDocument document_;
};

} // namespace

std::string RtfParagraph::Text() const
{
    std::string text;
    for (const auto& run : runs) text += run.text;
    return text;
}

std::optional<RtfDocument> ParseRtf(std::string_view rtf)
{
    std::size_t start = 0;
    while (start < rtf.size() && (rtf[start] == ' ' || rtf[start] == '\r' || rtf[start] == '\n')) ++start;
    // An empty or blank text also ends here: start is then at most the size, where substr gives an
    // empty view instead of throwing.
    if (rtf.substr(start, 5) != "{\\rtf") return std::nullopt;
    return Reader(rtf.substr(start)).Read();
}

} // namespace spanwright
