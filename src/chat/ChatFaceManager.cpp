/*
 * Keeps the row of chat heads beside the library button. Heads come in through AddItem, are owned
 * by the manager's deque and get their rectangles from Relayout, which has to run after any change
 * that leaves heads in the deque, so that drawing, tips and clicks agree. Each frame goes through
 * ProcessAllItem, which makes the two buttons when they have no window yet and draws the heads. A
 * click goes to the head whose rectangle holds the cursor, and that head may open its chat through
 * OpenChatWindow.
 */
#include "chat/ChatFaceManager.h"

#include <strings.h>

#include <exception>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/WindowAttributes.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr int kTypeBulletin = 8;

IChaterInfoMgr* Chater() { return ChaterInfoMgrQuery(); }

void LibraryButtonPressed() {
    if (IChaterInfoMgr* pChater = Chater()) pChater->OnClick();
}

// The list's place is 180 pixels left of the client area's right edge, so a client width of 1024
// gives x 844 before the change to screen coordinates.
void MoreButtonPressed() {
    IChaterInfoMgr* pChater = Chater();
    if (!pChater || !g_pShellWnd) return;
    RECT rc{0, 0, 0, 0};
    g_pShellWnd->GetClientRect(&rc);
    POINT pt{rc.right - 180, 135};
    g_pShellWnd->ClientToScreen(&pt);
    pChater->ShowListAt(pt.x, pt.y);
}

// The button's window, a child of the main window at its top-left corner.
BOOL CreateHeadButton(CMyButton& button, UINT nId, const RECT& rcInitial, const char* pszSkin, const RECT& rcMain) {
    if (!g_pShellWnd || !button.CreateEx(0, "Button", "", 0, rcInitial, g_pShellWnd, nId)) return FALSE;
    button.ShowWindow(SW_SHOW);
    button.EnableWindow(TRUE);
    button.SetSkin(rcMain.left, rcMain.top, pszSkin, "NULL", 0);
    return TRUE;
}

}  // namespace

LRESULT CChatHeadButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN && m_pHook) m_pHook();
    return CMyButton::WindowProc(message, wParam, lParam);
}

// The library gets the address of a member, so the manager must neither move nor die while
// registered: copying is deleted and the destructor takes the sink back.
CChatFaceManager::CChatFaceManager()
    : m_sink(*this), m_btnLibrary(LibraryButtonPressed), m_btnMore(MoreButtonPressed) {
    if (IChaterInfoMgr* pChater = Chater()) pChater->SetSink(&m_sink);
}

CChatFaceManager::~CChatFaceManager() {
    ClearItems();
    if (IChaterInfoMgr* pChater = Chater()) pChater->RemoveSink(&m_sink);
}

CChatFaceManager& GetChatFaceManager() {
    static CChatFaceManager s_manager;
    return s_manager;
}

// A button without a window gets one here, whatever the number of heads. Drawing waits for a later
// call and for a sixth head, since five still fit in the row.
void CChatFaceManager::ProcessButtons() {
    RECT rcMain{0, 0, 0, 0};
    if (g_pShellWnd) g_pShellWnd->GetWindowRect(&rcMain);
    const BOOL bMore = GetItemAmount() > VISIBLE_HEADS;
    if (!m_btnLibrary.GetSafeHwnd()) {
        if (CreateHeadButton(m_btnLibrary, LIBRARY_BUTTON_ID, RECT{300, 400, 320, 420}, "PetIconZoomOut", rcMain)) {
            m_btnLibrary.SetCaption(GameText(190062), 0xffffff);
            m_btnLibrary.SetWindowPos(nullptr, rcMain.left, rcMain.top, 0, 0, SWP_NOSIZE);
        }
    } else if (bMore) {
        IChaterInfoMgr* pChater = Chater();
        IGameDataSet* pData = GameDataSetQuery();
        platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, "PetIconZoomOut", 1, 30000) : nullptr;
        if (pChater && pChater->IsButtonFlashing() && pAni && pAni->GetFrameAmount() > 0) {
            RECT rc{0, 0, 0, 0};
            m_btnLibrary.GetWindowRect(&rc);
            // The flashing picture moves on one frame every 100 ms: with 4 frames, tick 1350 gives
            // 13 % 4 = frame 1. The frame amount was tested above zero, which keeps the division
            // valid.
            const int nFrame = static_cast<int>(timeGetTime() / 100 % static_cast<DWORD>(pAni->GetFrameAmount()));
            pAni->ShowEx(nFrame, rc.left, rc.top, nullptr, m_nItemSize, m_nItemSize, 255, 0);
        } else {
            m_btnLibrary.Show(rcMain.left, rcMain.top);
        }
    }
    if (!m_btnMore.GetSafeHwnd()) {
        if (CreateHeadButton(m_btnMore, MORE_BUTTON_ID, RECT{500, 400, 520, 420}, "CSMore", rcMain))
            m_btnMore.SetWindowPos(nullptr, rcMain.left, rcMain.top, 0, 0, SWP_NOSIZE);
    } else if (bMore) {
        // A button disabled while the heads fitted is enabled on this frame and drawn from the
        // next one.
        if (m_btnMore.IsWindowEnabled())
            m_btnMore.Show(rcMain.left, rcMain.top);
        else
            m_btnMore.EnableWindow(TRUE);
    } else if (m_btnMore.IsWindowEnabled()) {
        m_btnMore.EnableWindow(FALSE);
    }
}

void CChatFaceManager::ProcessAllItem() {
    try {
        ProcessButtons();
        if (!m_bShow) return;
        for (int i = 0; i < VISIBLE_HEADS && i < GetItemAmount(); ++i) m_items[static_cast<size_t>(i)]->Show();
        int x = 0, y = 0;
        GetMousePos(&x, &y);
        for (const auto& pItem : m_items) {
            if (!pItem->Contains(x, y)) continue;
            pItem->ShowTip();
            break;
        }
    } catch (const std::exception& e) {
        LogMsgText("CATCH: *** %s %d {CChatFaceManager::ProcessAllItem} crash! ***", __FILE__, __LINE__);
        (void)e;
    } catch (...) {
        LogMsgText("CATCH(...): *** %s %d {CChatFaceManager::ProcessAllItem} crash! %s***", __FILE__, __LINE__, "");
    }
}

void CChatFaceManager::ShowHighlight() {
    if (!m_bHighlight) return;
    const RECT& r = m_rcHighlight;
    // The frame is drawn three times, one pixel apart on the diagonal, for a thicker line: a left
    // edge at 10 covers 9, 10 and 11.
    for (int d : {0, -1, 1}) CMyBitmap::ShowRect(r.left + d, r.top + d, r.right + d, r.bottom + d, 0xffffffff);
}

void CChatFaceManager::Relayout() {
    RECT rcButton{0, 0, 0, 0};
    if (m_btnLibrary.GetSafeHwnd()) {
        m_btnLibrary.GetWindowRect(&rcButton);
        if (g_pShellWnd) g_pShellWnd->ScreenToClient(&rcButton);
    }
    // The first head starts 3 pixels after the button but ends at the full item size, so each head
    // is 3 pixels narrower than its step. With the button's right edge at 20 and size 32 the heads
    // span 23 to 52, 55 to 84 and so on.
    RECT rc{rcButton.right + 3, rcButton.top, rcButton.right + m_nItemSize, rcButton.top + m_nItemSize};
    int nIndex = 0;
    for (const auto& pItem : m_items) {
        pItem->m_nIndex = nIndex;
        // A head out of the row keeps no place, so it takes no click or tip.
        if (nIndex++ >= VISIBLE_HEADS) {
            pItem->m_rc = RECT{0, 0, 0, 0};
            continue;
        }
        pItem->m_rc = rc;
        rc.left += m_nItemSize;
        rc.right += m_nItemSize;
    }
}

// A new item goes behind the last leading bulletin: bulletins keep their order of arrival, while
// the newest chat head comes first among the chats.
void CChatFaceManager::InsertBeforeChats(std::unique_ptr<CChatHeadItem> pItem) {
    auto it = m_items.begin();
    while (it != m_items.end() && (*it)->m_nType == kTypeBulletin) ++it;
    m_items.insert(it, std::move(pItem));
}

// Bulletins are added as new heads without a search. A chat whose display text, type and kind are
// already held gets no second head; the kept one starts to blink unless the library reports the
// chat as shown, and the row keeps its layout.
void CChatFaceManager::AddItem(const char* pszName, int nValue, int nType, int nKind) {
    if (nType == kTypeBulletin && !pszName) pszName = " ";
    IChaterInfoMgr* pChater = Chater();
    const std::string strDisplay = pChater ? pChater->FormatText(pszName ? pszName : "", nType) : (pszName ? pszName : "");
    if (nType == kTypeBulletin) {
        auto pItem = std::make_unique<CChatHeadItem>(pszName, strDisplay.c_str(), nValue, nType, nKind, TRUE);
        pItem->m_objEffect.Add("affiche_info");
        InsertBeforeChats(std::move(pItem));
    } else {
        const BOOL bShown = pChater && pChater->IsChatShown(strDisplay.c_str(), nType);
        if (CChatHeadItem* pKept = FindItemByName(strDisplay.c_str(), nType, nKind)) {
            if (!bShown) pKept->m_bBlink = TRUE;
            return;
        }
        InsertBeforeChats(std::make_unique<CChatHeadItem>(pszName, strDisplay.c_str(), nValue, nType, nKind, !bShown));
    }
    Relayout();
    PostCmd(909, 0);
}

// Compares the display text, not the raw name, without regard to case. The head stays the
// manager's, so the pointer ends with its removal.
CChatHeadItem* CChatFaceManager::FindItemByName(const char* pszDisplay, int nType, int nKind) {
    if (!pszDisplay) return nullptr;
    for (const auto& pItem : m_items)
        if (pItem->m_nType == nType && pItem->m_nKind == nKind && strcasecmp(pItem->m_strDisplay.c_str(), pszDisplay) == 0)
            return pItem.get();
    return nullptr;
}

void CChatFaceManager::RemoveItem(const char* pszDisplay, int nType, int nKind) {
    CChatHeadItem* pFound = FindItemByName(pszDisplay, nType, nKind);
    for (auto it = m_items.begin(); pFound && it != m_items.end(); ++it) {
        if (it->get() != pFound) continue;
        m_items.erase(it);
        Relayout();
        return;
    }
}

void CChatFaceManager::RemoveItemAt(int nIndex) {
    if (nIndex < 0 || nIndex >= GetItemAmount()) return;
    m_items.erase(m_items.begin() + nIndex);
    Relayout();
}

CChatHeadItem* CChatFaceManager::GetItem(int nIndex) const {
    return nIndex >= 0 && nIndex < GetItemAmount() ? m_items[static_cast<size_t>(nIndex)].get() : nullptr;
}

const char* CChatFaceManager::GetItemName(int nIndex) const {
    const CChatHeadItem* pItem = GetItem(nIndex);
    return pItem ? pItem->m_strDisplay.c_str() : nullptr;
}

void CChatFaceManager::ClearItems() { m_items.clear(); }

void CChatFaceManager::SetItemSize(int nMode) {
    m_nItemSize = nMode == 1 ? 24 : 32;
    Relayout();
}

// A head under the cursor takes the click even when OnClick merely starts the double-click time,
// so 1 does not mean that a chat was opened.
int CChatFaceManager::OnLButtonDown() {
    if (!m_bShow) return 0;
    IChaterInfoMgr* pChater = Chater();
    if (pChater && !pChater->HasDataTable()) {
        IClientDataMgr* pData = QueryClientDataMgr();
        if (platform::data::IClientDataTable52* pTable = pData ? pData->GetTable52() : nullptr)
            pChater->SetDataTable(pTable);
    }
    int x = 0, y = 0;
    GetMousePos(&x, &y);
    for (const auto& pItem : m_items) {
        if (!pItem->Contains(x, y)) continue;
        pItem->OnClick();
        return 1;
    }
    return 0;
}

// Two calls stand for a double click: the first starts the time, the second acts. If a single
// click less than 1000 ms ago already started it, the first call acts and the second is ignored.
void CChatFaceManager::OpenFirstBlinking() {
    for (const auto& pItem : m_items) {
        if (!pItem->m_bBlink) continue;
        pItem->OnClick();
        pItem->OnClick();
        return;
    }
}

void OpenChatWindow(const char* pszName, int nValue, int nType) {
    IChaterInfoMgr* pChater = Chater();
    if (!pszName || !pChater) return;
    POINT pt{510, 150};
    if (g_pShellWnd) g_pShellWnd->ClientToScreen(&pt);
    CHero& hero = g_objHero;
    const BOOL bKnown = hero.GetFriendByName(pszName, 0) || hero.GetFriendByName(pszName, 1) ||
                        hero.GetContactByName(pszName);
    pChater->SetStranger(bKnown ? 0 : 1);
    // Cleared first so that a mode set for an earlier chat does not carry over to this one.
    pChater->SetAdminMode(0);
    if (nType == 0) {
        IGameUI* pUI = GetGameUI();
        const DWORD dwFlags = pUI ? pUI->GetMode() : 0;
        // Flag 1 is tested last and wins: flags of 3 end in mode 1.
        if (dwFlags & 2) pChater->SetAdminMode(2);
        if (dwFlags & 1) pChater->SetAdminMode(1);
    }
    pChater->OpenChat(pszName, nValue, nType, pt.x, pt.y);
}
