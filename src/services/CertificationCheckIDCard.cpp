/*
 * Checks resident ID numbers by their text alone, with no lookup of whether a number was issued.
 * IsIDCard picks the layout by length, and each layout then checks digits, province and date in
 * that order, because Num reads characters without testing them. BirthDate is a separate path that
 * only extracts the date.
 */
#include "services/CertificationCheckIDCard.h"

#include <cctype>
#include <cstdint>
#include <cstring>

namespace {

// A whole text of decimal digits (an optional sign as the number parser takes
// it is not part of an ID); false past 18 digits.
bool ParseDigits(const std::string& s, int64_t& out) {
    // Eighteen digits stay below the int64_t limit of about 9.2e18, so the sum cannot overflow. On
    // failure out may hold a partial value.
    if (s.empty() || s.size() > 18) return false;
    out = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

bool ProvinceOk(const std::string& id) {
    if (id.size() < 2) return false;
    const std::string code = id.substr(0, 2);
    // The table separates its codes with x, so a match cannot straddle two codes. Both characters
    // must be digits, or a text such as "x2" would match across a separator.
    if (!std::isdigit(static_cast<unsigned char>(code[0])) || !std::isdigit(static_cast<unsigned char>(code[1])))
        return false;
    return std::strstr(CertificationCheckIDCard::kProvinces, code.c_str()) != nullptr;
}

// The caller must have checked that the range lies inside the text and holds only digits.
int Num(const std::string& s, size_t at, size_t n) {
    int v = 0;
    for (size_t i = at; i < at + n; ++i) v = v * 10 + (s[i] - '0');
    return v;
}

}  // namespace

bool CertificationCheckIDCard::ValidDate(int year, int month, int day) {
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when divisible by 400: 2000 has a 29 February, 1900 has not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int max = month == 2 && leap ? 29 : kDays[month - 1];
    return day <= max;
}

bool CertificationCheckIDCard::IsIDCard(const std::string& id) {
    if (id.size() == 18) return IsIDCard18(id);
    if (id.size() == 15) return IsIDCard15(id);
    return false;
}

bool CertificationCheckIDCard::IsIDCard18(const std::string& id) {
    if (id.size() != 18) return false;
    int64_t head = 0;
    // The lower bound rejects a leading zero.
    if (!ParseDigits(id.substr(0, 17), head) || head < 10000000000000000LL) return false;
    // An x is legal only as the last character. The first 17 have already passed as digits, so
    // swapping x for 0 here affects just that one.
    std::string zeroed = id;
    for (char& c : zeroed)
        if (c == 'x' || c == 'X') c = '0';
    int64_t whole = 0;
    if (!ParseDigits(zeroed, whole)) return false;
    if (!ProvinceOk(id)) return false;
    if (!ValidDate(Num(id, 6, 4), Num(id, 10, 2), Num(id, 12, 2))) return false;
    static const int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static const char kCheck[] = {'1', '0', 'x', '9', '8', '7', '6', '5', '4', '3', '2'};
    int sum = 0;
    for (int i = 0; i < 17; ++i) sum += kWeights[i] * (id[i] - '0');
    const char last = static_cast<char>(std::tolower(static_cast<unsigned char>(id[17])));
    // The weighted sum modulo 11 indexes the table: a sum of 189 leaves 2, which calls for x.
    // Lowering the last character lets X pass too.
    return kCheck[sum % 11] == last;
}

bool CertificationCheckIDCard::IsIDCard15(const std::string& id) {
    if (id.size() != 15) return false;
    int64_t whole = 0;
    if (!ParseDigits(id, whole) || whole < 100000000000000LL) return false;
    if (!ProvinceOk(id)) return false;
    // Two-digit years of this layout are all 19yy: it was replaced in 1999.
    return ValidDate(1900 + Num(id, 6, 2), Num(id, 8, 2), Num(id, 10, 2));
}

// Tests only that the date characters are digits; whether the day exists is for ValidDate to say.
// In the short layout "850230" yields 1985, 2, 30 and true. On false the outputs stay untouched.
bool CertificationCheckIDCard::BirthDate(const std::string& id, int& year, int& month, int& day) {
    auto digits = [&](size_t at, size_t n) {
        for (size_t i = at; i < at + n; ++i)
            if (!std::isdigit(static_cast<unsigned char>(id[i]))) return false;
        return true;
    };
    if (id.size() == 18 && digits(6, 8)) {
        year = Num(id, 6, 4);
        month = Num(id, 10, 2);
        day = Num(id, 12, 2);
        return true;
    }
    if (id.size() == 15 && digits(6, 6)) {
        year = 1900 + Num(id, 6, 2);
        month = Num(id, 8, 2);
        day = Num(id, 10, 2);
        return true;
    }
    return false;
}
