/*
 * Draws and runs two game-styled controls, a push button and a check box with several states, on
 * top of ordinary child windows. SetSkin records the place and picture names; WindowProc then only
 * changes state (the button's frame, the check's value) and reports clicks to the parent, while
 * Show, called for each drawing pass, turns that state into pictures, captions, tips and effects.
 * Both share the helpers at the top, above all TipDue, which times the tip and the late hover
 * effect from one call per drawing pass. Positions are kept relative to the dialog, and Show adds
 * the dialog's own place to get drawing coordinates.
 */
#include "gui/MyButton.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "gui/ControlPicture.h"
#include "gui/GuiConfig.h"
#include "map/GameMap.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/core/Clock.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/MyShellDlg.h"
#include "ui/tasks/BeginnerTaskManager.h"

extern CGuiConfig g_objGuiConfig;

namespace {

constexpr DWORD kTipSecondColor = 0xffffff00;
constexpr int kPlainTipFontSize = 12;

// A caption in the button's colour and size, styled by the current set-up
// record: its first value, its style flag (a shadow when set), its effect
// colour and its caption font, the effect moved by (1, 1).
void ShowCaptionText(int nX, int nY, DWORD dwColor, const char* pszText, int nFontSize) {
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::CSetupTable* pTable = pClient ? pClient->QuerySetupData() : nullptr;
    const platform::data::CSetupInfo* pSetup = pTable ? pTable->GetCurrent() : nullptr;
    // Without a current set-up record the caption is still drawn, in the plain default style.
    if (!pSetup) {
        CMyBitmap::ShowString(nX, nY, dwColor, pszText, nullptr, nFontSize);
        return;
    }
    const char* pszFont = pSetup->strCaptionFont.empty() ? nullptr : pSetup->strCaptionFont.c_str();
    CMyBitmap::ShowString(nX, nY, dwColor, pszText, pszFont, nFontSize, static_cast<int>(pSetup->dwWord0),
                          pSetup->dwWord1 != 0 ? _TEXT_STYLE_SHADOW : _TEXT_STYLE_NORMAL, pSetup->dwWord2, CMyPos{1, 1});
}

int FrameCountOf(const char* pszTitle) {
    platform::data::IDataAni* pAni = ControlPicture(pszTitle);
    return pAni ? pAni->GetFrameAmount() : 0;
}

void CopyName63(char* pszDest, const char* pszSrc) {
    // The destination must hold 64 bytes. Clearing all of them and copying at most 63 keeps the
    // name terminated, and a null source gives an empty name.
    std::memset(pszDest, 0, 64);
    if (pszSrc) CopyDBCSString(pszDest, pszSrc, 63);
}

BOOL IsNullName(const char* pszName) { return !pszName || !pszName[0] || strcasecmp(pszName, "NULL") == 0; }

BOOL CursorInWindow(const CWnd& wnd) {
    if (!wnd.GetSafeHwnd()) return FALSE;
    POINT pt{0, 0};
    GetCursorPos(&pt);
    RECT rc{0, 0, 0, 0};
    wnd.GetWindowRect(&rc);
    // Both points are in screen coordinates. The right and bottom edges lie outside, so two
    // controls that touch never both count as hovered.
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom ? TRUE : FALSE;
}

void PlayLayoutSound(CWnd* pWnd, const char* pszKey) {
    const char* pszSound = g_objGuiConfig.GetLayoutString(pWnd, pWnd->GetDlgCtrlID(), pszKey);
    if (!pszSound || !pszSound[0]) return;
    if (IRoleData* pRoleData = RoleDataQuery()) pRoleData->PlaySound(pszSound);
}

void AddEffectOnce(CGameEffectSet& effects, const char* pszName) {
    // Mouse moves arrive in a stream; without the test each one would add the same effect again.
    if (!effects.Test(pszName)) effects.Add(pszName);
}

// The mouse-move effects of kinds 1 to 3.
void AddMoveEffect(CGameEffectSet& effects, BYTE ucKind) {
    static const char* const kNames[] = {"interface007", "interface008", "interface009"};
    if (ucKind >= 1 && ucKind <= 3) AddEffectOnce(effects, kNames[ucKind - 1]);
}

// Once the deadline passed while hovering: kinds 2 and 3 add their late effect.
void StepHoverEffect(CGameEffectSet& effects, BYTE ucKind, DWORD& dwDeadline) {
    // A deadline of 0 means nothing is pending. It is cleared below once it has passed, so the
    // late effect is added once per hover.
    if (dwDeadline == 0 || timeGetTime() < dwDeadline) return;
    if (ucKind == 2) AddEffectOnce(effects, "interface014");
    if (ucKind == 3) AddEffectOnce(effects, "interface015");
    dwDeadline = 0;
}

// Returns FALSE while nothing is to be drawn; handles arming and the effect deadline.
BOOL TipDue(MyCtrlTip& tip, BOOL bHover, CGameEffectSet& effects, BYTE ucKind, DWORD& dwDeadline) {
    // Reset on each call, so the rectangle stays empty whenever no tip is drawn. The states then
    // run: outside arms the tip, the first hovering call notes the time and disarms it, and later
    // calls wait until TIP_DELAY_MS has gone by.
    tip.rcShown = RECT{0, 0, 0, 0};
    if (!bHover) {
        tip.bArmed = TRUE;
        return FALSE;
    }
    if (tip.bArmed) {
        if (!tip.strText.empty()) tip.dwHoverStart = timeGetTime();
        // Set even when there is no tip text, because the late effect does not depend on a tip. A
        // new hover overwrites a deadline left over from the last one.
        dwDeadline = timeGetTime() + CMyButton::HOVER_EFFECT_MS;
        tip.bArmed = FALSE;
        return FALSE;
    }
    StepHoverEffect(effects, ucKind, dwDeadline);
    return !tip.strText.empty() && timeGetTime() - tip.dwHoverStart >= CMyButton::TIP_DELAY_MS;
}

void ShowStretched(const char* pszTitle, int nFrame, int x, int y, int w, int h) {
    if (platform::data::IDataAni* pAni = ControlPicture(pszTitle)) pAni->ShowEx(nFrame, x, y, nullptr, w, h, 255, 0);
}

// The nine-piece frame around a block (corners at their size, the rest stretched).
void ShowNinePieces(const char* pszTitle, const RECT& rc) {
    platform::data::IDataAni* pAni = ControlPicture(pszTitle);
    // Frames 0 to 8 are the pieces row by row, and frame 0 gives the corner size for all four
    // corners. With corners 12 wide, a block 100 wide gets a middle piece of 76; a block narrower
    // than two corners gets a middle of 0 instead of a negative width.
    if (!pAni || pAni->GetFrameAmount() < 9) return;
    int cw = 0, ch = 0;
    pAni->GetSize(0, cw, ch);
    const int xs[3] = {rc.left, rc.left + cw, rc.right - cw};
    const int ys[3] = {rc.top, rc.top + ch, rc.bottom - ch};
    const int ws[3] = {cw, std::max(0, static_cast<int>(rc.right - rc.left) - 2 * cw), cw};
    const int hs[3] = {ch, std::max(0, static_cast<int>(rc.bottom - rc.top) - 2 * ch), ch};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) pAni->ShowEx(r * 3 + c, xs[c], ys[r], nullptr, ws[c], hs[r], 255, 0);
}

// The two-line forms ("#": both at the left edge; "$": the second centred in
// yellow). Returns FALSE for a text with neither mark.
BOOL SplitTwoLines(const std::string& strText, std::string& strFirst, std::string& strSecond, bool& bCentred) {
    // A "#" anywhere wins over a "$", even one that stands earlier. "Heal$50 gold" gives "Heal"
    // and a centred "50 gold", while "a$b#c" gives "a$b" and "c", not centred. Only the first mark
    // found splits the text.
    size_t nMark = strText.find('#');
    bCentred = false;
    if (nMark == std::string::npos) {
        nMark = strText.find('$');
        if (nMark == std::string::npos) return FALSE;
        bCentred = true;
    }
    strFirst = strText.substr(0, nMark);
    strSecond = strText.substr(nMark + 1);
    return TRUE;
}

void ShowTwoLines(const MyCtrlTip& tip, const std::string& strFirst, const std::string& strSecond, bool bCentred,
                  int x, int y, int W, int H, int nFontSize) {
    // W and H are the size of the first line alone; the box is two such lines high with a margin
    // of 5 on each side.
    ShowStretched("DialogNorMsg", 0, x - 5, y - 5, W + 10, 2 * H + 10);
    CMyBitmap::ShowString(x, y, tip.dwColor, strFirst.c_str(), nullptr, nFontSize);
    if (bCentred) {
        const int W2 = CMyBitmap::CalcuTextExtent(strSecond.c_str(), nullptr, nFontSize).iWidth;
        CMyBitmap::ShowString(x + (W - W2) / 2, y + H, kTipSecondColor, strSecond.c_str(), nullptr, nFontSize);
    } else {
        CMyBitmap::ShowString(x, y + H, tip.dwColor, strSecond.c_str(), nullptr, nFontSize);
    }
}

int ScreenWidth() { return CMyBitmap::GetScreenSize().iWidth; }

// The title aid's text for the watched window.
void NoteTitleAid(CWnd* pWnd, const char* pszKind, const char* pszBackground, const char* pszAni) {
    // Only the window being watched writes the text, so the other controls drawn in the same pass
    // do not overwrite it.
    if (!g_objGuiConfig.IsTitleAid() || g_objGuiConfig.GetTitleAidWnd() != pWnd->GetSafeHwnd()) return;
    char szText[256];
    if (IsNullName(pszBackground))
        std::snprintf(szText, sizeof szText, "%s=[%s]", pszKind, pszAni);
    else
        std::snprintf(szText, sizeof szText, "All=[Back=%s; %s=%s]", pszBackground, pszKind, pszAni);
    g_objGuiConfig.SetTitleAidText(szText);
}

void ForwardMouseMove(CWnd* pWnd, WPARAM wParam, LPARAM lParam, int nCtrlX, int nCtrlY) {
    CWnd* pParent = pWnd->GetParent();
    if (!pParent) return;
    // Moves the point from the control's client area to the parent's. The casts to short keep
    // negative coordinates: a low word of 0xFFFE is -2, and with the control at 30 the parent gets
    // 28.
    const int x = static_cast<short>(LOWORD(lParam)) + nCtrlX;
    const int y = static_cast<short>(HIWORD(lParam)) + nCtrlY;
    pParent->PostMessage(WM_MOUSEMOVE, wParam, static_cast<LPARAM>((x & 0xFFFF) | ((y & 0xFFFF) << 16)));
}

}  // namespace

// --- CMyButton -----------------------------------------------------------

BOOL CMyButton::SetSkin(int nDlgX, int nDlgY, const char* pszAni, const char* pszBackground, int nPressMode) {
    std::string strSkin;
    // The layout is applied before the place is taken, so the recorded place is the one the window
    // has afterwards. A skin name from the layout wins over pszAni.
    g_objGuiConfig.ApplyWindowLayout(this, GetDlgCtrlID(), strSkin);
    TakeCtrlPlace(this, nDlgX, nDlgY, m_nCtrlX, m_nCtrlY, m_nWidth, m_nHeight);
    m_nPressMode = nPressMode;
    // A null background keeps the name set earlier, whereas a null pszAni without a layout skin
    // empties the picture name.
    if (pszBackground) CopyName63(m_szBackground, pszBackground);
    CopyName63(m_szAni, strSkin.empty() ? pszAni : strSkin.c_str());
    if (g_objGuiConfig.IsCreateAll()) g_objGuiConfig.WriteSkinName(this, GetDlgCtrlID(), pszAni);
    return TRUE;
}

void CMyButton::RetakePlace(int nDlgX, int nDlgY) {
    TakeCtrlPlace(this, nDlgX, nDlgY, m_nCtrlX, m_nCtrlY, m_nWidth, m_nHeight);
}

void CMyButton::SetAniName(const char* pszName) { CopyName63(m_szAni, pszName); }

void CMyButton::SetOverlayName(const char* pszName) { CopyName63(m_szOverlay, pszName); }

void CMyButton::SetPosition(int x, int y) {
    m_nCtrlX = x;
    m_nCtrlY = y;
    // The recorded place changes even while no window exists; only the move itself needs a handle.
    if (GetSafeHwnd()) CWnd::MoveWindow(x, y, m_nWidth, m_nHeight, FALSE);
}

BOOL CMyButton::IsCursorOver() const { return CursorInWindow(*this); }

int CMyButton::PictureFrames() const { return FrameCountOf(m_szAni); }

void CMyButton::Show(int nDlgX, int nDlgY) {
    // Counts calls, including those that return early because the window is missing or hidden. The
    // shown frame stays -1 until a picture frame is drawn.
    ++m_nShowCount;
    m_nShownFrame = -1;
    if (!GetSafeHwnd() || !IsWindowVisible()) return;
    NoteTitleAid(this, "Button", m_szBackground, m_szAni);
    m_nDrawX = nDlgX + m_nCtrlX;
    m_nDrawY = nDlgY + m_nCtrlY;
    const BOOL bOver = IsCursorOver();
    if (m_bCaptionMode) {
        char szText[64] = {};
        CopyDBCSString(szText, GetWindowText().c_str(), 63);
        // The idle caption is drawn twice, one pixel apart, which makes it look bolder; in the
        // other frames it is drawn once, so a press is visible without a picture.
        if (m_nFrame == 0) ShowCaptionText(m_nDrawX + 1, m_nDrawY, m_dwCaptionColor, szText, m_nCaptionFontSize);
        ShowCaptionText(m_nDrawX, m_nDrawY, m_dwCaptionColor, szText, m_nCaptionFontSize);
    } else {
        if (platform::data::IDataAni* pBack = ControlPicture(m_szBackground))
            pBack->Show(0, m_nDrawX + m_nPicOffsetX + m_nBackOffsetX - 2, m_nDrawY + m_nPicOffsetY + m_nBackOffsetY - 2,
                        255, 0);
        if (platform::data::IDataAni* pAni = ControlPicture(m_szAni)) {
            const int nFrames = pAni->GetFrameAmount();
            if (nFrames > 0) {
                // Hovering borrows frame 2, but only for an enabled idle button whose picture has
                // at least three frames.
                if (IsWindowEnabled() && bOver && nFrames > 2 && m_nFrame == 0) {
                    m_nShownFrame = 2;
                    pAni->Show(2, m_nDrawX, m_nDrawY, 255, 0);
                } else {
                    // The modulo keeps short pictures drawable: disabled frame 3 is shown as 3
                    // with four frames, as 1 with two and as 0 with one or three.
                    m_nShownFrame = m_nFrame % nFrames;
                    pAni->Show(m_nShownFrame, m_nDrawX + m_nPicOffsetX, m_nDrawY + m_nPicOffsetY, 255, 0);
                }
            }
        }
        // The parent is told once per entry, not on every drawing pass; the flag is cleared when
        // the cursor leaves. A button in caption mode reaches neither this notice nor the tip.
        if (bOver && !m_bHoverNotice) {
            m_bHoverNotice = TRUE;
            if (CWnd* pParent = GetParent()) pParent->PostMessage(WM_MYBTN_HOVER, 0, 0);
        } else if (!bOver) {
            m_bHoverNotice = FALSE;
        }
        if (bOver && m_szOverlay[0]) {
            if (platform::data::IDataAni* pOverlay = ControlPicture(m_szOverlay)) {
                const RECT rcPart{0, 0, m_nWidth, m_nHeight};
                pOverlay->ShowEx(0, m_nDrawX + m_nPicOffsetX, m_nDrawY + m_nPicOffsetY, &rcPart, m_nWidth, m_nHeight,
                                 255, 0);
            }
        }
        ShowTip();
    }
    ShowEffect();
}

void CMyButton::ShowTip() {
    const BOOL bHover = IsWindowEnabled() && IsCursorOver();
    if (!TipDue(m_tip, bHover, m_objEffect, m_ucEffectKind, m_dwEffectDeadline)) return;
    const int nScreenW = ScreenWidth();
    std::string strFirst, strSecond;
    bool bCentred = false;
    if (SplitTwoLines(m_tip.strText, strFirst, strSecond, bCentred)) {
        // The two-line tip is centred above the button and pushed back from the right screen edge.
        // With W 60, H 12 and an 80 by 20 button at (100, 20), x is 110 but y is 20 - 36 = -16, so
        // the tip moves to the left side at (28, 18). If the left side has no room either, it
        // starts 12 inside the button's left edge.
        const CMySize size = CMyBitmap::CalcuTextExtent(strFirst.c_str(), nullptr, m_nCaptionFontSize);
        const int W = size.iWidth, H = size.iHeight;
        int x = m_nDrawX + (m_nWidth - W) / 2;
        if (x + W > nScreenW) x = nScreenW - W;
        int y = m_nDrawY - (2 * H + 12);
        if (y < 0) {
            y = m_nDrawY + m_nHeight / 2 - H;
            x = m_nDrawX - W - 12;
            if (x < 0) x = m_nDrawX + 12;
        }
        // The offsets are added after the screen checks, so they shift the tip from wherever those
        // checks placed it.
        x += m_nTipOffsetX;
        y += m_nTipOffsetY;
        ShowTwoLines(m_tip, strFirst, strSecond, bCentred, x, y, W, H, m_nCaptionFontSize);
        m_tip.rcShown = RECT{x, y, x + W, y + 2 * H};
        return;
    }
    std::vector<std::string> vecLine;
    SplitByLineMark(m_tip.strText, vecLine);
    if (vecLine.empty()) return;
    int nMaxW = 0, nFontH = 0;
    for (const std::string& strLine : vecLine) {
        const CMySize size = CMyBitmap::CalcuTextExtent(strLine.c_str(), nullptr, kPlainTipFontSize);
        nMaxW = std::max(nMaxW, size.iWidth);
        nFontH = std::max(nFontH, size.iHeight);
    }
    const int nLineH = nFontH + 1;
    // Three lines of height 12 give a line step of 13 and a block of 3 * 13 + 8 = 47; a widest
    // line of 90 gives a block width of 100.
    const int nBlockH = static_cast<int>(vecLine.size()) * nLineH + 8;
    const int nBlockW = nMaxW + 10;
    int x = m_nDrawX + m_nWidth / 2 - nBlockW / 2;
    // The left edge is checked last and so takes priority: a block wider than the screen still
    // shows the start of its lines.
    if (x + nBlockW > nScreenW) x = nScreenW - nBlockW;
    if (x < 0) x = 0;
    int y = m_nDrawY - nBlockH;
    if (y < 0) y = m_nDrawY + nLineH;
    x += m_nTipOffsetX;
    y += m_nTipOffsetY;
    ShowNinePieces("AttributeM_TipBG", RECT{x - 12, y - 12, x + nBlockW + 12, y + nBlockH + 12});
    for (size_t i = 0; i < vecLine.size(); ++i)
        CMyBitmap::ShowString(x, y + 2 + static_cast<int>(i) * nLineH, m_tip.dwColor, vecLine[i].c_str(), nullptr,
                              kPlainTipFontSize, 0, _TEXT_STYLE_NORMAL, 0xff000000, CMyPos{1, 1});
    m_tip.rcShown = RECT{x, y, x + nBlockW, y + nBlockH};
}

void CMyButton::ShowEffect() {
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
    // The effect set is drawn in the map's background coordinates, so the place goes from screen
    // to world to background. Without a map, effects neither advance nor show.
    pMap->Screen2World(m_nCtrlX, m_nCtrlY, &nWorldX, &nWorldY);
    pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
    m_objEffect.Process();
    m_objEffect.Show(nBgX, nBgY);
}

void CMyButton::SetTipText(const char* pszText, DWORD dwColor) {
    // Null and the word "null" leave the present tip untouched. To switch a tip off, pass an empty
    // text, which TipDue never shows.
    if (!pszText || strcasecmp(pszText, "null") == 0) return;
    m_tip.strText = pszText;
    m_tip.dwColor = dwColor | 0xff000000;
    ++m_nTipSets;
}

void CMyButton::SetCaption(const char* pszText, DWORD dwColor) {
    SetWindowText(pszText ? pszText : "");
    m_bCaptionMode = TRUE;
    m_dwCaptionColor = dwColor | 0xff000000;
    ++m_nCaptionSets;
}

LRESULT CMyButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
        // Returning here keeps the key from the base class; the other messages handled below still
        // go on to it.
        if (wParam == VK_SPACE) return 0;  // no keyboard clicks
        break;
    // Frame 3 stands for disabled. Enabling returns to 0, which also drops a press that was under
    // way.
    case WM_ENABLE: m_nFrame = wParam ? 0 : 3; break;
    case WM_MOUSEMOVE:
        ForwardMouseMove(this, wParam, lParam, m_nCtrlX, m_nCtrlY);
        AddMoveEffect(m_objEffect, m_ucEffectKind);
        break;
    case WM_LBUTTONDOWN: {
        CWnd* pParent = GetParent();
        const int nDlgId = pParent ? pParent->GetDlgCtrlID() : 0;
        GetBeginnerTaskManager().OnControlClicked(nDlgId, GetDlgCtrlID());
        GetBeginnerTaskManager().OnButtonUp(nDlgId, GetDlgCtrlID());
        PlayLayoutSound(this, "Sound");
        // Arming again restarts the hover delay, so a tip that is showing disappears on the press
        // and comes back only after the full wait.
        m_tip.bArmed = TRUE;
        // The pressed look is frame 2 for press mode 0 with three or more frames, otherwise 1. The
        // release code accepts either value as pressed.
        m_nFrame = m_nPressMode == 0 && PictureFrames() > 2 ? 2 : 1;
        break;
    }
    case WM_LBUTTONUP: {
        PlayLayoutSound(this, "SoundUp");
        const intptr_t nLink = ::GetWindowLongPtrA(GetSafeHwnd(), GWLP_USERDATA);
        // The link number is the window's user data; 0 or less means no link. This command does
        // not depend on the click test below.
        if (m_bLink && nLink > 0) PostCmd(CMD_LINK, static_cast<DWORD>(nLink));
        // Read before the frame is reset, because the frame is the only record that the press
        // began on this button. Dragging off before releasing cancels the click through the cursor
        // test, and the frame still returns to idle.
        const BOOL bClick = m_nFrame == 1 || m_nFrame == 2;
        m_nFrame = 0;
        // The parent hears the click as from any button.
        if (bClick && IsCursorOver())
            if (CWnd* pParent = GetParent())
                pParent->PostMessage(WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID() & 0xFFFF),
                                     reinterpret_cast<LPARAM>(GetSafeHwnd()));
        break;
    }
    default: break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// --- CMyCheck ------------------------------------------------------------

BOOL CMyCheck::SetSkin(int nDlgX, int nDlgY, const char* pszAni, int nStates, const char* pszBackground) {
    std::string strSkin;
    g_objGuiConfig.ApplyWindowLayout(this, GetDlgCtrlID(), strSkin);
    TakeCtrlPlace(this, nDlgX, nDlgY, m_nCtrlX, m_nCtrlY, m_nWidth, m_nHeight);
    m_ucStates = static_cast<BYTE>(nStates);
    if (pszBackground) CopyName63(m_szBackground, pszBackground);
    CopyName63(m_szAni, strSkin.empty() ? pszAni : strSkin.c_str());
    m_bClickable = TRUE;
    // The size is taken from the frame of the current state, so the picture name has to be in
    // place first.
    if (platform::data::IDataAni* pAni = ControlPicture(m_szAni)) pAni->GetSize(m_ucCheck, m_nFrameWidth, m_nFrameHeight);
    if (g_objGuiConfig.IsCreateAll()) g_objGuiConfig.WriteSkinName(this, GetDlgCtrlID(), pszAni);
    return TRUE;
}

void CMyCheck::SetCheck(int nState) {
    // A state outside 0 to m_ucStates - 1 is ignored and the old one stays, so SetSkin, which sets
    // the number of states, has to come first.
    if (nState >= 0 && nState < m_ucStates) m_ucCheck = static_cast<BYTE>(nState);
}

void CMyCheck::SetTipText(const char* pszText, DWORD dwColor) {
    if (!pszText || strcasecmp(pszText, "null") == 0) return;
    m_tip.strText = pszText;
    m_tip.dwColor = dwColor | 0xff000000;
}

void CMyCheck::SetCaption(const char* pszText, DWORD dwColor) {
    SetWindowText(pszText ? pszText : "");
    m_bCaptionMode = TRUE;
    m_dwCaptionColor = dwColor | 0xff000000;
}

BOOL CMyCheck::IsCursorOver() const { return CursorInWindow(*this); }

void CMyCheck::Show(int nDlgX, int nDlgY) {
    m_nShownFrame = -1;
    if (!GetSafeHwnd() || !IsWindowVisible()) return;
    NoteTitleAid(this, "Check", m_szBackground, m_szAni);
    m_nDrawX = nDlgX + m_nCtrlX;
    m_nDrawY = nDlgY + m_nCtrlY;
    if (platform::data::IDataAni* pBack = ControlPicture(m_szBackground)) pBack->Show(0, m_nDrawX, m_nDrawY, 255, 0);
    if (platform::data::IDataAni* pAni = ControlPicture(m_szAni)) {
        int nFrame = m_ucCheck;
        // A third frame serves as the hover look only for a picture of exactly three frames, while
        // the box is unchecked and m_bHoverFrame is set.
        if (pAni->GetFrameAmount() == 3 && IsCursorOver() && m_ucCheck == 0 && m_bHoverFrame) nFrame = 2;
        // Unlike the button, a state beyond the last frame is not wrapped: nothing is drawn and
        // the shown frame stays -1.
        if (nFrame < pAni->GetFrameAmount()) {
            m_nShownFrame = nFrame;
            pAni->Show(nFrame, m_nDrawX, m_nDrawY, 255, 0);
        }
    }
    // Here the caption comes on top of the picture and does not replace it. It is centred in the
    // control: a text 50 wide in a width of 80 starts 15 in.
    if (m_bCaptionMode) {
        char szText[64] = {};
        CopyDBCSString(szText, GetWindowText().c_str(), 63);
        const CMySize size = CMyBitmap::CalcuTextExtent(szText);
        const int x = m_nDrawX + (m_nWidth - size.iWidth) / 2;
        const int y = m_nDrawY + (m_nHeight - size.iHeight) / 2;
        // Drawn before the text so that the highlight of state 1 lies behind it.
        if (m_ucCheck == 1) CMyBitmap::ShowBlock(x, y, x + size.iWidth, y + size.iHeight, 0xc00000ff);
        CMyBitmap::ShowString(x, y, m_dwCaptionColor | 0xff000000, szText);
    }
    ShowTip();
    if (CGameMap* pMap = GetGameMap()) {
        int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
        pMap->Screen2World(m_nDrawX, m_nDrawY, &nWorldX, &nWorldY);
        pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
        m_objEffect.Process();
        m_objEffect.Show(nBgX, nBgY);
    }
}

void CMyCheck::ShowTip() {
    const BOOL bHover = IsWindowEnabled() && IsCursorOver();
    if (!TipDue(m_tip, bHover, m_objEffect, m_ucEffectKind, m_dwEffectDeadline)) return;
    const int nScreenW = ScreenWidth();
    std::string strFirst, strSecond;
    bool bCentred = false;
    const bool bTwo = SplitTwoLines(m_tip.strText, strFirst, strSecond, bCentred) != FALSE;
    // An unmarked text is treated as one line, so both forms share the placement below.
    if (!bTwo) strFirst = m_tip.strText;
    const CMySize size = CMyBitmap::CalcuTextExtent(strFirst.c_str());
    const int W = size.iWidth, H = size.iHeight;
    const int nBoxH = bTwo ? 2 * H : H;
    int x = m_nDrawX + (m_nWidth - W) / 2;
    if (x + W > nScreenW) x = nScreenW - W;
    int y = m_nDrawY - nBoxH - 12;
    // With no room above, the tip goes below the control. For H 12 and a control 20 high at y 10,
    // one line gives 10 - 24 = -14, so y becomes 10 + 20 + 12 = 42.
    if (y < 0) y = m_nDrawY + m_nHeight + 12;
    if (bTwo) {
        ShowTwoLines(m_tip, strFirst, strSecond, bCentred, x, y, W, H, 0);
    } else {
        ShowStretched("DialogNorMsg", 0, x - 5, y - 5, W + 10, H + 10);
        CMyBitmap::ShowString(x, y, m_tip.dwColor, strFirst.c_str());
    }
    m_tip.rcShown = RECT{x, y, x + W, y + nBoxH};
}

LRESULT CMyCheck::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == VK_SPACE) return 0;
        break;
    case WM_MOUSEMOVE:
        ForwardMouseMove(this, wParam, lParam, m_nCtrlX, m_nCtrlY);
        AddMoveEffect(m_objEffect, m_ucEffectKind);
        break;
    case WM_LBUTTONDOWN:
        PlayLayoutSound(this, "Sound");
        // Each press steps to the next state and wraps: with three states 2 is followed by 0. The
        // test for more than 0 states also guards the modulo against dividing by zero.
        if (m_bClickable && m_ucStates > 0) m_ucCheck = static_cast<BYTE>((m_ucCheck + 1) % m_ucStates);
        break;
    // The state already changed on the press, so a parent that reads it on this command sees the
    // new value. The command is posted, not sent, and so is handled after this message returns.
    case WM_LBUTTONUP:
        // The parent hears the click as from any check button.
        if (m_bClickable && IsCursorOver())
            if (CWnd* pParent = GetParent())
                pParent->PostMessage(WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID() & 0xFFFF),
                                     reinterpret_cast<LPARAM>(GetSafeHwnd()));
        break;
    default: break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
