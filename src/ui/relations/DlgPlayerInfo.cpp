/*
 * Shows one person in a single window that changes its controls and height with the relation.
 * SetPlayerInfo fills the general layout for friends, enemies, partners, contacts and fellows,
 * while FillTutorMember fills the tutor or student layout. Both go through SetLayout, which must
 * run before the values are written because it clears the tutor fields. m_nLayout tells whether
 * the extra student height is in the window, and m_idRole is the person the trace and view buttons
 * act on. Showing the window resets the person, so it has to be shown before it is filled.
 */
#include "ui/relations/DlgPlayerInfo.h"

#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiDraw.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "role/Dummy.h"
#include "role/PlayerViewDummy.h"
#include "shell/MyShellDlg.h"
#include "social/FriendInfo.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"
#include "ui/relations/PlayerInfoRecord.h"
#include "ui/relations/RelationCardFields.h"

namespace {

constexpr DWORD kInfoCmdClosePanel = 518;
constexpr DWORD kInfoCmdShowMsgText = 1197;
constexpr DWORD kInfoCmdLeaveTutor = 150;
constexpr DWORD kInfoCmdTutorExp = 622;
constexpr DWORD kInfoTextNoTrace = 141427;
constexpr DWORD kInfoTextNoIdentity = 161022;
constexpr DWORD kInfoTextStudentHeight = 161229;
constexpr int kInfoDefaultStudentHeight = 40;

// The window titles of the relation kinds (0: none).
DWORD InfoTitleOfKind(int nKind) {
    // A kind without a title gives 0, and SetPlayerInfo then stops before it looks for a record.
    switch (nKind) {
    case CDlgPlayerInfo::KIND_FRIEND: return 61048;
    case CDlgPlayerInfo::KIND_ENEMY: return 61049;
    case CDlgPlayerInfo::KIND_PARTNER: return 129908;
    case CDlgPlayerInfo::KIND_CONTACT: return 127345;
    case CDlgPlayerInfo::KIND_FELLOW: return 161176;
    default: return 0;
    }
}

// The labels the window writes once: control and text.
constexpr struct {
    int nCtrlId;
    DWORD idText;
} kInfoLabels[] = {
    {1926, 61053}, {1390, 260325}, {1389, 260018}, {3234, 260019}, {1395, 260020},
    {1927, 61054}, {1928, 61055}, {1929, 61056}, {1930, 61057}, {1931, 61058},
    {3071, 61054}, {1933, 61055}, {1934, 61056}, {1935, 61057}, {1936, 61058},
    {1938, 161076}, {3072, 161214}, {1937, 161215}, {1939, 161082}, {1940, 161083},
    {1941, 161084}, {1942, 161085},
};

void SetInfoNumber(CKvStatic& sta, int nValue) {
    char szText[32];
    FormatGameText(szText, sizeof szText, "%d", {nValue});
    sta.SetWindowTextA(szText);
}

}  // namespace

// Control sets for ShowIds, each ended by a 0 that must stay last. kTutorLabels is shown in both
// the tutor and the student layout, kTutorSet and kStudentSet in one of them each, and kGeneralSet
// in the general layout.
const int CDlgPlayerInfo::kGeneralSet[] = {1927, 1928, 1929, 1930, 1931, 1203, 1204, 1206, 1207, 1208, 0};
const int CDlgPlayerInfo::kTutorLabels[] = {3071, 1933, 1934, 1935, 1936, 1938, 0};
const int CDlgPlayerInfo::kTutorSet[] = {3072, 1937, 1431, 0};
const int CDlgPlayerInfo::kStudentSet[] = {3074, 1939, 1940, 1941, 1942, 1433, 1432, 2507, 0};

CDlgPlayerInfo::CDlgPlayerInfo() : CDlgPlayerInfo(IDD) {}

// Lets the same window run on another dialog template; the default constructor passes IDD.
CDlgPlayerInfo::CDlgPlayerInfo(int nTemplateId) : CKvDialog(nTemplateId) {}

CDlgPlayerInfo::~CDlgPlayerInfo() = default;

void CDlgPlayerInfo::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // Pairs each control id with its member. A new control needs a pair here and also a place in
    // one of the OnInitDialog loops, which add statics, images and buttons separately.
    const struct {
        int nId;
        CJxCtrl* pCtrl;
    } kBound[] = {
        {IDC_TITLE, &m_staTitle}, {IDC_NAME, &m_staName}, {IDC_LEVEL, &m_staLevel}, {IDC_FAMILY, &m_staFamily},
        {IDC_POWER, &m_staPower}, {IDC_IDENTITY, &m_staIdentity}, {IDC_PROFESSION, &m_staProfession},
        {IDC_PK, &m_staPk}, {IDC_SYNDICATE, &m_staSyndicate}, {IDC_POST, &m_staPost}, {IDC_SPOUSE, &m_staSpouse},
        {IDC_T_SPOUSE, &m_staTSpouse}, {IDC_T_PROFESSION, &m_staTProfession}, {IDC_T_PK, &m_staTPk},
        {IDC_T_SYNDICATE, &m_staTSyndicate}, {IDC_T_POST, &m_staTPost}, {IDC_T_POWER, &m_staTPower},
        {IDC_T_JOINED, &m_staTJoined}, {IDC_T_SHARED_POWER, &m_staTSharedPower},
        {IDC_S_TUTOR_LEVEL_LABEL, &m_staSTutorLevelLabel}, {IDC_S_TUTOR_LEVEL, &m_staSTutorLevel},
        {IDC_S_JOINED, &m_staSJoined}, {IDC_S_EXP, &m_staSExp}, {IDC_S_BLESS, &m_staSBless},
        {IDC_S_REBIRTH, &m_staSRebirth}, {IDC_S_TIP_A, &m_staSTipA}, {IDC_S_TIP_B, &m_staSTipB},
        {IDC_SENIOR_LABEL, &m_staSeniorLabel}, {IDC_SENIOR_POWER, &m_staSeniorPower},
        {IDC_PORTRAIT, &m_imgPortrait}, {IDC_PARTNER_TIME, &m_imgPartnerTime}, {IDC_S_BALL, &m_imgBall},
        {IDC_CLOSE, &m_btnClose}, {IDC_GOD_BLESS, &m_btnGodBless}, {IDC_TRACE, &m_btnTrace},
        {IDC_PRIVATE_CHAT, &m_btnPrivateChat}, {IDC_VIEW, &m_btnView}, {IDC_BETRAY, &m_btnBetray},
        {IDC_S_CONTRIBUTION, &m_btnContribution}, {IDC_S_EXPEL, &m_btnExpel},
    };
    for (const auto& b : kBound) DDX_Control(pDX, b.nId, *b.pCtrl);
}

void CDlgPlayerInfo::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_TRACE, &CDlgPlayerInfo::OnTrace);
    PushMsgMap(WM_COMMAND, IDC_VIEW, &CDlgPlayerInfo::OnViewState);
    // Betray and Expel post the same command and differ in the parameter, 1 for leaving the tutor
    // and 2 for expelling a student. Expel and Contribution also hide the window, while Betray
    // leaves it open.
    PushMsgMap(WM_COMMAND, IDC_BETRAY, [] { PostCmd(kInfoCmdLeaveTutor, 1); });
    PushMsgMap(WM_COMMAND, IDC_S_CONTRIBUTION, [this] {
        PostCmd(kInfoCmdTutorExp, 0);
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_S_EXPEL, [this] {
        PostCmd(kInfoCmdLeaveTutor, 2);
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_PRIVATE_CHAT, [this] { OnPrivateChat(); });
}

// The extra height is kept as a game text. atoi gives 0 for text that does not start with a
// number, and 0 is replaced by 40, so the text "55" gives 55 and "abc" gives 40; a height of 0
// cannot be set this way.
void CDlgPlayerInfo::ReadStudentExtraHeight() {
    m_nStudentExtraHeight = std::atoi(GameText(kInfoTextStudentHeight));
    if (m_nStudentExtraHeight == 0) m_nStudentExtraHeight = kInfoDefaultStudentHeight;
}

BOOL CDlgPlayerInfo::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic* pSta : {&m_staTitle, &m_staName, &m_staLevel, &m_staFamily, &m_staPower, &m_staIdentity,
                            &m_staProfession, &m_staPk, &m_staSyndicate, &m_staPost, &m_staSpouse, &m_staTSpouse,
                            &m_staTProfession, &m_staTPk, &m_staTSyndicate, &m_staTPost, &m_staTPower,
                            &m_staTJoined, &m_staTSharedPower, &m_staSTutorLevelLabel, &m_staSTutorLevel,
                            &m_staSJoined, &m_staSExp, &m_staSBless, &m_staSRebirth, &m_staSTipA, &m_staSTipB,
                            &m_staSeniorLabel, &m_staSeniorPower})
        AddTextCtrl(*this, *pSta);
    for (CKvImage* pImg : {&m_imgPortrait, &m_imgPartnerTime, &m_imgBall}) AddCtrl(pImg, FALSE);
    for (CKvButton* pBtn : {&m_btnClose, &m_btnGodBless, &m_btnTrace, &m_btnPrivateChat, &m_btnView, &m_btnBetray,
                            &m_btnContribution, &m_btnExpel})
        AddCtrl(pBtn);
    if (CJxCtrl* pHelp = GetCtrl(1428)) AddCtrl(pHelp);
    m_imgPortrait.SetIconStyle(nullptr, 3, -1, "PublicSash96");
    SetWindowBgOffset(&m_imgPortrait, 8, 8);
    for (const auto& label : kInfoLabels) ShowTemplateLabel(*this, label.nCtrlId, label.idText);
    m_imgPartnerTime.SetIconStyle("businesstime", 2, -1, nullptr);
    // These three stay hidden until a person is set: SetPlayerInfo shows View and Private chat for
    // every kind, and Trace for enemies alone.
    m_btnTrace.ShowWindow(SW_HIDE);
    m_btnView.ShowWindow(SW_HIDE);
    m_btnPrivateChat.ShowWindow(SW_HIDE);
    m_imgBall.SetIconStyle(nullptr, 2, -1, nullptr);
    ReadStudentExtraHeight();
    m_staSeniorLabel.SetWindowTextA(GameText(161076));
    return TRUE;
}

void CDlgPlayerInfo::ClearFields(const char* pszName) {
    m_imgPortrait.ClearIcon();
    m_staName.SetWindowTextA(pszName);
    for (CKvStatic* pSta : {&m_staLevel, &m_staProfession, &m_staPk, &m_staSyndicate, &m_staPost, &m_staSpouse})
        pSta->SetWindowTextA(nullptr);
}

// Identity 0 and an identity without a nobility record both give the "none" text, so an empty
// m_strIdentity means that no person has been loaded yet, and DrawIdentityTip then draws nothing.
void CDlgPlayerInfo::SetIdentity(int nIdentity) {
    const platform::data::CNobilityInfo* pRecord = nIdentity != 0 ? FindNobilityRecord(nIdentity) : nullptr;
    m_strIdentity = pRecord ? pRecord->strName : GameText(kInfoTextNoIdentity);
}

// The window must be visible before this call, since the show message clears m_idRole and the
// fields again. The id is reset first and set only after the record is found, so with an unknown
// kind or name the trace and view buttons have nobody to act on.
void CDlgPlayerInfo::SetPlayerInfo(const char* pszName, int nKind) {
    m_nKind = nKind;
    m_idRole = 0;
    m_strIdentity.clear();
    m_btnView.ShowWindow(SW_SHOW);
    m_btnPrivateChat.ShowWindow(SW_SHOW);
    SetLayout(LAYOUT_GENERAL);
    const DWORD idTitle = InfoTitleOfKind(nKind);
    if (idTitle == 0) return;
    m_staTitle.SetWindowTextA(GameText(idTitle));
    PlayerInfoRecord record;
    if (!FindPlayerInfoRecord(pszName, nKind, record)) return;
    const PersonCardValues& v = record.values;
    m_imgPortrait.ClearIcon();
    FillPersonFields(v);
    // Only the friend lists know the battle power and the family.
    if (nKind == KIND_FRIEND || nKind == KIND_PARTNER) {
        SetInfoNumber(m_staPower, record.nPower);
        m_staFamily.SetWindowTextA(record.pszFamily);
    } else {
        m_staPower.SetWindowTextA(nullptr);
        m_staFamily.SetWindowTextA(nullptr);
    }
    SetIdentity(v.nNobility);
    m_idRole = record.idRole;
    m_btnTrace.ShowWindow(nKind == KIND_ENEMY ? SW_SHOW : SW_HIDE);
    // Contacts never show the blessing, whatever their record holds.
    m_bGodBless = nKind == KIND_CONTACT ? FALSE : record.bGodBless;
    // The senior label and power are for fellows only. SetLayout has just hidden both, so they
    // must be shown after it.
    if (nKind == KIND_FELLOW) {
        m_staSeniorLabel.ShowWindow(SW_SHOW);
        m_staSeniorPower.ShowWindow(SW_SHOW);
        SetInfoNumber(m_staSeniorPower, record.nPower);
    }
}

// Writes the controls of the general layout; the tutor and student layouts have their own controls
// for most of these values, which FillTutorMember writes.
void CDlgPlayerInfo::FillPersonFields(const PersonCardValues& v) {
    ShowPortrait(m_imgPortrait, v.dwFace, v.dwBody);
    m_staName.SetWindowTextA(v.pszName);
    m_staProfession.SetWindowTextA(v.pszProfession);
    m_staPost.SetWindowTextA(v.pszPost);
    m_staSpouse.SetWindowTextA(v.pszSpouse);
    SetInfoNumber(m_staLevel, v.nLevel);
    SetInfoNumber(m_staPk, v.nPk);
    char szText[64];
    FormatGameText(szText, sizeof szText, "%s", {v.pszSyndicate});
    m_staSyndicate.SetWindowTextA(szText);
}

// Grows or shrinks the window at the bottom and moves the view button by the same amount, so its
// distance from the lower edge stays. With the window from 100 to 400 and the button at 360, a
// delta of 40 makes the height 340 and puts the button at 360 - 100 + 40 = 300, still 40 above the
// edge.
void CDlgPlayerInfo::ChangeHeight(int nDelta) {
    if (nDelta == 0) return;
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    MoveWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top + nDelta);
    // Both rectangles share one coordinate system, and subtracting the window's corner gives the
    // button's place inside the window. rc was read before the resize, but the top left corner has
    // not moved, so it still fits.
    RECT rcView{0, 0, 0, 0};
    m_btnView.GetWindowRect(&rcView);
    m_btnView.MoveWindow(rcView.left - rc.left, rcView.top - rc.top + nDelta, rcView.right - rcView.left,
                         rcView.bottom - rcView.top);
}

// Blanks the tutor and student values alike, so nothing from the person shown before is left when
// the next record fills only some of them.
void CDlgPlayerInfo::ClearTutorValues() {
    for (CKvStatic* pSta : {&m_staTSpouse, &m_staTProfession, &m_staTPk, &m_staTSyndicate, &m_staTPost, &m_staTPower,
                            &m_staTJoined, &m_staTSharedPower, &m_staSTipA, &m_staSTutorLevel, &m_staSJoined,
                            &m_staSBless, &m_staSRebirth, &m_staSExp, &m_staSTipB})
        pSta->SetWindowTextA(nullptr);
    for (CKvButton* pBtn : {&m_btnBetray, &m_btnExpel, &m_btnContribution}) pBtn->SetCurFrame(0);
}

// The extra height is added on entering the student layout and taken off on leaving it. With 40:
// general to student is +40, student to student 0, student to tutor -40, general to tutor 0. It
// compares with the old m_nLayout, so it must run before that changes.
void CDlgPlayerInfo::ChangeHeightForLayout(int nLayout) {
    int nDelta = 0;
    if (nLayout == LAYOUT_STUDENT && m_nLayout != LAYOUT_STUDENT) nDelta = m_nStudentExtraHeight;
    else if ((nLayout == LAYOUT_TUTOR || nLayout == LAYOUT_GENERAL) && m_nLayout == LAYOUT_STUDENT)
        nDelta = -m_nStudentExtraHeight;
    ChangeHeight(nDelta);
}

// Ids the template does not have are skipped, so the sets can be used with a template that lacks
// some of the controls.
void CDlgPlayerInfo::ShowIds(const int* pIds, bool bShow) {
    for (; *pIds != 0; ++pIds)
        if (CJxCtrl* pCtrl = GetCtrl(*pIds)) pCtrl->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// The height is handled first because it needs the layout being left. Every set is switched on or
// off on each call, which also undoes labels FillTutorMember hid for the previous person.
void CDlgPlayerInfo::SetLayout(int nLayout) {
    ChangeHeightForLayout(nLayout);
    ClearTutorValues();
    auto show = [this](const int* pIds, bool bShow) { ShowIds(pIds, bShow); };
    switch (nLayout) {
    case LAYOUT_TUTOR:
    case LAYOUT_STUDENT:
        m_nLayout = nLayout;
        m_btnView.ShowWindow(SW_SHOW);
        show(kTutorLabels, true);
        show(kTutorSet, nLayout == LAYOUT_TUTOR);
        show(kStudentSet, nLayout == LAYOUT_STUDENT);
        show(kGeneralSet, false);
        break;
    case LAYOUT_GENERAL:
        m_nLayout = nLayout;
        show(kTutorLabels, false);
        show(kTutorSet, false);
        show(kStudentSet, false);
        show(kGeneralSet, true);
        break;
    default:
        // A value that names no known layout hides all four sets and leaves both m_nLayout and the
        // height as they are.
        for (const int* pSet : {kTutorLabels, kTutorSet, kStudentSet, kGeneralSet}) show(pSet, false);
        break;
    }
    // Hidden in every layout; SetPlayerInfo brings them back for a fellow.
    m_staSeniorLabel.ShowWindow(SW_HIDE);
    m_staSeniorPower.ShowWindow(SW_HIDE);
}

// Remembers the name even when no member is found; in that case the title stays as it was.
void CDlgPlayerInfo::ShowTutorMember(const char* pszName) {
    if (!pszName) return;
    m_strTutorName = pszName;
    if (const CRoleListInfo* pMember = FillTutorMember(pszName))
        m_staTitle.SetWindowTextA(GameText(pMember->IsRelation(CRoleListInfo::KIND_TUTOR) ? 61050 : 61051));
}

// The layout follows the relation: a tutor gets the tutor layout, everyone else the student one. A
// null or unknown name also switches to the student layout, but then returns null with the
// identity empty and no person's values filled in.
const CRoleListInfo* CDlgPlayerInfo::FillTutorMember(const char* pszName) {
    m_strIdentity.clear();
    const CRoleListInfo* pMember = pszName ? GetTutor()->GetMemberByName(pszName) : nullptr;
    SetLayout(pMember && pMember->IsRelation(CRoleListInfo::KIND_TUTOR) ? LAYOUT_TUTOR : LAYOUT_STUDENT);
    if (!pMember) return nullptr;
    m_staSTutorLevelLabel.ShowWindow(SW_SHOW);
    switch (pMember->dwKind) {
    case CRoleListInfo::KIND_TUTOR:
    case CRoleListInfo::KIND_APPRENTICE:
    case CRoleListInfo::KIND_INVITE: {
        // The class picks the label text by offset: 1 for a tutor gives 230128, 2 for an
        // apprentice 230129, and 3 for an invitation 230130. Changing a class number changes the
        // label with it.
        const int nClass = pMember->dwKind == CRoleListInfo::KIND_TUTOR ? 1
                           : pMember->dwKind == CRoleListInfo::KIND_APPRENTICE ? 2 : 3;
        m_staSTutorLevelLabel.SetWindowTextA(GameText(230127 + nClass));
        m_staSTutorLevel.SetWindowTextA(CRoleListInfo::GetTutorLevelText(nClass, pMember->nRelationLevel));
        break;
    }
    default: m_staSTutorLevelLabel.ShowWindow(SW_HIDE); break;
    }
    const PersonCardValues v = CardValuesOf(*pMember);
    m_imgPortrait.ClearIcon();
    ShowPortrait(m_imgPortrait, v.dwFace, v.dwBody);
    m_staName.SetWindowTextA(pszName);
    SetInfoNumber(m_staLevel, v.nLevel);
    m_staTSpouse.SetWindowTextA(v.pszSpouse);
    m_staTProfession.SetWindowTextA(v.pszProfession);
    SetInfoNumber(m_staTPk, v.nPk);
    char szText[128];
    FormatGameText(szText, sizeof szText, "%s", {v.pszSyndicate});
    m_staTSyndicate.SetWindowTextA(szText);
    m_staTPost.SetWindowTextA(v.pszPost);
    SetInfoNumber(m_staTPower, pMember->GetBattlePower());
    if (m_nLayout == LAYOUT_TUTOR) {
        m_staSTutorLevel.SetWindowTextA(CRoleListInfo::GetTutorLevelText(1, pMember->nRelationLevel));
        m_staTJoined.SetWindowTextA(pMember->FormatDate().c_str());
        // Label 1937 is in kTutorSet, so SetLayout has just shown it; hiding it has to come after
        // that call.
        if (CJxCtrl* pLabel = GetCtrl(1937)) pLabel->ShowWindow(SW_HIDE);
        m_btnBetray.ShowWindow(SW_HIDE);
    } else if (m_nLayout == LAYOUT_STUDENT) {
        m_staSTutorLevel.SetWindowTextA(CRoleListInfo::GetTutorLevelText(2, pMember->nRelationLevel));
        m_staSJoined.SetWindowTextA(pMember->FormatDate().c_str());
        const PlayerInfoContribution c = ContributionOf(*pMember);
        // A student with betrayals gets only the count in tip B. The contribution labels and the
        // Expel button are hidden, and the experience, bless and rebirth values stay blank from
        // ClearTutorValues. Without betrayals those three are filled and tip B stays blank.
        if (c.nBetrayals != 0) {
            FormatGameText(szText, sizeof szText, GameText(161205), {c.nBetrayals});
            m_staSTipB.SetWindowTextA(szText);
            for (int nId : {1940, 1941, 1942})
                if (CJxCtrl* pLabel = GetCtrl(nId)) pLabel->ShowWindow(SW_HIDE);
            m_btnExpel.ShowWindow(SW_HIDE);
        } else {
            FormatGameText(szText, sizeof szText, GameText(161143), {static_cast<double>(c.fExp)});
            m_staSExp.SetWindowTextA(szText);
            FormatGameText(szText, sizeof szText, GameText(161086), {c.nBless});
            m_staSBless.SetWindowTextA(szText);
            FormatGameText(szText, sizeof szText, GameText(161087), {static_cast<double>(c.fRebirth)});
            m_staSRebirth.SetWindowTextA(szText);
        }
    }
    SetIdentity(v.nNobility);
    // Set at the end, once the member is known, so View and Trace act on the person whose values
    // are shown.
    m_idRole = pMember->idRole;
    m_bGodBless = pMember->HasGodBlessing();
    return pMember;
}

// Runs on every draw and looks the partner up again by the shown name, so the icon disappears when
// the time runs out or the partner leaves the list. Other kinds keep the time at 0, which hides
// the icon.
void CDlgPlayerInfo::DrawPartnerTime() {
    int nTime = 0;
    if (m_nKind == KIND_PARTNER) {
        char szName[64];
        SafeStrCopy(szName, sizeof szName, m_staName.GetWindowTextString().c_str());
        if (const CFriendInfo* pPartner = g_objHero.GetFriendByName(szName, 1)) nTime = pPartner->GetBusinessTime();
    }
    m_imgPartnerTime.ShowWindow(nTime > 0 ? SW_SHOW : SW_HIDE);
    // The tip with the remaining time appears only while the mouse is over the icon.
    if (nTime <= 0 || !m_imgPartnerTime.IsMouseIntersect()) return;
    char szTip[256];
    if (!FormatGameText(szTip, sizeof szTip, GameText(129903), {nTime})) return;
    RECT rc{0, 0, 0, 0};
    m_imgPartnerTime.GetWindowRect(&rc);
    ShowNormalMsgBox(szTip, rc.left, rc.top, 10, 0xffffff, 0);
}

// FALSE means that the picture could not be drawn; a person without the blessing gives TRUE, so
// Show goes on. The clock value picks the frame of the loop, and the button's rectangle gives the
// place and the area for the tip.
BOOL CDlgPlayerInfo::DrawGodBless() {
    if (!m_bGodBless) return TRUE;
    RECT rc{0, 0, 0, 0};
    m_btnGodBless.GetWindowRect(&rc);
    if (!platform::gui::DrawLoopingPicture(g_szControlAni, "GodBless", timeGetTime(), rc.left, rc.top)) return FALSE;
    if (m_btnGodBless.IsMouseIntersect()) DrawGodBlessTip(rc);
    return TRUE;
}

void CDlgPlayerInfo::DrawIdentityTip() {
    if (m_strIdentity.empty() || !m_staIdentity.IsMouseIntersect()) return;
    RECT rc{0, 0, 0, 0};
    m_staIdentity.GetWindowRect(&rc);
    ShowNormalMsgBox(m_strIdentity.c_str(), rc.left, rc.top, 4, 0xffffff, 0);
}

// The extras are drawn after the base class, so they lie over the dialog. If the blessing picture
// fails, the identity tip and the ball are left out of this draw, but the window still counts as
// shown.
BOOL CDlgPlayerInfo::Show() {
    if (!CKvDialog::Show() || !IsWindowVisible()) return FALSE;
    DrawPartnerTime();
    if (!DrawGodBless()) return TRUE;
    DrawIdentityTip();
    if (m_imgBall.IsWindowVisible()) {
        RECT rc{0, 0, 0, 0};
        m_imgBall.GetWindowRect(&rc);
        platform::gui::DrawPictureStretched("ani/Control.ANI", "EXPball100", 0, rc);
    }
    return TRUE;
}

LRESULT CDlgPlayerInfo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam != 0) {
            BringWindowToTop();
            // Clearing on show keeps the last person from appearing before the new values arrive,
            // and with id 0 the view button does nothing until then.
            m_idRole = 0;
            ClearFields("");
            PostCmd(kInfoCmdClosePanel, 0);
        } else {
            // The student layout's height goes with it, so the next showing
            // starts from the template's size.
            if (m_nLayout == LAYOUT_STUDENT) ChangeHeight(-m_nStudentExtraHeight);
            // Must follow the height change above, which tests the old layout. If the student
            // layout were still recorded, the next SetLayout would add no height for a student and
            // take the height off a second time for anyone else.
            m_nLayout = LAYOUT_NONE;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// With a toggle state of 0 the player gets a text and no request goes out. Otherwise the request
// needs a loaded person, and id 0 is passed over silently.
void CDlgPlayerInfo::OnTrace() {
    if (g_objHero.GetToggleState() == 0) {
        PostCmd(kInfoCmdShowMsgText, kInfoTextNoTrace);
        return;
    }
    if (m_idRole != 0) g_objHero.SendAction9633(m_idRole);
}

void CDlgPlayerInfo::OnViewState() {
    if (m_idRole == 0) return;
    // The query id is set before the copy, so it already names this person when the server's
    // message comes.
    SetPlayerViewQueryId(m_idRole);
    // A player outside the scene comes with the server's player message.
    if (!GetPlayerViewDummy()->CopyPlayer(m_idRole, FALSE, 0, 0)) g_objHero.SendAction9837(m_idRole);
}

// Works from the shown name and the relation kind, not from m_idRole. A portrait code of 0 leaves
// the chat unopened.
void CDlgPlayerInfo::OnPrivateChat() {
    const std::string strName = GetShownName();
    const DWORD dwCode = PortraitCodeOf(strName.c_str(), m_nKind);
    if (dwCode != 0) g_objHero.ShowPlayerCard(strName.c_str(), static_cast<int>(dwCode));
}
