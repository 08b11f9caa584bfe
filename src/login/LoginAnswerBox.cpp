#include "login/LoginAnswerBox.h"

#include <algorithm>
#include <vector>

#include "chat/ChatText.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiDraw.h"
#include "platform/mfc/Paint.h"
#include "platform/ui/WindowAttributes.h"
#include "platform/ui/WindowRect.h"

namespace {

constexpr UINT kAnswerBoxId = 1301;
constexpr DWORD kBoxFill = 0xff182434;
constexpr DWORD kBoxFrame = 0xffe8c060;
constexpr DWORD kTextColour = 0xffffff;

std::vector<std::string> AnswerLines(const std::string& strText) {
    std::vector<std::string> lines;
    SplitTextByWidth(strText.c_str(), CLoginAnswerBox::CHARS_A_LINE, lines);
    if (lines.size() > CLoginAnswerBox::MAX_LINES) lines.resize(CLoginAnswerBox::MAX_LINES);
    return lines;
}

}  // namespace

void CLoginAnswerBox::ShowAnswer(HWND hParent, const std::string& strText) {
    m_strText = strText;
    if (!hParent) return;
    const int nLines = std::max<int>(1, static_cast<int>(AnswerLines(m_strText).size()));
    RECT rcParent{0, 0, 0, 0};
    ::GetClientRect(hParent, &rcParent);
    const int nHeight = 2 * PAD + nLines * LINE_HEIGHT;
    const int x = (rcParent.right - rcParent.left - WIDTH) / 2;
    // Below the middle of the screen, where the login panel ends.
    const int y = (rcParent.bottom - rcParent.top) * 4 / 5;
    if (!GetSafeHwnd()) {
        platform::mfc::InstallPaintComposer();
        if (!CreateEx(0, "LoginAnswer", "", 0, RECT{x, y, x + WIDTH, y + nHeight}, nullptr, kAnswerBoxId)) return;
    }
    ::SetParent(GetSafeHwnd(), hParent);
    ::SetWindowPos(GetSafeHwnd(), HWND_TOP, x, y, WIDTH, nHeight, 0);
    InvalidateRect(GetSafeHwnd(), nullptr, FALSE);
    ShowWindow(SW_SHOW);
}

void CLoginAnswerBox::Hide() {
    m_strText.clear();
    if (GetSafeHwnd()) ShowWindow(SW_HIDE);
}

BOOL CLoginAnswerBox::IsShown() const { return GetSafeHwnd() && ::IsWindowVisible(GetSafeHwnd()); }

void CLoginAnswerBox::OnPaint() {
    PAINTSTRUCT ps;
    if (!BeginPaint(GetSafeHwnd(), &ps)) return;
    platform::gui::DrawFramedBlock(ps.rcPaint, kBoxFill, kBoxFrame);
    int y = PAD;
    for (const std::string& strLine : AnswerLines(m_strText)) {
        platform::gui::DrawTextLine(PAD, y, strLine, kTextColour, 0);
        y += LINE_HEIGHT;
    }
    EndPaint(GetSafeHwnd(), &ps);
}

// The box's OK: a click anywhere on it.
void CLoginAnswerBox::OnLButtonUp(UINT, CPoint) { Hide(); }
