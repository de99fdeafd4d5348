#pragma once
// Persistent integers and floats by key, kept in one text file (settings_format.h) that several
// game processes may share (every run without --data-dir uses the same folder).
//
// Guarantees:
// - A save takes an exclusive lock on the folder, re-reads the file under it and writes back
//   what it found plus only the keys this process changed, so two processes never undo each
//   other's writes. AddInt is applied to the value found on disk (two runs both credit gold).
// - A save writes a uniquely named temp file (created exclusively, never through a link),
//   syncs it, renames it over the file and syncs the folder: a kill or power loss at any
//   moment leaves the old or the new file, and a save that returned is on disk.
// - A file that was read and found damaged, or that is not a regular file of at most 1 MiB,
//   is set aside as "<file>.corrupt" (then ".corrupt.2" up to ".corrupt.5"; the first ones are
//   kept) and the store starts from defaults. A file that cannot be read at all (permissions,
//   an I/O error) is reported and never written over: the session runs from defaults in memory.
// - Saves can be coalesced (SetCoalescing): writes then wait for a flush. The engine tries one at
//   the end of every frame (FlushIfFree: skipped while another process is saving, so a frame
//   never waits) and makes sure of one (Flush) on a scene change and on shutdown; the
//   destructor flushes too.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/store/settings_format.h"

namespace hf {

class SettingsStore {
public:
    // Neither the file nor any write may exceed this.
    static constexpr size_t kMaxFileBytes = 1 << 20;
    // Damaged files kept aside at most.
    static constexpr int kMaxCorruptCopies = 5;

    // An empty path keeps everything in memory (tests, tools).
    explicit SettingsStore(std::string path = {});
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    void SetInt(std::string_view key, int32_t value);
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    // Adds to the stored integer (a missing key counts as `base`), saturating at `lo` and `hi`;
    // a save applies the sum to the value on disk, not to this process's copy.
    void AddInt(std::string_view key, int64_t delta, int32_t base = 0, int32_t lo = INT32_MIN, int32_t hi = INT32_MAX);
    bool HasKey(std::string_view key) const;

    // Typed keys carry their own default, and may carry a valid range (`minValue`,
    // `maxValue`): a stored value outside it reads as the nearest end, a NaN as the default.
    template <class Key>
    auto Get(const Key& key) const {
        if constexpr (IsFloatKey<Key>()) {
            float v = GetFloat(key.name, key.defaultValue);
            if constexpr (requires { key.minValue; }) {
                if (v != v) return key.defaultValue;
                return v < key.minValue ? key.minValue : v > key.maxValue ? key.maxValue : v;
            }
            return v;
        } else {
            int32_t v = GetInt(key.name, key.defaultValue);
            if constexpr (requires { key.minValue; })
                return int(v < key.minValue ? key.minValue : v > key.maxValue ? key.maxValue : v);
            return int(v);
        }
    }
    template <class Key, class V>
    void Set(const Key& key, V value) {
        if constexpr (IsFloatKey<Key>())
            SetFloat(key.name, float(value));
        else
            SetInt(key.name, int32_t(value));
    }
    template <class Key>
    void Add(const Key& key, int64_t delta) {
        if constexpr (requires { key.minValue; })
            AddInt(key.name, delta, key.defaultValue, key.minValue, key.maxValue);
        else
            AddInt(key.name, delta, key.defaultValue);
    }

    // With coalescing on, writes are kept until Flush (one save for many keys in a frame).
    void SetCoalescing(bool on) { coalescing_ = on; }
    // Saves the changes not saved yet; does nothing when there are none. Waits for another
    // process's save to finish.
    void Flush();
    // The same, unless another process holds the folder's lock right now: then the changes
    // stay pending and false is returned (a frame never waits for another process).
    bool FlushIfFree();
    bool HasUnsavedChanges() const { return !changes_.empty(); }
    // Saves done so far (for a store without a file: batches of changes taken).
    int64_t SaveCount() const { return saves_; }

    const std::string& Path() const { return path_; }
    // True when the last load found a damaged file and set it aside.
    bool RecoveredFromDamage() const { return recovered_; }
    // True when the file exists but could not be read; it is then never written.
    bool FileUnreadable() const { return unreadable_; }
    // Re-reads the file (what a restart would see); unsaved changes are dropped.
    void Reload();

    // The text the file holds for the current values; exposed for tests of the format.
    std::string Serialize() const;

private:
    template <class Key>
    static constexpr bool IsFloatKey() {
        return std::is_same_v<std::remove_cvref_t<decltype(Key::defaultValue)>, float>;
    }
    // One change of this process not saved yet.
    struct Change {
        enum Kind { SetInt, SetFloat, AddInt } kind = SetInt;
        int32_t intValue = 0;
        float floatValue = 0;
        int64_t delta = 0;
        int32_t base = 0;
        int32_t lo = INT32_MIN, hi = INT32_MAX;
    };
    enum class Loaded { Ok, Fresh, SetAside, Unreadable };

    Loaded LoadLocked(SettingsValues& into);
    bool SetAsideLocked(const std::string& why);
    void ApplyChanges(SettingsValues& onto) const;
    bool Save(bool wait);
    void RemoveStaleTempFilesLocked() const;
    bool WriteLocked(const std::string& text, int folderFd);
    void Changed();

    std::string path_;
    std::string folder_;
    SettingsValues values_;
    std::map<std::string, Change, std::less<>> changes_;
    bool coalescing_ = false;
    bool recovered_ = false;
    bool unreadable_ = false;
    bool lastSaveFailed_ = false;
    int64_t saves_ = 0;
};

}  // namespace hf
