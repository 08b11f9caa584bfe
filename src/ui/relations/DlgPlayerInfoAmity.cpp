/*
 * Fills dialog 749 for one friend or partner of the hero on top of the common player information
 * window. SetPlayerInfo takes the kind from m_nKind, so SetKind has to come first when a partner
 * is meant. It switches to the general layout, looks the name up in the hero's list, then writes
 * the card values and, for a friend, the friendliness controls. The tutor and student layouts
 * share this window, and SetLayout decides which controls each of them shows.
 */
#include "ui/relations/DlgPlayerInfoAmity.h"

#include "base/GameTextFormat.h"
#include "gui/KvImage.h"
#include "hero/Hero.h"
#include "platform/data/RoleDataRecords.h"
#include "social/FriendInfo.h"
#include "ui/relations/PlayerInfoRecord.h"
#include "ui/relations/RelationCardFields.h"

namespace {

// Loaded after the section numbered like the student layout itself, so its settings are the last
// applied.
constexpr int kAmityStudentSection = 5;
// Controls of the tutor and student layouts this window shows in both, and
// the general values it keeps hidden in its general layout.
constexpr int kAmityLayoutIds[] = {3071, 1933, 1934, 1935, 1936, 1938, 3072, 1937, 1431, 3074, 1939, 1940, 1941,
                                   1942, 1433, 1432, 2507, 1927, 1928, 1929, 1930, 1931, 1203, 1204, 1206, 1207,
                                   1208, 1943, 1944, 0};

void SetAmityNumber(CKvStatic& sta, int nValue) {
    char szText[64];
    FormatGameText(szText, sizeof szText, "%d", {nValue});
    sta.SetWindowTextA(szText);
}

}  // namespace

CDlgPlayerInfoAmity::CDlgPlayerInfoAmity() : CDlgPlayerInfo(IDD) {}

void CDlgPlayerInfoAmity::DoDataExchange(CDataExchange* pDX) {
    CDlgPlayerInfo::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AMITY_PICTURE, m_staAmityPicture);
    DDX_Control(pDX, IDC_AMITY_LABEL, m_staAmityLabel);
    DDX_Control(pDX, IDC_AMITY_TEXT, m_staAmityText);
    DDX_Control(pDX, IDC_AMITY_VALUE, m_staAmityValue);
}

// The base runs first, so the icon styles given here are the ones that remain for these three
// pictures.
void CDlgPlayerInfoAmity::PreSetParam() {
    CDlgPlayerInfo::PreSetParam();
    m_imgBall.SetIconStyle(nullptr, 2, -1, nullptr);
    m_imgPartnerTime.SetIconStyle("businesstime", 2, -1, nullptr);
    m_imgPortrait.SetIconStyle(nullptr, 3, -1, "PublicSash96");
}

BOOL CDlgPlayerInfoAmity::OnInitDialog() {
    // Read before the base initialises, because afterwards the button may no longer have the
    // visibility the template gave it.
    const BOOL bVisibleChat = m_btnPrivateChat.IsWindowVisible();
    CDlgPlayerInfo::OnInitDialog();
    // This layout draws its portrait's sash without an offset.
    SetWindowBgOffset(&m_imgPortrait, 0, 0);
    for (CKvStatic* pSta : {&m_staLevel, &m_staProfession, &m_staPk, &m_staSyndicate, &m_staPost, &m_staSpouse,
                            &m_staFamily, &m_staPower})
        pSta->SetFontFormat(0);
    // The insignia and the friendship picture are backgrounds of their statics.
    m_staIdentity.m_nBgShowMode = 0;
    AddCtrl(&m_staAmityPicture, FALSE);
    for (CKvStatic* pSta : {&m_staAmityLabel, &m_staAmityText, &m_staAmityValue}) AddTextCtrl(*this, *pSta);
    m_staAmityLabel.SetWindowTextA(GameText(290023));
    // The private chat button keeps the template's visibility here.
    m_btnPrivateChat.ShowWindow(bVisibleChat ? SW_SHOW : SW_HIDE);
    return TRUE;
}

// The insignia is a background and not a text, so it is dropped here separately from the values
// the base clears.
void CDlgPlayerInfoAmity::ClearFields(const char* pszName) {
    CDlgPlayerInfo::ClearFields(pszName);
    m_staIdentity.SetBackGroundAni(nullptr);
}

// Replaces the base switch without calling it. ChangeHeightForLayout runs while m_nLayout still
// holds the old layout, so it must stay ahead of the assignments below.
void CDlgPlayerInfoAmity::SetLayout(int nLayout) {
    if (nLayout != LAYOUT_NONE) LoadBackGroundOffset(nLayout);
    ChangeHeightForLayout(nLayout);
    ClearTutorValues();
    switch (nLayout) {
    case LAYOUT_TUTOR:
        m_nLayout = nLayout;
        m_btnView.ShowWindow(SW_SHOW);
        break;
    case LAYOUT_STUDENT:
        m_nLayout = nLayout;
        LoadBackGroundOffset(kAmityStudentSection);
        m_btnView.ShowWindow(SW_SHOW);
        break;
    case LAYOUT_GENERAL: m_nLayout = nLayout; break;
    default: break;
    }
    // The list is passed without a count and ends with 0. In the general layout these controls are
    // hidden, among them profession (1203) and spouse (1208).
    ShowIds(kAmityLayoutIds, nLayout == LAYOUT_TUTOR || nLayout == LAYOUT_STUDENT);
}

void CDlgPlayerInfoAmity::SetPlayerInfo(const char* pszName, int) {
    // Emptied before any early return, so a kind or name that cannot be shown leaves no role id of
    // the previous player behind.
    m_idRole = 0;
    m_strIdentity.clear();
    m_btnView.ShowWindow(SW_SHOW);
    m_btnPrivateChat.ShowWindow(SW_SHOW);
    SetLayout(LAYOUT_GENERAL);
    if (m_nKind != KIND_FRIEND && m_nKind != KIND_PARTNER) return;
    m_staTitle.SetWindowTextA(GameText(m_nKind == KIND_FRIEND ? 61048 : 129908));
    // This list entry supplies the friend's title and friendliness; the card values come from the
    // record fetched below.
    const CFriendInfo* pInfo = pszName ? g_objHero.GetFriendByName(pszName, m_nKind == KIND_PARTNER ? 1 : 0) : nullptr;
    if (!pInfo) return;
    PlayerInfoRecord record;
    FindPlayerInfoRecord(pszName, m_nKind, record);
    const PersonCardValues& v = record.values;
    // The portrait goes on without the previous one removed first.
    FillPersonFields(v);
    m_staFamily.SetWindowTextA(record.pszFamily);
    SetAmityNumber(m_staPower, record.nPower);
    // The identity is shown as its insignia, its title as the tip.
    const platform::data::CNobilityInfo* pNobility = v.nNobility != 0 ? FindNobilityRecord(v.nNobility) : nullptr;
    // Identity 0 and a number without a record end alike: the InsigniaNoble01 picture with text
    // 161022.
    m_staIdentity.SetBackGroundAni(pNobility ? pNobility->strInsignia.c_str() : "InsigniaNoble01");
    m_strIdentity = pNobility ? pNobility->strName : GameText(161022);
    const bool bFriend = m_nKind == KIND_FRIEND;
    if (bFriend) {
        m_staAmityPicture.SetBackGroundAni("FitColonel_pic");
        m_staAmityText.SetWindowTextA(pInfo->title);
        SetAmityNumber(m_staAmityValue, static_cast<int>(pInfo->friendliness));
    }
    // The window is reused, so a partner shown after a friend needs these four hidden again.
    for (CKvStatic* pSta : {&m_staAmityPicture, &m_staAmityLabel, &m_staAmityText, &m_staAmityValue})
        pSta->ShowWindow(bFriend ? SW_SHOW : SW_HIDE);
    m_btnTrace.ShowWindow(SW_HIDE);
    m_bGodBless = record.bGodBless;
    m_idRole = record.idRole;
}
