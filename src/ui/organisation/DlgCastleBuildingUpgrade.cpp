/*
 * Shows the castle's buildings grouped by kind and, for the selected one, its details and what the
 * next level asks for. Refresh rebuilds the list from the castle manager; a chosen row leads
 * through BuildingOfRow to ShowDetails, which stores m_idSelected and ends in ShowNextLevel. The
 * button handlers look the building up again from that id instead of keeping a pointer.
 * SelectBuilding lets other code choose by id, which holds until the player picks a row or the
 * window is shown or hidden. Show draws the two pictures and the effect on each call while the
 * page is visible.
 */
#include "ui/organisation/DlgCastleBuildingUpgrade.h"

#include <cstring>

#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/ui/Messages.h"
#include "social/CastleManager.h"
#include "ui/organisation/CastleWindowKit.h"

namespace {

constexpr DWORD kTextRowLevel = 160809, kTextRequiredLevel = 160810;
constexpr DWORD kTextCanUpgrade = 160797, kTextRefused = 160822, kTextTopLevelBuilding = 160931;
constexpr DWORD kTextNextEffect = 160823, kTextRequiredBuilding = 160824, kTextEffectValue = 160923;
constexpr DWORD kTextNoBuilding = 10075, kTextTooFar = 145910;
// Decides both whether the enter button appears and whether OnEnter acts.
constexpr BYTE kFlagEnterable = 0x01;
constexpr int kArrivalUpgrade = 4;
// The index given to GetCastleData; the value found there is compared with the castle level the
// next building level requires.
constexpr int kCastleLevelValue = 3;

// What the castle manager keeps of a building, by the names of this page.
const char* KindText(const CastleBuildingInfo& b) { return b.pszText2; }
const char* EffectText(const CastleBuildingInfo& b) { return b.pszText3; }
BYTE Flags(const CastleBuildingInfo& b) { return b.ucTypeByte[0]; }
int Level(const CastleBuildingInfo& b) { return b.GetKeyByte(); }
BYTE Usable(const CastleBuildingInfo& b) { return b.ucTypeByte[2]; }
int EffectValue(const CastleBuildingInfo& b) { return static_cast<int>(b.dwTypeValue1); }

using castlewnd::IsOwner;
using castlewnd::IsShownCastle;
using castlewnd::kListRowMessage;
using castlewnd::kTextGroupCount;
using castlewnd::kTextLevel;
using castlewnd::kTextNoWay;

// FALSE means that no walk began; OnGoTo and OnUpgrade answer it with the red no-way line.
BOOL WalkToBuilding(const CastleBuildingInfo& b) {
    return GetCastleManager()->WalkToCell(0, CMyPos{b.nPosX, b.nPosY});
}

}  // namespace

void CDlgCastleBuildingUpgrade::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_lstBuilding);
    DDX_Control(pDX, IDC_SLIDER, m_sldList);
    DDX_Control(pDX, IDC_PICTURE, m_imgPicture);
    DDX_Control(pDX, IDC_NEXT_PICTURE, m_imgNextPicture);
    DDX_Control(pDX, IDC_DIVIDER, m_imgDivider);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_KIND_LABEL, m_staKindLabel);
    DDX_Control(pDX, IDC_KIND, m_staKind);
    DDX_Control(pDX, IDC_LEVEL_LABEL, m_staLevelLabel);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_EFFECT_LABEL, m_staEffectLabel);
    DDX_Control(pDX, IDC_EFFECT, m_staEffect);
    DDX_Control(pDX, IDC_EFFECT_VALUE, m_staEffectValue);
    DDX_Control(pDX, IDC_UPGRADE_TITLE, m_staUpgradeTitle);
    DDX_Control(pDX, IDC_STATE, m_staState);
    DDX_Control(pDX, IDC_NEXT_LEVEL_LABEL, m_staNextLevelLabel);
    DDX_Control(pDX, IDC_NEXT_LEVEL, m_staNextLevel);
    DDX_Control(pDX, IDC_NEXT_EFFECT_LABEL, m_staNextEffectLabel);
    DDX_Control(pDX, IDC_NEXT_EFFECT, m_staNextEffect);
    DDX_Control(pDX, IDC_CASTLE_LEVEL_LABEL, m_staCastleLevelLabel);
    DDX_Control(pDX, IDC_CASTLE_LEVEL, m_staCastleLevel);
    DDX_Control(pDX, IDC_BUILDING_LABEL, m_staBuildingLabel);
    DDX_Control(pDX, IDC_BUILDING, m_staBuilding);
    DDX_Control(pDX, IDC_GOLD_LABEL, m_staGoldLabel);
    DDX_Control(pDX, IDC_GOLD, m_staGold);
    DDX_Control(pDX, IDC_STONE_LABEL, m_staStoneLabel);
    DDX_Control(pDX, IDC_STONE, m_staStone);
    DDX_Control(pDX, IDC_WOOD_LABEL, m_staWoodLabel);
    DDX_Control(pDX, IDC_WOOD, m_staWood);
    DDX_Control(pDX, IDC_UPGRADE, m_btnUpgrade);
    DDX_Control(pDX, IDC_GOTO, m_btnGoTo);
    DDX_Control(pDX, IDC_ENTER, m_btnEnter);
    DDX_Control(pDX, IDC_USE, m_btnUse);
}

void CDlgCastleBuildingUpgrade::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgPicture.SetBackGroundAni("alc_mapk");
    m_imgNextPicture.SetBackGroundAni("alc_mapk");
    m_imgDivider.SetBackGroundAni("alc_division3");
    m_sldList.PreSetParam(100, 1);
    m_lstBuilding.PreSetParam(1, nullptr, nullptr, 0, 0, &m_sldList);
    m_lstBuilding.SetSkin("alc_but_+-");
}

BOOL CDlgCastleBuildingUpgrade::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
             &m_lstBuilding, &m_sldList, &m_imgPicture, &m_imgNextPicture, &m_imgDivider, &m_staName, &m_staKindLabel,
             &m_staKind, &m_staLevelLabel, &m_staLevel, &m_staEffectLabel, &m_staEffect, &m_staEffectValue,
             &m_staUpgradeTitle, &m_staState, &m_staNextLevelLabel, &m_staNextLevel, &m_staNextEffectLabel,
             &m_staNextEffect, &m_staCastleLevelLabel, &m_staCastleLevel, &m_staBuildingLabel, &m_staBuilding,
             &m_staGoldLabel, &m_staGold, &m_staStoneLabel, &m_staStone, &m_staWoodLabel, &m_staWood, &m_btnUpgrade,
             &m_btnGoTo, &m_btnEnter, &m_btnUse})
        AddCtrl(p);
    // These captions are written once, because Clear empties just the value texts. A caption added
    // to Clear would stay blank afterwards.
    const std::pair<CKvStatic*, DWORD> aLabel[] = {
        {&m_staKindLabel, 160793},       {&m_staLevelLabel, 160794},      {&m_staEffectLabel, 160795},
        {&m_staUpgradeTitle, 160796},    {&m_staNextLevelLabel, 160798},  {&m_staNextEffectLabel, 160799},
        {&m_staCastleLevelLabel, 160800}, {&m_staBuildingLabel, 160801}, {&m_staGoldLabel, 160802},
        {&m_staStoneLabel, 160803},      {&m_staWoodLabel, 160805}};
    for (const auto& label : aLabel) label.first->SetWindowTextA(GameText(label.second));
    // The colours are hexadecimal numbers kept in the text table. They are read here, so the first
    // Refresh has to come after the dialog is initialised.
    m_dwGroupColor = GameTextHex(160862);
    m_dwCountColor = GameTextHex(160863);
    m_dwNameColor = GameTextHex(160864);
    m_dwLevelColor = GameTextHex(160865);
    m_dwMetColor = GameTextHex(160868);
    return TRUE;
}

void CDlgCastleBuildingUpgrade::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_ENTER, &CDlgCastleBuildingUpgrade::OnEnter);
    PushMsgMap(WM_COMMAND, IDC_GOTO, &CDlgCastleBuildingUpgrade::OnGoTo);
    PushMsgMap(WM_COMMAND, IDC_UPGRADE, &CDlgCastleBuildingUpgrade::OnUpgrade);
    PushMsgMap(WM_COMMAND, IDC_USE, &CDlgCastleBuildingUpgrade::OnUse);
}

// Leaves out the enter and use buttons: Clear hides them and ShowDetails decides on them for each
// building.
void CDlgCastleBuildingUpgrade::ShowListGroup(BOOL bShow) {
    const int nShow = bShow ? SW_SHOW : SW_HIDE;
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{
             &m_sldList, &m_lstBuilding, &m_imgPicture, &m_staName, &m_staKindLabel, &m_staKind, &m_staLevelLabel,
             &m_staLevel, &m_staEffectLabel, &m_staEffect, &m_staEffectValue, &m_staUpgradeTitle, &m_staState})
        p->ShowWindow(nShow);
}

void CDlgCastleBuildingUpgrade::ShowUpgradeGroup(BOOL bShow) {
    const int nShow = bShow ? SW_SHOW : SW_HIDE;
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{
             &m_imgNextPicture, &m_staNextLevelLabel, &m_staNextLevel, &m_staNextEffectLabel, &m_staNextEffect,
             &m_staCastleLevelLabel, &m_staCastleLevel, &m_staBuildingLabel, &m_staBuilding, &m_staStoneLabel,
             &m_staStone, &m_staGoldLabel, &m_staGold, &m_staWoodLabel, &m_staWood, &m_btnGoTo, &m_btnUpgrade})
        p->ShowWindow(nShow);
    // Overrides what the loop did for this button, so that a visitor does not get it.
    // ShowNextLevel may still hide it from the owner.
    m_btnUpgrade.ShowWindow(bShow && IsOwner() ? SW_SHOW : SW_HIDE);
}

// Clears what is displayed and the selected id, but keeps m_nSelectedRow and the pending
// selection, from which Refresh restores the choice. With m_idSelected at 0 the button handlers do
// nothing, and with the picture types at 0 ShowPicture draws nothing.
void CDlgCastleBuildingUpgrade::Clear() {
    for (CKvStatic* p : {&m_staName, &m_staKind, &m_staLevel, &m_staEffect, &m_staEffectValue, &m_staState,
                         &m_staNextLevel, &m_staNextEffect, &m_staCastleLevel, &m_staBuilding, &m_staGold,
                         &m_staStone, &m_staWood})
        p->SetWindowTextA("");
    m_lstBuilding.ClearGroups();
    m_lstBuilding.Refresh();
    m_idSelected = 0;
    m_idPictureType = 0;
    m_idNextPictureType = 0;
    m_btnEnter.ShowWindow(SW_HIDE);
    m_btnUse.ShowWindow(SW_HIDE);
    ShowListGroup(FALSE);
    ShowUpgradeGroup(FALSE);
}

void CDlgCastleBuildingUpgrade::Refresh() {
    Clear();
    CCastleManager* pCastle = GetCastleManager();
    // Groups role ids by kind text; within a group they keep the manager's order.
    m_mapGroup.clear();
    for (int i = 0; i < pCastle->GetBuildingAmount(); ++i) {
        const CastleBuildingInfo* pBuilding = pCastle->GetBuildingByIndex(i);
        m_mapGroup[KindText(*pBuilding)].push_back(pBuilding->idRole);
    }
    ShowListGroup(TRUE);
    // A castle without buildings still shows the whole page, with its value texts empty.
    if (m_mapGroup.empty()) {
        ShowUpgradeGroup(TRUE);
        return;
    }
    // nRow counts headings and buildings alike, as the list's row numbers do. With groups of 2 and
    // 1 buildings the headings are rows 0 and 3, the buildings rows 1, 2 and 4, and nRow ends at
    // 5.
    int nRow = 0, nPendingRow = -1;
    for (const auto& group : m_mapGroup) {
        const std::string strGroup =
            group.first + " " + castlewnd::Text(kTextGroupCount, {static_cast<int>(group.second.size())});
        const int nGroup = m_lstBuilding.AddGroup(strGroup.c_str(), TRUE);
        m_lstBuilding.SetGroupColor(nGroup, m_dwGroupColor);
        ++nRow;
        for (OBJID idBuilding : group.second) {
            const CastleBuildingInfo* pBuilding = pCastle->GetBuilding(idBuilding);
            const std::string strRow =
                std::string(pBuilding->pszText1) + " " + castlewnd::Text(kTextRowLevel, {Level(*pBuilding)});
            const int nSub = m_lstBuilding.AddSubRow(nGroup, strRow.c_str(), m_dwNameColor, 0, 0, FALSE);
            // The id stored with the row is the way back from a row to its building, used by
            // BuildingOfRow.
            m_lstBuilding.SetSubItemData(nGroup, nSub, idBuilding);
            int nReason = 0;
            // The arrow marks buildings that could be upgraded now; the reason for a refusal is
            // not used here.
            if (pCastle->CanUpgradeBuilding(idBuilding, nReason)) m_lstBuilding.SetSubRowIcon(nGroup, nSub, "alc_jiantou");
            if (idBuilding == m_idPending) nPendingRow = nRow;
            ++nRow;
        }
    }
    m_lstBuilding.Refresh();
    // An id that is not in the castle selects the row after the last one.
    if (m_bPendingSelect) m_nSelectedRow = nPendingRow >= 0 ? nPendingRow : nRow;
    // While a selection by id is pending, the row is worked out anew at each Refresh and follows
    // the building when rows shift. Otherwise the old row number is used again, whichever building
    // now stands there.
    m_lstBuilding.SetCurSel(m_nSelectedRow);
    // A heading or a row outside the list gives no building, and the details stay as Clear left
    // them.
    if (const CastleBuildingInfo* pBuilding = BuildingOfRow(m_nSelectedRow)) ShowDetails(*pBuilding);
}

const CastleBuildingInfo* CDlgCastleBuildingUpgrade::BuildingOfRow(int nRow) {
    int nGroup = 0, nSub = 0;
    // A negative sub index is a group heading, which has no building behind it.
    if (!m_lstBuilding.RowToItem(nRow, nGroup, nSub) || nSub < 0) return nullptr;
    return GetCastleManager()->GetBuilding(m_lstBuilding.GetSubItemData(nGroup, nSub));
}

// Looked up at each use, so a building that has left the castle is not reached through an old
// pointer. The callers must check for null.
const CastleBuildingInfo* CDlgCastleBuildingUpgrade::SelectedBuilding() const {
    return m_idSelected != 0 ? GetCastleManager()->GetBuilding(m_idSelected) : nullptr;
}

void CDlgCastleBuildingUpgrade::SelectBuilding(OBJID idBuilding) {
    // Both members must be set before Refresh, which reads them to find the row.
    m_bPendingSelect = true;
    m_idPending = idBuilding;
    Refresh();
}

BOOL CDlgCastleBuildingUpgrade::HasBuilding(OBJID idBuilding) const {
    return IsShownCastle() && GetCastleManager()->GetBuilding(idBuilding) != nullptr;
}

// A null or empty name is ignored. The effect added here is advanced and drawn by Show, so it does
// not move on while the page is hidden.
void CDlgCastleBuildingUpgrade::PlayEffect(const char* pszEffect) {
    if (pszEffect && pszEffect[0] != '\0') m_objEffect.Add(pszEffect);
}

void CDlgCastleBuildingUpgrade::ShowDetails(const CastleBuildingInfo& building) {
    // Shown first because ShowNextLevel, called at the end, takes parts away again: the whole
    // group at the top level, or just the upgrade button on a refusal.
    ShowUpgradeGroup(TRUE);
    m_idSelected = building.idRole;
    m_idPictureType = building.idType;
    m_staName.SetWindowTextA(building.pszText1);
    if (KindText(building)[0] != '\0') m_staKind.SetWindowTextA(KindText(building));
    m_staLevel.SetWindowTextA(castlewnd::Text(kTextLevel, {Level(building)}).c_str());
    if (EffectText(building)[0] != '\0') {
        char szEffect[256] = "";
        // One byte of the zeroed buffer is held back for the terminator.
        CopyDBCSString(szEffect, EffectText(building), sizeof szEffect - 1);
        m_staEffect.SetWindowTextA(szEffect);
    }
    m_staEffectValue.SetWindowTextA(castlewnd::Text(kTextEffectValue, {EffectValue(building)}).c_str());
    // OnEnter tests the same two conditions again, since a click comes later than this drawing.
    m_btnEnter.ShowWindow((Flags(building) & kFlagEnterable) && IsOwner() ? SW_SHOW : SW_HIDE);
    m_btnUse.ShowWindow(Usable(building) && IsOwner() ? SW_SHOW : SW_HIDE);
    ShowNextLevel(building);
}

void CDlgCastleBuildingUpgrade::ShowNextLevel(const CastleBuildingInfo& building) {
    CCastleManager* pCastle = GetCastleManager();
    CastleBuildingInfo next;
    // No type follows the present one, so the building is at its top level. Hiding the group also
    // hides the go-to button, which is still useful there and is therefore shown again.
    if (!pCastle->GetBuildingTypeInfo(building.idType, next)) {
        m_staState.SetWindowTextA(GameText(kTextTopLevelBuilding));
        m_staState.SetFontColor(castlewnd::kTopLevelColor);
        ShowUpgradeGroup(FALSE);
        m_btnGoTo.ShowWindow(SW_SHOW);
        return;
    }
    m_idNextPictureType = next.idType;
    // Written as a first answer; the manager's check at the end of the method replaces the text
    // and colour if it refuses.
    m_staState.SetWindowTextA(GameText(kTextCanUpgrade));
    m_staState.SetFontColor(castlewnd::kTopLevelColor);
    m_staNextLevel.SetWindowTextA(castlewnd::Text(kTextLevel, {Level(next)}).c_str());
    m_staNextEffect.SetWindowTextA(castlewnd::Text(kTextNextEffect, {EffectText(next), EffectValue(next)}).c_str());
    const int nRequired = next.GetRequiredLevel();
    m_staCastleLevel.SetWindowTextA(castlewnd::Text(kTextRequiredLevel, {nRequired}).c_str());
    // The required level itself is enough: with 4 required, a castle of level 3 is shown as short
    // and one of level 4 as met.
    m_staCastleLevel.SetFontColor(pCastle->GetCastleData(kCastleLevelValue) < static_cast<DWORD>(nRequired)
                                      ? castlewnd::kShortColor
                                      : m_dwMetColor);
    CastleBuildingInfo required;
    // The requirement is taken from the building's own base type, not from the next level's
    // record. It is met when the castle has a building that FindBuildingByType accepts for that
    // type and level; without a requirement the "none" text counts as met.
    if (pCastle->GetBuildingTypeData(building.GetBaseType(), required)) {
        m_staBuilding.SetWindowTextA(castlewnd::Text(kTextRequiredBuilding, {required.pszText1, Level(required)}).c_str());
        const bool bStands = pCastle->FindBuildingByType(required.idType, Level(required)) != nullptr;
        m_staBuilding.SetFontColor(bStands ? m_dwMetColor : castlewnd::kShortColor);
    } else {
        m_staBuilding.SetWindowTextA(GameText(kTextNoBuilding));
        m_staBuilding.SetFontColor(m_dwMetColor);
    }
    // The costs of the next level are those the building keeps, which the
    // castle's upgrade check compares with.
    const DWORD dwGold = building.GetCost(0), dwStone = building.GetCost(1), dwWood = building.GetCost(2);
    m_staGold.SetWindowTextA(castlewnd::Thousands(dwGold).c_str());
    m_staGold.SetFontColor(castlewnd::HeroGold() < dwGold ? castlewnd::kShortColor : m_dwMetColor);
    m_staStone.SetWindowTextA(castlewnd::Thousands(dwStone).c_str());
    // Stone is checked against the hero's money through CheckMoney, where a result other than 0
    // means enough; gold and wood are compared directly, and an amount equal to the cost is
    // enough.
    m_staStone.SetFontColor(g_objHero.CheckMoney(dwStone, TRUE) != 0 ? m_dwMetColor : castlewnd::kShortColor);
    m_staWood.SetWindowTextA(castlewnd::Thousands(dwWood).c_str());
    m_staWood.SetFontColor(castlewnd::HeroWood() < dwWood ? castlewnd::kShortColor : m_dwMetColor);
    int nReason = 0;
    // Comes last because the manager has the final word over the single colours above, and because
    // the upgrade button was switched on earlier for the owner. The requirements and the go-to
    // button stay visible, so the player can see what is short.
    if (!pCastle->CanUpgradeBuilding(building.idRole, nReason)) {
        m_staState.SetWindowTextA(GameText(kTextRefused));
        m_staState.SetFontColor(castlewnd::kShortColor);
        m_btnUpgrade.ShowWindow(SW_HIDE);
    }
}

void CDlgCastleBuildingUpgrade::ShowPicture(DWORD idType, const CKvImage& img) {
    platform::data::IDataAni* pAni = idType != 0 ? GetCastleManager()->GetBuildingAni(idType) : nullptr;
    const int nFrames = pAni ? pAni->GetFrameAmount() : 0;
    // No type, no animation or no frames: nothing is drawn.
    if (nFrames <= 0) return;
    RECT rc;
    img.GetWindowRect(&rc);
    // A frame lasts 100 milliseconds: at 1370 ms with 4 frames, 13 % 4 gives frame 1. The clock is
    // shared, so both pictures need no counter of their own.
    const int nFrame = nFrames >= 2 ? static_cast<int>(timeGetTime() / 100 % static_cast<DWORD>(nFrames)) : 0;
    pAni->Show(nFrame, rc.left, rc.top, 255, 0);
}

BOOL CDlgCastleBuildingUpgrade::Show() {
    const BOOL bShown = CKvDialog::Show();
    // Tested after the base class has drawn, so the pictures go on top of the controls, and a
    // hidden page neither draws nor advances its effect.
    if (!IsWindowVisible()) return bShown;
    ShowPicture(m_idPictureType, m_imgPicture);
    ShowPicture(m_idNextPictureType, m_imgNextPicture);
    // The effect stands where the kind text begins, placed through the map.
    RECT rc;
    m_staKind.GetWindowRect(&rc);
    CMyPos pos{rc.left, rc.top};
    // Without a map the screen position of the text is used as it is.
    if (CGameMap* pMap = GetGameMap()) {
        CMyPos world{0, 0};
        pMap->Screen2World(pos.x, pos.y, &world.x, &world.y);
        pMap->World2Screen(world.x, world.y, &pos.x, &pos.y);
    }
    m_objEffect.Process();
    m_objEffect.Show(pos.x, pos.y);
    return bShown;
}

LRESULT CDlgCastleBuildingUpgrade::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kListRowMessage) {
        // A row the player picks replaces a selection made by id, so the next Refresh goes by the
        // row number.
        m_bPendingSelect = false;
        m_nSelectedRow = static_cast<int>(lParam);
        // The list sends -1 for no row; it is stored, but the details shown remain.
        if (m_nSelectedRow != -1)
            if (const CastleBuildingInfo* pBuilding = BuildingOfRow(m_nSelectedRow)) ShowDetails(*pBuilding);
    } else if (message == WM_SHOWWINDOW) {
        // Applies to showing and hiding alike. A SelectBuilding made before the page is shown
        // therefore leaves only its row number behind; one made afterwards keeps following the id.
        m_bPendingSelect = false;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgCastleBuildingUpgrade::OnEnter() {
    const CastleBuildingInfo* pBuilding = SelectedBuilding();
    if (!pBuilding || !IsOwner() || !(Flags(*pBuilding) & kFlagEnterable)) return;
    // The action names the building by its type id, not by its role id.
    GetCastleManager()->SendCastleAction41(pBuilding->idType);
}

void CDlgCastleBuildingUpgrade::OnGoTo() {
    const CastleBuildingInfo* pBuilding = SelectedBuilding();
    // Walking is open to a visitor of the shown castle too, unlike upgrading.
    if (!pBuilding || !IsShownCastle()) return;
    if (!WalkToBuilding(*pBuilding)) castlewnd::SystemLine(kTextNoWay);
}

void CDlgCastleBuildingUpgrade::OnUpgrade() {
    const CastleBuildingInfo* pBuilding = SelectedBuilding();
    if (!pBuilding || !IsOwner()) return;
    // Copied before the walk starts, so the pointer is not needed after the manager has been
    // called.
    const OBJID idBuilding = pBuilding->idRole;
    // The upgrade is not requested from here directly: the hero sets out first, and the request is
    // queued for the arrival with the building's id. If no way is found, nothing is queued.
    if (WalkToBuilding(*pBuilding))
        GetCastleManager()->AddRequest(kArrivalUpgrade, idBuilding);
    else
        castlewnd::SystemLine(kTextNoWay);
}

void CDlgCastleBuildingUpgrade::OnUse() {
    const CastleBuildingInfo* pBuilding = SelectedBuilding();
    if (!pBuilding || !Usable(*pBuilding)) return;
    // Using needs the hero close by and does not start a walk; from too far off the player gets
    // just the red line.
    if (CGameMap::IsFarCell(CMyPos{pBuilding->nPosX, pBuilding->nPosY},
                            CMyPos{g_objHero.GetPosX(), g_objHero.GetPosY()}))
        castlewnd::SystemLine(kTextTooFar);
    else
        GetCastleManager()->SendCastleAction42(pBuilding->idType);
    // The enclosing dialog closes whether the action was sent or the building was too far away.
    if (CJxDialog* pParent = GetParentDlg()) pParent->ShowWindow(SW_HIDE);
}
