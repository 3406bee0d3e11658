/*
 * Checks that a SavePackage stores typed values under keys in one encrypted file, and that damage,
 * failed writes and killed processes neither lose nor garble them. Most tests save through one
 * instance, then read through a second one or look at the raw bytes, so that nothing is answered
 * from memory. An unreadable file blocks both Load and Save until MoveAside renames it, after
 * which the same instance starts afresh. Writes go through a neighbouring ".tmp" file, which the
 * failure tests use to force errors.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include "platform/store/SavePackage.h"
#include "platform/store/ValueCipher.h"

namespace fs = std::filesystem;
using store::PackageSettings;
using store::SavePackage;
using store::SaveReadError;
using store::SaveWriteError;

namespace {

// Each test works on one save file in a folder of its own. SetUp only names the file and does not
// create it, so a package starts from the no-file case.
class SavePackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep parallel runs and other tests apart, and the
        // remove_all clears what an aborted run may have left.
        dir = fs::temp_directory_path() /
              ("pkg_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "save.dat").string();
    }
    void TearDown() override {
        ::chmod(dir.c_str(), 0755);
        fs::remove_all(dir);
    }
    PackageSettings Settings(const std::string& password = "Detective") { return {file, password, 1000}; }
    std::string Bytes() {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Put(const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    fs::path dir;
    std::string file;
};

using Table = std::map<std::string, std::string>;

TEST_F(SavePackageTest, RoundTripsKeysAcrossInstances) {
    {
        SavePackage p(Settings());
        EXPECT_EQ(p.Load<Table>("sys", {{"d", "x"}}), (Table{{"d", "x"}}));  // no file: the default
        p.Save("sys", Table{{"a", "1"}, {"b", "中文"}});
        // Values of different types share one package; the type given to Load has to match the one
        // saved under that key.
        p.Save("data_3", std::map<int, Table>{{0, {{"k", "v"}}}});
        p.Save("sys", Table{{"a", "2"}});
        p.DeleteKey("data_3");
        p.DeleteKey("never");  // absent: nothing happens
    }
    // A new instance has to read the file, so this proves what reached the disk. The temporary
    // file must be gone by then.
    SavePackage q(Settings());
    EXPECT_EQ(q.Load<Table>("sys", {}), (Table{{"a", "2"}}));
    EXPECT_FALSE(q.HasKey("data_3"));
    EXPECT_FALSE(fs::exists(file + ".tmp"));
    // The content is not readable in the file.
    EXPECT_EQ(Bytes().find("\"sys\""), std::string::npos);
}

TEST_F(SavePackageTest, TextTablesKeepEveryCharacter) {
    // Covers what a text format has to escape: quotes, backslashes, a newline, a control
    // character, a byte that is not valid UTF-8, and an empty key with an empty value.
    const Table t{{"quote\"back\\slash", "line\nbreak"}, {"中文", "\x01"}, {"bad\xff", "x"}, {"", ""}};
    SavePackage(Settings()).Save("sys", t);
    Table back = SavePackage(Settings()).Load<Table>("sys", {});
    EXPECT_EQ(back.size(), t.size());
    EXPECT_EQ(back["quote\"back\\slash"], "line\nbreak");
    EXPECT_EQ(back["中文"], "\x01");
    EXPECT_EQ(back[""], "");
}

// Saving the same value twice must give files of equal length but different content. The offsets
// follow the layout: 0 to 9 magic, version and iterations, 10 to 25 password salt, 26 to 41 write
// salt, 42 to 53 nonce, and the body from 54 on.
TEST_F(SavePackageTest, EveryWriteUsesFreshSaltAndNonce) {
    SavePackage p(Settings());
    p.Save("sys", Table{{"a", "1"}});
    std::string first = Bytes();
    p.Save("sys", Table{{"a", "1"}});
    std::string second = Bytes();
    ASSERT_EQ(first.size(), second.size());
    // Magic, version, iterations and the file's password salt stay; write salt and nonce change.
    EXPECT_EQ(first.substr(0, 26), second.substr(0, 26));
    EXPECT_NE(first.substr(26, 16), second.substr(26, 16));
    EXPECT_NE(first.substr(42, 12), second.substr(42, 12));
    // A new file after a delete gets a new password salt.
    p.DeleteFile();
    p.Save("sys", Table{{"a", "1"}});
    EXPECT_NE(Bytes().substr(10, 16), first.substr(10, 16));
    EXPECT_NE(first, second);
}

TEST_F(SavePackageTest, UnreadableFilesFailInsteadOfGivingGarbage) {
    {
        SavePackage p(Settings());
        p.Save("sys", Table{{"a", std::string(200, 'x')}});
    }
    const std::string good = Bytes();
    struct Case {
        const char* name;
        // Runs inside the loop below, after the previous case's file is cleared, and leaves the
        // damaged file in place. Each one starts from the untouched bytes in good, so damages do
        // not add up.
        std::function<void()> damage;
        std::string password;
    };
    std::vector<Case> cases = {
        {"truncated", [&] { Put(good.substr(0, good.size() - 5)); }, "Detective"},
        {"short", [&] { Put(good.substr(0, 20)); }, "Detective"},
        {"empty", [&] { Put(""); }, "Detective"},
        {"other password", [&] { Put(good); }, "Other"},
        {"flipped password salt", [&] { auto b = good; b[12] ^= 1; Put(b); }, "Detective"},
        {"flipped write salt", [&] { auto b = good; b[30] ^= 1; Put(b); }, "Detective"},
        {"flipped nonce", [&] { auto b = good; b[50] ^= 1; Put(b); }, "Detective"},
        {"flipped iteration count", [&] { auto b = good; b[6] ^= 1; Put(b); }, "Detective"},
        {"huge iteration count", [&] { auto b = good; b[9] = '\x7f'; Put(b); }, "Detective"},
        {"directory", [&] { fs::remove(file); fs::create_directory(file); }, "Detective"},
    };
    // Flips one bit in every 37th byte of the body, starting right after the nonce. The index is
    // captured by value because the loop has ended by the time the damage runs.
    for (size_t i = 54; i < good.size(); i += 37)
        cases.push_back({"flipped body byte", [&, i] { auto b = good; b[i] ^= 0x40; Put(b); }, "Detective"});
    std::vector<std::string> moved;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all rather than remove, so that whatever the case before left is cleared even if
        // it is a folder.
        fs::remove_all(file);
        c.damage();
        SavePackage p(PackageSettings{file, c.password, 1000});
        EXPECT_THROW(p.Load<Table>("sys", {}), SaveReadError);
        // Save has to fail as well: writing a new table over content it could not read would
        // destroy the other keys for good, for instance when only the password was wrong.
        EXPECT_THROW(p.Save("sys", Table{}), SaveReadError);  // never overwritten blindly
        const std::string bad = p.MoveAside();
        // rfind with position 0 tests for a prefix, since it may match only at the start. The tail
        // after ".bad-" differs from copy to copy.
        EXPECT_EQ(bad.rfind(file + ".bad-", 0), 0u) << bad;
        EXPECT_TRUE(fs::exists(bad));
        EXPECT_FALSE(fs::exists(file));
        moved.push_back(bad);
        EXPECT_EQ(p.Load<Table>("sys", {{"d", "1"}}), (Table{{"d", "1"}}));
        p.Save("sys", Table{{"n", "1"}});  // a fresh file takes the old one's place
        EXPECT_EQ(SavePackage(PackageSettings{file, c.password, 1000}).Load<Table>("sys", {}), (Table{{"n", "1"}}));
    }
    // Each damage keeps its own copy; only the three newest stay.
    ASSERT_GT(moved.size(), 3u);
    std::vector<std::string> kept;
    for (auto& e : fs::directory_iterator(fs::path(file).parent_path()))
        if (e.path().string().rfind(file + ".bad-", 0) == 0) kept.push_back(e.path().string());
    // A directory is listed in no particular order. Sorting lines the copies up with moved, which
    // is in order of creation, so the ".bad-" names must sort by age.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, std::vector<std::string>(moved.end() - 3, moved.end()));
}

// The file itself is sound here; a list stored under the key cannot be turned into a table, and
// that is reported like damage instead of giving the default.
TEST_F(SavePackageTest, ValueOfAnotherShapeIsAReadError) {
    SavePackage p(Settings());
    p.Save("sys", std::vector<int>{1, 2});
    EXPECT_THROW(SavePackage(Settings()).Load<Table>("sys", {}), SaveReadError);
}

TEST_F(SavePackageTest, FailedWriteLeavesFileAndMemoryAsBefore) {
    SavePackage p(Settings());
    p.Save("sys", Table{{"a", "1"}});
    const std::string before = Bytes();
    // A folder in the temporary file's place makes every write fail, also for root.
    fs::create_directory(file + ".tmp");
    // Both calls have to write the file and so both fail. The old value must survive on disk,
    // checked byte by byte, and in the instance, which must not keep the new value or the
    // deletion.
    EXPECT_THROW(p.Save("sys", Table{{"a", "2"}}), SaveWriteError);
    EXPECT_THROW(p.DeleteKey("sys"), SaveWriteError);
    fs::remove(file + ".tmp");
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(p.Load<Table>("sys", {}), (Table{{"a", "1"}}));
}

// Save does not create the parent folder. Load treats the absent file as empty, and getting the
// default back shows that the failed value was not kept in memory either.
TEST_F(SavePackageTest, WriteIntoMissingFolderFails) {
    SavePackage p(PackageSettings{(dir / "gone" / "save.dat").string(), "pw", 1000});
    EXPECT_THROW(p.Save("sys", Table{}), SaveWriteError);
    EXPECT_EQ(p.Load<Table>("sys", {{"d", "1"}}), (Table{{"d", "1"}}));
}

TEST_F(SavePackageTest, DeleteFileStartsEmpty) {
    SavePackage p(Settings());
    p.Save("sys", Table{{"a", "1"}});
    // Deleting the file must also clear what this instance holds, or HasKey would still find the
    // key.
    p.DeleteFile();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(p.HasKey("sys"));
    p.DeleteFile();  // already gone: fine
}

// A writer killed at any point leaves the old or the new table, never a broken file.
TEST_F(SavePackageTest, KilledWriterLeavesOldOrNewFile) {
    {
        // The padding makes each write larger, which gives the kill more time to land inside one.
        SavePackage p(Settings());
        p.Save("sys", Table{{"round", "0"}, {"pad", std::string(4000, 'p')}});
    }
    for (int round = 1; round <= 200; ++round) {
        // The child sends one byte through this pipe after its first complete write, so the parent
        // never kills it before there is something of this round to find.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child never leaves this loop and ends only by the kill, so it does not return into
        // the test framework.
        if (pid == 0) {
            SavePackage p(Settings());
            // One write before the signal, so that the kill lands in a warm loop of writes.
            for (int i = 0;; ++i) {
                // Round and write number are combined: round 3 writes 3000, 3001 and so on, which
                // tells the parent which child wrote the table it finds.
                p.Save("sys", Table{{"round", std::to_string(round * 1000 + i)}, {"pad", std::string(4000, 'p')}});
                if (i == 0) (void)!::write(ready[1], "r", 1);
            }
        }
        char c;
        (void)!::read(ready[0], &c, 1);
        ::close(ready[0]);
        ::close(ready[1]);
        // Spread the kill over the first few writes.
        ::usleep(static_cast<useconds_t>((round * 397) % 8000));
        ::kill(pid, SIGKILL);
        // Waiting makes sure that the child is gone before the file is read, and it frees the
        // process entry, which would otherwise pile up over 200 rounds.
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A fresh instance reads what the killed child left. A leftover temporary file must
        // disturb neither this load nor the writes of the next round.
        SavePackage r(Settings());
        Table t;
        ASSERT_NO_THROW(t = r.Load<Table>("sys", {})) << "round " << round;
        ASSERT_EQ(t.size(), 2u);
        // The child's first write finished before the kill; a later one may have too.
        int seen = std::stoi(t["round"]);
        // A value below the range would come from an earlier round, meaning that a finished write
        // was lost. The upper bound holds as long as a child makes fewer than 1000 writes before
        // it is killed.
        EXPECT_GE(seen, round * 1000);
        EXPECT_LT(seen, (round + 1) * 1000);
        EXPECT_EQ(t["pad"].size(), 4000u);
    }
}

}  // namespace
