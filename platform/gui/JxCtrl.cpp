#include "platform/gui/JxCtrl.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Gbk.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiDraw.h"
#include "platform/gui/JxDialog.h"
#include "platform/gui/LayoutPlace.h"
#include "platform/gui/TextLines.h"

CJxCtrl::CJxCtrl() = default;

CJxCtrl::~CJxCtrl() {
    if (CJxDialog* dlg = GetParentDlg()) dlg->RemoveCtrl(this);
}

CJxDialog* CJxCtrl::GetParentDlg() const { return dynamic_cast<CJxDialog*>(m_pParent); }

void CJxCtrl::SetupFromTemplate(const platform::gui::CtrlTemplate& entry, CJxDialog* pDlg) {
    m_nID = entry.nId;
    SetParentWnd(pDlg);
    m_strText = entry.strCaption;
    m_bLaidOut = FALSE;
}

BOOL CJxCtrl::Init(IDiZarMgr* pMgr) {
    BOOL ok = CJxBaseWindow::Init(pMgr);
    if (m_bLaidOut || !m_pMgr) return ok;
    m_bLaidOut = TRUE;
    if (CJxDialog* dlg = GetParentDlg()) {
        SetLayout(m_pMgr->GetLayoutFile().GetCtrlLayout(dlg->GetID(), m_nID));
        const platform::gui::CtrlTemplate* entry = dlg->GetTemplate().FindCtrl(m_nID);
        RECT dlgRect;
        dlg->GetWindowRect(&dlgRect);
        RECT base = entry ? entry->rect : RECT{0, 0, 0, 0};
        SetHomeRect(platform::gui::PlaceFromLayout(base, GetLayout(), POINT{dlgRect.left, dlgRect.top}));
    }
    PreInitData();
    return ok;
}

BOOL CJxCtrl::PreInitData() {
    CJxBaseWindow::PreInitData();
    const platform::gui::CJxLayout* layout = GetLayout();
    if (!layout) return TRUE;
    int size = layout->GetInt("FontSize", 0);
    if (size > 0) SetFontSize(size / 2, size);
    m_dwFontColor = layout->GetHex("FontColor", m_dwFontColor) & 0xffffff;
    m_nFontFormat = layout->GetInt("Format", m_nFontFormat);
    m_bMultiLine = layout->GetInt("MultiLine", m_bMultiLine) != 0;
    m_bShowText = layout->GetInt("ShowText", m_bShowText) != 0;
    m_wLinePitch = static_cast<WORD>(std::clamp(layout->GetInt("LinePitch", m_wLinePitch), 0, 255));
    if (const char* tip = layout->GetValue("Tip")) SetTipShow(tip);
    if (const char* sound = layout->GetValue("Sound")) m_strSound = sound;
    return TRUE;
}

void CJxCtrl::SetWindowTextA(const char* text) { m_strText = text ? text : ""; }

int CJxCtrl::GetWindowTextA(char* buf, int size, int) const {
    if (!buf || size <= 0) return 0;
    return static_cast<int>(platform::CopyGbk(buf, static_cast<size_t>(size), m_strText.c_str()));
}

void CJxCtrl::SetFontSize(int nWidth, int nHeight) {
    m_Font.m_btFontWidth = static_cast<BYTE>(std::clamp(nWidth, 0, 255));
    m_Font.m_btFontHeight = static_cast<BYTE>(std::clamp(nHeight, 0, 255));
}

int CJxCtrl::GetTextHeight() const {
    return m_Font.m_btFontHeight ? m_Font.m_btFontHeight : CMyBitmap::GetFontSize();
}

int CJxCtrl::GetTextCharWidth() const {
    return m_Font.m_btFontHeight ? std::max(1, m_Font.m_btFontHeight / 2) : std::max(1, CMyBitmap::GetFontSize() / 2);
}

void CJxCtrl::SetTipShow(const char* text, DWORD color, const char* second) {
    m_strTip = text ? text : "";
    m_strTip2 = second ? second : "";
    m_dwTipColor = color;
}

void CJxCtrl::ShowTip() {
    if (m_strTip.empty() || !m_pMgr) return;
    std::vector<std::string> lines = platform::gui::SplitLines(m_strTip);
    if (!m_strTip2.empty()) {
        std::vector<std::string> more = platform::gui::SplitLines(m_strTip2);
        lines.insert(lines.end(), more.begin(), more.end());
    }
    const int size = CMyBitmap::GetFontSize();
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, platform::gui::TextWidth(line, size));
    const int height = static_cast<int>(lines.size()) * (size + 2);
    POINT cursor = m_pMgr->GetCursor();
    int x = cursor.x + 16;
    int y = cursor.y + 16;
    const int screenW = CMyBitmap::GetScreenWidth();
    const int screenH = CMyBitmap::GetScreenHeight();
    if (x + width + 8 > screenW) x = std::max(0, screenW - width - 8);
    if (y + height + 8 > screenH) y = std::max(0, cursor.y - height - 8);
    platform::gui::DrawFramedBlock(RECT{x, y, x + width + 8, y + height + 6}, platform::gui::kTipFill);
    DWORD color = m_dwTipColor == 0xFFFFFFFF ? 0xffffff : (m_dwTipColor & 0xffffff);
    for (size_t i = 0; i < lines.size(); ++i) {
        platform::gui::DrawTextLine(x + 4, y + 3 + static_cast<int>(i) * (size + 2), lines[i], color, size);
    }
}

void CJxCtrl::SetExplain(const char* text, int color) {
    m_strExplain = text ? text : "";
    m_nExplainColor = color;
}

std::string CJxCtrl::GetLayoutName() const {
    const CJxDialog* dlg = GetParentDlg();
    return std::to_string(dlg ? dlg->GetID() : 0) + "-" + std::to_string(m_nID);
}

void CJxCtrl::SaveLogicLook(LogicLook& look) const {
    CJxBaseWindow::SaveLogicLook(look);
    look.dwFontColor = m_dwFontColor;
}

void CJxCtrl::ApplyLogicLayout(const platform::gui::CJxLayout* pLayout) {
    CJxBaseWindow::ApplyLogicLayout(pLayout);
    m_dwFontColor = pLayout ? pLayout->GetHex("FontColor", m_dwFontColor) & 0xffffff : m_pLogicBase->dwFontColor;
}

void CJxCtrl::SetChecked(int nChecked) { m_nChecked = nChecked ? 1 : 0; }

void CJxCtrl::AdjustFrame() {
    if (m_bFrameHold) return;
    if (!m_bEnabled) {
        m_nCurFrame = 3;
    } else if (m_bPressed && m_bMouseOver) {
        m_nCurFrame = 1;
    } else if (m_nChecked && m_bAdjustStatus) {
        m_nCurFrame = 1;
    } else if (m_bMouseOver) {
        m_nCurFrame = 2;
    } else {
        m_nCurFrame = 0;
    }
}

BOOL CJxCtrl::Show() {
    if (!m_bVisible) return FALSE;
    AdjustFrame();
    ShowBgEffect();
    ShowBackGround();
    ShowContent();
    ShowFgEffect();
    if (!m_strExplain.empty()) {
        DWORD color = m_nExplainColor == -1 ? m_dwFontColor : static_cast<DWORD>(m_nExplainColor);
        platform::gui::DrawTextLine(m_rcWindow.left + m_ptExplainOffset.x, m_rcWindow.top + m_ptExplainOffset.y,
                                    m_strExplain, color & 0xffffff, GetTextHeight());
    }
    return TRUE;
}

void CJxCtrl::ShowContent() { ShowWindowText(); }

void CJxCtrl::ShowWindowText() {
    if (!m_bShowText || m_strText.empty()) return;
    DrawText(m_rcWindow, m_strText, m_bEnabled ? m_dwFontColor : 0x808080);
}

void CJxCtrl::ShowPlainBlock() {
    DWORD fill = platform::gui::kCtrlFill;
    switch (m_nCurFrame) {
    case 1: fill = platform::gui::kPressedFill; break;
    case 2: fill = platform::gui::kHoverFill; break;
    case 3: fill = platform::gui::kDisabledFill; break;
    default: break;
    }
    platform::gui::DrawFramedBlock(m_rcWindow, fill);
}

namespace {

using platform::gui::kTextInsetX;
using platform::gui::kTextInsetY;

// The inset of a line with `room` pixels to spare across its box: at most
// half the room, so a line that nearly fills the box stays inside it.
int LineInset(int room) { return std::clamp(room / 2, 0, kTextInsetX); }

int AlignedX(const RECT& rect, int lineWidth, int format) {
    const int width = rect.right - rect.left;
    if (format == JX_FORMAT_CENTER) return rect.left + (width - lineWidth) / 2;
    if (format == JX_FORMAT_RIGHT) return rect.right - lineWidth - LineInset(width - lineWidth);
    return rect.left + LineInset(width - lineWidth);
}

}  // namespace

void CJxCtrl::DrawText(const RECT& rect, const std::string& text, DWORD color) const {
    const int size = GetTextHeight();
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (!m_bMultiLine && text.find('\n') == std::string::npos) {
        // One line, centred in the height: drawn as it stands.
        const int y = rect.top + std::max(0, (height - size) / 2);
        platform::gui::DrawTextLine(AlignedX(rect, platform::gui::TextWidth(text, size), m_nFontFormat), y, text,
                                    color, size);
        return;
    }
    const int lineHeight = size + m_wLinePitch;
    auto blockHeight = [&](const std::vector<std::string>& lines) {
        return static_cast<int>(lines.size()) * lineHeight - static_cast<int>(m_wLinePitch);
    };
    // Wrapped text keeps its side insets when its lines still fit the box with them.
    std::vector<std::string> lines;
    if (m_bMultiLine) {
        lines = platform::gui::WrapLines(text, width - 2 * kTextInsetX, size);
        if (width <= 2 * kTextInsetX || blockHeight(lines) + kTextInsetY > height) {
            lines = platform::gui::WrapLines(text, width, size);
        }
    } else {
        lines = platform::gui::SplitLines(text);
    }
    int y = rect.top + platform::gui::TextBlockTop(height, blockHeight(lines), static_cast<int>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        if (y + size > rect.bottom && i > 0) break;
        platform::gui::DrawTextLine(AlignedX(rect, platform::gui::TextWidth(lines[i], size), m_nFontFormat), y,
                                    lines[i], color, size);
        y += lineHeight;
    }
}

void CJxCtrl::NotifyParent(WORD code) {
    if (CJxDialog* dlg = GetParentDlg()) {
        dlg->SendMessageA(WM_COMMAND, MAKELONG(static_cast<WORD>(m_nID), code),
                          static_cast<LPARAM>(reinterpret_cast<uintptr_t>(m_hWnd)));
    }
}
