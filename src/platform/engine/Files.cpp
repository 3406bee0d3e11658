/*
 * Reads whole files, replaces them through a synced temporary file, and sets contents aside under
 * time-stamped names. CopyAside builds on the whole-file read and the atomic write, while
 * MoveAside renames the file and then prunes its older results. Both take their target from
 * StampedFreeName, whose names must sort by age because the pruning relies on that order. No state
 * is kept between calls.
 */
#include "platform/engine/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace engine {

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file sets the fail bit on ss, not on in, so it comes back as an empty string;
    // nullopt means the open or the read failed.
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + std::strerror(errno);
        return false;
    };
    std::filesystem::path p(path);
    std::string dir = p.has_parent_path() ? p.parent_path().string() : std::string(".");
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail("cannot create " + tmp);
    size_t off = 0;
    while (off < bytes.size()) {
        // write may take fewer bytes than asked, so off tracks the progress and the loop sends the
        // rest.
        ssize_t n = ::write(fd, bytes.data() + off, bytes.size() - off);
        if (n < 0) {
            if (errno == EINTR) continue;
            // close and unlink may change errno, so the cause is saved and put back before fail
            // turns it into text.
            int e = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            errno = e;
            return fail("cannot write " + tmp);
        }
        off += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete contents.
    if (::fsync(fd) != 0) {
        int e = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = e;
        return fail("cannot sync " + tmp);
    }
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        errno = e;
        return fail("cannot close " + tmp);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        errno = e;
        return fail("cannot replace " + path);
    }
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

namespace {
// prefix + UTC time stamp, with a counter when that name is taken (same second),
// so that the names sort in time order.
std::string StampedFreeName(const std::string& prefix) {
    namespace fs = std::filesystem;
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    auto nameFor = [&](int n) {
        if (n == 0) return prefix + stamp;
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, "-%02d", n);
        return prefix + stamp + suffix;
    };
    // After the newest name of this second, not in a gap an older copy left.
    int next = 0;
    std::error_code ec;
    // If the plain name was pruned but -01 and -02 remain, next becomes 3 and the new copy still
    // sorts last. symlink_status does not follow links, so a dangling link also counts as taken.
    for (int n = 0; n < 100; ++n)
        if (fs::symlink_status(nameFor(n), ec).type() != fs::file_type::not_found) next = n + 1;
    return nameFor(std::min(next, 99));
}
}  // namespace

bool CopyAside(const std::string& path, const std::string& tag, std::string* copiedTo) {
    const std::string copy = StampedFreeName(path + "." + tag + "-");
    if (copiedTo) *copiedTo = copy;
    auto bytes = ReadWholeFile(path);
    return bytes && WriteFileAtomic(copy, *bytes);
}

bool MoveAside(const std::string& path, std::string* movedTo) {
    namespace fs = std::filesystem;
    const std::string bad = StampedFreeName(path + ".bad-");
    std::error_code ec;
    // Set before the rename, so the caller gets the intended name even when the move fails.
    if (movedTo) *movedTo = bad;
    if (::rename(path.c_str(), bad.c_str()) != 0) return false;

    // Time stamps sort by name; drop all but the newest few.
    fs::path p(path);
    const fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    const std::string stem = p.filename().string() + ".bad-";
    std::vector<std::string> copies;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() > stem.size() && name.compare(0, stem.size(), stem) == 0) copies.push_back(name);
    }
    std::sort(copies.begin(), copies.end());
    // Oldest first: of five copies, indexes 0 and 1 go. Adding to i instead of subtracting from
    // the size avoids unsigned wraparound when there are fewer than three.
    for (size_t i = 0; i + kKeptBadCopies < copies.size(); ++i) fs::remove_all(dir / copies[i], ec);
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace engine
