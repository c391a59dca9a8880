#pragma once
// Text as the program keeps it: UTF-8 inside the program, Windows-1252 in every file it reads or
// writes. Each Windows-1252 byte is one character, so a length written into a file counts
// characters (code points) of the UTF-8 text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace spanwright {

// Windows-1252 bytes to UTF-8. Every byte maps to one character (the five bytes that Windows-1252
// leaves undefined map to the control characters of the same number), so decoding never fails and
// EncodeCp1252 gives the same bytes back.
std::string DecodeCp1252(std::string_view bytes);

// UTF-8 to Windows-1252; nothing when the text is not valid UTF-8 or holds a character that
// Windows-1252 has not.
std::optional<std::string> EncodeCp1252(std::string_view utf8);

// Whether every character of the text can be stored in a file.
bool IsCp1252Text(std::string_view utf8);

// Appends one character (code point) to a UTF-8 text.
void AppendUtf8(std::string& out, char32_t c);

// Number of characters (code points) of a UTF-8 text.
std::size_t CharCount(std::string_view utf8);

// Byte offset of character `index` (from 0) of a UTF-8 text; the text's size when it has fewer.
std::size_t CharOffset(std::string_view utf8, std::size_t index);

// The bytes that the first `count` characters of a UTF-8 text take; nothing when it has fewer. The
// first byte always starts a character, so a text is never taken apart inside one.
std::optional<std::size_t> BytesOfChars(std::string_view utf8, std::size_t count);

// Up to `count` characters from character `start` (from 0).
std::string CharSubstr(std::string_view utf8, std::size_t start, std::size_t count = std::string_view::npos);

// The text without leading and trailing blanks. Only the space character counts as a blank: line
// breaks and tabs are kept.
std::string TrimBlanks(std::string_view text);

// The text in capitals, as Unicode's full case mapping makes them for every character a file can
// hold: "a" to "z" and the accented small letters of Latin-1 become capitals, "ÿ" "Ÿ", "š" "Š", "œ"
// "Œ", "ž" "Ž", "ƒ" "Ƒ", "µ" the Greek capital mu and "ß" "SS". Other characters stay as they are.
std::string UpperCase(std::string_view utf8);

// Whether two texts are the same in any letter case (their UpperCase texts are equal).
bool SameTextInAnyCase(std::string_view a, std::string_view b);

// The characters (code points) of a text as letter case does not tell them apart, for the characters
// a file can hold: A to Z and the accented capitals as their small letters ("ß" stays one letter).
std::u32string CaseFolded(std::string_view utf8);

// The alphabetical order of the program's description lists: in any letter case, and where two texts
// differ only in it, capitals first.
bool ListsBefore(std::string_view a, std::string_view b);

// The text with every lone LF made CR LF, the line break the program keeps (a widget may hand
// over a lone LF).
std::string WithCrLf(std::string_view text);

// The zero-width space: a place where a line may break, shown as nothing.
inline constexpr std::string_view kZeroWidthSpace = "\u200B";
// The word joiner: no line breaks where it stands, shown as nothing.
inline constexpr std::string_view kWordJoiner = "\u2060";

// A run of characters without a blank, a line break or a "/" that is longer than this has no place
// where a line of text can break, and a box narrower than it cuts it: a long file name.
inline constexpr std::size_t kLongestUnbrokenRun = 20;

// The text as a box that wraps its lines shows it (a message): each long run broken where it must
// be, each amount whole. A zero-width space goes after each character of every run longer than
// kLongestUnbrokenRun, save its last and before a combining mark, so that a box of limited width
// shows the run whole, broken over lines where it must be. An amount ("$1,234.50", "-$5.00": a "$",
// the minus sign before it, its digits, thousands separators and decimals) is never broken: a run
// counts as long by its characters outside amounts, it takes no break inside one, and a word joiner
// holds a minus sign to its "$", where a line would otherwise break and leave "$5.00" to read as
// a positive amount. Taking the marks out (WithoutBreakMarks) gives the text back; a text that
// holds a zero-width space or a word joiner already, which says itself where it breaks, is
// answered as it is.
std::string WithBreaksInLongRuns(std::string_view utf8);

// The text without the zero-width spaces and word joiners WithBreaksInLongRuns puts in: the text as
// written, as the user copies it.
std::string WithoutBreakMarks(std::string_view utf8);

// The data-file signature: the first line of every data text file and the first 39 characters of
// every job file. Readers compare it exactly.
inline constexpr std::string_view DataFileSignature = "5B7A2C1-E90D4F3-A6C8B05-1F3E7D9-C42A86E";

} // namespace spanwright
