/*
 * Keeps integers and floats in memory and merges this process's changes into a file shared with
 * others. The setters update values_ and record the change in changes_; Changed then saves at once
 * or, with coalescing on, leaves it to a later flush. Save locks the folder, loads the file
 * afresh, applies the recorded changes and replaces the file. Methods ending in Locked expect
 * their caller to hold the FolderLock. Two flags hold saves back: unreadable_ until a Reload,
 * lastSaveFailed_ until the next change.
 */
#include "platform/store/settings_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/core/escape.h"
#include "platform/core/log.h"
#include "platform/core/safe_file.h"

namespace hf {

namespace {

// An exclusive lock on the settings folder for as long as it lives. Every process that saves
// or loads holds it, so one sees another's file only whole and merges against the latest.
class FolderLock {
public:
    // Without `wait`, a lock held by another process is not waited for: Busy() tells.
    explicit FolderLock(const std::string& folder, bool wait = true) {
        // A lock on the settings file itself would stay with the old file once a save renames a
        // new one over it; the folder remains the same. WriteLocked also uses this descriptor to
        // sync the folder.
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;
        while (::flock(fd_, wait ? LOCK_EX : LOCK_EX | LOCK_NB) != 0) {
            // A signal can interrupt the wait; that is no failure, so it tries again.
            if (errno == EINTR) continue;
            if (errno == EWOULDBLOCK && !wait) {
                busy_ = true;
                break;
            }
            Log::WarnOnce("settings-lock", "cannot lock the settings folder ", Escaped(folder), ": ",
                          std::strerror(errno), "; saving without the lock");
            break;
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    int Fd() const { return fd_; }
    bool Busy() const { return busy_; }

private:
    int fd_ = -1;
    bool busy_ = false;
};

// "a.txt" gives ".", "/a.txt" gives "/" and "d/a.txt" gives "d"; without the second case the root
// would come out as an empty name.
std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int32_t SaturatedInt(int64_t v) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    return int32_t(v < lo ? lo : v > hi ? hi : v);
}

int64_t SaturatedSum(int64_t a, int64_t b) {
    int64_t sum = 0;
    // A sum overflows only when both terms have the same sign, so the sign of b tells which end
    // was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}

// The prefix keeps an integer and a float of the same name apart in changes_; ApplyChanges cuts it
// off again.
std::string IntSlot(std::string_view key) {
    return "i" + std::string(key);
}
std::string FloatSlot(std::string_view key) {
    return "f" + std::string(key);
}

}  // namespace

// folder_ is computed from path_, which works because path_ is declared, and so initialised,
// first.
SettingsStore::SettingsStore(std::string path) : path_(std::move(path)), folder_(FolderOf(path_)) {
    Reload();
}

SettingsStore::~SettingsStore() {
    Flush();
}

void SettingsStore::Reload() {
    values_ = {};
    changes_.clear();
    recovered_ = false;
    unreadable_ = false;
    if (path_.empty()) return;
    FolderLock lock(folder_);
    // values_ was emptied above and is filled only on Loaded::Ok, so the other outcomes leave the
    // defaults.
    Loaded result = LoadLocked(values_);
    recovered_ = result == Loaded::SetAside;
    unreadable_ = result == Loaded::Unreadable;
    RemoveStaleTempFilesLocked();
}

// Fills `into` only when it returns Ok. It must not take the lock itself: flock treats a second
// open of the folder as another holder, so it would wait for the lock its own caller has.
SettingsStore::Loaded SettingsStore::LoadLocked(SettingsValues& into) {
    FileContents file = ReadRegularFile(path_, kMaxFileBytes);
    const std::string shown = Escaped(path_);
    switch (file.status) {
        case FileRead::Missing:
            return Loaded::Fresh;
        case FileRead::Unreadable:
            // Not damage: the player's progress may well be in there. Leave it alone.
            Log::Error("settings file ", shown, " cannot be read (", file.error,
                       "); playing from defaults and never writing over it");
            return Loaded::Unreadable;
        case FileRead::NotRegular:
        case FileRead::TooLarge:
            // A file that could not be moved aside counts as unreadable, which keeps later saves
            // from writing over it.
            return SetAsideLocked(file.error) ? Loaded::SetAside : Loaded::Unreadable;
        case FileRead::Ok:
            break;
    }
    ParsedSettings parsed = ParseSettings(file.bytes);
    if (parsed.damaged) return SetAsideLocked("damaged: " + parsed.damage) ? Loaded::SetAside : Loaded::Unreadable;
    for (auto& w : parsed.warnings) Log::Warn("settings file ", shown, " ", w);
    into = std::move(parsed.values);
    return Loaded::Ok;
}

bool SettingsStore::SetAsideLocked(const std::string& why) {
    // The first damaged copies are the likeliest to hold real progress: keep them, and let
    // only the newest slot be replaced once all are taken.
    std::string aside;
    for (int n = 1; n <= kMaxCorruptCopies; ++n) {
        aside = path_ + ".corrupt" + (n == 1 ? std::string() : "." + std::to_string(n));
        struct stat st {};
        // lstat also sees a dangling link as a taken name. When no name is free the loop ends with
        // the ".corrupt.5" name in `aside`, and the rename below replaces that copy.
        if (::lstat(aside.c_str(), &st) != 0 && errno == ENOENT) break;
    }
    if (std::rename(path_.c_str(), aside.c_str()) != 0) {
        Log::Error("settings file ", Escaped(path_), " is ", why, " and could not be moved aside (",
                   std::strerror(errno), "); playing from defaults and never writing over it");
        return false;
    }
    Log::Warn("settings file ", Escaped(path_), " is ", why, "; kept it as ", Escaped(aside),
              " and started from defaults");
    return true;
}

void SettingsStore::RemoveStaleTempFilesLocked() const {
    // Temp files are written only under the lock, so any found while holding it belong to a
    // process that died mid-save.
    DIR* dir = ::opendir(folder_.c_str());
    if (!dir) return;
    // Must match the names WriteLocked builds, or its leftovers would never be found.
    const std::string prefix = BaseName(path_) + ".tmp.";
    while (dirent* e = ::readdir(dir))
        if (std::string_view(e->d_name).starts_with(prefix)) ::unlinkat(dirfd(dir), e->d_name, 0);
    ::closedir(dir);
}

int32_t SettingsStore::GetInt(std::string_view key, int32_t def) const {
    auto it = values_.ints.find(key);
    return it == values_.ints.end() ? def : it->second;
}

float SettingsStore::GetFloat(std::string_view key, float def) const {
    auto it = values_.floats.find(key);
    return it == values_.floats.end() ? def : it->second;
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.ints.find(key) != values_.ints.end() || values_.floats.find(key) != values_.floats.end();
}

void SettingsStore::SetInt(std::string_view key, int32_t value) {
    if (!ValidSettingsKey(key)) {
        Log::Error("refused to store a setting under the malformed key '", Escaped(key), "'");
        return;
    }
    auto it = values_.ints.find(key);
    // Storing the value already held records no change and so causes no save.
    if (it != values_.ints.end() && it->second == value) return;
    values_.ints[std::string(key)] = value;
    Change& c = changes_[IntSlot(key)];
    // A set overrides whatever was pending for this key, so an earlier delta is dropped.
    c = {};
    c.kind = Change::SetInt;
    c.intValue = value;
    Changed();
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    if (!ValidSettingsKey(key)) {
        Log::Error("refused to store a setting under the malformed key '", Escaped(key), "'");
        return;
    }
    auto it = values_.floats.find(key);
    // A NaN differs from itself, so without the second test setting NaN again would count as a
    // change each time.
    if (it != values_.floats.end() && (it->second == value || (it->second != it->second && value != value))) return;
    values_.floats[std::string(key)] = value;
    Change& c = changes_[FloatSlot(key)];
    c = {};
    c.kind = Change::SetFloat;
    c.floatValue = value;
    Changed();
}

void SettingsStore::AddInt(std::string_view key, int64_t delta, int32_t base, int32_t lo, int32_t hi) {
    if (!ValidSettingsKey(key)) {
        Log::Error("refused to store a setting under the malformed key '", Escaped(key), "'");
        return;
    }
    if (delta == 0) return;
    int32_t now = GetInt(key, base);
    // Readers in this process see the sum at once, while changes_ keeps the delta for the value
    // found on disk.
    values_.ints[std::string(key)] = std::clamp(SaturatedInt(SaturatedSum(now, delta)), lo, hi);
    auto [it, added] = changes_.try_emplace(IntSlot(key));
    Change& c = it->second;
    if (added) {
        c.kind = Change::AddInt;
        c.delta = delta;
        c.base = base;
        c.lo = lo;
        c.hi = hi;
    } else if (c.kind == Change::AddInt) {
        // Pending adds merge into one change: +5 and then +7 are saved as +12.
        c.delta = SaturatedSum(c.delta, delta);
    } else {
        c.intValue = values_.ints[std::string(key)];  // a set then an add is a set
    }
    Changed();
}

void SettingsStore::Changed() {
    lastSaveFailed_ = false;  // a new change earns a new attempt
    if (!coalescing_) Flush();
}

void SettingsStore::ApplyChanges(SettingsValues& onto) const {
    for (auto& [slot, c] : changes_) {
        std::string key = slot.substr(1);
        switch (c.kind) {
            case Change::SetInt:
                onto.ints[key] = c.intValue;
                break;
            case Change::SetFloat:
                onto.floats[key] = c.floatValue;
                break;
            case Change::AddInt: {
                auto it = onto.ints.find(key);
                // Say two runs both loaded 100. One adds 50 and saves 150; the other's pending 30
                // is then added to the 150 found here and gives 180, not 130.
                int32_t onDisk = it == onto.ints.end() ? c.base : it->second;
                onto.ints[key] = std::clamp(SaturatedInt(SaturatedSum(onDisk, c.delta)), c.lo, c.hi);
                break;
            }
        }
    }
}

void SettingsStore::Flush() {
    Save(true);
}

bool SettingsStore::FlushIfFree() {
    return Save(false);
}

// Returns false only when another process holds the lock. True does not mean saved: a failed write
// or an unreadable file also returns true, with the changes still pending.
bool SettingsStore::Save(bool wait) {
    if (changes_.empty() || lastSaveFailed_) return true;  // a failed save waits for the next change
    if (path_.empty()) {
        changes_.clear();
        ++saves_;
        return true;
    }
    if (unreadable_) {
        Log::WarnOnce("settings-unreadable:" + path_, "settings are not saved: ", Escaped(path_),
                      " could not be read, and is left as it is (values kept for this session)");
        return true;
    }
    FolderLock lock(folder_, wait);
    if (lock.Busy()) return false;  // another process is saving: the changes wait for the next try
    // Start from what is on disk now: another process may have saved since we last looked.
    SettingsValues merged;
    switch (LoadLocked(merged)) {
        case Loaded::Ok:
            // Our own copy already holds every change; what was read from disk needs them applied.
            ApplyChanges(merged);
            break;
        case Loaded::Fresh:
        case Loaded::SetAside:
            merged = values_;  // nothing usable on disk: all we know
            break;
        case Loaded::Unreadable:
            // LoadLocked has already logged the reason; the flag makes later saves stop before
            // they take the lock.
            unreadable_ = true;
            return true;
    }
    std::string text = SerializeSettings(merged);
    // The next load would refuse a larger file and set it aside. The flag below keeps each further
    // flush from building the same text again.
    if (text.size() > kMaxFileBytes) {
        Log::Error("settings not saved: ", text.size(), " bytes would exceed the ", kMaxFileBytes,
                   "-byte limit (values kept for this session)");
        lastSaveFailed_ = true;
        return true;
    }
    if (!WriteLocked(text, lock.Fd())) return true;
    // Taking the merged values also brings in what other processes saved. The changes are cleared
    // only after a successful write, so a failed one keeps them for a later attempt.
    values_ = std::move(merged);
    changes_.clear();
    ++saves_;
    return true;
}

// Writes the temp file next to the target, because a rename replaces a file in one step only
// within one file system.
bool SettingsStore::WriteLocked(const std::string& text, int folderFd) {
    static std::atomic<unsigned> serial{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // The process id tells running processes apart and the serial tells saves within one process
    // apart; the clock bits vary the name when an id is used again.
    const std::string tmp = path_ + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(serial++) + "." +
                            std::to_string(uint64_t(stamp) & 0xffffff);
    std::string error;
    // Exclusive and without following links: nobody can make us write through a planted name.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool ok = fd >= 0;
    if (!ok) error = std::string("cannot create a temp file: ") + std::strerror(errno);
    ok = ok && WriteAll(fd, text, &error);
    // Syncing must come before the rename: otherwise a power loss could leave the settings name on
    // a file whose bytes never reached the disk. Later steps run or report only while `ok` holds,
    // so `error` keeps the first failure.
    if (ok && ::fsync(fd) != 0) ok = false, error = std::string("fsync failed: ") + std::strerror(errno);
    if (fd >= 0 && ::close(fd) != 0 && ok) ok = false, error = std::string("close failed: ") + std::strerror(errno);
    if (ok && std::rename(tmp.c_str(), path_.c_str()) != 0)
        ok = false, error = std::string("rename failed: ") + std::strerror(errno);
    if (!ok) {
        // Without a descriptor this call created no file, so there is none of its own to remove.
        if (fd >= 0) ::unlink(tmp.c_str());
        Log::Error("could not save settings to ", Escaped(path_), ": ", error, " (values kept for this session)");
        lastSaveFailed_ = true;
        return false;
    }
    // The rename is durable only once the folder is synced.
    if (folderFd >= 0 && ::fsync(folderFd) != 0)
        Log::WarnOnce("settings-dirsync", "cannot sync the settings folder: ", std::strerror(errno));
    return true;
}

std::string SettingsStore::Serialize() const {
    return SerializeSettings(values_);
}

}  // namespace hf
