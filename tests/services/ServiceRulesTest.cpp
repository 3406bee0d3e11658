// The pure rules of the platform services: ID number checks, the adult test,
// link checks, the look-up parsers and the config server's addresses.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "services/CertificationCheckIDCard.h"
#include "services/LinkCheck.h"
#include "services/LocalClock.h"
#include "services/MoreGameManager.h"
#include "services/NetworkManager.h"
#include "services/ServiceUrls.h"
#include "services/VerifiegMgr.h"

namespace {

// Covers both layouts. With 18 characters the last one is a checksum over the first 17, using the
// weights 7 9 10 5 8 4 2 1 6 3 7 9 10 5 8 4 2. For 110105199003070017 the sum is 170, 170 mod 11
// is 5, and 12 - 5 gives the final 7. The 1949 row sums to 167, remainder 2, which gives 10,
// written X or x. With 15 characters there is no check character, so only digits, province and
// date count.
TEST(CertificationCheckIDCard, FormatTable) {
    struct Case {
        const char* id;
        bool ok;
    } cases[] = {
        {"110105199003070017", true},   // valid
        {"11010519491231002x", true},   // check character 10 as x
        {"11010519491231002X", true},   // or X
        {"110105199003070018", false},  // wrong check digit
        {"1101051990X3070017", false},  // X elsewhere
        {"11010519900307001", false},   // 17 characters
        {"010105199003070017", false},  // leading 0
        {"990105199003070017", false},  // unknown province
        {"110105199002300017", false},  // 30 February
        {"110105200402290012", true},   // 29 February of a leap year
        {"110105200302290017", false},  // 29 February of another year
        {"110105199013070017", false},  // month 13
        {"11010519900307001 ", false},
        {"", false},
        {"110105900307001", true},      // 15 characters
        {"110105900230001", false},     // 15: 30 February
        {"990105900307001", false},     // 15: unknown province
        {"11010590030700a", false},     // 15: not a number
        {"010105900307001", false},     // 15: leading 0
    };
    for (const auto& c : cases) EXPECT_EQ(CertificationCheckIDCard::IsIDCard(c.id), c.ok) << c.id;
}

TEST(CertificationCheckIDCard, BirthDateOfBothLayouts) {
    int y, m, d;
    ASSERT_TRUE(CertificationCheckIDCard::BirthDate("110105199003070017", y, m, d));
    // Packing the three outputs into one number compares them at once: 1990 * 10000 + 3 * 100 + 7
    // is 19900307.
    EXPECT_EQ(y * 10000 + m * 100 + d, 19900307);
    // 15 characters keep the date at characters 7 to 12.
    ASSERT_TRUE(CertificationCheckIDCard::BirthDate("110105900307001", y, m, d));
    // This layout has a two-digit year, so 90 must come back as 1990 and give the same date as the
    // long form.
    EXPECT_EQ(y * 10000 + m * 100 + d, 19900307);
}

TEST(VerifiegRules, EighteenthBirthdayCountsAsAdult) {
    using services::localClock::Make;
    EXPECT_TRUE(VerifiegMgr::IsAdult(2004, 6, 15, Make(2022, 6, 15)));
    EXPECT_FALSE(VerifiegMgr::IsAdult(2004, 6, 15, Make(2022, 6, 14)));
    // The day, 30, is past 15 but the month is not reached yet. Comparing days without looking at
    // the month first would wrongly give an adult.
    EXPECT_FALSE(VerifiegMgr::IsAdult(2004, 6, 15, Make(2022, 5, 30)));
    // The reverse case: day 1 is below 15, but July is past June, so the birthday is over.
    EXPECT_TRUE(VerifiegMgr::IsAdult(2004, 6, 15, Make(2022, 7, 1)));
    EXPECT_TRUE(VerifiegMgr::IsAdult(2003, 12, 31, Make(2022, 1, 1)));
    // The birthday has passed, yet 2022 - 2005 is only 17.
    EXPECT_FALSE(VerifiegMgr::IsAdult(2005, 1, 1, Make(2022, 12, 31)));
}

TEST(VerifiegRules, RequestBodyKeepsItsMemberOrder) {
    VerifiegDataUrl b{"k", "", VerifiegMgr::RandomDigits(32), "110105199003070017", "张三"};
    // Compared as text and not as parsed JSON, because parsing would hide a changed member order.
    // The empty userId must be written too, not left out.
    EXPECT_EQ(b.ToJson(), "{\"appKey\":\"k\",\"userId\":\"\",\"ai\":\"" + b.ai +
                              "\",\"idNum\":\"110105199003070017\",\"name\":\"张三\"}");
    ASSERT_EQ(b.ai.size(), 32u);
    EXPECT_EQ(b.ai.find_first_not_of("0123456789"), std::string::npos);
    // Two draws must differ. With evenly spread digits they would match by chance once in 10^32
    // runs.
    EXPECT_NE(VerifiegMgr::RandomDigits(32), VerifiegMgr::RandomDigits(32));

    VerifiegResult r;
    EXPECT_TRUE(VerifiegResult::FromJson("{\"code\":\"1\",\"msg\":\"ok\",\"data\":\"\"}", r));
    EXPECT_EQ(r.code, "1");
    for (const char* bad : {"", "<html>", "[1]", "{\"code\":", "null"}) {
        EXPECT_FALSE(VerifiegResult::FromJson(bad, r)) << bad;
        // r still holds "1" from the good reply when the loop starts. A failed parse has to clear
        // it, or a caller could take the old code for a new acceptance.
        EXPECT_EQ(r.code, "") << bad;
    }
}

TEST(LinkCheck, OnlyHttpsOnTrustedHosts) {
    const std::vector<std::string> trusted = {"studio.example", "play.google.com"};
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://studio.example/game.apk", true},
        {"https://www.studio.example/a?b=c", true},
        {"HTTPS://Play.Google.com/store/apps/details?id=x", true},
        {"https://studio.example:8443/x", true},
        {"http://studio.example/game.apk", false},
        {"https://evilstudio.example/x", false},
        {"https://studio.example.evil.example/x", false},
        {"https://studio.example@evil.example/x", false},
        {"javascript:alert(1)", false},
        {"file:///sdcard/x.apk", false},
        {"intent://x#Intent;end", false},
        {"https://studio.example/a b", false},
        {"https:///x", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(services::IsLinkAllowed(c.url, trusted), c.ok) << c.url;
    // No list: any well-formed https link.
    EXPECT_TRUE(services::IsLinkAllowed("https://any.example/x", {}));
    // An empty list lifts the host check only; the scheme is still checked.
    EXPECT_FALSE(services::IsLinkAllowed("http://any.example/x", {}));
}

TEST(NetworkLookups, HttpDateIsParsedStrictly) {
    NetworkManager::DateTime t;
    ASSERT_TRUE(NetworkManager::ParseHttpDate("Tue, 07 Jun 2022 12:00:00 GMT", t));
    EXPECT_EQ(std::chrono::system_clock::to_time_t(t), 1654603200);
    // Each text breaks one part of the fixed layout or the calendar. 7 June 2022 was a Tuesday, so
    // "Wed" shows that the weekday is checked against the date; June has no 31st, and hour 24 is
    // out of range.
    for (const char* bad : {"Wed, 07 Jun 2022 12:00:00 GMT", "Tue, 7 Jun 2022 12:00:00 GMT",
                            "Tue, 07 Jun 2022 12:00:00 UTC", "Tue, 31 Jun 2022 12:00:00 GMT",
                            "Tue, 07 Jun 2022 24:00:00 GMT", "Tuesday, 07-Jun-22 12:00:00 GMT", ""})
        EXPECT_FALSE(NetworkManager::ParseHttpDate(bad, t)) << bad;

    ASSERT_TRUE(NetworkManager::ParseTimeServiceBody("t=1654603200123", t));
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count(), 1654603200123);
    // The last number has twenty digits and exceeds the signed 64-bit maximum of
    // 9223372036854775807. It must be refused, not wrapped or cut to the limit.
    for (const char* bad : {"", "t=", "t=12a", "t=99999999999999999999"})
        EXPECT_FALSE(NetworkManager::ParseTimeServiceBody(bad, t)) << bad;
}

TEST(NetworkLookups, LocationCodeAndAddressLiterals) {
    // The value is found by position under query, not by element name; the next example takes it
    // from an element called c. There "J", "P" and the CDATA text "!" are joined to "JP!".
    EXPECT_EQ(NetworkManager::LocationCodeFromXml(
                  "<r><query><status>ok</status><country>X</country><code>CN</code></query></r>"),
              "CN");
    // the third child's whole inner text, nested elements included
    EXPECT_EQ(NetworkManager::LocationCodeFromXml("<query><a/><b/><c><i>J</i>P<![CDATA[!]]></c><d>x</d></query>"),
              "JP!");
    // Too few children, no query element and text that is no XML all give the same empty string,
    // so the parser needs no separate error result.
    EXPECT_EQ(NetworkManager::LocationCodeFromXml("<query><a>1</a><b>2</b></query>"), "");
    EXPECT_EQ(NetworkManager::LocationCodeFromXml("<other/>"), "");
    EXPECT_EQ(NetworkManager::LocationCodeFromXml("not xml <"), "");
    EXPECT_TRUE(NetworkManager::IsIpLiteral("8.8.8.8"));
    EXPECT_TRUE(NetworkManager::IsIpLiteral("2001:db8::1"));
    // "8.8.8" has only three parts, and the others carry path, query or name characters.
    // GetLocationCode depends on this check to keep such text out of its request.
    for (const char* bad : {"", "8.8.8", "../admin", "1.2.3.4?x=1", "1.2.3.4/../x", "example.com"})
        EXPECT_FALSE(NetworkManager::IsIpLiteral(bad)) << bad;
}

TEST(ConfigServerUrls, StampAndJoins) {
    const std::tm t = services::localClock::Make(2022, 6, 7, 15, 4, 5);
    // Each field is padded to its full width, so month 6 becomes 06 and 15:04:05 becomes 150405.
    // Without the padding different times could give the same stamp.
    EXPECT_EQ(services::CacheStamp(t), "?v=20220607150405");
    // Twelve hours later the stamp differs.
    EXPECT_NE(services::CacheStamp(services::localClock::Make(2022, 6, 7, 3, 4, 5)), services::CacheStamp(t));
    // With or without a slash at the end of the base, the joined address has exactly one between
    // the parts.
    EXPECT_EQ(services::JoinUrl("https://h/a/", "627.txt"), "https://h/a/627.txt");
    EXPECT_EQ(services::JoinUrl("https://h/a", "627.txt"), "https://h/a/627.txt");
    // MoreGameURL is static and shared by the whole test program, so the old value is put back at
    // the end.
    const std::string saved = GameManager::MoreGameURL;
    GameManager::MoreGameURL = "https://h/more/";
    EXPECT_EQ(MoreGameManager::ListUrl(t), "https://h/more/config.txt?v=20220607150405");
    EXPECT_EQ(MoreGameManager::IconUrl("2", t), "https://h/more/2.PNG?v=20220607150405");
    GameManager::MoreGameURL = saved;
}

}  // namespace
