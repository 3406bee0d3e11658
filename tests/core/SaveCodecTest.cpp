// The per-value encoding against independent tools: Perl's digests for the key and
// the vector, the openssl command line for the cipher, both ways.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/SQLiteTT.h"
#include "core/SaveHandler.h"
#include "platform/engine/Log.h"
#include "platform/store/ValueCipher.h"

namespace {

using SQLiter::SQLiteTT;

// Collects the command's standard output in blocks and drops trailing line ends, so results can be
// compared as exact strings. If the pipe cannot be opened the result is empty, which then fails
// the comparison that uses it.
std::string Shell(const std::string& cmd) {
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// Two lowercase digits a byte, high half first: 0x1f gives "1f". Perl's unpack("H*") writes the
// same form, so the key strings compare directly.
std::string Hex(const unsigned char* d, size_t n) {
    static const char* h = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) (s += h[d[i] >> 4]) += h[d[i] & 15];
    return s;
}

// T1 = SHA1(id), Tk = SHA1(Tk-1); key = T100 || first 12 bytes of SHA1("1" || T99).
std::string PerlKeyHex(const std::string& id) {
    // The loop 2..99 leaves T99 in $t, so sha1($t) is T100. Its 20 bytes plus the 12 that follow
    // make 32 bytes, the length of an AES-256 key, printed as 64 digits.
    return Shell("perl -MDigest::SHA=sha1 -e '$t=sha1($ARGV[0]); $t=sha1($t) for 2..99; "
               "print unpack(\"H*\", sha1($t).substr(sha1(\"1\".$t),0,12))' -- '" + id + "'");
}

// Takes bytes 4 to 11 of the 16-byte MD5 digest and prints them as 16 uppercase digits. For the
// empty text, digest d41d8cd98f00b204e9800998ecf8427e gives 8F00B204E9800998.
std::string PerlVector(const std::string& text) {
    return Shell("perl -MDigest::MD5=md5 -e 'print uc(unpack(\"H*\", substr(md5($ARGV[0]),4,8)))' -- '" + text + "'");
}

// The vector is static state of SaveHandler, shared by the whole test process, so it is set to a
// known value for each test and put back afterwards. The log echo is switched off because the
// bad-value test logs on purpose.
class SaveCodecTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = SaveHandler::initVector;
        SaveHandler::initVector = SaveHandler::GetMd5Str("DetectiveDesktop");
        // The process id keeps test processes that run side by side from overwriting each other's
        // file.
        tmp_ = (std::filesystem::temp_directory_path() / ("codec_" + std::to_string(::getpid()))).string();
        engine::Log::SetEcho(false);
        engine::Log::ClearHistory();
    }
    void TearDown() override {
        SaveHandler::initVector = saved_;
        std::filesystem::remove(tmp_);
        engine::Log::SetEcho(true);
    }
    // Runs the text through openssl with the key that DeriveValueKey gives. With decrypt set, the
    // argument named plain holds the Base64 cipher text instead. The text goes in by file, so
    // quotes and non-ASCII characters in it never meet the shell.
    std::string OpensslEnc(const std::string& id, const std::string& plain, bool decrypt) {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // openssl reads it.
        std::ofstream(tmp_, std::ios::binary | std::ios::trunc) << plain;
        auto key = store::DeriveValueKey(id);
        // The vector is the 16 characters themselves, not the 8 bytes they spell: a leading "12"
        // is passed to openssl as 3132.
        std::string ivHex = Hex(reinterpret_cast<const unsigned char*>(SaveHandler::initVector.data()), 16);
        // -A puts the Base64 on a single line, the form Encode must produce too.
        return Shell(std::string("openssl enc -aes-256-cbc") + (decrypt ? " -d" : "") + " -K " +
                   Hex(key.data(), key.size()) + " -iv " + ivHex + " -base64 -A -in " + tmp_);
    }
    std::string saved_, tmp_;
};

TEST_F(SaveCodecTest, KeyAndVectorMatchIndependentDigests) {
    for (std::string id : {"__es", "__pv", "OPINFO", "infos_inventory", "a"}) {
        auto key = store::DeriveValueKey(id);
        EXPECT_EQ(Hex(key.data(), key.size()), PerlKeyHex(id)) << id;
    }
    for (std::string text : {"DetectiveDesktop", "DetectivePixel 7", ""})
        EXPECT_EQ(SaveHandler::GetMd5Str(text), PerlVector(text)) << text;
    // Pins the vector that SetUp derived as a literal, so this check does not depend on Perl.
    EXPECT_EQ(SaveHandler::initVector, "120BE5EDD19C2BDD");
}

TEST_F(SaveCodecTest, EveryStoredKindMatchesOpensslBothWays) {
    SQLiteTT::OpInfoMap ops{{"L12_OverGuiZi3", {"L12_OverGuiZi3|1", 1, 2}},
                            {"L19OtherInfo_CanValue0", {"L19OtherInfo_CanValue0|250", 1, 9}}};
    SQLiteTT::ItemInfoList items{{"g2_s10_FullCan", 2, 1}, {"钥匙", 3, 2}};
    // Hides the value's type behind two closures, so cases of different types fit in one list.
    // Each closure holds its own copy of the value; the second one decodes as the same type and
    // compares with that copy.
    auto kind = [](auto value) {
        using T = decltype(value);
        return std::make_pair([value](const std::string& id) { return SaveHandler::Encode(id, value); },
                              [value](const std::string& id, const std::string& text) {
                                  auto back = SaveHandler::Decode<T>(id, text);
                                  return back && *back == value;
                              });
    };
    std::vector<std::tuple<std::string, std::string, std::function<std::string(const std::string&)>,
                           std::function<bool(const std::string&, const std::string&)>>>
        cases;
    auto add = [&](std::string id, std::string json, auto value) {
        auto [enc, dec] = kind(value);
        cases.emplace_back(std::move(id), std::move(json), enc, dec);
    };
    add("__es", "[]", std::vector<int>{});
    add("__es", "[3,1,12]", std::vector<int>{3, 1, 12});
    add("__pv", R"(["1.0.0","1.1"])", std::vector<std::string>{"1.0.0", "1.1"});
    // The comparison is on exact text: key order, field order and the lack of spaces are all part
    // of the expected format.
    add("OPINFO",
        R"({"L12_OverGuiZi3":{"value":"L12_OverGuiZi3|1","level":1,"scene":2},)"
        R"("L19OtherInfo_CanValue0":{"value":"L19OtherInfo_CanValue0|250","level":1,"scene":9}})",
        ops);
    add("infos_inventory", R"([{"name":"g2_s10_FullCan","level":2,"count":1},{"name":"钥匙","level":3,"count":2}])",
        items);
    add("note", R"("线索：门后的钥匙")", std::string("线索：门后的钥匙"));
    add("exact", R"("fourteen chars")", std::string("fourteen chars"));  // 16 bytes: a whole padding block
    // Four checks for each case: our text decrypts to the JSON, openssl encrypts the JSON to our
    // text, openssl decrypts our text, and Decode accepts what openssl made.
    for (auto& [id, json, encode, decodesBack] : cases) {
        SCOPED_TRACE(id + " " + json);
        const std::string ours = encode(id);
        EXPECT_EQ(SaveHandler::DecryptString(ours, id), json);
        EXPECT_EQ(ours, OpensslEnc(id, json, false));
        EXPECT_EQ(OpensslEnc(id, ours, true), json);
        EXPECT_TRUE(decodesBack(id, OpensslEnc(id, json, false)));
        EXPECT_EQ(ours.find('\n'), std::string::npos);
    }
}

TEST_F(SaveCodecTest, UnreadableValueGivesDefaultAndNamesItsId) {
    const std::vector<int> def{7};
    // Each entry fails for a different reason on the way from text to value. "@" is outside the
    // Base64 alphabet; four Base64 characters without padding give 3 bytes, not a multiple of the
    // 16-byte cipher block. The last four decrypt with the right key and fail on their content.
    std::vector<std::pair<const char*, std::string>> bad = {
        {"not Base64", "@@@@"},
        {"bad length", "QUJD"},
        {"another id's key", SaveHandler::Encode("other", std::vector<int>{1})},
        {"another kind of value", SaveHandler::Encode("cell", std::string("text"))},
        {"not JSON", SaveHandler::EncryptString("[1,", "cell")},
        {"not UTF-8", SaveHandler::EncryptString("\"\xff\xfe\"", "cell")},
        {"a number beyond an int", SaveHandler::EncryptString("[1, 1.1e23]", "cell")},
    };
    for (auto& [what, text] : bad) {
        SCOPED_TRACE(what);
        // Cleared in each round, so the message found below must come from this round's Decode.
        engine::Log::ClearHistory();
        EXPECT_FALSE(SaveHandler::Decode<std::vector<int>>("cell", text));
        EXPECT_TRUE(engine::Log::Contains("\"cell\""));
    }
    // A number out of range inside a nested record must reject the whole map: -3e12 is far below
    // the smallest 32-bit int, about -2.1e9.
    EXPECT_FALSE(SaveHandler::Decode<SQLiteTT::OpInfoMap>(
        "cell", SaveHandler::EncryptString(R"({"a": {"value": "", "level": -3e12, "scene": 1}})", "cell")));
    // The same number that is refused as an int is valid here, since a float reaches about 3.4e38.
    // The range check depends on the target type.
    EXPECT_FLOAT_EQ(*SaveHandler::Decode<float>("cell", SaveHandler::EncryptString("1.1e23", "cell")), 1.1e23f);
}

}  // namespace
