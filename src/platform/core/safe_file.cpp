/*
 * Reads and writes whole files through POSIX calls, reporting failed calls as a status or an error
 * text. ReadRegularFile accepts only regular files up to a byte limit; it checks type and size
 * before opening, then the type again on the descriptor and the size again as bytes arrive.
 * WriteWholeFile empties or creates its target and passes the descriptor to WriteAll. Both close
 * the descriptor they open, while WriteAll leaves its caller's open.
 */
#include "platform/core/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hf {

namespace {
std::string Describe(const char* what, int err) {
    return std::string(what) + ": " + std::strerror(err);
}
}  // namespace

FileContents ReadRegularFile(const std::string& path, size_t maxBytes) {
    FileContents out;
    // Look before opening: opening a FIFO or some devices blocks or has side effects.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // Saved because the lstat below may overwrite errno.
        int err = errno;
        struct stat link {};
        // stat follows links and lstat does not, so ENOENT from the first and success from the
        // second mean a dangling link.
        if (err == ENOENT && ::lstat(path.c_str(), &link) == 0) {
            out.status = FileRead::NotRegular;  // a link to nothing
            out.error = "a link to a missing file";
        } else {
            out.status = err == ENOENT ? FileRead::Missing : FileRead::Unreadable;
            out.error = Describe("cannot look at the file", err);
        }
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        out.status = FileRead::NotRegular;
        out.error = "not a regular file";
        return out;
    }
    if (size_t(st.st_size) > maxBytes) {
        out.status = FileRead::TooLarge;
        out.error = "larger than " + std::to_string(maxBytes) + " bytes";
        return out;
    }
    // O_NONBLOCK keeps the open from hanging if the path has become a FIFO since the look.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        out.status = errno == ENOENT ? FileRead::Missing : FileRead::Unreadable;
        out.error = Describe("cannot open the file", errno);
        return out;
    }
    // The file may have been swapped between the look and the open.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        out.status = FileRead::NotRegular;
        out.error = "not a regular file";
        return out;
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal interrupted the read before any data came, so it is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.status = FileRead::Unreadable;
            out.error = Describe("read failed", errno);
            out.bytes.clear();
            ::close(fd);
            return out;
        }
        if (n == 0) break;
        // The limit is inclusive: with maxBytes 100 and 90 held, 10 more pass and 11 fail.
        if (out.bytes.size() + size_t(n) > maxBytes) {  // it grew while being read
            out.status = FileRead::TooLarge;
            out.error = "larger than " + std::to_string(maxBytes) + " bytes";
            out.bytes.clear();
            ::close(fd);
            return out;
        }
        out.bytes.append(buf, size_t(n));
    }
    ::close(fd);
    out.status = FileRead::Ok;
    return out;
}

bool WriteAll(int fd, std::string_view bytes, std::string* error) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (error) *error = n < 0 ? Describe("write failed", errno) : "write made no progress";
            return false;
        }
        // write may accept only part: if it takes 60 of 100 bytes, the next round sends 40 from
        // offset 60.
        done += size_t(n);
    }
    return true;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string* error) {
    // Non-blocking: a FIFO without a reader fails at once instead of hanging the game.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) {
        if (error) *error = Describe("cannot create the file", errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes, error);
    // Some file systems report a failed write only at close; an earlier write error is kept over
    // this one.
    if (::close(fd) != 0 && ok) {
        if (error) *error = Describe("close failed", errno);
        ok = false;
    }
    return ok;
}

}  // namespace hf
