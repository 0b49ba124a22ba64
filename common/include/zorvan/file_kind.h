#pragma once
// What a path names, asked after a file could not be opened: a plain file the
// program may not read is a failure, while a FIFO or a device standing where a
// record file belongs holds no records (Linux's file lookup never finds one;
// under Wine the lookup does, as Windows knows no such files).
#include "zorvan/path.h"

namespace zorvan {

enum class FileKind { PlainFile, NoPlainFile, Unknown };

// Never opens anything for reading or writing, so a FIFO does not make it
// wait; Unknown when the system will not say.
FileKind file_kind(const Path& path);

}  // namespace zorvan
