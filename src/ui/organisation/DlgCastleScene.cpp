/*
 * Draws and runs the castle scene in two modes, outside and hall, for the hero's own corps or for
 * one being visited. Open fixes the mode and kind, ResetView blanks the previous state, the Fill
 * methods write the texts from the syndicate manager, and BuildSceneLists picks the figures whose
 * level, member or totem range fits. Show then paints those lists on each frame, and
 * ShowFrontFigures also carries out clicks on figures, from the mouse flag that the button
 * messages leave behind. The lists hold borrowed pointers to role data records, so they must be
 * emptied before each rebuild. Nearly every button only posts a command, and m_nKind decides
 * whether it acts, asks about the visited corps or stays silent.
 */
#include "ui/organisation/DlgCastleScene.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "base/BaseFunc.h"
#include "base/FunctionHideMgr.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Timer.h"
#include "shell/MyShellDlg.h"
#include "social/CorpsManager.h"
#include "social/GuideManager.h"
#include "social/SyndicateManager.h"
#include "ui/relations/RelationCardFields.h"
#include "views/BattlePowerManager.h"

using platform::data::CSceneFigureInfo;

namespace {

// Ranks are compared as 16-bit values: 840 opens the appointments button, 880 the recruit button,
// and exactly 1000 the notice editing. 9999 is not compared with a rank here; it is only looked up
// as a title, to get the word that fills the captions.
constexpr int kSceneRecruitRank = 880, kSceneAppointRank = 840, kSceneLeaderRank = 1000, kSceneWordRank = 9999;
// Bit of the map's flag that makes OnRecruit refuse.
constexpr unsigned long long kSceneNoRecruitFlag = 0x80;
// kSceneTextBadge is a base to which the corps level is added, so the ids just after it are taken
// too. Level 3 reads text 160612, and level 16 would already land on kSceneTextLevel.
constexpr DWORD kSceneTextBadge = 160609, kSceneTextLevel = 160625, kSceneTextMembers = 160626;
constexpr DWORD kSceneTextFund = 160627, kSceneTextIdentity = 160628, kSceneTextBenefit = 160629;
constexpr DWORD kSceneTextTotal = 160274, kSceneTextOutsideBoard = 160638, kSceneTextAuthor = 160639;
constexpr DWORD kSceneTextHallBoard = 160640, kSceneTextGreeting = 160641, kSceneTextPower = 160603;
constexpr DWORD kSceneTextMore = 160734, kSceneTextGuideLabel = 160946, kSceneTextGuide = 160947;
constexpr DWORD kSceneTextDelay = 160685, kSceneTextNoRecruit = 161342;
constexpr DWORD kSceneCmdPoints = 538, kSceneCmdMemberInfo = 677, kSceneCmdTotemPosts = 1828, kSceneCmdScout = 466;
constexpr DWORD kSceneCmdRegister = 541, kSceneCmdSecretBook = 540, kSceneCmdRecruit = 539, kSceneCmdDonate = 391;
constexpr DWORD kSceneCmdDiplomacy = 542, kSceneCmdRankList = 548, kSceneCmdTotemHall = 1835;
constexpr DWORD kSceneCmdNoticeDetail = 562, kSceneCmdPostWindow = 675, kSceneCmdLeave = 469;
constexpr DWORD kSceneCmdHideBillboard = 564, kSceneCmdWindowsAway = 554, kSceneCmdRecommendAway = 633;
// How often the pending opening is checked; the wait is therefore only accurate to about this
// step.
constexpr UINT kSceneTimerMs = 100;

// The result is dereferenced unchecked, so the hero must already have its syndicate manager when
// the scene is used.
CSyndicateManager& SceneSyn() { return *g_objHero.GetSynMgr(); }

// The figure records may spell a missing name as the word null, in upper or lower case, so that
// word counts as empty too.
bool IsNullName(const std::string& str) { return str.empty() || strcasecmp(str.c_str(), "null") == 0; }

// A rank without a title becomes an empty string, so the result can go straight into a control or
// a format argument.
const char* SceneRankTitle(int nRank, int nType) {
    const char* psz = QueryRankName(nRank, nType);
    return psz ? psz : "";
}

// The returned string owns its characters. Callers pass its c_str() on within the same expression,
// because the temporary is gone after it. The buffer starts empty and holds at most 511
// characters.
std::string SceneFormat(DWORD idText, std::initializer_list<GameTextArg> args) {
    char sz[512] = "";
    FormatGameText(sz, sizeof sz, GameText(idText), args);
    return sz;
}

// 64 bytes leave ample room: the longest long long has 19 digits and a sign, and grouping by
// thousands adds six separators, 26 characters in all.
std::string SceneNumber(long long n, bool bCommas) {
    char sz[64];
    std::snprintf(sz, sizeof sz, "%lld", n);
    if (bCommas) FormatThousands(sz);
    return sz;
}

// The point must be relative to the window, as the figure's rectangle is. All four edges count as
// inside, so a range from 10 to 20 takes both x=10 and x=20.
bool InFigureRect(const CSceneFigureInfo& figure, POINT pt) {
    return pt.x >= figure.nValidLeft && pt.x <= figure.nValidRight && pt.y >= figure.nValidTop &&
           pt.y <= figure.nValidBottom;
}

// The visited corps' fund: the record's first two values.
long long VisitedFund(const CSyndicateManager::CSynData& data) {
    // The second value is the high half. It is widened before the shift, since shifting a 32-bit
    // value by 32 is undefined. Values 5 and 1 give 4294967296 + 5 = 4294967301.
    return static_cast<long long>(static_cast<unsigned long long>(data.dwValue[1]) << 32 | data.dwValue[0]);
}

}  // namespace

CDlgCastleScene::CDlgCastleScene() : CKvDialog(IDD) {}

CDlgCastleScene::~CDlgCastleScene() = default;

void CDlgCastleScene::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // The common base pointer lets one loop bind controls of different classes. A new control
    // needs a row here and an AddCtrl in OnInitDialog, and a place in ResetView if it must start
    // each opening blank or hidden.
    const std::pair<int, CJxCtrl*> controls[] = {
        {IDC_INFO_ANCHOR, &m_btnInfoAnchor},
        {IDC_BADGE, &m_imgBadge},
        {IDC_CORPS_NAME, &m_staCorpsName},
        {IDC_LEVEL_LABEL, &m_staLevelLabel},
        {IDC_LEVEL, &m_staLevel},
        {IDC_LEADER_LABEL, &m_staLeaderLabel},
        {IDC_LEADER, &m_staLeader},
        {IDC_MEMBERS_LABEL, &m_staMembersLabel},
        {IDC_MEMBERS, &m_staMembers},
        {IDC_FUND_LABEL, &m_staFundLabel},
        {IDC_FUND, &m_staFund},
        {IDC_GUIDE_LABEL, &m_staGuideLabel},
        {IDC_GUIDE, &m_staGuide},
        {IDC_RECRUIT, &m_btnRecruit},
        {IDC_DONATE, &m_btnDonate},
        {IDC_APPOINTMENTS, &m_btnAppointments},
        {IDC_PERSONAL_ANCHOR, &m_btnPersonalAnchor},
        {IDC_PORTRAIT, &m_imgPortrait},
        {IDC_RANK_BADGE, &m_imgRankBadge},
        {IDC_HERO_NAME, &m_staHeroName},
        {IDC_POWER_LABEL, &m_staPowerLabel},
        {IDC_POWER, &m_staPower},
        {IDC_IDENTITY_LABEL, &m_staIdentityLabel},
        {IDC_IDENTITY, &m_staIdentity},
        {IDC_OUT_BENEFIT_LABEL, &m_staOutBenefitLabel},
        {IDC_OUT_BENEFIT, &m_staOutBenefit},
        {IDC_OUT_TOTAL_LABEL, &m_staOutTotalLabel},
        {IDC_OUT_TOTAL, &m_staOutTotal},
        {IDC_OUT_DETAIL, &m_btnOutDetail},
        {IDC_OUT_BOOKS, &m_btnOutBooks},
        {IDC_OUT_REGISTER, &m_btnOutRegister},
        {IDC_OUT_SCOUT, &m_btnOutScout},
        {IDC_HALL_BENEFIT_LABEL, &m_staHallBenefitLabel},
        {IDC_HALL_BENEFIT, &m_staHallBenefit},
        {IDC_HALL_TOTAL_LABEL, &m_staHallTotalLabel},
        {IDC_HALL_TOTAL, &m_staHallTotal},
        {IDC_HALL_DETAIL, &m_btnHallDetail},
        {IDC_HALL_BOOKS, &m_btnHallBooks},
        {IDC_HALL_REGISTER, &m_btnHallRegister},
        {IDC_HALL_SCOUT, &m_btnHallScout},
        {IDC_BILLBOARD_ANCHOR, &m_btnBillboardAnchor},
        {IDC_BILLBOARD_TITLE, &m_staBillboardTitle},
        {IDC_GREETING, &m_staGreeting},
        {IDC_AUTHOR, &m_staAuthor},
        {IDC_NOTICE_TIME, &m_staNoticeTime},
        {IDC_NOTICE, &m_edtNotice},
        {IDC_SCROLL_UP, &m_btnScrollUp},
        {IDC_SCROLL_DOWN, &m_btnScrollDown},
        {IDC_SLIDER, &m_sldNotice},
        {IDC_PUBLISH, &m_btnPublish},
        {IDC_CANCEL, &m_btnCancel},
        {IDC_NOTICE_DETAIL, &m_btnNoticeDetail},
        {IDC_DIPLOMACY, &m_btnDiplomacy},
        {IDC_HALL_DONATE, &m_btnHallDonate},
        {IDC_STRUCTURE, &m_btnStructure},
        {IDC_GO_OUT, &m_btnGoOut},
        {IDC_ALL_CONTRIBUTIONS, &m_btnAllContributions},
        {IDC_HOW_TO_RISE, &m_btnHowToRise},
        {IDC_HOW_TO_GROW, &m_btnHowToGrow},
        {IDC_PERSONNEL, &m_btnPersonnel},
        {IDC_SMALL_ANCHOR, &m_btnSmallAnchor},
        {IDC_LARGE_ANCHOR, &m_btnLargeAnchor},
        {IDC_HALL, &m_btnHall},
        {IDC_ALTAR, &m_btnAltar},
        {IDC_GUILD, &m_btnGuild},
        {IDC_PAGE, &m_btnPage},
        {IDC_CLOSE, &m_btnClose},
    };
    for (const auto& c : controls) DDX_Control(pDX, c.first, *c.second);
}

void CDlgCastleScene::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgBadge.SetIconStyle(nullptr, 2, -1, nullptr);
    m_imgRankBadge.SetIconStyle(nullptr, 2, -1, nullptr);
    m_imgPortrait.SetIconStyle(nullptr, 3, -1, "CorpsBG06");
    m_edtNotice.PreSetParam(TRUE, 0x000000, 0xFFFFFF);
}

// The outside and hall panels have their own control ids but share handlers where the action is
// the same. The handlers look at m_nKind themselves, so the map is the same for own and visited
// corps.
void CDlgCastleScene::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_RECRUIT, &CDlgCastleScene::OnRecruit);
    PushMsgMap(WM_COMMAND, IDC_DONATE, &CDlgCastleScene::OnDonate);
    PushMsgMap(WM_COMMAND, IDC_HALL_DONATE, &CDlgCastleScene::OnDonate);
    PushMsgMap(WM_COMMAND, IDC_APPOINTMENTS, &CDlgCastleScene::OnAppointments);
    PushMsgMap(WM_COMMAND, IDC_OUT_DETAIL, &CDlgCastleScene::OnDetail);
    PushMsgMap(WM_COMMAND, IDC_HALL_DETAIL, &CDlgCastleScene::OnDetail);
    PushMsgMap(WM_COMMAND, IDC_HALL_BOOKS, &CDlgCastleScene::OnHallBooks);
    PushMsgMap(WM_COMMAND, IDC_OUT_SCOUT, &CDlgCastleScene::OnScout);
    PushMsgMap(WM_COMMAND, IDC_HALL_SCOUT, &CDlgCastleScene::OnScout);
    PushMsgMap(WM_COMMAND, IDC_OUT_REGISTER, &CDlgCastleScene::OnRegister);
    PushMsgMap(WM_COMMAND, IDC_HALL_REGISTER, &CDlgCastleScene::OnRegister);
    PushMsgMap(WM_COMMAND, IDC_OUT_BOOKS, &CDlgCastleScene::OnOutsideBooks);
    PushMsgMap(WM_COMMAND, IDC_HOW_TO_RISE, &CDlgCastleScene::OnHowToRise);
    PushMsgMap(WM_COMMAND, IDC_HOW_TO_GROW, &CDlgCastleScene::OnHowToGrow);
    PushMsgMap(WM_COMMAND, IDC_DIPLOMACY, &CDlgCastleScene::OnDiplomacy);
    PushMsgMap(WM_COMMAND, IDC_STRUCTURE, &CDlgCastleScene::OnStructure);
    PushMsgMap(WM_COMMAND, IDC_ALL_CONTRIBUTIONS, &CDlgCastleScene::OnAllContributions);
    PushMsgMap(WM_COMMAND, IDC_GO_OUT, &CDlgCastleScene::OnGoOut);
    PushMsgMap(WM_COMMAND, IDC_HALL, &CDlgCastleScene::OnHall);
    PushMsgMap(WM_COMMAND, IDC_ALTAR, &CDlgCastleScene::OnAltar);
    PushMsgMap(WM_COMMAND, IDC_PAGE, &CDlgCastleScene::OnPage);
    PushMsgMap(WM_COMMAND, IDC_NOTICE_DETAIL, &CDlgCastleScene::OnNoticeDetail);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgCastleScene::OnClose);
    PushMsgMap(WM_COMMAND, IDC_PUBLISH, &CDlgCastleScene::OnPublish);
    // The notification code sits in the high word and the control id in the low word, so this
    // entry answers the editor gaining the focus, not a plain command from it.
    PushMsgMap(WM_COMMAND, MAKELONG(IDC_NOTICE, JXN_SETFOCUS), &CDlgCastleScene::OnNoticeFocus);
}

BOOL CDlgCastleScene::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
             &m_imgBadge,        &m_imgPortrait,       &m_imgRankBadge,   &m_staCorpsName,
             &m_staLevelLabel,   &m_staLevel,          &m_staLeaderLabel, &m_staLeader,
             &m_staMembersLabel, &m_staMembers,        &m_staFundLabel,   &m_staFund,
             &m_staGuideLabel,   &m_staGuide,          &m_staHeroName,    &m_staPowerLabel,
             &m_staPower,        &m_staIdentityLabel,  &m_staIdentity,    &m_staOutBenefitLabel,
             &m_staOutBenefit,   &m_staOutTotalLabel,  &m_staOutTotal,    &m_staHallBenefitLabel,
             &m_staHallBenefit,  &m_staHallTotalLabel, &m_staHallTotal,   &m_staBillboardTitle,
             &m_staGreeting,     &m_staAuthor,         &m_staNoticeTime})
        AddCtrl(p, FALSE);
    AddCtrl(&m_edtNotice, TRUE);
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnScrollUp,     &m_btnScrollDown,
                                                      &m_sldNotice,       &m_btnRecruit,
                                                      &m_btnDonate,       &m_btnAppointments,
                                                      &m_btnOutDetail,    &m_btnOutBooks,
                                                      &m_btnOutRegister,  &m_btnOutScout,
                                                      &m_btnHallDetail,   &m_btnHallBooks,
                                                      &m_btnHallRegister, &m_btnHallScout,
                                                      &m_btnPublish,      &m_btnCancel,
                                                      &m_btnNoticeDetail, &m_btnDiplomacy,
                                                      &m_btnHallDonate,   &m_btnStructure,
                                                      &m_btnGoOut,        &m_btnAllContributions,
                                                      &m_btnHowToRise,    &m_btnHowToGrow,
                                                      &m_btnPersonnel,    &m_btnHall,
                                                      &m_btnAltar,        &m_btnGuild,
                                                      &m_btnPage,         &m_btnClose})
        AddCtrl(p, TRUE);
    // The anchors only place the panels' pictures.
    for (CKvButton* p :
         {&m_btnInfoAnchor, &m_btnPersonalAnchor, &m_btnBillboardAnchor, &m_btnSmallAnchor, &m_btnLargeAnchor}) {
        AddCtrl(p, FALSE);
        // A hidden anchor still has its rectangle, which DrawAtAnchor reads on every frame to
        // place a panel picture.
        p->ShowWindow(SW_HIDE);
    }
    // The same limit sizes the buffers in PutNotice and OnPublish, which have one character more
    // for the terminator. Change them together through NOTICE_CHARS.
    m_edtNotice.SetLimitText(NOTICE_CHARS);
    m_btnScrollUp.SetBackGround("PublicSelectR");
    m_btnScrollDown.SetBackGround("PublicSelectR");
    RECT rc{};
    m_sldNotice.GetWindowRect(&rc);
    // The slider width is the control's width less 20, and never below zero: 200 gives 180, while
    // 15 gives 0.
    m_sldNotice.SetSliderWidth(std::max<int>(0, static_cast<int>(rc.right - rc.left) - 20));
    m_sldNotice.PreSetParam(100, 1);
    // This caption is the same for both kinds, so it is set once here. ResetView leaves it alone
    // because no Fill method writes it again.
    m_staPowerLabel.SetWindowTextA(GameText(kSceneTextPower));
    // The guide line stays hidden until FillOwnCorps finds that it applies; a visited corps does
    // not show it.
    m_staGuideLabel.ShowWindow(SW_HIDE);
    m_staGuide.ShowWindow(SW_HIDE);
    m_staIdentity.SetFontFormat(1);
    m_staFund.SetFontFormat(1);
    for (CKvStatic* p : {&m_staHeroName, &m_staGreeting, &m_staAuthor, &m_staNoticeTime}) p->SetFontFormat(0);
    return TRUE;
}

// The type picks the wording of titles and captions, so it must come from the corps on show, not
// from the hero's own when visiting.
int CDlgCastleScene::OrganisationType() const {
    return m_nKind == KIND_VISITED ? SceneSyn().GetViewedSynType() : SceneSyn().GetSynType();
}

// A hidden scene answers FALSE even if the editor still holds the focus.
BOOL CDlgCastleScene::IsEditFocused() { return IsWindowVisible() && m_edtNotice.IsFocus() ? TRUE : FALSE; }

// The set stays owned by the map and dies in ReleaseHoverEffects, so callers must not keep the
// pointer. It is null until the cursor has been over that figure since the last release.
CGameEffectSet* CDlgCastleScene::GetHoverEffects(const CSceneFigureInfo* pFigure) const {
    const auto it = m_mapHoverEffects.find(pFigure);
    return it == m_mapHoverEffects.end() ? nullptr : it->second.get();
}

// The skins are set again at each opening, because the same window serves both kinds and would
// otherwise keep the look of the previous one.
void CDlgCastleScene::SetButtonSkins(int nKind) {
    const bool bVisited = nKind == KIND_VISITED;
    const struct {
        CKvButton* pButton;
        const char* pszOwn;
        const char* pszVisited;
    } kSkins[] = {
        {&m_btnRecruit, "Recruit", "Recruit03"},
        {&m_btnOutScout, "Reconnoitre", "Reconnoitre03"},
        {&m_btnHallScout, "Reconnoitre", "Reconnoitre03"},
        {&m_btnOutRegister, "NSBstRegister", "NSBstRegister3"},
        {&m_btnHallRegister, "NSBstRegister", "NSBstRegister3"},
        {&m_btnOutBooks, "Secret", "Secret03"},
        {&m_btnHallBooks, "Syn_SeeJobBtn", "Syn_SeeJobBtn03"},
        {&m_btnHowToGrow, "HowUpCorpsGrade", "HowUpCorpsGrade03"},
        {&m_btnHowToRise, "HowUpJob", "HowUpJob03"},
        {&m_btnPersonnel, "PersonnelOrdain", "PersonnelOrdain03"},
        {&m_btnDonate, "Offer", "Offer03"},
        {&m_btnHallDonate, "NSContribute", "NSContribute03"},
        {&m_btnPublish, "issuanceBtn", nullptr},
        {&m_btnStructure, "SeeCorpsFrame", nullptr},
        {&m_btnAllContributions, "SeeAllOffer", nullptr},
        {&m_btnGoOut, "GetOutStroll", nullptr},
        {&m_btnDiplomacy, "SeeCorpsDiplomatism", nullptr},
    };
    for (const auto& skin : kSkins) {
        // A null visited skin means the button keeps the skin it has. All buttons in the table
        // have an own skin, so opening the own corps restores the whole set.
        const char* pszSkin = bVisited ? skin.pszVisited : skin.pszOwn;
        if (pszSkin) skin.pButton->SetBackGroundAni(pszSkin);
    }
}

// Brings the window to a blank state before filling. The Fill methods only show what they need and
// some leave texts unset, so anything not cleared or hidden here would carry over from the
// previous corps or mode.
void CDlgCastleScene::ResetView(int nKind) {
    m_imgBadge.ClearIcon();
    m_imgPortrait.ClearIcon();
    m_imgRankBadge.ClearIcon();
    for (CKvStatic* p : {&m_staCorpsName,   &m_staLevelLabel,     &m_staLevel,     &m_staLeaderLabel,
                         &m_staLeader,      &m_staMembersLabel,   &m_staMembers,   &m_staFundLabel,
                         &m_staFund,        &m_staGuideLabel,     &m_staGuide,     &m_staHeroName,
                         &m_staPower,       &m_staIdentityLabel,  &m_staIdentity,  &m_staOutBenefitLabel,
                         &m_staOutBenefit,  &m_staOutTotalLabel,  &m_staOutTotal,  &m_staHallBenefitLabel,
                         &m_staHallBenefit, &m_staHallTotalLabel, &m_staHallTotal, &m_staBillboardTitle,
                         &m_staGreeting,    &m_staAuthor,         &m_staNoticeTime})
        p->SetWindowTextA("");
    m_edtNotice.SetWindowTextA("");
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{
             &m_btnRecruit,     &m_btnOutDetail,      &m_btnHallDetail,   &m_btnOutScout,
             &m_btnHallScout,   &m_btnOutRegister,    &m_btnHallRegister, &m_btnOutBooks,
             &m_btnHallBooks,   &m_staGuideLabel,     &m_staGuide,        &m_staOutBenefitLabel,
             &m_staOutBenefit,  &m_staOutTotalLabel,  &m_staOutTotal,     &m_staHallBenefitLabel,
             &m_staHallBenefit, &m_staHallTotalLabel, &m_staHallTotal,    &m_edtNotice,
             &m_btnPublish,     &m_btnCancel,         &m_btnNoticeDetail, &m_btnDiplomacy,
             &m_btnHallDonate,  &m_btnStructure,      &m_btnGoOut,        &m_btnAllContributions,
             &m_btnHowToRise,   &m_btnHowToGrow,      &m_btnPersonnel,    &m_btnScrollUp,
             &m_btnScrollDown,  &m_sldNotice,         &m_btnAppointments})
        p->ShowWindow(SW_HIDE);
    // Shown to match m_bPageFlag being FALSE below; OnPage hides them when the flag turns TRUE.
    for (CKvButton* p : {&m_btnHall, &m_btnAltar, &m_btnGuild}) p->ShowWindow(SW_SHOW);
    m_bPageFlag = FALSE;
    m_bMouseDown = FALSE;
    m_bNoticeHidden = FALSE;
    // BuildSceneLists only appends, so without this the figures would double at each opening.
    // Clearing drops borrowed pointers; the records themselves belong to the role data.
    m_vecFront.clear();
    m_vecBack.clear();
    m_vecEffect.clear();
    m_sceneEffects.Clear();
    SetButtonSkins(nKind);
    // Reads the new mode, so Open must set m_nMode before it calls this method.
    if (m_nMode == MODE_HALL) PostCmd(kSceneCmdHideBillboard, 0);
    ReleaseHoverEffects();
}

// Fills the scene for a mode and kind. It does not change the dialog's own visibility; callers or
// commands deal with that.
void CDlgCastleScene::Open(int nMode, int nKind) {
    // While a transition is pending nothing is filled. The timer is started instead, and OnTimer
    // calls Open again for the outside mode once the delay is over. A further call in the meantime
    // starts the delay afresh.
    if (m_bTransitionPending) {
        SetTimer(TIMER_OPEN, kSceneTimerMs);
        m_dwTransitionStart = timeGetTime();
        return;
    }
    CFunctionHideMgr* pHide = GetFunctionHideMgr();
    if (pHide && pHide->GetSwitch() == 0) pHide->SetSwitch(1);
    // Any unknown mode falls back to the outside and any unknown kind to the own corps, so the
    // rest of the class can treat both as two-way choices.
    m_nMode = nMode == MODE_HALL ? MODE_HALL : MODE_OUTSIDE;
    m_nKind = nKind == KIND_VISITED ? KIND_VISITED : KIND_OWN;
    ResetView(m_nKind);
    if (m_nKind == KIND_OWN) {
        // Without a corps the scene stays as ResetView left it: blank texts and no figures.
        if (SceneSyn().GetSynId() == 0) return;
        FillOwnCorps();
    } else if (!FillVisitedCorps()) {
        return;
    }
    if (m_nMode == MODE_OUTSIDE)
        FillOutside();
    else
        FillHall();
    // Comes last and depends on m_nKind and on m_bAddExtras, which OnHall and OnGoOut clear before
    // they call Open.
    BuildSceneLists();
}

// Writes the corps and hero panels that both modes share. The word for this organisation type is
// put into each caption, so one text serves all types.
void CDlgCastleScene::FillOwnCorps() {
    CSyndicateManager& syn = SceneSyn();
    const int nType = syn.GetSynType();
    const char* pszWord = SceneRankTitle(kSceneWordRank, nType);
    char szKey[32];
    // The badge's animation key is itself a game text, found by adding the level to the base id. A
    // key longer than 31 characters is cut.
    std::snprintf(szKey, sizeof szKey, "%s", GameText(kSceneTextBadge + syn.GetSynLevel()));
    m_imgBadge.SetBackGroundAni(szKey);
    m_staCorpsName.SetWindowTextA(syn.GetSynName());
    m_staLevelLabel.SetWindowTextA(SceneFormat(kSceneTextLevel, {pszWord}).c_str());
    m_staMembersLabel.SetWindowTextA(SceneFormat(kSceneTextMembers, {pszWord}).c_str());
    m_staFundLabel.SetWindowTextA(SceneFormat(kSceneTextFund, {pszWord}).c_str());
    m_staIdentityLabel.SetWindowTextA(SceneFormat(kSceneTextIdentity, {pszWord}).c_str());
    m_staLevel.SetWindowTextA(SceneNumber(syn.GetSynLevel(), false).c_str());
    m_staLeaderLabel.SetWindowTextA(SceneRankTitle(kSceneLeaderRank, nType));
    m_staLeader.SetWindowTextA(syn.GetLeaderName());
    m_staMembers.SetWindowTextA(SceneNumber(syn.GetMemberAmount(), false).c_str());
    m_staFund.SetWindowTextA(SceneNumber(static_cast<long long>(syn.GetFund()), true).c_str());
    const WORD usRank = static_cast<WORD>(syn.GetRank());
    // A rank of 850 gets the appointments button but not this one; from 880 on both appear.
    m_btnRecruit.ShowWindow(usRank >= kSceneRecruitRank ? SW_SHOW : SW_HIDE);
    m_btnAppointments.ShowWindow(usRank >= kSceneAppointRank ? SW_SHOW : SW_HIDE);
    m_staGuideLabel.SetWindowTextA(SceneFormat(kSceneTextGuideLabel, {pszWord}).c_str());
    RefreshGuideChance();
    IRoleDataEx* pData = RoleDataQueryEx();
    // Without role data the guide line counts as not applicable and stays hidden, though its text
    // has already been written.
    const bool bGuide = pData && pData->QueryInfo37("10004") == 1;
    m_staGuideLabel.ShowWindow(bGuide ? SW_SHOW : SW_HIDE);
    m_staGuide.ShowWindow(bGuide ? SW_SHOW : SW_HIDE);
    FillHeroPanel();
    m_staPower.SetWindowTextA(SceneNumber(GetBattlePowerManager()->GetSynPower(), false).c_str());
    m_staIdentity.SetWindowTextA(syn.GetRankName());
    const char* pszBadge = pData ? pData->GetRankBadge(usRank) : nullptr;
    // With no badge for the rank the image stays empty, as ResetView cleared it.
    if (pszBadge) m_imgRankBadge.SetBackGroundAni(pszBadge);
}

// Fills the shared panels from the visited corps' record. Returns FALSE when there is no record,
// and Open then stops with a blank scene.
BOOL CDlgCastleScene::FillVisitedCorps() {
    CSyndicateManager& syn = SceneSyn();
    // Entry 1 holds the corps being visited, and an id of zero marks it as empty.
    const CSyndicateManager::CSynData& data = syn.m_synData[1];
    if (data.idSyn == 0) return FALSE;
    // Shown whatever the hero's rank, unlike for the own corps; OnRecruit posts its command only
    // for the own corps.
    m_btnRecruit.ShowWindow(SW_SHOW);
    const int nType = syn.GetViewedSynType();
    const char* pszWord = SceneRankTitle(kSceneWordRank, nType);
    m_imgBadge.SetBackGroundAni(GameText(kSceneTextBadge + static_cast<DWORD>(syn.GetCorpsLevel())));
    m_staCorpsName.SetWindowTextA(data.szName);
    m_staLevelLabel.SetWindowTextA(SceneFormat(kSceneTextLevel, {pszWord}).c_str());
    m_staMembersLabel.SetWindowTextA(SceneFormat(kSceneTextMembers, {pszWord}).c_str());
    m_staFundLabel.SetWindowTextA(SceneFormat(kSceneTextFund, {pszWord}).c_str());
    m_staLevel.SetWindowTextA(SceneNumber(syn.GetCorpsLevel(), false).c_str());
    m_staLeaderLabel.SetWindowTextA(SceneRankTitle(kSceneLeaderRank, nType));
    m_staLeader.SetWindowTextA(data.szLeaderName);
    m_staMembers.SetWindowTextA(SceneNumber(syn.GetCorpsMemberCount(), false).c_str());
    m_staFund.SetWindowTextA(SceneNumber(VisitedFund(data), true).c_str());
    FillHeroPanel();
    m_staIdentityLabel.SetWindowTextA(GameText(kSceneTextIdentity));
    IRoleDataEx* pData = RoleDataQueryEx();
    // GetRank is the call FillOwnCorps uses too, so the badge shows the hero's own rank and not a
    // standing in the visited corps.
    const char* pszBadge = pData ? pData->GetRankBadge(static_cast<WORD>(syn.GetRank())) : nullptr;
    if (pszBadge) m_imgRankBadge.SetBackGroundAni(pszBadge);
    return TRUE;
}

void CDlgCastleScene::FillHeroPanel() {
    // Only the low 16 bits of face and look are used: a face of 0x10005 is passed as 5.
    ShowPortrait(m_imgPortrait, g_objHero.GetFace() & 0xffff, g_objHero.GetLook() & 0xffff);
    m_staHeroName.SetWindowTextA(g_objHero.GetName());
}

void CDlgCastleScene::FillOutside() {
    CSyndicateManager& syn = SceneSyn();
    char szText[NOTICE_CHARS + 1];
    SafeStrCopy(szText, sizeof szText, GameText(kSceneTextBenefit));
    m_staOutBenefitLabel.SetWindowTextA(szText);
    m_staOutTotalLabel.SetWindowTextA(GameText(kSceneTextTotal));
    // The benefit and total belong to the hero's own membership. For a visited corps the captions
    // still appear, but the two values stay blank from ResetView.
    if (m_nKind == KIND_OWN) {
        const char* pszBenefit = QueryRankGroupName(static_cast<WORD>(syn.GetRank()), syn.GetSynType());
        m_staOutBenefit.SetWindowTextA(pszBenefit ? pszBenefit : "");
        m_staOutTotal.SetWindowTextA(SceneNumber(syn.GetContributionTotal(), true).c_str());
    }
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{
             &m_btnOutDetail, &m_btnOutScout, &m_btnOutRegister, &m_btnOutBooks, &m_staOutBenefitLabel,
             &m_staOutBenefit, &m_staOutTotalLabel, &m_staOutTotal})
        p->ShowWindow(SW_SHOW);
    const char* pszWord = SceneRankTitle(kSceneWordRank, OrganisationType());
    m_staBillboardTitle.SetWindowTextA(SceneFormat(kSceneTextOutsideBoard, {pszWord}).c_str());
    // Only the outside mode has the notice editor. In the hall it stays hidden from ResetView, and
    // the board shows a title and greeting instead.
    RefreshBillboard();
}

// The hall's counterpart of FillOutside: the same two figures in the hall's own controls, plus the
// buttons found only inside.
void CDlgCastleScene::FillHall() {
    CSyndicateManager& syn = SceneSyn();
    m_staHallBenefitLabel.SetWindowTextA(GameText(kSceneTextBenefit));
    m_staHallTotalLabel.SetWindowTextA(GameText(kSceneTextTotal));
    if (m_nKind == KIND_OWN) {
        const char* pszBenefit = QueryRankGroupName(static_cast<WORD>(syn.GetRank()), syn.GetSynType());
        m_staHallBenefit.SetWindowTextA(pszBenefit ? pszBenefit : "");
        m_staHallTotal.SetWindowTextA(SceneNumber(syn.GetContributionTotal(), true).c_str());
    }
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{
             &m_btnHallDetail, &m_btnHallScout, &m_btnHallRegister, &m_btnHallBooks, &m_staHallBenefitLabel,
             &m_staHallBenefit, &m_staHallTotalLabel, &m_staHallTotal})
        p->ShowWindow(SW_SHOW);
    const char* pszWord = SceneRankTitle(kSceneWordRank, OrganisationType());
    m_staBillboardTitle.SetWindowTextA(SceneFormat(kSceneTextHallBoard, {pszWord}).c_str());
    // The greeting names the hero's rank in this corps, so a visitor gets none.
    if (m_nKind == KIND_OWN)
        m_staGreeting.SetWindowTextA(SceneFormat(kSceneTextGreeting, {syn.GetRankName(), g_objHero.GetName()}).c_str());
    for (CKvButton* p :
         {&m_btnHowToGrow, &m_btnHowToRise, &m_btnStructure, &m_btnAllContributions, &m_btnGoOut, &m_btnDiplomacy})
        p->ShowWindow(SW_SHOW);
}

void CDlgCastleScene::PutNotice(const char* pszNotice, int nCutLines) {
    char szNotice[NOTICE_CHARS + 1];
    SafeStrCopy(szNotice, sizeof szNotice, pszNotice ? pszNotice : "");
    if (!szNotice[0]) return;
    // The full text goes in first because the line count and line positions below come from the
    // editor's own wrapping.
    m_edtNotice.SetWindowTextA(szNotice);
    const int nCutAt = nCutLines == 4 ? 4 : 3;
    if (m_edtNotice.GetLineCount() < nCutAt) return;
    // Cut at the end of the last whole line kept and mark what is left out.
    const int nLast = nCutLines - 1;
    // Start of the last kept line plus its length gives the number of characters to keep. A line
    // that starts at 40 and has 12 characters gives 52, and the copy below gets a size of 53 to
    // fit the terminator.
    const int nEnd = m_edtNotice.GetLineIndex(nLast) + m_edtNotice.GetLineLength(nLast);
    char szCut[NOTICE_CHARS + 1];
    SafeStrCopy(szCut, std::min<int>(static_cast<int>(sizeof szCut), nEnd + 1), szNotice);
    std::string strCut = szCut;
    strCut += GameText(kSceneTextMore);
    char szShown[NOTICE_CHARS + 1];
    // The mark may push the text past the limit, so the joined string is cut to NOTICE_CHARS
    // again.
    SafeStrCopy(szShown, sizeof szShown, strCut.c_str());
    m_edtNotice.SetWindowTextA(szShown);
}

// Everything is blanked before the record checks, so a missing corps leaves an empty board and not
// the previous notice.
void CDlgCastleScene::RefreshBillboard() {
    m_edtNotice.SetWindowTextA("");
    m_staAuthor.SetWindowTextA("");
    m_staNoticeTime.SetWindowTextA("");
    // Hiding these two ends the editing state: PreTranslateMessage takes a visible publish button
    // as the sign that the notice is being edited.
    for (CKvButton* p : {&m_btnPublish, &m_btnCancel}) p->ShowWindow(SW_HIDE);
    // The editor is the billboard's only view of the notice: it stays shown
    // (hidden, the notice could be neither read nor edited).
    m_edtNotice.ShowWindow(SW_SHOW);
    m_btnNoticeDetail.ShowWindow(SW_SHOW);
    CSyndicateManager& syn = SceneSyn();
    if (m_nKind == KIND_OWN) {
        if (syn.GetSynId() == 0) return;
        // The own notice may keep four lines, the visited one below only two.
        PutNotice(syn.GetSynNotice(), 4);
        m_staAuthor.SetWindowTextA(
            SceneFormat(kSceneTextAuthor, {SceneRankTitle(kSceneLeaderRank, syn.GetSynType()), syn.GetLeaderName()})
                .c_str());
        m_staNoticeTime.SetWindowTextA(syn.GetSynNoticeTime());
    } else {
        const CSyndicateManager::CSynData& data = syn.m_synData[1];
        if (data.idSyn == 0) return;
        PutNotice(syn.GetViewedNotice(), 2);
        m_staAuthor.SetWindowTextA(
            SceneFormat(kSceneTextAuthor, {SceneRankTitle(kSceneLeaderRank, syn.GetViewedSynType()), data.szLeaderName})
                .c_str());
        m_staNoticeTime.SetWindowTextA(syn.GetViewedNoticeTime());
    }
}

void CDlgCastleScene::RefreshGuideChance() {
    m_staGuide.SetWindowTextA(SceneFormat(kSceneTextGuide, {GetGuideManager()->GetSynLevelValue()}).c_str());
}

// --- scene figures ---------------------------------------------------------------------------

void CDlgCastleScene::GrowthValues(int& nLevel, DWORD& dwMembers, int& nTotem) const {
    const CSyndicateManager& syn = SceneSyn();
    // These three numbers decide which figures appear. A visited corps without a record counts as
    // level 0 with 0 members, while its totem value is still read from the totem manager.
    if (m_nKind == KIND_OWN) {
        nLevel = syn.GetSynLevel();
        dwMembers = static_cast<DWORD>(syn.GetMemberAmount());
        nTotem = GetPetTotemManager()->GetTotemLevel();
    } else {
        const bool bRecord = syn.m_synData[1].idSyn != 0;
        nLevel = bRecord ? syn.GetCorpsLevel() : 0;
        dwMembers = bRecord ? static_cast<DWORD>(syn.GetCorpsMemberCount()) : 0;
        nTotem = GetPetTotemManager()->GetPowerLevel();
    }
}

// Appends the fitting records to the front, back and effect lists. It relies on ResetView having
// emptied them and leaves them empty when there is no role data.
void CDlgCastleScene::BuildSceneLists() {
    IRoleDataEx* pData = RoleDataQueryEx();
    if (!pData) return;
    int nLevel = 0, nTotem = 0;
    DWORD dwMembers = 0;
    GrowthValues(nLevel, dwMembers, nTotem);
    // Kind 1 tests the level, 2 the members and 3 the totem, with both bounds included: a range of
    // 2 to 4 takes level 4 but not 5. Any other kind never fits.
    auto inRange = [&](const CSceneFigureInfo& f, int nKind) {
        switch (nKind) {
        case 1: return nLevel >= f.nMinValue && nLevel <= f.nMaxValue;
        // Members are compared unsigned, so a negative bound becomes a very large one: a maximum
        // of -1 turns into 4294967295 and admits every count.
        case 2: return dwMembers >= static_cast<DWORD>(f.nMinValue) && dwMembers <= static_cast<DWORD>(f.nMaxValue);
        case 3: return nTotem >= f.nMinValue && nTotem <= f.nMaxValue;
        default: return false;
        }
    };
    auto addGrowth = [&](int nAmount, auto getItem, int nKind) {
        for (int i = 0; i < nAmount; ++i) {
            const CSceneFigureInfo* p = getItem(i);
            // In the three growth tables nListKind picks the list, 0 for the front and anything
            // else for the back. The extra and effect tables below use the same field as the kind
            // of range to test.
            if (p && inRange(*p, nKind)) (p->nListKind == 0 ? m_vecFront : m_vecBack).push_back(p);
        }
    };
    addGrowth(
        pData->GetSceneLevelAmount(), [&](int i) { return pData->GetSceneLevelItem(i); }, 1);
    addGrowth(
        pData->GetSceneMemberAmount(), [&](int i) { return pData->GetSceneMemberItem(i); }, 2);
    addGrowth(
        pData->GetSceneTotemAmount(), [&](int i) { return pData->GetSceneTotemItem(i); }, 3);
    // The flag is set when the window is hidden and cleared by OnHall and OnGoOut, so extras can
    // join on a fresh opening but not when moving between the hall and the outside.
    if (m_bAddExtras) {
        std::vector<const CSceneFigureInfo*> extras;
        for (int i = 0; i < pData->GetSceneExtraAmount(); ++i) {
            const CSceneFigureInfo* p = pData->GetSceneExtraItem(i);
            if (p && inRange(*p, p->nListKind)) extras.push_back(p);
        }
        if (!extras.empty()) {
            // With three fitting extras RandomInt is given 4, so that the count can run from 0 to
            // 3; it must not exceed the size, as it is added to begin(). The number is random, but
            // the extras are taken in table order from the first.
            const int nCount = RandomInt(static_cast<int>(extras.size()) + 1, TRUE);
            m_vecFront.insert(m_vecFront.end(), extras.begin(), extras.begin() + nCount);
        }
    }
    for (int i = 0; i < pData->GetSceneEffectAmount(); ++i) {
        const CSceneFigureInfo* p = pData->GetSceneEffectItem(i);
        // A record without an effect name has nothing to play, so it is left out here and the
        // drawing loop need not check again.
        if (p && !IsNullName(p->strEffectName) && inRange(*p, p->nListKind)) m_vecEffect.push_back(p);
    }
}

// Coordinates are screen positions. A missing title, data set or animation simply draws nothing.
void CDlgCastleScene::DrawPicture(const char* pszTitle, int nX, int nY) const {
    IGameDataSet* pData = GameDataSetQuery();
    if (!pszTitle || !pData) return;
    if (platform::data::IDataAni* pAni = pData->GetDataAni(g_szControlAni, pszTitle, 1, 30000))
        pAni->Show(0, nX, nY, 255, 0);
}

void CDlgCastleScene::DrawAtAnchor(const char* pszTitle, const CJxBaseWindow& anchor) const {
    RECT rc{};
    anchor.GetWindowRect(&rc);
    DrawPicture(pszTitle, rc.left, rc.top);
}

// Draws the figures that lie behind the controls. They do not react to the mouse; the cursor
// matters only for the debug overlay.
void CDlgCastleScene::ShowBackFigures() {
    RECT rcWnd{};
    GetWindowRect(&rcWnd);
    // A position far off the screen stands in when there is no GUI manager, so no figure counts as
    // hovered.
    POINT pt{-100000, -100000};
    if (GetGuiMgr()) GetGuiMgr()->GetCursorPos(&pt);
    const POINT ptLocal{pt.x - rcWnd.left, pt.y - rcWnd.top};
    for (const CSceneFigureInfo* p : m_vecBack) {
        DrawPicture(p->strPicture.c_str(), rcWnd.left + p->nX, rcWnd.top + p->nY);
        if (!m_bDebugOverlay || !InFigureRect(*p, ptLocal)) continue;
        CMyBitmap::ShowRect(rcWnd.left + p->nX, rcWnd.top + p->nY, rcWnd.left + p->nValidRight,
                            rcWnd.top + p->nValidBottom, 0xffffffff);
        char szLine[256];
        std::snprintf(szLine, sizeof szLine, "%s---Show Position: nX=%d, nY=%d, nRight=%d, nBottom=%d\n",
                      p->strName.c_str(), p->nX, p->nY, p->nValidRight, p->nValidBottom);
        CMyBitmap::ShowString(pt.x + 50, pt.y, 0xffffff, szLine);
    }
}

// Draws the front figures, runs the hover effects and carries out a click. The click is handled
// while drawing because the figure under the cursor is worked out here.
void CDlgCastleScene::ShowFrontFigures() {
    RECT rcWnd{};
    GetWindowRect(&rcWnd);
    POINT pt{-100000, -100000};
    if (GetGuiMgr()) GetGuiMgr()->GetCursorPos(&pt);
    const POINT ptLocal{pt.x - rcWnd.left, pt.y - rcWnd.top};
    CGameMap* pMap = GetGameMap();
    int nViewX = 0, nViewY = 0;
    // Effects are placed in the map's view, so a window position is turned into a world position
    // and back. The result goes into the shared nViewX and nViewY, which keep their former values,
    // at first 0, when there is no map.
    auto toView = [&](int nX, int nY) {
        int nWorldX = 0, nWorldY = 0;
        if (!pMap) return;
        pMap->Screen2World(nX, nY, &nWorldX, &nWorldY);
        pMap->World2Screen(nWorldX, nWorldY, &nViewX, &nViewY);
    };
    for (const CSceneFigureInfo* p : m_vecFront) {
        const int nX = rcWnd.left + p->nX, nY = rcWnd.top + p->nY;
        DrawPicture(p->strPicture.c_str(), nX, nY);
        if (m_bDebugOverlay) {
            char szLine[64];
            std::snprintf(szLine, sizeof szLine, "Mouse Point: x=%d, y=%d\n", ptLocal.x, ptLocal.y);
            CMyBitmap::ShowString(pt.x + 50, pt.y - 16, 0xffffff, szLine);
        }
        // A figure with action 0 is plain decoration: it is drawn but has no hover picture,
        // effects or click.
        if (p->nClickAction == 0 || !InFigureRect(*p, ptLocal)) continue;
        // The lookup creates an empty entry for a figure hovered for the first time, and the next
        // line gives it its set. The key is the record's address, so it lasts only as long as the
        // role data does.
        std::unique_ptr<CGameEffectSet>& pEffects = m_mapHoverEffects[p];
        if (!pEffects) pEffects = std::make_unique<CGameEffectSet>();
        // Tested against the rectangle of the last hovered figure, before that rectangle is
        // replaced below. Both are relative to the window.
        const bool bInLast = ptLocal.x >= m_rcHover.left && ptLocal.x <= m_rcHover.right &&
                             ptLocal.y >= m_rcHover.top && ptLocal.y <= m_rcHover.bottom;
        // Entering another figure starts its effects again.
        if (!bInLast) pEffects->Clear();
        m_rcHover = RECT{p->nValidLeft, p->nValidTop, p->nValidRight, p->nValidBottom};
        if (!IsNullName(p->strHoverPicture)) DrawPicture(p->strHoverPicture.c_str(), nX, nY);
        if (m_bDebugOverlay) {
            char szLine[256];
            std::snprintf(szLine, sizeof szLine, "%s---Show Position: nX=%d, nY=%d, nRight=%d, nBottom=%d\n",
                          p->strName.c_str(), p->nX, p->nY, p->nValidRight, p->nValidBottom);
            CMyBitmap::ShowString(pt.x + 50, pt.y, 0xffffff, szLine);
            std::snprintf(szLine, sizeof szLine, "%s---Valid Rect: nLeft=%d, nTop=%d, nRight=%d, nBottom=%d\n",
                          p->strName.c_str(), p->nValidLeft, p->nValidTop, p->nValidRight, p->nValidBottom);
            CMyBitmap::ShowString(pt.x + 50, pt.y + 16, 0xffffff, szLine);
            CMyBitmap::ShowRect(rcWnd.left + p->nValidLeft, rcWnd.top + p->nValidTop, rcWnd.left + p->nValidRight,
                                rcWnd.top + p->nValidBottom, 0xffff0000);
        }
        // This runs on every frame, so an effect is added only if the set does not hold it yet;
        // otherwise copies would pile up while the cursor rests on the figure.
        for (const std::string& strEffect : p->vecHoverEffects)
            if (!IsNullName(strEffect) && !pEffects->Test(strEffect.c_str())) pEffects->Add(strEffect.c_str());
        toView(nX, nY);
        pEffects->Process();
        pEffects->Show(nViewX, nViewY);
        // The flag stays set until the button is released or ResetView clears it. Opening the hall
        // goes through ResetView, so one press does not act again on the next frame.
        if (m_bMouseDown) {
            // Taken before the action, because OnHall can empty m_vecFront and destroy the hover
            // sets. Neither the loop's iterator nor pEffects may be used after that, hence the
            // return below.
            const std::string strSound = p->strClickSound;
            if (p->nClickAction == 1)
                OnHall();
            else if (p->nClickAction == 2)
                OnAltar();
            if (!IsNullName(strSound))
                if (IRoleData* pRole = RoleDataQuery()) pRole->PlaySound(strSound.c_str());
            // The action rebuilt or hid the screen: the lists are no longer these.
            return;
        }
    }
    for (const CSceneFigureInfo* p : m_vecEffect) {
        toView(rcWnd.left + p->nX, rcWnd.top + p->nY);
        if (!m_sceneEffects.Test(p->strEffectName.c_str())) m_sceneEffects.Add(p->strEffectName.c_str());
    }
    m_sceneEffects.Process();
    m_sceneEffects.Show(nViewX, nViewY);
}

// Destroys the sets, so every pointer that GetHoverEffects has given out ends here.
void CDlgCastleScene::ReleaseHoverEffects() { m_mapHoverEffects.clear(); }

// --- frame, timer, messages ------------------------------------------------------------------

BOOL CDlgCastleScene::Show() {
    CKvDialog::Show();
    // While a transition is pending only the base drawing above appears, without the scene's
    // figures and frame.
    if (!IsWindowVisible() || m_bTransitionPending) return TRUE;
    ShowBackFigures();
    // Drawn again after the back figures, so that what the base class paints lies over them and
    // the front figures come on top of that.
    CKvDialog::Show();
    RECT rc{};
    GetWindowRect(&rc);
    if (m_nKind == KIND_VISITED) DrawPicture("NSmb", rc.left, rc.top);
    ShowFrontFigures();
    // A click handled in ShowFrontFigures may have hidden the window through OnAltar; the frame
    // and panels must not be painted after that.
    if (!IsWindowVisible()) return TRUE;
    // The border is made of four pictures set 512 pixels apart, which together frame the whole
    // scene.
    DrawPicture("OutlineBorder01", rc.left, rc.top);
    DrawPicture("OutlineBorder02", rc.left + 512, rc.top);
    DrawPicture("OutlineBorder03", rc.left, rc.top + 512);
    DrawPicture("OutlineBorder04", rc.left + 512, rc.top + 512);
    if (!m_bPageFlag) {
        m_btnPage.SetBackGroundAni("CorpsPgdn");
        DrawAtAnchor("npc", m_btnSmallAnchor);
    }
    if (m_nMode == MODE_HALL) DrawAtAnchor("Npc_bigpic", m_btnLargeAnchor);
    DrawAtAnchor("FactionhallBG01", m_btnInfoAnchor);
    DrawAtAnchor("FactionhallBG02", m_btnPersonalAnchor);
    // The board's background goes once OnNoticeDetail has been used and comes back with the next
    // ResetView.
    if (!m_bNoticeHidden) DrawAtAnchor("CorpsAfficheBG", m_btnBillboardAnchor);
    return TRUE;
}

// Does the reverse of what the base name promises: the scene is sent to the bottom, so that being
// activated does not cover the other windows.
void CDlgCastleScene::BringWindowToTop() {
    if (GetGuiMgr()) GetGuiMgr()->SendToBottom(this);
}

void CDlgCastleScene::OnTimer(UINT_PTR id) {
    if (id == TIMER_OPEN) {
        // A negative number in the text is raised to 0 first, since as a DWORD it would become a
        // wait of many days.
        const DWORD dwDelay = static_cast<DWORD>(std::max(0, GameTextNumber(kSceneTextDelay)));
        // Unsigned subtraction stays right when timeGetTime wraps: from 0xFFFFFFF0 to 0x10 it
        // gives 32.
        if (timeGetTime() - m_dwTransitionStart > dwDelay) {
            KillTimer(TIMER_OPEN);
            // Must be cleared before Open, which would otherwise only start the timer again and
            // never fill the scene.
            m_bTransitionPending = FALSE;
            Open(MODE_OUTSIDE, m_nKind);
        }
        return;
    }
    CKvDialog::OnTimer(id);
}

// Only notes the press. The figure under the cursor acts when ShowFrontFigures next runs with the
// flag still set.
void CDlgCastleScene::OnLButtonDown(UINT nFlags, POINT pt) {
    m_bMouseDown = TRUE;
    CKvDialog::OnLButtonDown(nFlags, pt);
}

void CDlgCastleScene::OnLButtonUp(UINT nFlags, POINT pt) {
    m_bMouseDown = FALSE;
    CKvDialog::OnLButtonUp(nFlags, pt);
}

// Empty on purpose of effect: the base class is not called, so a right press on the scene does
// nothing.
void CDlgCastleScene::OnRButtonDown(UINT, POINT) {}

// Returning TRUE ends the message here. While the editor and the publish button are both visible
// this holds for a right press at any position, as the point is not tested.
BOOL CDlgCastleScene::PreTranslateMessage(MSG* pMsg) {
    // The editor keeps its right clicks while the leader edits the notice.
    if (pMsg && pMsg->message == WM_RBUTTONDOWN && m_edtNotice.IsWindowVisible() && m_btnPublish.IsWindowVisible())
        return TRUE;
    return CKvDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgCastleScene::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_SHOWWINDOW with a zero wParam means the window is being hidden, by whatever route, so the
    // clean-up sits here and not in each handler that hides it.
    if (message == WM_SHOWWINDOW && !wParam) {
        // Keeps a waiting opening from firing on a scene that is already hidden.
        KillTimer(TIMER_OPEN);
        CFunctionHideMgr* pHide = GetFunctionHideMgr();
        if (pHide && pHide->GetSwitch() != 0) pHide->SetSwitch(1);
        PostCmd(kSceneCmdWindowsAway, 0);
        // Lets the next opening draw its random extras again, after OnHall or OnGoOut had turned
        // them off.
        m_bAddExtras = TRUE;
        m_sceneEffects.Clear();
        PostCmd(kSceneCmdRecommendAway, 0);
        ReleaseHoverEffects();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// --- buttons ---------------------------------------------------------------------------------

void CDlgCastleScene::OnDetail() { PostCmd(m_nKind == KIND_OWN ? kSceneCmdPoints : kSceneCmdMemberInfo, 0); }

// Unlike the outside books button, this one posts its command for a visited corps too.
void CDlgCastleScene::OnHallBooks() { ::PostCmd(kSceneCmdTotemPosts, 0); }

// For a visited corps the button stays visible but does nothing; the register, books, advice and
// donate handlers follow the same rule.
void CDlgCastleScene::OnScout() {
    if (m_nKind == KIND_OWN) PostCmd(kSceneCmdScout);
}

void CDlgCastleScene::OnRegister() {
    if (m_nKind == KIND_OWN) PostCmd(kSceneCmdRegister);
}

// Three buttons share this command and differ only in its parameter: 0 here, 1 from OnHowToGrow
// and 2 from OnHowToRise.
void CDlgCastleScene::OnOutsideBooks() {
    if (m_nKind == KIND_OWN) PostCmd(kSceneCmdSecretBook, 0);
}

void CDlgCastleScene::OnHowToRise() {
    if (m_nKind == KIND_OWN) PostCmd(kSceneCmdSecretBook, 2);
}

void CDlgCastleScene::OnHowToGrow() {
    if (m_nKind == KIND_OWN) PostCmd(kSceneCmdSecretBook, 1);
}

void CDlgCastleScene::OnRecruit() {
    CGameMap* pMap = GetGameMap();
    // The map is checked before the kind, so a visitor on such a map gets the refusal too. A flag
    // of 0x82 contains the bit 0x80 and refuses; 0x02 does not.
    if (pMap && (pMap->GetFlag() & kSceneNoRecruitFlag)) {
        g_objChatMsgManager.AddRefusalById(kSceneTextNoRecruit);
        return;
    }
    if (m_nKind == KIND_OWN) PostCmd(kSceneCmdRecruit);
}

void CDlgCastleScene::OnDonate() {
    if (m_nKind == KIND_OWN) PostCmd(kSceneCmdDonate, 0);
}

// The own corps has a window of its own for this; for a visited one the request goes out through
// the manager with that corps' id.
void CDlgCastleScene::OnDiplomacy() {
    if (m_nKind == KIND_OWN)
        PostCmd(kSceneCmdDiplomacy);
    else
        SceneSyn().SendSynAction132(SceneSyn().m_synData[1].idSyn);
}

// The visited corps is asked for by name here, not by id as in OnDiplomacy.
void CDlgCastleScene::OnStructure() {
    if (m_nKind == KIND_OWN)
        PostCmd(kSceneCmdRankList);
    else
        GetCorpsManager()->SendCorpsQuery2(SceneSyn().m_synData[1].szName);
}

void CDlgCastleScene::OnAllContributions() {
    // Emptied before the command goes out, so that members from an earlier request are not taken
    // for those of the corps now on show.
    SceneSyn().ClearMemberList();
    PostCmd(kSceneCmdMemberInfo, static_cast<DWORD>(m_nKind));
}

void CDlgCastleScene::OnGoOut() {
    // Must come before Open, which reads the flag while building the lists: walking back out adds
    // no random extras.
    m_bAddExtras = FALSE;
    Open(MODE_OUTSIDE, m_nKind);
}

// Does nothing when already in the hall, so the scene is not rebuilt. Reached from the button and
// from front figures with action 1.
void CDlgCastleScene::OnHall() {
    if (m_nMode != MODE_OUTSIDE) return;
    m_bAddExtras = FALSE;
    Open(MODE_HALL, m_nKind);
}

void CDlgCastleScene::OnAltar() {
    ::PostCmd(kSceneCmdTotemHall, static_cast<DWORD>(m_nKind));
    // Hiding runs the clean-up in WindowProc. When called from ShowFrontFigures it also makes Show
    // stop drawing the current frame.
    ShowWindow(SW_HIDE);
}

// Folds the three place buttons away and back. Show reads the same flag and draws the small
// picture beside them only while it is FALSE.
void CDlgCastleScene::OnPage() {
    m_bPageFlag = !m_bPageFlag;
    m_btnPage.SetBackGroundAni(m_bPageFlag ? "CorpsPgup" : "CorpsPgdn");
    for (CKvButton* p : {&m_btnHall, &m_btnAltar, &m_btnGuild}) p->ShowWindow(m_bPageFlag ? SW_HIDE : SW_SHOW);
}

void CDlgCastleScene::OnNoticeDetail() {
    // Only the background picture is dropped, by Show; the editor itself is not touched here.
    m_bNoticeHidden = TRUE;
    PostCmd(kSceneCmdNoticeDetail, static_cast<DWORD>(m_nKind));
}

void CDlgCastleScene::OnAppointments() { PostCmd(kSceneCmdPostWindow); }

// The own scene is simply hidden. Leaving a visited one is left to the posted command, and the
// window is not hidden here.
void CDlgCastleScene::OnClose() {
    if (m_nKind == KIND_OWN)
        ShowWindow(SW_HIDE);
    else
        PostCmd(kSceneCmdLeave);
}

void CDlgCastleScene::OnPublish() {
    // The rank is checked again at the moment of publishing, since it may have changed after the
    // button appeared.
    if (m_nKind != KIND_OWN || static_cast<WORD>(SceneSyn().GetRank()) != kSceneLeaderRank) return;
    char szText[NOTICE_CHARS + 1] = "";
    m_edtNotice.GetWindowText(szText, sizeof szText);
    SceneSyn().Talk(szText);
}

void CDlgCastleScene::OnNoticeFocus() {
    // For anyone but the leader of the own corps the focus brings up no buttons, so the editing
    // state does not begin.
    if (m_nKind != KIND_OWN || static_cast<WORD>(SceneSyn().GetRank()) != kSceneLeaderRank) return;
    m_edtNotice.SetFocus();
    m_btnCancel.ShowWindow(SW_SHOW);
    // From here until RefreshBillboard or ResetView hides it, this button marks the notice as
    // being edited, which PreTranslateMessage relies on.
    m_btnPublish.ShowWindow(SW_SHOW);
}
