// The Windows services: message box, beep, desktop shell and Open-file dialog.
#include "forms/services.h"

#include <vector>

#include "dialog_owner.h"
#include "wide_text.h"
#include "windows_api.h"

namespace forms {

namespace {

class Win32MessageBox final : public MessageBox {
  public:
    void show(std::string_view text, Icon icon, std::string_view title) override {
        UINT style = MB_OK | (icon == Icon::Critical ? MB_ICONSTOP : 0);
        MessageBoxW(win32::dialog_owner(), win32::to_wide(text).c_str(),
                    win32::to_wide(title).c_str(), style);
    }
};

class Win32Beep final : public Beep {
  public:
    void sound() override { MessageBeep(MB_OK); }
};

class Win32WebOpener final : public WebOpener {
  public:
    int open(std::string_view address) override {
        // The shell may hand the address to COM objects; it asks for an apartment first.
        static const HRESULT com =
            CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        (void)com;
        HINSTANCE result =
            ShellExecuteW(win32::dialog_owner(), L"open", win32::to_wide(address).c_str(), nullptr,
                          nullptr, SW_SHOWNORMAL);
        return static_cast<int>(reinterpret_cast<INT_PTR>(result));
    }
};

class Win32FileDialog final : public FileDialog {
  public:
    FileChoice choose(const FileFilter& filter, std::string_view initial_folder) override {
        // Pairs of description and patterns, each ended by a NUL, the list by one more.
        std::wstring filters = win32::to_wide(filter.description) + L'\0' +
                               win32::to_wide(filter.patterns) + L'\0' + L'\0';
        std::wstring folder = win32::to_wide(initial_folder);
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
    static Win32MessageBox message_box;
    static Win32Beep beep;
    static Win32WebOpener web_opener;
    static Win32FileDialog file_dialog;
    static Services services{message_box, beep, web_opener, file_dialog};
    return services;
}

}  // namespace forms
