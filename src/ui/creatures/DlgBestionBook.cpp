/*
 * Draws and runs a sideways-scrolling strip of pillars, one for each kind of the chosen type,
 * whose heights follow level and experience. Open and SelectType set m_szTypeKey and call Refresh,
 * which resets the view and rebuilds two parallel lists from the handbook: vecEntry for state,
 * m_vecModels for effects, looks and bubbles. UpdateEntry later gives an entry a new target
 * height. Show lets ProcessFrame scroll and move the heights, then DrawEntries paints and stores
 * the screen rectangles that the mouse handling tests. A badge press goes through OnMilestone, and
 * DrawBadges plays out the claim.
 */
#include "ui/creatures/DlgBestionBook.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "base/FunctionHideMgr.h"
#include "chat/ChatMsgManager.h"
#include "chat/ChatText.h"
#include "chat/NormalMsgBox.h"
#include "creatures/PetHandbook.h"
#include "gui/ControlPicture.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "social/GuideManager.h"
#include "ui/main/DlgMainPanelKit.h"
#include "views/OnlineTimeReminder.h"
#include "views/PkGame.h"

namespace creature_book {

// Cut from the top and bottom of the dialog to get the area that takes drags and clicks; the
// pillars stand on its lower edge.
constexpr int kEdge = 38;
constexpr int kZone = 20;
constexpr int kPillarWidth = 55;
constexpr int kPitch = 100;
constexpr int kStripMargin = 20;
constexpr DWORD kFade = 1500;
constexpr DWORD kShake = 1500;
constexpr DWORD kSpeech = 6000;
constexpr DWORD kPanelKind = 123;
constexpr DWORD kChannel = 2005;
constexpr DWORD kRed = 0xff0000;
constexpr int kStatusBusy = 65;
constexpr int kStatusBlocked = 66;
constexpr int kModeSeminarUse = 21;

// The milestone badges: shown from a level, approached and placed by height.
struct Badge {
    // At 4 pixels a level the heights are levels too: 252 is level 63, where the approach effect
    // starts, 260 is level 65, where the badge appears, and 280 is level 70. nTop is how far the
    // badge's upper edge lies above the foot of the pillars, so the badge sits at its milestone.
    int nFromLevel, nApproach, nHeight, nTop, nMilestone;
    // Once this bit is set in the entry's wFlags, the badge is no longer drawn.
    WORD wBit;
    const char *pszApproach, *pszNote, *pszClaim, *pszPicture;
};
constexpr Badge kBadge[3] = {
    {65, 252, 260, 280, 70, 1, "bst_note_70", "bst_note", "bst_close01", "Enclev70"},
    {75, 292, 300, 320, 80, 2, "bst_note_80", "bst_note01", "bst_close02", "Enclev80"},
    {90, 352, 360, 400, 100, 4, "bst_note_100", "bst_note02", "bst_close03", "Enclev100"},
};

// The handbook's word "null", in upper or lower case, counts as no value.
bool IsPresent(const char* psz) { return psz && *psz && strcasecmp(psz, "null") != 0; }

// Right and bottom edges are outside. A zeroed RECT holds no point, which is how DrawEntries
// switches off buttons and badges.
bool InRect(const RECT& rc, POINT pt) {
    return rc.right > rc.left && pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

bool LButtonDown() { return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0; }

// Level x 4 pixels and the share of the next level's experience.
int TargetHeight(int nLevel, DWORD dwExp) {
    int nTarget = nLevel * 4;
    const DWORD dwNeeded = GetPetHandbook()->GetNeededExp(nLevel);
    // Level 50 with 300 of 600 experience gives 200 + 2 = 202. A need of 0 adds nothing, which
    // also avoids dividing by it.
    if (dwNeeded != 0) nTarget += static_cast<int>(dwExp * 4.0 / dwNeeded);
    return nTarget;
}

// TJ03 is for exactly 100, TJ02 for the other levels from 70 up and TJ01 for those below 70.
const char* LevelEffect(int nLevel) { return nLevel == 100 ? "TJ03" : nLevel < 70 ? "TJ01" : "TJ02"; }

void PlaySoundFile(const char* pszFile) {
    if (IRoleData* pData = RoleDataQuery()) pData->PlaySound(pszFile);
}

}  // namespace creature_book

namespace cbk = creature_book;

CDlgBestionBook::~CDlgBestionBook() { ClearList(); }

void CDlgBestionBook::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB0, m_chkType[0]);
    DDX_Control(pDX, IDC_TAB1, m_chkType[1]);
    DDX_Control(pDX, IDC_TAB2, m_chkType[2]);
    DDX_Control(pDX, IDC_TYPE_LABEL, m_staType);
    DDX_Control(pDX, IDC_BOOK_TAB, m_chkBook);
    DDX_Control(pDX, IDC_ALBUM_TAB, m_chkAlbum);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_LEFT, m_btnLeft);
    DDX_Control(pDX, IDC_RIGHT, m_btnRight);
    DDX_Control(pDX, IDC_SLIDER, m_sldScroll);
}

void CDlgBestionBook::MessageMap() {
    CKvDialog::MessageMap();
    // A click on the page already open must not leave its tab unchecked.
    PushMsgMap(WM_COMMAND, IDC_BOOK_TAB, [this] { m_chkBook.SetCheck(1); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
    PushMsgMap(WM_COMMAND, IDC_ALBUM_TAB, [this] {
        PostCmd(294, 0);
        ShowWindow(SW_HIDE);
    });
    // The tab ids must be consecutive from IDC_TAB0. The index is captured by value, as the loop
    // is over when a click arrives.
    for (int i = 0; i < TYPES; ++i) PushMsgMap(WM_COMMAND, static_cast<UINT>(IDC_TAB0 + i), [this, i] { SelectType(i); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgBestionBook::Close);
}

void CDlgBestionBook::PreSetParam() {
    CKvDialog::PreSetParam();
    m_sldScroll.PreSetParam(100, 0);
    m_sldScroll.SetOwner(this);
}

BOOL CDlgBestionBook::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnHelp, &m_btnClose, &m_chkType[0], &m_chkType[1],
                                                       &m_chkType[2], &m_chkBook, &m_chkAlbum, &m_staType,
                                                       &m_btnLeft, &m_btnRight})
        AddCtrl(p, 1);
    m_staType.SetWindowTextA(GameText(129261));
    m_sldScroll.SetSliderWidth(648);
    AddCtrl(&m_sldScroll, 1);
    return TRUE;
}

// Accepts any index and gives null outside the list, so -1 for "none" can be passed straight in.
// The entry belongs to the view and the pointer is dead after ClearList.
const BestionBookEntry* CDlgBestionBook::GetEntry(int nIndex) const {
    if (!m_pView || nIndex < 0 || nIndex >= static_cast<int>(m_pView->vecEntry.size())) return nullptr;
    return m_pView->vecEntry[static_cast<size_t>(nIndex)].get();
}

CBookModel* CDlgBestionBook::GetModel(int nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vecModels.size())) return nullptr;
    return m_vecModels[static_cast<size_t>(nIndex)].get();
}

// Shows the window, dresses the type tabs with their skins and preselects the type that goes with
// the hero's profession. Professions 10, 20, 30 and 40 reach Refresh; with another one the method
// returns earlier and the list is built when a tab is chosen.
void CDlgBestionBook::Open() {
    // Hiding the other functions is switched on here and off again in Close and when the window is
    // hidden; the state is tested each time so that it isn't set twice.
    if (CFunctionHideMgr* pHide = GetFunctionHideMgr())
        if (pHide->IsHideOthers() == 0) pHide->SetHideOthers(1);
    ShowWindow(SW_SHOW);
    m_chkBook.SetCheck(1);
    m_chkAlbum.SetCheck(0);
    CPetHandbook* pBook = GetPetHandbook();
    const int nProfession = g_objHero.GetProfession();
    const bool bMageLike = nProfession == 20 || nProfession == 40;
    const bool bWarriorLike = nProfession == 10 || nProfession == 30;
    for (int i = 0; i < pBook->GetTypeCount() && i < TYPES; ++i) {
        m_chkType[i].ShowWindow(SW_SHOW);
        const char* pszKey = pBook->GetTypeKey(i);
        if (!cbk::IsPresent(pszKey)) continue;
        const char* pszSkin = pBook->GetTypeSkin(pszKey);
        if (!cbk::IsPresent(pszSkin)) continue;
        char szSkin[41] = "";
        SafeStrCopy(szSkin, sizeof szSkin, pszSkin);
        m_chkType[i].SetBackGroundAni(szSkin);
        // Type keys are compared as text with the game texts 160067 and 160068, so those texts
        // must match the handbook's keys to the letter.
        if ((bMageLike && std::strcmp(pszKey, GameText(160067)) == 0) ||
            (bWarriorLike && std::strcmp(pszKey, GameText(160068)) == 0)) {
            for (CKvCheck& tab : m_chkType) tab.SetCheck(0);
            m_chkType[i].SetCheck(1);
        }
    }
    if (!bMageLike && !bWarriorLike) return;
    const char* pszDefault = GameText(bMageLike ? 160067 : 160068);
    if (!cbk::IsPresent(pszDefault)) return;
    SafeStrCopy(m_szTypeKey, sizeof m_szTypeKey, pszDefault);
    Refresh();
}

void CDlgBestionBook::Close() {
    // Hiding also reaches the WM_SHOWWINDOW branch of WindowProc, which releases the other
    // functions as well. Whichever comes second finds IsHideOthers at 0 and does nothing.
    ShowWindow(SW_HIDE);
    if (CFunctionHideMgr* pHide = GetFunctionHideMgr())
        if (pHide->IsHideOthers() != 0) pHide->SetHideOthers(0);
}

// Makes the three tabs act as one choice: all are unchecked, then the chosen one is checked and
// its list built.
void CDlgBestionBook::SelectType(int nIndex) {
    if (nIndex < 0 || nIndex >= TYPES) return;
    // An unchecked tab at this point means the click has just switched off the type on show. It is
    // checked again and the list is left alone, so the scroll position survives.
    if (!m_chkType[nIndex].GetCheckValue()) {
        m_chkType[nIndex].SetCheck(1);
        return;
    }
    for (CKvCheck& tab : m_chkType) tab.SetCheck(0);
    m_chkType[nIndex].SetCheck(1);
    CPetHandbook* pBook = GetPetHandbook();
    const char* pszKey = pBook->GetTypeKey(nIndex);
    if (cbk::IsPresent(pszKey)) {
        // The key has to be stored before Refresh, because BuildList reads its kinds through
        // m_szTypeKey.
        SafeStrCopy(m_szTypeKey, sizeof m_szTypeKey, pszKey);
        const char* pszSkin = pBook->GetTypeSkin(pszKey);
        if (cbk::IsPresent(pszSkin)) {
            char szSkin[41] = "";
            SafeStrCopy(szSkin, sizeof szSkin, pszSkin);
            m_chkType[nIndex].SetBackGroundAni(szSkin);
        }
    }
    Refresh();
}

void CDlgBestionBook::HideTypeTabs() {
    for (CKvCheck& tab : m_chkType) tab.ShowWindow(SW_HIDE);
    ResetView();
}

// Brings scrolling, dragging and pointing back to the start and measures the window again; the
// view is created on first use. The entries stay, but nWidth becomes 0, so a caller that goes on
// showing the strip must follow with BuildList.
void CDlgBestionBook::ResetView() {
    if (!m_pView) m_pView = std::make_unique<BestionBookView>();
    BestionBookView& v = *m_pView;
    // These three numbers are kept in the game texts as hexadecimal, so they can be tuned without
    // touching the code.
    v.nBackStep = static_cast<int>(GameTextHex(129259));
    v.nBackWidth = static_cast<int>(GameTextHex(129260));
    v.nScrollStep = static_cast<int>(GameTextHex(129258));
    v.nBackOffset = 0;
    v.nWidth = 0;
    v.nScroll = 0;
    v.nDragStart = 0;
    v.nPointed = -1;
    v.nShown = -1;
    v.dwModelFadeEnd = 0;
    v.bDrag = FALSE;
    v.nPitch = cbk::kPitch;
    m_sldScroll.SetSliderValue(0, FALSE);
    RECT rc{};
    GetWindowRect(&rc);
    // Both zones are in screen coordinates, taken from the window's present place; ProcessFrame
    // compares them with the cursor to scroll at the edges.
    m_rcLeftZone = RECT{rc.left, rc.top + cbk::kEdge, rc.left + cbk::kZone, rc.bottom - cbk::kEdge};
    m_rcRightZone = RECT{rc.right - cbk::kZone, rc.top + cbk::kEdge, rc.right, rc.bottom - cbk::kEdge};
    v.nViewWidth = rc.right - rc.left;
    // Measured from the dialog's top, this is the line on which the pillars stand: a pillar of
    // height h starts at nAreaHeight - h.
    v.nAreaHeight = rc.bottom - rc.top - cbk::kEdge;
    for (DWORD& dw : m_dwCloseStart) dw = 0;
}

// Entries and models are paired by index, so they are cleared together; the level figures belong
// to an entry and go with them.
void CDlgBestionBook::ClearList() {
    if (m_pView) m_pView->vecEntry.clear();
    m_vecModels.clear();
    m_vecLevelEffects.clear();
}

// The order matters: ResetView zeroes the strip's width and the fade's end, both of which
// BuildList then sets.
void CDlgBestionBook::Refresh() {
    ResetView();
    BuildList();
}

void CDlgBestionBook::BuildList() {
    if (!m_pView) ResetView();
    ClearList();
    BestionBookView& v = *m_pView;
    v.nWidth = 0;
    CPetHandbook* pBook = GetPetHandbook();
    IRoleDataEx* pData = RoleDataQueryEx();
    const int nKinds = pBook->GetKindCount(m_szTypeKey);
    for (int i = 0; i < nKinds; ++i) {
        auto pEntry = std::make_unique<BestionBookEntry>();
        auto pModel = std::make_unique<CBookModel>();
        BestionBookEntry& e = *pEntry;
        e.idKind = pBook->GetKindId(m_szTypeKey, i);
        // The third kind, i = 2, stands at 2 * 100 + 20 = 220, counted from the strip's start and
        // not from the window.
        e.nX = i * cbk::kPitch + cbk::kStripMargin;
        if (const CPetHandbook::CSkillRecord* pRecord = pBook->FindEntry(e.idKind)) {
            e.nLevel = static_cast<int>(pRecord->dwValue);
            e.dwExp = pRecord->dwExtra;
            e.wFlags = pRecord->ucFlags;
            e.nTarget = cbk::TargetHeight(e.nLevel, e.dwExp);
            pModel->m_effPillar.Add(cbk::LevelEffect(e.nLevel));
        } else {
            // A kind without a handbook record still gets a stump 30 pixels high, on which
            // DrawEntries puts its still picture instead of a model.
            e.nTarget = 30;
            pModel->m_effPillar.Add("TJ01");
        }
        if (pData)
            pData->QueryInfo28(static_cast<int>(e.idKind), e.nPlaceValue, e.nModelWidth, e.nModelHeight, e.nOffsetX,
                               e.nOffsetY);
        // Both lists grow in the same pass, which keeps entry i and model i the same creature.
        v.vecEntry.push_back(std::move(pEntry));
        m_vecModels.push_back(std::move(pModel));
        v.nWidth += cbk::kPitch;
    }
    v.nWidth += cbk::kStripMargin;
    // The models grow in and the still pictures fade in until this time.
    v.dwModelFadeEnd = timeGetTime() + cbk::kFade;
}

int CDlgBestionBook::FindKind(DWORD idKind) const {
    if (!m_pView) return -1;
    for (size_t i = 0; i < m_pView->vecEntry.size(); ++i)
        if (m_pView->vecEntry[i]->idKind == idKind) return static_cast<int>(i);
    return -1;
}

// Takes over a changed handbook record for the shown kind that matches nKey, sets its pillar
// moving and lets the creature speak. A key that isn't in the list, a missing record or an
// unchanged one does nothing.
void CDlgBestionBook::UpdateEntry(int nKey) {
    if (!m_pView) return;
    int nIndex = -1;
    // The key is made of the tens and hundreds digits of the kind: 10710030 / 10 % 100 + 500 =
    // 503. The first match wins.
    for (size_t i = 0; i < m_pView->vecEntry.size() && nIndex < 0; ++i)
        if (static_cast<int>(m_pView->vecEntry[i]->idKind / 10 % 100 + 500) == nKey) nIndex = static_cast<int>(i);
    if (nIndex < 0) return;
    BestionBookEntry& e = *m_pView->vecEntry[static_cast<size_t>(nIndex)];
    const CPetHandbook::CSkillRecord* pRecord = GetPetHandbook()->FindEntry(e.idKind);
    if (!pRecord) return;
    const int nLevel = static_cast<int>(pRecord->dwValue);
    const DWORD dwExp = pRecord->dwExtra;
    if (nLevel == e.nLevel && dwExp == e.dwExp) return;
    CBookModel* pModel = m_vecModels[static_cast<size_t>(nIndex)].get();
    IRoleDataEx* pData = RoleDataQueryEx();
    // The level decides first, and experience counts just between equal levels: a rise from level
    // 50 to 51 is no loss, even though the experience starts again lower.
    const bool bLower = nLevel < e.nLevel || (nLevel == e.nLevel && dwExp < e.dwExp);
    if (bLower) {
        // State 1 is rising, 2 is falling. A movement under way isn't turned round. If a pillar
        // rising at 210 gets the target 200, ProcessFrame steps it past the target and so sets it
        // to 200 at once.
        if (e.nState != 1) e.nState = 2;
        // Table 1 holds the speeches for a loss and 0 those for a gain. A level without a speech
        // gets no bubble, and its TJ04 effect isn't touched here either.
        if (const platform::data::CLevelSpeechInfo* pSpeech = pData ? pData->QueryInfo30(1, nLevel) : nullptr) {
            ShowSpeech(nIndex, pSpeech->strText.c_str());
            if (pModel->m_effPillar.Test("TJ04")) pModel->m_effPillar.Del("TJ04");
        }
    } else {
        if (e.nState != 2) e.nState = 1;
        if (const platform::data::CLevelSpeechInfo* pSpeech = pData ? pData->QueryInfo30(0, nLevel) : nullptr) {
            ShowSpeech(nIndex, pSpeech->strText.c_str());
            if (nLevel == 100 && !pModel->m_effPillar.Test("TJ04")) pModel->m_effPillar.Add("TJ04");
        }
    }
    e.nTarget = cbk::TargetHeight(nLevel, dwExp);
    e.bFresh = 1;
    e.dwExp = dwExp;
    e.nLevel = nLevel;
    e.wFlags = pRecord->ucFlags;
}

// A null text becomes an empty bubble text; an index outside the list is ignored.
void CDlgBestionBook::ShowSpeech(int nIndex, const char* pszText) {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vecModels.size())) return;
    m_vecModels[static_cast<size_t>(nIndex)]->m_objBubble.SetText(pszText ? pszText : "", cbk::kSpeech, 1.0f);
}

// Plays the effects on pillar and foot, with a sound, and shakes the pillar for 1500 ms. A kind
// that isn't in the list on show is passed over without a sound.
void CDlgBestionBook::PlayUpgradeEffect(int nKind, int nSound) {
    const int nIndex = FindKind(static_cast<DWORD>(nKind));
    if (nIndex < 0) return;
    CBookModel& model = *m_vecModels[static_cast<size_t>(nIndex)];
    model.m_effPillar.Add("bstbook_uplev");
    model.m_effFoot.Add("bst_move");
    cbk::PlaySoundFile(nSound == 1 ? "Sound/GetSound02.wav" : "Sound/GetSound01.wav");
    BestionBookEntry& e = *m_pView->vecEntry[static_cast<size_t>(nIndex)];
    e.bShake = TRUE;
    e.dwShakeEnd = timeGetTime() + cbk::kShake;
}

// Completes a claim that OnMilestone had set aside, by raising the flag on which DrawBadges starts
// closing the badge. The index is checked against the list again, since the list may have been
// rebuilt since the press.
void CDlgBestionBook::MarkPendingClaim() {
    if (!m_pView || m_nPendingIndex < 0 || m_nPendingIndex >= static_cast<int>(m_pView->vecEntry.size())) return;
    if (m_nPendingSlot < 0 || m_nPendingSlot > 2) return;
    m_pView->vecEntry[static_cast<size_t>(m_nPendingIndex)]->bClaim[m_nPendingSlot] = TRUE;
}

// Keeps the rest of the program in step with the window: showing and hiding post different
// commands with this panel's number, and hiding also resets the view and releases the other
// functions. Every message still goes on to the base class.
LRESULT CDlgBestionBook::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            PostCmd(299, cbk::kPanelKind);
            for (auto& pModel : m_vecModels) pModel->ResetLook();
            BringWindowToTop();
        } else {
            PostCmd(191, cbk::kPanelKind);
            HideTypeTabs();
            if (CFunctionHideMgr* pHide = GetFunctionHideMgr())
                if (pHide->IsHideOthers() != 0) pHide->SetHideOthers(0);
            PostCmd(633, 0);
        }
    } else if (message == WM_HSCROLL && m_pView) {
        m_pView->ScrollToSlider(m_sldScroll.GetSliderValue());
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// A slider value of 0 or less leaves the thumb where it is.
void CDlgBestionBook::UpdateScrollSlider() {
    if (const int nValue = m_pView->SliderValue(); nValue > 0) m_sldScroll.SetSliderValue(nValue, FALSE);
}

void CDlgBestionBook::ScrollBy(int nDirection) {
    if (m_pView->ScrollBy(nDirection)) UpdateScrollSlider();
}

// Handles dragging and clicks on the strip before the controls see the message. Apart from the
// slider case below, the message is passed on, so the buttons over the strip keep working.
BOOL CDlgBestionBook::PreTranslateMessage(MSG* pMsg) {
    if (!pMsg || !m_pView || !IsWindowVisible()) return CKvDialog::PreTranslateMessage(pMsg);
    BestionBookView& v = *m_pView;
    const UINT msg = pMsg->message;
    const bool bMouse = msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP || msg == WM_MOUSEMOVE;
    // Three kinds make a strip of 320 pixels; in a wider window there is nothing to scroll, so the
    // slider's mouse messages are swallowed.
    if (bMouse && IsPointInWindow(m_sldScroll, pMsg->pt) && v.nViewWidth > v.nWidth) return TRUE;
    RECT rc{};
    GetWindowRect(&rc);
    rc.top += cbk::kEdge;
    rc.bottom -= cbk::kEdge;
    if (bMouse && cbk::InRect(rc, pMsg->pt)) {
        if (msg == WM_LBUTTONDOWN) {
            v.bDrag = TRUE;
            v.nDragStart = pMsg->pt.x;
        } else if (msg == WM_MOUSEMOVE && v.bDrag && v.Scrolls()) {
            v.DragTo(pMsg->pt.x);
            UpdateScrollSlider();
        } else if (msg == WM_LBUTTONUP) {
            OnStripRelease(pMsg->pt);
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Ends the drag, then reports the creature under the cursor and tests the buttons. Pointed entry
// and button rectangles come from the last DrawEntries, so they match what the player saw when
// letting go.
void CDlgBestionBook::OnStripRelease(POINT pt) {
    BestionBookView& v = *m_pView;
    v.bDrag = FALSE;
    if (const BestionBookEntry* pPointed = GetEntry(v.nPointed)) PostCmd(292, pPointed->idKind);
    for (size_t i = 0; i < v.vecEntry.size(); ++i) {
        const BestionBookEntry& e = *v.vecEntry[i];
        // One click runs one button: the first hit returns.
        if (cbk::InRect(e.rcExp, pt)) return OnExpButton(e);
        if (cbk::InRect(e.rcFeed, pt)) return OnFeedButton(static_cast<int>(i));
    }
}

void CDlgBestionBook::OnExpButton(const BestionBookEntry& entry) {
    CHero& hero = g_objHero;
    if (hero.TestStatusBit(cbk::kStatusBusy)) return;
    cbk::PlaySoundFile("Sound/Dlg_Ok.wav");
    const int nItems = hero.GetPackageAmount(0);
    for (int j = 0; j < nItems; ++j) {
        const CItem* pItem = hero.GetPackageItem(j, 0);
        // Looks for a seminar with nothing stored in it; the first one in the package is taken
        // into use and the kind is posted as its source.
        if (!pItem || !pItem->IsPlantBstSminar() || pItem->m_nStoredExp != 0) continue;
        hero.SetUseItem(pItem->GetID(), pItem->GetTypeID());
        if (g_pShellDlg) g_pShellDlg->SetOperateMode(cbk::kModeSeminarUse);
        PostCmd(292, entry.idKind);
        return;
    }
    hero.FormatName(GameText(129269));
    PostCmd(1086, 0);
}

// Searches the package for something this creature can be fed: a filled seminar of its own kind or
// a fitting book. The first match is posted with command 394, its name and the creature's data
// having been left in the m_nFeed and m_szFeed fields; without a match, command 363 carries the
// kind.
void CDlgBestionBook::OnFeedButton(int nIndex) {
    const BestionBookEntry& e = *m_pView->vecEntry[static_cast<size_t>(nIndex)];
    CHero& hero = g_objHero;
    if (e.nLevel >= 100 || hero.TestStatusBit(cbk::kStatusBusy)) return;
    if (const CPet* pPet = hero.GetPetByItemId(e.idKind))
        if (pPet->TestStatusBit(cbk::kStatusBusy)) return;
    m_nFeedLevel = e.nLevel;
    cbk::PlaySoundFile("Sound/Dlg_Ok.wav");
    m_nFeedKind = static_cast<int>(e.idKind);
    // Emptied first, so that a kind without type data doesn't keep the name from an earlier
    // feeding.
    m_szFeedKindName[0] = '\0';
    if (const ItemTypeInfo* pType = GetItemTypeData()->GetItemType(e.idKind))
        SafeStrCopy(m_szFeedKindName, sizeof m_szFeedKindName, pType->szName);
    m_nFeedBookKind = 0;
    const char* pszCreature = GetPetHandbook()->GetKindName(m_szTypeKey, nIndex);
    const int nItems = hero.GetPackageAmount(0);
    for (int j = 0; j < nItems; ++j) {
        const CItem* pItem = hero.GetPackageItem(j, 0);
        if (!pItem) continue;
        const int nSeminar = pItem->m_nStoredExp;
        // In this item the stored number stands for a creature: 12 leads to type 12 * 10 +
        // 10705000 = 10705120, and that type's name must equal the creature's name.
        if (pItem->IsPlantBstSminar() && nSeminar != 0 && pszCreature && *pszCreature) {
            const char* pszStudied =
                GetItemTypeData()->GetTypeName(static_cast<DWORD>(nSeminar) * 10 + 10705000);
            if (pszStudied && std::strcmp(pszStudied, pszCreature) == 0) {
                SafeStrCopy(m_szFeedItemName, sizeof m_szFeedItemName, pItem->GetName());
                PostCmd(394, pItem->GetID());
                return;
            }
        }
        const int nBook = pItem->IsBstPlantbook();
        // A book's last two digits name its kind: a type ending in 03 gives 3 * 10 + 10710000 =
        // 10710030. Books of sort 2 are refused from level 70 on.
        if (nBook != 0 && !(e.nLevel >= 70 && nBook == 2) && pItem->GetTypeID() % 100 * 10 + 10710000 == e.idKind) {
            m_nFeedBookKind = nBook;
            SafeStrCopy(m_szFeedItemName, sizeof m_szFeedItemName, pItem->GetName());
            PostCmd(394, pItem->GetID());
            return;
        }
    }
    PostCmd(363, e.idKind);
}

// Checks a press on a badge step by step, and each refusal has its own command or chat line. What
// passes is sent at once or set aside for MarkPendingClaim. DrawEntries calls it while drawing,
// with an index from its own loop.
void CDlgBestionBook::OnMilestone(int nIndex, int nSlot) {
    BestionBookEntry& e = *m_pView->vecEntry[static_cast<size_t>(nIndex)];
    CHero& hero = g_objHero;
    const int nHeroLevel = hero.GetLevel();
    if (hero.CheckLevelData(0, nHeroLevel) == 0) {
        PostCmd(427, 9999);
        return;
    }
    if (hero.TestStatusBit(cbk::kStatusBusy) || hero.TestStatusBit(cbk::kStatusBlocked)) {
        g_objChatMsgManager.AddMsg(GameText(160369), cbk::kChannel, cbk::kRed, 0, 0, 0);
        return;
    }
    // The creature must have reached the milestone and the hero must be ten levels beyond it:
    // milestone 80 asks for hero level 90.
    int nMilestone = cbk::kBadge[nSlot].nMilestone;
    if (e.nLevel < nMilestone) return;
    if (nHeroLevel < nMilestone + 10) {
        PostCmd(427, static_cast<DWORD>(nMilestone));
        return;
    }
    const int nGuide = GetGuideManager() ? GetGuideManager()->GetDigit(4) : 0;
    // Flag 4 says that the reward for 100 has been taken, so the same badge now stands for a
    // further step, sent as milestone 132. It asks for hero level 132, 100000 in money and a guide
    // digit below 5.
    if (nMilestone == 100 && (e.wFlags & 4)) {
        if (nHeroLevel < 132) return static_cast<void>(PostCmd(418, 0));
        if (hero.GetMoneyAmount() < 100000) return static_cast<void>(PostCmd(416, 0));
        if (nGuide >= 5) return static_cast<void>(PostCmd(417, 0));
        nMilestone = 132;
    } else if (nMilestone == 100 && nGuide >= 5) {
        g_objChatMsgManager.AddMsg(GameText(260076), cbk::kChannel, cbk::kRed, 0, 0, 0);
        return;
    }
    COnlineTimeReminder* pReminder = GetOnlineTimeReminder();
    // With the reminder on, its play time level decides: 2 refuses, while 0 and 1 set the claim
    // aside in the m_nPending fields and post the level. The PkGame state is looked at just when
    // the reminder is off.
    if (pReminder && pReminder->IsEnabled()) {
        const int nPlayLevel = pReminder->GetPlayTimeLevel();
        if (nPlayLevel == 2) {
            PostCmd(1859, 160895);
        } else if (nPlayLevel == 0 || nPlayLevel == 1) {
            m_nPendingKind = static_cast<int>(e.idKind);
            m_nPendingMilestone = nMilestone;
            m_nPendingIndex = nIndex;
            m_nPendingSlot = nSlot;
            PostCmd(593, static_cast<DWORD>(nPlayLevel));
        }
    } else if (GetPkGame() && GetPkGame()->GetState() != 0) {
        PostCmd1126(6, 0);
    } else {
        hero.SendBookReward(e.idKind, nMilestone);
        // Raised with the request itself, without waiting for a reply; DrawBadges starts fading
        // the badge out on the next pass.
        e.bClaim[nSlot] = TRUE;
        m_nPendingSlot = nSlot;
    }
    // Reached from every branch above, so the name is stored for a claim set aside as well as for
    // one sent.
    SafeStrCopy(m_szPendingName, sizeof m_szPendingName, GetPetHandbook()->GetKindName(m_szTypeKey, nIndex));
}

// Moves everything on by one frame. It uses m_pView unchecked, so Show tests it first.
void CDlgBestionBook::ProcessFrame() {
    BestionBookView& v = *m_pView;
    if (v.Scrolls()) {
        POINT pt{0, 0};
        GetCursorPos(&pt);
        const bool bHeld = cbk::LButtonDown();
        // Resting the cursor in an edge zone is enough to scroll, while the arrow buttons need the
        // mouse button held.
        if (const int nDirection = v.EdgeDirection(cbk::InRect(m_rcLeftZone, pt), cbk::InRect(m_rcRightZone, pt),
                                                   bHeld && IsPointInWindow(m_btnLeft, pt),
                                                   bHeld && IsPointInWindow(m_btnRight, pt)))
            ScrollBy(nDirection);
    }
    // Pixels a frame, also read as hexadecimal from the texts. The fallback of 3 keeps a missing
    // or zero value from stopping the pillars.
    int nStep = static_cast<int>(GameTextHex(129336));
    if (nStep <= 0) nStep = 3;
    for (auto& pEntry : v.vecEntry) {
        BestionBookEntry& e = *pEntry;
        if (e.nHeight == e.nTarget) continue;
        if (e.nState == 1) {
            // The last step is cut to fit: from 200 towards 202 in steps of 3, 203 becomes 202 and
            // the movement ends. Falling works the same way downwards.
            e.nHeight += nStep;
            if (e.nHeight > e.nTarget) {
                e.nHeight = e.nTarget;
                e.nState = 0;
            }
        } else if (e.nState == 2) {
            e.nHeight -= nStep;
            if (e.nHeight < e.nTarget) {
                e.nHeight = e.nTarget;
                e.nState = 0;
            }
        }
    }
    for (auto& pModel : m_vecModels) {
        pModel->m_effPillar.Process();
        pModel->m_effFoot.Process();
    }
    // The figures are rebuilt when another creature is pointed at, not on each frame, as that
    // would restart their effects.
    if (v.nPointed == -1 || v.nPointed == v.nShown) return;
    v.nShown = v.nPointed;
    m_vecLevelEffects.clear();
    const BestionBookEntry* pEntry = GetEntry(v.nPointed);
    const CPetHandbook::CSkillRecord* pRecord = pEntry ? GetPetHandbook()->FindEntry(pEntry->idKind) : nullptr;
    // The returned pointer stays good while m_vecLevelEffects grows: the list moves its owning
    // pointers, not the sets themselves.
    auto add = [this](const char* pszEffect) {
        auto pSet = std::make_unique<CGameEffectSet>();
        pSet->Add(pszEffect);
        m_vecLevelEffects.push_back(std::move(pSet));
        return m_vecLevelEffects.back().get();
    };
    if (pRecord) {
        add("Lveffect")->Add("TJ05");
        char szDigits[16] = "";
        std::snprintf(szDigits, sizeof szDigits, "%u", static_cast<unsigned>(pRecord->dwValue));
        // One set per digit, after the label's: level 85 gives Lveffect, fig8 and fig5.
        // DrawEntries relies on this order when it spaces them.
        for (const char* p = szDigits; *p; ++p) {
            char szName[8] = "";
            std::snprintf(szName, sizeof szName, "fig%c", *p);
            add(szName);
        }
    } else {
        add("uncreated")->Add("TJ05");
    }
}

// Paints from back to front: the base dialog, the background, its frame and effects, then the
// pillars. ProcessFrame runs before DrawEntries so that the new heights are the ones drawn.
BOOL CDlgBestionBook::Show() {
    if (!IsWindowVisible()) return TRUE;
    CKvDialog::Show();
    if (!m_pView) return TRUE;
    BestionBookView& v = *m_pView;
    RECT rc{};
    GetWindowRect(&rc);
    const int nDlgHeight = rc.bottom - rc.top;
    if (platform::data::IDataAni* pBack = ControlPicture("BstBookRiseBG"))
        v.DrawBack(*pBack, rc.left, rc.top + 26, nDlgHeight, nDlgHeight - 26);
    if (platform::data::IDataAni* pFrame = ControlPicture("BstBookDirection")) pFrame->Show(0, rc.left, rc.top, 0, 0);
    const POINT ptOrigin = mainpanel::ScreenToScene(rc.left, rc.top);
    for (int i = 0; i < 3; ++i) {
        char szName[32] = "";
        std::snprintf(szName, sizeof szName, "backeffect%02d", i);
        // An effect that has ended is started again, which keeps the background moving. Set 0 also
        // carries the badge effects added by ShowHoverTip.
        if (!m_effBack[i].Test(szName)) m_effBack[i].Add(szName);
        m_effBack[i].Process();
        m_effBack[i].Show(ptOrigin.x, ptOrigin.y);
    }
    ProcessFrame();
    DrawEntries();
    return TRUE;
}

// Runs the three badges of one pillar through their stages: approach effect, fade in, waiting,
// fade out after a claim, gone. It follows the drawn height, not the level alone, so a badge
// appears when the rising pillar gets there.
void CDlgBestionBook::DrawBadges(int nIndex, int nPillarX, int nWidth) {
    BestionBookEntry& e = *m_pView->vecEntry[static_cast<size_t>(nIndex)];
    CBookModel& model = *m_vecModels[static_cast<size_t>(nIndex)];
    const DWORD dwNow = timeGetTime();
    RECT rc{};
    GetWindowRect(&rc);
    const int nAreaBottom = rc.top + m_pView->nAreaHeight;
    // One badge: slot, its flag bit, effects and picture (frame), and whether it applies.
    auto badge = [&](int nSlot, WORD wBit, const cbk::Badge& b, const char* pszPicture, int nFrame) {
        if (e.wFlags & wBit) return;
        if (e.nHeight >= b.nApproach && e.nHeight < b.nHeight && !model.m_effFoot.Test(b.pszApproach))
            model.m_effFoot.Add(b.pszApproach);
        if (e.nHeight < b.nHeight) return;
        RECT& rcBadge = e.rcBadge[nSlot];
        // A square of 26 pixels that begins 15 inside the pillar's right edge and sticks out by
        // 11. OnMilestone is reached through this rectangle.
        rcBadge = RECT{nPillarX + nWidth - 15, nAreaBottom - b.nTop, nPillarX + nWidth - 15 + 26, nAreaBottom - b.nTop + 26};
        // The claim flag is used up here: it starts the closing effect and the clock of the fade
        // out, and bClosing then stops a second claim.
        if (e.bClaim[nSlot] && !model.m_effFoot.Test(b.pszClaim)) {
            model.m_effFoot.Add(b.pszClaim);
            e.bClaim[nSlot] = FALSE;
            m_dwCloseStart[nSlot] = dwNow;
            e.bClosing[nSlot] = TRUE;
        } else if (!e.bNote[nSlot] && !model.m_effFoot.Test(b.pszNote)) {
            // bNote makes the entrance play once for this entry.
            model.m_effFoot.Add(b.pszNote);
            e.bNote[nSlot] = TRUE;
            e.bClosing[nSlot] = FALSE;
            e.dwFadeIn[nSlot] = dwNow + cbk::kFade;
        }
        int nAlpha = 255;
        if (e.bClosing[nSlot]) {
            const DWORD dwElapsed = dwNow - m_dwCloseStart[nSlot];
            // Halfway, at 750 ms, the badge is drawn at 127. Past 1500 ms its bit is set in
            // wFlags, and from then on the test at the top of the lambda skips it.
            if (dwElapsed <= cbk::kFade) {
                nAlpha = static_cast<int>(255 * (1.0 - static_cast<double>(dwElapsed) / cbk::kFade));
            } else {
                e.wFlags = static_cast<WORD>(e.wFlags | wBit);
                nAlpha = 2;
            }
        } else if (static_cast<int>(e.dwFadeIn[nSlot] - dwNow) > 0) {
            // The stored time is the end of the fade: 750 ms before it, (-750 + 1500) * 0.17 gives
            // 127. Doubles are used because the difference is negative.
            nAlpha = static_cast<int>((static_cast<double>(dwNow) - e.dwFadeIn[nSlot] + cbk::kFade) * 0.17);
        }
        if (nAlpha <= 0) return;
        if (platform::data::IDataAni* pPicture = ControlPicture(pszPicture))
            pPicture->Show(nFrame, rcBadge.left, rcBadge.top, std::min(nAlpha, 255), 0);
    };
    for (int nSlot = 0; nSlot < 3; ++nSlot) {
        const cbk::Badge& b = cbk::kBadge[nSlot];
        if (e.nLevel >= b.nFromLevel) {
            // Frame 1 is for a milestone that has been reached, frame 0 for one still ahead.
            badge(nSlot, b.wBit, b, b.pszPicture, e.nLevel >= b.nMilestone ? 1 : 0);
        } else if (nSlot == 2 && e.bClaim[2]) {
            // The badge for 100 stays in sight for an open claim although the level is below 90.
            e.rcBadge[2] = RECT{nPillarX + nWidth - 15, nAreaBottom - b.nTop, nPillarX + nWidth + 11, nAreaBottom - b.nTop + 26};
            if (platform::data::IDataAni* pPicture = ControlPicture(b.pszPicture))
                pPicture->Show(0, e.rcBadge[2].left, e.rcBadge[2].top, 255, 0);
        } else {
            e.rcBadge[nSlot] = RECT{};
        }
    }
    // With bit 4 set, the loop draws nothing for slot 2, and the further step takes its place with
    // a picture of its own and bit 8.
    if (e.nLevel == 100 && (e.wFlags & 4)) badge(2, 8, cbk::kBadge[2], "Enclev50", 1);
}

// Draws the pillars from left to right and works out what the cursor is on as it goes. The hover
// test reads the rectangles of the frame before, since this frame's are set further down. Scale,
// bubbles, figures and tips follow after the loop so that they lie on top.
void CDlgBestionBook::DrawEntries() {
    platform::data::IDataAni* pPillar = ControlPicture("pillar");
    if (!pPillar) return;
    BestionBookView& v = *m_pView;
    RECT rc{};
    GetWindowRect(&rc);
    const int nDlgHeight = rc.bottom - rc.top;
    POINT ptCursor{0, 0};
    GetCursorPos(&ptCursor);
    const POINT ptClient{ptCursor.x - rc.left, ptCursor.y - rc.top};
    const DWORD dwNow = timeGetTime();
    const bool bHeld = cbk::LButtonDown();
    const int nHeroLevel = g_objHero.GetLevel();
    int nPointed = -1;
    m_nHoverState = 0;
    m_nHoverIndex = -1;
    m_vecBubbles.clear();
    for (size_t i = 0; i < v.vecEntry.size(); ++i) {
        BestionBookEntry& e = *v.vecEntry[i];
        CBookModel& model = *m_vecModels[i];
        // A pillar outside the window loses its button rectangles; otherwise a click could hit a
        // button that is out of sight.
        if (e.nX + cbk::kPillarWidth < v.nScroll || e.nX > v.nScroll + v.nViewWidth) {
            e.rcExp = RECT{};
            e.rcFeed = RECT{};
            continue;
        }
        // The first hit counts. State 1 is the experience button, 2 and 3 the feed button at and
        // below level 100, 4 to 6 the badges, and 7 the badge for 100 in its further step with a
        // hero of level 132 or more.
        if (m_nHoverState == 0) {
            int nState = 0;
            if (cbk::InRect(e.rcExp, ptCursor)) nState = 1;
            else if (cbk::InRect(e.rcFeed, ptCursor)) nState = e.nLevel < 100 ? 3 : 2;
            else if (e.nLevel >= 65 && cbk::InRect(e.rcBadge[0], ptCursor)) nState = 4;
            else if (e.nLevel >= 75 && cbk::InRect(e.rcBadge[1], ptCursor)) nState = 5;
            else if (e.nLevel >= 90 && cbk::InRect(e.rcBadge[2], ptCursor))
                nState = nHeroLevel >= 132 && (e.wFlags & 4) ? 7 : 6;
            if (nState) {
                m_nHoverState = nState;
                m_nHoverIndex = static_cast<int>(i);
            }
        }
        int nShakeX = 0;
        if (e.bShake) {
            // Cast to signed, the difference stays right across a wrap of the clock.
            if (static_cast<int>(e.dwShakeEnd - dwNow) > 0)
                nShakeX = RandomInt(3, FALSE);
            else
                e.bShake = FALSE;
        }
        // The pillar: the top h rows, cut at the strip's edges.
        const int h = e.nHeight;
        int nPillarX = rc.left + e.nX - v.nScroll + nShakeX;
        const int nTop = rc.top + v.nAreaHeight - h;
        int nSourceLeft = 0, nSourceRight = cbk::kPillarWidth;
        // A pillar starting 10 pixels left of the window shows source columns 10 to 55, so w is
        // 45. nPillarX is moved to the window's edge last, because both cuts are reckoned from the
        // uncut place.
        if (nPillarX < rc.left) nSourceLeft = rc.left - nPillarX;
        if (nPillarX + cbk::kPillarWidth > rc.left + v.nViewWidth)
            nSourceRight = rc.left + v.nViewWidth - nPillarX;
        const int w = std::max(nSourceRight - nSourceLeft, 0);
        if (nSourceLeft > 0) nPillarX = rc.left;
        e.nWidth = w;
        if (h > 0 && w > 0) {
            const RECT rcSource{nSourceLeft, 0, nSourceRight, h};
            pPillar->ShowEx(0, nPillarX, nTop, &rcSource, w, h, 255, 0);
        }
        // The feed button.
        const int nFeedLeft = nPillarX + w - cbk::kPillarWidth + 33;
        // The buttons are 27 high, so they end 38 above the dialog's bottom, exactly where the
        // area that takes clicks ends.
        const int nButtonTop = rc.top + nDlgHeight - 65;
        // Counting back from the right end keeps the button still when the pillar is cut on the
        // left: 45 - 55 + 33 = 23 from the window's edge is again 33 from the pillar's true start.
        e.rcFeed = RECT{nFeedLeft, nButtonTop, nFeedLeft + 25, nButtonTop + 27};
        const char* pszFeed = e.nLevel >= 100                                  ? "Directionfeed03"
                              : bHeld && cbk::InRect(e.rcFeed, ptCursor) ? "Directionfeed02"
                                                                               : "Directionfeed01";
        if (platform::data::IDataAni* pFeed = ControlPicture(pszFeed)) pFeed->Show(0, e.rcFeed.left, e.rcFeed.top, 0, 0);
        const POINT ptTop = mainpanel::ScreenToScene(nPillarX, nTop);
        const CPetHandbook::CSkillRecord* pRecord = GetPetHandbook()->FindEntry(e.idKind);
        if (pRecord && pRecord->dwValue == 100 && !model.m_effPillar.Test("TJ03") && !model.m_effPillar.Test("TJ04"))
            model.m_effPillar.Add("TJ04");
        model.m_effPillar.Show(ptTop.x, ptTop.y);
        const POINT ptFoot = mainpanel::ScreenToScene(nPillarX, rc.top + v.nAreaHeight);
        model.m_effFoot.Show(ptFoot.x, ptFoot.y);
        // Grows evenly from 0 to 1 over the 1500 ms before dwModelFadeEnd; halfway it is 750 *
        // 0.000666, about 0.5.
        const float fScale = static_cast<int>(v.dwModelFadeEnd - dwNow) > 0
                                ? static_cast<float>((dwNow + cbk::kFade - v.dwModelFadeEnd) * 0.000666)
                                : 1.0f;
        if (pRecord) {
            // The experience button needs level 70 and a pillar in full view; in the other cases
            // its rectangle is emptied so that it can't be hit.
            if (e.nLevel >= 70 && w == cbk::kPillarWidth) {
                e.rcExp = RECT{nPillarX + 5, nButtonTop, nPillarX + 30, nButtonTop + 27};
                if (e.rcFeed.left < e.rcExp.right) {
                    e.rcExp.right = e.rcExp.left;
                } else if (platform::data::IDataAni* pExp =
                               ControlPicture(bHeld && cbk::InRect(e.rcExp, ptCursor) ? "BstbookExp02" : "BstbookExp01")) {
                    pExp->Show(0, e.rcExp.left, e.rcExp.top, 0, 0);
                }
            } else {
                e.rcExp = RECT{};
            }
            DrawBadges(static_cast<int>(i), nPillarX, w);
            // Grows in to the look's own size (percent 0), which it keeps.
            const int nGrowPercent = fScale >= 1.0f ? 0 : std::max(static_cast<int>(fScale * model.GetSize()), 1);
            model.SetPetLook(DSimpleRole{static_cast<int>(e.idKind % 100000),
                                         nPillarX + w - cbk::kPillarWidth + e.nOffsetX,
                                         nTop + e.nOffsetY - e.nModelHeight, e.nPlaceValue, 0,
                                         nGrowPercent, 1.0f});
        } else {
            e.rcExp = RECT{};
            // Cut on the left to 45 of 55 pixels, the picture keeps 81 percent of its width.
            const int nPercent = nSourceLeft > 0 ? w * 100 / cbk::kPillarWidth : 100;
            const int nAlpha = static_cast<int>(v.dwModelFadeEnd - dwNow) > 0
                                   ? static_cast<int>((dwNow + cbk::kFade - v.dwModelFadeEnd) * 0.17)
                                   : 255;
            DrawKindPicture(e.idKind, nPillarX + 8, nTop - 40, nPercent, nAlpha);
        }
        if (nPointed == -1) {
            // The model is centred on its pillar: 95 wide, it starts (95 - 55) / 2 = 20 pixels to
            // the left. These numbers are relative to the dialog, hence ptClient. Where models
            // overlap, the left one is pointed at.
            const int nLeft = e.nX - v.nScroll - (e.nModelWidth - cbk::kPillarWidth) / 2;
            const RECT rcModel{nLeft, v.nAreaHeight - e.nModelHeight - h, nLeft + e.nModelWidth - 20, v.nAreaHeight - h};
            if (cbk::InRect(rcModel, ptClient)) nPointed = static_cast<int>(i);
        }
        int nBubbleX = nPillarX + 2, nFlag = 0;
        // A bubble that would reach past the window's left edge is moved to the right and drawn
        // with flag 4 instead of 0.
        if (nBubbleX - 120 < rc.left) {
            nBubbleX = nPillarX + 50;
            nFlag = 4;
        }
        const int nBubbleY = std::max(nTop - e.nModelHeight / 2 - 95, static_cast<int>(rc.top) + 24);
        // Kept for later, since a bubble drawn now would be covered by the next pillars.
        m_vecBubbles.push_back(BubbleAt{static_cast<int>(i), nBubbleX, nBubbleY, nFlag});
        // A badge claims once per press of the button, and not while its
        // claim is on its way.
        if (bHeld && !m_bPressHandled && e.nLevel >= 70)
            for (int nSlot = 0; nSlot < 3; ++nSlot)
                if (cbk::InRect(e.rcBadge[nSlot], ptCursor)) {
                    m_bPressHandled = TRUE;
                    if (!e.bClaim[nSlot] && !e.bClosing[nSlot]) OnMilestone(static_cast<int>(i), nSlot);
                    break;
                }
    }
    if (!bHeld) m_bPressHandled = FALSE;
    DrawScale();
    for (const BubbleAt& b : m_vecBubbles)
        m_vecModels[static_cast<size_t>(b.nIndex)]->m_objBubble.Show(b.x, b.y, b.nFlag, 1);
    // The label stands at x, the first digit at x + 1 and the next ones 16 further each: x + 17, x
    // + 33.
    if (const BestionBookEntry* pShown = GetEntry(v.nShown)) {
        const POINT pt = mainpanel::ScreenToScene(rc.left + pShown->nX - v.nScroll, rc.top + v.nAreaHeight - pShown->nHeight);
        int x = pt.x;
        for (size_t k = 0; k < m_vecLevelEffects.size(); ++k) {
            if (k == 1) x += 1;
            else if (k > 1) x += 16;
            m_vecLevelEffects[k]->Process();
            m_vecLevelEffects[k]->Show(x, pt.y);
        }
    }
    // Handed on to the next frame: ProcessFrame builds the figures from it and OnStripRelease
    // reports it.
    v.nPointed = nPointed;
    if (nPointed == -1) {
        // Forgetting the shown entry lets the figures start anew when the cursor comes back to the
        // same creature.
        v.nShown = -1;
    } else {
        const BestionBookEntry& e = *v.vecEntry[static_cast<size_t>(nPointed)];
        // x is the model's right edge, so the tip opens beside the creature.
        ShowInfoTip(nPointed, e.nModelWidth + e.nX - (e.nModelWidth - cbk::kPillarWidth) / 2 - v.nScroll,
                    v.nAreaHeight - e.nHeight);
    }
    ShowHoverTip();
}

void CDlgBestionBook::DrawScale() {
    RECT rc{};
    GetWindowRect(&rc);
    if (platform::data::IDataAni* p = ControlPicture("staff_guage")) p->Show(0, rc.left + 1006, rc.top + 20, 0, 0);
    if (platform::data::IDataAni* p = ControlPicture("BstBookDirection")) {
        p->Show(1, rc.left, rc.top + 502, 0, 0);
        p->Show(2, rc.left, rc.top, 0, 0);
        p->Show(3, rc.left + 1021, rc.top, 0, 0);
    }
    const struct {
        const char* pszTitle;
        int x, y;
    } kMarks[] = {{"lev50", 980, 300}, {"lev70", 980, 225}, {"lev80", 980, 182}, {"lev100", 976, 110}};
    for (const auto& m : kMarks)
        if (platform::data::IDataAni* p = ControlPicture(m.pszTitle)) p->Show(0, rc.left + m.x, rc.top + m.y, 0, 0);
    // The strip has been painted over the dialog's controls, so the visible ones are drawn once
    // more on top.
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_chkType[0], &m_chkType[1], &m_chkType[2], &m_btnHelp,
                                                       &m_btnClose, &m_staType, &m_chkBook, &m_chkAlbum, &m_btnLeft,
                                                       &m_btnRight, &m_sldScroll})
        if (p->IsWindowVisible()) p->Show();
}

// Works in two passes: it counts lines to size the box, then writes them. A line added to one pass
// has to be added to the other, or the text no longer fits its box.
void CDlgBestionBook::ShowInfoTip(int nIndex, int x, int y) {
    const BestionBookEntry* pEntry = GetEntry(nIndex);
    if (!pEntry) return;
    CPetHandbook* pBook = GetPetHandbook();
    const CPetHandbook::CSkillRecord* pRecord = pBook->FindEntry(pEntry->idKind);
    const char* pszName = pBook->GetKindName(m_szTypeKey, nIndex);
    std::vector<std::string> vecDescription;
    int nLines = 3, nChars = 16;
    if (pRecord) {
        // Below level 100 there is one more line, for experience: with 4 lines of description that
        // makes 3 + 1 + 4 = 8.
        if (pRecord->dwValue < 100) ++nLines;
        SplitTextByWidth(pBook->GetDescription(pEntry->idKind, static_cast<int>(pRecord->dwValue)), 16, vecDescription);
        nLines += static_cast<int>(vecDescription.size());
    } else {
        // Without a record the name sets the width: 12 bytes give 6 + 5 = 11 characters, and short
        // names get at least 10.
        nChars = std::max(static_cast<int>(std::strlen(pszName)) / 2, 5) + 5;
    }
    const CMySize sizeChar = CTipRuns::CharSize();
    const int nBoxWidth = 2 * sizeChar.iWidth * nChars + 4;
    const int nBoxHeight = (sizeChar.iHeight + 2) * nLines + 4;
    RECT rc{};
    GetWindowRect(&rc);
    int nLeft = rc.left + x;
    // Too close to the right edge, the box goes to the other side: back over the model's width and
    // then its own.
    if (x + nBoxWidth > m_pView->nViewWidth - 10) nLeft = rc.left + x - pEntry->nModelWidth - nBoxWidth;
    int nTop = rc.top + y;
    if (y + nBoxHeight > m_pView->nAreaHeight - 5) nTop = rc.top + m_pView->nAreaHeight - nBoxHeight;
    CTipRuns::DrawBox(nLeft, nTop, nBoxWidth, nBoxHeight);
    CTipRuns tip(nLeft, nTop);
    auto text = [&tip](const char* pszText, DWORD idColour) { tip.Put(pszText, idColour); };
    auto newLine = [&tip] { tip.NewLine(); };
    text(GameText(129262), 129256);
    text(pszName, 160071);
    newLine();
    text(GameText(129263), 129256);
    const DWORD idTypeColour = std::strcmp(m_szTypeKey, GameText(160068)) == 0   ? 129257
                               : std::strcmp(m_szTypeKey, GameText(160067)) == 0 ? 129280
                                                                                  : 129281;
    text(m_szTypeKey, idTypeColour);
    newLine();
    if (!pRecord) {
        text(GameText(129268), 129279);
        return;
    }
    text(GameText(129264), 129256);
    char szNumber[32] = "";
    if (pRecord->dwValue < 100) {
        std::snprintf(szNumber, sizeof szNumber, "%d", static_cast<int>(pRecord->dwValue));
        text(szNumber, 160073);
        text(GameText(129265), 160074);
        newLine();
        text(GameText(129266), 129256);
        std::snprintf(szNumber, sizeof szNumber, "%u", static_cast<unsigned>(pRecord->dwExtra));
        text(szNumber, 160075);
        text("/", 160074);
        std::snprintf(szNumber, sizeof szNumber, "%u", static_cast<unsigned>(pBook->GetNeededExp(static_cast<int>(pRecord->dwValue))));
        text(szNumber, 160076);
    } else {
        text(GameText(129267), 160121);
    }
    for (const std::string& strLine : vecDescription) {
        newLine();
        text(strLine.c_str(), 160078);
    }
}

// Explains the button or badge that DrawEntries found under the cursor in this same frame; state
// and index are set there together.
void CDlgBestionBook::ShowHoverTip() {
    const BestionBookEntry* pEntry = GetEntry(m_nHoverIndex);
    if (!pEntry || m_nHoverState == 0) return;
    const char* pszName = GetPetHandbook()->GetKindName(m_szTypeKey, m_nHoverIndex);
    std::string strText;
    int x = 0, y = 0, nWidth = 10;
    const char* pszBackEffect = nullptr;
    switch (m_nHoverState) {
    case 1:
        strText = GameText(129270);
        x = pEntry->rcExp.left - 8;
        y = pEntry->rcExp.top;
        nWidth = 6;
        break;
    case 2:
        strText = std::string(pszName) + GameText(129273);
        x = pEntry->rcFeed.left - 8;
        y = pEntry->rcFeed.top;
        break;
    case 3:
        strText = std::string(GameText(129274)) + pszName + GameText(129275);
        x = pEntry->rcFeed.left - 8;
        y = pEntry->rcFeed.top;
        break;
    case 4:
        strText = GameText(pEntry->nLevel < 70 ? 260058 : 260062);
        x = pEntry->rcBadge[0].left;
        y = pEntry->rcBadge[0].top;
        pszBackEffect = "BST_70";
        break;
    case 5:
        strText = GameText(pEntry->nLevel < 80 ? 260059 : 260063);
        x = pEntry->rcBadge[1].left;
        y = pEntry->rcBadge[1].top;
        pszBackEffect = "BST_80";
        break;
    default:
        // States 6 and 7 share this case. Text 260061 is for a reward already taken while the hero
        // is still below level 132.
        strText = GameText(m_nHoverState == 7                               ? 260065
                           : pEntry->nLevel >= 100 && (pEntry->wFlags & 4) ? 260061
                                                                            : 260060);
        x = pEntry->rcBadge[2].left;
        y = pEntry->rcBadge[2].top - 45;
        pszBackEffect = "BST_100";
        break;
    }
    ShowNormalMsgBox(strText.c_str(), x, y, nWidth, static_cast<DWORD>(-1), 0);
    // Added to background set 0, so the effect is drawn by Show from the next frame on, and
    // renewed when it has run out while the cursor stays.
    if (pszBackEffect && !m_effBack[0].Test(pszBackEffect)) m_effBack[0].Add(pszBackEffect);
}

// Draws the still picture of a kind without a record, scaled to about 40 pixels wide; nPercent is
// the share left when the pillar is cut on the left.
void CDlgBestionBook::DrawKindPicture(DWORD idKind, int x, int y, int nPercent, int nAlpha) {
    IRoleData* pData = RoleDataQuery();
    // The picture's id drops the last digit and changes the range: 10710035 becomes 10030 +
    // 10800000 = 10810030.
    platform::data::IDataAni* pAni = pData ? pData->QueryAni68(idKind % 100000 / 10 * 10 + 10800000, 0) : nullptr;
    if (!pAni) return;
    const int nFrames = pAni->GetFrameAmount();
    // Steps on every 100 ms and starts over after the last frame.
    const int nFrame = nFrames >= 2 ? static_cast<int>(timeGetTime() / 100 % static_cast<DWORD>(nFrames)) : 0;
    int fw = 0, fh = 0;
    if (!pAni->GetSize(nFrame, fw, fh)) return;
    // A scale in percent: a frame 80 wide gives 50, so it is drawn 40 wide and half as high. A
    // width of 0 takes 100 instead of dividing.
    const int g = fw != 0 ? 4000 / fw : 100;
    // The cut comes off the left side, like the pillar's: at 81 percent a frame 80 wide starts at
    // column 15.
    const RECT rcSource{fw * (100 - nPercent) / 100, 0, fw, fh};
    pAni->ShowEx(nFrame, x, y, &rcSource, nPercent * (fw * g / 100) / 100, g * fh / 100, std::clamp(nAlpha, 0, 255), 0);
}
