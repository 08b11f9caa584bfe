/*
 * Asks the player to answer one request at a time, such as a friend, trade, team or marriage
 * request, and also plays greetings that need no answer. Open stores the kind, the direction and
 * an id, and those three values steer everything after it: which pictures and text DrawRequest
 * shows in each frame, and which command or message an answer sends. The answer handlers read the
 * same fields and then close the window. Drawing is not passive: it refuses friend and contact
 * requests that have run out of time, and it closes a greeting once its effect has ended. So Open
 * must run before the window is drawn or answered.
 */
#include "ui/chat/DlgRequestReply.h"

#include <cstdio>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgTeam.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "social/RelationRequestHelper.h"
#include "social/SyndicateManager.h"
#include "social/TeamRecruitManager.h"
#include "views/MissionManager.h"

namespace {

// The backgrounds: friends, trade, team, tutor, syndicate, marriage,
// sparring and family, each set in a row.
constexpr int kBackgroundIds[CDlgRequestReply::BACKGROUNDS] = {
    2068, 2071, 2072, 2073, 2074, 2075, 2076, 2077, 2078, 2090, 2091, 2092, 2093, 2094, 2079, 2080,
    2081, 2083, 2369, 2085, 2086, 2087, 2088, 2089, 2095, 2098, 2099, 2100, 2101, 2102, 2103, 2104};
// Runs parallel to kBackgroundIds: entry i here is the picture of control i there, so both arrays
// must change together. Entry 4, for example, gives control 2074 the picture ConfirmTeamBGA1. The
// order also matters to KindBackgrounds, which addresses the pictures by position.
constexpr const char* kBackgroundTitles[CDlgRequestReply::BACKGROUNDS] = {
    "ConFirmFrdBG",       "ConfirmTradeBGA",    "ConfirmTradeBGB",    "ConfirmTradeBGC",    "ConfirmTeamBGA1",
    "ConfirmTeamBGA2",    "ConfirmTeamBGA3",    "ConfirmTeamBGB1",    "ConfirmTeamBGB2",    "ConfirmTeacherBGA1",
    "ConfirmTeacherBGA2", "ConfirmTeacherBGA3", "ConfirmTeacherBGB1", "ConfirmTeacherBGB2", "ConfirmSynBGA1",
    "ConfirmSynBGA2",     "ConfirmSynBGA3",     "ConfirmSynBGB1",     "ConfirmSynBGB2",     "ConfirmSynBGB3",
    "ConfirmMarryBGA1",   "ConfirmMarryBGA2",   "ConfirmMarryBGB1",   "ConfirmMarryBGB2",   "ConfirmCombatBG1",
    "ConfirmCombatBG2",   "ConfirmCombatBG3",   "ConfirmCombatBG4",   "FamilyBG1",          "FamilyBG2",
    "FamilyBG3",          "FamilyBG4"};

// A run of neighbouring entries in the background arrays: nFirst = 9 with nCount = 5 covers
// entries 9 to 13. A count of 0 means the kind has no background.
struct BackgroundSet {
    int nFirst;
    int nCount;
};

// The set of a kind 0..11 (kind 12 shows the portrait instead).
BackgroundSet KindBackgrounds(int nKind) {
    switch (nKind) {
    case CDlgRequestReply::KIND_FRIEND:
    case CDlgRequestReply::KIND_FRIEND2:
    case CDlgRequestReply::KIND_CONTACT: return {0, 1};
    case CDlgRequestReply::KIND_TRADE: return {1, 3};
    case CDlgRequestReply::KIND_TEAM:
    case CDlgRequestReply::KIND_RECRUIT_TITLE:
    case CDlgRequestReply::KIND_RECRUIT_NOTE: return {4, 5};
    case CDlgRequestReply::KIND_TUTOR: return {9, 5};
    case CDlgRequestReply::KIND_SYNDICATE: return {14, 6};
    case CDlgRequestReply::KIND_MARRY: return {20, 4};
    case CDlgRequestReply::KIND_COMBAT: return {24, 4};
    case CDlgRequestReply::KIND_FAMILY: return {28, 4};
    // With an empty set ShowKindBackgrounds returns FALSE, and DrawRequest then draws no text for
    // the kind either.
    default: return {0, 0};
    }
}

constexpr const char* kSoundRequest = "sound/10101.wav";
constexpr const char* kSoundAgree = "sound/10001.wav";
constexpr const char* kSoundRefuse = "sound/10048.wav";
constexpr const char* kSoundRefuseSoft = "sound/10002.wav";
constexpr const char* kSoundClosed = "sound/10102.wav";
// Entry 0 is the picture of a button without the cursor on it, entry 1 the one under the cursor;
// UpdateMarryButtons picks the index.
constexpr const char* kMarryAgree[2] = {"ConfirmMarryBtnAgree1", "ConfirmMarryBtnAgree2"};
constexpr const char* kMarryRefuse[2] = {"ConfirmMarryBtnRefuse1", "ConfirmMarryBtnRefuse2"};

void PlaySoundFile(const char* pszFile) {
    if (IRoleData* pData = RoleDataQuery()) pData->PlaySound(pszFile);
}

// A numbered text with one name or number, cut to the window's text.
std::string FormatText(DWORD idText, std::initializer_list<GameTextArg> args) {
    // Returned as a string of its own, so a c_str() taken from the result is valid only until the
    // end of the calling statement. Copy the text when it has to last longer.
    char szText[CDlgRequestReply::TEXT_BYTES] = {};
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

// Id 0 stands for nobody and is not looked up. Callers must expect null, both for that id and for
// a player the set does not find.
CPlayer* PlayerInView(OBJID id) { return id ? GetPlayerSet().GetPlayer(id, FALSE) : nullptr; }

void SystemLine(const std::string& strText) { g_objChatMsgManager.AddMsg(strText.c_str(), 2005, 0xFF0000, 0, 0, 0); }

}  // namespace

CDlgRequestReply::CDlgRequestReply() : CKvDialog(IDD) {}

void CDlgRequestReply::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_AGREE, m_btnAgree);
    DDX_Control(pDX, IDC_REFUSE, m_btnRefuse);
    DDX_Control(pDX, IDC_MARRY_AGREE, m_btnMarryAgree);
    DDX_Control(pDX, IDC_MARRY_REFUSE, m_btnMarryRefuse);
    DDX_Control(pDX, IDC_PORTRAIT, m_imgPortrait);
    DDX_Control(pDX, IDC_DOUBLE_EXP, m_imgDoubleExp);
    // Binds control and image by the same index, which lets the rest of the class work with
    // positions in m_imgBack instead of control ids.
    for (int i = 0; i < BACKGROUNDS; ++i) DDX_Control(pDX, kBackgroundIds[i], m_imgBack[i]);
}

void CDlgRequestReply::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_AGREE, &CDlgRequestReply::OnAgree);
    PushMsgMap(WM_COMMAND, IDC_REFUSE, &CDlgRequestReply::OnRefuse);
    PushMsgMap(WM_COMMAND, IDC_MARRY_AGREE, &CDlgRequestReply::OnMarryAgree);
    PushMsgMap(WM_COMMAND, IDC_MARRY_REFUSE, &CDlgRequestReply::OnMarryRefuse);
}

BOOL CDlgRequestReply::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < BACKGROUNDS; ++i) {
        m_imgBack[i].SetIconStyle(kBackgroundTitles[i], 2, 0, nullptr);
        AddCtrl(&m_imgBack[i], FALSE);
    }
    m_imgPortrait.SetIconStyle(nullptr, 3, 0, nullptr);
    AddCtrl(&m_imgPortrait, FALSE);
    m_imgDoubleExp.SetIconStyle("groseaEXP", 2, 0, nullptr);
    AddCtrl(&m_imgDoubleExp, FALSE);
    AddCtrl(&m_staText, FALSE);
    m_staText.SetWindowTextA("");
    for (CKvButton* pBtn : {&m_btnAgree, &m_btnRefuse, &m_btnMarryAgree, &m_btnMarryRefuse}) AddCtrl(pBtn);
    m_btnMarryAgree.SetBackGroundAni(kMarryAgree[0]);
    m_btnMarryRefuse.SetBackGroundAni(kMarryRefuse[0]);
    HideBackgrounds();
    return TRUE;
}

void CDlgRequestReply::AddHighlight(const char* pszText, DWORD dwColour) {
    RequestHighlight entry{};
    // A null text still adds an entry, but an empty one, which DrawWrappedText skips.
    if (pszText) CopyDBCSString(entry.szText, pszText, sizeof entry.szText - 1);
    entry.dwColour = dwColour;
    m_vecHighlight.push_back(entry);
}

// --- opening --------------------------------------------------------------------------------

void CDlgRequestReply::Open(int nKind, const char* pszText, DWORD dwData, int nDirection) {
    // A new request simply takes the place of the one before it; the earlier one is not answered
    // here. The highlights are emptied as well, otherwise names from the last request could be
    // coloured in the new text.
    m_nKind = nKind;
    m_nDirection = nDirection;
    m_idData = dwData;
    m_vecHighlight.clear();
    // A text too long for the window is cut to it, never inside a
    // double-byte character.
    const bool bTextGiven = pszText != nullptr;
    if (bTextGiven) CopyDBCSString(m_szText, pszText, TEXT_BYTES - 1);

    ShowWindow(SW_SHOW);
    // The window is reused, and the last request may have been a marriage or a greeting, both of
    // which hide this pair. Every opening therefore starts from the common layout, and the cases
    // below change only what differs.
    m_btnAgree.ShowWindow(SW_SHOW);
    m_btnRefuse.ShowWindow(SW_SHOW);
    m_btnMarryAgree.ShowWindow(SW_HIDE);
    m_btnMarryRefuse.ShowWindow(SW_HIDE);
    m_imgDoubleExp.ShowWindow(SW_HIDE);
    // Drops the effects of the request before, so a team or greeting effect does not run on in
    // this one.
    m_objEffect.Clear();
    PostCmd(380, 0);

    CHero& hero = g_objHero;
    switch (nKind) {
    case KIND_FRIEND:
    case KIND_FRIEND2:
    case KIND_CONTACT: {
        PlaySoundFile(kSoundRequest);
        // DrawRequest compares this with the clock in each frame; no timer is involved.
        m_dwDeadline = timeGetTime() + DEADLINE_MS;
        // The coloured part is text 260075 with the name joined to it. It shows only if the
        // request text holds exactly these bytes in one line, since DrawWrappedText searches for
        // the whole string.
        AddHighlight((std::string(GameText(260075)) + hero.GetFriendRequesterName(0)).c_str(), 0xFFFF0000);
        break;
    }
    case KIND_TRADE: {
        PlaySoundFile(kSoundRequest);
        const char* pszPartner = hero.GetRequesterName();
        // Trade builds its own sentence from the partner's name, so a text passed to Open is
        // overwritten.
        SafeStrCopy(m_szText, sizeof m_szText, FormatText(140200, {pszPartner}).c_str());
        AddHighlight(pszPartner, NAME_COLOUR);
        break;
    }
    case KIND_TEAM: {
        PlaySoundFile(kSoundRequest);
        const char* pszName = hero.GetTeamRequesterName();
        // With direction 1 the sentences are put together at drawing time and only the highlight
        // and the effect are prepared here. Otherwise the finished sentence is stored in m_szText.
        // A dwData of 1 or 2 chooses the effect, and 0 means none, which DrawRequest checks again.
        if (nDirection == 1) {
            AddHighlight(pszName, NAME_COLOUR);
            if (dwData == 1) m_objEffect.Add("exp2invite");
            if (dwData == 2) m_objEffect.Add("exp3invite");
            m_imgDoubleExp.ShowWindow(SW_SHOW);
        } else {
            SafeStrCopy(m_szText, sizeof m_szText, FormatText(140203, {pszName}).c_str());
            AddHighlight(pszName, NAME_COLOUR);
        }
        break;
    }
    case KIND_TUTOR:
        PlaySoundFile(kSoundRequest);
        // For this kind m_szText stays the bare name. DrawRequest puts it into the sentence, so it
        // must not be formatted here.
        AddHighlight(m_szText, NAME_COLOUR);
        break;
    case KIND_SYNDICATE: {
        PlaySoundFile(kSoundRequest);
        CSyndicateManager* pHeroSyn = hero.GetSynMgr();
        CPlayer* pLeader = PlayerInView(pHeroSyn ? pHeroSyn->GetRequestId() : 0);
        if (!pLeader) break;
        // Both names are copied because DrawRequest needs them in every frame, while the player
        // may leave the view in the meantime.
        SafeStrCopy(m_szPlayerName, sizeof m_szPlayerName, pLeader->GetName());
        AddHighlight(m_szPlayerName, NAME_COLOUR);
        // Direction 1 shows the name of the other player's syndicate, any other direction the name
        // of the hero's own.
        CSyndicateManager* pSyn = nDirection == 1 ? pLeader->GetSynMgr() : pHeroSyn;
        SafeStrCopy(m_szSynName, sizeof m_szSynName, pSyn ? pSyn->GetSynName() : "");
        AddHighlight(m_szSynName, NAME_COLOUR);
        break;
    }
    case KIND_MARRY: {
        m_btnMarryAgree.ShowWindow(SW_SHOW);
        m_btnMarryRefuse.ShowWindow(SW_SHOW);
        m_btnAgree.ShowWindow(SW_HIDE);
        m_btnRefuse.ShowWindow(SW_HIDE);
        std::string strName;
        // The name is taken out of m_szText first, because the finished sentence is written back
        // into that same buffer below. Without a given text the name comes from the player with
        // the id, if he is in view.
        if (bTextGiven)
            strName = m_szText;
        else if (CPlayer* pRole = PlayerInView(m_idData))
            strName = pRole->GetName();
        if (!strName.empty()) {
            AddHighlight(strName.c_str(), NAME_COLOUR);
            SafeStrCopy(m_szText, sizeof m_szText, FormatText(140212, {strName.c_str()}).c_str());
        }
        break;
    }
    case KIND_COMBAT:
        if (!hero.m_challenge.strName.empty()) AddHighlight(hero.m_challenge.strName.c_str(), NAME_COLOUR);
        break;
    case KIND_RECRUIT_TITLE:
    case KIND_RECRUIT_NOTE:
        PlaySoundFile(kSoundRequest);
        m_dwDeadline = timeGetTime() + DEADLINE_MS;
        break;
    default: break;
    }
}

void CDlgRequestReply::OpenGreeting(const GreetingRecord& record) {
    // Must come first: it shows the window, clears the old effects and brings back the answer
    // buttons, which would undo the steps below.
    Open(KIND_GREETING, record.strText.c_str(), record.idRole, 0);
    m_imgPortrait.SetIcon(nullptr, record.usLook1, record.usLook2, 2, 0);
    char szEffect[64];
    // The number counts from 0 but the effect names from 1: sex 1 with number 0 gives
    // "tmangreet1", any other sex with number 2 gives "tfemangreet3".
    std::snprintf(szEffect, sizeof szEffect, "%s%u", record.usSex == 1 ? "tmangreet" : "tfemangreet",
                  static_cast<unsigned>(record.dwNumber + 1));
    m_objEffect.Add(szEffect);
    // An effect that is not there right after adding it would leave nothing to play, so the
    // greeting ends at once with the same command 3606 that follows a finished one.
    if (!m_objEffect.Test(szEffect)) {
        PostCmd(3606, 0);
        Close();
        return;
    }
    // Kept so that DrawRequest can test each frame whether this effect is still running.
    m_strGreetEffect = szEffect;
    AddHighlight(m_szText, NAME_COLOUR);
    m_btnAgree.ShowWindow(SW_HIDE);
    m_btnRefuse.ShowWindow(SW_HIDE);
}

BOOL CDlgRequestReply::ReadFrontGreeting(GreetingRecord& record) {
    IGameUI* pUI = GetGameUI();
    NOTICE_INFO info{};
    // The notice is taken from the game UI, and its general number and word fields carry the
    // greeting. On FALSE the record is left untouched.
    if (!pUI || !pUI->PopNotice(info, 0)) return FALSE;
    record.idRole = static_cast<DWORD>(info.nNumber1);
    record.strText = info.szText;
    record.usSex = info.usWord1;
    record.usLook1 = info.usWord2;
    record.usLook2 = static_cast<WORD>(info.nNumber2);
    record.dwNumber = static_cast<DWORD>(info.nNumber3);
    return TRUE;
}

void CDlgRequestReply::RefuseIfMissionBusy() {
    // The answer handlers do not reset m_nKind, so the visibility test keeps a request that was
    // already answered from being refused again.
    if (!IsWindowVisible() || (m_nKind != KIND_TRADE && m_nKind != KIND_TEAM)) return;
    const int nState = GetMissionManager()->GetState();
    // States 2 to 5, both included, count as busy. The refusal takes the normal path, with its
    // sound, its command and the closing of the window.
    if (nState >= 2 && nState <= 5) OnRefuse();
}

// --- answers --------------------------------------------------------------------------------

void CDlgRequestReply::OnAgree() {
    // The direction given to Open picks the command in several kinds: agreeing to a team request
    // posts 46 for direction 1 and 45 for any other. A wrong direction would therefore answer a
    // different question.
    const bool bDir1 = m_nDirection == 1;
    switch (m_nKind) {
    case KIND_FRIEND: PlaySoundFile(kSoundAgree); PostCmd(50, m_idData); break;
    case KIND_FRIEND2: PlaySoundFile(kSoundAgree); PostCmd(482, m_idData); break;
    case KIND_CONTACT: PlaySoundFile(kSoundAgree); g_objHero.AcceptContact(m_idData); break;
    case KIND_TRADE: PlaySoundFile(kSoundAgree); PostCmd(32, 0); break;
    case KIND_TEAM: PlaySoundFile(kSoundAgree); PostCmd(bDir1 ? 46 : 45, 0); break;
    case KIND_TUTOR:
        PlaySoundFile(kSoundAgree);
        if (bDir1)
            PostCmd(149, 0);
        else
            PostCmd(148, m_idData);
        break;
    case KIND_SYNDICATE: PlaySoundFile(kSoundAgree); PostCmd(bDir1 ? 63 : 64, 0); break;
    // The combat answer uses the challenge data held by the hero, not m_idData; OnRefuse sends the
    // same data with 0 instead of 1.
    case KIND_COMBAT: g_objHero.AnswerCombat(g_objHero.m_challenge.dwData, 1); break;
    // Agreeing and refusing share one command here: the value 1 agrees, and OnRefuse posts the
    // same command with 0.
    case KIND_FAMILY: PlaySoundFile(kSoundAgree); PostCmd(bDir1 ? 278 : 277, 1); break;
    case KIND_RECRUIT_TITLE:
    case KIND_RECRUIT_NOTE: {
        CMsgTeam msg;
        // Sent only if the message could be built; the window closes in either case.
        if (msg.Create(m_idData, m_nKind == KIND_RECRUIT_TITLE ? TEAMACT_REQUEST37 : TEAMACT_REQUEST35)) msg.Send();
        break;
    }
    default: break;
    }
    Close();
}

void CDlgRequestReply::OnRefuse() {
    CHero& hero = g_objHero;
    const bool bDir1 = m_nDirection == 1;
    switch (m_nKind) {
    case KIND_FRIEND: {
        PlaySoundFile(kSoundRefuse);
        if (CPlayer* pRole = PlayerInView(m_idData)) {
            const char* pszName = pRole->GetName();
            DWORD idText = 0;
            // Two cases add a chat line to the refusal: the asker is already in the team, or he
            // bears the hero's own name. The team test comes first and wins if both hold. For
            // anybody else, or an asker out of view, the refusal goes out without a line.
            if (hero.IsTeamMemberName(pszName))
                idText = 260011;
            else if (std::strcmp(pszName, hero.GetName()) == 0)
                idText = 260014;
            if (idText) {
                char szLine[64];
                FormatGameText(szLine, sizeof szLine, GameText(idText), {pszName});
                SystemLine(szLine);
            }
        }
        // The first argument tells the hero which request is refused. The calls in this switch use
        // 0 for friend, 1 for trade, 2 for team, 3 or 4 for tutor by direction and 5 for the
        // second friend kind.
        hero.RefuseRequest(0, nullptr);
        break;
    }
    case KIND_FRIEND2: PlaySoundFile(kSoundRefuse); hero.RefuseRequest(5, nullptr); break;
    case KIND_CONTACT:
        PlaySoundFile(kSoundRefuse);
        // With an empty requester name neither the chat line nor the refusal goes out; the sound
        // plays and the window closes.
        if (hero.GetContactRequesterName()[0]) {
            SystemLine(FormatText(127343, {hero.GetContactRequesterName()}));
            hero.RefuseContact(m_idData);
        }
        break;
    case KIND_TRADE: PlaySoundFile(kSoundRefuseSoft); hero.RefuseRequest(1, nullptr); break;
    case KIND_TEAM: PlaySoundFile(bDir1 ? kSoundRefuse : kSoundRefuseSoft); hero.RefuseRequest(2, nullptr); break;
    case KIND_TUTOR: PlaySoundFile(kSoundRefuse); hero.RefuseRequest(bDir1 ? 4 : 3, nullptr); break;
    case KIND_SYNDICATE: PlaySoundFile(kSoundRefuse); PostCmd(bDir1 ? 393 : 392, 0); break;
    case KIND_COMBAT: hero.AnswerCombat(hero.m_challenge.dwData, 0); break;
    case KIND_FAMILY:
        PlaySoundFile(bDir1 ? kSoundRefuse : kSoundRefuseSoft);
        PostCmd(bDir1 ? 278 : 277, 0);
        break;
    case KIND_RECRUIT_TITLE:
    case KIND_RECRUIT_NOTE: {
        CTeamRecruitManager* pBoard = GetTeamRecruitManager();
        PlaySoundFile(m_nKind == KIND_RECRUIT_TITLE ? kSoundRefuseSoft : kSoundRefuse);
        const char* pszTo = m_nKind == KIND_RECRUIT_TITLE ? pBoard->GetTitle() : pBoard->GetNote();
        hero.Talk(pszTo, "c", nullptr, 0xFFFFFFFF, 2113, 0);
        break;
    }
    default: break;
    }
    Close();
}

void CDlgRequestReply::OnMarryAgree() {
    // Picture and flag are reset together. UpdateMarryButtons changes the picture only when the
    // flag and the cursor disagree, so a flag left TRUE could keep the plain picture on a button
    // the cursor is over at the next opening.
    m_btnMarryAgree.SetBackGroundAni(kMarryAgree[0]);
    m_bMarryAgreeHot = FALSE;
    PostCmd(100, m_idData);
    Close();
}

void CDlgRequestReply::OnMarryRefuse() {
    // Refusing goes straight to the request helper, whereas agreeing posts a command; both use the
    // id stored by Open.
    GetRelationRequestHelper()->SendRefusal(m_idData, 11);
    m_btnMarryRefuse.SetBackGroundAni(kMarryRefuse[0]);
    m_bMarryRefuseHot = FALSE;
    Close();
}

// --- drawing --------------------------------------------------------------------------------

void CDlgRequestReply::HideBackgrounds() {
    for (CKvImage& img : m_imgBack) img.ShowWindow(SW_HIDE);
    m_imgPortrait.ShowWindow(SW_HIDE);
}

BOOL CDlgRequestReply::ShowKindBackgrounds() {
    // Runs in every frame: all pictures are hidden first, so none of an earlier kind stays
    // visible.
    HideBackgrounds();
    if (m_nKind == KIND_GREETING) {
        m_imgPortrait.ShowWindow(SW_SHOW);
        return TRUE;
    }
    const BackgroundSet set = KindBackgrounds(m_nKind);
    // A team request, with the set 4 and 5, shows m_imgBack[4] to m_imgBack[8].
    for (int i = 0; i < set.nCount; ++i) m_imgBack[set.nFirst + i].ShowWindow(SW_SHOW);
    return set.nCount > 0;
}

// Cuts the text greedily by byte count. A line ends as soon as its width reaches nLineBytes, in
// English after the last space if there is one. Because a double-byte character is stepped over as
// a whole, a line can be one byte longer than asked: three such characters with a limit of 5 make
// a line of 6 bytes.
std::vector<std::string> CDlgRequestReply::WrapLines(const char* pszText, int nLineBytes, bool bEnglish) {
    std::vector<std::string> vecLine;
    if (!pszText || nLineBytes <= 0) return vecLine;
    const int nLength = static_cast<int>(std::strlen(pszText));
    int nStart = 0;
    int nWidth = 0;
    int nLastSpace = -1;
    for (int i = 0; i < nLength && static_cast<int>(vecLine.size()) < MAX_LINES;) {
        // A lead byte at the very end of the text has no partner and counts as a single byte,
        // which keeps the step inside the string.
        const bool bPair = IsDBCSLeadByteAt(pszText, i) && i + 1 < nLength;
        const int nStep = bPair ? 2 : 1;
        if (!bPair && pszText[i] == ' ') nLastSpace = i;
        nWidth += nStep;
        i += nStep;
        if (nWidth >= nLineBytes) {
            int nEnd = i;
            // The space stays at the end of its line. "hello big world" with a limit of 8 reaches
            // "hello bi", goes back to the space at 5 and gives "hello ", then "big " and "world".
            // A word with no space before it in the line is cut at the limit. The end always lies
            // past nStart, so the loop moves on.
            if (bEnglish && nLastSpace >= nStart && nLastSpace >= i - nLineBytes) nEnd = nLastSpace + 1;
            vecLine.emplace_back(pszText + nStart, static_cast<size_t>(nEnd - nStart));
            nStart = nEnd;
            i = nEnd;
            nWidth = 0;
            nLastSpace = -1;
        }
    }
    // The rest that never reached the limit becomes the last line. Text beyond MAX_LINES lines is
    // dropped.
    if (nStart < nLength && static_cast<int>(vecLine.size()) < MAX_LINES) vecLine.emplace_back(pszText + nStart);
    return vecLine;
}

int CDlgRequestReply::DrawWrappedText(int x, int y, const char* pszText, int nLineBytes, int nFontSize,
                                      DWORD dwColour) {
    const bool bEnglish = IsGameLanguage("English");
    char szText[TEXT_BYTES] = {};
    // Languages other than English get an indent of two spaces, which counts towards the width of
    // the first line.
    std::snprintf(szText, sizeof szText, "%s%s", bEnglish ? "" : "  ", pszText ? pszText : "");
    const std::vector<std::string> vecLine = WrapLines(szText, nLineBytes, bEnglish);
    for (size_t k = 0; k < vecLine.size(); ++k) {
        const int nY = y + static_cast<int>(k) * nFontSize;
        CMyBitmap::ShowString(x + 14, nY, dwColour, vecLine[k].c_str(), nullptr, nFontSize);
        for (const RequestHighlight& entry : m_vecHighlight) {
            if (!entry.szText[0]) continue;
            // Only the first match in each line is coloured, and a name broken across two lines is
            // not found, so it keeps the normal colour.
            const size_t nAt = vecLine[k].find(entry.szText);
            if (nAt == std::string::npos) continue;
            // Draws the coloured part over the line already drawn, taking every byte as half the
            // font size wide. At size 18 a match at byte 4 starts 36 pixels into the text, at x +
            // 50.
            CMyBitmap::ShowString(x + 14 + static_cast<int>(nAt) * (nFontSize / 2), nY, entry.dwColour, entry.szText,
                                  nullptr, nFontSize);
        }
    }
    // The y just below the last line, which lets callers stack paragraphs: three lines of size 18
    // from y = 100 return 154.
    return y + static_cast<int>(vecLine.size()) * nFontSize;
}

void CDlgRequestReply::DrawEffectAt(int x, int y) {
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
    // The effect is placed in the map's background coordinates, so the screen point is converted
    // in two steps, through world coordinates.
    pMap->Screen2World(x, y, &nWorldX, &nWorldY);
    pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
    // Moves the effect on as well as drawing it, so call this once per frame.
    m_objEffect.Process();
    m_objEffect.Show(nBgX, nBgY);
}

void CDlgRequestReply::UpdateMarryButtons() {
    const bool bAgreeHot = m_btnMarryAgree.IsMouseIntersect() != FALSE;
    // The picture is set only when the cursor enters or leaves the button, not in every frame.
    if (bAgreeHot != (m_bMarryAgreeHot != FALSE)) {
        m_btnMarryAgree.SetBackGroundAni(kMarryAgree[bAgreeHot ? 1 : 0]);
        m_bMarryAgreeHot = bAgreeHot;
    }
    const bool bRefuseHot = m_btnMarryRefuse.IsMouseIntersect() != FALSE;
    if (bRefuseHot != (m_bMarryRefuseHot != FALSE)) {
        m_btnMarryRefuse.SetBackGroundAni(kMarryRefuse[bRefuseHot ? 1 : 0]);
        m_bMarryRefuseHot = bRefuseHot;
    }
}

void CDlgRequestReply::DrawRequest() {
    RECT rc{0, 0, 0, 0};
    m_staText.GetWindowRect(&rc);
    const int x = rc.left;
    const int y = rc.top;
    // Two bytes for every 20 pixels of the text control. Dividing first keeps the number even: 250
    // pixels give 12 and so 24 bytes. A control narrower than 20 pixels gives 0, and then no line
    // is drawn.
    const int nLineBytes = 2 * ((rc.right - rc.left) / 20);
    if (!ShowKindBackgrounds()) return;
    CHero& hero = g_objHero;
    const bool bDir1 = m_nDirection == 1;
    auto Wrapped = [&](const std::string& str, int nAtY) {
        return DrawWrappedText(x, nAtY, str.c_str(), nLineBytes, FONT_SIZE, TEXT_COLOUR);
    };
    switch (m_nKind) {
    case KIND_FRIEND:
    case KIND_FRIEND2:
    case KIND_CONTACT:
        // The signed difference: a frame drawn after the deadline still refuses.
        if (static_cast<int>(m_dwDeadline - timeGetTime()) / 1000 < 2) {
            // Whole seconds are compared, so the refusal comes when less than two seconds are
            // left: 2000 ms still waits, 1999 ms refuses. OnRefuse closes the window, hence the
            // return before any drawing.
            OnRefuse();
            return;
        }
        Wrapped(m_szText, y);
        break;
    case KIND_TRADE:
    case KIND_RECRUIT_TITLE:
    case KIND_RECRUIT_NOTE: {
        Wrapped(m_szText, y);
        if (m_nKind != KIND_TRADE) {
            IGameUI* pUI = GetGameUI();
            // Read again in each frame, so the picture follows the flag while the window is open.
            // Trade leaves it hidden, as Open set it.
            m_imgDoubleExp.ShowWindow(pUI && pUI->GetFlagByte() ? SW_SHOW : SW_HIDE);
        }
        break;
    }
    case KIND_TEAM:
        if (bDir1) {
            const char* pszName = hero.GetTeamRequesterName();
            // Built from the hero's current requester name, not from m_szText. The lines below
            // hang on the returned y, so they move down when the name makes the first sentence
            // wrap.
            const int nBelow = Wrapped(FormatText(140201, {pszName}), y);
            CMyBitmap::ShowString(x + 14, nBelow + 2, TEXT_COLOUR, GameText(140213));
            CMyBitmap::ShowString(x + 14, nBelow + 16, NAME_COLOUR, FormatText(140202, {pszName}).c_str());
            if (m_idData != 0) DrawEffectAt(x + 14, nBelow + 30);
        } else {
            Wrapped(m_szText, y);
        }
        break;
    case KIND_TUTOR: {
        // Each paragraph starts at the y the one before returned. Any direction but 1 has text
        // 140211 between the two others.
        const int nBelow = Wrapped(FormatText(bDir1 ? 140209 : 140210, {m_szText}), y);
        if (bDir1)
            Wrapped(GameText(161212), nBelow);
        else
            Wrapped(GameText(161212), Wrapped(GameText(140211), nBelow));
        break;
    }
    case KIND_SYNDICATE: {
        int nAt = Wrapped(FormatText(bDir1 ? 140204 : 160287, {m_szPlayerName}), y);
        nAt = Wrapped(FormatText(140205, {m_szSynName}), nAt);
        Wrapped(GameText(bDir1 ? 140206 : 160288), nAt);
        break;
    }
    case KIND_MARRY:
        // Open has already put the name into the sentence, so it is drawn as it stands, in a
        // colour of its own.
        DrawWrappedText(x, y, m_szText, nLineBytes, FONT_SIZE, 0xFFFF19DC);
        UpdateMarryButtons();
        break;
    case KIND_COMBAT: {
        const char* pszName = hero.m_challenge.strName.c_str();
        const int nBelow = Wrapped(FormatText(142244, {pszName}), y);
        CMyBitmap::ShowString(x - 20, nBelow, NAME_COLOUR, FormatText(142245, {pszName}).c_str());
        CMyBitmap::ShowString(x + 38, nBelow + 20, 0xFFFFFFFF, GameText(142246), nullptr, 18);
        break;
    }
    case KIND_FAMILY: Wrapped(FormatText(bDir1 ? 129036 : 129037, {m_szText}), y); break;
    case KIND_GREETING:
        // Twice as many bytes per line as the other kinds: a control of 250 pixels gives 48
        // instead of 24.
        DrawWrappedText(x + 10, y, m_szText, 4 * ((rc.right - rc.left) / 20), 18, TEXT_COLOUR);
        DrawEffectAt(x, y);
        // The effect's length decides how long a greeting stays. The test follows DrawEffectAt,
        // which has just moved the effect on.
        if (!m_objEffect.Test(m_strGreetEffect.c_str())) {
            Close();
            PostCmd(3606, 0);
        }
        break;
    default: break;
    }
}

BOOL CDlgRequestReply::Show() {
    // The base class draws first, so the request text lies on top of the pictures. A hidden window
    // skips DrawRequest and with it the deadline check.
    const BOOL bShown = CKvDialog::Show();
    if (IsWindowVisible()) DrawRequest();
    return bShown;
}

LRESULT CDlgRequestReply::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            // No background is shown until the next DrawRequest picks the set of the current kind.
            HideBackgrounds();
            BringWindowToTop();
        } else {
            // A range test that relies on the order of the KIND values: a new kind placed between
            // these two would get the closing sound too. It plays however the window was hidden,
            // also after an answer.
            if (m_nKind >= KIND_TRADE && m_nKind <= KIND_SYNDICATE) PlaySoundFile(kSoundClosed);
            HideBackgrounds();
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

CDlgRequestReply& GetDlgRequestReply() {
    // Created at the first call; later calls return the same object, so its request state is
    // shared by all callers.
    static CDlgRequestReply* s_pDlg = new CDlgRequestReply;  // lives until the process ends
    return *s_pDlg;
}
