/*
 * Fills and drives a window that ranks a corps' members by a contribution kind and lists the posts
 * and guardian ranks with the amount each asks for. Fill redraws it all from the syndicate manager
 * for a kind and a corps kind, 0 for the hero's own corps and 1 for the viewed one. Choosing a
 * kind, or paging past the entries held, sends a request instead, and the ranking is redrawn when
 * Fill runs again. Page, kind and corps kind are shared by these methods, and Fill draws whatever
 * page is set beforehand. Opening a row stores its number, which the member card and
 * GetSelectedName read later.
 */
#include "ui/organisation/DlgCorpsMemberInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "platform/data/ClientData.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiMessages.h"
#include "social/GuideManager.h"
#include "social/SyndicateManager.h"

// Each pair is one row's title control and amount control. The ids do not run evenly, so the rows
// are listed by hand; their order here is the order in which FillPostRows fills them.
const int CDlgCorpsMemberInfo::s_aPostRow[POST_ROWS][2] = {
    {2504, 2508}, {2505, 2509}, {2506, 2510}, {2507, 2511}, {2527, 2528}, {2529, 2531}, {2530, 2532},
    {2533, 2535}, {2534, 2536}, {2537, 2545}, {2538, 2546}, {2539, 2547}, {2540, 2548}, {2541, 2549},
    {2542, 2550}, {2543, 2551}, {2544, 2552}, {2553, 2554}, {2555, 2556}};
// Pairs of unit name and minimum, filled from the top in the order of kInfoGuardKinds.
const int CDlgCorpsMemberInfo::s_aGuardRow[GUARD_ROWS][2] = {
    {2513, 2517}, {2514, 2518}, {2515, 2519}, {2516, 2520}, {2525, 2526}};

namespace {

// A larger number is a higher rank; the comparisons in InfoFindNextPost and FillFeedback rest on
// this.
constexpr WORD kInfoRankLeader = 1000, kInfoRankDeputy = 990, kInfoRankManagerSpecial = 980, kInfoRankElder = 890;
constexpr WORD kInfoRankElderSpecial = 880, kInfoRankGuard = 850, kInfoRankGuardSpecial = 840, kInfoRankGroup = 690;
constexpr WORD kInfoRankGroupSpecial = 680, kInfoRankConfidant = 602, kInfoRankConfidantHigh = 603;
// Stands for a post that has no minimum. Test for it before comparing amounts: -1 lies below a
// counter of 0, so the post would otherwise count as reached.
constexpr int kInfoNoMinimum = -1;
constexpr DWORD kInfoTextName = 160333, kInfoTextIdentity = 160334, kInfoTextInterval = 160336,
                kInfoTextPosition = 160339;
constexpr DWORD kInfoTextHeadName = 160340, kInfoTextHint = 160341, kInfoTextTitle = 160347,
                kInfoTextGuardHeading = 160452;
constexpr DWORD kInfoTextLeaderFeedback = 160455, kInfoTextAssistantFeedback = 160456, kInfoTextTotalFeedback = 160457;
constexpr DWORD kInfoTextKindFeedback = 160458, kInfoTextPage = 160460, kInfoTextSpecialFeedback = 160461;
constexpr DWORD kInfoTextConfidantFeedback = 160576, kInfoTextVisitedTip = 160701, kInfoTextRoseRed = 127247;
constexpr DWORD kInfoTextRoseWhite = 127248, kInfoTextRow = 230035;
// These texts hold colours written as hexadecimal digits, which InfoColour turns into numbers.
constexpr DWORD kInfoColourHero = 230341, kInfoColourMarked = 230342, kInfoColourOther = 230343;
constexpr DWORD kInfoCmdExplanation = 460, kInfoCmdRememberKind = 462, kInfoCmdHideExplanation = 489,
                kInfoCmdCorpsScene = 1834;
constexpr DWORD kInfoCmdTotemHall = 1835, kInfoCmdJobCheckIn = 1421, kInfoCmdTotemRank = 544;
// The fixed post ranks after 890 and 690, in row order.
constexpr WORD kInfoTablePosts[] = {650, 590, 591, 592, 593, 594, 595, 596, 597,
                                    490, 491, 492, 493, 494, 495, 496, 497};
// The guardian rows' kinds, in row order.
constexpr int kInfoGuardKinds[] = {5, 3, 4, 2, 6};

// Both fields are game text ids. The name goes into titles, headings and labels, the unit into the
// guardian rows and the feedback line. Entry 0 of the table is a filler, so a kind can be used as
// the index directly.
struct CInfoKindText {
    DWORD idName;
    DWORD idUnit;
};
// Kinds 1 to 8: the kind's name and unit texts.
constexpr CInfoKindText kInfoKindText[9] = {{0, 0},           {160342, 160342}, {160343, 160462},
                                            {160344, 160463}, {160345, 160464}, {160346, 160465},
                                            {190000, 190001}, {127225, 127227}, {127226, 127228}};

// The hero must already have a syndicate manager when any helper or method here runs, since the
// pointer is dereferenced straight away.
CSyndicateManager& MemberInfoSyn() { return *g_objHero.GetSynMgr(); }

// The hero's counter of a kind: 1 the total, 2..8 the seven counters.
long long InfoKindCounter(int nKind) {
    // Turns a kind into the manager's counter index, whose order differs: kind 3 reads counter 3,
    // kind 4 counter 1 and kind 5 counter 2. The entries for 0 and 1 are fillers, as kind 1 takes
    // the total and an unknown kind yields 0.
    static const int kIndex[9] = {0, 0, 0, 3, 1, 2, 4, 5, 6};
    if (nKind == 1) return MemberInfoSyn().GetContributionTotal();
    return nKind >= 2 && nKind <= 8 ? MemberInfoSyn().GetContribution(kIndex[nKind]) : 0;
}

// A corps whose hero looks carry the last digit 1 shows no rose counters.
bool InfoRosesAsTotal() { return g_objHero.GetLook() % 10 == 1; }

// The corps kind picks whose minimum is read, and kInfoNoMinimum comes back when the kind has
// none. Guardian minimums are looked up by kind, the post minimums below by rank.
int InfoGuardMinimum(int nKind, int nCorpsKind) {
    return MemberInfoSyn().GetPostValueById(static_cast<DWORD>(nKind), nCorpsKind);
}
int InfoPostMinimum(WORD usRank, int nCorpsKind) { return MemberInfoSyn().GetPostValue(usRank, nCorpsKind); }

// Turns a missing title into an empty string, so callers can test the first character without a
// null check.
const char* InfoRankTitle(int nRank, int nType) {
    const char* psz = QueryRankName(nRank, nType);
    return psz ? psz : "";
}

// FormatThousands rewrites the text in place, so the buffer needs room for the separators: the
// longest value has 19 digits, a sign and 6 commas, 26 characters in all.
std::string InfoCommas(long long n) {
    char sz[64];
    std::snprintf(sz, sizeof sz, "%lld", n);
    FormatThousands(sz);
    return sz;
}

// Parses the text as base 16; a text that does not start with hexadecimal digits gives 0.
DWORD InfoColour(DWORD idText) {
    return static_cast<DWORD>(std::strtoul(GetGuideManager()->GetClientString(idText), nullptr, 16));
}

bool InfoIsSpecialRank(WORD r) {
    return r == kInfoRankManagerSpecial || r == kInfoRankElderSpecial || r == kInfoRankGuardSpecial ||
           r == kInfoRankGroupSpecial;
}

// The next post within the hero's reach for a kind; 0 when none.
WORD InfoFindNextPost(WORD usRank, int nKind) {
    if (nKind == 1) {
        // The higher post is tried first, so a hero who has passed both minimums is shown 890 and
        // not 690. A hero at 690 can still get 890, while one at 890 or above gets 0.
        for (WORD usPost : {kInfoRankElder, kInfoRankGroup}) {
            const int nMin = InfoPostMinimum(usPost, 0);
            // The counter must exceed the minimum; a total exactly equal to it does not count as
            // reached.
            if (usPost > usRank && nMin != kInfoNoMinimum && nMin < MemberInfoSyn().GetContributionTotal())
                return usPost;
        }
        return 0;
    }
    // Kinds 2 to 6 lead to the guardian rank alone, and just for ranks below 850. Kinds 7 and 8
    // fall through to 0.
    if (nKind >= 2 && nKind <= 6 && usRank < kInfoRankGuard) {
        const int nMin = InfoGuardMinimum(nKind, 0);
        if (nMin != kInfoNoMinimum && InfoKindCounter(nKind) > nMin) return kInfoRankGuard;
    }
    return 0;
}

}  // namespace

void CDlgCorpsMemberInfo::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_NAME_LABEL, m_staNameLabel);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_IDENTITY_LABEL, m_staIdentityLabel);
    DDX_Control(pDX, IDC_IDENTITY, m_staIdentity);
    DDX_Control(pDX, IDC_LEVEL_LABEL, m_staLevelLabel);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_CONTRIBUTION_LABEL, m_staContributionLabel);
    DDX_Control(pDX, IDC_CONTRIBUTION, m_staContribution);
    DDX_Control(pDX, IDC_FEEDBACK, m_staFeedback);
    DDX_Control(pDX, IDC_ROSE_LINE, m_staRoseLine);
    DDX_Control(pDX, IDC_SECTION1, m_staSection1);
    DDX_Control(pDX, IDC_SECTION2, m_staSection2);
    DDX_Control(pDX, IDC_GUARD_HEADING, m_staGuardHeading);
    DDX_Control(pDX, IDC_RANK_TITLE, m_staRankTitle);
    DDX_Control(pDX, IDC_RANK_HINT, m_staRankHint);
    DDX_Control(pDX, IDC_HEAD_POSITION, m_staHead[0]);
    DDX_Control(pDX, IDC_HEAD_NAME, m_staHead[1]);
    DDX_Control(pDX, IDC_HEAD_IDENTITY, m_staHead[2]);
    DDX_Control(pDX, IDC_HEAD_CONTRIBUTION, m_staHead[3]);
    DDX_Control(pDX, IDC_PAGE, m_staPageText);
    // Binds the cells through the id tables, so m_staPost[i] and m_staGuard[i] match row i of
    // their table, with column 0 the title and column 1 the amount.
    for (int i = 0; i < POST_ROWS; ++i)
        for (int j = 0; j < 2; ++j) DDX_Control(pDX, s_aPostRow[i][j], m_staPost[i][j]);
    for (int i = 0; i < GUARD_ROWS; ++i)
        for (int j = 0; j < 2; ++j) DDX_Control(pDX, s_aGuardRow[i][j], m_staGuard[i][j]);
    DDX_Control(pDX, IDC_LIST, m_lstRanking);
    DDX_Control(pDX, IDC_PAGE_UP, m_btnPageUp);
    DDX_Control(pDX, IDC_PAGE_DOWN, m_btnPageDown);
    DDX_Control(pDX, IDC_DROP_DOWN, m_btnDropDown);
    DDX_Control(pDX, IDC_HOW_TO_GAIN, m_btnHowToGain);
    DDX_Control(pDX, IDC_CORPS_INFO, m_btnCorpsInfo);
    DDX_Control(pDX, IDC_TOTEM, m_btnTotem);
    DDX_Control(pDX, IDC_TOTEM_REGISTER, m_btnTotemRegister);
    DDX_Control(pDX, IDC_MY_REGISTERED, m_btnMyRegistered);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgCorpsMemberInfo::PreSetParam() {
    CKvDialog::PreSetParam();
    m_lstRanking.PreSetParam(2, nullptr, nullptr, 0, 0, nullptr);
}

void CDlgCorpsMemberInfo::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_DROP_DOWN, &CDlgCorpsMemberInfo::OnDropDown);
    PushMsgMap(WM_COMMAND, IDC_PAGE_UP, &CDlgCorpsMemberInfo::OnPageUp);
    PushMsgMap(WM_COMMAND, IDC_PAGE_DOWN, &CDlgCorpsMemberInfo::OnPageDown);
    PushMsgMap(WM_COMMAND, IDC_HOW_TO_GAIN, &CDlgCorpsMemberInfo::OnHowToGain);
    PushMsgMap(WM_COMMAND, IDC_CORPS_INFO, &CDlgCorpsMemberInfo::OnCorpsInfo);
    PushMsgMap(WM_COMMAND, IDC_TOTEM, &CDlgCorpsMemberInfo::OnTotem);
    PushMsgMap(WM_COMMAND, IDC_TOTEM_REGISTER, &CDlgCorpsMemberInfo::OnTotemRegister);
    PushMsgMap(WM_COMMAND, IDC_MY_REGISTERED, &CDlgCorpsMemberInfo::OnMyRegistered);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgCorpsMemberInfo::OnClose);
}

BOOL CDlgCorpsMemberInfo::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic* p :
         {&m_staTitle, &m_staNameLabel, &m_staName, &m_staIdentityLabel, &m_staIdentity, &m_staLevelLabel, &m_staLevel,
          &m_staContributionLabel, &m_staContribution, &m_staFeedback, &m_staRoseLine, &m_staSection1, &m_staSection2,
          &m_staGuardHeading, &m_staRankTitle, &m_staRankHint, &m_staPageText})
        AddCtrl(p);
    for (CKvStatic& sta : m_staHead) AddCtrl(&sta);
    for (auto& row : m_staPost)
        for (CKvStatic& sta : row) AddCtrl(&sta), sta.SetFontFormat(0);
    for (auto& row : m_staGuard)
        for (CKvStatic& sta : row) AddCtrl(&sta), sta.SetFontFormat(0);
    AddCtrl(&m_lstRanking);
    m_lstRanking.SetListLine(4);
    // The three column settings come from consecutive text ids, 160336 to 160338, so these texts
    // must stay together.
    m_lstRanking.SetLineInterval(0, GameTextNumber(kInfoTextInterval), GameTextNumber(kInfoTextInterval + 1),
                                 GameTextNumber(kInfoTextInterval + 2));
    for (CKvButton* p : {&m_btnPageUp, &m_btnPageDown, &m_btnDropDown, &m_btnHowToGain, &m_btnCorpsInfo, &m_btnTotem,
                         &m_btnTotemRegister, &m_btnMyRegistered, &m_btnClose, &m_btnHelp})
        AddCtrl(p);
    // These captions do not depend on the kind and are set once. Reset leaves them alone, whereas
    // the fourth heading names the kind and is set anew by Fill.
    m_staNameLabel.SetWindowTextA(GameText(kInfoTextName));
    m_staIdentityLabel.SetWindowTextA(GameText(kInfoTextIdentity));
    m_staHead[0].SetWindowTextA(GameText(kInfoTextPosition));
    m_staHead[1].SetWindowTextA(GameText(kInfoTextHeadName));
    m_staHead[2].SetWindowTextA(GameText(kInfoTextIdentity));
    for (CKvStatic* p : {&m_staName, &m_staIdentity, &m_staContributionLabel, &m_staRankHint}) p->SetFontFormat(0);
    m_staRankTitle.SetFontFormat(1);
    m_staRankTitle.SetBackGroundOffset(5, 5);
    AddChildDlg(&m_dlgDropDownList);
    AddChildDlg(&m_dlgPlayerCard);
    m_dlgDropDownList.SetMode(0);
    Reset(0);
    // Nothing in this window shows them again.
    for (CKvButton* p :
         {&m_btnClose, &m_btnHelp, &m_btnCorpsInfo, &m_btnTotem, &m_btnTotemRegister, &m_btnMyRegistered})
        p->ShowWindow(SW_HIDE);
    return TRUE;
}

// Does nothing while the window is hidden, so Fill needs a visible window to start from an empty
// list. The page and the selected row are kept; a caller that wants the first page must set
// m_nPage itself.
void CDlgCorpsMemberInfo::Reset(int nCorpsKind) {
    if (!IsWindowVisible() || !GetSafeHwnd()) return;
    m_nKind = 0;
    m_lstRanking.ResetContent();
    for (CKvStatic* p : {&m_staTitle, &m_staName, &m_staIdentity, &m_staLevel, &m_staContributionLabel,
                         &m_staContribution, &m_staFeedback, &m_staRoseLine, &m_staSection1, &m_staSection2,
                         &m_staGuardHeading, &m_staRankHint, &m_staPageText, &m_staHead[3], &m_staRankTitle})
        p->SetWindowTextA("");
    for (auto& row : m_staPost)
        for (CKvStatic& sta : row) sta.SetWindowTextA("");
    for (auto& row : m_staGuard)
        for (CKvStatic& sta : row) sta.SetWindowTextA("");
    // Fill shows the rose line, the guardian heading and the page buttons again where they apply,
    // so they have to start out hidden. The drop-down closes on every refill.
    for (CJxBaseWindow* p :
         {static_cast<CJxBaseWindow*>(&m_staRoseLine), static_cast<CJxBaseWindow*>(&m_staGuardHeading),
          static_cast<CJxBaseWindow*>(&m_btnPageUp), static_cast<CJxBaseWindow*>(&m_btnPageDown),
          static_cast<CJxBaseWindow*>(&m_dlgDropDownList)})
        p->ShowWindow(SW_HIDE);
    // The viewed corps has its own set of button pictures under the same names with a suffix:
    // "HowGain" becomes "HowGain03".
    const char* pszSuffix = nCorpsKind == 1 ? "03" : "";
    const std::pair<CKvButton*, const char*> skins[] = {{&m_btnCorpsInfo, "CorpsInfo"},
                                                        {&m_btnTotemRegister, "TotemBookIn"},
                                                        {&m_btnMyRegistered, "BookInBst"},
                                                        {&m_btnHowToGain, "HowGain"}};
    for (const auto& skin : skins) skin.first->SetBackGroundAni((std::string(skin.second) + pszSuffix).c_str());
}

void CDlgCorpsMemberInfo::Fill(int nKind, int nCorpsKind) {
    // The kind indexes kInfoKindText below, so it is clamped before use. Any corps kind other than
    // 1 is taken as the hero's own.
    nKind = std::min<int>(KIND_LAST, std::max<int>(KIND_FIRST, nKind));
    nCorpsKind = nCorpsKind == 1 ? 1 : 0;
    Reset(nCorpsKind);
    // Both fields are stored after Reset because Reset sets the kind to 0. The parameters are
    // copies, so callers may pass m_nKind itself.
    m_nCorpsKind = nCorpsKind;
    m_nKind = nKind;
    const char* pszKindName = GameText(kInfoKindText[nKind].idName);
    char szText[512] = "";
    FormatGameText(szText, sizeof szText, GameText(kInfoTextTitle), {pszKindName});
    m_staTitle.SetWindowTextA(szText);
    m_staNameLabel.ShowWindow(SW_SHOW);
    m_staIdentityLabel.ShowWindow(SW_SHOW);
    m_staContributionLabel.SetWindowTextA((std::string(pszKindName) + ":").c_str());
    // The name, identity, contribution and feedback describe the hero, so for a viewed corps they
    // stay blank as Reset left them.
    if (m_nCorpsKind == 0) {
        FillOwnFigures();
        FillFeedback();
    }
    FillPostRows();
    FillGuardRows();
    FormatGameText(szText, sizeof szText, GameText(kInfoTextHint), {pszKindName});
    m_staRankHint.SetWindowTextA(szText);
    m_staHead[3].SetWindowTextA(pszKindName);
    // The drop-down's box names the kind it ranks by.
    m_staRankTitle.SetWindowTextA(pszKindName);
    FillRanking();
}

void CDlgCorpsMemberInfo::FillOwnFigures() {
    CSyndicateManager& syn = MemberInfoSyn();
    m_staName.SetWindowTextA(g_objHero.GetName());
    m_staIdentity.SetWindowTextA(syn.GetRankName());
    m_staContribution.SetWindowTextA(InfoCommas(InfoKindCounter(m_nKind)).c_str());
    // The remaining lines concern the two rose kinds, 7 and 8, and tell the guardian minimum for
    // them. Without such a minimum the line stays hidden.
    if ((m_nKind != 7 && m_nKind != 8) || InfoRosesAsTotal()) return;
    const int nMin = InfoGuardMinimum(m_nKind, 0);
    if (nMin == kInfoNoMinimum) return;
    char szText[128] = "";
    FormatGameText(szText, sizeof szText, GameText(m_nKind == 7 ? kInfoTextRoseRed : kInfoTextRoseWhite),
                   {InfoRankTitle(kInfoRankGuard, syn.GetSynType()), nMin});
    m_staRoseLine.SetWindowTextA(szText);
    m_staRoseLine.ShowWindow(SW_SHOW);
}

// The first matching case wins, so the hero's rank decides before the kind does. If no case yields
// a text, the line is blanked.
void CDlgCorpsMemberInfo::FillFeedback() {
    CSyndicateManager& syn = MemberInfoSyn();
    const WORD r = static_cast<WORD>(syn.GetRank());
    const int nType = syn.GetSynType();
    char szText[1024] = "";
    if (r == kInfoRankLeader || r == kInfoRankDeputy) {
        SafeStrCopy(szText, sizeof szText, GameText(kInfoTextLeaderFeedback));
    } else if (r / 10 % 10 == 1) {
        // The test takes the rank's tens digit: 611 gives 61 and then 1, so it lands here, while
        // 602 gives 60 and then 0 and goes on to the later cases.
        SafeStrCopy(szText, sizeof szText, GameText(kInfoTextAssistantFeedback));
    } else if (InfoIsSpecialRank(r)) {
        SafeStrCopy(szText, sizeof szText, GameText(kInfoTextSpecialFeedback));
    } else if (r == kInfoRankConfidant || r == kInfoRankConfidantHigh) {
        const char* pszTitle = InfoRankTitle(kInfoRankConfidantHigh, nType);
        FormatGameText(szText, sizeof szText, GameText(kInfoTextConfidantFeedback), {pszTitle, pszTitle});
    } else if (m_nKind == 1) {
        const WORD usPost = InfoFindNextPost(r, 1);
        // With no post in reach the title is empty and the feedback stays blank; the later case is
        // not tried for kind 1.
        const char* pszTitle = usPost ? InfoRankTitle(usPost, nType) : "";
        if (pszTitle[0]) FormatGameText(szText, sizeof szText, GameText(kInfoTextTotalFeedback), {pszTitle, pszTitle});
    } else if (syn.GetSynLevel() > 3 && r < kInfoRankGuard) {
        // Needs a corps level above 3, the same bound that FillGuardRows uses. Kinds 7 and 8 find
        // no post here and leave the line blank.
        const WORD usPost = InfoFindNextPost(r, m_nKind);
        const char* pszTitle = usPost ? InfoRankTitle(usPost, nType) : "";
        const char* pszName = GameText(kInfoKindText[m_nKind].idName);
        if (pszTitle[0])
            FormatGameText(szText, sizeof szText, GameText(kInfoTextKindFeedback),
                           {pszName, GameText(kInfoKindText[m_nKind].idUnit), pszTitle, pszName, pszTitle});
    }
    m_staFeedback.SetWindowTextA(szText);
}

void CDlgCorpsMemberInfo::FillPostRows() {
    const int nType = m_nCorpsKind == 1 ? MemberInfoSyn().GetViewedSynType() : MemberInfoSyn().GetSynType();
    int nRow = 0;
    for (WORD usPost : {kInfoRankElder, kInfoRankGroup}) {
        const int nMin = InfoPostMinimum(usPost, m_nCorpsKind);
        const char* pszTitle = InfoRankTitle(usPost, nType);
        // A skipped post does not advance nRow, so the following posts move up and leave no gap.
        if (nMin == kInfoNoMinimum || !pszTitle[0]) continue;
        char szTitle[64];
        SafeStrCopy(szTitle, sizeof szTitle, pszTitle);
        m_staPost[nRow][0].SetWindowTextA(szTitle);
        m_staPost[nRow][1].SetWindowTextA(InfoCommas(nMin).c_str());
        ++nRow;
    }
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable50* pTable = pData ? pData->GetTable50() : nullptr;
    for (WORD usPost : kInfoTablePosts) {
        // The two posts above and the 17 table posts fill the 19 listed pairs exactly. A post
        // added to the table without a new pair of controls would be dropped here.
        if (nRow >= POST_ROWS) break;
        const platform::data::CRankRequirementInfo* pInfo = pTable ? pTable->Find(usPost) : nullptr;
        m_staPost[nRow][0].SetWindowTextA(InfoRankTitle(usPost, nType));
        // A missing table or entry shows 0, and the row is still used up, unlike the two posts
        // above.
        m_staPost[nRow][1].SetWindowTextA(InfoCommas(pInfo ? pInfo->dwRequirement : 0).c_str());
        ++nRow;
    }
}

void CDlgCorpsMemberInfo::FillGuardRows() {
    CSyndicateManager& syn = MemberInfoSyn();
    const int nLevel = m_nCorpsKind == 1 ? syn.GetCorpsLevel() : syn.GetSynLevel();
    // At level 3 or below the heading stays hidden and the rows blank, as Reset left them.
    if (nLevel <= 3) return;
    const int nType = m_nCorpsKind == 1 ? syn.GetViewedSynType() : syn.GetSynType();
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(kInfoTextGuardHeading), {InfoRankTitle(kInfoRankGuard, nType)});
    m_staGuardHeading.SetWindowTextA(szText);
    m_staGuardHeading.ShowWindow(SW_SHOW);
    int nRow = 0;
    for (int nKind : kInfoGuardKinds) {
        const int nMin = InfoGuardMinimum(nKind, m_nCorpsKind);
        // Kinds without a minimum take no row, so the rows shown stay together at the top.
        if (nMin == kInfoNoMinimum) continue;
        m_staGuard[nRow][0].SetWindowTextA(GameText(kInfoKindText[nKind].idUnit));
        m_staGuard[nRow][1].SetWindowTextA(InfoCommas(nMin).c_str());
        ++nRow;
    }
}

// The manager keeps one page count for the hero's own corps and one for the viewed corps. It can
// be 0, which FillRanking and OnPageDown allow for.
int CDlgCorpsMemberInfo::PageCount() const { return MemberInfoSyn().m_ucRosterFlag[m_nCorpsKind == 1 ? 1 : 0]; }

void CDlgCorpsMemberInfo::FillRanking() {
    const int nPages = PageCount();
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(kInfoTextPage), {m_nPage + 1, nPages});
    m_staPageText.SetWindowTextA(szText);
    m_btnPageUp.ShowWindow(m_nPage > 0 ? SW_SHOW : SW_HIDE);
    const bool bLast = m_nPage + 1 == nPages;
    // The second test covers a count of 0: on page 0 the last-page test compares 1 with 0 and
    // fails, yet there is nothing to turn to.
    m_btnPageDown.ShowWindow(bLast || (m_nPage == 0 && nPages < 2) ? SW_HIDE : SW_SHOW);
    const CSyndicateManager& syn = MemberInfoSyn();
    const int nType = m_nCorpsKind == 1 ? syn.GetViewedSynType() : syn.GetSynType();
    // The held entries form one run over all pages, so page 2 starts at 2 * ROWS. The end is cut
    // to the amount held, and a page not yet received adds no rows.
    const int nEnd = std::min(m_nPage * ROWS + ROWS, syn.GetInfoAmount());
    for (int i = m_nPage * ROWS; i < nEnd; ++i) {
        const CSyndicateManager::SynMemberInfo* pEntry = syn.GetInfoByIndex(i);
        if (!pEntry) continue;
        char szTitle[32];
        SafeStrCopy(szTitle, sizeof szTitle, InfoRankTitle(pEntry->usRank, nType));
        // The list splits a row into its columns at blanks: a title of several
        // words keeps them together with hyphens.
        const std::string strTitle = JoinWordsForColumns(szTitle);
        char szLine[256] = "";
        FormatGameText(szLine, sizeof szLine, GameText(kInfoTextRow),
                       {i + 1, pEntry->szName, strTitle.c_str(), InfoCommas(pEntry->nData).c_str()});
        const int nRow = m_lstRanking.AddString(szLine);
        // Keeps the entry's index with the row, since the row number restarts on each page and
        // skipped entries shift it. ParseRow uses it to find the entry again.
        m_lstRanking.SetItemData(nRow, static_cast<DWORD>(i));
        // The hero's own name is tested first, so the hero's colour wins even when the entry has a
        // status.
        const DWORD idColour = std::strcmp(pEntry->szName, g_objHero.GetName()) == 0 ? kInfoColourHero
                               : pEntry->nStatus != 0                                ? kInfoColourMarked
                                                                                     : kInfoColourOther;
        m_lstRanking.SetItemColor(nRow, InfoColour(idColour));
    }
}

// The row is looked up afresh on each call and fails when it is out of range or its entry is gone
// or nameless. A stored row number therefore refers to whatever the list shows now.
BOOL CDlgCorpsMemberInfo::ParseRow(int nRow, std::string* pName) const {
    if (nRow < 0 || nRow >= m_lstRanking.GetCount()) return FALSE;
    const CSyndicateManager::SynMemberInfo* pEntry =
        MemberInfoSyn().GetInfoByIndex(static_cast<int>(m_lstRanking.GetItemData(nRow)));
    if (!pEntry || !pEntry->szName[0]) return FALSE;
    if (pName) *pName = pEntry->szName;
    return TRUE;
}

std::string CDlgCorpsMemberInfo::GetSelectedName() const {
    std::string strName;
    return ParseRow(m_nSelectedRow, &strName) ? strName : std::string();
}

// Relies on the row stored by OnRowOpened, and does nothing if that row no longer names a member.
void CDlgCorpsMemberInfo::ShowMemberCard() {
    std::string strName;
    if (!ParseRow(m_nSelectedRow, &strName)) return;
    m_dlgPlayerCard.SetCard(strName.c_str(),
                            m_nCorpsKind == 1 ? CDlgPlayerCard::TYPE_OTHER_SYNDICATE : CDlgPlayerCard::TYPE_SYNDICATE);
}

void CDlgCorpsMemberInfo::OnRowOpened(int nRow) {
    // The old card is hidden before the row is checked, so a card for another member does not stay
    // up when the new row is invalid.
    m_dlgPlayerCard.ShowWindow(SW_HIDE);
    m_nSelectedRow = nRow;
    std::string strName;
    if (!ParseRow(nRow, &strName)) return;
    CSyndicateManager& syn = MemberInfoSyn();
    // A ranking entry carries no member id: the member list names it when it
    // knows the member.
    if (m_nCorpsKind == 0)
        if (const CSyndicateManager::SynMemberInfo* pMember = syn.FindMemberByName(strName.c_str()))
            syn.SendQuery109(pMember->idMember, -1);
    // This query goes by name, so it is also sent for a viewed corps and for a member the list
    // does not know.
    syn.QueryMemberRecord(strName.c_str());
}

// Sends the current kind and a page counted from 0, so both must be set before the call. For a
// viewed corps the request also carries that corps' id.
void CDlgCorpsMemberInfo::RequestPage() {
    CSyndicateManager& syn = MemberInfoSyn();
    if (m_nCorpsKind == 0)
        syn.SendSynAction(static_cast<WORD>(m_nKind), static_cast<WORD>(m_nPage));
    else
        syn.SendValueText(static_cast<WORD>(m_nKind), static_cast<int>(syn.GetViewId()), static_cast<WORD>(m_nPage));
}

void CDlgCorpsMemberInfo::OnKindChosen(int nLine) {
    if (nLine < 0) return;
    // Lines count from 0 and kinds from 1: the first line gives kind 1. Lines past the end are
    // held at the last kind.
    m_nKind = std::min<int>(KIND_LAST, nLine + 1);
    m_nPage = 0;
    // The ranking entries of the earlier kind go before the new kind's first
    // page.
    MemberInfoSyn().ClearInfoList();
    // Goes out after the kind and page are set, because RequestPage reads both fields.
    RequestPage();
    m_dlgDropDownList.ShowWindow(SW_HIDE);
    PostCmd(kInfoCmdRememberKind, static_cast<DWORD>(m_nKind));
}

void CDlgCorpsMemberInfo::OnDropDown() {
    if (m_dlgDropDownList.IsWindowVisible()) {
        m_dlgDropDownList.ShowWindow(SW_HIDE);
        return;
    }
    m_dlgDropDownList.ShowWindow(SW_SHOW);
    RECT rcTitle{}, rcList{}, rcOwn{};
    m_staRankTitle.GetWindowRect(&rcTitle);
    m_dlgDropDownList.GetWindowRect(&rcList);
    GetWindowRect(&rcOwn);
    // A child window moves in its owner's coordinates.
    m_dlgDropDownList.MoveWindow(rcTitle.left - rcOwn.left, rcTitle.bottom - rcOwn.top, rcList.right - rcList.left,
                                 rcList.bottom - rcList.top);
}

void CDlgCorpsMemberInfo::OnPageDown() {
    const int nPages = PageCount();
    if (m_nPage + 1 >= nPages) return;
    // The page advances before the check, so that Fill draws the new page and RequestPage asks for
    // it.
    ++m_nPage;
    const int nHeld = MemberInfoSyn().GetInfoAmount();
    // Rounds up to the number of pages held, a partly filled one included. If ROWS were 10, 15
    // entries would give 24 / 10 = 2 pages, so page index 1 is drawn at once and index 2 is
    // requested.
    if ((nHeld + ROWS - 1) / ROWS >= m_nPage + 1)
        Fill(m_nKind, m_nCorpsKind);
    else
        RequestPage();
}

// Needs no request: OnPageDown moves one page at a time, and FillRanking reads earlier pages from
// the front of the same entry list.
void CDlgCorpsMemberInfo::OnPageUp() {
    if (m_nPage <= 0) return;
    --m_nPage;
    Fill(m_nKind, m_nCorpsKind);
}

void CDlgCorpsMemberInfo::OnHowToGain() {
    // The explanation is opened for the hero's own corps alone and is told the current kind;
    // WindowProc posts the command that hides it when this window closes.
    if (m_nCorpsKind == 0) PostCmd(kInfoCmdExplanation, static_cast<DWORD>(m_nKind));
}

void CDlgCorpsMemberInfo::OnCorpsInfo() {
    if (m_nCorpsKind != 0) return;
    PostCmd(kInfoCmdCorpsScene, 0);
    ShowWindow(SW_HIDE);
}

void CDlgCorpsMemberInfo::OnTotem() {
    // Passes the corps kind along, so unlike the neighbouring buttons this one also works for a
    // viewed corps.
    PostCmd(kInfoCmdTotemHall, static_cast<DWORD>(m_nCorpsKind));
    ShowWindow(SW_HIDE);
}

void CDlgCorpsMemberInfo::OnTotemRegister() {
    if (m_nCorpsKind != 0) return;
    PostCmd(kInfoCmdJobCheckIn);
    ShowWindow(SW_HIDE);
}

void CDlgCorpsMemberInfo::OnMyRegistered() {
    if (m_nCorpsKind != 0) return;
    PostCmd(kInfoCmdTotemRank);
    ShowWindow(SW_HIDE);
}

void CDlgCorpsMemberInfo::ShowFlyTip() {
    if (!IsWindowVisible() || m_dlgDropDownList.IsWindowVisible()) return;
    // The starting point lies far outside any row, so without a GUI manager no row matches and no
    // tip appears.
    POINT pt{-100000, -100000};
    if (GetGuiMgr()) GetGuiMgr()->GetCursorPos(&pt);
    for (int n = m_lstRanking.GetTopIndex(); n < m_lstRanking.GetCount(); ++n) {
        RECT rc{0, 0, 0, 0};
        if (!m_lstRanking.GetItemRect(n, &rc)) continue;
        // Right and bottom edges are excluded, so a point on the border between two rows belongs
        // to just one of them.
        if (pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom) {
            ShowNormalMsgBox(GameText(kInfoTextVisitedTip), pt.x, pt.y, 12, 0xFFFFFF, 0);
            return;
        }
    }
}

LRESULT CDlgCorpsMemberInfo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SHOWWINDOW:
        if (!wParam) {
            Reset(0);
            // Reset does not touch the page, so it is set back here and the next showing starts at
            // the first page.
            m_nPage = 0;
            PostCmd(kInfoCmdHideExplanation);
            m_dlgPlayerCard.ShowWindow(SW_HIDE);
        }
        break;
    case GUI_MSG_LIST_CHOSEN: OnKindChosen(static_cast<int>(lParam)); break;
    case GUI_MSG_LIST_NOTIFY:
        // A notify code of 1 means a row was opened, with the row number in lParam; other codes go
        // on to the base class alone.
        if (static_cast<int>(wParam) == 1) OnRowOpened(static_cast<int>(lParam));
        break;
    default: break;
    }
    // Messages handled above are passed on as well, so the base class still does its own work for
    // showing and hiding.
    return CKvDialog::WindowProc(message, wParam, lParam);
}
