#pragma once
// The SOURCE argument: a path with placeholders for the computer's number,
// {N} as in resultN.zrx (7), {NN} and {NNN} with leading zeros (07, 007).
// Kept in the system's own form of a path, so a source whose name code page
// 1251 cannot spell is still reached.
#include "zorvan/path.h"

namespace zorvan::collect {

using NativeText = NativePathString;

// True when the text holds at least one placeholder.
bool has_placeholder(const NativeText& pattern);

// Every placeholder replaced by the computer's number.
NativeText source_text(const NativeText& pattern, int computer);

// The source of `computer`, taken from the working folder when relative.
Path source_path(const NativeText& pattern, int computer);

// The number m of 1..255 whose findings file resultm.zrx in `folder` the
// source names, or 0. Only the names are compared ("." and ".." resolved by
// name, letter case ignored on Windows): the source itself is never asked,
// since a source that hangs must not hold up the run.
int own_findings_number(const Path& source, const Path& folder);

}  // namespace zorvan::collect
