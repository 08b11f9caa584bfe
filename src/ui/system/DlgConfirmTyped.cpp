// The typed confirm boxes: the main window opens the box with a type number
// and a text; the type's opening row sets the message and the controls, and
// its drawing row what the box draws every frame. No handler is involved.
#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "shell/MyShellDlg.h"
#include "social/SyndicateManager.h"
#include "ui/system/ConfirmDrawing.h"
#include "ui/system/DlgConfirm.h"
#include "views/OnlineTimeReminder.h"

namespace {

// Without alpha bits: highlights store it as it is and DrawLines makes it opaque. The label colour
// goes straight to ShowString and so carries its own alpha.
constexpr DWORD kRed = 0xFF0000;
constexpr DWORD kLabelColour = 0xFFFFFF00;
constexpr int kLabelSize = 18;

// The types that take the given text as their message, and how they centre it.
constexpr int kCentred126[] = {0, 1, 3, 14, 41, 603, 604, 605, 606};
// Here 18 is not a width in pixels: SetCentredMessage takes it as the sign for its other formula.
constexpr int kCentred18[] = {30,  31,  51,  52,  55,  57,  64,  65,  74,  76,  77,  78,  82,  83,  85,
                              91,  92,  99,  111, 118, 300, 301, 302, 304, 305, 306, 307, 308, 310, 311,
                              314, 315, 316, 412, 434, 442, 443, 545, 701, 702, 703, 901, 902, 903, 904,
                              905, 463, 464, 470, 471, 501, 502, 503, 506, 509, 511, 512, 513, 515, 516,
                              517, 519, 520, 521, 522, 523, 524, 525, 526, 527, 528, 530, 532, 533, 534,
                              535, 538, 539, 547, 548, 549, 550, 551, 552, 553, 554, 555, 560, 561, 562,
                              563, 694, 802, 803, 804, 450};

// A data-set text with fixed words: type, text, layout (0 keeps layout 2).
struct FixedText {
    // The first row that matches ends OpenTyped, so a type listed here never reaches the switch
    // and the caller's text is not used for it.
    int nType;
    DWORD idText;
    int nLayout;
};
constexpr FixedText kFixedTexts[] = {
    {20, 10400, 0},   {68, 127022, 0},  {80, 141909, 0},  {86, 160052, 0},  {95, 129069, 2},  {110, 129107, 2},
    {116, 129209, 2}, {225, 110113, 2}, {119, 160182, 0}, {222, 160239, 0}, {400, 129247, 1}, {401, 129246, 1},
    {402, 129245, 1}, {403, 129244, 1}, {405, 129242, 0}, {406, 129243, 0}, {409, 129255, 0}, {414, 129286, 0},
    {510, 129286, 0}, {417, 129406, 0}, {418, 129407, 0}, {419, 129411, 0}, {420, 129412, 0}, {421, 127200, 0},
    {426, 127256, 0}, {436, 127282, 0}, {437, 127285, 0}, {438, 127284, 0}, {440, 121004, 0}, {445, 127344, 0},
    {507, 129317, 0}, {508, 129319, 0}, {3610, 260327, 1}, {62, 120162, 1},
};

// A label the type draws at a fixed place (box pixels).
struct TypedLabel {
    // A type may have several rows, and DrawTypedLabels draws each of them: type 0 has two.
    int nType;
    DWORD idText;
    int x;
    int y;
};
constexpr TypedLabel kLabels[] = {
    {0, 10000, 62, 58},  {0, 10001, 62, 76},    {1, 10002, 47, 58},    {1, 10001, 61, 76},  {3, 10004, 47, 58},
    {3, 10001, 61, 76},  {4, 10005, 47, 58},    {4, 10001, 61, 76},    {2, 10003, 57, 58},  {2, 10001, 71, 76},
    {30, 10643, 57, 58}, {30, 10001, 62, 76},   {31, 10644, 57, 58},   {31, 10001, 62, 76}, {14, 10365, 27, 58},
    {14, 10001, 27, 76}, {5, 10006, 14, 48},    {7, 10008, 47, 58},    {8, 10009, 47, 58},  {9, 10010, 27, 48},
    {10, 10353, 30, 48}, {11, 10353, 27, 48},   {13, 10364, 12, 58},   {15, 10371, 27, 48}, {18, 10394, 27, 48},
    {19, 10395, 27, 48}, {20, 10400, 27, 48},   {29, 10027, 27, 48},   {36, 160251, 27, 48}, {23, 10415, 50, 48},
    {25, 10021, 50, 54}, {39, 64010, 47, 48},   {40, 10717, 28, 58},   {44, 10034, 28, 58}, {93, 129035, 14, 48},
    {457, 127627, 14, 48}, {72, 150001, 25, 25}, {72, 150004, 15, 46}, {73, 150002, 25, 25}, {73, 150005, 15, 46},
};

template <size_t N>
bool Contains(const int (&types)[N], int nType) {
    for (int n : types)
        if (n == nType) return true;
    return false;
}

// The text of a data-set format with its arguments; empty when the format
// does not fit them.
std::string Formatted(DWORD idText, std::initializer_list<GameTextArg> args) {
    // The text is returned as a string of its own, so a caller's c_str() stays valid until the end
    // of the statement that uses it.
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

std::string Thousands(long long llValue) {
    char szText[40] = "";
    // The longest value takes 20 characters with its sign, which leaves room in the buffer for
    // FormatThousands to work in place.
    std::snprintf(szText, sizeof szText, "%lld", llValue);
    FormatThousands(szText);
    return szText;
}

int PlayTimeLevel() {
    COnlineTimeReminder* pReminder = GetOnlineTimeReminder();
    // Without a reminder object the level is 0, the same as the lowest case in playTimeNotice.
    return pReminder ? pReminder->GetPlayTimeLevel() : 0;
}

BOOL ReminderActive() {
    COnlineTimeReminder* pReminder = GetOnlineTimeReminder();
    return pReminder && pReminder->IsEnabled();
}

// Whole seconds to a tick, as a signed difference: a tick already passed
// gives a negative count.
int SecondsLeft(DWORD dwDeadline) { return static_cast<int>(dwDeadline - timeGetTime()) / 1000; }

}  // namespace

// First wipes what an earlier request left in the box, then lets OpenTyped set only what its type
// needs. A new field that some type changes must be reset here too, or it carries over into the
// next box. The text may be null.
void CDlgConfirm::ShowByType(int nType, const char* pszText, int nTarget, int nFourth, int nOffsetX, int nOffsetY) {
    m_holder.Release();
    ShowWindow(SW_SHOW);
    PostCmd(CONFIRM_CMD_SHOWN, 0);
    m_edtAmount.ShowWindow(SW_HIDE);
    m_edtAmount.SetWindowTextA("");
    for (CJxBaseWindow* pWnd : std::initializer_list<CJxBaseWindow*>{&m_edtName, &m_btnRegister, &m_btnPartner})
        pWnd->ShowWindow(SW_HIDE);
    // Nor does a play-time notice's part stay from a request shown before.
    for (CJxBaseWindow* pWnd : std::initializer_list<CJxBaseWindow*>{&m_staNoticeTitle, &m_staNoticeText, &m_imgItem,
                                                                     &m_btnClose, &m_imgIcon})
        pWnd->ShowWindow(SW_HIDE);
    // Type and target must be stored before OpenTyped, which picks its case by them. The deadline
    // is not reset: DrawTypedCountdown reads it only for types 27 and 48 and for type 2 with a
    // target, and each of those sets it when opened.
    m_nType = nType;
    m_nFourth = nFourth;
    m_nTarget = nTarget;
    m_bEmotion = FALSE;
    m_bPlayTimeNotice = FALSE;
    m_szMessage[0] = '\0';
    // A typed box starts from its own picture, second text and highlights.
    m_szSecond[0] = '\0';
    m_strTitle.clear();
    m_vecHighlight.clear();
    m_nCentre = 0;
    // Layout 2 is the starting point; a type that needs another applies it later in OpenTyped.
    ApplyLayout(2);
    PlaceBox(nOffsetX, nOffsetY);
    m_edtAmount.SetMoneyType(FALSE);
    m_edtAmount.SetCleanTxtDownFirst(FALSE);
    m_edtName.SetMoneyType(FALSE);
    m_edtName.SetCleanTxtDownFirst(FALSE);
    m_edtName.SetPassword(FALSE);
    m_bTypedAmount = FALSE;
    m_bTypedName = FALSE;
    // Cleared for each new box, or the countdown of this one would never run after an earlier one
    // had cancelled itself.
    m_bTypedCancelled = FALSE;
    OpenTyped(pszText);
}

void CDlgConfirm::SetCentredMessage(const char* pszText, int nBand) {
    SetMessage(pszText);
    // Measured on the stored message, not on the argument. The result is the x that ShowTyped uses
    // for the invitation types and the countdown; DrawMessage gets its x separately.
    const int nLength = static_cast<int>(std::strlen(m_szMessage));
    const int f = CMyBitmap::GetFontSize();
    // Band 18 counts 9 pixels a byte in 204: ten bytes give (204 - 90) / 2 = 57. Other bands use
    // half the font size: with font 12 and band 126, ten bytes give (126 - 60) / 2 = 33. A text
    // wider than its band gives a negative x.
    if (nBand == 18)
        m_nCentre = (204 - 9 * nLength) / 2;
    else
        m_nCentre = (nBand - f * nLength / 2) / 2;
}

// Goes through the centred lists first, then the fixed texts, then the switch. Null becomes an
// empty string in pszGiven, so the cases can join and format it freely; those that must tell null
// from empty test pszText.
void CDlgConfirm::OpenTyped(const char* pszText) {
    const int nT = m_nTarget;
    const char* pszGiven = pszText ? pszText : "";
    auto showAmount = [this](BOOL bDigits) {
        m_edtAmount.ShowWindow(SW_SHOW);
        m_edtAmount.SetMoneyType(bDigits);
        m_edtAmount.SetBackGroundAni("PublicSashName");
        m_edtAmount.SetFocus();
        // ShowTyped reads this flag and shows the field again on every frame, so showing the
        // window alone is not enough.
        m_bTypedAmount = TRUE;
    };
    auto showMoneyIcon = [this]() {
        m_imgIcon.SetIcon("PublicBtnMoney01", 0, 0, 1, 1);
        m_imgIcon.ShowWindow(SW_SHOW);
    };
    // The reminder's play-time notice as the second text, in layout 13.
    auto playTimeNotice = [this](DWORD id0, DWORD id1, DWORD id2) {
        // With the reminder off nothing changes, and the layout the case chose stays.
        if (!ReminderActive()) return;
        const int nLevel = PlayTimeLevel();
        // Level 0 takes the first text, 1 the second and any other the third. A number of 0 means
        // no second text for that level, yet layout 13 is still applied.
        const DWORD idText = nLevel == 0 ? id0 : nLevel == 1 ? id1 : id2;
        if (idText != 0) {
            CopyConfirmText(m_szSecond, GameText(idText));
        }
        ApplyLayout(13);
    };

    if (pszText && Contains(kCentred126, m_nType)) SetCentredMessage(pszText, 126);
    if (pszText && Contains(kCentred18, m_nType)) SetCentredMessage(pszText, 18);
    for (const FixedText& row : kFixedTexts) {
        if (row.nType != m_nType) continue;
        SetMessage(GameText(row.idText));
        if (row.nLayout != 0) ApplyLayout(row.nLayout);
        return;
    }

    switch (m_nType) {
    case 2:
        if (nT != 0) {
            // Five seconds from now, counted down and enforced by DrawTypedCountdown.
            m_dwDeadline = timeGetTime() + 5000;
            SetMessage(Formatted(61068, {pszGiven}).c_str());
        }
        break;
    case 4:
        // The prefix and the given text are joined first, so the centring measures both.
        SetCentredMessage((std::string(GameText(10011)) + pszGiven).c_str(), 126);
        ApplyLayout(3);
        break;
    case 5:
        PlayConfirmSound("sound/10103.wav");
        showMoneyIcon();
        showAmount(TRUE);
        break;
    case 6:
        SetMessage(Formatted(nT == 3 ? 129902 : 260016, {pszGiven}).c_str());
        PlayConfirmSound("sound/10101.wav");
        break;
    case 9:
    case 29: showAmount(FALSE); break;
    case 10:
    case 11: showAmount(TRUE); break;
    case 12:
        PlayConfirmSound("sound/10101.wav");
        SetMessage(pszGiven);
        ApplyLayout(2);
        break;
    case 13:
        ApplyLayout(6);
        m_btnSpecial.SetBackGroundAni("BoothBuy");
        m_btnSpecial.SetBackGroundOffset(0, -21);
        SetCentredMessage(pszGiven, 18);
        break;
    case 22:
        // DrawTypedLabels tests the same bit on each frame, so the exercise lines disappear if the
        // status is set while the box is open; the layout and button chosen here do not follow.
        if (g_objHero.TestStatusBit(CONFIRM_EXERCISE_STATUS_BIT)) {
            SetCentredMessage(GameText(142243), 126);
        } else {
            if (nT == 0 || nT == 1) PlayConfirmSound("sound/10101.wav");
            ApplyLayout(9);
            m_btnSpecial.SetBackGroundAni("Exercise");
        }
        break;
    case 26:
        SetMessage(pszGiven);
        ApplyLayout(1);
        break;
    case 27:
        SetMessage(pszGiven);
        // The box cancels itself when fewer than 2 whole seconds are left, so about 28 of these 30
        // seconds are usable.
        m_dwDeadline = timeGetTime() + 30000;
        ApplyLayout(3);
        break;
    case 33:
    case 37:
    case 39:
    case 40: PlayConfirmSound("sound/10101.wav"); break;
    case 35: {
        // Map, player set and player can each be missing; the message then stays empty and the
        // starting layout is kept.
        CGamePlayerSet* pSet = GetGameMap() ? GetGameMap()->GetPlayerSet() : nullptr;
        CPlayer* pPlayer = pSet ? pSet->GetPlayer(static_cast<OBJID>(nT), FALSE) : nullptr;
        if (pPlayer) {
            CSyndicateManager* pSyn = pPlayer->GetSynMgr();
            SetMessage(Formatted(160260, {pSyn ? pSyn->GetSynName() : "", pPlayer->GetLevel()}).c_str());
            ApplyLayout(2);
        }
        break;
    }
    case 36: {
        ApplyLayout(9);
        m_btnSpecial.SetBackGroundAni("Synmousechoose");
        // MoveWindow takes a size as well, so the button's own width and height are read back and
        // only its x changes, 20 pixels to the left.
        const POINT pos = m_btnOk.GetPos();
        RECT rc{};
        m_btnOk.GetWindowRect(&rc);
        m_btnOk.MoveWindow(pos.x - 20, pos.y, rc.right - rc.left, rc.bottom - rc.top);
        break;
    }
    case 38:
        PlayConfirmSound("sound/10104.wav");
        // The given text serves twice, as the message and as the name field's first content. With
        // null the message falls back to text 10313 and the field starts empty.
        SetCentredMessage(pszText ? pszText : GameText(10313), 18);
        m_edtName.ShowWindow(SW_SHOW);
        m_edtName.SetBackGroundAni("PublicSashName");
        m_edtName.SetWindowTextA(pszGiven);
        m_bTypedName = TRUE;
        SendMessageA(MSG_FOCUS_NAME, 0, 0);
        break;
    case 42:
    // Band 204 takes the font-size formula, not the 9-pixel one: ten bytes at font 12 start at 72,
    // where band 18 would give 57.
    case 43: SetCentredMessage(pszGiven, 204); break;
    case 44: ApplyLayout(1); break;
    case 45: {
        std::string strText;
        // The target selects the text. Targets from 101 to 103 put the given text into a format,
        // and an unknown one shows the word ERROR.
        switch (nT) {
        case 1: strText = GameText(140010); break;
        case 2: strText = GameText(140049); break;
        case 101: strText = Formatted(140055, {pszGiven}); break;
        case 102: strText = Formatted(140056, {pszGiven}); break;
        case 103: strText = Formatted(160034, {pszGiven}); break;
        default: strText = "ERROR"; break;
        }
        SetCentredMessage(strText.c_str(), 18);
        break;
    }
    case 46:
        if (nT == 1) SetCentredMessage(GameText(140401), 126);
        if (nT == 2) SetCentredMessage(Formatted(161216, {pszGiven}).c_str(), 126);
        break;
    case 47:
        // Targets 1 to 3 give texts 140502 to 140504; any other leaves the message empty.
        if (nT >= 1 && nT <= 3) SetCentredMessage(GameText(140501 + nT), 126);
        break;
    case 48:
        SetMessage(pszGiven);
        // Two minutes, less the last 2 seconds, at which DrawTypedCountdown cancels the request.
        m_dwDeadline = timeGetTime() + 120000;
        break;
    case 49:
        // Targets 1 and 2 give 140804 and 140805, while 3 lies outside that run and has its own
        // number.
        if (nT >= 1 && nT <= 3) SetCentredMessage(GameText(nT == 3 ? 160039 : 140803 + nT), 126);
        break;
    case 50:
    case 90:
        SetMessage(pszGiven);
        // Applied before the notice, because playTimeNotice replaces it with layout 13 when the
        // reminder is active.
        ApplyLayout(2);
        m_strTitle = "PublicInfoBG02";
        if (m_nType == 50)
            playTimeNotice(160881, 160882, 0);
        else
            playTimeNotice(160890, 160891, 160892);
        break;
    case 53:
    case 430: SetCentredMessage(Formatted(140706, {nT}).c_str(), 18); break;
    case 54:
        SetCentredMessage(Formatted(129002, {pszGiven, nT}).c_str(), 18);
        CopyConfirmText(m_szName, pszGiven);
        OffsetButtons(0, 12);
        break;
    case 56:
        if (nT != 0)
            SetMessage(GameText(120131));
        else
            SetMessage(Formatted(120130, {Thousands(g_objHero.GetMoney()).c_str()}).c_str());
        m_nCentre = (20 - static_cast<int>(std::strlen(m_szMessage))) * CMyBitmap::GetFontSize() / 4;
        break;
    case 58:
        // Targets 0 and 1 give 120147 and 120148, and 3 gives 120149; target 2 has no text here.
        if (nT == 0 || nT == 1 || nT == 3) SetCentredMessage(GameText(nT == 3 ? 120149 : 120147 + nT), 126);
        break;
    case 61:
        SetMessage(GameText(nT != 0 ? 120163 : 120164));
        ApplyLayout(1);
        break;
    case 67:
    case 408: SetMessage(pszGiven); break;
    case 69:
        PlayConfirmSound("sound/10306.wav");
        SetCentredMessage(pszGiven, 18);
        break;
    case 70:
        SetMessage(pszGiven);
        // Makes BreakLines keep emote codes whole and DrawLines draw through ShowChatText. The
        // size of 20 matches the line step used with emotes.
        m_bEmotion = TRUE;
        m_nEmoteWidth = m_nEmoteHeight = 20;
        break;
    case 71:
    case 81:
        // The target packs two numbers: 3020 is shown as 3 and 20. A remainder of 15 has a fixed
        // text that names neither.
        if (nT % 1000 == 15)
            SetMessage(GameText(142552));
        else
            SetMessage(Formatted(127053, {nT / 1000, nT % 1000}).c_str());
        break;
    case 72:
    case 73:
        SetCentredMessage(pszGiven, 18);
        ApplyLayout(1);
        break;
    case 75:
    case 441:
        SetCentredMessage(pszGiven, 18);
        ApplyLayout(8);
        m_btnSpecial.SetBackGroundAni("PayFromDepot");
        m_btnOk.SetBackGroundAni("PayFromEmony");
        break;
    case 87: {
        // The layout also picks the text: a target of 0 gives layout 1 with 160053, any other
        // layout 2 with 160054.
        const int nLayout = nT != 0 ? 2 : 1;
        ApplyLayout(nLayout);
        SetMessage(GameText(160052 + static_cast<DWORD>(nLayout)));
        break;
    }
    case 93:
    case 504: {
        PlaceBox(-50, 0);
        showMoneyIcon();
        showAmount(TRUE);
        if (m_nType == 504) {
            CSyndicateManager* pSyn = g_objHero.GetSynMgr();
            // Hero without a syndicate manager gets the same text as one whose fund is 300000 or
            // less.
            SetMessage(GameText(pSyn && pSyn->GetFund() > 300000 ? 160291 : 160290));
        }
        break;
    }
    case 94: {
        const CTeamMemberInfo* pMember = g_objHero.GetTeamMember(static_cast<OBJID>(nT));
        // When the target is not found in the team, its number stands in for the name.
        const std::string strName = pMember ? std::string(pMember->szName) : std::to_string(nT);
        SetMessage(Formatted(129068, {strName.c_str()}).c_str());
        ApplyLayout(2);
        break;
    }
    case 100: {
        // Both amounts are read from the main window and not from the arguments; without that
        // window they are 0. The strings put into the message are reused as highlights, because
        // FindInLine compares byte for byte.
        const std::string strFirst = Thousands(g_pShellDlg ? g_pShellDlg->m_i64ConfirmFirst : 0);
        const std::string strSecond = Thousands(g_pShellDlg ? g_pShellDlg->m_i64ConfirmSecond : 0);
        SetMessage(Formatted(160111, {strFirst.c_str(), strSecond.c_str()}).c_str());
        AddHighlight(strFirst.c_str(), kRed);
        AddHighlight(strSecond.c_str(), kRed);
        break;
    }
    case 112:
    case 113:
    case 114:
    case 115: {
        // Indexed by type minus 112. The numbers are not in order: type 112 takes 160146 and 113
        // takes 160145.
        static const DWORD kTexts[] = {160146, 160145, 160147, 160148};
        SetMessage(Formatted(kTexts[m_nType - 112], {pszGiven}).c_str());
        ApplyLayout(2);
        const std::string strGiven = pszGiven;
        // A highlight is found only when it lies whole in one line, so a long text is marked in
        // two pieces that can fall on different lines. The second starts at the head's real
        // length, since the copy may stop short of 12 bytes to keep a character whole.
        if (strGiven.size() > 12) {
            char szHead[13] = "";
            CopyDBCSString(szHead, pszGiven, 12);
            AddHighlight(szHead, kRed);
            AddHighlight(pszGiven + std::strlen(szHead), kRed);
        } else {
            AddHighlight(pszGiven, kRed);
        }
        break;
    }
    case 117:
    case 999999:
        SetMessage(pszGiven);
        ApplyLayout(1);
        break;
    case 312:
        SetMessage(pszGiven);
        ApplyLayout(1);
        break;
    case 318:
        ApplyLayout(5);
        m_btnSpecial.SetBackGroundAni("letter_skyrocket");
        SetMessage(GameText(145601));
        CopyConfirmText(m_szSecond, GameText(145602));
        break;
    case 404: SetMessage(Formatted(129241, {GameText(129998)}).c_str()); break;
    case 410:
    case 411:
    case 413:
        SetCentredMessage(pszGiven, 18);
        // The layout comes before the notice below, which may replace it with 13.
        ApplyLayout(m_nType == 410 ? 10 : 9);
        m_btnSpecial.SetBackGroundAni("PublicBtnBuy");
        m_strTitle = "PublicInfoBG02";
        playTimeNotice(160890, 160891, 160892);
        break;
    case 423:
    case 425:
        SetMessage(m_nType == 423 ? GameText(127220) : pszGiven);
        if (m_nType == 423) ApplyLayout(2);
        m_strTitle = "PublicInfoBG02";
        // At level 0 there is no notice at all and the layout stays, so the 0 passed as the first
        // text is never looked up.
        if (PlayTimeLevel() != 0) playTimeNotice(0, 160896, 160897);
        break;
    case 541:
        SetMessage(pszGiven);
        ApplyLayout(2);
        m_strTitle = "PublicInfoBG02";
        playTimeNotice(160893, 160894, 160895);
        break;
    case 514:
        m_strTitle = "PublicInfoBG03";
        playTimeNotice(160881, 160882, 160883);
        break;
    case 415:
        // The caller's text is shown as it stands: it is never a format.
        SetMessage(pszGiven);
        ApplyLayout(2);
        break;
    // The target is added directly to the text number: 1 gives 128200.
    case 424: SetMessage(GameText(128199 + static_cast<DWORD>(nT))); break;
    case 431:
    case 432:
    case 433: {
        CGameMap* pMap = GetGameMap();
        // Types 431 to 433 take texts 127263 to 127265. Without a map the name is empty and the
        // number 0.
        SetMessage(Formatted(127263 + static_cast<DWORD>(m_nType - 431),
                             {pMap ? pMap->GetName() : "", pMap ? static_cast<int>(pMap->GetID()) : 0})
                       .c_str());
        break;
    }
    case 435: SetMessage(Formatted(127281, {GameText(127286)}).c_str()); break;
    case 444:
        ApplyLayout(1);
        SetMessage(Formatted(127318, {pszGiven}).c_str());
        break;
    case 540:
        SetMessage(pszGiven);
        m_strTitle = "Avo_d3";
        ApplyLayout(15);
        break;
    case 542:
    case 801:
        // With null neither the layout nor the button changes, and the message stays empty.
        if (pszText) {
            ApplyLayout(6);
            m_btnSpecial.SetBackGroundAni(m_nType == 542 ? "anewinput" : "PayFromEmony");
            m_btnSpecial.SetBackGroundOffset(-10, 0);
            SetCentredMessage(pszText, 18);
        }
        break;
    case 601:
        SetMessage(" ");
        break;
    case 1001: {
        m_vecHighlight.clear();
        // Shows red only where a message line holds this prefix and name joined, exactly as built
        // here.
        AddHighlight((std::string(GameText(260075)) + pszGiven).c_str(), kRed);
        char szName[32] = "";
        CopyDBCSString(szName, pszGiven, 31);
        SetMessage(Formatted(260004, {szName}).c_str());
        ApplyLayout(2);
        break;
    }
    case 1308:
        if (nT == 1) SetCentredMessage(Formatted(290028, {pszGiven}).c_str(), 126);
        break;
    default: break;
    }
}

// --- drawing ---------------------------------------------------------------------

void CDlgConfirm::ShowTyped() {
    if (m_bTypedAmount) m_edtAmount.ShowWindow(SW_SHOW);
    if (m_bTypedName) m_edtName.ShowWindow(SW_SHOW);
    const POINT box = GetPos();
    const BOOL bInvitation = m_nType == 0 || m_nType == 1 || m_nType == 2 || m_nType == 3 || m_nType == 4 ||
                             m_nType == 14 || m_nType == 30 || m_nType == 31;
    if (m_nType == 2 && m_nTarget != 0) {
        // The countdown draws the message with its seconds.
    } else if (bInvitation) {
        // Shifts the centred x by 20 for types centred in band 126: ten bytes at font 12 start at
        // 33 + 20 = 53. Types 30 and 31 use the 204-pixel formula and need no shift.
        const int nX = m_nType == 2 ? m_nCentre + 30 : m_nType == 30 || m_nType == 31 ? m_nCentre : m_nCentre + 20;
        CMyBitmap::ShowString(box.x + nX, box.y + 40, kLabelColour, m_szMessage, GameText(50000), kLabelSize);
    } else {
        // The defaults give 22 columns, or eleven two-byte characters a line, and a y of 0 lets
        // DrawMessage centre the lines. The -1 of type 504 turns centring off and starts one pixel
        // above the text area.
        int nWidth = 22, nSize = 16, nY = 0, nX = 0;
        DWORD dwColor = 0xFFFF00;
        switch (m_nType) {
        case 504: nY = -1; break;
        case 527: nY = 10; break;
        case 70:
            nWidth = 24;
            nSize = 14;
            nY = 4;
            break;
        case 435:
            nWidth = 26;
            nSize = 14;
            nY = 16;
            dwColor = 0x00FF00;
            break;
        case 50:
        case 90:
            if (m_bPlayTimeNotice) {
                nX = 5;
                dwColor = GameTextColour(160903);
            }
            break;
        default: break;
        }
        DrawMessage(nWidth, nSize, nY, nX, dwColor, FALSE);
    }
    DrawTypedLabels();
    DrawTypedCountdown();
}

void CDlgConfirm::DrawTypedLabels() {
    const POINT box = GetPos();
    const char* pszFont = GameText(50000);
    for (const TypedLabel& label : kLabels) {
        // The invitation of type 2 with a target counts down in their place.
        if (label.nType != m_nType || (m_nType == 2 && m_nTarget != 0)) continue;
        // Numbers in the table are relative to the box, so its current position is added and the
        // labels move with it.
        CMyBitmap::ShowString(box.x + label.x, box.y + label.y, kLabelColour, GameText(label.idText), pszFont,
                              kLabelSize);
    }
    switch (m_nType) {
    case 22:
        if (!g_objHero.TestStatusBit(CONFIRM_EXERCISE_STATUS_BIT)) DrawExerciseLines(m_style, box, m_nTarget);
        break;
    case 48: DrawTradeRequestLines(m_style, box, m_szMessage); break;
    case 67: DrawCmd27Lines(m_style, box, m_nTarget, m_szMessage, 129252); break;
    case 518: DrawSynNameLines(m_style, box); break;
    case 96:
    case 98: DrawBallPicture(m_nType == 96 ? "EXPball100" : "ball100", box.x + 25, box.y + 30); break;
    default: break;
    }
}

void CDlgConfirm::DrawTypedCountdown() {
    // OnCancel is called once per box; if the box is drawn again after that, this flag stops a
    // second call.
    if (m_bTypedCancelled) return;
    const POINT box = GetPos();
    if (m_nType == 2 && m_nTarget != 0) {
        CMyBitmap::ShowString(box.x + m_nCentre + 30, box.y + 40, kLabelColour, m_szMessage, GameText(50000),
                              kLabelSize);
        // The whole seconds still to go, a signed difference: 4 down to 0,
        // and the box cancels itself once the deadline has come.
        const int nLeft = static_cast<int>(m_dwDeadline - timeGetTime());
        // The tick difference is taken unsigned and then read as signed, so it stays right when
        // timeGetTime wraps: a deadline of 0x100 seen at 0xFFFFFF00 is 512 ms away.
        if (nLeft <= 0) {
            m_bTypedCancelled = TRUE;
            OnCancel();
            return;
        }
        char szText[64] = "";
        // Subtracting 1 makes a full 5000 ms show as 4 and 1000 ms as 0, so each number stands for
        // one whole second.
        if (FormatGameText(szText, sizeof szText, GameText(61066), {(nLeft - 1) / 1000}))
            CMyBitmap::ShowString(box.x + 76, box.y + 80, kLabelColour, szText, GameText(50000), kLabelSize);
        return;
    }
    // These two types show no numbers here and end early: at 1999 ms the division gives 1 and the
    // box cancels. Type 48 adds its line first.
    if ((m_nType == 27 || m_nType == 48) && SecondsLeft(m_dwDeadline) < 2) {
        if (m_nType == 48) AddConfirmLine(140757);
        // Set before OnCancel, so a drawing pass started from inside that call returns at the top.
        m_bTypedCancelled = TRUE;
        OnCancel();
    }
}
