/*
 * Shows another player's equipment, standing and battle power, with a turning preview of either
 * the player or the spirit. The dummy behind Viewed holds the copy being looked at, and its id
 * leads to the role itself. Refresh fills the slots and texts, ApplyView switches the controls
 * between the two views by m_bSpiritMode, and RefreshSpiritView writes the spirit's lines. Show
 * draws the preview and the blessing over the controls. The dummy has to hold the player before
 * Refresh runs, and hiding the window copies id 0 into it.
 */
#include "ui/character/DlgViewEquip.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "hero/HeroItems.h"
#include "hero/LuckTerraMgr.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "role/GamePlayerSet.h"
#include "social/GuideManager.h"
#include "social/RelationRequestHelper.h"
#include "social/SocialManagers.h"
#include "social/SyndicateManager.h"
#include "ui/character/PreviewTurn.h"
#include "views/BattlePowerManager.h"

namespace view_equip {

constexpr int kSlotIconKind = 6;
constexpr int kEventSpiritArea = 21;
constexpr DWORD kCmdCreatures = 81, kCmdDragStart = 11, kDataDragSource = 48, kCmdShown = 138, kCmdHidden = 139;
constexpr int kPersonScale = 130, kSpiritScale = 200, kPreviewHeight = -35;
// Ten minutes in milliseconds, the time that has to pass between two runs of the absorbing effect
// in Show.
constexpr DWORD kVigourMs = 600000;
constexpr int kApplyKind = 16;
constexpr int kSpiritDirection = 7;
// These go to the hero's GetRoleData, and its result is the action set on the dummy.
constexpr int kActionResting = 8, kActionAbsorbing = 245;
constexpr DWORD kChatChannel = 2005, kChatRed = 0xFF0000;
constexpr DWORD kTextNone = 100021, kTextPower = 140610, kTextViewed = 140700, kTextSharedTip = 142532;
// kTextBlessFirst opens a run of six text ids, 160001 to 160006, which ShowFlyTip draws one to a
// line.
constexpr DWORD kTextBlessFirst = 160001, kTextSharer = 160150, kTextShared = 160151;
constexpr DWORD kTextSpiritExp = 230287, kTextBaseSpeed = 230289, kTextOwner = 240215, kTextOwnerColour = 240216;
constexpr DWORD kTextSpiritLevel = 300284, kTextSameArea = 300306, kTextOtherArea = 300307, kTextPlayerArea = 300308;
// The player's extra values kept by the hero: the god blessing, the role
// that shares battle power with the player and the syndicate type.
enum { EXTRA_BLESS, EXTRA_SHARER, EXTRA_SYN_TYPE };

const char* Name(const std::string& str) { return str.c_str(); }

}  // namespace view_equip

namespace ve = view_equip;

// Each row begins with the control id that DoDataExchange binds to the image of the same index, so
// row i and m_imgSlot[i] belong together. The second value is the equipment position, which does
// not follow the row order.
const EquipSlotTable CDlgViewEquip::s_aSlot = {
    {1449, 8, "RoleInfoSash06"},  {1565, 4, "RoleInfoSash05"},  {1470, 2, "RoleInfoSash02"},
    {1438, 1, "RoleInfoSash01"},  {1471, 7, "RoleInfoSash04"},  {1472, 3, "RoleInfoSash03"},
    {1450, 9, "RoleInfoSash07"},  {1564, 12, "RoleInfoSash12"}, {1446, 13, "PublicSash64"},
    {1448, 14, "PublicSash64"},   {1452, 15, "PublicSash64"},   {1454, 6, "PublicSash64"},
};

// OnEvent answers this event by writing the spirit lines anew.
CDlgViewEquip::CDlgViewEquip() : CKvDialog(IDD) { RegisterEvent(ve::kEventSpiritArea); }

CDummy& CDlgViewEquip::Viewed() { return *GetEquipViewDummy(); }

// The blessing is read from the hero's extra values and not from the role, so it can be told even
// when ViewedRole finds nobody.
BOOL CDlgViewEquip::IsBlessed() { return g_objHero.GetOtherRoleValue(ve::EXTRA_BLESS) != 0; }

// Looks for the role in the map's player set first and then falls back on the challenger kept by
// the family rank manager. That one counts only when its id is the viewed one. The result is null
// when neither fits, so callers have to check it.
CPlayer* CDlgViewEquip::ViewedRole() {
    const OBJID id = Viewed().GetCopiedId();
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (CPlayer* pRole = pSet ? pSet->GetPlayer(id, FALSE) : nullptr) return pRole;
    CPlayer* pKept = GetFamilyRankManager()->GetChallengerRole();
    return pKept && pKept->GetID() == id ? pKept : nullptr;
}

void CDlgViewEquip::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < EQUIP_SLOT_AMOUNT; ++i) DDX_Control(pDX, s_aSlot[i].nCtrlId, m_imgSlot[i]);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_OWNER, m_staOwner);
    DDX_Control(pDX, IDC_SYNDICATE, m_staSyndicate);
    DDX_Control(pDX, IDC_RANK, m_staRank);
    DDX_Control(pDX, IDC_NOBILITY, m_imgNobility);
    DDX_Control(pDX, IDC_STAGE, m_staStage);
    DDX_Control(pDX, IDC_POWER, m_staPower);
    DDX_Control(pDX, IDC_SHARED_POWER, m_staSharedPower);
    DDX_Control(pDX, IDC_POWER_ANALYSIS, m_btnPowerAnalysis);
    DDX_Control(pDX, IDC_ADD_CONTACT, m_btnAddContact);
    DDX_Control(pDX, IDC_CREATURES, m_chkCreatures);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_NOTHING, m_btnNothing);
    DDX_Control(pDX, IDC_TURN_LEFT, m_btnTurnLeft);
    DDX_Control(pDX, IDC_TURN_RIGHT, m_btnTurnRight);
    DDX_Control(pDX, IDC_GOD_BLESS, m_btnGodBless);
    DDX_Control(pDX, IDC_BACK, m_imgBack);
    DDX_Control(pDX, IDC_PREVIEW, m_staPreview);
    DDX_Control(pDX, IDC_PERSON, m_chkPerson);
    DDX_Control(pDX, IDC_SPIRIT, m_chkSpirit);
    DDX_Control(pDX, IDC_SPIRIT_EFFECT, m_staSpiritEffect);
    DDX_Control(pDX, IDC_AREA_LINE, m_staAreaLine);
    DDX_Control(pDX, IDC_APPLY, m_btnApply);
    DDX_Control(pDX, IDC_OTHER_AREA_LINE, m_staOtherAreaLine);
    DDX_Control(pDX, IDC_SPIRIT_LEVEL, m_staSpiritLevel);
    DDX_Control(pDX, IDC_SPIRIT_BAR, m_prgSpirit);
    DDX_Control(pDX, IDC_SPIRIT_EXP, m_staSpiritExp);
    DDX_Control(pDX, IDC_SPIRIT_BG, m_imgSpiritBack);
    DDX_Control(pDX, IDC_PERSON_TEXT1, m_staPersonText1);
    DDX_Control(pDX, IDC_PERSON_TEXT2, m_staPersonText2);
}

void CDlgViewEquip::PreSetParam() {
    CKvDialog::PreSetParam();
    // The bar runs from 0 to 100 because RefreshSpiritView puts a percentage into it.
    m_prgSpirit.PreSetParam(0, 100, 1, 0, nullptr);
    m_imgBack.SetIconStyle("RoleVrBG", 2, -1, nullptr);
    m_imgSpiritBack.SetIconStyle("Equip_Baby3BG", 2, -1, nullptr);
}

void CDlgViewEquip::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    // Turning is done while a turn button is held, in Show.
    for (int nId : {IDC_NOTHING, IDC_TURN_LEFT, IDC_TURN_RIGHT}) PushMsgMap(WM_COMMAND, nId, [] {});
    PushMsgMap(WM_COMMAND, IDC_CREATURES, &CDlgViewEquip::OnBtnCreatures);
    PushMsgMap(WM_COMMAND, IDC_POWER_ANALYSIS, [] { GetBattlePowerManager()->QueryViewedDetail(); });
    PushMsgMap(WM_COMMAND, IDC_ADD_CONTACT, &CDlgViewEquip::OnBtnAddContact);
    PushMsgMap(WM_COMMAND, IDC_PERSON, &CDlgViewEquip::OnBtnPersonView);
    PushMsgMap(WM_COMMAND, IDC_SPIRIT, &CDlgViewEquip::OnBtnSpiritView);
    PushMsgMap(WM_COMMAND, IDC_APPLY, &CDlgViewEquip::OnBtnApply);
}

BOOL CDlgViewEquip::OnInitDialog() {
    // The backgrounds first, so that everything else draws over them.
    AddCtrl(&m_imgSpiritBack, TRUE);
    AddCtrl(&m_imgBack, TRUE);
    InitEquipSlots(m_imgSlot, s_aSlot, ve::kSlotIconKind);
    for (CKvNoteImage& slot : m_imgSlot) {
        AddCtrl(&slot, TRUE);
        slot.SetWindowTextA("");
    }
    // No icon is named yet; Refresh chooses it from the role's nobility.
    m_imgNobility.SetIconStyle(nullptr, 2, -1, nullptr);
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
             &m_staName, &m_staOwner, &m_staSyndicate, &m_staRank, &m_imgNobility, &m_staStage, &m_staPower,
             &m_staSharedPower, &m_btnPowerAnalysis, &m_btnAddContact, &m_chkCreatures, &m_btnClose, &m_btnNothing,
             &m_btnTurnLeft, &m_btnTurnRight, &m_staPreview, &m_chkPerson, &m_chkSpirit,
             &m_staSpiritEffect, &m_staAreaLine, &m_btnApply, &m_staOtherAreaLine, &m_staSpiritLevel, &m_prgSpirit,
             &m_staSpiritExp, &m_staPersonText1, &m_staPersonText2})
        AddCtrl(p, TRUE);
    m_staPersonText1.SetWindowTextA(GameText(300381));
    m_staPersonText2.SetWindowTextA(GameText(300382));
    // Their template captions only name them.
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staOwner, &m_staSyndicate, &m_staRank, &m_imgNobility,
                                                      &m_staStage, &m_staPower, &m_staSharedPower, &m_imgBack,
                                                      &m_staPreview, &m_staSpiritEffect, &m_staAreaLine,
                                                      &m_staOtherAreaLine, &m_staSpiritLevel, &m_staSpiritExp,
                                                      &m_imgSpiritBack})
        p->SetWindowTextA("");
    // Hidden until Show finds a shared power above 0.
    m_staSharedPower.ShowWindow(SW_HIDE);
    return TRUE;
}

void CDlgViewEquip::SetBoxChecked(BOOL bChecked) { m_chkCreatures.SetChecked(bChecked ? 1 : 0); }

void CDlgViewEquip::Refresh() {
    // Hidden first, so that the line of the player viewed before does not linger; Show brings it
    // back if there is a shared power now.
    m_staSharedPower.ShowWindow(SW_HIDE);
    // The effect of the set viewed before comes off here, ahead of the early return, and goes on
    // again below only for a complete set.
    DelWindowEffect(&m_imgBack, nullptr);
    CDummy& viewed = Viewed();
    // The second function tests the last decimal digit of the type id: 410304 passes and 410309
    // does not. The result decides whether the background gets its effect below.
    const bool bComplete = FillEquipSlots(
        m_imgSlot, s_aSlot, [&viewed](int nPosition) { return viewed.GetEquipment(nPosition); },
        [](const CItem& item) { return item.GetTypeID() % 10 == 4; });
    const char* pszName = viewed.GetName();
    m_staName.SetWindowTextA(pszName);
    // A player found under either friend lookup or among the contacts is already known, so the add
    // button is hidden.
    const bool bKnown = g_objHero.GetFriendByName(pszName, 0) || g_objHero.GetFriendByName(pszName, 1) ||
                        g_objHero.GetContactByName(pszName);
    m_btnAddContact.ShowWindow(bKnown ? SW_HIDE : SW_SHOW);
    CPlayer* pRole = ViewedRole();
    // Everything above needs only the copy in the dummy; the rest reads the role itself and is
    // left out when none is found.
    if (!pRole) return;
    BuildSpiritPreview(pRole);
    const char* pszStage = pRole->GetXiuZhenName();
    m_staStage.SetWindowTextA(pszStage ? pszStage : "");
    if (CSyndicateManager* pSyn = pRole->GetSynMgr()) {
        const char* pszSyn = pSyn->GetSynName();
        // A name equal to the text kTextNone counts as no name, and the line is emptied; the rank
        // below is treated the same way.
        m_staSyndicate.SetWindowTextA(pszSyn && std::strcmp(pszSyn, GameText(ve::kTextNone)) != 0 ? pszSyn : "");
        const char* pszRank = nullptr;
        // With a syndicate id of 0 no rank is asked for, the pointer stays null and the rank line
        // is emptied.
        if (pSyn->GetSynId() != 0)
            pszRank = QueryRankName(pSyn->GetRank(), static_cast<int>(g_objHero.GetOtherRoleValue(ve::EXTRA_SYN_TYPE)));
        m_staRank.SetWindowTextA(pszRank && std::strcmp(pszRank, GameText(ve::kTextNone)) != 0 ? pszRank : "");
    }
    const platform::data::CNobilityInfo* pNobility = nullptr;
    if (IRoleDataEx* pData = RoleDataQueryEx()) pNobility = pData->QueryInfo03(static_cast<int>(pRole->GetRoleDataKey()));
    // InsigniaNoble01 is the fallback when the role data gives no nobility.
    m_imgNobility.SetIcon(pNobility ? pNobility->strInsignia.c_str() : "InsigniaNoble01", 0, 0, 0, 0);
    if (bComplete) AddWindowEffect(&m_imgBack, MasterWorkEffect(pRole->GetProfession(), "MasterWork03"), 1, false);
    CBattlePowerManager* pPower = GetBattlePowerManager();
    // The power comes from the battle power manager and not from the role, so it has to be there
    // before Refresh runs. The kept copy is set back to 0 when the window is hidden.
    m_nBattlePower = pPower->GetOtherBattleValue();
    char szText[256];
    std::snprintf(szText, sizeof szText, "%s%d", GameText(ve::kTextPower), m_nBattlePower);
    m_staPower.SetWindowTextA(szText);
    const int nHeroPower = pPower->GetTotalPower();
    // The colour compares the player with the hero: against a hero of 300, a power of 320 is red,
    // 300 white and 280 green.
    m_staPower.SetFontColor(m_nBattlePower > nHeroPower    ? 0xFFFF0000
                            : m_nBattlePower == nHeroPower ? 0xFFFFFFFF
                                                           : 0xFF00FF00);
    // Each refresh that gets this far adds a chat line, so calling Refresh again for the same
    // player repeats it.
    if (FormatGameText(szText, sizeof szText, GameText(ve::kTextViewed), {pszName}))
        g_objChatMsgManager.AddMsg(szText, ve::kChatChannel, ve::kChatRed, 0, 0, 0);
    UpdateSpiritBackground();
}

void CDlgViewEquip::BuildSpiritPreview(const CPlayer* pRole) {
    if (!pRole) return;
    IClientDataMgr* pData = QueryClientDataMgr();
    // The braces give the fields defined values even when there is no data manager to fill them.
    platform::data::CSpiritLookInfo look{};
    // Another player's spirit look is not told to the client: the base look.
    if (pData) pData->GetTable87()->GetSpiritLook(pRole->GetProfessionSort(), 0, GetLuckTerraMgr()->GetLevel(), look);
    m_dummy.SetAppearance(static_cast<int>(look.idLook), static_cast<int>(look.idHair), 0, 0, 0);
    m_dummy.SetAlpha(look.nValue4);
    // The effects of the look before are cleared ahead of the new body name, so that they do not
    // carry over to another profession.
    m_dummy.ResetBodyEffects();
    m_dummy.SetBodyName(look.strEffect.c_str());
}

void CDlgViewEquip::UpdateSpiritBackground() {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    // Looks only in the map's player set, without the fallback of ViewedRole, and keeps the
    // present background when the role is not there.
    const CPlayer* pRole = pSet ? pSet->GetPlayer(Viewed().GetCopiedId(), FALSE) : nullptr;
    if (!pRole) return;
    if (m_imgSpiritBack.HasIcon()) m_imgSpiritBack.ClearIcon();
    // The four values are matched exactly: 10 and 20 share one background, 30 and 40 another, and
    // any other profession gets RoleVrBG.
    const int nProfession = pRole->GetProfession();
    const char* pszBack = nProfession == 10 || nProfession == 20   ? "Equip_Baby3BG"
                          : nProfession == 30 || nProfession == 40 ? "Equip_Baby4BG"
                                                                   : "RoleVrBG";
    m_imgSpiritBack.SetIcon(pszBack, 0, 0, 0, 0);
}

// Writes the owner line and recolours the name, or does nothing when the viewed copy has no owner.
// It has to run after the window is shown, because WindowProc empties the owner line at that
// moment.
void CDlgViewEquip::RefreshOwnerLine() {
    const char* pszOwner = Viewed().GetOwnerName();
    if (!pszOwner || !*pszOwner) return;
    char szText[256];
    FormatGameText(szText, sizeof szText, GameText(ve::kTextOwner), {pszOwner});
    m_staOwner.SetWindowTextA(szText);
    DWORD dwColour = 0xFFFFFF;
    unsigned uRead = 0;
    // The colour is stored as hexadecimal text: "ff8000" reads as 0xFF8000. If it cannot be read,
    // the name becomes white.
    if (std::sscanf(GameText(ve::kTextOwnerColour), "%x", &uRead) == 1) dwColour = uRead;
    m_staName.SetFontColor(dwColour);
}

void CDlgViewEquip::ApplyView() {
    // One flag sets both groups to opposite states, so the controls of the two views are not shown
    // together.
    const int nPerson = m_bSpiritMode ? SW_HIDE : SW_SHOW;
    const int nSpirit = m_bSpiritMode ? SW_SHOW : SW_HIDE;
    for (CKvNoteImage& slot : m_imgSlot) slot.ShowWindow(nPerson);
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staPersonText1, &m_staPersonText2, &m_staRank,
                                                                   &m_staSyndicate, &m_imgBack})
        p->ShowWindow(nPerson);
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staSpiritEffect, &m_staAreaLine, &m_btnApply,
                                                                   &m_staOtherAreaLine, &m_staSpiritExp,
                                                                   &m_staSpiritLevel, &m_prgSpirit, &m_imgSpiritBack})
        p->ShowWindow(nSpirit);
    // Has to come last: the apply button and the area lines were just shown with their group, and
    // this hides them again when there is no area to tell of.
    RefreshSpiritView();
}

void CDlgViewEquip::RefreshSpiritView() {
    // In the person view nothing may be done here, since the code below shows controls which that
    // view keeps hidden.
    if (!m_bSpiritMode) return;
    CLuckTerraMgr* pLuck = GetLuckTerraMgr();
    const LuckTerraInfo* pArea = pLuck->GetTarget();
    const LuckTerraInfo* pOther = pLuck->GetTargetLink();
    // Applying makes sense only with a linked target, so the button follows pOther and not the
    // area itself.
    m_btnApply.ShowWindow(pOther ? SW_SHOW : SW_HIDE);
    const char* pszViewed = Viewed().GetName();
    char szText[1024];
    if (pArea) {
        const char* pszBase = GetGuideManager()->GetStrData(static_cast<int>(ve::kTextBaseSpeed));
        const int nBase = pszBase ? std::atoi(pszBase) : 0;
        // Multiplied before dividing, because 30 / 100 alone would be 0 in whole numbers. A base
        // of 150 with a bonus of 30 percent gives 150 + 30 * 150 / 100 = 195.
        const int nSpeed = nBase + pLuck->GetBonusPercent() * nBase / 100;
        // The text for another area takes strText3 as an extra argument after the name, so each
        // argument list fits only its own text.
        if (pLuck->IsTargetAreaSame())
            FormatGameText(szText, sizeof szText, GameText(ve::kTextSameArea),
                           {pszViewed, ve::Name(pArea->strText2), pArea->nPosX, pArea->nPosY,
                            ve::Name(pArea->strText1), nSpeed});
        else
            FormatGameText(szText, sizeof szText, GameText(ve::kTextOtherArea),
                           {pszViewed, ve::Name(pArea->strText3), ve::Name(pArea->strText2), pArea->nPosX,
                            pArea->nPosY, ve::Name(pArea->strText1), nSpeed});
        m_staAreaLine.SetWindowTextA(szText);
        m_staAreaLine.ShowWindow(SW_SHOW);
        // Tested first, so that repeated refreshes do not add the same effect again.
        if (!m_staSpiritEffect.TestFgEffect("lucky_terra")) m_staSpiritEffect.AddFgEffect("lucky_terra", 0, 1);
        // The second line needs both a differing area and a linked target to describe; if either
        // is lacking, it is hidden.
        if (pLuck->IsTargetAreaDifferent() && pOther) {
            FormatGameText(szText, sizeof szText, GameText(ve::kTextPlayerArea),
                           {pszViewed, ve::Name(pOther->strText2), pOther->nPosX, pOther->nPosY,
                            pOther->GetBonusPercent(), ve::Name(pOther->strText1), pOther->nValue6,
                            static_cast<int>(pOther->dwData)});
            m_staOtherAreaLine.SetWindowTextA(szText);
            m_staOtherAreaLine.ShowWindow(SW_SHOW);
        } else {
            m_staOtherAreaLine.ShowWindow(SW_HIDE);
        }
    } else {
        // Without a target the effect and both area lines go, while the level and the progress
        // below are written in either case.
        if (m_staSpiritEffect.TestFgEffect("lucky_terra")) m_staSpiritEffect.DeleteFgEffect("lucky_terra");
        m_staAreaLine.ShowWindow(SW_HIDE);
        m_staOtherAreaLine.ShowWindow(SW_HIDE);
    }
    FormatGameText(szText, sizeof szText, GameText(ve::kTextSpiritLevel), {pLuck->GetLevel()});
    m_staSpiritLevel.SetWindowTextA(szText);
    const int nPercent = pLuck->GetPointsPercent();
    FormatGameText(szText, sizeof szText, GameText(ve::kTextSpiritExp), {nPercent});
    m_staSpiritExp.SetWindowTextA(szText);
    // The bar gets the same percentage as the text, so the two agree.
    m_prgSpirit.m_nValue = nPercent;
    UpdateViewAction();
}

void CDlgViewEquip::UpdateViewAction() {
    if (!m_bSpiritMode) return;
    // Show holds back the vigourabsorb effect by the same GetAbsorbed test, so the figure's action
    // and the effect stay in step.
    const int nAction = GetLuckTerraMgr()->GetAbsorbed() ? ve::kActionResting : ve::kActionAbsorbing;
    m_dummy.SetAction(g_objHero.GetRoleData(nAction), ve::kSpiritDirection);
}

void CDlgViewEquip::OnBtnCreatures() {
    // The pets are asked for only when the box has been ticked; the command goes out on unticking
    // as well.
    if (m_chkCreatures.GetCheckValue() == 1) g_objHero.QueryViewedPets(Viewed().GetCopiedId());
    PostCmd(ve::kCmdCreatures, 0);
}

void CDlgViewEquip::OnBtnAddContact() {
    char szName[33] = "";
    // The returned string lives until the call ends, so its characters are still there while they
    // are copied. A name longer than 32 characters is cut to fit.
    std::snprintf(szName, sizeof szName, "%s", m_staName.GetWindowTextString().c_str());
    g_objHero.AddContactPerson(szName);
}

void CDlgViewEquip::OnBtnPersonView() {
    // Set before ApplyView, which reads the flag to decide which controls to show. The two boxes
    // are then set by hand, so that they act as a pair with one ticked.
    m_bSpiritMode = 0;
    ApplyView();
    m_chkPerson.SetChecked(1);
    m_chkSpirit.SetChecked(0);
}

void CDlgViewEquip::OnBtnSpiritView() {
    // The mirror of OnBtnPersonView: ApplyView also writes the spirit lines and sets the dummy's
    // action, because the flag is already 1.
    m_bSpiritMode = 1;
    ApplyView();
    m_chkPerson.SetChecked(0);
    m_chkSpirit.SetChecked(1);
}

void CDlgViewEquip::OnBtnApply() {
    GetLuckTerraMgr()->SendNameRequest4(Viewed().GetName());
    // The mark for this player and request kind is cleared after the request is sent; without a
    // helper only this step is left out.
    if (CRelationRequestHelper* pHelper = GetRelationRequestHelper())
        pHelper->OwnedCache().ClearMark(Viewed().GetCopiedId(), ve::kApplyKind);
}

BOOL CDlgViewEquip::Show() {
    CKvDialog::Show();
    // The base class draws in any case, but the preview and the effects are for a visible window
    // only.
    if (!IsWindowVisible()) return TRUE;
    CBattlePowerManager* pPower = GetBattlePowerManager();
    // Read on each pass, so a value that comes in after Refresh still gets its line. A value of 0
    // does not hide the line here; Refresh does that.
    if (const int nShared = pPower->GetOtherPower(); nShared > 0) {
        char szText[256];
        FormatGameText(szText, sizeof szText, GameText(ve::kTextShared), {nShared});
        m_staSharedPower.SetWindowTextA(szText);
        if (!m_staSharedPower.IsWindowVisible()) m_staSharedPower.ShowWindow(SW_SHOW);
    }
    // Both previews use this one angle, so changing the view keeps the direction. It goes back to
    // 0 when the window is shown.
    m_fAngle += PreviewTurnStep(m_dwLastTick, IsCursorInWindow(&m_btnTurnLeft), IsCursorInWindow(&m_btnTurnRight));
    RECT rc{};
    m_staPreview.GetWindowRect(&rc);
    if (m_bSpiritMode)
        m_dummy.Show(rc.left, rc.top, ve::kSpiritScale, ve::kPreviewHeight, static_cast<int>(m_fAngle), TRUE);
    else
        Viewed().Show(rc.left, rc.top, ve::kPersonScale, ve::kPreviewHeight, static_cast<int>(m_fAngle), TRUE);
    if (IsBlessed()) {
        IGameDataSet* pData = GameDataSetQuery();
        CDiZarMgr* pMgr = GetGuiMgr();
        platform::data::IDataAni* pAni =
            pData ? pData->GetDataAni(pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani", "GodBless", 1, 30000)
                  : nullptr;
        const int nFrames = pAni ? pAni->GetFrameAmount() : 0;
        if (nFrames <= 0) return FALSE;
        RECT rcBless{};
        m_btnGodBless.GetWindowRect(&rcBless);
        // The frame follows the clock and changes each 100 ms: with 8 frames, a time of 1250 gives
        // 12 % 8 = frame 4. A single frame needs no clock.
        const int nFrame = nFrames > 1 ? static_cast<int>(timeGetTime() / 100 % static_cast<DWORD>(nFrames)) : 0;
        pAni->Show(nFrame, rcBless.left, rcBless.top, 0, 0);
    }
    const DWORD dwNow = timeGetTime();
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFF00 to 0x100 it is 512
    // ms. Showing the window sets the tick, so the first effect comes more than ten minutes after
    // that.
    if (dwNow - m_dwEffectTick > ve::kVigourMs && !GetLuckTerraMgr()->GetAbsorbed()) {
        m_dwEffectTick = dwNow;
        m_staSpiritEffect.AddFgEffect("vigourabsorb", 0, 1);
    }
    return TRUE;
}

void CDlgViewEquip::ShowFlyTip() {
    CKvDialog::ShowFlyTip();
    if (!IsWindowVisible()) return;
    if (IsBlessed() && IsCursorInWindow(&m_btnGodBless)) {
        // The font size measures the tip box: 34 characters by 6 lines plus margins. A font of 6
        // by 12 gives 34 * 6 + 15 = 219 by 6 * 12 + 10 = 82.
        CMySize size{};
        CMyBitmap::GetFontSize(size);
        RECT rc{};
        m_btnGodBless.GetWindowRect(&rc);
        IGameDataSet* pData = GameDataSetQuery();
        CDiZarMgr* pMgr = GetGuiMgr();
        if (platform::data::IDataAni* pBox =
                pData ? pData->GetDataAni(pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani", "DialogNorMsg", 1, 30000)
                      : nullptr)
            pBox->ShowEx(0, rc.right + 10, rc.bottom, nullptr, 34 * size.iWidth + 15, 6 * size.iHeight + 10, 0, 0);
        // Drawn after the box so that the text lies on it, starting 10 to the right of its left
        // edge and 5 below its top. The six lines match the height reckoned above.
        for (int i = 0; i < 6; ++i)
            CMyBitmap::ShowString(rc.right + 20, rc.bottom + 5 + i * size.iHeight, 0xFFFFFF,
                                  GameText(ve::kTextBlessFirst + static_cast<DWORD>(i)), nullptr, 0, 0,
                                  _TEXT_STYLE_NORMAL, 0xFF000000);
    }
    // Show reveals this line only for a power above 0, so its visibility also tells that there is
    // something to explain.
    if (m_staSharedPower.IsWindowVisible() && IsCursorInWindow(&m_staSharedPower)) {
        const int nShared = GetBattlePowerManager()->GetOtherPower();
        const char* pszViewed = Viewed().GetName();
        char szTip[256];
        // The sharer's name is put into the tip when the hero has one; otherwise a text without
        // that name is used.
        if (const char* pszSharer = g_objHero.GetPowerSharerName())
            FormatGameText(szTip, sizeof szTip, GameText(ve::kTextSharer), {pszViewed, pszSharer, nShared});
        else
            FormatGameText(szTip, sizeof szTip, GameText(ve::kTextSharedTip), {pszViewed, nShared});
        RECT rc{};
        m_staSharedPower.GetWindowRect(&rc);
        ShowNormalMsgBox(szTip, rc.left, rc.top, 12, 0xFFFFFF, 0);
    }
}

LRESULT CDlgViewEquip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            // Emptied at each showing, so that a player without an owner does not keep the line of
            // the one before.
            m_staOwner.SetWindowTextA("");
            m_fAngle = 0.0f;
            // Starts the turning afresh, so that the time the window spent hidden is not counted
            // as turning time.
            m_dwLastTick = 0;
            m_chkCreatures.SetChecked(0);
            PostCmd(ve::kCmdShown, 0);
            m_dwEffectTick = timeGetTime();
            // Hiding sets the mode back to 0, so the window opens on the person view unless the
            // spirit page was asked for beforehand. The request is then cleared and works for one
            // opening only.
            if (m_bSpiritPageRequested) m_bSpiritMode = 1;
            m_bSpiritPageRequested = FALSE;
            ApplyView();
            // ApplyView leaves the two boxes alone, so they are brought into line with the mode
            // here.
            m_chkPerson.SetChecked(m_bSpiritMode ? 0 : 1);
            m_chkSpirit.SetChecked(m_bSpiritMode ? 1 : 0);
        } else {
            // Id 0 takes the place of the viewed player, so Refresh must not count on the dummy
            // again until another player is copied.
            Viewed().CopyPlayer(0, FALSE, 0, 0);
            PostCmd(ve::kCmdHidden, 0);
            // Set back before ApplyView, so that the controls are already those of the person view
            // at the next opening.
            m_bSpiritMode = 0;
            ApplyView();
            m_nBattlePower = 0;
        }
    } else if (message == WM_COMMAND) {
        // The Enter key comes in as IDOK and is taken here, so that the dialog's default handling
        // does not close the window.
        if (LOWORD(wParam) == IDOK) return 1;
        if (LOWORD(wParam) == IDCANCEL) {
            // The Escape key comes in as IDCANCEL and hides the window like the close button, so
            // the clean-up for hiding above runs for both.
            ShowWindow(SW_HIDE);
            return 1;
        }
    } else if (message == WM_MY_MESSAGE && wParam == SLOT_DRAG_START) {
        // Stored before the command is posted, so that the drag data is in place when the command
        // is handled.
        m_nDragData = static_cast<int>(lParam);
        PostCmd(ve::kCmdDragStart, ve::kDataDragSource);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgViewEquip::OnEvent(int nEvent) {
    const BOOL bResult = CKvDialog::OnEvent(nEvent);
    // Can be called in either view, since RefreshSpiritView returns at once in the person view;
    // ApplyView writes the lines when the spirit view is opened.
    if (nEvent == ve::kEventSpiritArea) RefreshSpiritView();
    return bResult;
}
