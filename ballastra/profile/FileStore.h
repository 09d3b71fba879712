#pragma once

// The file side of the INI access: reading a file whole, and replacing its contents so that a
// crash, a refusal or a second writer never leaves it half written or loses an update. One
// contract, one implementation per platform (FileStorePosix.cpp, FileStoreWin32.cpp). Nothing is
// held open between calls.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace profile {

// The platform's path for a file as the program names it (".\\Aircraft.cfg": backslashes separate
// folders, relative to the working folder).
std::string NativePath(std::string_view name);

// Whether `path` names a regular file (links followed); a folder or a device does not count.
bool IsFile(const std::string& path);

// The bytes of the regular file at `path` (links followed), or nothing when it is missing, is not
// a regular file (a directory, a FIFO, a device), or cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// How long an update waits for its turn while another process updates the same file. Ours take
// milliseconds; a holder that long is stopped or hung.
inline constexpr std::chrono::milliseconds kTurnWait{5000};

// Replaces the contents of the file at `path` with edit(its current bytes); a missing file counts
// as empty and is created (mode 0666 less the umask), an unchanged result writes nothing.
// Symbolic links are followed and stay links.
//
// Taking turns: reading, editing and replacing happen while the process holds a lock that every
// update of the same file takes (it may cover other files too), so that updates by several
// processes follow each other and none is lost. The lock belongs to the process: its end, a
// crash included, releases it. An update that does not get the lock within `wait` fails with
// the file as it was. `edit` runs while the lock is held.
//
// Crash safety: the new bytes go to a temporary file beside the link-resolved file, with a short
// name of its own that any file name allows; they are flushed to disk, take the file's permission
// bits, extended attributes (ACLs among them) and owner (where the process may set it) and are
// renamed over it; then the folder is flushed. Killed at any moment, the file holds either the
// old or the new bytes. A temporary file that a killed update left behind is removed by the next
// update of that file, under the lock.
//
// In place: the file is rewritten in place, without crash safety, when the folder refuses new
// files or the replacing rename (its permissions, a read-only mount), and when the file has
// several hard links (replacing it would part it from its other names). Only the bytes from the
// first changed one on are written; growth is written first, so that a full disk refuses before
// any byte of the old contents changes. Interrupted, the file shows old and new bytes, never a
// filler.
//
// Returns false, with the file as it was and no temporary file left, when the file is a directory
// or other non-regular file, cannot be read, is read-only (the process may not write it, or none
// of its write permission bits is set), its folder is missing or cannot be opened or locked, its
// turn did not come within `wait`, an attribute of the file cannot be carried over, or any
// write, flush or rename fails (a full disk, no free inodes, a file size limit). Two failures are
// reported with the file changed: an I/O error in an in-place rewrite after its growth was
// written (the file may then be part written), and a failed flush of the folder after the rename
// (the new contents are in place but may not survive a power loss).
bool UpdateFile(const std::string& path, const std::function<std::string(std::string_view)>& edit,
                std::chrono::milliseconds wait = kTurnWait);

}  // namespace profile
