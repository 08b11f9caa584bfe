/*
 * Shows the creatures of the hero's hosting store in a fixed row of slots and lets the player add
 * one or pick one to view. Becoming visible runs Reset, and Fill then copies the store's items
 * into the slot arrays, so filling has to come after showing. From there Show draws the figures,
 * while ShowFlyTip drives the countdowns and reopens the store when one runs out. OnViewSlot
 * leaves its choice in m_idSelect and m_nSelectLevel for the receiver of the posted command.
 */
#include "ui/creatures/DlgBestionView.h"

#include <cstdio>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionValues.h"

namespace bestion_view {

// These tables run in parallel: index i in each one belongs to slot i. The name ids are not
// consecutive, so they cannot be worked out from a base id.
constexpr int kFrameId[CDlgBestionView::SLOTS] = {2438, 2439, 2440, 2441};
constexpr int kLocatorId[CDlgBestionView::SLOTS] = {2434, 2435, 2436, 2437};
constexpr int kNameId[CDlgBestionView::SLOTS] = {1389, 1477, 1478, 1392};
constexpr int kScoreId[CDlgBestionView::SLOTS] = {2418, 2419, 2420, 2421};
constexpr int kTimeId[CDlgBestionView::SLOTS] = {2422, 2423, 2424, 2425};
constexpr int kTipId[CDlgBestionView::SLOTS] = {2430, 2431, 2432, 2433};
constexpr int kViewId[CDlgBestionView::SLOTS] = {2426, 2427, 2428, 2429};
constexpr DWORD kCmdDrop = 19;
constexpr DWORD kCmdView = 356;
constexpr DWORD kDropTarget = 145;
constexpr int kChatChannel = 2005;
constexpr DWORD kChatColour = 0xFF0000;
constexpr int kMaxClockHours = 12;

void ChatLine(DWORD idText) { g_objChatMsgManager.AddMsg(GameText(idText), kChatChannel, kChatColour, 0, 0, 0); }

}  // namespace bestion_view

namespace bvw = bestion_view;

std::int64_t CDlgBestionView::RemainingSeconds(const CItem& item, DWORD dwNow) {
    // A duration of 0 or below is returned unchanged, with no elapsed time taken off.
    if (item.m_nSecondsLeft <= 0) return item.m_nSecondsLeft;
    // Part seconds are dropped: 100 seconds read 30500 ms after arrival leave 100 - 30 = 70.
    const std::int64_t nElapsed = static_cast<DWORD>(dwNow - item.m_dwLeftTick) / 1000;
    return static_cast<std::int64_t>(item.m_nSecondsLeft) - nElapsed;
}

// Returns false without touching pszText when the hours pass the limit, so the caller must not use
// the buffer then. 46799 seconds are still formatted, as 12 hours 59 minutes; 46800 make 13 hours
// and are refused.
bool CDlgBestionView::FormatTimeLeft(std::int64_t nSeconds, char* pszText, int nSize) {
    const int h = static_cast<int>(nSeconds / 3600), m = static_cast<int>(nSeconds % 3600 / 60);
    if (h > bvw::kMaxClockHours) return false;
    char szHours[64] = "", szMinutes[64] = "";
    FormatGameText(szHours, sizeof szHours, GameText(160168), {h});
    FormatGameText(szMinutes, sizeof szMinutes, GameText(160169), {m});
    std::snprintf(pszText, static_cast<size_t>(nSize), "%s%s", szHours, szMinutes);
    return true;
}

void CDlgBestionView::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < SLOTS; ++i) {
        DDX_Control(pDX, bvw::kFrameId[i], m_imgFrame[i]);
        DDX_Control(pDX, bvw::kLocatorId[i], m_staLocator[i]);
        DDX_Control(pDX, bvw::kNameId[i], m_staName[i]);
        DDX_Control(pDX, bvw::kScoreId[i], m_staScore[i]);
        DDX_Control(pDX, bvw::kTimeId[i], m_staTime[i]);
        DDX_Control(pDX, bvw::kTipId[i], m_staTip[i]);
        DDX_Control(pDX, bvw::kViewId[i], m_btnView[i]);
    }
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgBestionView::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CKvImage& frame : m_imgFrame) frame.SetIconStyle("PetVrBg", 2, -1, nullptr);
}

void CDlgBestionView::MessageMap() {
    CKvDialog::MessageMap();
    // The slot number is captured by value because the handler runs long after this loop has
    // ended.
    for (int i = 0; i < SLOTS; ++i) PushMsgMap(WM_COMMAND, static_cast<UINT>(bvw::kViewId[i]), [this, i] { OnViewSlot(i); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgBestionView::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < SLOTS; ++i) {
        // m_staLocator is left out of this list: it serves only as a rectangle that tells
        // DrawModels where to put a figure.
        for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgFrame[i], &m_staName[i], &m_staScore[i], &m_staTime[i],
                                                           &m_staTip[i], &m_btnView[i]})
            AddCtrl(p, 1);
        m_staTip[i].SetWindowTextA(GameText(160166));
    }
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_btnClose, &m_btnHelp}) AddCtrl(p, 1);
    m_staTitle.SetWindowTextA(GameText(160165));
    Reset();
    return TRUE;
}

LRESULT CDlgBestionView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Only showing resets the slots. Hiding leaves them alone, which lets the selection made in
    // OnViewSlot outlive the hide that follows it.
    if (message == WM_SHOWWINDOW && wParam) Reset();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// The zeros are the empty marks the other methods test: m_bTiming for UpdateTimers, m_nSlotType
// for DrawModels and m_idSlot for OnViewSlot.
void CDlgBestionView::Reset() {
    for (int i = 0; i < SLOTS; ++i) {
        for (CKvStatic* p : {&m_staName[i], &m_staScore[i], &m_staTime[i]}) p->SetWindowTextA("");
        m_staTip[i].ShowWindow(SW_SHOW);
        m_btnView[i].ShowWindow(SW_HIDE);
        m_bTiming[i] = 0;
        m_idSlot[i] = m_nSlotType[i] = 0;
        m_nSlotLevel[i] = 0;
        m_roleModel[i].ResetLook();
    }
    m_idSelect = 0;
    m_nSelectLevel = 0;
}

// The result is a constant TRUE and says nothing about whether the store opened.
int CDlgBestionView::OpenStore(int nRoleId, int nStoreType) {
    g_objHero.OpenStore(static_cast<OBJID>(nRoleId), nStoreType, -1, false);
    return TRUE;
}

void CDlgBestionView::Fill() {
    CHero& hero = g_objHero;
    // The hero's storage calls serve other store kinds too, so without this test another store's
    // items could land in the slots.
    if (!IsWindowVisible() || hero.GetStoreKind() != STORE_KIND) return;
    const int nCount = hero.GetStorageAmount(-1);
    // A count that does not fit the arrays fills nothing at all, rather than the first four.
    if (nCount < 0 || nCount > SLOTS) return;
    // One clock reading serves the whole pass, so the slots are judged at the same moment.
    const DWORD dwNow = timeGetTime();
    for (int k = 0; k < nCount; ++k) {
        const CItem* pItem = hero.GetStorageItemByIndex(k, -1);
        // A gap is skipped without moving later items up; slot k keeps matching store index k.
        if (!pItem) continue;
        m_idSlot[k] = pItem->GetID();
        m_nSlotType[k] = pItem->GetTypeID();
        m_nSlotLevel[k] = bestion::Level(*pItem);
        m_staName[k].SetWindowTextA(pItem->GetName());
        char szText[128] = "";
        FormatGameText(szText, sizeof szText, GameText(160167), {bestion::StarScore(*pItem)});
        m_staScore[k].SetWindowTextA(szText);
        if (RemainingSeconds(*pItem, dwNow) <= 0) {
            m_staTime[k].SetWindowTextA(GameText(160191));
        } else {
            // The label starts blank and UpdateTimers writes the time on its next pass. Expired
            // creatures get a fixed text above and are not timed.
            m_bTiming[k] = 1;
            m_staTime[k].SetWindowTextA("");
        }
        m_btnView[k].ShowWindow(SW_SHOW);
        m_staTip[k].ShowWindow(SW_HIDE);
    }
}

void CDlgBestionView::UpdateTimers() {
    CHero& hero = g_objHero;
    const DWORD dwNow = timeGetTime();
    for (int k = 0; k < SLOTS; ++k) {
        if (!m_bTiming[k]) continue;
        // The lookup goes by id rather than index, so a changed order in the store cannot pair a
        // slot with another creature's time.
        const CItem* pItem = hero.GetStorageItem(m_idSlot[k], -1);
        if (!pItem) continue;
        const std::int64_t nLeft = RemainingSeconds(*pItem, dwNow);
        if (nLeft <= 0) {
            // The first expired creature causes the store to be opened again.
            OpenStore(static_cast<int>(hero.GetInteractRoleId()), STORE_KIND);
            // Stopping the timers keeps the next pass from repeating the request; Fill starts them
            // again for creatures with time left.
            for (int& bTiming : m_bTiming) bTiming = 0;
            return;
        }
        char szText[128] = "";
        // With 13 hours or more left the label is not rewritten, but the tip below still gives the
        // time: 46805 seconds show as 13, 0 and 5.
        if (FormatTimeLeft(nLeft, szText, sizeof szText)) m_staTime[k].SetWindowTextA(szText);
        if (IsCursorInWindow(&m_staTime[k])) {
            RECT rc;
            m_staTime[k].GetWindowRect(&rc);
            FormatGameText(szText, sizeof szText, GameText(160170),
                           {static_cast<int>(nLeft / 3600), static_cast<int>(nLeft % 3600 / 60), static_cast<int>(nLeft % 60)});
            ShowNormalMsgBox(szText, rc.left - 10, rc.top + 8, 12, 0xFFFFFF, 0);
        }
    }
}

void CDlgBestionView::DrawModels() {
    for (int k = 0; k < SLOTS; ++k) {
        // Type 0 marks an empty slot, which has no figure to draw.
        if (m_nSlotType[k] == 0) continue;
        RECT rc;
        m_staLocator[k].GetWindowRect(&rc);
        // The figure number is the type's last five digits, so 1234567 gives 34567. Reading the
        // locator on each call keeps the figure in place when the window moves.
        m_roleModel[k].SetPetLook(DSimpleRole{static_cast<int>(m_nSlotType[k] % 100000), rc.left, rc.top, 0, 0, 0, 1.0f});
    }
}

BOOL CDlgBestionView::Show() {
    CKvDialog::Show();
    if (IsWindowVisible()) DrawModels();
    return TRUE;
}

void CDlgBestionView::ShowFlyTip() {
    CKvDialog::ShowFlyTip();
    // The countdown and the expiry check advance only through this call, so they stand still while
    // the window is hidden.
    if (IsWindowVisible()) UpdateTimers();
}

BOOL CDlgBestionView::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible())
        for (CKvImage& frame : m_imgFrame)
            if (IsCursorInWindow(&frame)) {
                // The command does not say which frame was hit; the frames act as one drop area.
                // The click still goes on to the base class, whether or not an icon is held.
                if (g_bHoldingIcon) PostCmd(bvw::kCmdDrop, bvw::kDropTarget);
                break;
            }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgBestionView::OnViewSlot(int nSlot) {
    if (m_idSlot[nSlot] == 0) return;
    // The selection is stored before the command is posted, because the command itself carries
    // only 0.
    m_idSelect = m_idSlot[nSlot];
    m_nSelectLevel = m_nSlotLevel[nSlot];
    PostCmd(bvw::kCmdView, 0);
    ShowWindow(SW_HIDE);
}

void CDlgBestionView::PutIn(DWORD idItem) {
    CHero& hero = g_objHero;
    const CItem* pItem = hero.FindItem(idItem, true);
    if (!pItem) return;
    // Life matters only when the state is not 0: a creature in state 0 is accepted even with a
    // life of 0.
    if (bestion::State(*pItem) != 0 && bestion::Life(*pItem) == 0) return bvw::ChatLine(160171);
    // With room for 4 and 4 already stored, this refuses before anything is sent.
    if (hero.GetStorageAmount(-1) >= hero.GetStoreCapacity(-1)) return bvw::ChatLine(160172);
    hero.CheckInItem(idItem, -1);
    // No slot is changed here; the store is opened again after the check-in so that its contents
    // can be loaded anew.
    OpenStore(static_cast<int>(hero.GetInteractRoleId()), STORE_KIND);
}
