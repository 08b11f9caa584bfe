/*
 * Drives a character page that shows either the hero or the companion spirit, as m_bSpiritMode
 * says. A page switch sets that flag first, then refills the slots, applies visibility and refills
 * the values, since each of those steps reads it. Show runs while the window is drawn: it turns
 * and draws the figure and keeps the life, mana and defence tips current. The slots report mouse
 * actions through WM_MY_MESSAGE, and the handlers track the held item in m_idHeldItem and post
 * commands to the main window. CanApplyToEquipment stands apart and uses none of the page's state.
 */
#include "ui/character/DlgRoleEquip.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/core/Clock.h"
#include "ui/character/PreviewTurn.h"
#include "platform/ui/Input.h"
#include "role/HolySpirit.h"
#include "shell/MyShellDlg.h"
#include "ui/character/DefenceTips.h"
#include "ui/organisation/LuckAreaWindows.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

// Commands of the main window's hold protocol and the panel's buttons.
constexpr DWORD kCmdDragStart = 11, kDataDragKind = 53;
constexpr DWORD kCmdHoldItem = 18, kDataHoldSource = 53;
constexpr DWORD kCmdDropHeld = 19, kDataDropHeld = 60;
constexpr DWORD kCmdItemSound = 274;
constexpr DWORD kCmdBattlePowerGuide = 653, kDataGuideTopic = 1;
constexpr DWORD kCmdApplyItemMode = 678;
// The main window's item-operation modes that work on a clicked equipment item.
constexpr int kModeApplyA = 33, kModeApplyB = 34;
// The held item picked up from this panel.
constexpr OBJID kHeldFromPanel = static_cast<OBJID>(-1);

// RefreshNotes passes over these two positions, which leaves ten of the twelve slots to count;
// kNoteAmount must stay equal to that ten.
constexpr int kPositionMount = 9, kPositionExpBall = 12;
// Added to a slot's position to reach the spirit's item in the hero's own equipment list: slot
// position 4 reads 23, and the highest slot position, 15, reads 34.
constexpr int kSpiritOffset = 19;
constexpr int kTopQuality = 5;
constexpr int kSlotIconKind = 14;
constexpr int kNoteAmount = 10;
constexpr DWORD kTextNotes = 160228, kTextNoNotes = 160229;
constexpr DWORD kColorNotes = 0x0000FFFF, kColorNoNotes = 0x00E6B400;
// The first of a run of texts, one for each slot in the order of s_aSlot.
constexpr DWORD kTextSlotTip = 340080;
constexpr DWORD kTextSoulReleaseTip = 240127;
constexpr int kPersonScale = 130, kSpiritScale = 200, kPreviewHeight = -35;
// The GUI events the panel registers.
constexpr int kEvents[] = {9, 10, 7, 11, 16, 18, 19, 17, 30};
// OnEvent acts on these two itself; they must also stand in kEvents, which is what the constructor
// registers.
constexpr int kEventReloadLook = 17, kEventSpiritLook = 30;

// Controls of the value rows, label then value, and the label texts.
constexpr int kLabelIds[CDlgRoleEquip::VALUE_AMOUNT] = {3605, 3606, 3608, 3610, 3612, 3614, 3616};
constexpr int kValueIds[CDlgRoleEquip::VALUE_AMOUNT] = {1569, 3607, 3609, 3611, 3613, 3615, 3617};
constexpr DWORD kLabelTexts[CDlgRoleEquip::VALUE_AMOUNT] = {61014, 61011, 61019, 61010, 61013, 61012, 61017};
// These index the three arrays above as well as m_staLabel and m_staValue, so all the orders must
// match. ROW_DEFENCE is 3: label control 3610, value control 3611, label text 61010.
enum { ROW_LIFE, ROW_MANA, ROW_ATTACK, ROW_DEFENCE, ROW_MAGIC_ATTACK, ROW_MAGIC_DEFENCE, ROW_DODGE };

// An item that counts down has run out of its time while it still had some.
bool IsInCountdownState(const CItem& item) { return item.m_nCountdownValue <= 0 && item.m_nCountdownTotal > 0; }

// The longest 64-bit number, a minus sign with 19 digits, fits the buffer with its terminator.
void SetNumberText(CKvStatic& sta, long long nValue) {
    char sz[32];
    std::snprintf(sz, sizeof sz, "%lld", nValue);
    sta.SetWindowTextA(sz);
}

}  // namespace

// The result is asked for afresh at each use and may be null. ItemAt then gives no item,
// RefreshLifeMana writes zeros and RefreshValues leaves early.
CHolySpirit* CDlgRoleEquip::HeroSpirit() {
    CPlayer* pSpirit = g_objHero.FindHolySpirit();
    return pSpirit && pSpirit->GetLevel() > 0 ? static_cast<CHolySpirit*>(pSpirit) : nullptr;
}

// Row i belongs to m_imgSlot[i] and also picks the hover text kTextSlotTip + i, so moving a row
// moves its tip to another slot unless the texts move too.
const EquipSlotTable CDlgRoleEquip::s_aSlot = {
    {1449, 8, "RoleInfoSash06"},  {1565, 4, "RoleInfoSash05"},  {1470, 2, "RoleInfoSash02"},
    {1438, 1, "RoleInfoSash01"},  {1471, 7, "RoleInfoSash04"},  {1472, 3, "RoleInfoSash03"},
    {1450, 9, "RoleInfoSash07"},  {2154, 12, "RoleInfoSash12"}, {1446, 13, "PublicSash64"},
    {1448, 14, "PublicSash64"},   {1452, 15, "RoleInfoSash10"}, {1454, 6, "RoleInfoSash10"},
};

CDlgRoleEquip::CDlgRoleEquip() : CKvDialog(IDD) {
    for (int nEvent : kEvents) RegisterEvent(nEvent);
}

void CDlgRoleEquip::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < SLOT_AMOUNT; ++i) DDX_Control(pDX, s_aSlot[i].nCtrlId, m_imgSlot[i]);
    DDX_Control(pDX, IDC_BACK, m_imgBack);
    DDX_Control(pDX, IDC_PREVIEW, m_staPreview);
    DDX_Control(pDX, IDC_TURN_LEFT, m_btnTurnLeft);
    DDX_Control(pDX, IDC_TURN_RIGHT, m_btnTurnRight);
    DDX_Control(pDX, IDC_TIP, m_richTip);
    DDX_Control(pDX, IDC_NOTE, m_imgNote);
    DDX_Control(pDX, IDC_GUIDE, m_btnGuide);
    DDX_Control(pDX, IDC_PERSON, m_chkPerson);
    DDX_Control(pDX, IDC_SPIRIT, m_chkSpirit);
    DDX_Control(pDX, IDC_TITLE, m_imgTitle);
    for (int i = 0; i < VALUE_AMOUNT; ++i) {
        DDX_Control(pDX, kLabelIds[i], m_staLabel[i]);
        DDX_Control(pDX, kValueIds[i], m_staValue[i]);
    }
    DDX_Control(pDX, IDC_STAGE_BACK, m_staStageBack);
    DDX_Control(pDX, IDC_STAGE_NAME, m_staStageName);
    DDX_Control(pDX, IDC_STAGE_PICTURE, m_imgStagePicture);
    DDX_Control(pDX, IDC_SOUL_RELEASE, m_imgSoulRelease);
    DDX_Control(pDX, IDC_SPIRIT_OUT, m_btnSpiritOut);
    DDX_Control(pDX, IDC_SPIRIT_BACK, m_btnSpiritBack);
    BindSpiritPage(pDX);
}

void CDlgRoleEquip::MessageMap() {
    CKvDialog::MessageMap();
    // Turning is done while the button is held, in Show.
    PushMsgMap(WM_COMMAND, IDC_TURN_LEFT, [] {});
    PushMsgMap(WM_COMMAND, IDC_TURN_RIGHT, [] {});
    PushMsgMap(WM_COMMAND, IDC_GUIDE, [] { PostCmd(kCmdBattlePowerGuide, kDataGuideTopic); });
    PushMsgMap(WM_COMMAND, IDC_PERSON, &CDlgRoleEquip::OnBtnPerson);
    PushMsgMap(WM_COMMAND, IDC_SPIRIT, &CDlgRoleEquip::OnBtnSpirit);
    PushMsgMap(WM_COMMAND, IDC_SPIRIT_OUT, &CDlgRoleEquip::OnBtnSpiritOut);
    PushMsgMap(WM_COMMAND, IDC_SPIRIT_BACK, &CDlgRoleEquip::OnBtnSpiritBack);
    PushMsgMap(WM_COMMAND, IDC_LUCK_AREA, &CDlgRoleEquip::OnBtnLuckArea);
}

void CDlgRoleEquip::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgBack.SetIconStyle("RoleVrBG", 2, -1, nullptr);
}

BOOL CDlgRoleEquip::OnInitDialog() {
    // The spirit page first: its background lies under the buttons the pages share.
    InitSpiritPage();
    // Control, picture and position are tied by index here, so the slots must already be bound by
    // DoDataExchange in the same table order.
    InitEquipSlots(m_imgSlot, s_aSlot, kSlotIconKind);
    for (CKvNoteImage& slot : m_imgSlot) AddCtrl(&slot, TRUE);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_imgBack, &m_staPreview, &m_btnTurnLeft, &m_btnTurnRight,
                                                          &m_richTip, &m_imgNote, &m_btnGuide, &m_chkPerson,
                                                          &m_chkSpirit, &m_imgTitle, &m_staStageBack, &m_staStageName,
                                                          &m_imgStagePicture, &m_imgSoulRelease, &m_btnSpiritOut,
                                                          &m_btnSpiritBack})
        AddCtrl(pCtrl, TRUE);
    for (int i = 0; i < VALUE_AMOUNT; ++i) {
        AddCtrl(&m_staLabel[i], TRUE);
        AddCtrl(&m_staValue[i], TRUE);
        m_staLabel[i].SetWindowTextA(GameText(kLabelTexts[i]));
    }
    m_imgNote.SetIconStyle("ROleNote", 2, -1, nullptr);
    m_imgSoulRelease.SetIconStyle("RoleInfo_ArmsDisPic", 2, -1, nullptr);
    m_imgSoulRelease.SetTipShow(GameText(kTextSoulReleaseTip), 0xFFFFFFFF, nullptr);
    m_btnSpiritOut.SetTipShow(GameText(300258), 0xFFFFFFFF, nullptr);
    m_btnSpiritBack.SetTipShow(GameText(300259), 0xFFFFFFFF, nullptr);
    m_imgStagePicture.SetIconStyle("RoleInfo_ReMomentPic", 2, -1, nullptr);
    m_staStageBack.SetBackGroundAni("RoleInfo_ReMoment1BG");
    m_imgTitle.SetIconStyle("RoleInfo_RoleEqTitle", 2, -1, nullptr);
    // Their template captions only name them.
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staStageBack, &m_staPreview, &m_imgBack, &m_imgTitle,
                                                          &m_imgNote, &m_imgStagePicture, &m_imgSoulRelease})
        pCtrl->SetWindowTextA("");
    for (CKvNoteImage& slot : m_imgSlot) slot.SetWindowTextA("");
    return TRUE;
}

// Positions are not indexes: position 8 is slot 0 and position 1 is slot 3. Position 5 has no row,
// so it gives null.
CKvNoteImage* CDlgRoleEquip::GetSlot(int nPosition) {
    for (int i = 0; i < SLOT_AMOUNT; ++i)
        if (s_aSlot[i].nPosition == nPosition) return &m_imgSlot[i];
    return nullptr;
}

// Takes the slot's plain position on both pages and adds the spirit offset itself; callers must
// not add it. On the spirit page without a spirit the result is null, as for an empty slot.
CItem* CDlgRoleEquip::ItemAt(int nPosition) {
    if (!m_bSpiritMode) return g_objHero.GetEquipment(nPosition);
    return HeroSpirit() ? g_objHero.GetEquipment(nPosition + kSpiritOffset) : nullptr;
}

// The count is zeroed here because RefreshNotes stores it only when something is noted and returns
// at once on the spirit page; otherwise an old count would linger.
void CDlgRoleEquip::ClearSlots() {
    for (CKvNoteImage& slot : m_imgSlot) slot.ResetNote();
    m_imgNote.ShowWindow(SW_HIDE);
    m_richTip.SetWindowTextA("");
    m_nNoteCount = 0;
}

// A call while the page is hidden does nothing, which costs no update because WM_SHOWWINDOW
// refills everything on the next opening.
void CDlgRoleEquip::RefreshEquipment() {
    if (!IsWindowVisible()) return;
    ClearSlots();
    // The old effect goes before the set is judged again, so a set that is no longer complete
    // loses it.
    DelWindowEffect(&m_imgBack, nullptr);
    // Reading through ItemAt lets one fill serve both pages; the second callback decides which
    // items count towards the complete set.
    const bool bComplete = FillEquipSlots(
        m_imgSlot, s_aSlot, [this](int nPosition) { return ItemAt(nPosition); },
        [](const CItem& item) { return item.GetQuality() == kTopQuality; });
    // Only the hero's page gets the effect, and a profession for which MasterWorkEffect gives null
    // gets none.
    if (!m_bSpiritMode && bComplete)
        if (const char* pszEffect = MasterWorkEffect(g_objHero.GetProfession(), nullptr))
            AddWindowEffect(&m_imgBack, pszEffect, 1, false);
    // Notes are put on after the fill and the clearing, both of which would otherwise work on
    // slots that already carry them.
    RefreshNotes();
    RefreshSlotTips();
}

// Counts the slots worth a look: an empty one, or one whose item has a following type the hero's
// level already allows. Works on the hero's page only.
void CDlgRoleEquip::RefreshNotes() {
    if (m_bSpiritMode) return;
    int nEmpty = 0, nUpgradable = 0;
    for (int i = 0; i < SLOT_AMOUNT; ++i) {
        const int nPosition = s_aSlot[i].nPosition;
        if (nPosition == kPositionMount || nPosition == kPositionExpBall) continue;
        const CItem* pItem = g_objHero.GetEquipment(nPosition);
        bool bNote = !pItem;
        if (pItem) {
            // The following type is found by adding 10 to the type number, so 120005 looks up
            // 120015. If no such type exists the item gets no note.
            const ItemTypeInfo* pNext = GetItemTypeData()->GetItemType(pItem->GetTypeID() + 10);
            bNote = pNext && g_objHero.GetLevel() >= pNext->ucReqLevel;
        }
        if (!bNote) continue;
        m_imgSlot[i].ShowNote();
        // An item pointer here means the slot is filled but could be bettered; null means it is
        // empty. Only the sum is used below.
        ++(pItem ? nUpgradable : nEmpty);
    }
    const int nCount = nEmpty + nUpgradable;
    char szTip[255];
    if (nCount == 0) {
        FormatGameText(szTip, sizeof szTip, GameText(kTextNoNotes), {});
        m_richTip.SetFontColor(kColorNoNotes);
    } else {
        m_nNoteCount = nCount;
        // The two numbers are the noted slots and the rest of the ten: two empty slots and one
        // that could be bettered give 3 and 7.
        FormatGameText(szTip, sizeof szTip, GameText(kTextNotes), {nCount, kNoteAmount - nCount});
        m_richTip.SetFontColor(kColorNotes);
        m_imgNote.ShowWindow(SW_SHOW);
    }
    m_richTip.SetWindowTextA(szTip);
    // Shows the tip line in both cases. ApplyPage, which runs after this on a page switch, then
    // settles whether it stays up.
    m_richTip.ShowWindow(SW_SHOW);
}

// Must run after the slots are filled, because HasIcon is what tells an empty slot. The first
// slot, if empty, gets text 340080 and the last 340091; a filled one gets an empty tip.
void CDlgRoleEquip::RefreshSlotTips() {
    for (int k = 0; k < SLOT_AMOUNT; ++k)
        m_imgSlot[k].SetTipShow(m_imgSlot[k].HasIcon() ? "" : GameText(kTextSlotTip + static_cast<DWORD>(k)),
                                0xFFFFFFFF, nullptr);
}

// Show calls this at every draw while the page is visible, so the tips follow the current figures
// without a full RefreshValues.
void CDlgRoleEquip::RefreshDefenceTips() {
    CKvStatic* const defence[] = {&m_staLabel[ROW_DEFENCE], &m_staValue[ROW_DEFENCE]};
    CKvStatic* const magic[] = {&m_staLabel[ROW_MAGIC_DEFENCE], &m_staValue[ROW_MAGIC_DEFENCE]};
    // Both start empty, so on the spirit page without a spirit the four controls get empty tips
    // instead of the hero's.
    char szDefence[256] = "", szMagic[256] = "";
    if (!m_bSpiritMode) {
        // One size is passed for both buffers, so the two arrays must keep the same length.
        FormatHeroDefenceTips(szDefence, szMagic, sizeof szDefence);
    } else if (CHolySpirit* pSpirit = HeroSpirit()) {
        const int nDefence = pSpirit->GetDefence(), nMagic = pSpirit->GetMagicDefence();
        // The spirit's figure is passed with zeros beside it: a defence of 500 goes in as 0, 500,
        // 0, 500.
        FormatDefenceTip(szDefence, sizeof szDefence, 0, nDefence, 0, nDefence);
        FormatMagicDefenceTip(szMagic, sizeof szMagic, 0, nMagic, 0, nMagic);
    }
    for (CKvStatic* p : defence) p->SetTipShow(szDefence, 0xFFFFFFFF, nullptr);
    for (CKvStatic* p : magic) p->SetTipShow(szMagic, 0xFFFFFFFF, nullptr);
}

// Both pages' stage names get the hero's text, so a page switch does not leave one of them behind.
// The string is held in a local so that its characters outlive both passes of the loop.
void CDlgRoleEquip::RefreshStageTips() {
    const std::string strNext = g_objHero.GetXiuZhenNextText();
    for (CKvStatic* pStage : {&m_staStageName, &m_staSpiritStageName}) {
        pStage->SetTipShow("", 0xFFFFFFFF, nullptr);
        pStage->SetTipShow(strNext.c_str(), 0xFFFFFFFF, nullptr);
    }
}

// Fills five of the seven rows; life and mana are left to RefreshLifeMana, which Show calls at
// each draw.
void CDlgRoleEquip::RefreshValues() {
    // Blanked before the page is chosen, so that the tips do not outlast a switch to a spirit page
    // without a spirit, where RefreshDefenceTips is not reached from here.
    for (int nRow : {ROW_DEFENCE, ROW_MAGIC_DEFENCE}) {
        m_staLabel[nRow].SetTipShow("", 0xFFFFFFFF, nullptr);
        m_staValue[nRow].SetTipShow("", 0xFFFFFFFF, nullptr);
    }
    if (!m_bSpiritMode) {
        SetNumberText(m_staValue[ROW_ATTACK], g_objHero.GetAttack());
        SetNumberText(m_staValue[ROW_DEFENCE], g_objHero.GetDefence());
        SetNumberText(m_staValue[ROW_MAGIC_ATTACK], g_objHero.GetMagicAttack());
        SetNumberText(m_staValue[ROW_MAGIC_DEFENCE], g_objHero.GetMagicDefence());
        SetNumberText(m_staValue[ROW_DODGE], g_objHero.GetDodge());
        m_imgSoulRelease.ShowWindow(g_objHero.IsXiuzhenOpen() ? SW_SHOW : SW_HIDE);
        const char* pszStage = g_objHero.GetXiuZhenName();
        // A null stage name becomes an empty text.
        m_staStageName.SetWindowTextA(pszStage ? pszStage : "");
        m_imgStagePicture.SetFrame(g_objHero.GetXiuZhenLevel());
        RefreshDefenceTips();
    } else if (CHolySpirit* pSpirit = HeroSpirit()) {
        SetNumberText(m_staValue[ROW_ATTACK], pSpirit->GetAttack());
        SetNumberText(m_staValue[ROW_DEFENCE], pSpirit->GetDefence());
        SetNumberText(m_staValue[ROW_MAGIC_ATTACK], pSpirit->GetMagicAttack());
        SetNumberText(m_staValue[ROW_MAGIC_DEFENCE], pSpirit->GetMagicDefence());
        SetNumberText(m_staValue[ROW_DODGE], pSpirit->GetDodge());
        RefreshDefenceTips();
        RefreshSpiritStage();
        UpdateLuckArea();
    } else {
        // Without a spirit there are no figures to write, so the stage tips are left alone as
        // well.
        return;
    }
    RefreshStageTips();
}

// Show calls this even while the page is hidden, so it must not rely on visibility.
void CDlgRoleEquip::RefreshLifeMana() {
    char sz[64];
    if (!m_bSpiritMode) {
        std::snprintf(sz, sizeof sz, "%u/%u", g_objHero.GetLife(), g_objHero.GetMaxLife());
        m_staValue[ROW_LIFE].SetWindowTextA(sz);
        std::snprintf(sz, sizeof sz, "%u/%u", g_objHero.GetMana(), g_objHero.GetMaxMana());
        m_staValue[ROW_MANA].SetWindowTextA(sz);
        return;
    }
    CHolySpirit* pSpirit = HeroSpirit();
    if (!pSpirit) {
        m_staValue[ROW_LIFE].SetWindowTextA("0/0");
        m_staValue[ROW_MANA].SetWindowTextA("0/0");
        return;
    }
    std::snprintf(sz, sizeof sz, "%u/%u", pSpirit->GetLife(), pSpirit->GetMaxLife());
    m_staValue[ROW_LIFE].SetWindowTextA(sz);
    std::snprintf(sz, sizeof sz, "%u/%u", pSpirit->GetMana(), pSpirit->GetSpiritMaxMana());
    m_staValue[ROW_MANA].SetWindowTextA(sz);
    // SW_SHOW is 5, the value with which ShowSpiritButtons picks the button that fits. Asking
    // again at each draw lets the choice follow the spirit going out or coming back.
    ShowSpiritButtons(SW_SHOW);
}

// Sets visibility only and fills nothing. It has to follow RefreshEquipment, whose RefreshNotes
// shows the tip line and the note picture.
void CDlgRoleEquip::ApplyPage() {
    const int nPerson = m_bSpiritMode ? SW_HIDE : SW_SHOW;
    for (CKvNoteImage& slot : m_imgSlot) slot.ShowWindow(nPerson);
    for (CJxBaseWindow* pWnd : std::initializer_list<CJxBaseWindow*>{&m_imgBack, &m_btnGuide, &m_richTip, &m_staStageName,
                                                                      &m_staStageBack, &m_imgStagePicture})
        pWnd->ShowWindow(nPerson);
    if (m_bSpiritMode) {
        // The note picture is only hidden here, never shown: on the hero's page RefreshNotes has
        // already decided it from the count.
        m_imgNote.ShowWindow(SW_HIDE);
        m_imgSoulRelease.ShowWindow(SW_HIDE);
    } else {
        // This picture depends on cultivation being open as well as on the page, so it cannot
        // simply follow nPerson. RefreshValues applies the same test.
        m_imgSoulRelease.ShowWindow(g_objHero.IsXiuzhenOpen() ? SW_SHOW : SW_HIDE);
    }
    for (int i = 0; i < VALUE_AMOUNT; ++i) {
        m_staLabel[i].ShowWindow(nPerson);
        m_staValue[i].ShowWindow(nPerson);
    }
    ShowSpiritPage(m_bSpiritMode ? SW_SHOW : SW_HIDE);
    UpdateBottleneck();
    UpdateSpiritBackground();
}

void CDlgRoleEquip::OnBtnPerson() {
    // The flag comes before every refill below, since ItemAt, ApplyPage and RefreshValues all
    // choose their source by it.
    m_bSpiritMode = 0;
    m_dummy.ShowHeroForm(0);
    RefreshEquipment();
    ApplyPage();
    RefreshValues();
    m_imgTitle.SetIconStyle("RoleInfo_RoleEqTitle", 2, -1, nullptr);
    OnEvent(16);
    // A click toggles a check by itself, so both are set outright; pressing the page already shown
    // therefore leaves its button down.
    m_chkPerson.SetChecked(1);
    m_chkSpirit.SetChecked(0);
}

// Runs the same order as OnBtnPerson with the flag the other way, and also asks for the luck
// area's use data on each switch.
void CDlgRoleEquip::OnBtnSpirit() {
    m_bSpiritMode = 1;
    m_dummy.ShowHeroForm(1);
    RefreshEquipment();
    ApplyPage();
    RefreshValues();
    m_imgTitle.SetIconStyle("RoleInfo_HolyEqTitle", 2, -1, nullptr);
    OnEvent(16);
    luckarea::QueryUseData();
    m_chkPerson.SetChecked(0);
    m_chkSpirit.SetChecked(1);
}

// The base class sees the event first and its result is what the caller gets; the page's own
// reactions do not change it.
BOOL CDlgRoleEquip::OnEvent(int nEvent) {
    const BOOL bResult = CKvDialog::OnEvent(nEvent);
    // One dummy serves both pages, so each look event is acted on only while its own figure is
    // showing. Without the mode tests a change to the hero would replace the spirit in the
    // preview.
    if (nEvent == kEventReloadLook && !m_bSpiritMode) m_dummy.CopyPlayer(0, FALSE, 0, 0);
    if (nEvent == kEventSpiritLook && m_bSpiritMode) m_dummy.ShowHeroForm(1);
    // Passed on whatever the page, so the spirit page's handler must judge for itself which events
    // matter.
    OnSpiritEvent(nEvent);
    return bResult;
}

// Adds one step per draw to the angle, so the figure turns only while Show runs on a visible page.
// The last tick is kept between calls and starts again from 0 at each opening.
void CDlgRoleEquip::TurnPreview() {
    m_fAngle += PreviewTurnStep(m_dwLastTick, IsCursorInWindow(&m_btnTurnLeft), IsCursorInWindow(&m_btnTurnRight));
}

BOOL CDlgRoleEquip::Show() {
    CJxDialog::Show();
    if (IsWindowVisible()) {
        TurnPreview();
        RECT rc{};
        m_staPreview.GetWindowRect(&rc);
        // The figure is placed by the preview static's current rectangle, so it follows the
        // window. The angle is cut to whole units only for drawing, 45.9 becoming 45, while
        // m_fAngle keeps the fraction so that small steps still add up.
        m_dummy.Show(rc.left, rc.top, m_bSpiritMode ? kSpiritScale : kPersonScale, kPreviewHeight,
                     static_cast<int>(m_fAngle), FALSE);
        RefreshDefenceTips();
        RefreshSpiritExp();
        // The page's effects go over everything else.
        m_staTopEffect.Show();
    }
    RefreshLifeMana();
    return TRUE;
}

LRESULT CDlgRoleEquip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            // Each opening starts on the hero's page with the figure at angle 0, whatever was left
            // from the last time.
            m_fAngle = 0.0f;
            m_dwLastTick = 0;
            m_bSpiritMode = 0;
            // Shown first, so that the refills below see the panel visible.
            const LRESULT lResult = CKvDialog::WindowProc(message, wParam, lParam);
            RefreshEquipment();
            ApplyPage();
            RefreshValues();
            // Decided on opening: without a spirit of level 1 or more the button for its page is
            // hidden, and the test below uses that visibility in place of asking again.
            m_chkSpirit.ShowWindow(HeroSpirit() ? SW_SHOW : SW_HIDE);
            m_dummy.ShowHeroForm(0);
            if (m_chkSpirit.IsWindowVisible()) {
                // These events are handed straight to OnEvent, so the spirit page catches up with
                // what it may have missed while hidden.
                OnEvent(10);
                DelWindowEffect(GetCtrl(IDC_TOP_EFFECT), "vigourabsorb");
                OnEvent(9);
            }
            OnEvent(7);
            OnEvent(16);
            m_chkPerson.SetChecked(1);
            m_chkSpirit.SetChecked(0);
            // Returned here because the base class has already handled this message above; falling
            // through would give it the same message twice.
            return lResult;
        }
        // Tells the tutorial once per SetGuideNotify: the flag is cleared below, so a later hide
        // stays silent until it is set again.
        if (m_bGuideNotify) GetBeginnerTaskManager().OnKindEvent(20);
        m_bGuideNotify = FALSE;
    } else if (message == WM_MY_MESSAGE) {
        // A position only for the pick, drop and right-click reports; the drag reports carry other
        // data in the same parameter. No spirit offset is added, as ApplyPage hides these slots on
        // the spirit page.
        const int nPosition = static_cast<int>(lParam);
        switch (wParam) {
        case SLOT_DRAG_END: PostCmd(12, 0); break;
        case SLOT_DRAG_MOVE: PostCmd(13, static_cast<DWORD>(lParam)); break;
        case SLOT_DRAG_START:
            // Stored before the command is posted, so that GetDragData already answers for this
            // drag when the main window acts on it.
            m_nDragData = static_cast<int>(lParam);
            PostCmd(kCmdDragStart, kDataDragKind);
            break;
        case SLOT_PICK_UP: OnPickUp(nPosition); break;
        case SLOT_DROP_EMPTY: OnDropEmpty(nPosition); break;
        case SLOT_DROP_FILLED: OnDropFilled(nPosition); break;
        case SLOT_RIGHT_CLICK:
            g_objHero.UnequipItem(nPosition);
            PostCmd(kCmdDropHeld, kDataDropHeld);
            break;
        default: break;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Notes which filled slot was pressed and tells the main window, but does not consume the press:
// it still goes on to the base class, so the slot can also start a pick-up.
BOOL CDlgRoleEquip::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        for (int i = 0; i < SLOT_AMOUNT; ++i) {
            if (!IsCursorInWindow(&m_imgSlot[i])) continue;
            if (g_objHero.GetEquipment(s_aSlot[i].nPosition)) {
                // Set before the post, since the command itself carries no position and
                // GetClickedPosition has to supply it.
                m_nClickedPosition = s_aSlot[i].nPosition;
                PostCmd(kCmdApplyItemMode, 0);
            }
            // The first slot under the cursor ends the scan even when it is empty; an empty one
            // leaves the last clicked position unchanged.
            break;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgRoleEquip::OnMouseMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) {
        // Rebuilds the message the filter expects. It has no window handle, and its point comes
        // from GetCursorPos, so it is in screen coordinates.
        MSG msg{nullptr, message, wParam, lParam, timeGetTime(), POINT{0, 0}};
        GetCursorPos(&msg.pt);
        // A press the filter takes ends here; otherwise normal mouse handling follows.
        if (PreTranslateMessage(&msg)) return TRUE;
    }
    return CKvDialog::OnMouseMsg(message, wParam, lParam);
}

void CDlgRoleEquip::OnPickUp(int nPosition) {
    // Without a shell window the mode counts as 0, so the item can still be picked up.
    const int nMode = g_pShellDlg ? g_pShellDlg->GetOperateMode() : 0;
    // In these modes a click means working on the item, which PreTranslateMessage has already
    // reported, so it must not be lifted as well.
    if (nMode == kModeApplyA || nMode == kModeApplyB) return;
    m_nPickedPosition = nPosition;
    GetCursorPos(&m_ptPickup);
    PostCmd(kCmdHoldItem, kDataHoldSource);
    // Marks the source instead of storing an item id; the drop handlers compare against it to tell
    // a return from a new item, and m_nPickedPosition says which slot it left.
    m_idHeldItem = kHeldFromPanel;
}

void CDlgRoleEquip::OnDropEmpty(int nPosition) {
    if (m_idHeldItem == kHeldFromPanel) {
        // Put back where it came from: nothing is asked of the server.
        if (m_nPickedPosition < 1 || m_nPickedPosition > 34) return;
        // The sound needs the item's type, so it is skipped if the slot it came from is empty by
        // now; the hold is ended either way.
        if (const CItem* pItem = g_objHero.GetEquipment(m_nPickedPosition)) PostCmd(kCmdItemSound, pItem->GetTypeID());
        PostCmd(kCmdDropHeld, kDataDropHeld);
        RefreshEquipment();
        return;
    }
    // A refused item stays held, since neither the id nor the icon is cleared on this path.
    if (!g_objHero.CanEquipAt(m_idHeldItem, nPosition, 0)) return;
    const CItem* pItem = g_objHero.FindItem(m_idHeldItem, true);
    if (!pItem) {
        EquipHeldItem(nPosition);
        return;
    }
    if (IsInCountdownState(*pItem)) {
        if (!g_objHero.GetEquipment(nPosition)) return;
        m_idHeldItem = kHeldFromPanel;
        EquipHeldItem(nPosition);
        return;
    }
    PostCmd(kCmdItemSound, pItem->GetTypeID());
    EquipHeldItem(nPosition);
}

// Swaps a held item with the one worn. An item lifted from this panel is ignored here, so dropping
// it on another filled slot changes nothing.
void CDlgRoleEquip::OnDropFilled(int nPosition) {
    if (m_idHeldItem == kHeldFromPanel) return;
    if (!g_objHero.CanEquipAt(m_idHeldItem, nPosition, 0)) return;
    const CItem* pItem = g_objHero.FindItem(m_idHeldItem, true);
    if (!pItem) return;
    if (IsInCountdownState(*pItem)) {
        if (g_objHero.GetEquipment(nPosition)) m_idHeldItem = kHeldFromPanel;
        return;
    }
    // The worn item comes off before the held one goes on, as the position must be free.
    g_objHero.UnequipItem(nPosition);
    // Looked up again rather than reusing pItem, because taking an item off may have changed the
    // list that pointer came from.
    if (const CItem* pStill = g_objHero.FindItem(m_idHeldItem, true)) PostCmd(kCmdItemSound, pStill->GetTypeID());
    EquipHeldItem(nPosition);
}

// Ends a successful drop. Both callers have passed CanEquipAt, and the request must go out before
// m_idHeldItem is cleared, as it carries that id.
void CDlgRoleEquip::EquipHeldItem(int nPosition) {
    g_objHero.EquipItem(nPosition, m_idHeldItem);
    g_bHoldingIcon = 0;
    m_idHeldItem = 0;
    PostCmd(kCmdDropHeld, kDataDropHeld);
}

namespace {

void ToolRefusal(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), 2005, 0xFF0000, 0, 0, 0); }

// For refusals whose text has a place for the tool's name; otherwise it reports just as the
// version above.
void ToolRefusal(DWORD idText, const CItem& tool) {
    char sz[256];
    FormatGameText(sz, sizeof sz, GameText(idText), {tool.GetName()});
    g_objChatMsgManager.AddMsg(sz, 2005, 0xFF0000, 0, 0, 0);
}

}  // namespace

// The tests run in order and the first that fails picks the one refusal shown. Null arguments are
// turned down without any message.
BOOL CanApplyToEquipment(CItem* pTarget, CItem* pTool) {
    if (!pTarget || !pTool) return FALSE;
    const int nSort = pTarget->GetSort();
    // Sorts 110 and 104 are refused even when they count as equipment.
    if (!pTarget->IsEquipment() || nSort == 110 || nSort == 104) {
        ToolRefusal(141411);
        return FALSE;
    }
    if (pTarget->TestProperty(1)) {
        ToolRefusal(141414, *pTool);
        return FALSE;
    }
    const bool bMarkA = pTarget->m_ucMoonMarkA != 0, bMarkB = pTarget->m_ucMoonMarkB != 0;
    // This kind of tool needs exactly one of the two marks: both set and none set each have their
    // own refusal. Any other tool needs an item with neither mark.
    if (pTool->IsMoonBoxEx()) {
        if (bMarkA && bMarkB) {
            ToolRefusal(142211);
            return FALSE;
        }
        if (!bMarkA && !bMarkB) {
            ToolRefusal(142210);
            return FALSE;
        }
    } else if (bMarkA || bMarkB) {
        ToolRefusal(141412);
        return FALSE;
    }
    // Only the low 16 bits of the amount count, taken as unsigned, so 65537 would compare as 1.
    // The item must be at its limit: with a limit of 100, an amount of 100 passes and 99 is
    // refused.
    if (static_cast<DWORD>(static_cast<WORD>(pTarget->GetAmount())) >= pTarget->m_dwAmountLimit) return TRUE;
    ToolRefusal(141413, *pTool);
    return FALSE;
}
