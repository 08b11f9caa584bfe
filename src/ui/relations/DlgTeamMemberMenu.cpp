/*
 * Filters, packs and frames the six entries of a team member's context menu. Each time the window
 * is shown, WindowProc has the entries that do not fit hidden, and LayoutButtons moves the rest
 * into slots from the top. The slots are one list shared by the menus, recorded at the first
 * initialisation, before any button has moved. The number of packed buttons then sets the height
 * of the frame that Show draws under them.
 */
#include "ui/relations/DlgTeamMemberMenu.h"

#include <algorithm>
#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"

namespace {

// The buttons of the six entries, in entry order.
constexpr int kMenuEntryIds[6] = {1968, 1969, 1191, 1971, 1972, 5241};
// The entries in the order they take the slots.
constexpr int kLayoutOrder[6] = {CDlgTeamMemberMenu::ENTRY_MAKE_FRIEND, CDlgTeamMemberMenu::ENTRY_VIEW,
                                 CDlgTeamMemberMenu::ENTRY_CHAT,        CDlgTeamMemberMenu::ENTRY_CHAT_FRIEND,
                                 CDlgTeamMemberMenu::ENTRY_PROMOTE,     CDlgTeamMemberMenu::ENTRY_KICK};
constexpr DWORD kTipChatFriend = 300241, kTextFrameOffset = 300289, kTextFrameShift = 300290;
constexpr int kFrameMargin = 12;

// Shared by both menus: the first that initialises records it.
std::vector<std::pair<int, int>>& Slots() {
    static std::vector<std::pair<int, int>> s_vecSlots;
    return s_vecSlots;
}

void ReadPair(DWORD idText, int& a, int& b) {
    a = b = 0;
    // A text with a single number, such as 7, has already set a when sscanf returns 1, so both go
    // back to 0 instead of leaving half a pair.
    if (std::sscanf(GameText(idText), "%d %d", &a, &b) != 2) a = b = 0;
}

}  // namespace

CDlgTeamMemberMenu::CDlgTeamMemberMenu(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {
    // The menu draws its own frame around the shown buttons.
    m_nBgShowMode = 6;
}

const std::vector<std::pair<int, int>>& CDlgTeamMemberMenu::GetSlots() { return Slots(); }

void CDlgTeamMemberMenu::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < 6; ++i) DDX_Control(pDX, kMenuEntryIds[i], m_btnEntry[i]);
}

void CDlgTeamMemberMenu::MessageMap() {
    CKvDialog::MessageMap();
    for (int i = 0; i < 6; ++i) PushMsgMap(WM_COMMAND, static_cast<UINT>(kMenuEntryIds[i]), [this, i] { Choose(i + 1); });
}

BOOL CDlgTeamMemberMenu::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton& btn : m_btnEntry) AddCtrl(&btn);
    m_btnEntry[ENTRY_CHAT_FRIEND - 1].SetTipShow(GameText(kTipChatFriend), -1, nullptr);
    if (Slots().empty()) {
        RECT rcWnd{0, 0, 0, 0};
        GetWindowRect(&rcWnd);
        for (int nEntry : kLayoutOrder) {
            RECT rc{0, 0, 0, 0};
            m_btnEntry[nEntry - 1].GetWindowRect(&rc);
            // Kept relative to the window, so the places hold wherever the menu opens. Slot 0 is
            // where the make-friend button stood, slot 1 the view button, and so on through
            // kLayoutOrder.
            Slots().emplace_back(rc.left - rcWnd.left, rc.top - rcWnd.top);
        }
    }
    return TRUE;
}

void CDlgTeamMemberMenu::UpdateButtons() {
    const BOOL bLeader = g_objHero.IsTeamLeader();
    m_btnEntry[ENTRY_PROMOTE - 1].ShowWindow(bLeader ? SW_SHOW : SW_HIDE);
    m_btnEntry[ENTRY_KICK - 1].ShowWindow(bLeader ? SW_SHOW : SW_HIDE);
    // A member id of 0 hides this entry without asking the hero.
    m_btnEntry[ENTRY_CHAT_FRIEND - 1].ShowWindow(m_idMember != 0 && g_objHero.IsUnlistedRole(m_idMember) ? SW_SHOW : SW_HIDE);
    m_nVisibleCount = 0;
    LayoutButtons();
}

// Only a visible entry uses up a slot, so no gaps stay. For a leader with the chat-friend entry
// hidden, promote and kick move up to slots 3 and 4 and the count becomes 5. With no slots
// recorded nothing moves and the count is 0.
void CDlgTeamMemberMenu::LayoutButtons() {
    const auto& slots = Slots();
    size_t k = 0;
    for (int nEntry : kLayoutOrder) {
        if (k >= slots.size()) break;
        CKvButton& btn = m_btnEntry[nEntry - 1];
        if (!btn.IsWindowVisible()) continue;
        btn.SetWindowPos(slots[k].first, slots[k].second);
        ++k;
    }
    m_nVisibleCount = static_cast<int>(k);
}

LRESULT CDlgTeamMemberMenu::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) UpdateButtons();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgTeamMemberMenu::Choose(int nEntry) {
    // In this context the chat entry skips the owner and goes to the owner's parent as command
    // 237; without such a parent nothing is posted. The menu hides in either case.
    if (nEntry == ENTRY_CHAT && m_nMode == CONTEXT_PARENT_CHAT) {
        CJxDialog* pOwner = GetParentDlg();
        if (CJxDialog* pTop = pOwner ? pOwner->GetParentDlg() : nullptr)
            pTop->PostMessageA(WM_MY_MESSAGE, CMD_PARENT_CHAT, ENTRY_CHAT);
    } else if (CJxDialog* pOwner = GetParentDlg()) {
        pOwner->PostMessageA(WM_MY_MESSAGE, CMD_MENU_ENTRY, nEntry);
    }
    ShowWindow(SW_HIDE);
}

void CDlgTeamMemberMenu::DrawFrame() {
    IGameDataSet* pSet = GameDataSetQuery();
    platform::data::IDataAni* pAni = pSet ? pSet->GetDataAni(g_szControlAni, "AttributeM_TipBG", 1, 30000) : nullptr;
    if (!pAni) return;
    int nOffsetX = 0, nOffsetY = 0, nShiftX = 0, nShiftY = 0;
    ReadPair(kTextFrameOffset, nOffsetX, nOffsetY);
    ReadPair(kTextFrameShift, nShiftX, nShiftY);
    RECT rcWnd{0, 0, 0, 0}, rcButton{0, 0, 0, 0};
    GetWindowRect(&rcWnd);
    m_btnEntry[0].GetWindowRect(&rcButton);
    int nCornerW = 0, nCornerH = 0;
    pAni->GetSize(0, nCornerW, nCornerH);
    // At least two corners wide, and below two corners high, so the middle pieces cannot get a
    // negative size.
    const int nWidth = std::max(static_cast<int>(rcWnd.right - rcWnd.left) + nOffsetX, 2 * nCornerW);
    // Four shown buttons 20 high with an offset of 0 give 20 * 4 + 0 + 12 = 92.
    const int nHeight = std::max(static_cast<int>(rcButton.bottom - rcButton.top) * m_nVisibleCount + nOffsetY + kFrameMargin,
                                 2 * nCornerH);
    const int x0 = rcWnd.left + nShiftX, y0 = rcWnd.top + nShiftY;
    // The frame is nine pieces numbered row by row. With corners 8 wide and a width of 100, the
    // columns start at x0, x0 + 8 and x0 + 92 and are 8, 84 and 8 wide.
    const int xs[3] = {x0, x0 + nCornerW, x0 + nWidth - nCornerW};
    const int ws[3] = {nCornerW, nWidth - 2 * nCornerW, nCornerW};
    const int ys[3] = {y0, y0 + nCornerH, y0 + nHeight - nCornerH};
    const int hs[3] = {nCornerH, nHeight - 2 * nCornerH, nCornerH};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            if (ws[col] > 0 && hs[row] > 0) pAni->ShowEx(row * 3 + col, xs[col], ys[row], nullptr, ws[col], hs[row], 0, 0);
}

BOOL CDlgTeamMemberMenu::Show() {
    if (!IsWindowVisible()) return FALSE;
    DrawFrame();
    return CKvDialog::Show();
}
