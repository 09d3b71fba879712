#pragma once

// A save that counts, made the same way by the Linux test MixedWritersTest and the Windows program
// CountedSaves: one write of both files of the working folder, as the program's save writes them.

#include <string>

namespace profile::test {

// Sets [writers] count in both files to one more than the own file holds, and [writers] last in the own
// file to `writer`. When every save sees the one before it in both files, both counts end equal to the
// number of saves. Returns the count written, or -1 when the write was refused; `previous` gets the writer
// of the save before (empty for none).
int CountedSave(const std::string& writer, std::string& previous);

}  // namespace profile::test
