/*
 * Runs a popup menu of ten entries whose choice and looks depend on how the hero stands to the
 * player of the parent target head. Texts from the client data say once which entries are allowed,
 * their order and the background's margins. UpdateItems then shows or hides entries, LayoutItems
 * packs the visible ones into the template's button positions and counts them, and DrawBackGround
 * takes its height from that count. A click posts the entry index to the parent and hides the
 * menu.
 */
#include "ui/relations/DlgPlayerMenu.h"

#include <cstdint>
#include <cstdio>

#include "hero/Hero.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/ui/Messages.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "shell/MyShellDlg.h"
#include "social/SyndicateManager.h"
#include "ui/character/DlgHeads.h"

namespace {

// The entry buttons in entry-index order.
constexpr int kItemIds[CDlgPlayerMenu::ITEM_AMOUNT] = {5471, 5472, 5473, 5474, 5475, 5476, 1970, 1973, 1192, 1974};
// The lowest syndicate rank that counts for the syndicate entry; higher ranks pass as well.
constexpr int kSynInviteRank = 880;
// Compared for equality, so unlike the syndicate rank a higher number does not pass.
constexpr int kFamilyLeaderRank = 100;
constexpr const char* kBackGround = "PlayerMen_JointBG";

// Null when the data manager or its text table is not there, which callers treat like a missing
// setting.
const char* ConfigText(DWORD id) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable57* pTable = pData ? pData->QueryStrData() : nullptr;
    return pTable ? pTable->GetText(id) : nullptr;
}

// Ten numbers, all of them or none.
bool ReadTen(DWORD id, int (&out)[CDlgPlayerMenu::ITEM_AMOUNT]) {
    const char* pszText = ConfigText(id);
    if (!pszText) return false;
    // Parsed into a local array first: a text such as "1 1 0" yields 3 values instead of 10, and
    // the caller's array stays untouched.
    int n[CDlgPlayerMenu::ITEM_AMOUNT];
    if (std::sscanf(pszText, "%d %d %d %d %d %d %d %d %d %d", &n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6], &n[7],
                    &n[8], &n[9]) != CDlgPlayerMenu::ITEM_AMOUNT)
        return false;
    for (int i = 0; i < CDlgPlayerMenu::ITEM_AMOUNT; ++i) out[i] = n[i];
    return true;
}

// Two numbers, both or neither.
bool ReadTwo(DWORD id, int& a, int& b) {
    const char* pszText = ConfigText(id);
    int x = 0, y = 0;
    if (!pszText || std::sscanf(pszText, "%d %d", &x, &y) != 2) return false;
    a = x;
    b = y;
    return true;
}

// The zero defaults stand for a role without a syndicate, also when it has no syndicate manager.
struct SynOf {
    OBJID idSyn = 0;
    unsigned nRank = 0;
};
SynOf SyndicateOf(CPlayer& role) {
    SynOf syn;
    if (CSyndicateManager* pSyn = role.GetSynMgr()) {
        syn.idSyn = pSyn->GetSynId();
        // Only the low 16 bits of the rank are kept, as an unsigned number, before it is compared
        // with 880.
        syn.nRank = static_cast<uint16_t>(pSyn->GetRank());
    }
    return syn;
}

}  // namespace

CDlgPlayerMenu::CDlgPlayerMenu(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {
    // The menu draws its own background, sized to the shown entries.
    m_nBgShowMode = 6;
    // These defaults hold for as long as the settings are missing or incomplete: all entries
    // allowed, in the order 0 to 9.
    for (int i = 0; i < ITEM_AMOUNT; ++i) {
        m_pItem[i] = &m_btnItem[i];
        m_nItemState[i] = STATE_LOOK1;
        m_nItemOrder[i] = i;
    }
}

void CDlgPlayerMenu::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ITEM_AMOUNT; ++i) DDX_Control(pDX, kItemIds[i], m_btnItem[i]);
}

void CDlgPlayerMenu::MessageMap() {
    CKvDialog::MessageMap();
    // The index is captured by value, so each button's handler keeps its own entry number after
    // the loop has moved on.
    for (int i = 0; i < ITEM_AMOUNT; ++i) PushMsgMap(WM_COMMAND, static_cast<UINT>(kItemIds[i]), [this, i] { OnItem(i); });
}

BOOL CDlgPlayerMenu::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton& btn : m_btnItem) AddCtrl(&btn);
    // Done once only, because LayoutItems moves the buttons: a second pass would record moved
    // positions in place of the template's.
    if (m_bFirstInit) {
        ReadConfig();
        RECT rc{0, 0, 0, 0};
        m_pItem[0]->GetWindowRect(&rc);
        m_nRowHeight = rc.bottom - rc.top;
        RECT rcWnd{0, 0, 0, 0};
        GetWindowRect(&rcWnd);
        m_vecItemSlot.clear();
        for (CKvButton* pItem : m_pItem) {
            pItem->GetWindowRect(&rc);
            // Slots are relative to the window's corner, the form LayoutItems hands to
            // SetWindowPos. With the window at x 100 and a button at x 108 the slot's x is 8.
            m_vecItemSlot.emplace_back(rc.left - rcWnd.left, rc.top - rcWnd.top);
        }
        m_bFirstInit = FALSE;
    }
    return TRUE;
}

// Each of the four texts stands alone; one that is missing or malformed leaves just its own
// defaults in force.
void CDlgPlayerMenu::ReadConfig() {
    int nStates[ITEM_AMOUNT];
    // Zero bars an entry for good, any other number allows it with the first look.
    if (ReadTen(STR_ITEM_STATE, nStates))
        for (int i = 0; i < ITEM_AMOUNT; ++i) m_nItemState[i] = nStates[i] != 0 ? STATE_LOOK1 : STATE_NEVER;
    int nOrder[ITEM_AMOUNT];
    // An index outside 0 to 9 falls back to its own position: 12 read at position 3 becomes 3.
    if (ReadTen(STR_ITEM_ORDER, nOrder))
        for (int i = 0; i < ITEM_AMOUNT; ++i) m_nItemOrder[i] = nOrder[i] >= 0 && nOrder[i] < ITEM_AMOUNT ? nOrder[i] : i;
    int a = 0, b = 0;
    if (ReadTwo(STR_BG_EXTRA, a, b)) m_sizeBgExtra = SIZE{a, b};
    if (ReadTwo(STR_BG_OFFSET, a, b)) m_ptBgOffset = POINT{a, b};
}

void CDlgPlayerMenu::OnItem(int nIndex) {
    // The parent dialog is preferred and the parent window is the substitute. With neither, a
    // click only hides the menu.
    CJxBaseWindow* pParent = GetParentDlg();
    if (!pParent) pParent = GetParentWnd();
    if (pParent) pParent->PostMessageA(WM_MY_MESSAGE, CMD_MENU_ITEM, nIndex);
    ShowWindow(SW_HIDE);
}

void CDlgPlayerMenu::SetItemLook(int nIndex, int nLook) {
    if (nIndex < 0 || nIndex >= ITEM_AMOUNT || nLook < 0 || nLook > STATE_LOOK2) return;
    CKvButton& btn = *m_pItem[nIndex];
    // A hidden entry is left alone, so giving a look cannot bring it back. UpdateItems therefore
    // shows an entry before it sets the look.
    if (!btn.IsWindowVisible()) return;
    m_nItemState[nIndex] = nLook;
    btn.ShowWindow(SW_SHOW);
    CKvDialog::LoadBackGroundOffset(btn, nLook);
}

// Each pass first shows all allowed entries with the first look, which undoes the hiding done for
// an earlier target, and then narrows them down by relation.
void CDlgPlayerMenu::UpdateItems() {
    for (int i = 0; i < ITEM_AMOUNT; ++i) {
        if (m_nItemState[i] == STATE_NEVER) {
            HideItem(i);
            continue;
        }
        m_pItem[i]->ShowWindow(SW_SHOW);
        SetItemLook(i, STATE_LOOK1);
    }
    // With a parent that is not a target head the cast gives null and the target id becomes 0,
    // which hides the team, syndicate and family entries below.
    const CDlgTargetHead* pHead = dynamic_cast<CDlgTargetHead*>(GetParentDlg());
    const OBJID idTarget = pHead ? pHead->GetTargetId() : 0;
    CHero& hero = g_objHero;

    // Needs only the target's id and so comes before the player lookup. A friend loses the entry;
    // otherwise a relation record selects the second look.
    if (m_nItemState[ITEM_CHAT_FRIEND] != STATE_NEVER) {
        if (hero.IsFriend(idTarget))
            HideItem(ITEM_CHAT_FRIEND);
        else
            SetItemLook(ITEM_CHAT_FRIEND, hero.IsRelationRecord(idTarget) ? STATE_LOOK2 : STATE_LOOK1);
    }

    CPlayer* pTarget = idTarget ? GetPlayerSet().GetPlayer(idTarget, FALSE) : nullptr;
    // The remaining three entries read the live player object, so without one they are hidden and
    // the pass ends.
    if (!pTarget) {
        for (int i : {ITEM_TEAM, ITEM_SYNDICATE, ITEM_FAMILY}) HideItem(i);
        return;
    }

    if (m_nItemState[ITEM_TEAM] != STATE_NEVER) {
        // A leading hero gets the first look if the target has no team. A hero without a team gets
        // the second if the target has status bit 64. Every other pairing hides the entry.
        if (hero.IsTeamLeader()) {
            if (pTarget->GetTeamFlag() != 0)
                HideItem(ITEM_TEAM);
            else
                SetItemLook(ITEM_TEAM, STATE_LOOK1);
        } else if (pTarget->TestStatusBit(64) && hero.GetTeamFlag() == 0) {
            SetItemLook(ITEM_TEAM, STATE_LOOK2);
        } else {
            HideItem(ITEM_TEAM);
        }
    }

    if (m_nItemState[ITEM_SYNDICATE] != STATE_NEVER) {
        const SynOf own = SyndicateOf(hero);
        const SynOf theirs = SyndicateOf(*pTarget);
        // One side must hold rank 880 or more and the other have no syndicate. A hero of rank 900
        // facing an unattached player gets the first look, an unattached hero facing rank 880 the
        // second; two members, or a hero of rank 500, see no entry.
        if (own.idSyn != 0 && own.nRank >= kSynInviteRank) {
            if (theirs.idSyn != 0)
                HideItem(ITEM_SYNDICATE);
            else
                SetItemLook(ITEM_SYNDICATE, STATE_LOOK1);
        } else if (theirs.idSyn != 0 && theirs.nRank >= kSynInviteRank && own.idSyn == 0) {
            SetItemLook(ITEM_SYNDICATE, STATE_LOOK2);
        } else {
            HideItem(ITEM_SYNDICATE);
        }
    }

    if (m_nItemState[ITEM_FAMILY] != STATE_NEVER) {
        const OBJID idOwnFamily = hero.GetFamily().idFamily;
        const int nOwnRank = static_cast<uint16_t>(hero.GetFamilyRank());
        // For the target the family is taken from this link: its idSyn is tested as the family id
        // and its rank against 100.
        const CSynLink& theirs = pTarget->GetSynInfo();
        const int nTheirRank = static_cast<uint16_t>(theirs.nRank);
        if (idOwnFamily != 0 && nOwnRank == kFamilyLeaderRank) {
            if (theirs.idSyn != 0)
                HideItem(ITEM_FAMILY);
            else
                SetItemLook(ITEM_FAMILY, STATE_LOOK1);
        } else if (theirs.idSyn != 0 && nTheirRank == kFamilyLeaderRank && idOwnFamily == 0) {
            SetItemLook(ITEM_FAMILY, STATE_LOOK2);
        } else {
            HideItem(ITEM_FAMILY);
        }
    }
}

// Walks the configured order and gives each visible entry the next free slot, leaving no gaps.
// With order 0, 1, 2 and entry 1 hidden, entry 0 takes slot 0 and entry 2 takes slot 1. Visibility
// must be settled by UpdateItems beforehand.
void CDlgPlayerMenu::LayoutItems() {
    size_t k = 0;
    for (int nPos = 0; nPos < ITEM_AMOUNT && k < m_vecItemSlot.size(); ++nPos) {
        const int nIndex = m_nItemOrder[nPos];
        if (nIndex < 0 || nIndex >= ITEM_AMOUNT || m_nItemState[nIndex] == STATE_NEVER) continue;
        CKvButton& btn = *m_pItem[nIndex];
        if (!btn.IsWindowVisible()) continue;
        btn.SetWindowPos(m_vecItemSlot[k].first, m_vecItemSlot[k].second);
        ++k;
    }
    // DrawBackGround multiplies this count by the row height, so it must match the entries just
    // placed.
    m_nVisibleCount = static_cast<int>(k);
}

// Draws frame 0 as the top, frame 1 stretched over the rows and frame 2 as the bottom, one below
// the other. Without the animation nothing is drawn.
void CDlgPlayerMenu::DrawBackGround() {
    IGameDataSet* pSet = GameDataSetQuery();
    platform::data::IDataAni* pAni = pSet ? pSet->GetDataAni(g_szControlAni, kBackGround, 1, 30000) : nullptr;
    if (!pAni) return;
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    const int x = rc.left + m_ptBgOffset.x;
    const int nWidth = rc.right - rc.left + m_sizeBgExtra.cx;
    int y = rc.top + m_ptBgOffset.y;
    int w = 0, h = 0;
    pAni->GetSize(0, w, h);
    pAni->ShowEx(0, x, y, nullptr, nWidth, h, 0, 0);
    y += h;
    // Four entries of height 20 with an extra of 6 give 86. A negative extra can bring this to
    // zero or less; the middle is then left out and the bottom joins the top.
    const int nMiddle = m_nRowHeight * m_nVisibleCount + m_sizeBgExtra.cy;
    if (nMiddle > 0) pAni->ShowEx(1, x, y, nullptr, nWidth, nMiddle, 0, 0);
    y += nMiddle > 0 ? nMiddle : 0;
    if (pAni->GetSize(2, w, h)) pAni->ShowEx(2, x, y, nullptr, nWidth, h, 0, 0);
}

// The refresh comes first because the background needs the current count, and the background
// precedes the base drawing so that the buttons lie on top of it.
BOOL CDlgPlayerMenu::Show() {
    if (!IsWindowVisible()) return FALSE;
    Refresh();
    DrawBackGround();
    return CKvDialog::Show();
}

LRESULT CDlgPlayerMenu::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A nonzero wParam means the window is being shown. The count restarts and the entries are
    // refreshed before the base handles the message.
    if (message == WM_SHOWWINDOW && wParam) {
        m_nVisibleCount = 0;
        Refresh();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
