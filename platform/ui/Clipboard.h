// The clipboard's text. Headless it lives in the process; with the real game
// window the window module hands it the desktop's clipboard (UTF-8 there,
// GBK here). Only text (CF_TEXT) is kept.
#pragma once

#include <string>

#include "platform/core/Types.h"

typedef HANDLE HGLOBAL;

constexpr UINT CF_TEXT = 1;

// One owner at a time; FALSE while another window has it open.
BOOL OpenClipboardA(HWND hWndNewOwner);
inline BOOL OpenClipboard(HWND hWndNewOwner) { return OpenClipboardA(hWndNewOwner); }
BOOL CloseClipboard();
// The text as a zero-terminated GBK block (GlobalLock gives it), valid until
// CloseClipboard; null for another format, an empty clipboard or when it is
// not open.
HANDLE GetClipboardData(UINT uFormat);
inline void* GlobalLock(HGLOBAL hMem) { return hMem; }
inline BOOL GlobalUnlock(HGLOBAL) { return TRUE; }

namespace platform::ui {

// Where the text comes from and goes to; null functions fall back to the
// process's own text.
struct ClipboardSource {
    std::string (*read)();
    void (*write)(const std::string& gbk);
};
void SetClipboardSource(const ClipboardSource& source);
// The desktop side: the text in GBK, also for tests.
std::string GetClipboardText();
void SetClipboardText(const std::string& gbk);

}  // namespace platform::ui
