#include "core/util/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace spanwright {

namespace {

// Characters of the bytes 0x80 to 0x9F; the rest of Windows-1252 equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CharOfByte(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F) return kHighControls[b - 0x80];
    return b;
}

std::optional<unsigned char> ByteOfChar(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Reads one UTF-8 character at `pos` and advances; nothing on a malformed sequence.
std::optional<char32_t> NextChar(std::string_view s, std::size_t& pos)
{
    const auto b0 = static_cast<unsigned char>(s[pos]);
    int length = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        c = b0 & 0x07;
    } else {
        return std::nullopt;
    }
    if (pos + static_cast<std::size_t>(length) > s.size()) return std::nullopt;
    for (int i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    pos += static_cast<std::size_t>(length);
    return c;
}

} // namespace

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string DecodeCp1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) AppendUtf8(out, CharOfByte(static_cast<unsigned char>(b)));
    return out;
}

std::optional<std::string> EncodeCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto c = NextChar(utf8, pos);
        if (!c) return std::nullopt;
        const auto b = ByteOfChar(*c);
        if (!b) return std::nullopt;
        out.push_back(static_cast<char>(*b));
    }
    return out;
}

bool IsCp1252Text(std::string_view utf8) { return EncodeCp1252(utf8).has_value(); }

std::size_t CharCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (char b : utf8)
        if ((static_cast<unsigned char>(b) & 0xC0) != 0x80) ++count;
    return count;
}

std::size_t CharOffset(std::string_view utf8, std::size_t index)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            if (seen == index) return i;
            ++seen;
        }
    }
    return utf8.size();
}

std::optional<std::size_t> BytesOfChars(std::string_view utf8, std::size_t count)
{
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count; ++n) {
        if (pos >= utf8.size()) return std::nullopt;
        ++pos;
        while (pos < utf8.size() && (static_cast<unsigned char>(utf8[pos]) & 0xC0) == 0x80) ++pos;
    }
    return pos;
}

std::string CharSubstr(std::string_view utf8, std::size_t start, std::size_t count)
{
    const std::size_t from = CharOffset(utf8, start);
    if (count == std::string_view::npos) return std::string(utf8.substr(from));
    const std::size_t to = from + CharOffset(utf8.substr(from), count);
    return std::string(utf8.substr(from, to - from));
}

std::string WithCrLf(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) result += '\r';
        result += text[i];
    }
    return result;
}

namespace {

// Where a run ends: a blank, a line break, or a "/" after which a line breaks already.
bool EndsRun(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/'; }

// Whether the character that starts at `at` is a combining mark (U+0300 to U+036F), which belongs
// to the character before it.
bool IsCombiningMark(std::string_view utf8, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (lead == 0xCC) return true;
    return lead == 0xCD && at + 1 < utf8.size() && static_cast<unsigned char>(utf8[at + 1]) <= 0xAF;
}

bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The amounts of a text as byte ranges [first, last): a "$" followed by a digit, with the minus sign
// just before it, and its digits, thousands separators and decimals (a "," or "." followed by a
// digit); a full stop that ends a sentence after an amount is not part of it.
std::vector<std::pair<std::size_t, std::size_t>> AmountsIn(std::string_view text)
{
    std::vector<std::pair<std::size_t, std::size_t>> amounts;
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != '$' || !IsDigit(text[at + 1])) continue;
        const std::size_t first = at > 0 && text[at - 1] == '-' ? at - 1 : at;
        std::size_t last = at + 1;
        while (last < text.size() && (IsDigit(text[last]) || ((text[last] == ',' || text[last] == '.') &&
                                                              last + 1 < text.size() && IsDigit(text[last + 1]))))
            ++last;
        amounts.emplace_back(first, last);
        at = last - 1;
    }
    return amounts;
}

} // namespace

std::string WithBreaksInLongRuns(std::string_view utf8)
{
    if (utf8.find(kZeroWidthSpace) != std::string_view::npos || utf8.find(kWordJoiner) != std::string_view::npos)
        return std::string(utf8);
    const auto amounts = AmountsIn(utf8);
    // The amount `at` lies inside of (after its first character), or null.
    const auto amountAround = [&amounts](std::size_t at) -> const std::pair<std::size_t, std::size_t>* {
        for (const auto& amount : amounts)
            if (at > amount.first && at < amount.second) return &amount;
        return nullptr;
    };
    std::string result;
    std::size_t at = 0;
    while (at < utf8.size()) {
        if (EndsRun(utf8[at])) {
            result += utf8[at++];
            continue;
        }
        std::size_t end = at;
        std::size_t outsideAmounts = 0; // characters
        while (end < utf8.size() && !EndsRun(utf8[end])) {
            if (StartsCharacter(utf8[end]) && !amountAround(end) &&
                std::none_of(amounts.begin(), amounts.end(), [end](const auto& a) { return a.first == end; }))
                ++outsideAmounts;
            ++end;
        }
        const bool longRun = outsideAmounts > kLongestUnbrokenRun;
        for (std::size_t i = at; i < end; ++i) {
            if (i > at && StartsCharacter(utf8[i])) {
                if (const auto* amount = amountAround(i)) {
                    if (i == amount->first + 1 && utf8[amount->first] == '-') result += kWordJoiner;
                } else if (longRun && !IsCombiningMark(utf8, i)) {
                    result += kZeroWidthSpace;
                }
            }
            result += utf8[i];
        }
        at = end;
    }
    return result;
}

std::string WithoutBreakMarks(std::string_view utf8)
{
    std::string text(utf8);
    for (const std::string_view mark : {kZeroWidthSpace, kWordJoiner})
        for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.erase(at, mark.size());
    return text;
}

namespace {

// The capital of a character a file can hold; the character itself when it has none ("ß", whose
// capitals are two letters, is handled by UpperCase).
char32_t CapitalOf(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20; // à to þ, not ÷
    switch (c) {
    case 0xB5:
        return 0x039C; // µ: Greek capital mu
    case 0xFF:
        return 0x0178; // ÿ: Ÿ
    case 0x0161:
        return 0x0160; // š
    case 0x0153:
        return 0x0152; // œ
    case 0x017E:
        return 0x017D; // ž
    case 0x0192:
        return 0x0191; // ƒ
    default:
        return c;
    }
}

} // namespace

std::string UpperCase(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t at = pos;
        const auto c = NextChar(utf8, pos);
        if (!c) {
            // A byte that starts no character is kept as it is.
            out.push_back(utf8[at]);
            pos = at + 1;
        } else if (*c == 0xDF) {
            out += "SS";
        } else {
            AppendUtf8(out, CapitalOf(*c));
        }
    }
    return out;
}

bool SameTextInAnyCase(std::string_view a, std::string_view b) { return UpperCase(a) == UpperCase(b); }

namespace {

// A character as letter case does not tell it apart, for the characters a file can hold: each capital
// as its small letter, "µ" as the Greek small mu.
char32_t CaseFoldedChar(char32_t c)
{
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20; // À to Þ, not ×
    switch (c) {
    case 0xB5:
        return 0x03BC; // µ: Greek small mu
    case 0x0178:
        return 0xFF; // Ÿ
    case 0x0160:
        return 0x0161; // Š
    case 0x0152:
        return 0x0153; // Œ
    case 0x017D:
        return 0x017E; // Ž
    default:
        return c;
    }
}

} // namespace

std::u32string CaseFolded(std::string_view utf8)
{
    std::u32string folded;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t at = pos;
        const auto c = NextChar(utf8, pos);
        if (!c) pos = at + 1;
        folded.push_back(c ? CaseFoldedChar(*c) : static_cast<unsigned char>(utf8[at]));
    }
    return folded;
}

bool ListsBefore(std::string_view a, std::string_view b)
{
    const std::u32string foldedA = CaseFolded(a);
    const std::u32string foldedB = CaseFolded(b);
    if (foldedA != foldedB) return foldedA < foldedB;
    return a < b;
}

std::string TrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

} // namespace spanwright
