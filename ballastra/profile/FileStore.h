#pragma once

// The file side of the INI access: finding a file by its name without regard to case, reading a
// file whole, and replacing the contents of one or several files as one step, so that a crash, a
// refusal or a second writer never leaves a file half written, the files from two writes, or an update
// lost. One contract, one implementation per platform
// (FileStorePosix.cpp and NameLookupPosix.cpp, FileStoreWin32.cpp). Nothing is held open between
// calls.

#include "ballastra/profile/Splice.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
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

// How long a write waits for its turn while another writer saves in the same folder. Ours take
// milliseconds; a writer that keeps its turn that long is stopped or hung.
inline constexpr std::chrono::milliseconds kWriterWait{5000};

// How long a write on Windows waits for other programs that hold a file for a moment (reading it, as
// another copy of the program or the simulator may): while anyone has the file open, the platform
// refuses to rename over it.
inline constexpr std::chrono::milliseconds kBusyWait{1000};

// The waits of a write: for its turn, and for programs that hold a file.
struct WriterWaits {
    std::chrono::milliseconds turn{kWriterWait};
    std::chrono::milliseconds busy{kBusyWait};
};

// The waits every write of this process uses from now on (kWriterWait and kBusyWait unless set
// otherwise); the ones in use before. Tests of a refusal set short ones, so that it comes at once.
WriterWaits SetWriterWaits(WriterWaits waits);

// The waits in use now.
WriterWaits CurrentWriterWaits();

// The names a write makes in a folder, the same for both programs (Linux and Windows, also under Wine,
// which maps Windows byte-range locks onto POSIX record locks): the lock file every writer of the folder
// locks, and the start and end of the name of every temporary file (a random part between them).
inline constexpr std::string_view kLockFileName = ".ballastra.lock";
inline constexpr std::string_view kTemporaryPrefix = ".ballastra-";
inline constexpr std::string_view kTemporarySuffix = ".tmp";

// One file of a write: its path (links followed) and the edit of its bytes, which returns the splices
// that change the file's current bytes (a missing file counts as empty).
struct FileEdit {
    std::string path;
    Edit edit;
};

// Writes several files as one step: either every file gets its new bytes or, after a refusal, none
// does. A missing file is created (mode 0666 less the umask); an existing file is not written when its
// edit returns no splice. Two paths that lead to one file are one file, its edits made one after the
// other. The bytes are read into one buffer of the file's size, and the new contents are written from
// that buffer and the splices' texts, piece by piece, never as one changed copy.
//
// Taking turns: a write holds one turn for all its files, so that writers never interleave and no
// update is lost, whatever the files, the program (the Linux and the Windows program, under Wine too)
// or the user. The turn is a write lock on the lock file (kLockFileName) in the folder of each file
// (links followed), which only a user who may write the files may open: its permission bits give read
// and write to those classes of users (owner, group, others) that may write the files, and it takes the
// files' group where the writer may set it. The lock file goes when the turn ends; a crashed writer's
// turn ends with it, and the next writer uses what it left. A lock file that only readers hold (no
// writer ever takes a read lock) is replaced, so that they block nothing. Besides, each existing file is
// locked itself (far beyond its end, where no reader meets the lock), for writers that cannot use the
// lock file: where the folder refuses one (a read-only folder) or holds one the writer may not use
// (another user's, in a sticky folder), the turn is those locks alone, and any other process's lock on
// a file, a reader's too, is waited for; otherwise readers' locks on the files are passed over. Every
// writer takes the locks in one order, so that two never wait for each other. The edits run during the
// turn. Waiting longer than the turn's wait (kWriterWait) refuses the write.
//
// Two steps: while preparing, each file is read, checked and its new bytes made ready, and a refusal
// of any file ends the write with no file changed; then the files are put in place in their order. Only
// a failure while putting them in place (an I/O error, a folder that cannot be flushed) can leave the
// files before it written and the rest not.
//
// Crash safety: the new bytes go to a temporary file beside the link-resolved file, named kTemporaryPrefix,
// a random part and kTemporarySuffix, created only where no file of that name is (a name another user
// made first is passed over); they are flushed to disk, take the file's permission bits, extended
// attributes (ACLs among them), owner and group, and are renamed over it; then the folder is flushed.
// Killed at any moment, each file holds either its old or its new bytes. Temporary files that killed
// writers left are removed during a later turn: the writer's own, and any other user's older than a
// minute, as far as the folder lets the writer.
//
// In place: the file is rewritten in place, without crash safety, when the folder refuses new files or
// the replacing rename (its permissions, a read-only mount), when the file has several hard links
// (replacing it would part it from its other names), and when the writer may not give the new file
// the file's owner or group. Only the bytes from the first changed one on are written; growth is
// written while preparing, so that a full disk refuses before any byte of the old contents changes (a
// refusal of another file cuts it off again). Interrupted, the file shows old and new bytes, never a
// filler.
//
// A file is refused, with no file changed and no temporary file left, when it is a directory or other
// non-regular file, cannot be read, is read-only (the process may not open it for writing, or none
// of its write permission bits is set), its folder is missing or cannot be opened, the turn is not had
// within its wait, an attribute of the file cannot be carried over, or a write or flush of its new
// bytes fails (a full disk, no free inodes, a file size limit). A failure after its growth was
// written in place may leave a file part written.
//
// On Windows the new file takes the old one's attributes and its own access rules instead of
// permission bits (under Wine, Linux permission bits become those of a new file); the read-only
// attribute makes a file read-only; another program that keeps the file open for longer than the busy
// wait (kBusyWait) refuses the write; a file is never rewritten in place: a folder that refuses the
// temporary file or the lock file refuses the write; the turn is the lock file's alone, and a lock file
// that readers hold is waited for; every temporary file of the write's prefix is a leftover in a turn.
//
// Returns nothing when every file was written, otherwise the index of the file that was refused or
// failed (the first one naming it, for two names of one file).
std::optional<std::size_t> UpdateFiles(std::span<const FileEdit> files);

// UpdateFiles of one file; whether it was written.
bool UpdateFile(const std::string& path, const Edit& edit);

}  // namespace profile
