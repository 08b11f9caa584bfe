#include "platform/mfc/MediaHosts.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/Files.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiDraw.h"
#include "platform/mfc/Paint.h"

namespace {
constexpr size_t kMediaMaxFile = 4096;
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
    // A white page; the address it shows on its first line (none for a blank page).
    CMyBitmap::ShowBlock(rc.left, rc.top, rc.right, rc.bottom, 0xffffffff);
    if (!m_strUrl.empty() && strcasecmp(m_strUrl.c_str(), "about:blank") != 0)
        platform::gui::DrawTextLine(rc.left + 6, rc.top + 6, m_strUrl, 0x404040, 0);
    ::EndPaint(GetSafeHwnd(), &ps);
}

// --- CMediaHost ------------------------------------------------------------

CMediaHost::~CMediaHost() { m_sink = nullptr; }

BOOL CMediaHost::CreateHost(const RECT& rect, CWnd* pParent, UINT nID) {
    if (!CreateEx(0, "MediaHost", "", 0, rect, pParent, nID)) return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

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
    Close();
    m_strUrl = pszUrl ? pszUrl : "";
    const int nLength = ReadLength(m_strUrl.c_str());
    if (nLength < 0 || !GetSafeHwnd()) {
        Report(STATE_STOPPED);
        return;
    }
    m_bPlaying = TRUE;
    SetTimer(END_TIMER, static_cast<UINT>(nLength > 0 ? nLength : 1));
    Report(STATE_PLAYING);
}

void CMediaHost::Close() {
    m_bPlaying = FALSE;
    if (GetSafeHwnd()) KillTimer(END_TIMER);
}

void CMediaHost::OnTimer(UINT_PTR nIDEvent) {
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
