/*
 * Gives framework windows two embedded controls: one that shows a web address without opening it,
 * and one that times a media file without decoding any sound. Navigate stores an accepted address
 * and marks the window invalid, and the next OnPaint draws from that address. SetURL reads a
 * length from the file, arms a timer and reports playing; the timer's tick, or a file it cannot
 * play, reports stopped. The sink that hears a report may destroy the host, so each path reports
 * as its last act.
 */
#include "platform/mfc/MediaHosts.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/core/Files.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiDraw.h"
#include "platform/gui/TextLines.h"
#include "platform/mfc/Paint.h"

namespace {
constexpr size_t kMediaMaxFile = 4096;

// The web host's page: white, an address bar over it, dark text.
constexpr DWORD kPageFace = 0xffffffff;
constexpr DWORD kBarFace = 0xffe4e6ea;
constexpr DWORD kFieldFrame = 0xff9aa0aa;
constexpr DWORD kAddressColour = 0x202020;
constexpr DWORD kHeadingColour = 0x303030;
constexpr DWORD kReasonColour = 0x505860;
constexpr int kBarHeight = 26;
constexpr int kTextInset = 4;
constexpr int kPageMargin = 16;
constexpr int kLineGap = 4;
constexpr int kTextSize = 12;
constexpr int kHeadingSize = 14;
constexpr const char* kNotLoadedText = "This page could not be loaded.";
constexpr const char* kWhyText =
    "The game's page view does not fetch pages from the web. Open the address above in your web browser to see the page.";
}  // namespace

// --- CWebHost --------------------------------------------------------------

BOOL CWebHost::CreateHost(const RECT& rect, CWnd* pParent, UINT nID) {
    if (!CreateEx(0, "WebHost", "", 0, rect, pParent, nID)) return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CWebHost::Navigate(const char* pszUrl) {
    if (!pszUrl) return FALSE;
    const bool bBlank = strcasecmp(pszUrl, "about:blank") == 0;
    if (!bBlank && strncasecmp(pszUrl, "http://", 7) != 0 && strncasecmp(pszUrl, "https://", 8) != 0) return FALSE;
    m_strUrl = pszUrl;
    if (GetSafeHwnd()) ::InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
    return TRUE;
}

void CWebHost::OnPaint() {
    PAINTSTRUCT ps;
    if (!::BeginPaint(GetSafeHwnd(), &ps)) return;
    RECT rc;
    GetClientRect(&rc);
    CMyBitmap::ShowBlock(rc.left, rc.top, rc.right, rc.bottom, kPageFace);
    if (!m_strUrl.empty() && strcasecmp(m_strUrl.c_str(), "about:blank") != 0) PaintUnloadedPage(rc);
    ::EndPaint(GetSafeHwnd(), &ps);
}

// What a browser shows for a page it could not get: its address in the
// address bar and, below, that the page is not there and why.
void CWebHost::PaintUnloadedPage(const RECT& rc) {
    using namespace platform::gui;
    const RECT rcBar{rc.left, rc.top, rc.right, rc.top + kBarHeight};
    CMyBitmap::ShowBlock(rcBar.left, rcBar.top, rcBar.right, rcBar.bottom, kBarFace);
    const RECT rcField{rcBar.left + 4, rcBar.top + 3, rcBar.right - 4, rcBar.bottom - 3};
    DrawFramedBlock(rcField, kPageFace, kFieldFrame);
    // An address longer than the field is cut at a character, with "..." after it.
    const int nFieldWidth = rcField.right - rcField.left - 2 * kTextInset;
    std::string strShown = m_strUrl;
    if (CellWidth(strShown, kTextSize) > nFieldWidth) {
        // Room for the dots comes off before wrapping, so that text and dots share the field; a
        // field narrower than the dots gives 0, not a negative width.
        const int nKeep = std::max(0, nFieldWidth - CellWidth("...", kTextSize));
        const std::vector<std::string> cut = WrapLines(strShown, nKeep, kTextSize);
        strShown = (cut.empty() ? std::string() : cut.front()) + "...";
    }
    DrawTextLine(rcField.left + kTextInset, rcField.top + (rcField.bottom - rcField.top - kTextSize) / 2, strShown,
                 kAddressColour, kTextSize);

    const int nLeft = rc.left + kPageMargin;
    const int nWidth = std::max(0, static_cast<int>(rc.right - rc.left) - 2 * kPageMargin);
    int y = rcBar.bottom + kPageMargin;
    for (const std::string& line : WrapLines(kNotLoadedText, nWidth, kHeadingSize)) {
        // A line that would cross the bottom edge ends the whole painting, reason text included.
        // With rc.top at 0 the heading starts at 26 + 16 = 42, so it needs a height of at least
        // 56.
        if (y + kHeadingSize > rc.bottom) return;
        DrawTextLine(nLeft, y, line, kHeadingColour, kHeadingSize);
        y += kHeadingSize + kLineGap;
    }
    y += kLineGap;
    for (const std::string& line : WrapLines(kWhyText, nWidth, kTextSize)) {
        if (y + kTextSize > rc.bottom) return;
        DrawTextLine(nLeft, y, line, kReasonColour, kTextSize);
        y += kTextSize + kLineGap;
    }
}

// --- CMediaHost ------------------------------------------------------------

CMediaHost::~CMediaHost() { m_sink = nullptr; }

BOOL CMediaHost::CreateHost(const RECT& rect, CWnd* pParent, UINT nID) {
    if (!CreateEx(0, "MediaHost", "", 0, rect, pParent, nID)) return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

// "media 1500", then the end, a line break or a blank, gives 1500. "media 15x" gives -1, as do
// lengths below 0 or above 86400000; strtol clamps a number too big for long, which then fails the
// same range check.
int CMediaHost::ReadLength(const char* pszPath) {
    std::string strBytes;
    if (!pszPath || !pszPath[0] || !platform::ReadWholeFile(pszPath, strBytes, kMediaMaxFile)) return -1;
    if (strBytes.compare(0, 6, "media ") != 0) return -1;
    char* pEnd = nullptr;
    const long nMs = std::strtol(strBytes.c_str() + 6, &pEnd, 10);
    if (pEnd == strBytes.c_str() + 6 || nMs < 0 || nMs > MAX_LENGTH_MS) return -1;
    if (*pEnd && *pEnd != '\n' && *pEnd != '\r' && *pEnd != ' ') return -1;
    return static_cast<int>(nMs);
}

void CMediaHost::SetURL(const char* pszUrl) {
    // Ends the earlier file without a report, so its timer cannot stop the new one.
    Close();
    m_strUrl = pszUrl ? pszUrl : "";
    const int nLength = ReadLength(m_strUrl.c_str());
    if (nLength < 0 || !GetSafeHwnd()) {
        Report(STATE_STOPPED);
        return;
    }
    // Flag and timer are set before the report, because the handler may call Close or SetURL and
    // its outcome must stand. A length of 0 becomes 1 ms, so the end still comes through OnTimer.
    m_bPlaying = TRUE;
    SetTimer(END_TIMER, static_cast<UINT>(nLength > 0 ? nLength : 1));
    Report(STATE_PLAYING);
}

void CMediaHost::Close() {
    m_bPlaying = FALSE;
    if (GetSafeHwnd()) KillTimer(END_TIMER);
}

void CMediaHost::OnTimer(UINT_PTR nIDEvent) {
    // A tick that arrives after Close finds m_bPlaying false and is dropped.
    if (nIDEvent != END_TIMER || !m_bPlaying) return;
    Close();
    Report(STATE_STOPPED);
}

void CMediaHost::Report(int nState) {
    if (m_sink) {
        // A copy: the handler may close the window that owns this host.
        StateSink sink = m_sink;
        sink(nState);
    }
}
