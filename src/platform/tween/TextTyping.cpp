/*
 * Measures rich text and cuts it after a given number of visible UTF-16 units. ReadTag decides
 * whether a '<' begins a recognised tag and ReadChar steps over one character; counting and
 * cutting both walk the text with this pair, so they agree on what is visible. RichTextPrefix also
 * keeps a stack of open tags, from which it drops or closes what the cut left open.
 */
#include "platform/tween/TextTyping.h"

#include <cctype>
#include <vector>

namespace engine::tween {
namespace {

struct Tag {
    size_t length = 0;  // 0 when the text at this point is not a tag
    bool closing = false;
    std::string_view name;
};

bool IsHex(std::string_view s) {
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Colours are checked by shape alone: '#' with 6 or 8 hex digits, or a run of letters, which need
// not be a known colour name.
bool ValidValue(std::string_view name, std::string_view v) {
    if (v.empty()) return false;
    if (name == "size") {
        for (char c : v)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        return true;
    }
    // color
    if (v[0] == '#') return (v.size() == 7 || v.size() == 9) && IsHex(v.substr(1));
    for (char c : v)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}

// The length is set only at the end, so each early return means plain text: <b=1>, </size=3> and
// <size=> all fail, while <size=20> gives length 9. Names are case-sensitive, and the returned
// name points into text.
Tag ReadTag(std::string_view text, size_t at) {
    Tag tag;
    if (text[at] != '<') return tag;
    size_t end = text.find('>', at);
    if (end == std::string_view::npos) return tag;
    std::string_view body = text.substr(at + 1, end - at - 1);
    bool closing = !body.empty() && body[0] == '/';
    if (closing) body.remove_prefix(1);
    size_t eq = body.find('=');
    std::string_view name = body.substr(0, eq);
    if (name != "color" && name != "size" && name != "b" && name != "i") return tag;
    if (closing || name == "b" || name == "i") {
        if (eq != std::string_view::npos) return tag;
    } else if (eq == std::string_view::npos || !ValidValue(name, body.substr(eq + 1))) {
        return tag;
    }
    tag.length = end - at + 1;
    tag.closing = closing;
    tag.name = name;
    return tag;
}

// Bytes and UTF-16 units of the character at `at`; a malformed byte is one unit.
void ReadChar(std::string_view text, size_t at, size_t& bytes, int& units) {
    // The lead byte gives the expected length. A bad lead, or a character cut off by the end of
    // the text, keeps the defaults of one byte and one unit, so callers always move forward.
    auto b = static_cast<unsigned char>(text[at]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    bytes = 1;
    units = 1;
    if (n <= 1 || at + n > text.size()) return;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return;
    bytes = n;
    units = n == 4 ? 2 : 1;
}

// UTF-16 units of text, with or without the tags that rich text hides.
int CountUnits(std::string_view text, bool skipTags) {
    int total = 0;
    for (size_t i = 0; i < text.size();) {
        if (Tag t = skipTags ? ReadTag(text, i) : Tag{}; t.length) {
            i += t.length;
            continue;
        }
        size_t bytes;
        int units;
        ReadChar(text, i, bytes, units);
        i += bytes;
        total += units;
    }
    return total;
}

}  // namespace

int RichTextLength(std::string_view text) { return CountUnits(text, true); }

int Utf16Length(std::string_view text) { return CountUnits(text, false); }

std::string RichTextPrefix(std::string_view text, int units) {
    if (units >= RichTextLength(text)) return std::string(text);
    std::string out;
    std::vector<std::string_view> open;
    int shown = 0;
    for (size_t i = 0; i < text.size();) {
        if (Tag t = ReadTag(text, i); t.length) {
            if (!t.closing) {
                open.push_back(t.name);
            } else {
                // Searches from the innermost tag outwards, so badly nested input such as
                // <b><i></b> removes b and leaves i open. A closer without a match is copied but
                // changes nothing here.
                for (auto k = open.size(); k-- > 0;)
                    if (open[k] == t.name) {
                        open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                        break;
                    }
            }
            out.append(text.substr(i, t.length));
            i += t.length;
            continue;
        }
        size_t bytes;
        int n;
        ReadChar(text, i, bytes, n);
        // Tags right after the last shown character have been copied by now, because only a
        // visible character can stop the loop.
        if (shown + n > units) break;
        out.append(text.substr(i, bytes));
        shown += n;
        i += bytes;
    }
    // Tags opened after the last shown character are dropped, not left empty.
    while (!open.empty() && out.size() >= 2) {
        // For <b>a<i>c</i></b> cut at 1, out is <b>a<i> here. The <i> ends the string and is
        // removed; the <b> is followed by text, so it stays and is closed below.
        std::string_view last = out;
        size_t lt = last.rfind('<');
        Tag t = lt == std::string_view::npos ? Tag{} : ReadTag(last, lt);
        if (!t.length || t.closing || lt + t.length != out.size() || t.name != open.back()) break;
        out.resize(lt);
        open.pop_back();
    }
    for (auto k = open.size(); k-- > 0;) {
        out += "</";
        out += open[k];
        out += '>';
    }
    return out;
}

}  // namespace engine::tween
