// The Windows services: desktop shell and Open-file dialog; the message box and
// the beep come from the alerts (alerts.cpp).
#include "forms/services.h"

#include <vector>

#include "dialog_owner.h"
#include "forms/alerts.h"
#include "window_text.h"
#include "windows_api.h"

namespace forms {

namespace {

class Win32WebOpener final : public WebOpener {
  public:
    int open(std::string_view address) override {
        // The shell may hand the address to COM objects; it asks for an apartment first.
        static const HRESULT com =
            CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        (void)com;
        HINSTANCE result =
            ShellExecuteW(win32::dialog_owner(), L"open", win32::wide_text(address).c_str(),
                          nullptr, nullptr, SW_SHOWNORMAL);
        return static_cast<int>(reinterpret_cast<INT_PTR>(result));
    }
};

class Win32FileDialog final : public FileDialog {
  public:
    FileChoice choose(const FileFilter& filter, const zorvan::Path& initial_folder) override {
        // Pairs of description and patterns, each ended by a NUL, the list by one more.
        std::wstring filters = win32::wide_text(filter.description) + L'\0' +
                               win32::wide_text(filter.patterns) + L'\0' + L'\0';
        const std::wstring& folder = initial_folder.native();
        std::vector<wchar_t> path(32768, L'\0');

        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = win32::dialog_owner();
        dialog.lpstrFilter = filters.c_str();
        dialog.nFilterIndex = 1;
        dialog.lpstrFile = path.data();
        dialog.nMaxFile = static_cast<DWORD>(path.size());
        dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
        dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
        if (!GetOpenFileNameW(&dialog)) return {};

        // A path the record files cannot hold would name another file.
        win32::NarrowText chosen = win32::to_cp1251(path.data());
        if (chosen.unstorable) return FileChoice::unstorable_path();
        return FileChoice(std::move(chosen.text));
    }
};

}  // namespace

Services& system_services() {
    static Win32WebOpener web_opener;
    static Win32FileDialog file_dialog;
    static Services services{system_alerts().message_box, system_alerts().beep, web_opener,
                             file_dialog};
    return services;
}

}  // namespace forms
