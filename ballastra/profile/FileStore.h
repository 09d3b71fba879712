#pragma once

// The file side of the INI access: finding a file by its name without regard to case, reading a
// file whole, and replacing its contents so that a crash, a refusal or a second writer never leaves
// it half written or loses an update. One contract, one implementation per platform
// (FileStorePosix.cpp and NameLookupPosix.cpp, FileStoreWin32.cpp). Nothing is held open between
// calls.

#include "ballastra/profile/Splice.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace profile {

// The platform's path for a file as the program names it (".\\Aircraft.cfg": backslashes separate
// folders, relative to the working folder).
std::string NativePath(std::string_view name);

// The path of the file the program names `name` (".\\Aircraft.cfg"), found as the platform's profile
// functions find it, where a file's name matches without regard to case: when the folder holds an entry
// with exactly that name, or no entry whose name matches it without regard to case, this is
// NativePath(name), so a missing file is created under the program's spelling; otherwise it names the
// matching entry, the first in byte order when several match, so that a file written keeps its own
// spelling ("aircraft.cfg"). Only the last part of the name is looked up; letters compare as ASCII
// letters, every other byte exactly. A folder that cannot be listed holds no match. Looks afresh on
// every call, never fails. Where the file system itself ignores case (Windows) this is NativePath(name).
std::string FindPath(std::string_view name);

// Whether `path` names a regular file (links followed); a folder or a device does not count.
bool IsFile(const std::string& path);

// The bytes of the regular file at `path` (links followed), read into one buffer of the file's size, or
// nothing when it is missing, is not a regular file (a directory, a FIFO, a device), or cannot be opened
// or read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// How long UpdateFile waits for its turn while another writer updates the same file. Ours take
// milliseconds; a writer that keeps its turn that long is stopped or hung.
inline constexpr std::chrono::milliseconds kWriterWait{5000};

// How long UpdateFile on Windows waits for other programs that hold the file for a moment (reading it,
// as another copy of the program or the simulator may): while anyone has the file open, the platform
// refuses to rename over it.
inline constexpr std::chrono::milliseconds kBusyWait{1000};

// The waits of UpdateFile: for its turn, and for programs that hold the file.
struct WriterWaits {
    std::chrono::milliseconds turn{kWriterWait};
    std::chrono::milliseconds busy{kBusyWait};
};

// The waits every UpdateFile of this process uses from now on (kWriterWait and kBusyWait unless set
// otherwise); the ones in use before. Tests of a refusal set short ones, so that it comes at once.
WriterWaits SetWriterWaits(WriterWaits waits);

// The waits in use now.
WriterWaits CurrentWriterWaits();

// Replaces the contents of the file at `path` with its current bytes changed by the splices that
// edit(those bytes) returns; a missing file counts as empty and is created (mode 0666 less the umask),
// and an existing file is not written when edit returns no splice. The bytes are read into one buffer
// of the file's size, and the new contents are written from that buffer and the splices' texts, piece
// by piece, never as one changed copy. Symbolic links are followed and stay links.
//
// Taking turns: UpdateFile serialises writers. While one process or thread reads, edits and
// replaces a file, every other UpdateFile of that file waits for it, so that no update is lost;
// `edit` runs during the turn. The turn may cover other files of the folder too. A crashed
// writer's turn ends with it. Waiting longer than the turn's wait (kWriterWait) refuses the write.
//
// Crash safety: the new bytes go to a temporary file beside the link-resolved file, with a short
// name of its own that any file name allows; they are flushed to disk, take the file's permission
// bits, extended attributes (ACLs among them) and owner (where the process may set it) and are
// renamed over it; then the folder is flushed. Killed at any moment, the file holds either the
// old or the new bytes. A temporary file that a killed writer left behind is removed by the next
// UpdateFile of that file, during its turn.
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
// of its write permission bits is set), its folder is missing or cannot be opened or locked,
// another writer keeps its turn longer than the turn's wait, an attribute of the file cannot be
// carried over, or any write, flush or rename fails (a full disk, no free inodes, a file size
// limit). Two failures are reported with the file changed: an I/O error in an in-place rewrite
// after its growth was written (the file may then be part written), and a failed flush of the
// folder after the rename (the new contents are in place but may not survive a power loss).
//
// On Windows the new file takes the old one's attributes and its own access rules instead of
// permission bits (under Wine, Linux permission bits become those of a new file); the read-only
// attribute makes a file read-only; another program that keeps the file open for longer than the busy
// wait (kBusyWait) refuses the write; and a file is never rewritten in place: a folder that refuses the
// temporary file refuses the write.
bool UpdateFile(const std::string& path, const std::function<Splices(std::string_view)>& edit);

}  // namespace profile
