#pragma once
// <windows.h> for this backend. It defines MessageBox as a macro for the A/W
// pair, which would rename forms::MessageBox; the backend calls MessageBoxW by name.
#include <windows.h>
// clang-format off
#include <commctrl.h>
#include <commdlg.h>
#include <objbase.h>
#include <shellapi.h>
// clang-format on

#undef MessageBox
