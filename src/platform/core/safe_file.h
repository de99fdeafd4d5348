#pragma once
// Reading and writing files that come from outside the game: the settings file, data files and
// screenshots. A read opens only a regular file of bounded size (a FIFO would hang the start,
// /dev/zero would never end) and tells an unreadable file apart from a missing one; a write
// reports every failure, short writes included.
#include <cstddef>
#include <string>
#include <string_view>

namespace hf {

enum class FileRead {
    Ok,
    Missing,     // no such file
    NotRegular,  // a folder, FIFO, device or socket (a link is followed to what it names)
    TooLarge,    // larger than the caller's cap
    Unreadable,  // exists but cannot be read: permissions, an I/O error
};

struct FileContents {
    FileRead status = FileRead::Missing;
    std::string bytes;
    std::string error;  // why, for the log, when the status is not Ok
};

FileContents ReadRegularFile(const std::string& path, size_t maxBytes);

// Writes every byte to `fd`, retrying after short writes and interrupts.
bool WriteAll(int fd, std::string_view bytes, std::string* error);

// Creates or truncates `path` and writes `bytes`; false (and why) when any step fails,
// including the final close, so a full disk is never reported as success.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string* error);

}  // namespace hf
