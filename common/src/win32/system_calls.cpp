#include "win32/system_calls.h"

namespace zorvan {

SystemCalls system_calls = {::CreateFileW, ::_wfsopen, ::WriteFile, ::FlushFileBuffers,
                            ::MoveFileExW};

}  // namespace zorvan
