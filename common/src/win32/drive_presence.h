#pragma once
// Whether a drive letter names a drive, asked of the system once per letter.

namespace zorvan::win32 {

// False for a letter that names no drive. The answer for each letter is kept
// for the rest of the run: GetDriveTypeW is slow (about a millisecond under
// Wine), and a scan asks it for every path of every entry.
bool drive_present(char upper_letter);

}  // namespace zorvan::win32
