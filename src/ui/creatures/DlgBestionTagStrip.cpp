/*
 * Shows one bestion as a list row and reports mouse actions to the parent window. SetBestion hides
 * the controls, then fills and shows those that apply; their visibility is the state that Show and
 * ShowTips go by later. Drawing, tips and most clicks look the item up again through GetBestion,
 * so they stop by themselves once it is gone. The row must be visible before SetBestion is called.
 */
#include "ui/creatures/DlgBestionTagStrip.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "chat/NormalMsgBox.h"
#include "gui/PageMouse.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionStarTip.h"
#include "ui/creatures/BestionValues.h"
#include "views/HeroDepot.h"

namespace bestion_tag_strip {

constexpr DWORD kCommonColour = 0xFF9600;
}  // namespace bestion_tag_strip

namespace ts = bestion_tag_strip;

void CDlgBestionTagStrip::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BACKGROUND, m_imgBackground);
    DDX_Control(pDX, IDC_HEAD, m_imgHead);
    DDX_Control(pDX, IDC_NAME, m_edtName);
    DDX_Control(pDX, IDC_TRADE, m_btnTrade);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_STARS, m_staStars);
    DDX_Control(pDX, IDC_IDENTITY, m_staIdentity);
    DDX_Control(pDX, IDC_REBIRTH_MARK, m_imgRebirthMark);
    DDX_Control(pDX, IDC_REBIRTH, m_staRebirth);
    DDX_Control(pDX, IDC_INTIMACY, m_imgIntimacy);
    DDX_Control(pDX, IDC_CROWN, m_imgCrown);
    DDX_Control(pDX, IDC_TAG_CONTRACT, m_imgContract);
    DDX_Control(pDX, IDC_TAG_PERIOD, m_imgPeriod);
    DDX_Control(pDX, IDC_TAG_LOCKED, m_imgLocked);
    DDX_Control(pDX, IDC_TAG_SUSPICIOUS, m_imgSuspicious);
    DDX_Control(pDX, IDC_TAG_TOTEM, m_imgTotem);
    DDX_Control(pDX, IDC_TAG_UNTRADABLE, m_imgUntradable);
    DDX_Control(pDX, IDC_COUNSELLOR, m_imgCounsellor);
    DDX_Control(pDX, IDC_ELIXIR, m_imgElixir);
    DDX_Control(pDX, IDC_AFFINITY, m_btnAffinity);
}

void CDlgBestionTagStrip::PreSetParam() {
    CKvDialog::PreSetParam();
    const struct {
        CKvImage* pImage;
        const char* pszPicture;
    } kPictures[] = {{&m_imgBackground, "Pet_commonBG"}, {&m_imgRebirthMark, "PetDatum07"},
                     {&m_imgContract, "PetAnimalocked"}, {&m_imgPeriod, "PetAniNewlocked"},
                     {&m_imgLocked, "PetLock"},          {&m_imgSuspicious, "PetSuspicious"},
                     {&m_imgTotem, "register"},          {&m_imgUntradable, "Petespecialbuy"},
                     {&m_imgCounsellor, "counsellor-but-b"}, {&m_imgElixir, "PetNo16"}};
    // These are starting pictures; SetBestion later swaps the background and the rebirth mark
    // between their plain and gold versions.
    for (const auto& picture : kPictures) picture.pImage->SetIconStyle(picture.pszPicture, 2, -1, nullptr);
    // The head has no fixed picture, as its icon comes from the item in SetBestion.
    m_imgHead.SetIconStyle(nullptr, 9, -1, nullptr);
    m_imgIntimacy.SetIconStyle("Mood", 2, -1, nullptr);
    m_edtName.PreSetParam(0, 0, 0xFFFFFF);
}

void CDlgBestionTagStrip::MessageMap() {
    CKvDialog::MessageMap();
    // The index is read when the button is pressed, so SetIndex may be called at any time after
    // the map is built.
    PushMsgMap(WM_COMMAND, IDC_TRADE, [this] { PostOwner(749, static_cast<DWORD>(m_nIndex)); });
}

BOOL CDlgBestionTagStrip::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The background first: the last control registered is the one a press
    // reaches, and the background covers the whole row.
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgBackground, &m_btnTrade, &m_imgIntimacy, &m_imgHead,
                                                       &m_staRebirth, &m_imgContract, &m_imgPeriod, &m_imgUntradable,
                                                       &m_imgLocked, &m_imgTotem, &m_staIdentity, &m_staLevel,
                                                       &m_staStars, &m_imgRebirthMark, &m_imgCounsellor, &m_imgCrown})
        AddCtrl(p, 1);
    m_edtName.ShowWindow(SW_HIDE);
    return TRUE;
}

// An id of 0 means an empty row. Any source other than 7 and 8 falls through to the hero's own
// items. Callers must test for null each time and not keep the pointer.
CItem* CDlgBestionTagStrip::GetBestion() const {
    if (!m_idItem) return nullptr;
    if (m_nSource == 7) return GetHeroDepot()->FindItemB(m_idItem);
    if (m_nSource == 8) return GetHeroDepot()->GetItem(m_idItem);
    return g_objHero.FindItem(m_idItem, 1);
}

// Puts the row back to a blank state, so that SetBestion only has to show what applies and nothing
// of the former bestion stays. The background is left out because SetBestion sets its picture
// itself.
void CDlgBestionTagStrip::HideAll() {
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{
             &m_imgHead, &m_imgCrown, &m_imgCounsellor, &m_imgRebirthMark, &m_imgElixir, &m_imgIntimacy, &m_imgContract,
             &m_imgPeriod, &m_imgUntradable, &m_imgSuspicious, &m_imgLocked, &m_imgTotem, &m_edtName, &m_staRebirth,
             &m_staStars, &m_staLevel, &m_staIdentity})
        p->ShowWindow(SW_HIDE);
    m_imgHead.ClearIcon();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_edtName, &m_staRebirth, &m_staStars, &m_staLevel,
                                                       &m_staIdentity})
        p->SetWindowTextA("");
}

int CDlgBestionTagStrip::SetBestion(CItem* pItem) {
    // A hidden row ignores the call entirely and keeps its former id, so the owner has to show the
    // row first and fill it afterwards.
    if (!IsWindowVisible()) return 0;
    HideAll();
    m_idItem = pItem ? pItem->GetID() : 0;
    if (!pItem) {
        // The former bestion may have left the gold background, so an empty row sets the plain one
        // again.
        m_imgBackground.SetIcon("Pet_commonBG", 0, 0, 0, 0);
        return 0;
    }
    m_edtName.SetWindowTextA(pItem->GetName());
    m_edtName.ShowWindow(SW_SHOW);
    m_btnTrade.ShowWindow(SW_SHOW);
    // Items of use class 2 get only name, head icon and trade button; returning here keeps the
    // level, star and tag code below from running on them.
    if (pItem->GetUseClass() == 2) {
        m_imgHead.SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), 3, 0);
        m_imgHead.ShowWindow(SW_SHOW);
        return 1;
    }
    m_imgHead.SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), bestion::DeadFlag(*pItem) ? 0 : 1, 0);
    m_imgHead.ShowWindow(SW_SHOW);
    char szText[256] = "";
    std::snprintf(szText, sizeof szText, "%d", bestion::Level(*pItem));
    m_staLevel.SetWindowTextA(szText);
    m_staLevel.ShowWindow(SW_SHOW);
    const int nRebirths = bestion::Rebirths(*pItem);
    // The rebirth text and mark stay hidden at 0. Their visibility is tested again further down to
    // decide whether they need colouring.
    if (nRebirths > 0) {
        FormatGameText(szText, sizeof szText, GameText(140047), {nRebirths});
        m_staRebirth.SetWindowTextA(szText);
        m_staRebirth.ShowWindow(SW_SHOW);
        m_imgRebirthMark.ShowWindow(SW_SHOW);
    }
    m_staStars.SetWindowTextA(pItem->GetStarText());
    m_staStars.ShowWindow(SW_SHOW);
    // The gold look needs pet info and a score of at least 1000: 999 stays plain, 1000 turns gold.
    // On gold the identity, stars, level and rebirth texts take colour 0, while the name keeps the
    // common colour.
    const bool bGold = pItem->GetPetInfo() && bestion::StarScore(*pItem) >= 1000;
    m_imgBackground.SetIcon(bGold ? "PetGoldBG" : "Pet_commonBG", 0, 0, 0, 0);
    m_edtName.SetFontColor(ts::kCommonColour);
    for (CKvStatic* p : {&m_staIdentity, &m_staStars, &m_staLevel}) p->SetFontColor(bGold ? 0 : ts::kCommonColour);
    // HideAll has hidden the mark, so it is visible here only if this bestion has rebirths.
    if (m_imgRebirthMark.IsWindowVisible()) m_imgRebirthMark.SetIcon(bGold ? "PetDatum06" : "PetDatum07", 0, 0, 0, 0);
    if (m_staRebirth.IsWindowVisible()) m_staRebirth.SetFontColor(bGold ? 0 : ts::kCommonColour);
    m_imgIntimacy.SetFrame(bestion::MoodFrame(bestion::Intimacy(*pItem)));
    m_imgIntimacy.ShowWindow(SW_SHOW);
    bestion::IdentityText(*pItem, szText, sizeof szText);
    m_staIdentity.SetWindowTextA(szText);
    m_staIdentity.ShowWindow(SW_SHOW);
    const ItemPetInfo* pInfo = pItem->GetPetInfo();
    // Only the low 16 bits decide on the crown: 0x00020001 shows it, 0x00020000 does not.
    if (pInfo && (pInfo->dwRankCode & 0xFFFF) != 0) {
        m_imgCrown.ShowWindow(SW_SHOW);
        IRoleData* pRole = RoleDataQuery();
        // The crown still shows without its effect when the role data or the record is missing.
        // The empty test is needed because front() on an empty list is undefined.
        if (const platform::data::CTextListInfo* pRecord = pRole ? pRole->QueryInfo57(pInfo->dwRankEffect, 0) : nullptr)
            AddWindowEffect(&m_imgCrown, pRecord->vecText.empty() ? "" : pRecord->vecText.front().c_str(), 1, true);
    }
    // Each tag has its own test, so several can show at once.
    m_imgContract.ShowWindow(pItem->TestPetBits(8) ? SW_SHOW : SW_HIDE);
    m_imgPeriod.ShowWindow(pInfo && pInfo->dwContractEnd != 0 ? SW_SHOW : SW_HIDE);
    m_imgLocked.ShowWindow(pItem->TestPetBits(2) ? SW_SHOW : SW_HIDE);
    m_imgSuspicious.ShowWindow(pItem->TestProperty(64) ? SW_SHOW : SW_HIDE);
    m_imgTotem.ShowWindow(pItem->GetTotemValue() != 0 ? SW_SHOW : SW_HIDE);
    m_imgUntradable.ShowWindow(bestion::Untradable(*pItem) != 0 ? SW_SHOW : SW_HIDE);
    return 1;
}

// The effect is removed by name, so both calls must use the same string.
void CDlgBestionTagStrip::SetSelected(BOOL bSelected) {
    if (bSelected)
        m_imgHead.AddFgEffect("PetSelect", 1, 0);
    else
        m_imgHead.DeleteFgEffect("PetSelect");
}

// Draws the controls itself, in list order and without the base class's Show. Later ones paint
// over earlier ones, so the background has to stay first. An empty row, or one whose item is gone,
// draws nothing.
BOOL CDlgBestionTagStrip::Show() {
    if (!IsWindowVisible() || !GetBestion()) return TRUE;
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{
             &m_imgBackground, &m_imgHead, &m_imgCrown, &m_imgCounsellor, &m_imgRebirthMark, &m_imgElixir,
             &m_imgIntimacy, &m_imgContract, &m_imgPeriod, &m_imgUntradable, &m_imgSuspicious, &m_imgLocked,
             &m_imgTotem, &m_edtName, &m_staRebirth, &m_staStars, &m_staLevel, &m_staIdentity, &m_btnTrade})
        if (p->IsWindowVisible()) p->Show();
    return TRUE;
}

// The text is emptied before the lookup, so the caller gets an empty string when the item is gone;
// nSize must be at least 1. With 2 rebirths of 5 and an extra value of 3 the text takes 2, 5 and
// 3; with an extra value of 0 it takes only 2 and 5.
void CDlgBestionTagStrip::FormatRebirthTip(char* pszText, int nSize) const {
    pszText[0] = '\0';
    const CItem* pItem = GetBestion();
    if (!pItem) return;
    const int nRebirths = bestion::Rebirths(*pItem), nMax = bestion::MaxRebirths(*pItem);
    const int n41 = bestion::ExtValue(*pItem, bestion::ATTR_41);
    if (n41 > 0)
        FormatGameText(pszText, nSize, GameText(160729), {nRebirths, nMax, n41});
    else
        FormatGameText(pszText, nSize, GameText(127204), {nRebirths, nMax});
}

void CDlgBestionTagStrip::ShowStarTip(int x, int y) {
    const CItem* pItem = GetBestion();
    if (!pItem) return;
    RECT rc;
    m_staStars.GetWindowRect(&rc);
    ScreenToClient(&rc);
    // x and y are the game view's corner and rc is relative to this row. With x = 100, y = 50 and
    // the stars at (30, 40), the tip goes to (130, 70), which is 20 pixels above them.
    bestion::ShowStarTip(*this, *pItem, x + rc.left, y + rc.top - 20);
}

void CDlgBestionTagStrip::ShowTips() {
    const CItem* pItem = IsWindowVisible() ? GetBestion() : nullptr;
    if (!pItem) return;
    RECT rcView;
    GetGameViewRect(&rcView);
    const int x = rcView.left, y = rcView.top;
    // Gives a control's rectangle relative to this row; the tips add the game view's corner to it.
    const auto local = [this](const CJxBaseWindow& wnd) {
        RECT rc;
        wnd.GetWindowRect(&rc);
        ScreenToClient(&rc);
        return rc;
    };
    if (m_imgIntimacy.IsWindowVisible() && IsCursorInWindow(&m_imgIntimacy)) {
        const RECT rc = local(m_imgIntimacy);
        char szText[16] = "";
        std::snprintf(szText, sizeof szText, "%d", bestion::Intimacy(*pItem));
        CMyBitmap::ShowStringEx(x + rc.left + 4, y + rc.top - 14, 0xFFFFFF, szText);
    }
    if (m_staStars.IsWindowVisible() && IsCursorInWindow(&m_staStars)) ShowStarTip(x, y);
    if (m_staRebirth.IsWindowVisible() && IsCursorInWindow(&m_staRebirth)) {
        const RECT rc = local(m_staRebirth);
        char szText[128] = "";
        FormatRebirthTip(szText, sizeof szText);
        // The fourth argument grows with the text: 20 bytes give 20 / 2 + 1 = 11.
        ShowNormalMsgBox(szText, x + rc.left, y + rc.top, static_cast<int>(std::strlen(szText)) / 2 + 1, 0xFFFFFF, 0);
    }
    if (m_imgUntradable.IsWindowVisible() && IsCursorInWindow(&m_imgUntradable)) {
        const RECT rc = local(m_imgUntradable);
        char szText[512] = "";
        // Copied into a local buffer because RemoveChar edits its text in place.
        SafeStrCopy(szText, sizeof szText, pItem->GetFlagText(7));
        RemoveChar(szText, '#');
        ShowNormalMsgBox(szText, x + rc.left, y + rc.top, 16, 0xFFFFFF, 0);
    }
}

// Posting lets the row finish its own mouse handling before the owner reacts, which matters if the
// owner then refills the row. Without a parent the command is dropped.
void CDlgBestionTagStrip::PostOwner(DWORD dwCmd, DWORD dwData) {
    if (CJxBaseWindow* pOwner = GetParentWnd()) pOwner->PostMessageA(WM_MY_MESSAGE, dwCmd, static_cast<LPARAM>(dwData));
}

// A press on the head posts 748 first, then 747 if an icon is being held or 746 if not. The owner
// receives them in that order.
void CDlgBestionTagStrip::OnClickHead() {
    if (!GetBestion()) return;
    PostOwner(748, static_cast<DWORD>(m_nIndex));
    PostOwner(g_bHoldingIcon ? 747 : 746, static_cast<DWORD>(m_nIndex));
}

BOOL CDlgBestionTagStrip::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && IsWindowVisible()) {
        const DWORD dwIndex = static_cast<DWORD>(m_nIndex);
        if (pMsg->message == WM_LBUTTONDOWN) {
            if (GetBestion()) PostOwner(748, dwIndex);
            // This one does not ask for a bestion, so an empty row also reports a press made while
            // an icon is held.
            if (g_bHoldingIcon) PostOwner(747, dwIndex);
            if (IsCursorInWindow(&m_imgHead)) OnClickHead();
        } else if (pMsg->message == WM_LBUTTONDBLCLK) {
            // Windows sends a button-down before the double click, so the owner has normally had
            // 748 for this row by the time 750 arrives.
            if (GetBestion() && IsCursorInWindow(&m_imgBackground)) PostOwner(750, dwIndex);
        } else if (pMsg->message == WM_RBUTTONDOWN) {
            if (g_bHoldingIcon) PostOwner(747, dwIndex);
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgBestionTagStrip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Commands 12 and 13 are passed up to the owner, 12 with its data replaced by 0 and 13 with
    // its data kept. The base class still handles both afterwards.
    if (message == WM_MY_MESSAGE && wParam == 12) PostOwner(12, 0);
    if (message == WM_MY_MESSAGE && wParam == 13) PostOwner(13, static_cast<DWORD>(lParam));
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgBestionTagStrip::OnMouseMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // The page mouse code gets the message first, and what it takes does not reach the base class.
    if (PreTranslatePageMouse(*this, message, wParam, lParam)) return TRUE;
    return CKvDialog::OnMouseMsg(message, wParam, lParam);
}
