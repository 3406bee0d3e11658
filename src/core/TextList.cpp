/*
 * Cuts a joined string at each separator in one forward scan; "a,,b" gives "a", "" and "b", and
 * "a," ends with "".
 */
#include "core/TextList.h"

namespace textList {

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace textList
