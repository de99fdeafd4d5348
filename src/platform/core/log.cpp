#include "platform/core/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <set>

namespace hf::Log {

namespace {
FILE* g_file = nullptr;
std::string g_path;
size_t g_written = 0;  // bytes in the current file, as far as this process knows
bool g_quiet = false;
std::set<std::string, std::less<>>& SeenKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}
const char* Prefix(Level level) {
    switch (level) {
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "";
}

// One message is one line, and no byte of it can steer a terminal: control characters (C0,
// DEL and the C1 range as UTF-8) are written as \xNN. Other UTF-8 passes (texts in German).
std::string Printable(std::string_view message) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(message.size());
    for (size_t i = 0; i < message.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(message[i]);
        bool c1 = c == 0xc2 && i + 1 < message.size() && static_cast<unsigned char>(message[i + 1]) >= 0x80 &&
                  static_cast<unsigned char>(message[i + 1]) <= 0x9f;
        if (c < 0x20 || c == 0x7f || c1) {
            if (c1) c = static_cast<unsigned char>(message[++i]);
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

// Appends to the log file, which must be a regular file: a FIFO or a device in its place
// would block or swallow the log, so it is left alone and the log goes to stderr only.
void Open() {
    g_file = nullptr;
    g_written = 0;
    int fd = ::open(g_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !(g_file = ::fdopen(fd, "a"))) {
        ::close(fd);
        return;
    }
    g_written = size_t(st.st_size);
}

// hordefall.log -> .1 -> .2 ... ; the oldest beyond kKeptLogs is dropped.
void Rotate() {
    for (int n = kKeptLogs; n >= 1; --n) {
        std::string from = n == 1 ? g_path : g_path + "." + std::to_string(n - 1);
        std::string to = g_path + "." + std::to_string(n);
        std::rename(from.c_str(), to.c_str());  // a missing one is fine
    }
}
}  // namespace

void Write(Level level, std::string_view message) {
    const std::string line = Printable(message);
    if (!g_quiet) std::fprintf(stderr, "[%s] %s\n", Prefix(level), line.c_str());
    if (g_file) {
        if (g_written >= kMaxLogBytes) {
            std::fclose(g_file);
            Rotate();
            Open();
            if (!g_file) return;
        }
        int n = std::fprintf(g_file, "[%s] %s\n", Prefix(level), line.c_str());
        if (n > 0) g_written += size_t(n);
        std::fflush(g_file);
    }
}

void SetFile(const std::string& path) {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
    g_path = path;
    if (path.empty()) return;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && size_t(st.st_size) >= kMaxLogBytes) Rotate();
    Open();
    if (!g_file) Write(Level::Warning, "cannot open log file " + path);
}

void SetQuiet(bool quiet) {
    g_quiet = quiet;
}

bool Once(std::string_view key) {
    return SeenKeys().emplace(key).second;
}

}  // namespace hf::Log
