// The bestion main window's list: the rows of a page, the pages, the
// selection by mouse and by id, the three views, the highlight marks and the
// marking modes other windows switch on.
#include "ui/creatures/DlgBestionMain.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionFusion.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/TaskDialogs.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgTrade.h"
#include "items/Distil.h"
#include "views/HeroDepot.h"

namespace bv = bestion;

// Each table gives the control id of one part for every row, indexed by the row number. The ids
// are not consecutive, as in 2046, 2064, 2065, 2066 for the hover backgrounds, so they cannot be
// worked out from the first one. DoDataExchange is where they are bound to the member controls.
const int CDlgBestionMain::s_idHead[ROWS] = {2041, 2042, 2043, 2044};
const int CDlgBestionMain::s_idName[ROWS] = {1093, 1094, 1095, 1096};
const int CDlgBestionMain::s_idLevel[ROWS] = {2053, 2054, 2055, 2056};
const int CDlgBestionMain::s_idStarText[ROWS] = {2057, 2058, 2059, 2060};
const int CDlgBestionMain::s_idIdentity[ROWS] = {2047, 2048, 2049, 2050};
const int CDlgBestionMain::s_idReborn[ROWS] = {1562, 1563, 1564, 1565};
const int CDlgBestionMain::s_idIntimacy[ROWS] = {2051, 2052, 2061, 2062};
const int CDlgBestionMain::s_idRowBg[ROWS] = {2036, 2037, 2038, 2039};
const int CDlgBestionMain::s_idHoverBg[ROWS] = {2046, 2064, 2065, 2066};
const int CDlgBestionMain::s_idSelLight[ROWS] = {5246, 5247, 5248, 5249};
const int CDlgBestionMain::s_idCallOut[ROWS] = {1774, 1776, 1779, 1782};
const int CDlgBestionMain::s_idJoin[ROWS] = {2209, 2210, 1781, 1783};
const int CDlgBestionMain::s_idRide[ROWS] = {1801, 1802, 1803, 1804};
const int CDlgBestionMain::s_idEvolve[ROWS] = {2045, 1791, 1792, 1793};
const int CDlgBestionMain::s_idRename[ROWS] = {1638, 1639, 1640, 1641};
const int CDlgBestionMain::s_idCrown[ROWS] = {2063, 2068, 2069, 2070};
const int CDlgBestionMain::s_idCrystal[ROWS] = {2071, 2072, 2073, 2074};
const int CDlgBestionMain::s_idPurchase[ROWS] = {2367, 2368, 2075, 2076};
const int CDlgBestionMain::s_idGift[ROWS] = {3243, 3244, 3245, 3246};
const int CDlgBestionMain::s_idSuspicious[ROWS] = {2095, 2096, 2097, 2098};
const int CDlgBestionMain::s_idCompare[ROWS] = {2369, 2370, 2081, 2082};
const int CDlgBestionMain::s_idDeposit[ROWS] = {1969, 1532, 1533, 1534};
const int CDlgBestionMain::s_idTrade[ROWS] = {1970, 1971, 1972, 1973};
const int CDlgBestionMain::s_idDepot[ROWS] = {1986, 1987, 1988, 1989};
const int CDlgBestionMain::s_idTotem[ROWS] = {3582, 3583, 2458, 2459};
const int CDlgBestionMain::s_idNative[ROWS] = {2105, 2106, 2107, 2108};
const int CDlgBestionMain::s_idWild[ROWS] = {3590, 3591, 3592, 3593};
const int CDlgBestionMain::s_idNativePartner[ROWS] = {5362, 5363, 5364, 5365};
const int CDlgBestionMain::s_idElixir[ROWS] = {3585, 3586, 3587, 3588};
const int CDlgBestionMain::s_idCounsellorRow[ROWS] = {3232, 3233, 3234, 3235};
// Sized by FORGET_AMOUNT, not by ROWS: these buttons go with the skill grid and do not belong to
// list rows.
const int CDlgBestionMain::s_idForget[FORGET_AMOUNT] = {1784, 1785, 1786, 1787, 1788};

namespace bestion_main {

constexpr DWORD kRowTextColour = 0xFF9600;
constexpr DWORD kCmdTabToOwn = 866, kCmdPickUp = 18, kCmdDrop = 19, kCmdItemOnBestion = 80, kCmdShiftPick1 = 670,
                kCmdShiftPick2 = 820, kCmdClosePopup = 186, kCmdCloseList = 191;
constexpr DWORD kTextNoIdentity = 140028, kTextReborn = 140047, kTextJoinHint = 290489,
                kTextPartHint = 290490, kTextHintEffect = 300474, kTextHintExplain = 300470;
// OnHide kills the timers 1 to 6 in one loop, so this id has to stay within that range.
constexpr UINT kTimerHighlight = 6;
// Age in milliseconds after which OnTimer drops a highlight. The timer ticks every 500 ms, so a
// mark goes at the first tick past ten seconds, not on the exact moment.
constexpr DWORD kHighlightMs = 10000;
// Compared with the type id divided by 100000, so it covers the types 10700000 to 10799999.
constexpr int kStoreClassBestion = 107;
// The skill page takes the window's right half, beside the grid and its
// forget buttons.
constexpr int kSkillPageX = 450, kSkillPageY = 66;
// Both effects sit on the same head picture and are added, tested and removed by name. The names
// must stay different, or clearing the selection would also take away a highlight.
const char* const kSelectEffect = "PetSelect";
const char* const kHighlightEffect = "mete_bst";

// Drops the last digit of the type id and looks at the two before it: 10700985 / 10 is 1070098,
// and % 100 leaves 98, which is special.
bool IsSpecial(DWORD idType) {
    const DWORD d = idType / 10 % 100;
    return d == 98 || d == 99;
}
// Reads the same two digits as IsSpecial. CompareMatches lets a type from this set match any
// special type, whichever of the two is the listed one.
bool IsSpecialMatching(DWORD idType) {
    const DWORD d = idType / 10 % 100;
    return d == 46 || d == 56 || d == 70 || d == 71 || d == 72 || d == 73;
}
void Show(CJxBaseWindow& wnd, BOOL bShow) { wnd.ShowWindow(bShow ? SW_SHOW : SW_HIDE); }

}  // namespace bestion_main

namespace bm = bestion_main;

const char* const CDlgBestionMain::s_szRowCommon = "PetMain_commonBG";
const char* const CDlgBestionMain::s_szRowGold = "PetMain_GoldBG";
const char* const CDlgBestionMain::s_szRowHover = "PetMain_AcrossRimBG";
const char* const CDlgBestionMain::s_szRowSelect = "PetMain_SelectPic";

// Gives the row background; FillRow sets it anew on each fill, because ResetRows puts the common
// picture back on every row.
const char* CDlgBestionMain::RowPicture(const CItem& item) {
    return item.IsStarBestion() ? s_szRowGold : s_szRowCommon;
}

// The sample's pictures carry no lettering, so each state button says what
// a press does.
const char* CDlgBestionMain::StateCaption(const char* pszPicture) {
    // The captions are keyed by the picture name. A new state picture needs an entry here, or its
    // button is shown without a word on it.
    static const struct {
        const char* pszPicture;
        const char* pszCaption;
    } kCaptions[] = {{"PetGo1", "出征"},     {"PetRecall", "召回"}, {"PetJoin", "合体"},
                     {"PetDisjoint", "解体"}, {"PetrRide", "骑乘"}, {"PetDismount", "下骑"}};
    // A null or unknown picture name falls through to the empty caption, so a button that changes
    // to such a picture also loses its old wording.
    for (const auto& c : kCaptions)
        if (pszPicture && std::strcmp(pszPicture, c.pszPicture) == 0) return c.pszCaption;
    return "";
}

// Changes picture and caption together so that they cannot disagree. The picture name also serves
// as the button's state: FindButton reads it back to tell a join button from a part button.
void CDlgBestionMain::SetStatePicture(CKvButton& button, const char* pszPicture) {
    button.SetBackGroundAni(pszPicture);
    button.SetWindowTextA(StateCaption(pszPicture));
}

// --- set-up -------------------------------------------------------------------------------

void CDlgBestionMain::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // A part added to the row has to be entered here, in OnInitDialog and in ShowRowParts. If the
    // last is forgotten, the part stays visible on rows without a bestion.
    for (int n = 0; n < ROWS; ++n) {
        DDX_Control(pDX, s_idHead[n], m_imgHead[n]);
        DDX_Control(pDX, s_idName[n], m_staName[n]);
        DDX_Control(pDX, s_idLevel[n], m_staLevel[n]);
        DDX_Control(pDX, s_idStarText[n], m_staStarText[n]);
        DDX_Control(pDX, s_idIdentity[n], m_staIdentity[n]);
        DDX_Control(pDX, s_idReborn[n], m_staReborn[n]);
        DDX_Control(pDX, s_idIntimacy[n], m_imgIntimacy[n]);
        DDX_Control(pDX, s_idRowBg[n], m_imgRowBg[n]);
        DDX_Control(pDX, s_idHoverBg[n], m_imgHoverBg[n]);
        DDX_Control(pDX, s_idSelLight[n], m_imgSelLight[n]);
        DDX_Control(pDX, s_idCallOut[n], m_btnCallOut[n]);
        DDX_Control(pDX, s_idJoin[n], m_btnJoin[n]);
        DDX_Control(pDX, s_idRide[n], m_btnRide[n]);
        DDX_Control(pDX, s_idEvolve[n], m_btnEvolve[n]);
        DDX_Control(pDX, s_idRename[n], m_btnRename[n]);
        DDX_Control(pDX, s_idCrown[n], m_btnCrown[n]);
        DDX_Control(pDX, s_idCrystal[n], m_btnCrystal[n]);
        DDX_Control(pDX, s_idPurchase[n], m_btnPurchase[n]);
        DDX_Control(pDX, s_idGift[n], m_btnGift[n]);
        DDX_Control(pDX, s_idSuspicious[n], m_btnSuspicious[n]);
        DDX_Control(pDX, s_idCompare[n], m_btnCompare[n]);
        DDX_Control(pDX, s_idDeposit[n], m_btnDeposit[n]);
        DDX_Control(pDX, s_idTrade[n], m_btnTrade[n]);
        DDX_Control(pDX, s_idDepot[n], m_btnDepot[n]);
        DDX_Control(pDX, s_idTotem[n], m_btnTotem[n]);
        DDX_Control(pDX, s_idNative[n], m_btnNative[n]);
        DDX_Control(pDX, s_idWild[n], m_staWild[n]);
        DDX_Control(pDX, s_idNativePartner[n], m_staNativePartner[n]);
        DDX_Control(pDX, s_idElixir[n], m_staElixir[n]);
        DDX_Control(pDX, s_idCounsellorRow[n], m_btnCounsellorRow[n]);
    }
    for (int n = 0; n < FORGET_AMOUNT; ++n) DDX_Control(pDX, s_idForget[n], m_btnForget[n]);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_LIST, m_btnList);
    DDX_Control(pDX, IDC_DETAIL, m_btnDetail);
    DDX_Control(pDX, IDC_SKILL, m_btnSkill);
    DDX_Control(pDX, IDC_ALBUM, m_btnAlbum);
    DDX_Control(pDX, IDC_COUNSELLOR, m_btnCounsellor);
    DDX_Control(pDX, IDC_DISCARD, m_btnDiscard);
    DDX_Control(pDX, IDC_PAGE_PREV, m_btnPagePrev);
    DDX_Control(pDX, IDC_PAGE_NEXT, m_btnPageNext);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_EVOLVE_ALL, m_btnEvolveAll);
    DDX_Control(pDX, IDC_COVER, m_btnCover);
    DDX_Control(pDX, IDC_SECOND_EVOLVE, m_btnSecondEvolve);
    DDX_Control(pDX, IDC_PAGE_TEXT, m_staPage);
    DDX_Control(pDX, IDC_POSITION, m_staPosition);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_GRID, m_gridSkill);
}

void CDlgBestionMain::PreSetParam() {
    CKvDialog::PreSetParam();
    m_btnCover.SetBackGroundAni("PetMainBG2");
    m_gridSkill.PreSetParam(FORGET_AMOUNT, 1, 65);
    for (int n = 0; n < ROWS; ++n) {
        m_imgHead[n].SetIconStyle(nullptr, 9, -1, nullptr);
        m_imgRowBg[n].SetIconStyle(s_szRowCommon, 2, -1, nullptr);
        m_btnSuspicious[n].SetBackGroundAni("PetSuspicious");
        m_btnGift[n].SetBackGroundAni("Petespecialbuy");
        // These three pictures start without an image; the mood and the selection light get theirs
        // later through SetIcon.
        for (CKvImage* p : {&m_imgIntimacy[n], &m_imgHoverBg[n], &m_imgSelLight[n]}) p->SetIconStyle(nullptr, 2, -1, nullptr);
    }
}

void CDlgBestionMain::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgBestionMain::OnBtnClose);
    PushMsgMap(WM_COMMAND, IDC_LIST, &CDlgBestionMain::OnBtnList);
    PushMsgMap(WM_COMMAND, IDC_DETAIL, &CDlgBestionMain::OnBtnDetail);
    PushMsgMap(WM_COMMAND, IDC_SKILL, &CDlgBestionMain::OnBtnSkill);
    PushMsgMap(WM_COMMAND, IDC_PAGE_NEXT, &CDlgBestionMain::OnPageNext);
    PushMsgMap(WM_COMMAND, IDC_PAGE_PREV, &CDlgBestionMain::OnPagePrev);
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgBestionMain::OnPrevBestion);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgBestionMain::OnNextBestion);
    ActionMessageMap();
}

BOOL CDlgBestionMain::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int n = 0; n < ROWS; ++n) {
        for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
                 &m_imgRowBg[n], &m_imgHoverBg[n], &m_imgSelLight[n], &m_imgHead[n], &m_staName[n], &m_staLevel[n],
                 &m_staStarText[n], &m_staIdentity[n], &m_staReborn[n], &m_imgIntimacy[n], &m_btnCallOut[n],
                 &m_btnJoin[n], &m_btnRide[n], &m_btnEvolve[n], &m_btnRename[n], &m_btnCrown[n], &m_btnCrystal[n],
                 &m_btnPurchase[n], &m_btnGift[n], &m_btnSuspicious[n], &m_btnCompare[n], &m_btnDeposit[n],
                 &m_btnTrade[n], &m_btnDepot[n], &m_btnTotem[n], &m_btnNative[n], &m_staWild[n],
                 &m_staNativePartner[n], &m_staElixir[n], &m_btnCounsellorRow[n]})
            AddCtrl(p, 1);
    }
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
             &m_btnCover, &m_gridSkill, &m_btnClose, &m_btnList, &m_btnDetail, &m_btnSkill, &m_btnAlbum,
             &m_btnCounsellor, &m_btnDiscard, &m_btnPagePrev, &m_btnPageNext, &m_btnPrev, &m_btnNext, &m_btnEvolveAll,
             &m_btnSecondEvolve, &m_staPage, &m_staPosition, &m_staTitle})
        AddCtrl(p, 1);
    for (CKvButton& btn : m_btnForget) AddCtrl(&btn, 1);
    m_staTitle.SetFontColor(0xFDE9AA);
    m_staTitle.SetWindowTextA(GameText(160119));
    m_staTitle.ShowWindow(SW_HIDE);
    m_btnCover.ShowWindow(SW_HIDE);
    // The child dialogs start hidden; the views, OnShow and ResetRows bring up the ones they need.
    for (CJxDialog* p : std::initializer_list<CJxDialog*>{&m_dlgSkill, &m_dlgBrood, &m_dlgMenu, &m_dlgCompareTabs})
        p->ShowWindow(SW_HIDE);
    return TRUE;
}

// --- the source and its items --------------------------------------------------------------

int CDlgBestionMain::Amount() { return g_objHero.GetItemAmountIn(m_nSource); }

// The bounds are checked against the current source on every call, so an index left over from a
// longer list or another source gives null instead of reaching past the end.
CItem* CDlgBestionMain::ItemAt(int nIndex) {
    if (nIndex < 0 || nIndex >= Amount()) return nullptr;
    return g_objHero.GetItem(nIndex, m_nSource);
}

CItem* CDlgBestionMain::GetSelectedItem() { return ItemAt(m_nSelIndex); }

// Returns 0 when nothing is selected, and RefreshList relies on that to skip its search after the
// sort.
DWORD CDlgBestionMain::GetSelectedItemId() {
    const CItem* pItem = GetSelectedItem();
    return pItem ? pItem->GetID() : 0;
}

// Takes the id from the head picture and not from the hero's list, so it answers for what the row
// shows since its last filling. A row without a picture gives 0.
DWORD CDlgBestionMain::GetRowBestionId(int nRow) const {
    const CKvImage& head = m_imgHead[Row(nRow)];
    return head.HasIcon() ? head.GetIconData() : 0;
}

void CDlgBestionMain::SetSource(int nSource) {
    // Has to come before the assignment below, since it compares with the old source. The command
    // goes out only on a real change back to source 0, not when 0 is set again.
    if (nSource == 0 && m_nSource != 0) PostCmd(bm::kCmdTabToOwn, static_cast<DWORD>(-1));
    m_nSource = nSource;
    // Source 1 takes over the id of the player being viewed. Every other source clears it, both
    // here and in the keyed data, so the compare marks of FillRow cannot rest on a player viewed
    // earlier.
    if (nSource == 1) {
        m_idViewed = g_objHero.m_idViewedPlayer;
    } else {
        if (CKeyedDataMgr* pKeyed = GetKeyedDataMgr()) pKeyed->SetViewedId(0);
        m_idViewed = 0;
    }
}

// --- the list ------------------------------------------------------------------------------

void CDlgBestionMain::ResetRows() {
    // Brings all rows to a blank state before a refill. FillRow mostly just shows what its bestion
    // needs and does not hide the rest, so without this pass buttons and texts of the previous
    // page would remain.
    const bool bOther = IsOtherSource(m_nSource);
    m_dlgBrood.ShowWindow(SW_SHOW);
    for (int n = 0; n < ROWS; ++n) {
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staIdentity[n], &m_staStarText[n], &m_staLevel[n],
                                                                      &m_imgIntimacy[n], &m_staReborn[n]})
            p->ShowWindow(SW_SHOW);
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_btnEvolve[n], &m_imgHead[n], &m_btnPurchase[n],
                                                                      &m_btnCrown[n], &m_btnSuspicious[n]})
            p->ShowWindow(SW_HIDE);
    }
    if (bOther) {
        // For the other sources these buttons are hidden. For the remaining ones only the
        // counsellor and discard buttons are shown again; the album and evolve-all buttons keep
        // the state they had.
        for (CKvButton* p : {&m_btnAlbum, &m_btnDiscard, &m_btnEvolveAll, &m_btnCounsellor}) p->ShowWindow(SW_HIDE);
    } else {
        m_btnCounsellor.ShowWindow(SW_SHOW);
        m_btnDiscard.ShowWindow(SW_SHOW);
    }
    m_btnSecondEvolve.ShowWindow(SW_HIDE);
    bm::Show(m_btnSkill, m_nSource != 4 && m_nSource != 5);
    m_btnPagePrev.ShowWindow(SW_HIDE);
    m_btnPageNext.ShowWindow(SW_HIDE);
    m_staPage.SetWindowTextA("");
    for (int n = 0; n < ROWS; ++n) {
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{
                 &m_btnCallOut[n], &m_btnJoin[n], &m_btnRide[n], &m_btnRename[n], &m_btnCrystal[n], &m_btnGift[n],
                 &m_btnCompare[n], &m_btnDeposit[n], &m_btnTrade[n], &m_btnDepot[n], &m_btnNative[n], &m_staWild[n],
                 &m_staNativePartner[n], &m_staElixir[n]})
            p->ShowWindow(SW_HIDE);
        for (CKvStatic* p : {&m_staName[n], &m_staLevel[n], &m_staStarText[n], &m_staIdentity[n], &m_staReborn[n]}) {
            p->SetWindowTextA("");
            p->SetFontColor(bm::kRowTextColour);
        }
        m_imgRowBg[n].SetIcon(s_szRowCommon, 0, 0, 0, 0);
        SetStatePicture(m_btnCallOut[n], "PetGo1");
        // Clearing the icon is what marks a row as empty: the mouse code, GetRowBestionId and
        // UpdateHighlightMarks all ask HasIcon to learn whether a bestion is there.
        m_imgHead[n].ClearIcon();
        m_imgIntimacy[n].ClearIcon();
    }
    // The call-out button appears on all rows here, even the ones that will stay empty.
    // RefreshList hides it again on those through ShowRowParts.
    if (!bOther) {
        for (int n = 0; n < ROWS; ++n) m_btnCallOut[n].ShowWindow(SW_SHOW);
    }
    m_dlgBrood.ShowGrids(m_nSource);
}

void CDlgBestionMain::WritePageText() {
    char szText[32];
    // The page is counted from 0 inside and from 1 on screen: page 0 of 3 reads "1/3".
    std::snprintf(szText, sizeof szText, "%d/%d", m_nPage + 1, m_nPageCount);
    m_staPage.SetWindowTextA(szText);
}

// Rebuilds the current page from the source: blank the rows, settle the page count, sort the
// hero's own list, fill the rows, then hide what is left over. It does not draw the selection;
// callers follow it with ShowSelectionMarks, since the sort may move m_nSelIndex.
void CDlgBestionMain::RefreshList() {
    ResetRows();
    const int nAmount = Amount();
    // Rounds up: with four rows, 9 bestions give (9 + 3) / 4 = 3 pages, and 8 give 2.
    m_nPageCount = (nAmount + ROWS - 1) / ROWS;
    // Handles a page that has just become empty. With 5 bestions and page 1 open, losing one
    // leaves a count of 1, which is less than 2, so the page goes back to 0. With an empty list on
    // page 0 the count is raised to 1 and the text reads "1/1".
    if (m_nPageCount < m_nPage + 1) {
        if (m_nPage > 0)
            --m_nPage;
        else
            m_nPageCount = 1;
    }
    WritePageText();
    m_btnPagePrev.ShowWindow(SW_SHOW);
    m_btnPageNext.ShowWindow(SW_SHOW);
    if (m_nSource == 0) {
        // The sort may move a new or changed bestion: the selection follows
        // its bestion rather than its place.
        const DWORD idSelected = GetSelectedItemId();
        g_objHero.SortBestions();
        g_objHero.NoteFirstBestions();
        // An id of 0 means there was no selection to follow. Only the index is corrected; m_nPage
        // stays, so a selection sorted onto another page is simply not marked on this one.
        for (int i = 0; idSelected != 0 && i < nAmount; ++i) {
            const CItem* pItem = ItemAt(i);
            if (pItem && pItem->GetID() == idSelected) m_nSelIndex = i;
        }
    }
    // With nothing to fill, all parts of all rows are hidden, including the call-out buttons that
    // ResetRows has just shown.
    if (nAmount == 0) {
        ShowRowParts(FALSE);
        return;
    }
    int nShown = 0;
    // A page starts at a multiple of ROWS, so i % ROWS is the row. With 6 bestions on page 1 the
    // loop runs over 4 and 5, fills rows 0 and 1 and ends with nShown at 2.
    for (int i = m_nPage * ROWS; i < m_nPage * ROWS + ROWS && i < nAmount; ++i, ++nShown)
        if (CItem* pItem = g_objHero.GetItem(i, m_nSource)) FillRow(i % ROWS, *pItem);
    for (int n = 0; n < ROWS; ++n) {
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_imgRowBg[n], &m_imgHead[n], &m_staName[n],
                                                                      &m_staLevel[n], &m_staStarText[n],
                                                                      &m_staIdentity[n], &m_imgIntimacy[n]})
            bm::Show(*p, n < nShown && (p != &m_imgHead[n] || m_imgHead[n].HasIcon()));
        // A row without a bestion keeps none of its buttons or marks.
        if (n >= nShown) ShowRowParts(n, FALSE);
    }
    // The heads may now stand for other bestions than before, so the highlight effects are matched
    // to the new ids after the filling.
    UpdateHighlightMarks();
}

// Tells whether a bestion's type fits any of the types collected by SetCompareMarks. An empty list
// matches nothing, so the compare buttons stay hidden outside that mode.
BOOL CDlgBestionMain::CompareMatches(DWORD idType, BOOL bOwn) const {
    for (DWORD idCompare : m_vecCompareTypes) {
        // The special types are tried in both directions first, because their digits differ from
        // those of their partners and the plain comparison below would not pair them.
        if ((bm::IsSpecial(idCompare) && bm::IsSpecialMatching(idType)) ||
            (bm::IsSpecial(idType) && bm::IsSpecialMatching(idCompare)))
            return TRUE;
        // The last digit never counts. For the hero's own bestions the three digits before it must
        // agree, for others only two: 10712345 is reduced to 234 in the first case and to 34 in
        // the second.
        const DWORD dwMod = bOwn ? 1000 : 100;
        if (idCompare / 10 % dwMod == idType / 10 % dwMod) return TRUE;
    }
    return FALSE;
}

// Fills row n, counted within the page, from one bestion. It expects the row fresh from ResetRows,
// because several parts are only ever shown here. The name, level and texts apply to every source;
// the action buttons depend on m_nSource.
void CDlgBestionMain::FillRow(int n, CItem& item) {
    const ItemPetInfo* pRecord = item.GetPetInfo();
    const DWORD idItem = item.GetID();
    // The icon carries the item's id, which the mouse code and the highlight later read back. A
    // bestion without a record is treated like an unsealed one and gets the flag 1.
    m_imgHead[n].SetIcon(nullptr, idItem, item.GetTypeID(), !pRecord || pRecord->dwSealed == 0 ? 1 : 0, 0);
    m_imgHead[n].ShowWindow(SW_SHOW);
    bm::Show(m_btnSuspicious[n], item.TestProperty(0x40));
    m_staName[n].SetWindowTextA(item.GetName());
    // The crown button is shown as soon as the record names a crown; its effect needs the role
    // data as well and is left out when that cannot be found.
    if (pRecord && pRecord->usCrownIndex != 0) {
        m_btnCrown[n].ShowWindow(SW_SHOW);
        IRoleData* pRoleData = RoleDataQuery();
        const platform::data::CTextListInfo* pCrown = pRoleData ? pRoleData->QueryInfo57(pRecord->dwCrownRecord, 0) : nullptr;
        if (pCrown) {
            const char* pszEffect = pCrown->vecText.empty() ? "" : pCrown->vecText.front().c_str();
            // Tested first so that a repeated filling of the row does not add the same effect
            // again.
            if (!m_btnCrown[n].TestFgEffect(pszEffect)) m_btnCrown[n].AddFgEffect(pszEffect, TRUE, TRUE);
        }
    }
    // The origin is read by its decimal digits: 21 has 2 in the tens place and shows the native
    // button, while 11 has 1 there and does not.
    const int nOrigin = item.m_ucOrigin;
    bm::Show(m_btnNative[n], nOrigin / 10 % 10 == 2);
    if (nOrigin % 10 == 1 && nOrigin / 10 % 10 != 2) m_staNativePartner[n].ShowWindow(SW_HIDE);
    char szText[64];
    std::snprintf(szText, sizeof szText, "%d", bv::Level(item));
    m_staLevel[n].SetWindowTextA(szText);
    // The purchase button needs a zero gift flag and the gift button further down a nonzero one,
    // so a row never shows both.
    bm::Show(m_btnPurchase[n], item.GetSaleOffer() && item.m_dwGiftFlag == 0);
    if (m_nSource == 0) {
        // CanEvolve takes the index in the whole list, not the row: row 1 of page 2 is 2 * 4 + 1 =
        // 9.
        bm::Show(m_btnEvolve[n], CanEvolve(m_nPage * ROWS + n));
        UpdateCallOutButtons(n, item);
        if (item.TestTypeFlag(4)) {
            // Both conditions are needed: the mount's id alone does not mean that the hero is
            // riding at this moment.
            const BOOL bRidden = g_objHero.m_idMountPet == idItem && g_objHero.IsRiding();
            SetStatePicture(m_btnRide[n], bRidden ? "PetDismount" : "PetrRide");
            m_btnRide[n].ShowWindow(SW_SHOW);
        }
        // The trade, deposit and compare buttons follow the marking modes. Switching a mode only
        // changes the flags, so the buttons catch up when the row is filled again.
        bm::Show(m_btnTrade[n], m_bTradeMarks);
        bm::Show(m_btnCompare[n], CompareMatches(item.GetTypeID(), TRUE));
        bm::Show(m_btnDeposit[n], m_bDepositMarks);
        // Up to 4 crystals give the normal stone, 5 or more the gray one.
        m_btnCrystal[n].SetBackGroundAni(bv::Crystals(item) < 5 ? "Petbststone" : "PetbstGraystone");
        m_btnCrystal[n].ShowWindow(SW_SHOW);
        m_btnRename[n].ShowWindow(SW_SHOW);
    } else {
        // Outside the hero's own list the compare mark needs a viewed id, which SetSource clears
        // for every source but 1.
        const CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
        if (pKeyed && pKeyed->GetViewedId() != 0)
            bm::Show(m_btnCompare[n], CompareMatches(item.GetTypeID(), FALSE));
    }
    bm::Show(m_btnGift[n], item.m_dwGiftFlag != 0);
    if (bv::Rebirths(item) > 0) {
        FormatGameText(szText, sizeof szText, GameText(bm::kTextReborn), {bv::Rebirths(item)});
        m_staReborn[n].SetWindowTextA(szText);
        m_staReborn[n].ShowWindow(SW_SHOW);
    } else {
        // ResetRows leaves this label visible though empty, so it has to be hidden for a bestion
        // without rebirths.
        m_staReborn[n].ShowWindow(SW_HIDE);
    }
    m_staStarText[n].SetWindowTextA(item.GetStarText());
    m_staStarText[n].ShowWindow(SW_SHOW);
    m_imgRowBg[n].SetIcon(RowPicture(item), 0, 0, 0, 0);
    m_imgIntimacy[n].SetIcon("Mood", 0, 0, 0, 0);
    m_imgIntimacy[n].SetFrame(bv::MoodFrame(bv::Intimacy(item)));
    bv::IdentityText(item, szText, sizeof szText);
    m_staIdentity[n].SetWindowTextA(szText);
}

void CDlgBestionMain::ShowRowParts(BOOL bShow) {
    for (int n = 0; n < ROWS; ++n) ShowRowParts(n, bShow);
}

// Switches every part of a row at once, whatever the bestion or source allows. It suits clearing a
// row or leaving the list view; bringing a row back properly takes RefreshList, which decides part
// by part.
void CDlgBestionMain::ShowRowParts(int n, BOOL bShow) {
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{
             &m_imgRowBg[n], &m_imgHead[n], &m_staName[n], &m_staLevel[n], &m_staStarText[n], &m_staIdentity[n],
             &m_imgIntimacy[n], &m_staReborn[n], &m_btnCallOut[n], &m_btnJoin[n], &m_btnRide[n], &m_btnEvolve[n],
             &m_btnRename[n], &m_btnCrown[n], &m_btnCrystal[n], &m_btnPurchase[n], &m_btnGift[n],
             &m_btnSuspicious[n], &m_btnCompare[n], &m_btnDeposit[n], &m_btnTrade[n], &m_btnDepot[n],
             &m_btnTotem[n], &m_btnNative[n], &m_staWild[n], &m_staNativePartner[n], &m_staElixir[n],
             &m_imgHoverBg[n], &m_imgSelLight[n], &m_btnCounsellorRow[n]})
        bm::Show(*p, bShow);
}

// --- selection ------------------------------------------------------------------------------

void CDlgBestionMain::RemoveSelectionMark() { m_imgHead[Row(m_nSelRow)].DeleteFgEffect(bm::kSelectEffect); }

// Draws the selection on the page in view and does nothing when the list is empty or the selected
// bestion lies on another page. It does not take the effect off a former head: RemoveSelectionMark
// does that through m_nSelRow and so must run before the selected row changes.
void CDlgBestionMain::ShowSelectionMarks() {
    if (Amount() == 0 || m_nSelIndex / ROWS != m_nPage) return;
    // Index 6 lies on page 6 / 4 = 1, in row 6 % 4 = 2.
    const int n = m_nSelIndex % ROWS;
    m_nSelRow = n;
    if (!m_imgHead[n].TestFgEffect(bm::kSelectEffect)) m_imgHead[n].AddFgEffect(bm::kSelectEffect, TRUE, TRUE);
    for (int r = 0; r < ROWS; ++r)
        if (r != n) m_imgSelLight[r].ClearIcon();
    m_imgSelLight[n].SetIcon(s_szRowSelect, 0, 0, 0, 0);
}

void CDlgBestionMain::PlaceSkillPage() {
    RECT rcPage, rcWindow;
    m_dlgSkill.GetWindowRect(&rcPage);
    GetWindowRect(&rcWindow);
    // The window rectangles share one coordinate system, so their difference is the page's offset
    // inside this window. When it is already right, the move and its repaint are spared.
    if (rcPage.left - rcWindow.left == bm::kSkillPageX && rcPage.top - rcWindow.top == bm::kSkillPageY) return;
    // Only the position changes; width and height are taken from the page's current rectangle.
    m_dlgSkill.MoveWindow(bm::kSkillPageX, bm::kSkillPageY, rcPage.right - rcPage.left, rcPage.bottom - rcPage.top, TRUE);
}

// Swaps the controls of the skill and detail views for those of the list. It neither sets m_ucView
// nor checks the tab button; callers do that themselves.
void CDlgBestionMain::EnterListView() {
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_btnPrev, &m_btnNext, &m_gridSkill, &m_dlgSkill, &m_dlgMenu})
        p->ShowWindow(SW_HIDE);
    m_dlgBrood.ShowWindow(SW_SHOW);
    m_dlgBrood.ShowGrids(m_nSource);
    m_btnDetail.ShowWindow(SW_SHOW);
    m_btnList.ShowWindow(SW_HIDE);
    for (int n = 0; n < ROWS; ++n)
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_imgRowBg[n], &m_btnTotem[n], &m_imgHoverBg[n],
                                                                      &m_imgSelLight[n]})
            p->ShowWindow(SW_SHOW);
    for (int n = 0; n < FORGET_AMOUNT; ++n) m_btnForget[n].ShowWindow(SW_HIDE);
    // Comes last because the loop above shows backgrounds, totem buttons and lights on all rows,
    // and the refresh takes them away again from the rows without a bestion.
    RefreshList();
}

// The common path of the view buttons and the previous and next steps: it stores the index and
// sets up whichever view m_ucView names. While the window is hidden it returns at once and the
// selection stays as it was; OnShow calls it again.
void CDlgBestionMain::SelectBestion(int nIndex) {
    if (!IsWindowVisible()) return;
    if (ItemAt(nIndex)) {
        m_nSelIndex = nIndex;
    } else {
        // An index that no longer exists falls back to the first bestion. The mark is removed
        // first, while m_nSelRow still names the row that bears it.
        RemoveSelectionMark();
        m_nSelRow = m_nSelIndex = 0;
    }
    switch (m_ucView) {
    case VIEW_LIST: EnterListView(); break;
    case VIEW_SKILL:
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_btnPrev, &m_btnNext, &m_gridSkill, &m_dlgSkill})
            p->ShowWindow(SW_SHOW);
        m_dlgBrood.ShowWindow(SW_HIDE);
        m_dlgMenu.ShowWindow(SW_HIDE);
        // Repeats the hiding for parts that a refresh may have shown since. The rest of the row
        // parts were already hidden by OnBtnSkill when this view was entered.
        for (int n = 0; n < ROWS; ++n)
            for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{
                     &m_imgRowBg[n], &m_btnDeposit[n], &m_btnNative[n], &m_btnTotem[n], &m_imgHoverBg[n], &m_staWild[n],
                     &m_imgSelLight[n], &m_staNativePartner[n]})
                p->ShowWindow(SW_HIDE);
        PlaceSkillPage();
        m_dlgSkill.SetBestion(m_nSelIndex, m_nSource);
        RefreshSkillGrid();
        break;
    case VIEW_DETAIL: {
        m_btnPrev.ShowWindow(SW_SHOW);
        m_btnNext.ShowWindow(SW_SHOW);
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_btnPagePrev, &m_btnPageNext, &m_btnEvolveAll,
                                                                      &m_dlgSkill, &m_dlgBrood, &m_gridSkill, &m_btnDetail,
                                                                      &m_btnSecondEvolve})
            p->ShowWindow(SW_HIDE);
        m_btnList.ShowWindow(SW_SHOW);
        ShowRowParts(FALSE);
        // The marking mode is handed over before the bestion, so the panel already has it when
        // SetBestion runs.
        m_dlgMenu.m_nSelectMode = m_nMarkKind;
        m_dlgMenu.SetBestion(static_cast<DWORD>(m_nSelIndex), m_nSource);
        m_dlgMenu.ResetRotation();
        char szText[32];
        std::snprintf(szText, sizeof szText, "%d/%d", m_nSelIndex + 1, Amount());
        m_staPosition.SetWindowTextA(szText);
        break;
    }
    default: break;
    }
    // Has to follow the switch: in the list view the refresh may have sorted the list and moved
    // m_nSelIndex, and the mark belongs on the new row.
    ShowSelectionMarks();
}

// Searches the hero's own list, whatever m_nSource is, and only sets index, page and row. Nothing
// is redrawn, and an unknown id leaves the selection untouched.
void CDlgBestionMain::SelectById(DWORD idItem) {
    for (int i = 0; i < g_objHero.GetItemAmountIn(0); ++i) {
        const CItem* pItem = g_objHero.GetItem(i, 0);
        if (pItem && pItem->GetID() == idItem) {
            m_nSelIndex = i;
            m_nPage = i / ROWS;
            m_nSelRow = i % ROWS;
        }
    }
}

// --- pages and the bestion steps --------------------------------------------------------------

void CDlgBestionMain::TurnPage(int nPage) {
    // Takes the page as given; the callers keep it in range. The selected index is not changed, so
    // a bestion selected on another page gets its mark back when that page returns.
    m_nPage = nPage;
    WritePageText();
    // Done before the refill, while m_nSelRow still points at the marked head. ShowSelectionMarks
    // puts the effect back if the selection is on the new page.
    RemoveSelectionMark();
    RefreshList();
    ShowSelectionMarks();
}

void CDlgBestionMain::OnPageNext() {
    CBeginnerTaskManager& tutor = GetBeginnerTaskManager();
    tutor.OnKindEvent(7);
    tutor.OnKindEvent(31);
    if (m_bTutorial) tutor.OnKindEvent(23);
    // Wraps round at the end: from page 2 of 3 the next one is 0.
    TurnPage(m_nPage + 1 >= m_nPageCount ? 0 : m_nPage + 1);
}

void CDlgBestionMain::OnPagePrev() {
    // Wraps round the other way: from page 0 of 3 it goes to 2. Without any pages it stays at 0
    // rather than going to -1.
    TurnPage(m_nPage <= 0 ? (m_nPageCount > 0 ? m_nPageCount - 1 : 0) : m_nPage - 1);
    if (m_bTutorial) GetBeginnerTaskManager().OnKindEvent(23);
}

void CDlgBestionMain::SetPage(int nPage) {
    // Counted afresh instead of taken from m_nPageCount, which still holds the value of the last
    // refresh and may be out of date when items have come or gone. A page outside the range opens
    // the first one.
    const int nCount = (Amount() + ROWS - 1) / ROWS;
    TurnPage(nPage >= 0 && nPage < nCount ? nPage : 0);
}

void CDlgBestionMain::ResetPage(int nPage) {
    // The list view comes first, because turning a page refills the rows and would otherwise show
    // them over another view.
    OnBtnList();
    SetPage(nPage);
}

void CDlgBestionMain::StepBestion(int nStep) {
    const int nAmount = Amount();
    // Also guards the remainder below against a division by zero.
    if (nAmount == 0) return;
    CBeginnerTaskManager& tutor = GetBeginnerTaskManager();
    tutor.OnKindEvent(7);
    tutor.OnKindEvent(31);
    RemoveSelectionMark();
    // Adding nAmount keeps a step back from going negative: from index 0 of 7, a step of -1 gives
    // (0 - 1 + 7) % 7 = 6, and a step of 1 from 6 gives 0.
    m_nSelIndex = (m_nSelIndex + nStep + nAmount) % nAmount;
    // The page follows the selection, so the list opens on the right page when the player returns
    // to it.
    m_nPage = m_nSelIndex / ROWS;
    SelectBestion(m_nSelIndex);
    if (m_ucView == VIEW_SKILL) RefreshSkillGrid();
    char szText[32];
    std::snprintf(szText, sizeof szText, "%d/%d", m_nSelIndex + 1, nAmount);
    m_staPosition.SetWindowTextA(szText);
}

// --- views ---------------------------------------------------------------------------------

void CDlgBestionMain::CheckOnly(int idButton) {
    const std::initializer_list<std::pair<int, CKvButton*>> buttons = {{IDC_SKILL, &m_btnSkill},
                                                                       {IDC_LIST, &m_btnList},
                                                                       {IDC_DETAIL, &m_btnDetail},
                                                                       {IDC_ALBUM, &m_btnAlbum},
                                                                       {IDC_COUNSELLOR, &m_btnCounsellor}};
    // Checks one button and unchecks the others, as a radio group would. An id that is not in the
    // table leaves all of them unchecked.
    for (const auto& b : buttons) b.second->SetChecked(b.first == idButton ? 1 : 0);
}

// Goes through the button handlers, so a view chosen by other code gets the same checked tab and
// the same tutorial events as a press. An unknown value changes nothing.
void CDlgBestionMain::SelectView(int nView) {
    switch (nView) {
    case VIEW_LIST: OnBtnList(); break;
    case VIEW_SKILL: OnBtnSkill(); break;
    case VIEW_DETAIL: OnBtnDetail(); break;
    default: break;
    }
}

void CDlgBestionMain::OnBtnList() {
    CheckOnly(IDC_LIST);
    // Must be set before SelectBestion, which builds the view that m_ucView names.
    m_ucView = VIEW_LIST;
    SelectBestion(m_nSelIndex);
    CBeginnerTaskManager& tutor = GetBeginnerTaskManager();
    tutor.OnEvent(1008, 0);
    tutor.OnKindEvent(7);
    tutor.OnKindEvent(31);
    if (m_bTutorial) tutor.OnKindEvent(20);
}

void CDlgBestionMain::OnBtnDetail() {
    CheckOnly(IDC_DETAIL);
    ShowRowParts(FALSE);
    // The panel is made visible before SelectBestion, which sets its bestion but does not show it.
    m_dlgMenu.ShowWindow(SW_SHOW);
    m_ucView = VIEW_DETAIL;
    SelectBestion(m_nSelIndex);
    CBeginnerTaskManager& tutor = GetBeginnerTaskManager();
    tutor.OnEvent(1007, 0);
    tutor.OnKindEvent(7);
    tutor.OnEvent(1304, 0);
    tutor.OnKindEvent(31);
}

void CDlgBestionMain::OnBtnSkill() {
    CheckOnly(IDC_SKILL);
    // Clears the whole row here, since the skill branch of SelectBestion hides only some of its
    // parts.
    ShowRowParts(FALSE);
    if (!m_dlgSkill.IsWindowVisible()) {
        m_dlgSkill.ShowWindow(SW_SHOW);
        m_dlgSkill.SetBestion(m_nSelIndex, m_nSource);
    }
    m_ucView = VIEW_SKILL;
    SelectBestion(m_nSelIndex);
    CBeginnerTaskManager& tutor = GetBeginnerTaskManager();
    if (m_bTutorial) tutor.OnKindEvent(20);
    tutor.OnKindEvent(31);
}

void CDlgBestionMain::OnBtnClose() {
    // Only hides the window. The state is put back in OnHide, which WindowProc calls on the
    // resulting show message, so closing by other ways ends the same.
    ShowWindow(SW_HIDE);
    GetBeginnerTaskManager().OnKindEvent(12);
    GetBeginnerTaskManager().OnKindEvent(40);
    GetDlgSpiritTipLesson().ShowWindow(SW_HIDE);
}

// --- show and hide -----------------------------------------------------------------------------

void CDlgBestionMain::KeepTakersAbove() {
    // The list covers most of the screen: it opens beneath the smaller windows
    // that take the creatures picked from it, so they stay in sight.
    if (m_bTradeMarks && GetDlgTrade().IsWindowVisible()) {
        // and the bag the trade's items are dragged from
        CDlgItemBag& bag = GetDlgItemBag();
        // The bag is raised before the trade window, so the trade window ends up on top of it.
        if (bag.IsWindowVisible()) bag.BringWindowToTop();
        GetDlgTrade().BringWindowToTop();
    }
    // The casts give the list one common element type. Each visible window is raised in turn, so
    // the last one in the list ends uppermost.
    for (CKvDialog* pTaker : {static_cast<CKvDialog*>(&GetDlgBestionFusion()), static_cast<CKvDialog*>(&GetDlgBestionConvert()),
                              static_cast<CKvDialog*>(&GetDlgBestionBuyPlatform())}) {
        if (pTaker->IsWindowVisible()) pTaker->BringWindowToTop();
    }
}

LRESULT CDlgBestionMain::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        // The base class handles the message first, and its result is what the caller gets; OnShow
        // and OnHide come after it.
        const LRESULT lResult = CKvDialog::WindowProc(message, wParam, lParam);
        if (wParam)
            OnShow();
        else
            OnHide();
        // Runs after OnShow, so the windows are raised once the list has been set up.
        if (wParam) KeepTakersAbove();
        return lResult;
    }
    // Swallows IDOK, which dialogs receive for the Enter key, so that it does not close the list.
    // IDCANCEL, sent for Escape, hides the window instead.
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) return 1;
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        ShowWindow(SW_HIDE);
        return 1;
    }
    if (message == WM_REQUEST_RENAME) {
        RequestRename();
        return 1;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgBestionMain::OnShow() {
    ShowSelectionMarks();
    if (!m_dlgBrood.IsWindowVisible()) m_dlgBrood.ShowWindow(SW_SHOW);
    // The compare tabs accompany the list only while the batch hatch window is open and the
    // depot's flag is 0.
    if (GetDlgBatchHatch().IsWindowVisible() && g_objHero.GetDepot().GetFlag() == 0) {
        m_dlgCompareTabs.ShowWindow(SW_SHOW);
        m_dlgCompareTabs.SelectTab(-1);
    }
    CDistil* pDistil = GetDistil();
    // A distil mode still switched on ends when the list opens: the effect is added to this
    // window, the mode returns to 0 and the button in the main dialog gets its plain picture back.
    if (pDistil && pDistil->GetMode() != 0) {
        if (!TestFgEffect("bsteat_add")) AddFgEffect("bsteat_add", TRUE, TRUE);
        pDistil->SetMode(0);
        if (CKvHoverButton* pButton = GetDlgMain().GetMainButton(1009)) pButton->SetBackGroundAni("bsteat_btn");
    }
    for (CKvButton* p : {&m_btnSkill, &m_btnAlbum, &m_btnDetail, &m_btnList, &m_btnCounsellor}) p->SetChecked(0);
    // Hidden first, then left to UpdateEvolveAllButton to decide.
    m_btnEvolveAll.ShowWindow(SW_HIDE);
    UpdateEvolveAllButton();
    // Opening starts on the first page. The index was set to 0 by the last OnHide unless something
    // has selected a bestion since.
    m_nPage = 0;
    SelectBestion(m_nSelIndex);
    if (m_bNewArrival) m_dwNewArrivalTime = timeGetTime();
}

void CDlgBestionMain::OnHide() {
    // Includes the highlight timer. Its flag is cleared below for the same reason: if it stayed
    // set, HighlightBestion would take the timer for running and never start it again.
    for (UINT_PTR id = 1; id <= 6; ++id) KillTimer(id);
    // A batch cut short still brings back what it put away.
    if (m_bBatchRunning) FinishBatch(FALSE);
    m_nPendingFeed = 0;
    m_bHighlightTimer = FALSE;
    m_ucView = VIEW_LIST;
    m_dlgSkill.ShowWindow(SW_HIDE);
    m_dlgBrood.ShowWindow(SW_HIDE);
    m_dlgCompareTabs.ShowWindow(SW_HIDE);
    m_dlgMenu.ShowWindow(SW_HIDE);
    // Hides the mark buttons but leaves the marking flags alone. A mode lasts beyond the closing
    // of the window until its setter switches it off or another mode replaces it.
    for (int n = 0; n < ROWS; ++n)
        for (CKvButton* p : {&m_btnDeposit[n], &m_btnTrade[n], &m_btnCompare[n], &m_btnGift[n]}) p->ShowWindow(SW_HIDE);
    // Needs the old m_nSelRow, so it stands before the resets below.
    RemoveSelectionMark();
    m_nSelIndex = 0;
    m_idSelHead = 0;
    m_dwShownFor = 0;
    // Assigned directly and not through SetSource, so the command for returning to the own list is
    // not posted on closing. The viewed id, which SetSource would have cleared, is cleared further
    // down.
    m_nSource = 0;
    m_nPage = m_nSelRow = 0;
    m_bNewArrival = 0;
    PostCmd(bm::kCmdClosePopup, 0);
    PostCmd(bm::kCmdCloseList, 195);
    if (CKeyedDataMgr* pKeyed = GetKeyedDataMgr()) pKeyed->SetViewedId(0);
    CBeginnerTaskManager& tutor = GetBeginnerTaskManager();
    tutor.OnKindEvent(7);
    tutor.OnKindEvent(31);
    m_idViewed = 0;
    // Only the ids are dropped here. Effects still on the heads go when UpdateHighlightMarks next
    // finds no entry for them.
    m_mapHighlight.clear();
    if (m_bTutorial) {
        tutor.OnKindEvent(20);
        tutor.OnKindEvent(22);
        tutor.OnKindEvent(23);
        m_bTutorial = FALSE;
    }
    // -1 stands for no hint row, and ShowHint ignores it.
    m_nJoinHintRow = m_nPartHintRow = -1;
}

// --- highlight ----------------------------------------------------------------------------------

void CDlgBestionMain::HighlightBestion(DWORD idItem) {
    // Switches the view without calling OnBtnList, so none of the tutorial events of a button
    // press are raised.
    if (m_ucView != VIEW_LIST) {
        CheckOnly(IDC_LIST);
        m_ucView = VIEW_LIST;
        EnterListView();
    }
    int nFound = -1;
    for (int i = 0; i < Amount(); ++i) {
        const CItem* pItem = g_objHero.GetItem(i, m_nSource);
        if (pItem && pItem->GetID() == idItem) {
            nFound = i;
            break;
        }
    }
    // For a bestion not in the current source the page and marks stay as they are, though the list
    // view has been opened by then.
    if (nFound < 0) return;
    m_nPage = nFound / ROWS;
    WritePageText();
    // The page is about to change, so the effect is taken off while its row is still known. The
    // selected index itself is not moved to the highlighted bestion.
    RemoveSelectionMark();
    m_nHighlightRow = nFound % ROWS;
    // Highlighting the same bestion again overwrites its time, so its ten seconds start anew.
    m_mapHighlight[idItem] = timeGetTime();
    // One timer serves all highlights; the flag prevents it from being set again while it runs.
    if (!m_bHighlightTimer) {
        SetTimer(bm::kTimerHighlight, 500);
        m_bHighlightTimer = TRUE;
    }
    RefreshList();
    ShowSelectionMarks();
}

void CDlgBestionMain::UpdateHighlightMarks() {
    for (int n = 0; n < ROWS; ++n) {
        CKvImage& head = m_imgHead[n];
        // The effect belongs to the bestion's id and not to the row, so it is added and removed as
        // pages turn or the sort moves bestions. Empty rows never keep it.
        const bool bKeyed = head.HasIcon() && m_mapHighlight.count(head.GetIconData()) != 0;
        const bool bHas = head.TestFgEffect(bm::kHighlightEffect) != FALSE;
        if (bKeyed && !bHas) head.AddFgEffect(bm::kHighlightEffect, TRUE, TRUE);
        if (!bKeyed && bHas) head.DeleteFgEffect(bm::kHighlightEffect);
    }
}

void CDlgBestionMain::OnTimer(UINT_PTR id) {
    // The batch gets the first look at each tick, and the ids it takes go no further.
    if (OnBatchTimer(id)) return;
    if (id == bm::kTimerHighlight) {
        // The timer stops itself once the last highlight is gone; HighlightBestion starts it again
        // when needed.
        if (m_mapHighlight.empty()) {
            KillTimer(id);
            m_bHighlightTimer = FALSE;
            return;
        }
        const DWORD dwNow = timeGetTime();
        for (auto it = m_mapHighlight.rbegin(); it != m_mapHighlight.rend(); ++it) {
            // The unsigned subtraction stays right when the millisecond counter wraps round to 0.
            if (dwNow - it->second > bm::kHighlightMs) {
                // A reverse iterator's base points one element further on, so next(it).base() is
                // the element itself. Erasing makes the iterator invalid, hence the break: each
                // tick drops one highlight at most, and three that expire together take three
                // ticks.
                m_mapHighlight.erase(std::next(it).base());
                break;
            }
        }
        UpdateHighlightMarks();
        return;
    }
    CKvDialog::OnTimer(id);
}

// --- tutorial hints --------------------------------------------------------------------------------

void CDlgBestionMain::ClearBestionHints() {
    // The row of the hint is not remembered, so all heads are cleared. This also covers a list
    // that has been turned or sorted since.
    for (CKvImage& head : m_imgHead) {
        head.DeleteFgEffect(GameText(bm::kTextHintEffect));
        head.SetExplain(nullptr);
    }
}

void CDlgBestionMain::PointAtBestion(DWORD idItem) {
    if (m_ucView != VIEW_LIST) {
        CheckOnly(IDC_LIST);
        m_ucView = VIEW_LIST;
        EnterListView();
    }
    for (int i = 0; i < Amount(); ++i) {
        const CItem* pItem = g_objHero.GetItem(i, m_nSource);
        if (!pItem || pItem->GetID() != idItem) continue;
        // The page is turned before the hint is added, since the refill clears and sets the head
        // pictures. An id that is not found leaves the page alone.
        TurnPage(i / ROWS);
        CKvImage& head = m_imgHead[i % ROWS];
        if (!head.TestFgEffect(GameText(bm::kTextHintEffect))) head.AddFgEffect(GameText(bm::kTextHintEffect), TRUE, TRUE);
        head.SetExplain(GameText(bm::kTextHintExplain));
        return;
    }
}

// Looks for the first visible button of an array that shows the given picture and notes its row
// for ShowHint, or -1 if there is none. The row is only as current as the last call.
BOOL CDlgBestionMain::FindButton(CKvButton* pButtons, const char* pszPicture, int& nHintRow, POINT* pt) {
    for (int n = 0; n < ROWS; ++n) {
        CKvButton& btn = pButtons[n];
        if (!btn.IsWindowVisible() || std::strcmp(btn.GetBackGroundAni(), pszPicture) != 0) continue;
        nHintRow = n;
        RECT rc;
        btn.GetWindowRect(&rc);
        // The centre of the button, from its window rectangle: edges at 100 and 140 give 120.
        // Callers that only need the row may pass null.
        if (pt) *pt = POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        return TRUE;
    }
    nHintRow = -1;
    return FALSE;
}

// Joining and parting use the same buttons; only the picture tells which of the two a press would
// do. Each has its own hint row, so the two hints do not overwrite one another.
BOOL CDlgBestionMain::FindJoinButton(POINT* pt) { return FindButton(m_btnJoin, "PetJoin", m_nJoinHintRow, pt); }
BOOL CDlgBestionMain::FindPartButton(POINT* pt) { return FindButton(m_btnJoin, "PetDisjoint", m_nPartHintRow, pt); }

void CDlgBestionMain::ShowHint(CKvButton* pButtons, int& nHintRow, DWORD idText, BOOL bOn) {
    // Without a successful search beforehand the row is -1 and nothing happens.
    if (nHintRow < 0 || nHintRow >= ROWS) return;
    if (bOn) {
        pButtons[nHintRow].SetExplain(GameText(idText));
    } else {
        pButtons[nHintRow].SetExplain(nullptr);
        // Switching the hint off also forgets its row, so a new search is needed before it can be
        // shown again.
        nHintRow = -1;
    }
}

void CDlgBestionMain::ShowJoinHint(BOOL bOn) { ShowHint(m_btnJoin, m_nJoinHintRow, bm::kTextJoinHint, bOn); }
void CDlgBestionMain::ShowPartHint(BOOL bOn) { ShowHint(m_btnJoin, m_nPartHintRow, bm::kTextPartHint, bOn); }

BOOL CDlgBestionMain::IsForgetButtonHovered() const {
    for (BOOL b : m_abForgetHover)
        if (b) return TRUE;
    return FALSE;
}

// --- marking modes ------------------------------------------------------------------------------------

void CDlgBestionMain::SetTradeMarks(BOOL bOn) {
    if (bOn) {
        // The marking modes exclude each other, so switching one on clears the others. Only fields
        // change here; the rows show the mode after the next refresh.
        m_bTradeMarks = TRUE;
        m_bDepositMarks = FALSE;
        m_vecCompareTypes.clear();
        m_nMarkKind = MARK_TRADE;
    } else {
        m_bTradeMarks = FALSE;
        // Takes back the kind only if it is still this mode's own. A late switch-off, after the
        // deposit mode has taken over, leaves that mode working.
        if (m_nMarkKind == MARK_TRADE) m_nMarkKind = MARK_NONE;
    }
}

void CDlgBestionMain::SetDepositMarks(BOOL bOn) {
    if (bOn) {
        m_bDepositMarks = TRUE;
        m_bTradeMarks = FALSE;
        m_vecCompareTypes.clear();
        m_nMarkKind = MARK_DEPOSIT;
    } else {
        m_bDepositMarks = FALSE;
        // As with the trade marks, another mode that has since replaced this one is not disturbed.
        if (m_nMarkKind == MARK_DEPOSIT) m_nMarkKind = MARK_NONE;
    }
}

void CDlgBestionMain::SetCompareMarks(BOOL bOn) {
    // Emptied in both cases: switching off drops the types, and switching on collects them afresh
    // so that none are left from an earlier storage content.
    m_vecCompareTypes.clear();
    if (bOn) {
        m_bTradeMarks = m_bDepositMarks = FALSE;
        for (int i = 0; i < g_objHero.GetStorageAmount(-1); ++i) {
            const CItem* pItem = g_objHero.GetStorageItemByIndex(i, -1);
            // Only bestions count: 10712345 / 100000 is 107. A type stored twice is listed twice,
            // which does no harm because CompareMatches stops at the first match.
            if (pItem && pItem->GetTypeID() / 100000 == bm::kStoreClassBestion) m_vecCompareTypes.push_back(pItem->GetTypeID());
        }
        if (!m_vecCompareTypes.empty()) m_nMarkKind = MARK_COMPARE;
    } else if (m_nMarkKind == MARK_COMPARE) {
        m_nMarkKind = MARK_NONE;
    }
}

// --- the mouse ------------------------------------------------------------------------------------------

void CDlgBestionMain::SelectRow(int nRow) {
    // The old mark and light are cleared while m_nSelRow still names their row. This only moves
    // the selection on the page in view and refills nothing, so it is cheap enough for every
    // click.
    RemoveSelectionMark();
    m_imgSelLight[Row(m_nSelRow)].ClearIcon();
    m_nSelRow = nRow;
    // Row 2 on page 3 is index 2 + 4 * 3 = 14.
    m_nSelIndex = nRow + ROWS * m_nPage;
    if (!m_imgHead[nRow].TestFgEffect(bm::kSelectEffect)) m_imgHead[nRow].AddFgEffect(bm::kSelectEffect, TRUE, TRUE);
    m_imgSelLight[nRow].SetIcon(s_szRowSelect, 0, 0, 0, 0);
}

void CDlgBestionMain::PickHead(int nRow) {
    SelectRow(nRow);
    // Bestions of other sources can be selected but not picked up.
    if (m_nSource != 0) return;
    // Noted before the commands are posted, since the pick-up command itself does not carry the
    // bestion's id.
    m_idSelHead = m_imgHead[nRow].GetIconData();
    if (g_bHoldingIcon) {
        PostCmd(bm::kCmdDrop, 63);
    } else {
        PostCmd(bm::kCmdPickUp, 63);
        PostCmd(bm::kCmdItemOnBestion, m_idSelHead);
    }
}

BOOL CDlgBestionMain::PreTranslateMessage(MSG* pMsg) {
    // The detail panel turns its model on the press and release it sees.
    if (pMsg && (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONUP) && m_dlgMenu.IsWindowVisible() &&
        m_dlgMenu.PreTranslateMessage(pMsg))
        return TRUE;
    // The mouse handling below is for the list view only; the other views leave everything to the
    // base class.
    if (!pMsg || !IsWindowVisible() || m_ucView != VIEW_LIST) return CKvDialog::PreTranslateMessage(pMsg);
    const UINT message = pMsg->message;
    // While a modal window is open these presses are swallowed, so the list beneath it cannot be
    // changed.
    if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN) && GetDlgMain().IsModalShown())
        return TRUE;
    if (message == WM_LBUTTONDOWN) {
        const int nRow = RowUnderCursor(m_imgRowBg, FALSE);
        // An empty row can lie under the cursor too, and selecting it would give an index past the
        // end of the list.
        if (nRow >= 0 && m_imgHead[nRow].HasIcon()) {
            SelectRow(nRow);
            // The high bit of GetKeyState tells that Shift is held down. The two commands are for
            // the hero's own bestions only.
            if ((GetKeyState(VK_SHIFT) & 0x8000) && m_nSource == 0) {
                PostCmd(bm::kCmdShiftPick1, m_imgHead[nRow].GetIconData());
                PostCmd(bm::kCmdShiftPick2, m_imgHead[nRow].GetIconData());
            }
            if (g_bHoldingIcon) PostCmd(bm::kCmdDrop, 63);
        }
        const int nHead = RowUnderCursor(m_imgHead, TRUE);
        if (nHead >= 0 && m_imgHead[nHead].IsHovered()) {
            PickHead(nHead);
            GetBeginnerTaskManager().OnEvent(1308, 0);
        }
        // In the list of a viewed player the names can be neither picked up nor, on a right press,
        // renamed.
        if (m_nSource != 1) {
            const int nName = RowUnderCursor(m_staName, TRUE);
            if (nName >= 0 && !g_bHoldingIcon) {
                m_idSelHead = m_imgHead[nName].GetIconData();
                PostCmd(bm::kCmdPickUp, 63);
            }
        }
    } else if (message == WM_LBUTTONDBLCLK) {
        // Windows sends an ordinary press before the double click, so the row has been selected by
        // the time the detail view opens.
        if (RowUnderCursor(m_imgHead, TRUE) >= 0) OnBtnDetail();
    } else if (message == WM_RBUTTONDOWN) {
        // A held icon takes precedence: the right press puts it down, and renaming needs an empty
        // hand.
        if (g_bHoldingIcon) {
            PostCmd(bm::kCmdDrop, 63);
        } else if (m_nSource != 1) {
            const int nName = RowUnderCursor(m_staName, TRUE);
            if (nName >= 0) {
                // The clicked row becomes the selection before the rename is requested.
                SelectRow(nName);
                RequestRename();
            }
        }
    }
    // The presses handled above are still passed on, so the row's own buttons receive them as
    // well.
    return CKvDialog::PreTranslateMessage(pMsg);
}
