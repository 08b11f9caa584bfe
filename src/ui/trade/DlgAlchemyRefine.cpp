/*
 * Runs the window in which a material item raises the alchemy value of a piece of equipment. A
 * drop reaches WindowProc, which calls ClickMain or ClickMaterial; these check the item whose id
 * is in m_idHeld, move the id into a slot and mark the item in the bag. OnOk sends the request and
 * starts an effect, and Show later ends that effect, empties the material slot and reads the
 * equipment's value again. Slots hold ids rather than pointers, so each step looks its item up
 * anew and copes with one that has vanished.
 */
#include "ui/trade/DlgAlchemyRefine.h"

#include <algorithm>
#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiDraw.h"
#include "platform/ui/MessageBox.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/trade/CraftHelpers.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

constexpr DWORD kAlcNotEquipment = 240111, kAlcNoMain = 240112, kAlcOtherFamily = 240113, kAlcAskMaterial = 240114,
                kAlcPutMain = 240115, kAlcPutMaterial = 240116, kAlcBarTip = 240117, kAlcNotBoth = 240118, kAlcSelf = 240119;
constexpr DWORD kAlcCmdMark = 3719, kAlcCmdAlchemyItem = 3709, kAlcCmdClearMarks = 789, kAlcCmdPlaceMaterial = 741;
constexpr const char* kAlcEffect = "qialchemy";
constexpr DWORD kAlcWhite = 0xFFFFFFFF, kAlcShadow = 0xFF000000;

// What a material adds by its type's quality (0: no change).
int AlchemyQualityValue(int nQuality) {
    switch (nQuality) {
    case 2: return 1;
    case 3: return 5;
    case 4: return 20;
    case 5: return 200;
    default: return 0;
    }
}

// One command serves both slots: bStone tells the material from the main item, and bDisable sets
// the mark or takes it away.
void MarkAlchemyInBag(DWORD idItem, BOOL bMaterial, BOOL bInUse) {
    CMyData data;
    data["itemID"].SetInt(static_cast<int>(idItem));
    data["bStone"].SetInt(bMaterial ? 1 : 0);
    data["bDisable"].SetInt(bInUse ? 1 : 0);
    PostCmdData(kAlcCmdMark, data);
}

// A value's share of the band in percent, computed wide and kept to the bar.
int AlchemyPercent(long long llValue, int nBand) {
    if (nBand <= 0) return 0;
    // The wide type leaves room for the multiplication by 100, which could overflow an int for
    // large values.
    return static_cast<int>(std::clamp(llValue * 100 / nBand, 0LL, 100LL));
}

}  // namespace

CDlgAlchemyRefine::CDlgAlchemyRefine(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgAlchemyRefine::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MAIN, m_imgMain);
    DDX_Control(pDX, IDC_MATERIAL, m_imgMaterial);
    DDX_Control(pDX, IDC_ARROW, m_imgArrow);
    DDX_Control(pDX, IDC_EFFECT, m_imgEffect);
    DDX_Control(pDX, IDC_BAR, m_bar);
    DDX_Control(pDX, IDC_ADDED, m_staAdded);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgAlchemyRefine::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnOk(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

void CDlgAlchemyRefine::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgMain.SetIconStyle(nullptr, 20, -1, "Smelt_MainPic");
    m_imgMaterial.SetIconStyle(nullptr, 20, -1, "Smelt_AssistPic");
    m_imgArrow.SetIconStyle("Smelt_LeftPic", 2, -1, nullptr);
    m_imgEffect.SetIconStyle(nullptr, 2, -1, nullptr);
    m_bar.PreSetParam(0, 100, 1, 1, nullptr);
}

BOOL CDlgAlchemyRefine::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgMain);
    AddCtrl(&m_imgMaterial);
    for (CKvImage* pImage : {&m_imgArrow, &m_imgEffect}) AddCtrl(pImage, FALSE);
    AddCtrl(&m_bar, FALSE);
    AddCtrl(&m_staAdded, FALSE);
    for (CKvButton* pButton : {&m_btnOk, &m_btnClose, &m_btnHelp}) AddCtrl(pButton);
    // These kind values, 1 for the main slot and 2 for the material, are the numbers WindowProc
    // compares lParam with; change them together.
    m_imgMain.SetKindValue(1);
    m_imgMaterial.SetKindValue(2);
    m_imgArrow.SetIcon("Smelt_LeftPic", 0, 0, 0, 0);
    m_bar.ResetValue(0, 100);
    return TRUE;
}

int CDlgAlchemyRefine::GetFirstPart() const { return AlchemyPercent(m_nCurrent, m_nBand); }

// Measures from the start of the bar, not from the end of the first part: with 3000 of 6000
// reached and 200 added, the first part is 50 and this one 53.
int CDlgAlchemyRefine::GetSecondPart() const {
    return AlchemyPercent(static_cast<long long>(m_nCurrent) + m_nAdded, m_nBand);
}

// The item's value runs through three bands, 0 to 6000, to 60000 and to 1000000, and the
// attributes present tell which one applies. The band's start is subtracted so that the bar begins
// at zero in each: with only the first attribute and a value of 33000, m_nCurrent is 27000 of
// 54000, or 50 percent. The second attribute is tested first because it decides the band whatever
// the first one holds.
void CDlgAlchemyRefine::TakeValues(const CItem& item) {
    const long long llValue = item.GetAlchemyValue();
    const bool bFirst = item.m_ucAttr[0] != 0, bSecond = item.m_ucAttr[1] != 0;
    if (bSecond) {
        m_nCurrent = static_cast<int>(llValue - 60000);
        m_nBand = 940000;
    } else if (bFirst) {
        m_nCurrent = static_cast<int>(llValue - 6000);
        m_nBand = 54000;
    } else {
        m_nCurrent = static_cast<int>(llValue);
        m_nBand = 6000;
    }
}

// --- slots ---------------------------------------------------------------------------------

void CDlgAlchemyRefine::Reset() {
    // Empties both slots and returns the values to an empty bar. It leaves m_idHeld alone, which
    // ClickMain relies on when it resets before taking the held item.
    m_idMain = m_idMaterial = 0;
    m_nCurrent = 0;
    m_nBand = 100;
    m_nAdded = 0;
    m_imgMain.ClearIcon();
    m_imgMaterial.ClearIcon();
    m_staAdded.SetWindowTextA("");
    PostCmd(kAlcCmdAlchemyItem, 0);
    PostCmd(kAlcCmdClearMarks, 0);
}

// Takes the held item as the equipment to improve. Anything that is not equipment, or has quality
// 1, is refused with a red line and stays held.
void CDlgAlchemyRefine::ClickMain() {
    if (!g_bHoldingIcon || m_idHeld == 0) return;
    const CItem* pItem = craft::BagItem(m_idHeld);
    if (!pItem) return;
    if (!pItem->IsEquipment() || pItem->GetQuality() == 1) return RedLine(kAlcNotEquipment);
    // A new main item starts over, which also drops the material chosen for the old one. This has
    // to run before m_idMain is set, since Reset zeroes it.
    if (m_imgMain.HasIcon() || m_idMain != 0) Reset();
    m_idMain = m_idHeld;
    m_idHeld = 0;
    m_imgMain.SetIcon(nullptr, m_idMain, pItem->GetTypeID(), 0, 0);
    craft::LetGo();
    TakeValues(*pItem);
    PostCmd(kAlcCmdAlchemyItem, m_idMain);
    MarkAlchemyInBag(m_idMain, FALSE, TRUE);
}

// Accepts a material only once a main item is in place and still in the bag. The checks all run
// before LetGo, so a refused item stays on the mouse.
void CDlgAlchemyRefine::ClickMaterial() {
    if (!g_bHoldingIcon || m_idHeld == 0) return;
    const CItem* pHeld = craft::BagItem(m_idHeld);
    if (!pHeld) return;
    if (m_idHeld == m_idMain) return RedLine(kAlcSelf);
    const CItem* pMain = craft::BagItem(m_idMain);
    if (!pMain || !m_imgMain.HasIcon()) {
        RedLine(kAlcNoMain);
        Reset();
        return;
    }
    // Dropping the last decimal digit of the type compares the family: types 5013 and 5018 both
    // give 501 and match, while 5023 gives 502 and does not.
    if (pHeld->GetTypeID() / 10 != pMain->GetTypeID() / 10 || pHeld->GetQuality() == 1) return RedLine(kAlcOtherFamily);
    craft::LetGo();
    // The id is copied because m_idHeld is zeroed before either path below uses it.
    const DWORD idHeld = m_idHeld;
    m_idHeld = 0;
    if (pHeld->GetAlchemyValue() < ASK_VALUE) return PlaceMaterial(idHeld);
    char szText[512];
    FormatGameText(szText, sizeof szText, GameText(kAlcAskMaterial), {pHeld->GetAlchemyValue()});
    // A material worth ASK_VALUE or more needs the player's consent first. The slot stays as it is
    // for now, and the id travels with the confirm command.
    ShowConfirmBox(kAlcCmdPlaceMaterial, szText, static_cast<int>(idHeld));
}

void CDlgAlchemyRefine::PlaceMaterial(DWORD idItem) {
    // The item is looked up again because time may have passed in the confirm box; if it has gone,
    // the slot does not change.
    const CItem* pMaterial = craft::BagItem(idItem);
    if (!pMaterial) return;
    m_idMaterial = idItem;
    m_imgMaterial.SetIcon(nullptr, idItem, pMaterial->GetTypeID(), 0, 0);
    if (const int nValue = AlchemyQualityValue(pMaterial->GetQuality()); nValue != 0) m_nAdded = nValue;
    char szAdded[16];
    std::snprintf(szAdded, sizeof szAdded, "%d", m_nAdded);
    m_staAdded.SetWindowTextA(szAdded);
    MarkAlchemyInBag(idItem, TRUE, TRUE);
}

void CDlgAlchemyRefine::RemoveMaterial() {
    // The bag mark has to go while the id is still known; the next line forgets it.
    MarkAlchemyInBag(m_idMaterial, TRUE, FALSE);
    m_idMaterial = 0;
    m_nAdded = 0;
    m_imgMaterial.ClearIcon();
    m_staAdded.SetWindowTextA("");
    // The server has updated the equipment's value meanwhile.
    if (const CItem* pMain = craft::BagItem(m_idMain))
        TakeValues(*pMain);
    else
        Reset();
}

// Needs both slots filled. The material stays in its slot while the effect plays, and
// m_bEffectPending tells Show to finish the work afterwards.
void CDlgAlchemyRefine::OnOk() {
    if (m_idMain == 0 || m_idMaterial == 0) return RedLine(kAlcNotBoth);
    g_objHero.Alchemy(m_idMain, m_idMaterial);
    AddWindowEffect(&m_imgEffect, kAlcEffect, 0, true);
    m_bEffectPending = TRUE;
    m_dwEffectStart = timeGetTime();
}

// --- messages and drawing ------------------------------------------------------------------

BOOL CDlgAlchemyRefine::PreTranslateMessage(MSG* pMsg) {
    // A right press on the main slot empties both slots, as a material means nothing without its
    // equipment; on the material slot it removes just that. The message still goes on to the base
    // class.
    if (pMsg && pMsg->message == WM_RBUTTONDOWN && IsWindowVisible()) {
        if (IsCursorInWindow(&m_imgMain))
            Reset();
        else if (IsCursorInWindow(&m_imgMaterial) && m_idMaterial != 0)
            RemoveMaterial();
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgAlchemyRefine::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // This message comes on showing and on hiding, so the window opens empty and leaves no marks
    // behind in the bag. Dropping the pending flag keeps an interrupted effect from removing a
    // material chosen after reopening.
    if (message == WM_SHOWWINDOW) {
        m_idHover = 0;
        m_bEffectPending = FALSE;
        Reset();
    }
    if (message == WM_MY_MESSAGE && (lParam == 1 || lParam == 2)) {
        // A drop on a slot; the slots' own lift and right click are ours.
        if (wParam == 513 || wParam == 518) {
            if (lParam == 1) ClickMain();
            if (lParam == 2) ClickMaterial();
            return 1;
        }
        if (wParam == 515) {
            // The image let go of its icon: it keeps showing the chosen item.
            const DWORD idItem = lParam == 1 ? m_idMain : m_idMaterial;
            if (const CItem* pItem = craft::BagItem(idItem))
                (lParam == 1 ? m_imgMain : m_imgMaterial).SetIcon(nullptr, idItem, pItem->GetTypeID(), 0, 0);
            return 1;
        }
        // Swallowed without action, since PreTranslateMessage has already dealt with the right
        // press.
        if (wParam == 516) return 1;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgAlchemyRefine::ShowTexts() const {
    RECT rc{};
    if (m_imgMain.HasIcon() && IsCursorInWindow(const_cast<CKvProgress*>(&m_bar))) {
        m_bar.GetWindowRect(&rc);
        char szText[128];
        // The tip works in floating point where the bar has whole percents: 30 of 6000 is 0.5 here
        // but 0 on the bar.
        FormatGameText(szText, sizeof szText, GameText(kAlcBarTip),
                       {m_nBand > 0 ? m_nCurrent * 100.0 / m_nBand : 0.0});
        CMyBitmap::ShowString(rc.left + 20, rc.bottom, kAlcWhite, szText, nullptr, 0, 0, _TEXT_STYLE_SHADOW, kAlcShadow);
    }
    if (!m_imgMain.HasIcon()) {
        m_imgMain.GetWindowRect(&rc);
        CMyBitmap::ShowString(rc.left, rc.top + 20, kAlcWhite, GameText(kAlcPutMain), nullptr, 0, 0, _TEXT_STYLE_SHADOW,
                              kAlcShadow);
    }
    if (!m_imgMaterial.HasIcon()) {
        m_imgMaterial.GetWindowRect(&rc);
        CMyBitmap::ShowString(rc.left, rc.top + 20, kAlcWhite, GameText(kAlcPutMaterial), nullptr, 0, 0,
                              _TEXT_STYLE_SHADOW, kAlcShadow);
    }
}

BOOL CDlgAlchemyRefine::Show() {
    if (!IsWindowVisible()) return FALSE;
    // The stand-in's window effects loop: this one ends after one run.
    if (m_bEffectPending && timeGetTime() - m_dwEffectStart >= craft::EffectLength(kAlcEffect))
        DelWindowEffect(&m_imgEffect, kAlcEffect);
    // Covers an effect ended by the time check above as well as one that is gone for another
    // reason. Clearing the flag makes the removal happen once per request.
    if (m_bEffectPending && !HasWindowEffect(&m_imgEffect, kAlcEffect)) {
        RemoveMaterial();
        m_bEffectPending = FALSE;
    }
    // The main item can leave the bag while the window is open, and without it neither the values
    // nor the material have any meaning.
    if (m_idMain != 0 && !craft::BagItem(m_idMain)) Reset();
    // The bar gets its value before the base class draws the controls, while the block for the
    // added part is painted afterwards so that it lies over the bar.
    m_bar.m_nValue = GetFirstPart();
    CKvDialog::Show();
    // The second part: what the material would add, after the first.
    RECT rc{};
    m_bar.GetWindowRect(&rc);
    const int nWidth = rc.right - rc.left;
    // On a bar 200 pixels wide, parts of 50 and 53 percent give a block from 100 to 106. An
    // addition too small to change the whole percent gives equal edges, and the check below then
    // draws nothing.
    const RECT rcAdded{rc.left + nWidth * GetFirstPart() / 100, rc.top, rc.left + nWidth * GetSecondPart() / 100,
                       rc.bottom};
    if (rcAdded.right > rcAdded.left) platform::gui::DrawFramedBlock(rcAdded, 0xC0C0A020, 0xFFE0C040);
    const bool bOverMain = IsCursorInWindow(&m_imgMain), bOverMaterial = IsCursorInWindow(&m_imgMaterial);
    if (bOverMain || bOverMaterial) {
        // Command 11 is posted on each frame the pointer is over a slot, after the id is stored.
        // Command 12 follows once when the pointer leaves, because m_idHover is zeroed at the same
        // time.
        m_idHover = bOverMain ? m_idMain : m_idMaterial;
        PostCmd(11, PANEL_KIND);
    } else if (m_idHover != 0) {
        m_idHover = 0;
        PostCmd(12, 0);
    }
    ShowTexts();
    return TRUE;
}
