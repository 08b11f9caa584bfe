/*
 * Presents one luck area and the actions open to the hero there. Open stores the area id and
 * Refresh looks the area up by it, reads its kind record, picks the look and sets each text and
 * button from the hero's side and the current phase. The expiry is copied into the dialog so that
 * Show can keep the countdown running without another lookup. The button handlers pass the stored
 * id on to the area manager, or the area found by it to the luckarea helper.
 */
#undef MY_SOURCE_FILE
// The name handed to LogAssert in Refresh; the end of the file switches to the path-based one.
#define MY_SOURCE_FILE "DlgLuckAreaInfo"
#include "ui/organisation/DlgLuckAreaInfo.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

#include "base/Assert.h"
#include "base/GameTextFormat.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/ClientDataRecords.h"
#include "platform/ui/Messages.h"
#include "ui/organisation/LuckAreaWindows.h"
#include "views/LuckAreaManager.h"

namespace {

constexpr int kPictureIconKind = 2;
constexpr DWORD kTextTimeLeft = 240320, kTextOccupier = 240322, kTextDays = 240323, kTextBonus = 240324;
constexpr DWORD kTextLocation = 240336, kTextFeeLabel = 240337, kTextEntryTime = 240343;
constexpr DWORD kTextBasic1 = 240339, kTextBasic2 = 240340, kTextBasic3 = 240341;

// Looks up the static record by the area's kind, not by the area id. A missing data manager, table
// or record all give null, which Refresh handles as one case.
const platform::data::CLuckAreaInfo* AreaKindRecord(DWORD idKind) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::CLuckAreaTable* pTable = pData ? pData->QueryLuckAreaData() : nullptr;
    return pTable ? pTable->Find(idKind) : nullptr;
}

std::string AreaText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

}  // namespace

void CDlgLuckAreaInfo::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    const std::pair<int, CJxCtrl*> aCtrl[] = {
        {IDC_PICTURE, &m_imgPicture},       {IDC_OCCUPIER, &m_staOccupier},
        {IDC_LOCATION, &m_staLocation},     {IDC_DAYS, &m_staDays},
        {IDC_BONUS, &m_staBonus},           {IDC_TIME_LEFT, &m_staTimeLeft},
        {IDC_PICTURE_HINT, &m_staPictureHint}, {IDC_ENTRY_TIME, &m_staEntryTime},
        {IDC_FEE_LABEL, &m_staFeeLabel},    {IDC_FEE_PICTURE, &m_staFeePicture},
        {IDC_FEE, &m_staFee},               {IDC_BASIC, &m_staBasic},
        {IDC_ENTER, &m_btnEnter},           {IDC_CHALLENGE, &m_btnChallenge},
        {IDC_GIVE_UP_CHALLENGE, &m_btnGiveUpChallenge}, {IDC_GIVE_UP_OCCUPATION, &m_btnGiveUpOccupation},
        {IDC_APPLY_USE, &m_btnApplyUse},    {IDC_CANCEL, &m_btnCancel},
        {IDC_CLOSE, &m_btnClose},           {IDC_HELP, &m_btnHelp}};
    for (const auto& ctrl : aCtrl) DDX_Control(pDX, ctrl.first, *ctrl.second);
}

void CDlgLuckAreaInfo::PreSetParam() {
    CKvDialog::PreSetParam();
    // Sets only the icon's style, since no area is known yet; Refresh supplies the picture name
    // from the kind record.
    m_imgPicture.SetIconStyle(nullptr, kPictureIconKind, -1, nullptr);
}

void CDlgLuckAreaInfo::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_ENTER, &CDlgLuckAreaInfo::OnEnter);
    PushMsgMap(WM_COMMAND, IDC_CHALLENGE, &CDlgLuckAreaInfo::OnChallenge);
    PushMsgMap(WM_COMMAND, IDC_GIVE_UP_CHALLENGE, &CDlgLuckAreaInfo::OnGiveUpChallenge);
    PushMsgMap(WM_COMMAND, IDC_GIVE_UP_OCCUPATION, &CDlgLuckAreaInfo::OnGiveUpOccupation);
    PushMsgMap(WM_COMMAND, IDC_APPLY_USE, &CDlgLuckAreaInfo::OnApplyUse);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgLuckAreaInfo::OnClose);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgLuckAreaInfo::OnClose);
}

BOOL CDlgLuckAreaInfo::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
             &m_imgPicture, &m_staOccupier, &m_staLocation, &m_staDays, &m_staBonus, &m_staTimeLeft,
             &m_staPictureHint, &m_staEntryTime, &m_staFeeLabel, &m_staFeePicture, &m_staFee, &m_staBasic,
             &m_btnEnter, &m_btnChallenge, &m_btnGiveUpChallenge, &m_btnGiveUpOccupation, &m_btnApplyUse,
             &m_btnCancel, &m_btnClose, &m_btnHelp})
        AddCtrl(p);
    return TRUE;
}

void CDlgLuckAreaInfo::Open(DWORD idArea) {
    m_idArea = idArea;
    luckarea::QueryUseData();
    // Asks for the use data on each opening, because the apply button depends on whether the hero
    // already has an area applied for.
    ShowWindow(SW_SHOW);
    BringWindowToTop();
    // Comes after ShowWindow on purpose: Refresh hides the window when the area is not found, and
    // showing it afterwards would bring up an empty one.
    Refresh();
}

// Chooses one look by precedence: the hero's own area first, then the one being challenged, then
// another area. Within each group the battle phase wins. For example, the own area under challenge
// gets look 6 before the battle and look 7 during it, while another area outside both the battle
// and apply phases keeps look 0.
void CDlgLuckAreaInfo::UpdateLook() {
    CLuckAreaManager* pAreas = GetLuckAreaManager();
    const CLuckArea* pArea = pAreas->FindArea(m_idArea);
    const bool bBattle = luckarea::InBattlePhase();
    int nLook = LOOK_OTHER;
    if (pAreas->GetOccupiedArea() == m_idArea)
        nLook = bBattle ? LOOK_OWN_BATTLE : (pArea && luckarea::IsChallenged(*pArea)) ? LOOK_OWN_CHALLENGED : LOOK_OWN;
    else if (pAreas->GetChallengedArea() == m_idArea)
        nLook = bBattle ? LOOK_CHALLENGING_BATTLE : LOOK_CHALLENGING;
    else if (bBattle)
        nLook = LOOK_OTHER_BATTLE;
    else if (luckarea::InApplyPhase())
        nLook = LOOK_OTHER_APPLY;
    ChgGuiLogic(nLook);
}

void CDlgLuckAreaInfo::Refresh() {
    CLuckAreaManager* pAreas = GetLuckAreaManager();
    const CLuckArea* pArea = pAreas->FindArea(m_idArea);
    // The area may be gone since the window was opened, so there is nothing left to show.
    if (!pArea) {
        ShowWindow(SW_HIDE);
        return;
    }
    const platform::data::CLuckAreaInfo* pKind = AreaKindRecord(pArea->idKind);
    // Returns before any control is touched, so the window keeps its earlier content when the kind
    // has no record.
    if (!pKind) {
        LogAssert("NULL", __LINE__, MY_SOURCE_FILE);
        return;
    }
    // The look is changed before the controls are set, so the ShowWindow calls below have the last
    // word on visibility.
    UpdateLook();
    const bool bOwn = pAreas->GetOccupiedArea() == m_idArea;
    const bool bChallenging = pAreas->GetChallengedArea() == m_idArea;
    const bool bBattle = luckarea::InBattlePhase();
    m_imgPicture.SetIcon(pKind->strName.c_str(), 0, 0, 0, 0);
    m_staOccupier.SetWindowTextA(AreaText(kTextOccupier, {pArea->strOwner.c_str()}).c_str());
    // The days held are shown for the hero's own area only; otherwise the line is cleared, as it
    // may still hold another area's text.
    m_staDays.SetWindowTextA(bOwn ? AreaText(kTextDays, {pArea->nDays}).c_str() : "");
    m_staLocation.SetWindowTextA(
        AreaText(kTextLocation, {pArea->strMapName.c_str(), pArea->nPosX, pArea->nPosY}).c_str());
    m_staBonus.SetWindowTextA(AreaText(kTextBonus, {pArea->nBonus}).c_str());
    m_dwExpiry = pArea->dwExpiry;
    m_staEntryTime.SetWindowTextA(GameText(kTextEntryTime));
    m_staEntryTime.ShowWindow(bBattle ? SW_SHOW : SW_HIDE);
    m_staFeeLabel.SetWindowTextA(GameText(kTextFeeLabel));
    char szFee[16];
    std::snprintf(szFee, sizeof szFee, "%d", static_cast<int>(pKind->dwFee));
    m_staFee.SetWindowTextA(szFee);
    // The fee matters to a possible challenger, so its three controls are hidden for the own area
    // and during battle. The entry time shows only in battle, so the two never appear together.
    const int nFee = !bBattle && !bOwn ? SW_SHOW : SW_HIDE;
    for (CKvStatic* p : {&m_staFeeLabel, &m_staFee, &m_staFeePicture}) p->ShowWindow(nFee);
    char szBasic[768] = "";
    std::snprintf(szBasic, sizeof szBasic, "%s\n%s\n%s", GameText(kTextBasic1), GameText(kTextBasic2),
                  GameText(kTextBasic3));
    m_staBasic.SetWindowTextA(szBasic);
    // Challenge needs the apply phase and an area that is neither held nor already challenged by
    // the hero. The button to give the challenge up follows the challenge alone, whatever the
    // phase.
    m_btnChallenge.ShowWindow(luckarea::InApplyPhase() && !bOwn && !bChallenging ? SW_SHOW : SW_HIDE);
    m_btnGiveUpChallenge.ShowWindow(bChallenging ? SW_SHOW : SW_HIDE);
    m_btnGiveUpOccupation.ShowWindow(bOwn ? SW_SHOW : SW_HIDE);
    m_btnEnter.ShowWindow(bBattle ? SW_SHOW : SW_HIDE);
    m_btnApplyUse.ShowWindow(!luckarea::AppliedArea() && !bOwn ? SW_SHOW : SW_HIDE);
    UpdateTimeLeft();
}

// Splits the remaining seconds into days, hours, minutes and seconds. With 93784 left: 93784 /
// 86400 is 1 day, 26 % 24 is 2 hours, 1563 % 60 is 3 minutes and 4 seconds remain, shown as
// 01:02:03:04. Zero or less clears the line.
void CDlgLuckAreaInfo::UpdateTimeLeft() {
    const long long nLeft = luckarea::SecondsLeft(m_dwExpiry, timeGetTime() / 1000);
    if (nLeft <= 0) {
        m_staTimeLeft.SetWindowTextA("");
        return;
    }
    char szText[128];
    std::snprintf(szText, sizeof szText, "%s%02d:%02d:%02d:%02d", GameText(kTextTimeLeft),
                  static_cast<int>(nLeft / 86400), static_cast<int>(nLeft / 3600 % 24), static_cast<int>(nLeft / 60 % 60),
                  static_cast<int>(nLeft % 60));
    m_staTimeLeft.SetWindowTextA(szText);
}

BOOL CDlgLuckAreaInfo::Show() {
    // Recomputes the countdown at each draw of a visible window; the other controls change only
    // through Refresh.
    if (IsWindowVisible()) UpdateTimeLeft();
    return CKvDialog::Show();
}

void CDlgLuckAreaInfo::OnEnter() { GetLuckAreaManager()->SendLuckAreaQuery(m_idArea); }
// The names cross here: the challenge button calls EnterArea, while the enter button above sends
// the area query.
void CDlgLuckAreaInfo::OnChallenge() { GetLuckAreaManager()->EnterArea(m_idArea, FALSE, FALSE); }
void CDlgLuckAreaInfo::OnGiveUpChallenge() { GetLuckAreaManager()->GiveUpChallenge(m_idArea, FALSE); }
void CDlgLuckAreaInfo::OnGiveUpOccupation() { GetLuckAreaManager()->GiveUpOccupation(m_idArea, FALSE); }
// The area is looked up at the press instead of keeping a pointer from Refresh.
void CDlgLuckAreaInfo::OnApplyUse() { luckarea::ApplyToUse(GetLuckAreaManager()->FindArea(m_idArea)); }

#undef MY_SOURCE_FILE
// Puts the path-based name back, so code compiled after this in the same unit does not log under
// this dialog's name.
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
