/*
 * Draws the two occupation gifts as item icons and explains them in a small notice dialog. The
 * helpers in the namespace are shared with the challenge dialog: a slot is set up once in
 * PreSetParam and then filled by ShowGifts from the hero's record. Fill reloads texts and icons on
 * each call.
 */
#include "ui/organisation/DlgOccupyGiftNotice.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/ui/Messages.h"

namespace {

constexpr int kItemIconKind = 8;
constexpr DWORD kTextGiftTitle = 260024, kTextGiftNotice1 = 260025, kTextGiftNotice2 = 260026;

}  // namespace

namespace occupation {

void SetUpGiftIcon(CKvImage& img) { img.SetIconStyle(nullptr, kItemIconKind, -1, "PublicSash32"); }

void ShowGiftIcon(CKvImage& img, const CItem* pItem) {
    // Without an item the slot keeps what it had; emptying it is left to the caller.
    if (!pItem) return;
    char szTitle[32];
    // The icon title is built from the type id, so type 1000 gives "Item1000".
    std::snprintf(szTitle, sizeof szTitle, "Item%u", static_cast<unsigned>(pItem->GetTypeID()));
    // Drawn to the slot's size: the small icons are larger than the sash.
    img.SetIcon(szTitle, pItem->GetID(), pItem->GetTypeID(), 1, 0);
}

// Returns FALSE, with both slots untouched, when the record belongs to another map than the battle
// map. TRUE means only that the maps match, not that an icon was drawn.
BOOL ShowGifts(CKvImage& imgGift, CKvImage& imgContinuousGift) {
    const CHero::OccupationRecord record = g_objHero.GetOccupationRecord();
    if (record.idMap != g_objHero.GetFamilyBattleMap()) return FALSE;
    // A gift is drawn only when the item exists and the record names one; the two slots are
    // decided independently, so one may stay empty.
    if (const CItem* pGift = g_objHero.GetOccupationGiftItem(); pGift && record.dwOccupationGift)
        ShowGiftIcon(imgGift, pGift);
    if (const CItem* pGift = g_objHero.GetContinuousGiftItem(); pGift && record.dwContinuousGift)
        ShowGiftIcon(imgContinuousGift, pGift);
    return TRUE;
}

}  // namespace occupation

void CDlgOccupyGiftNotice::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_NOTICE1, m_staNotice1);
    DDX_Control(pDX, IDC_NOTICE2, m_staNotice2);
    DDX_Control(pDX, IDC_GIFT, m_imgGift);
    DDX_Control(pDX, IDC_CONTINUOUS_GIFT, m_imgContinuousGift);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgOccupyGiftNotice::PreSetParam() {
    CKvDialog::PreSetParam();
    occupation::SetUpGiftIcon(m_imgGift);
    occupation::SetUpGiftIcon(m_imgContinuousGift);
}

BOOL CDlgOccupyGiftNotice::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staNotice1, &m_staNotice2, &m_imgGift,
                                                      &m_imgContinuousGift, &m_btnClose})
        AddCtrl(p);
    return TRUE;
}

void CDlgOccupyGiftNotice::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

void CDlgOccupyGiftNotice::Fill() {
    const std::pair<CKvStatic*, DWORD> aText[] = {
        {&m_staTitle, kTextGiftTitle}, {&m_staNotice1, kTextGiftNotice1}, {&m_staNotice2, kTextGiftNotice2}};
    for (const auto& text : aText) {
        text.first->SetWindowTextA(GameText(text.second));
        text.first->ShowWindow(SW_SHOW);
    }
    // Clearing comes before ShowGifts, which never empties a slot, so a gift that is gone would
    // otherwise still be displayed.
    m_imgGift.ClearIcon();
    m_imgContinuousGift.ClearIcon();
    occupation::ShowGifts(m_imgGift, m_imgContinuousGift);
    m_btnClose.ShowWindow(SW_SHOW);
}
