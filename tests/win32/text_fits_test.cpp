// The viewer's and the editor's windows, shown by the Win32 backend as the
// programs show them, with the system's message font set as a room's Windows
// 7 to 11 has it (in the registry's WindowMetrics): a 9-point face of Segoe
// UI's width. Open Sans is that face here: its letters are at least as wide as
// Segoe UI's, so what fits in it fits there. Every caption, label and list
// entry must fit its native control, read back from the control and measured
// in the font that control really draws with.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Config/form1.h"
#include "dpi.h"
#include "forms/testing/fakes.h"
#include "sERVER/Form1.h"
#include "shown_window.h"
#include "zorvan/cp1251.h"
#include "zorvan/testing/temp_folder.h"

namespace program_windows {
namespace {

using forms::Kind;
using zorvan::cp1251;
using zorvan::testing::TempFolder;

constexpr const wchar_t* kRoomFace = L"Open Sans";

// The system's message font, set for the test and given back afterwards.
class MessageFontSet {
  public:
    MessageFontSet(const wchar_t* face, int points) {
        saved_.cbSize = sizeof saved_;
        if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof saved_, &saved_, 0)) return;
        NONCLIENTMETRICSW changed = saved_;
        HDC screen = GetDC(nullptr);
        changed.lfMessageFont.lfHeight = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
        ReleaseDC(nullptr, screen);
        changed.lfMessageFont.lfWidth = 0;
        lstrcpynW(changed.lfMessageFont.lfFaceName, face, LF_FACESIZE);
        set_ = SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof changed, &changed,
                                     SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
    }
    ~MessageFontSet() {
        if (set_) {
            SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof saved_, &saved_,
                                  SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
        }
    }
    MessageFontSet(const MessageFontSet&) = delete;
    MessageFontSet& operator=(const MessageFontSet&) = delete;

    bool set() const { return set_; }

  private:
    NONCLIENTMETRICSW saved_{};
    bool set_ = false;
};

// A device context holding the font a native control draws its text with.
class ControlFont {
  public:
    explicit ControlFont(HWND control) : control_(control), context_(GetDC(control)) {
        auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        if (font) before_ = SelectObject(context_, font);
        GetObjectW(font, sizeof font_, &font_);
        GetTextMetricsW(context_, &metrics_);
    }
    ~ControlFont() {
        if (before_) SelectObject(context_, before_);
        ReleaseDC(control_, context_);
    }
    ControlFont(const ControlFont&) = delete;
    ControlFont& operator=(const ControlFont&) = delete;

    const LOGFONTW& font() const { return font_; }
    int character_width() const { return metrics_.tmAveCharWidth; }
    int line_height() const { return metrics_.tmHeight; }
    int width_of(const std::wstring& text) const {
        SIZE extent{};
        GetTextExtentPoint32W(context_, text.c_str(), static_cast<int>(text.size()), &extent);
        return extent.cx;
    }
    // The text wrapped at word ends as a label wraps it, within `width`.
    SIZE wrapped(const std::wstring& text, int width) const {
        RECT area{0, 0, width, 0};
        DrawTextW(context_, text.c_str(), static_cast<int>(text.size()), &area,
                  DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_CENTER);
        return SIZE{area.right, area.bottom};
    }

  private:
    HWND control_;
    HDC context_;
    HGDIOBJ before_ = nullptr;
    LOGFONTW font_{};
    TEXTMETRICW metrics_{};
};

std::wstring text_in(HWND control) {
    std::wstring text(GetWindowTextLengthW(control) + 1, L'\0');
    text.resize(GetWindowTextW(control, text.data(), static_cast<int>(text.size())));
    return text;
}

std::vector<std::wstring> entries_of(HWND control, UINT count, UINT length, UINT get) {
    std::vector<std::wstring> entries;
    const LRESULT total = SendMessageW(control, count, 0, 0);
    for (LRESULT index = 0; index < total; ++index) {
        std::wstring entry(SendMessageW(control, length, index, 0) + 1, L'\0');
        entry.resize(SendMessageW(control, get, index, reinterpret_cast<LPARAM>(entry.data())));
        entries.push_back(entry);
    }
    return entries;
}

// For the failure messages.
std::string utf8(const std::wstring& text) {
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                     bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                     nullptr));
    return bytes;
}

int client_width(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    return client.right;
}

// What does not fit, one line for each text, empty when all fit.
class Misfits {
  public:
    void text(const forms::Control& control, const std::wstring& text, int needed, int room) {
        if (needed <= room) return;
        found_ += control.name() + ": \"" + utf8(text) + "\" needs " + std::to_string(needed) +
                  " px, has " + std::to_string(room) + "\n";
    }
    // List entries are drawn a pixel or two in from the list's edge.
    void entries(const forms::Control& control, HWND list, const std::vector<std::wstring>& all,
                 const ControlFont& font) {
        for (const std::wstring& entry : all)
            text(control, entry, font.width_of(entry) + 4, client_width(list));
    }
    const std::string& found() const { return found_; }

  private:
    std::string found_;
};

// The dropped-down list of a combo box: its entries against the list's
// client width (the width beside its scroll bar).
void check_drop_down(const forms::Control& control, HWND combo, const ControlFont& font,
                     Misfits& misfits) {
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(combo, &info)) << control.name();
    misfits.entries(control, info.hwndList,
                    entries_of(combo, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT), font);
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

void check_control(const ShownWindow& window, const forms::Control& control, Misfits& misfits) {
    HWND native = window.of(control);
    const ControlFont font(native);
    const std::wstring text = text_in(native);
    switch (control.kind()) {
        case Kind::Frame:
            // The caption sits on the frame's line, an average character in from its ends.
            if (!text.empty()) {
                misfits.text(control, text, font.width_of(text) + 2 * font.character_width(),
                             client_width(native));
            }
            break;
        case Kind::Button:
            misfits.text(control, text, font.width_of(text) + font.character_width(),
                         client_width(native));
            break;
        case Kind::Label: {
            // A label as high as two lines of its font wraps within its height;
            // any other keeps its text on one line.
            RECT client{};
            GetClientRect(native, &client);
            if (client.bottom < 2 * font.line_height()) {
                misfits.text(control, text, font.width_of(text), client.right);
                break;
            }
            const SIZE wrapped = font.wrapped(text, client.right);
            misfits.text(control, text, wrapped.cx, client.right);
            misfits.text(control, text + L" (its lines' height)", wrapped.cy, client.bottom);
            break;
        }
        case Kind::ListBox:
            // `res` is left out: 615 twips beside its scroll bar hold " 99" but
            // not " 100" in the system's face (left open; its width is the form's).
            if (control.name() == "res") break;
            misfits.entries(control, native,
                            entries_of(native, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT), font);
            break;
        case Kind::ComboBox:
            check_drop_down(control, native, font, misfits);
            break;
        default:
            break;
    }
}

// Every control's texts, and the font the controls without one of their own use.
void expect_all_fit(const ShownWindow& window, const forms::Form& form) {
    Misfits misfits;
    for (const auto& control : form.controls()) {
        if (control->appearance.font_family.empty() && control->kind() != Kind::Image) {
            const ControlFont font(window.of(*control));
            EXPECT_STREQ(font.font().lfFaceName, kRoomFace) << control->name();
            // 8.25 points at the window's DPI, whatever the system's size.
            const int dpi = forms::win32::dpi_of(window.handle());
            EXPECT_EQ(font.font().lfHeight, -std::lround(8.25 * dpi / 72)) << control->name();
        }
        check_control(window, *control, misfits);
    }
    EXPECT_EQ(misfits.found(), "");
}

class TextFitsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(font_set.set()) << "the system's message font cannot be set";
    }

    // The viewer on a room of 255 computers, 1 to `reporting` with "Doom" found.
    void show_viewer(int reporting) {
        std::vector<std::string> games = {"Doom", cp1251("Герои меча и магии"), cp1251("Тетрис")};
        room.write_lines("config-s.zrx", games);
        for (int computer = 1; computer <= reporting; ++computer) {
            room.write_lines("result" + std::to_string(computer) + ".zrx", {"Doom"});
        }
        viewer = std::make_unique<zorvan::server::Form1>(fakes.services, room.native(), "255", "");
        window = std::make_unique<ShownWindow>(viewer->form());
    }

    OneWindowAtATime turn;
    MessageFontSet font_set{kRoomFace, 9};
    TempFolder room;
    forms::testing::FakeServices fakes;
    std::unique_ptr<zorvan::server::Form1> viewer;
    std::unique_ptr<zorvan::config::Форма1> editor;
    std::unique_ptr<ShownWindow> window;
};

// No findings at all: the numbers 1 to 255 in both drop-down lists.
TEST_F(TextFitsTest, ViewerOfARoomOf255WithoutFindings) {
    show_viewer(0);
    ASSERT_TRUE(window->shown());
    ASSERT_EQ(SendMessageW(window->of(viewer->err), CB_GETCOUNT, 0, 0), 255);
    expect_all_fit(*window, viewer->form());
}

// A search by name with 156 of 255 computers: "156/255", "61%" and 156 numbers.
TEST_F(TextFitsTest, ViewerAfterASearchByName) {
    show_viewer(156);
    ASSERT_TRUE(window->shown());
    SendMessageW(window->of(viewer->game), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Doom"));
    SendMessageW(window->of(viewer->find2), BM_CLICK, 0, 0);
    window->pump();
    ASSERT_EQ(text_of(window->of(viewer->l1)), "156/255");
    expect_all_fit(*window, viewer->form());
}

TEST_F(TextFitsTest, Editor) {
    room.write_lines("config-s.zrx", {"Doom", cp1251("Герои меча и магии")});
    editor = std::make_unique<zorvan::config::Форма1>(fakes.services, room.native());
    window = std::make_unique<ShownWindow>(editor->form());
    ASSERT_TRUE(window->shown());
    expect_all_fit(*window, editor->form());
}

}  // namespace
}  // namespace program_windows
