/*
 * Shows a bar of timed icons beside an anchor button on the main window, with hover tips, blinking
 * and effects. The bar owns its items; Layout gives each a rectangle in main-window client pixels,
 * and drawing, hover tests and clicks all go by that rectangle. Show is the per-frame entry: it
 * draws the items, lets Refresh and SyncItems run, then creates or updates the anchor. A click on
 * the anchor arrives through a replaced window procedure and toggles between one row and the whole
 * list. Adding, removing and sorting do not place items, so Layout has to follow them.
 */
#include "gui/IconBar.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "gui/MyButton.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/mfc/Wnd.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr const char* kPictureExpanded = "PublicSelectU";
constexpr const char* kPictureCollapsed = "PublicSelectD";
constexpr DWORD kTextAnchorHint1 = 141428;
constexpr DWORD kTextAnchorHint2 = 141429;
constexpr DWORD kBlinkLineColor = 0xFFFF8888;
constexpr DWORD kWhite = 0xFFFFFFFF;

// The main window the anchors belong to; null before it exists.
CWnd* MainWindow() { return CWnd::FromHandle(g_hwnd.load()); }

// A screen point in main-window client pixels.
POINT ToMainClient(POINT pt) {
    // Before the main window exists the point stays in screen pixels.
    if (HWND hwnd = g_hwnd.load()) ScreenToClient(hwnd, &pt);
    return pt;
}

RECT ToMainClient(const RECT& rc) {
    const POINT lt = ToMainClient(POINT{rc.left, rc.top});
    return RECT{lt.x, lt.y, lt.x + (rc.right - rc.left), lt.y + (rc.bottom - rc.top)};
}

BOOL PointIn(const RECT& rc, POINT pt) {
    // The right and bottom edges are outside, so a point on the border of two adjoining icons hits
    // only one of them.
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom ? TRUE : FALSE;
}

// The first text preset of the current set-up record.
const platform::data::CSetupInfo* CurrentSetup() {
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::CSetupTable* pTable = pClient ? pClient->QuerySetupData() : nullptr;
    return pTable ? pTable->GetCurrent() : nullptr;
}

}  // namespace

// --- the item ---------------------------------------------------------------------

CIconTipText CIconTipText::FromSetup() {
    CIconTipText text;
    // Without a set-up record the text keeps the default values of its fields.
    if (const platform::data::CSetupInfo* pSetup = CurrentSetup()) {
        text.nFontValue = static_cast<int>(pSetup->dwWord0);
        text.nStyle = pSetup->dwWord1 != 0 ? _TEXT_STYLE_SHADOW : _TEXT_STYLE_NORMAL;
        text.dwEffectColor = pSetup->dwWord2;
        text.strFont = pSetup->strFontName;
    }
    return text;
}

void CIconTipText::Show(int nX, int nY, DWORD dwColor, const char* pszText) const {
    CMyBitmap::ShowString(nX, nY, dwColor, pszText, strFont.empty() ? nullptr : strFont.c_str(),
                          CIconBarItem::TIP_FONT_SIZE, nFontValue, nStyle, dwEffectColor, CMyPos{1, 1});
}

// The text style is taken once, when the item is made; the anchor's hints read the set-up again
// each time they are drawn.
CIconBarItem::CIconBarItem() : m_tipText(CIconTipText::FromSetup()) {}

CIconBarItem::~CIconBarItem() = default;

void CIconBarItem::ShowFrame(int nFrame, int nMode) {
    IRoleData* pRoleData = RoleDataQuery();
    platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryInfo86(m_info.strPicture.c_str(), nMode) : nullptr;
    if (pAni) pAni->Show(nFrame, m_rcIcon.left, m_rcIcon.top, 0, 0);
}

void CIconBarItem::Show() {
    IRoleData* pRoleData = RoleDataQuery();
    platform::data::IDataAni* pAni = pRoleData ? pRoleData->QueryInfo86(m_info.strPicture.c_str(), 0) : nullptr;
    // An animation without frames is skipped, since the frame count is the divisor below.
    if (!pAni || pAni->GetFrameAmount() <= 0) return;
    // The frame follows the system clock at 100 ms a step: with 8 frames, time 12350 gives 123 % 8
    // = 3. Icons with equal frame counts therefore run in step.
    const int nFrame = static_cast<int>((timeGetTime() / 100) % static_cast<DWORD>(pAni->GetFrameAmount()));
    pAni->Show(nFrame, m_rcIcon.left, m_rcIcon.top, 0, 0);
}

void CIconBarItem::ShowBlink() {
    // The qualified call runs this class's own animation even where a derived class has its own
    // Show, so such a Show can use this method without calling itself.
    if (m_bBlink)
        CIconBarItem::Show();
    else
        ShowFrame(0);
}

BOOL CIconBarItem::IsMouseOver() const {
    POINT pt{0, 0};
    if (!GetCursorPos(&pt)) return FALSE;
    return PointIn(m_rcIcon, ToMainClient(pt));
}

// Kind 1 holds milliseconds and kind 2 a packed decimal, so each is compared with a limit in its
// own form. Other kinds keep the flag they have.
void CIconBarItem::UpdateBlink() {
    if (m_info.nKind == 1) m_bBlink = m_dwTime <= BLINK_MS_LEFT ? TRUE : FALSE;
    if (m_info.nKind == 2) m_bBlink = m_dwTime <= BLINK_PACKED_LEFT ? TRUE : FALSE;
}

void CIconBarItem::AddValueLine() {
    const DWORD t = m_dwTime;
    const char* pszFormat = m_info.strValueFormat.c_str();
    char szLine[256] = "";
    switch (m_info.nKind) {
    // Minutes and seconds: 125000 gives 2 and 5.
    case 1: FormatGameText(szLine, sizeof szLine, pszFormat, {t / 60000, t / 1000 % 60}); break;
    // The value is four decimal fields packed in one number, not a duration: 1023045 gives 1, 2,
    // 30 and 45.
    case 2: FormatGameText(szLine, sizeof szLine, pszFormat, {t / 1000000, t / 10000 % 100, t / 100 % 100, t % 100}); break;
    case 3: FormatGameText(szLine, sizeof szLine, pszFormat, {static_cast<double>(m_fValue)}); break;
    // This kind has no value line, so the description follows the title directly, whereas an
    // unknown kind adds an empty line.
    case 4: return;
    // Hours, minutes and seconds: 3725000 gives 1, 2 and 5.
    case 5: FormatGameText(szLine, sizeof szLine, pszFormat, {t / 3600000, t / 1000 % 3600 / 60, t / 1000 % 60}); break;
    case 6: FormatGameText(szLine, sizeof szLine, pszFormat, {t / 1000}); break;
    case 7: FormatGameText(szLine, sizeof szLine, pszFormat, {m_nValue}); break;
    default: break;
    }
    m_vecTip.emplace_back(szLine);
}

void CIconBarItem::BuildTip() {
    m_vecTip.push_back(m_info.strTitle);
    AddValueLine();
    if (!m_info.vecDescription.empty()) SplitByLineMark(m_info.vecDescription[0], m_vecTip);
}

// Cuts the first colour mark out of the line and returns its hexadecimal value: "Hot</FF0000>"
// becomes "Hot" with 0xFFFF0000. A line without a complete mark is left alone and drawn white.
DWORD TakeTipColor(std::string& strLine) {
    const size_t nOpen = strLine.find("</");
    const size_t nClose = nOpen == std::string::npos ? std::string::npos : strLine.find('>', nOpen + 2);
    if (nClose == std::string::npos) return kWhite;
    const std::string strDigits = strLine.substr(nOpen + 2, nClose - nOpen - 2);
    long nValue = std::strtol(strDigits.c_str(), nullptr, 16);
    // The colour is a 32-bit signed number: past its range it stops at the top.
    if (nValue > INT32_MAX) nValue = INT32_MAX;
    if (nValue < INT32_MIN) nValue = INT32_MIN;
    strLine.erase(nOpen, nClose - nOpen + 1);
    DWORD dwColor = static_cast<DWORD>(static_cast<int32_t>(nValue));
    // A colour given without alpha would be fully transparent, so it is made opaque.
    if ((dwColor & 0xFF000000) == 0) dwColor |= 0xFF000000;
    return dwColor;
}

void CIconBarItem::ShowTip() {
    if (!IsMouseOver()) return;
    // The lines are rebuilt for each drawing, because taking the colours below removes the marks
    // from them.
    m_vecTip.clear();
    BuildTip();
    CMySize cell{0, 0};
    CMyBitmap::GetFontSize(cell);
    const int nPitch = cell.iHeight + 2;
    const int nX = m_rcIcon.right + 2;
    const int nY = m_rcIcon.bottom + 4;
    size_t nLongest = 0;
    // The length is in bytes and still includes colour marks. With 10 bytes, 3 lines and a 6 by 12
    // cell, the frame is 70 wide and 3 * 14 + 8 = 50 high.
    for (const std::string& strLine : m_vecTip) nLongest = std::max(nLongest, strLine.size());
    ShowMsgFrame(nX - 5, nY - 2, static_cast<int>(nLongest) * cell.iWidth + 10,
                 static_cast<int>(m_vecTip.size()) * nPitch + 8);
    for (size_t i = 0; i < m_vecTip.size(); ++i) {
        const DWORD dwColor = TakeTipColor(m_vecTip[i]);
        const int nLineY = nY + static_cast<int>(i) * nPitch;
        m_tipText.Show(nX, nLineY, dwColor, m_vecTip[i].c_str());
        // A countdown about to end draws its value line once more in red.
        if (i == 1 && m_bBlink && (m_info.nKind == 1 || m_info.nKind == 2))
            m_tipText.Show(nX, nLineY, kBlinkLineColor, m_vecTip[i].c_str());
    }
}

void CIconBarItem::AddEffect(const char* pszName) {
    // Testing first lets a caller repeat the request without stacking the same effect.
    if (!m_effects.Test(pszName)) m_effects.Add(pszName, 0, 0, 0, 0);
}

void CIconBarItem::ShowEffect() {
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    int nWorldX = 0, nWorldY = 0, nX = 0, nY = 0;
    // The effects are drawn in the map's background coordinates, so the icon's corner is taken
    // through world coordinates first. Without a map they neither advance nor show.
    pMap->Screen2World(m_rcIcon.left, m_rcIcon.top, &nWorldX, &nWorldY);
    pMap->World2Bg(nWorldX, nWorldY, &nX, &nY);
    m_effects.Process();
    m_effects.Show(nX, nY, nullptr);
}

void ShowMsgFrame(int nX, int nY, int nWidth, int nHeight) {
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, "DialogNorMsg", 1, 30000) : nullptr;
    if (pAni) pAni->ShowEx(0, nX, nY, nullptr, nWidth, nHeight, 0, 0);
}

// --- the bar ------------------------------------------------------------------------

CIconBar::CIconBar(int nCtrlId, const char* pszAnchorPicture)
    : m_strAnchorPicture(pszAnchorPicture ? pszAnchorPicture : ""), m_nCtrlId(nCtrlId), m_pAnchor(new CMyButton) {}

CIconBar::~CIconBar() {
    // The button goes before the items, while the bar is still whole: its window procedure reaches
    // the bar through the window's user data.
    delete m_pAnchor;
    m_pAnchor = nullptr;
    ClearAll();
}

void CIconBar::DeleteItem(CIconBarItem* pItem) {
    try {
        delete pItem;
    } catch (...) {
    }
}

// Items are drawn before Refresh and SyncItems run, so what those two change becomes visible with
// the next call.
void CIconBar::Show() {
    ShowItems();
    Refresh();
    SyncItems();
    ShowAnchorStep();
}

void CIconBar::CreateAnchorWindow() {
    CWnd* pMain = MainWindow();
    if (!pMain) return;
    RECT rcMain{0, 0, 0, 0};
    pMain->GetClientRect(&rcMain);
    // On failure the button still has no handle, and ShowAnchorStep tries again at its next call.
    if (!m_pAnchor->CreateEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_FLAT | BS_OWNERDRAW, rcMain, pMain,
                             static_cast<UINT>(m_nCtrlId)))
        return;
    m_pAnchor->ShowWindow(SW_SHOW);
    m_pAnchor->EnableWindow(TRUE);
    RECT rcMainScreen{0, 0, 0, 0};
    pMain->GetWindowRect(&rcMainScreen);
    m_pAnchor->SetSkin(rcMainScreen.left, rcMainScreen.top, m_strAnchorPicture.c_str(), "NULL", 0);
    // Without a place in the layout settings the button would keep the main
    // window's size and take every click on the world: it keeps its corner
    // at an icon's size.
    RECT rcAnchor{0, 0, 0, 0};
    m_pAnchor->GetWindowRect(&rcAnchor);
    if (rcAnchor.right - rcAnchor.left >= rcMain.right - rcMain.left &&
        rcAnchor.bottom - rcAnchor.top >= rcMain.bottom - rcMain.top) {
        m_pAnchor->MoveWindow(0, 0, CIconBarItem::ICON_SIZE, CIconBarItem::ICON_SIZE, FALSE);
        m_pAnchor->RetakePlace(rcMainScreen.left, rcMainScreen.top);
    }
    // The bar keeps itself in the window's user data, so the button's own
    // command from it stays off.
    m_pAnchor->SetLinkFlag(FALSE);
    const HWND hwnd = m_pAnchor->GetSafeHwnd();
    ::SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::SetWindowLongPtrA(hwnd, GWL_USERDATA, reinterpret_cast<intptr_t>(this));
    // The user data must already hold the bar at this point, since the new procedure reads it on
    // each message and swallows the message when it is null. The previous procedure is kept for
    // forwarding.
    m_pfnOldWndProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hwnd, GWL_WNDPROC, reinterpret_cast<intptr_t>(&CIconBar::IconBarWndProc)));
    Layout();
}

void CIconBar::ShowAnchorStep() {
    if (!m_pAnchor) return;
    if (!m_pAnchor->GetSafeHwnd()) {
        CreateAnchorWindow();
        return;
    }
    if (m_pAnchor->IsWindowEnabled()) {
        m_pAnchor->Show(0, ANCHOR_DRAW_DROP);
        RECT rc{0, 0, 0, 0};
        m_pAnchor->GetWindowRect(&rc);
        // The picture is drawn ANCHOR_DRAW_DROP pixels below the window, so the hover area is
        // shifted by the same amount to match what the player sees.
        rc.top += ANCHOR_DRAW_DROP;
        rc.bottom += ANCHOR_DRAW_DROP;
        POINT pt{0, 0};
        GetCursorPos(&pt);
        if (PointIn(rc, pt)) {
            const RECT rcClient = ToMainClient(rc);
            ShowMsgFrame(rcClient.left - 2, rcClient.bottom - 2, 76, 28);
            const CIconTipText text = CIconTipText::FromSetup();
            text.Show(rcClient.left, rcClient.bottom, kWhite, GameText(kTextAnchorHint1));
            text.Show(rcClient.left, rcClient.bottom + 12, kWhite, GameText(kTextAnchorHint2));
        }
    }
    // Up to ROW_LENGTH items fit in the collapsed bar, so the button is enabled only when there is
    // more to unfold.
    const BOOL bEnable = m_vecItem.size() > ROW_LENGTH ? TRUE : FALSE;
    // The negations reduce both values to true or false, so EnableWindow is called only when the
    // state really changes.
    if (!m_pAnchor->IsWindowEnabled() != !bEnable) m_pAnchor->EnableWindow(bEnable);
    // Hovering over an icon in ShowItems renews m_dwLastActive. The unsigned difference stays
    // right when the millisecond clock wraps around.
    if (m_bExpanded && timeGetTime() - m_dwLastActive > COLLAPSE_MS) SetExpanded(FALSE);
}

LRESULT CIconBar::IconBarWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* pBar = reinterpret_cast<CIconBar*>(::GetWindowLongPtrA(hWnd, GWL_USERDATA));
    if (!pBar) return 0;
    const WNDPROC pfnOld = pBar->m_pfnOldWndProc;
    // The old procedure goes back in before the window dies, and the message is still forwarded so
    // the button does its own clean-up.
    if (message == WM_DESTROY) ::SetWindowLongPtrA(hWnd, GWL_WNDPROC, reinterpret_cast<intptr_t>(pfnOld));
    if (message == WM_LBUTTONDOWN) pBar->SetExpanded(!pBar->m_bExpanded);
    return CallWindowProc(pfnOld, hWnd, message, wParam, lParam);
}

void CIconBar::SetExpanded(BOOL bExpanded) {
    m_bExpanded = bExpanded ? TRUE : FALSE;
    if (m_pAnchor) m_pAnchor->SetAniName(m_bExpanded ? kPictureExpanded : kPictureCollapsed);
    // Restarting the idle time here keeps ShowAnchorStep from folding the bar up again straight
    // away.
    if (m_bExpanded) m_dwLastActive = timeGetTime();
}

BOOL CIconBar::GetLayoutOrigin(POINT* pOrigin) const {
    if (!m_pAnchor || !m_pAnchor->GetSafeHwnd()) return FALSE;
    RECT rc{0, 0, 0, 0};
    m_pAnchor->GetWindowRect(&rc);
    const RECT rcClient = ToMainClient(rc);
    *pOrigin = POINT{rcClient.right, rcClient.top - 3};
    return TRUE;
}

void CIconBar::ShowItems() {
    const int nAmount = GetItemAmount();
    POINT ptOrigin{0, 0};
    // The row count rounds up: ROW_LENGTH items need one row of frame and ROW_LENGTH + 1 need two.
    if (m_bExpanded && nAmount >= 1 && GetLayoutOrigin(&ptOrigin))
        ShowMsgFrame(ptOrigin.x, ptOrigin.y, EXPANDED_WIDTH, ((nAmount - 1) / ROW_LENGTH + 1) * CIconBarItem::ICON_SIZE);
    for (int i = 0; i < nAmount; ++i) {
        CIconBarItem* pItem = m_vecItem[static_cast<size_t>(i)];
        if (m_bExpanded || i < ROW_LENGTH) {
            pItem->Show();
            pItem->Process();
            pItem->ShowEffect();
            pItem->UpdateBlink();
            if (m_bExpanded && pItem->IsMouseOver()) m_dwLastActive = timeGetTime();
        } else {
            // Items outside the collapsed row are not drawn but keep being processed, so they stay
            // current until the bar unfolds.
            pItem->Process();
        }
    }
    // Tips come in a second pass so that no icon is drawn over them.
    const int nTips = m_bExpanded ? nAmount : std::min(nAmount, static_cast<int>(ROW_LENGTH));
    for (int i = 0; i < nTips; ++i) m_vecItem[static_cast<size_t>(i)]->ShowTip();
}

BOOL CIconBar::HasItem(int nKey1, int nKey2) { return FindItem(nKey1, nKey2) ? TRUE : FALSE; }

// Removes each item carrying both keys, not just the first, and frees it; pointers obtained
// earlier from FindItem or GetItem are then invalid.
void CIconBar::RemoveItem(int nKey1, int nKey2) {
    auto it = m_vecItem.begin();
    while (it != m_vecItem.end()) {
        CIconBarItem* pItem = *it;
        if (pItem->m_info.nKey1 != nKey1 || pItem->m_info.nKey2 != nKey2) {
            ++it;
            continue;
        }
        DeleteItem(pItem);
        it = m_vecItem.erase(it);
    }
}

// The bar takes ownership and will delete the item. Equal keys are not checked for, and FindItem
// answers the first of them.
void CIconBar::AddItem(CIconBarItem* pItem) {
    if (pItem) m_vecItem.push_back(pItem);
}

CIconBarItem* CIconBar::FindItem(int nKey1, int nKey2) {
    for (CIconBarItem* pItem : m_vecItem)
        if (pItem->m_info.nKey1 == nKey1 && pItem->m_info.nKey2 == nKey2) return pItem;
    return nullptr;
}

CIconBarItem* CIconBar::GetItem(int nIndex) const {
    return nIndex >= 0 && nIndex < GetItemAmount() ? m_vecItem[static_cast<size_t>(nIndex)] : nullptr;
}

void CIconBar::ClearAll() {
    for (CIconBarItem* pItem : m_vecItem) DeleteItem(pItem);
    m_vecItem.clear();
}

namespace {

// One insertion pass: an item less than the first jumps to the front, any
// other moves back past the directly preceding items it is less than.
template <class Less>
void InsertionPass(std::vector<CIconBarItem*>& items, Less less) {
    for (size_t r = 1; r < items.size(); ++r) {
        CIconBarItem* pItem = items[r];
        size_t nTo = r;
        // The jump matters when the order is only partial. With a of kind 1 and time 50, b of kind
        // 2, and c of kind 1 and time 20, c can't step past b, but being less than a it goes
        // straight to the front: c, a, b.
        if (less(pItem, items[0])) {
            nTo = 0;
        } else {
            while (nTo > 0 && less(pItem, items[nTo - 1])) --nTo;
        }
        if (nTo == r) continue;
        std::move_backward(items.begin() + static_cast<long>(nTo), items.begin() + static_cast<long>(r),
                           items.begin() + static_cast<long>(r) + 1);
        items[nTo] = pItem;
    }
}

}  // namespace

void CIconBar::Sort() {
    if (m_vecItem.size() < 2) return;
    InsertionPass(m_vecItem, [](const CIconBarItem* a, const CIconBarItem* b) {
        return a->m_info.nKind == b->m_info.nKind && a->m_dwTime < b->m_dwTime;
    });
    // The second pass keeps items of equal nOrder in their sequence, so the arrangement by time
    // from the first pass survives within each order value. Swapping the passes would lose that.
    InsertionPass(m_vecItem,
                  [](const CIconBarItem* a, const CIconBarItem* b) { return a->m_info.nOrder < b->m_info.nOrder; });
}

BOOL CIconBar::GetPos(int* pX, int* pY) const {
    if (!m_pAnchor || !m_pAnchor->GetSafeHwnd()) return FALSE;
    RECT rc{0, 0, 0, 0};
    m_pAnchor->GetWindowRect(&rc);
    const RECT rcClient = ToMainClient(rc);
    if (pX) *pX = rcClient.left;
    if (pY) *pY = rcClient.top;
    return TRUE;
}

void CIconBar::Layout() {
    POINT ptOrigin{0, 0};
    if (!GetLayoutOrigin(&ptOrigin)) return;
    const int nX0 = ptOrigin.x;
    const int nY0 = ptOrigin.y;
    for (size_t i = 0; i < m_vecItem.size(); ++i) {
        // Rows fill from left to right: item ROW_LENGTH + 1 lands in the second row, second
        // column.
        const int nX = nX0 + CIconBarItem::ICON_SIZE * static_cast<int>(i % ROW_LENGTH);
        const int nY = nY0 + CIconBarItem::ICON_SIZE * static_cast<int>(i / ROW_LENGTH);
        m_vecItem[i]->m_rcIcon = RECT{nX, nY, nX + CIconBarItem::ICON_SIZE, nY + CIconBarItem::ICON_SIZE};
    }
}

void CIconBar::MoveTo(int nX, int nY) {
    if (!m_pAnchor || !m_pAnchor->GetSafeHwnd()) return;
    RECT rc{0, 0, 0, 0};
    m_pAnchor->GetWindowRect(&rc);
    // The button is a child window, so nX and nY are client pixels of the main window, the same
    // units GetPos answers. The icons stay behind until Layout runs.
    m_pAnchor->MoveWindow(nX, nY, rc.right - rc.left, rc.bottom - rc.top, FALSE);
    // The picture is drawn where the window now stands.
    if (CWnd* pMain = MainWindow()) {
        RECT rcMain{0, 0, 0, 0};
        pMain->GetWindowRect(&rcMain);
        m_pAnchor->RetakePlace(rcMain.left, rcMain.top);
    }
}

void CIconBar::ShowAnchor(int nCmdShow) {
    if (m_pAnchor && m_pAnchor->GetSafeHwnd()) m_pAnchor->ShowWindow(nCmdShow);
}

BOOL CIconBar::OnClick() {
    for (CIconBarItem* pItem : m_vecItem) {
        if (!pItem->IsMouseOver()) continue;
        pItem->OnClick();
        // Leaving right after the handler means the loop does not touch the list again, even if
        // the handler removed an item.
        return TRUE;
    }
    return FALSE;
}
