/*
 * Lets the player pair a bag item with a material, forecasts what the material adds, asks the
 * server for the upgrade and plays the gain into a bar. The base's window procedure calls PutItem
 * and PutMaterial, which check the held object and record its id; Refresh then turns the ids into
 * the percentages and texts that Show draws. A material needs an item first. OnAction starts a
 * timer that works on its own copies of grade and experience, while m_bPouring locks the slots.
 * The final Refresh waits for the animation's end and the server's update, in either order.
 */
#include "ui/trade/DlgEquipCompose.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "ui/trade/DlgShopGuide.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

constexpr DWORD kTipPutItem = 260081, kTipNoItem = 260089, kTipResult = 260094, kTipPreview = 260095,
                kTipPouring = 260096, kTipFinished = 260097, kTipAtMax = 260098, kTipFull = 260099;
// Reasons for refusing a drop. kAtMaxGrade and kUniversalOnly take arguments, so they are
// formatted before use instead of going through RefuseItem or RefuseMaterial.
constexpr DWORD kNotGradeable = 260080, kBound = 260082, kNoAmount = 260083, kAtMaxGrade = 260084,
                kNoItemFirst = 260085, kUniversalOnly = 260086, kOtherFamily = 260088, kWorthless = 260091,
                kTooMuch = 260092;
constexpr DWORD kNoSmith = 240102, kPutMaterial = 160046, kPutHeart = 160041, kPutSoulStone = 141404,
                kPutEquipment = 120103;
// The text behind kResultTipDelay is read as a number of milliseconds and is not shown.
constexpr DWORD kPreviewLine = 230148, kResultTipDelay = 280215;
// Indexed by quality minus 2: quality 2 takes the first entry, quality 5 the last.
constexpr DWORD kQualityNames[] = {10130, 10131, 10132, 10133};
// kCmdFilterBag carries the id of the placed item, and 0 once the slot is emptied or the window
// hides.
constexpr DWORD kCmdConfirmMaterial = 843, kCmdFilterBag = 3625;

void SetFormatted(CKvStatic& text, DWORD idFormat, std::initializer_list<GameTextArg> args) {
    char szText[512];
    FormatGameText(szText, sizeof szText, GameText(idFormat), args);
    text.SetWindowTextA(szText);
}

// The format must take exactly one int. The buffer holds 31 characters, and the longest use here,
// "(+%d)", needs at most 14.
std::string Printed(const char* pszFormat, int nValue) {
    char szText[32];
    std::snprintf(szText, sizeof szText, pszFormat, nValue);
    return szText;
}

// Progress as a whole per mille or percent (truncated).
int Scaled(double dProgress, int nScale) { return static_cast<int>(dProgress * nScale); }


// The upgrade keeps the base's controls and message handling; its slots,
// action and drawing are its own. The two bars lie one over the other: the
// frame under the preview bar only, so that the grade bar drawn on top
// leaves the preview's fill seen.
const CDlgEquipCraftBase::Mode kComposeMode = {
    CDlgEquipCompose::MODE, nullptr, "Smelt_ComposeBtn", nullptr, 260089, 230126, 0, nullptr, nullptr, 0, 20, nullptr,
};

}  // namespace

CDlgEquipCompose::CDlgEquipCompose(CJxBaseWindow* pParent) : CDlgEquipCraftBase(IDD, kComposeMode, pParent) {}



// The base sets its own slot and bar styles first; the calls after it replace them, so the order
// matters.
void CDlgEquipCompose::PreSetParam() {
    CDlgEquipCraftBase::PreSetParam();
    m_imgItem.SetIconStyle(nullptr, 20, -1, nullptr);
    m_imgMaterial.SetIconStyle(nullptr, 20, -1, nullptr);
    m_barGrade.PreSetParam(0, 100, 1, 0, "Smelt_GreenPic");
    m_barPreview.PreSetParam(0, 100, 1, 0, "Smelt_YellowPic");
}


// Looks the item up by id on every call rather than keeping a pointer, so a caller must check for
// null.
CItem* CDlgEquipCompose::Item() const { return craft::BagItem(m_idItem); }

// --- slots ---------------------------------------------------------------------------------

void CDlgEquipCompose::RefuseItemText(const char* pszText) {
    // A refused drop also empties the slot of the item placed before it, and the hand lets go. The
    // material slot is not touched.
    craft::RedText(pszText);
    if (m_idItem != 0) {
        m_imgItem.ClearIcon();
        // The mark is taken off by id, so this comes before the ids are zeroed.
        craft::PostBagMark(craft::CMD_MARK_ITEM, m_idItem, FALSE);
        m_idItem = m_idItemType = 0;
    }
    m_idHeld = 0;
    craft::LetGo();
}

void CDlgEquipCompose::RefuseItem(DWORD idText) { RefuseItemText(GameText(idText)); }

// Clears just the hand: PutMaterial has already emptied the slot by the time it refuses.
void CDlgEquipCompose::RefuseMaterial(DWORD idText) {
    RedLine(idText);
    m_idHeld = 0;
    craft::LetGo();
}

// Handles a drop on the item slot and, with nothing held, the lifting of its icon. The checks run
// in a fixed order, and the first one that fails decides the message.
void CDlgEquipCompose::PutItem() {
    if (m_bPouring) return;
    if (m_idHeld == 0) {
        // RemoveItem returns early on an empty slot, so the material is removed by a call of its
        // own. When RemoveItem calls RemoveMaterial again, that finds nothing left to do.
        RemoveMaterial();
        RemoveItem();
        Refresh();
        return;
    }
    const CItem* pItem = craft::BagItem(m_idHeld);
    if (!pItem) return;
    if (!pItem->IsSmeltable()) return RefuseItem(kNotGradeable);
    if (pItem->TestProperty(1)) return RefuseItem(kBound);
    if (pItem->GetAmount() == 0) return RefuseItem(kNoAmount);
    if (!pItem->IsSmeltBelowMax()) {
        char szText[256];
        FormatGameText(szText, sizeof szText, GameText(kAtMaxGrade), {pItem->GetSmeltMax()});
        return RefuseItemText(szText);
    }
    // The material was checked against the previous item's family and capacity, so a new item
    // voids the choice and the player must place a material again.
    if (m_idMaterial != 0) {
        PostCmd(craft::CMD_CLEAR_MARKS, 0);
        m_idMaterial = 0;
        m_imgMaterial.ClearIcon();
    }
    // Lasts only if the item cannot be found in the bag, since ShowResultTip below otherwise
    // writes over it.
    m_staInfo.SetWindowTextA(GameText(kTipPutItem));
    m_idItem = pItem->GetID();
    m_idItemType = pItem->GetTypeID();
    m_imgItem.SetIcon(nullptr, m_idItem, m_idItemType, 0, 0);
    // RemoveItem and RemoveMaterial do nothing while m_idHeld is set, so it must be cleared once
    // the id has been copied.
    m_idHeld = 0;
    craft::LetGo();
    craft::PostBagMark(craft::CMD_MARK_ITEM, m_idItem, TRUE);
    PostCmd(kCmdFilterBag, m_idItem);
    Refresh();
    ShowResultTip();
    // The material is 0 at this point, so the button ends up disabled; PlaceMaterial enables it.
    m_btnAction.EnableWindow(m_idItem != 0 && m_idMaterial != 0);
}

// Checks the held object against the placed item and either places it, refuses it or parks it
// until the player confirms.
void CDlgEquipCompose::PutMaterial() {
    if (m_bPouring) return;
    if (m_idHeld == 0) {
        RemoveMaterial();
        Refresh();
        return;
    }
    // The old material leaves before the new one is checked, so a refused drop ends with an empty
    // slot and a disabled button.
    if (m_idMaterial != 0) {
        craft::PostBagMark(craft::CMD_MARK_MATERIAL, m_idMaterial, FALSE);
        m_imgMaterial.ClearIcon();
        m_idMaterial = 0;
        m_btnAction.EnableWindow(FALSE);
    }
    const CItem* pItem = Item();
    if (!pItem) return RefuseMaterial(kNoItemFirst);
    const CItem* pMaterial = craft::BagItem(m_idHeld);
    // A ball in the item slot takes nothing but another ball. This stands before the null check,
    // so a held id that is not found in the bag gets the same text.
    if (pItem->IsSmeltBall() && !(pMaterial && pMaterial->IsSmeltBall())) {
        char szText[256];
        FormatGameText(szText, sizeof szText, GameText(kUniversalOnly), {pItem->GetName(), pItem->GetName()});
        craft::RedText(szText);
        m_idHeld = 0;
        craft::LetGo();
        return;
    }
    if (!pMaterial) return;
    if (pMaterial->TestProperty(1)) return RefuseMaterial(kBound);
    if (pMaterial->GetAmount() == 0) return RefuseMaterial(kNoAmount);
    // The family is the type id without its last three digits: 410003 and 410339 both give 410 and
    // match, while 420003 gives 420 and is refused. Balls fit any family.
    if (!pMaterial->IsSmeltBall() && pMaterial->GetTypeID() / 1000 != pItem->GetTypeID() / 1000)
        return RefuseMaterial(kOtherFamily);
    if (pMaterial->GetSmeltBase() == 0) return RefuseMaterial(kWorthless);
    if (!CItem::CanAbsorb(*pItem, *pMaterial)) return RefuseMaterial(kTooMuch);
    // A material of quality 5 or with sockets is not placed yet. Its id waits in m_idPending with
    // the slot empty until PlaceConfirmedMaterial is called.
    if (!pMaterial->IsSmeltBall() && (pMaterial->GetQuality() == 5 || pMaterial->GetSocketCount() > 0)) {
        PostCmd(kCmdConfirmMaterial, 0);
        m_idHeld = 0;
        craft::LetGo();
        m_idPending = pMaterial->GetID();
        return;
    }
    PlaceMaterial(*pMaterial);
}

// Both the direct and the confirmed way end here. Clearing m_idPending ends the wait for an
// answer, and m_idMaterial must be set before Refresh and ShowPreviewTip, which look the material
// up by it.
void CDlgEquipCompose::PlaceMaterial(const CItem& material) {
    m_idPending = 0;
    m_idMaterial = material.GetID();
    m_imgMaterial.SetIcon(nullptr, m_idMaterial, material.GetTypeID(), 0, 0);
    m_idHeld = 0;
    craft::LetGo();
    craft::PostBagMark(craft::CMD_MARK_MATERIAL, m_idMaterial, TRUE);
    m_btnAction.EnableWindow(m_idItem != 0 && m_idMaterial != 0);
    Refresh();
    ShowPreviewTip();
}

// The player may have changed the slots or the bag while the question was open, so the material,
// the item and the pouring state are looked at again.
void CDlgEquipCompose::PlaceConfirmedMaterial() {
    const CItem* pMaterial = craft::BagItem(m_idPending);
    if (!pMaterial || m_bPouring || !Item()) return;
    PlaceMaterial(*pMaterial);
}

// Works only with an empty hand and a filled slot; otherwise it changes nothing.
void CDlgEquipCompose::RemoveItem() {
    if (m_idHeld != 0 || m_idItem == 0 || !m_imgItem.HasIcon()) return;
    craft::PostBagMark(craft::CMD_MARK_ITEM, m_idItem, FALSE);
    m_imgItem.ClearIcon();
    m_idItem = m_idItemType = 0;
    PostCmd(1003, 0);
    // A material was accepted for this item alone, so it leaves together with it.
    RemoveMaterial();
    PostCmd(kCmdFilterBag, 0);
}

// May be called on an empty slot, where it returns at once; RemoveItem and PutItem rely on that.
void CDlgEquipCompose::RemoveMaterial() {
    if (m_idHeld != 0 || m_idMaterial == 0) return;
    m_imgMaterial.ClearIcon();
    craft::PostBagMark(craft::CMD_MARK_MATERIAL, m_idMaterial, FALSE);
    m_idMaterial = 0;
    PostCmd(1003, 0);
    m_btnAction.EnableWindow(FALSE);
}

// --- texts and bars ------------------------------------------------------------------------

void CDlgEquipCompose::SetLabels(int nGrade) {
    // Grade 5 shows "+5" on the left and "+6" on the right.
    m_staLeft.SetWindowTextA(Printed("+%d", nGrade).c_str());
    m_staRight.SetWindowTextA(Printed("+%d", nGrade + 1).c_str());
}

// Recomputes what Show draws from the objects in the bag. Without an item the three texts become
// empty, which makes ShowExpLine skip its line, and both bars drop to 0.
void CDlgEquipCompose::Refresh() {
    const CItem* pItem = Item();
    if (!pItem) {
        m_staLeft.SetWindowTextA("");
        m_staRight.SetWindowTextA("");
        m_strExp.clear();
        m_strGain.clear();
        m_strNeed.clear();
        m_nPercent = m_nPreviewPercent = 0;
        return;
    }
    // A material that is absent counts as a gain of 0, so the line reads "(+0)".
    const CItem* pMaterial = craft::BagItem(m_idMaterial);
    const int nValue = pMaterial ? pMaterial->GetSmeltBase() : 0;
    SetLabels(pItem->GetSmeltLevel());
    m_strExp = Printed("%d", pItem->GetSmeltExp());
    m_strGain = Printed("(+%d)", nValue);
    m_strNeed = Printed("/%d", pItem->GetSmeltLevelExp());
    // Progress is a fraction cut to whole percent: 0.756 gives 75.
    m_nPercent = Scaled(pItem->GetSmeltProgress(), 100);
    m_nPreviewPercent = Scaled(pItem->GetSmeltProgressWith(nValue), 100);
}

// Forecasts the grade and progress after the upgrade, for the info line at once and for the chat
// when the animation ends.
void CDlgEquipCompose::ShowPreviewTip() {
    const CItem* pItem = Item();
    const CItem* pMaterial = craft::BagItem(m_idMaterial);
    if (!pItem || !pMaterial) return;
    int nGrade = pItem->GetSmeltLevel(), nExp = 0;
    double dProgress = 0.0;
    CItem::PreviewAbsorb(*pItem, *pMaterial, nGrade, nExp, dProgress);
    // Per mille keeps one decimal place without printing a float: 0.756 gives 756, passed on as 75
    // and 6.
    const int c = Scaled(dProgress, 1000), d = Scaled(pItem->GetSmeltProgress(), 1000);
    // The named list keeps its backing array alive until the function returns, so both formats can
    // use it.
    const std::initializer_list<GameTextArg> args = {pMaterial->GetSmeltBase(), pItem->GetSmeltLevel(), d / 10, d % 10,
                                                     nGrade, c / 10, c % 10};
    SetFormatted(m_staInfo, kTipPreview, args);
    char szLine[512];
    FormatGameText(szLine, sizeof szLine, GameText(kPreviewLine), args);
    // Stored now because the item's grade changes with the upgrade, and FinishAnimation could no
    // longer work out the values from before it.
    m_strPreviewLine = szLine;
}

// Describes the item as it stands. The quality word stays empty unless the item is equipment
// without property 1 and of quality 2 to 5, a range that also keeps the kQualityNames index
// between 0 and 3.
void CDlgEquipCompose::ShowResultTip() {
    const CItem* pItem = Item();
    if (!pItem) return;
    const int nQuality = pItem->GetQuality();
    const bool bNamed = pItem->IsEquipment() && !pItem->TestProperty(1) && nQuality >= 2 && nQuality <= 5;
    const char* pszQuality = bNamed ? GameText(kQualityNames[nQuality - 2]) : "";
    const int x = Scaled(pItem->GetSmeltProgress(), 1000);
    SetFormatted(m_staInfo, kTipResult, {pItem->GetName(), pszQuality, pItem->GetSmeltLevel(), x / 10, x % 10});
}

// --- the upgrade ---------------------------------------------------------------------------

void CDlgEquipCompose::Warn(DWORD idText) {
    // The message goes out twice: as a red line and on the tip line, which Show keeps updating
    // until OnAction clears it.
    RedLine(idText);
    m_warning.Set(m_staTip, GameText(idText));
}

// Sends the upgrade when both slots are filled; with one slot filled it names what is missing, and
// with none it does nothing. Without a smith the window closes, which also empties the slots.
void CDlgEquipCompose::OnAction() {
    if (!craft::IsSmithPresent()) {
        RedLine(kNoSmith);
        Close();
        return;
    }
    const bool bItem = m_imgItem.HasIcon();
    if (bItem && m_idMaterial != 0) {
        const CItem* pMaterial = craft::BagItem(m_idMaterial);
        if (!pMaterial) return;
        // Copies the grade, experience and material value before the request goes out, so the
        // animation starts from the state before the upgrade.
        StartAnimation(*pMaterial);
        g_objHero.InlaySoulStone(m_idItem, m_idMaterial);
        AddWindowEffect(&m_imgEffect, "Forging03", 0, true);
        craft::PlaySmithWork("SoulR+v_r_arm", "SoulL+v_l_arm", 2000);
        // The bag mark goes at once, but the id and icon stay until FinishAnimation clears them.
        craft::PostBagMark(craft::CMD_MARK_MATERIAL, m_idMaterial, FALSE);
        m_warning.Clear(m_staTip);
        return;
    }
    if (!bItem && m_idMaterial != 0) {
        const CItem* pMaterial = craft::BagItem(m_idMaterial);
        // The null test must come first, as the later branches read the material.
        Warn(!pMaterial                    ? kPutEquipment
             : pMaterial->IsMagicSoulHeart() ? kPutHeart
             : pMaterial->IsSoulStone()      ? kPutSoulStone
                                             : kPutEquipment);
        return;
    }
    if (bItem) Warn(kPutMaterial);
}

// Prepares the pour. Each tick takes a tenth of the gain: 50 gives steps of 5, ten ticks of 100
// ms. Crossing into a new grade shortens a step, so the count can be higher.
void CDlgEquipCompose::StartAnimation(const CItem& material) {
    const CItem* pItem = Item();
    m_staInfo.SetWindowTextA(GameText(kTipPouring));
    m_bPouring = TRUE;
    m_nTotalGain = material.GetSmeltBase();
    m_fRemaining = static_cast<float>(m_nTotalGain);
    m_fStep = m_fRemaining * 0.1f;
    // Starts from the percentage on screen, so the bar does not jump at the first tick.
    m_fPercent = static_cast<float>(m_nPercent);
    m_nGrade = pItem ? pItem->GetSmeltLevel() : 0;
    m_fExp = pItem ? static_cast<float>(pItem->GetSmeltExp()) : 0.0f;
    m_nPreviewPercent = Scaled(CItem::SmeltProgressOf(m_nGrade, static_cast<int>(m_fExp), m_nTotalGain), 100);
    AddWindowEffect(&m_imgMaterial, "itemaddition001", 0, true);
    m_barGrade.AddEffect("equipadd_backdrop");
    m_effects.Add("equipadd_last");
    SetTimer(TIMER_POUR, POUR_TICK);
    // Keeps a second click from sending the same material again.
    m_btnAction.EnableWindow(FALSE);
}

// Serves two timers. The result tip's fires once and stops itself; the pour's moves a step of the
// gain into the experience on each tick until nothing remains.
void CDlgEquipCompose::OnTimer(UINT_PTR id) {
    if (id == TIMER_RESULT_TIP) {
        ShowResultTip();
        KillTimer(TIMER_RESULT_TIP);
        return;
    }
    if (id != TIMER_POUR) return CKvDialog::OnTimer(id);
    if (!m_bPouring || m_fRemaining <= 0.0f) return FinishAnimation();
    const int nNeed = CItem::SmeltLevelExpOf(m_nGrade);
    const float d = std::min(m_fStep, m_fRemaining);
    // With need 20, experience 15, gain 20 and step 2, two ticks reach 19 with 16 left. The third
    // would make 21, so 1 point is spent, the grade rises, experience returns to 0 and 15 remain.
    // A step landing exactly on 20 fills the bar and leaves the grade change to the next tick.
    if (d + m_fExp > static_cast<float>(nNeed)) {
        ++m_nGrade;
        m_fRemaining -= static_cast<float>(nNeed) - m_fExp;
        m_fExp = 0.0f;
        m_fPercent = 0.0f;
        m_nPreviewPercent = Scaled(CItem::SmeltProgressOf(m_nGrade, 0, static_cast<int>(m_fRemaining)), 100);
        // At grade 12 the remaining gain is dropped, which ends the animation in this same tick.
        if (m_nGrade >= 12) m_fRemaining = 0.0f;
    } else {
        m_fExp += d;
        m_fRemaining -= d;
        // A step of 2 against a need of 20 adds 10 points to the bar.
        m_fPercent += d * 100.0f / static_cast<float>(nNeed);
    }
    SetLabels(m_nGrade);
    m_strExp = Printed("%d", static_cast<int>(m_fExp));
    m_strGain = Printed("(+%d)", static_cast<int>(m_fRemaining));
    // Asks for the need again because the grade may have risen above.
    m_strNeed = Printed("/%d", CItem::SmeltLevelExpOf(m_nGrade));
    m_nPercent = static_cast<int>(m_fPercent);
    if (m_fRemaining <= 0.0f) FinishAnimation();
}

// Ends the pour and reports the grade found on the bag item, not the one the animation reached.
// m_nTotalGain is left alone because the tips below print it.
void CDlgEquipCompose::FinishAnimation() {
    m_bPouring = FALSE;
    m_fRemaining = m_fPercent = m_fExp = 0.0f;
    m_nGrade = 0;
    KillTimer(TIMER_POUR);
    AddWindowEffect(&m_imgMaterial, "equipadd_addsucceed", 0, true);
    m_barGrade.DelEffect("equipadd_backdrop");
    m_effects.Clear();
    if (const CItem* pItem = Item()) {
        const int nGrade = pItem->GetSmeltLevel();
        if (nGrade < pItem->GetSmeltMax()) {
            const int x = Scaled(pItem->GetSmeltProgress(), 1000);
            SetFormatted(m_staInfo, kTipFinished, {m_nTotalGain, nGrade, x / 10, x % 10});
            // atoi yields 0 for a text that is no number; the tip then changes after 3000 ms.
            const int nDelay = std::atoi(GameText(kResultTipDelay));
            SetTimer(TIMER_RESULT_TIP, static_cast<UINT>(nDelay > 0 ? nDelay : 3000));
        }
        if (nGrade == pItem->GetSmeltMax()) SetFormatted(m_staInfo, kTipAtMax, {m_nTotalGain, nGrade});
        // Written last on purpose of order: an item whose maximum is 12 matches the previous test
        // too, and this text must replace that one.
        if (nGrade == 12) SetFormatted(m_staInfo, kTipFull, {m_nTotalGain, nGrade});
    }
    if (m_idMaterial != 0) {
        m_imgMaterial.ClearIcon();
        craft::PostBagMark(craft::CMD_MARK_MATERIAL, m_idMaterial, FALSE);
        m_idMaterial = 0;
    }
    ToggleRefresh();
    // The chat gets the forecast made when the material was placed, not values read back from the
    // item.
    if (!m_strPreviewLine.empty()) g_objChatMsgManager.AddMsg(m_strPreviewLine.c_str(), 2005, 0xFFFFFF, 0, 0, 0);
}

// The animation's end and the server's update each call this once per upgrade. The first call just
// sets the flag, the second refreshes, so the bar does not change to the new values before both
// have happened.
void CDlgEquipCompose::ToggleRefresh() {
    if (!m_bRefreshToggle) {
        m_bRefreshToggle = TRUE;
        return;
    }
    m_bRefreshToggle = FALSE;
    Refresh();
}

void CDlgEquipCompose::OnItemUpdated() { ToggleRefresh(); }

// --- showing, hiding, drawing --------------------------------------------------------------

void CDlgEquipCompose::Reset() {
    m_imgItem.ClearIcon();
    m_imgMaterial.ClearIcon();
    // Both marks are removed by id, so this precedes the zeroing of the ids.
    craft::PostBagMark(craft::CMD_MARK_MATERIAL, m_idMaterial, FALSE);
    craft::PostBagMark(craft::CMD_MARK_ITEM, m_idItem, FALSE);
    m_idItem = m_idItemType = m_idMaterial = m_idPending = 0;
    m_nPercent = m_nPreviewPercent = 0;
    m_strExp.clear();
    m_strGain.clear();
    m_strNeed.clear();
    m_bPouring = FALSE;
    m_fRemaining = m_fStep = m_fExp = m_fPercent = 0.0f;
    m_nGrade = m_nTotalGain = 0;
    m_bRefreshToggle = FALSE;
    // A tick arriving after the reset would find m_bPouring off and run FinishAnimation on the
    // emptied window.
    KillTimer(TIMER_POUR);
    m_effects.Clear();
}

// Replaces the base's version without calling it. The shared controls are hidden first, then the
// ones this window uses are shown; the effect layer, the preview slot, the connecting picture and
// both titles stay hidden.
void CDlgEquipCompose::OnShown() {
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_imgItem, &m_imgMaterial, &m_imgEffect, &m_imgPreview, &m_imgConnect, &m_imgTitle, &m_btnAction,
             &m_btnCancel, &m_btnClose, &m_btnHelp, &m_barGrade, &m_barPreview, &m_staLeft, &m_staRight, &m_staExpLine,
             &m_staInfo, &m_staTip, &m_staTitle})
        pCtrl->ShowWindow(SW_HIDE);
    Reset();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_imgItem, &m_imgMaterial, &m_btnAction, &m_btnCancel,
                                                         &m_btnClose, &m_btnHelp, &m_barGrade, &m_barPreview,
                                                         &m_staLeft, &m_staRight, &m_staExpLine, &m_staInfo,
                                                         &m_staTip})
        pCtrl->ShowWindow(SW_SHOW);
    m_btnAction.SetBackGroundAni("Smelt_ComposeBtn");
    m_btnAction.EnableWindow(FALSE);
    m_staLeft.SetWindowTextA("");
    m_staRight.SetWindowTextA("");
    m_staExpLine.SetWindowTextA("");
    m_warning.Clear(m_staTip);
    CDlgShopGuide& guide = GetDlgShopGuide();
    guide.ShowWindow(SW_SHOW);
    guide.PostMessageA(CDlgShopGuide::MSG_PAGE, MODE, 0);
}

void CDlgEquipCompose::OnHidden() {
    DelWindowEffect(&m_imgEffect, "Forging03");
    GetDlgShopGuide().ShowWindow(SW_HIDE);
    // Undoes the filter that PutItem set for its item.
    PostCmd(kCmdFilterBag, 0);
}

void CDlgEquipCompose::TakeOut(LPARAM nSlot) {
    // Not while the material pours.
    if (m_bPouring) return;
    // The base empties the slot; the texts and bars are this window's own and must follow.
    CDlgEquipCraftBase::TakeOut(nSlot);
    Refresh();
}

// Draws three texts side by side, each moved right by the width of those before it. m_staExpLine
// supplies the position, and its own text is kept empty.
void CDlgEquipCompose::ShowExpLine() const {
    if (m_strExp.empty() || m_strGain.empty() || m_strNeed.empty()) return;
    RECT rc{};
    m_staExpLine.GetWindowRect(&rc);
    int x = rc.left;
    const int y = rc.top;
    x += CMyBitmap::ShowStringEx(x, y, 0xFFFFFFFF, m_strExp.c_str()).iWidth;
    x += CMyBitmap::ShowStringEx(x, y, 0xFF00FF00, m_strGain.c_str()).iWidth;
    CMyBitmap::ShowString(x, y, 0xFFFFFFFF, m_strNeed.c_str());
}

BOOL CDlgEquipCompose::Show() {
    if (!IsWindowVisible()) return FALSE;
    m_warning.Update(m_staTip);
    if (!Item()) m_staInfo.SetWindowTextA(GameText(kTipNoItem));
    CKvDialog::Show();
    // The second argument runs from 0 to 240 in steps of 10 and starts over every 25 frames: frame
    // 30 gives 50.
    m_barPreview.Show(m_nPreviewPercent, m_nFrame % 25 * 10, 0);
    ++m_nFrame;
    m_barGrade.Show(m_nPercent, 0, 0);
    RECT rcBar{};
    m_barGrade.GetWindowRect(&rcBar);
    m_effects.Process();
    // The effect sits at the end of the fill: a bar from 100 to 300 at 40 percent puts it at 180.
    m_effects.Show(rcBar.left + (rcBar.right - rcBar.left) * m_nPercent / 100, rcBar.top);
    ShowExpLine();
    // Over a filled slot the item's own tooltip.
    CKvImage* pSlot = IsCursorInWindow(&m_imgItem) ? &m_imgItem : IsCursorInWindow(&m_imgMaterial) ? &m_imgMaterial
                                                                                                 : nullptr;
    const DWORD idTip = pSlot == &m_imgItem ? m_idItem : pSlot == &m_imgMaterial ? m_idMaterial : 0;
    if (CItem* pItem = craft::BagItem(idTip); pItem && g_pShellDlg) {
        POINT pt{0, 0};
        GetCursorPos(&pt);
        g_pShellDlg->ShowItemTip(pItem, 0, 0, 0, pt.x, pt.y);
    }
    m_btnAction.Show();
    return TRUE;
}
