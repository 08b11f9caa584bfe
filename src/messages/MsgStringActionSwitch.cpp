// String actions that set the interface's switches and values, the hero's
// notice values and flag, and the codes that only open or refresh a window.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/BoothAssets.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"
#include "role/GameUI.h"

namespace {

// Turns records into interface switches, hero notice fields and posted commands. SwitchCommandPost
// looks the action up in a constant table, while the other handlers branch on the action or check
// the record's values themselves. Where a handler changes state and also posts, the state is
// written first, so that whoever handles the command finds the new values. The lasting state sits
// in g_objHero, the object from GetGameUI and the remote booth assets.
constexpr int kSwitchChannel = 2005;

// Prints the text with the given id on the shared channel in one fixed colour, so the switch
// handlers need to choose only the id.
void SwitchLine(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), kSwitchChannel, 0xff0000); }

// The codes that post one command: with D as its data, or a fixed value.
struct SwitchCommand {
    int nAction;
    DWORD dwCmd;
    bool bDataFromD;
    // Ignored when bDataFromD is true, which is why those rows carry 0.
    DWORD dwData;
};
// One row per action. Two actions may share a command, as with 3732, but a second row for the same
// action would never be reached, because the search stops at the first match.
constexpr SwitchCommand kSwitchCommands[] = {
    {STRACT_CMD3732, 3732, false, 0},  {STRACT_CMD3732B, 3732, false, 0}, {STRACT_CMD3733, 3733, true, 0},
    {STRACT_CMD3736, 3736, true, 0},   {STRACT_NOTICE_CMD, 1441, true, 0}, {STRACT_BRIDGE_TEXT211, 1640, false, 0},
    {STRACT_BRIDGE_REQ212, 1641, false, 0}, {STRACT_CMD1645, 1645, true, 0}, {STRACT_COMPLAINT, 1901, false, 0},
    {STRACT_CMD1902, 1902, false, 0},  {STRACT_CMD1904, 1904, false, 1},  {STRACT_CMD1900, 1900, false, 1},
    {STRACT_CMD1909, 1909, true, 0},   {STRACT_CMD1483, 1483, false, 1},  {STRACT_MSG310000, 1197, false, 310000},
    {STRACT_CMD1490, 1490, false, 0},  {STRACT_CMD1495, 1495, false, 0},  {STRACT_KEYED_REQ258, 3741, true, 0},
    {STRACT_CMD3743, 3743, false, 0},  {STRACT_CMD3747, 3747, false, 0},
};

}  // namespace

namespace msgstract {

// An action that is not in the table posts nothing.
void SwitchCommandPost(const CMsgStringAction::Record& rec) {
    for (const SwitchCommand& c : kSwitchCommands)
        if (c.nAction == rec.usAction) {
            PostCmd(c.dwCmd, c.bDataFromD ? rec.dwData : c.dwData);
            return;
        }
}

void SwitchNoticeLine(const CMsgStringAction::Record& rec) {
    switch (rec.usAction) {
        case STRACT_CMD1904_TEXT:
            PostCmd(1904, 1);
            SwitchLine(161350);
            return;
        case STRACT_TEXT146091: SwitchLine(146091); return;
        default:
            // The default branch serves more than one action: STRACT_MSG300167 picks its own
            // message id and the rest get 300166. 4217 follows in both cases.
            PostCmd(1197, rec.usAction == STRACT_MSG300167 ? 300167 : 300166);
            PostCmd(4217);
            return;
    }
}

// Clearing and setting both post 1442 after the fields are written, so one command covers both.
// The time branch has fields and a command of its own and leaves the text and values alone.
void NoticeValues(const CMsgStringAction::Record& rec) {
    CHero& hero = g_objHero;
    switch (rec.usAction) {
        case STRACT_NOTICE_CLEAR:
            hero.m_usNoticeValue = 0;
            hero.m_dwNoticeValue = 0;
            hero.m_strNoticeText.clear();
            PostCmd(1442);
            return;
        case STRACT_NOTICE_TIME:
            hero.m_dwNoticeTime = rec.dwData;
            // timeGetTime counts milliseconds, so 75400 is stored as 75. The start is this
            // machine's own clock, taken when the record is handled, and pairs with the time
            // stored above.
            hero.m_dwNoticeStart = timeGetTime() / 1000;
            PostCmd(1440);
            return;
        default:
            hero.m_usNoticeValue = rec.usData1;
            hero.m_dwNoticeValue = rec.dwData;
            hero.m_strNoticeText = rec.szText;
            // The booth the advertisement bar shows from afar.
            GetRemoteBoothAssets()->SetId(rec.dwData);
            PostCmd(1442);
            return;
    }
}

void HeroFlag135(const CMsgStringAction::Record& rec) {
    // Values other than 0 and 1 are ignored, so the cast to BYTE loses nothing.
    if (rec.dwData == 0 || rec.dwData == 1) g_objHero.SetStateFlag(static_cast<BYTE>(rec.dwData));
}

void BridgeSwitches(const CMsgStringAction::Record& rec) {
    IGameUI* pUI = GetGameUI();
    if (!pUI) return;
    switch (rec.usAction) {
        // Any nonzero number counts as on here, whereas the next case accepts just 1: with a value
        // of 2 the purchase flag becomes 1 and the flag byte 0.
        case STRACT_BRIDGE_FLAG128: pUI->SetPurchaseFlag(rec.dwData != 0 ? 1 : 0); return;
        case STRACT_BRIDGE_FLAG283: pUI->SetFlagByte(rec.dwData == 1 ? 1 : 0); return;
        case STRACT_BRIDGE_VALUE271:
            pUI->SetMode(rec.dwData);
            PostCmd(3212);
            return;
        // Resets the byte without a chat line. STRACT_SWITCH_A_SET prints a line, and it posts
        // 3214 for on and 3220 for off.
        case STRACT_SWITCH_A:
            pUI->SetModeByte2(0);
            PostCmd(3220);
            return;
        case STRACT_SWITCH_A_SET:
            pUI->SetModeByte2(rec.dwData != 0 ? 1 : 0);
            SwitchLine(rec.dwData != 0 ? 190023 : 190047);
            PostCmd(rec.dwData != 0 ? 3214 : 3220);
            return;
        case STRACT_SWITCH_B:
            pUI->SetModeByte1(rec.dwData != 0 ? 1 : 0);
            SwitchLine(rec.dwData == 1 ? 190024 : 190025);
            PostCmd(3212);
            return;
        case STRACT_SWITCH_B_OFF:
            pUI->SetModeByte1(0);
            SwitchLine(190048);
            PostCmd(3212);
            return;
        case STRACT_DIGITS_SET:
            pUI->SetDigits(rec.dwData);
            // The cast turns -1 into 0xFFFFFFFF. Adding a digit posts 1496 with the record's
            // number instead.
            PostCmd(1495, static_cast<DWORD>(-1));
            return;
        case STRACT_DIGITS_ADD:
            // With an empty text no digit is added, but 1496 is still posted. atoi gives 0 for a
            // text that does not start with a number.
            if (rec.szText[0]) pUI->AddDigit(static_cast<int>(rec.dwData), std::atoi(rec.szText));
            PostCmd(1496, rec.dwData);
            return;
        default: return;
    }
}

void BridgeTexts(const CMsgStringAction::Record& rec) {
    IGameUI* pUI = GetGameUI();
    // Both texts must be present, so a record with one string changes neither of them.
    if (!pUI || rec.nStrings < 2) return;
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    for (int i = 0; i < 2; ++i) {
        rec.GetString(static_cast<unsigned>(i), szText, sizeof szText);
        // Strings count from 0 and the interface's texts from 1: string 0 goes to text 1 and
        // string 1 to text 2.
        pUI->SetText(i + 1, szText);
    }
    PostCmd(1642);
}

void WindowNotice68(const CMsgStringAction::Record& rec) {
    char szText[32];
    rec.GetString(0, szText, sizeof szText);
    int nFirst = 0, nSecond = 0;
    // "5 1" posts 68. "5 0" fails the lower bound and "5" alone fails the field count.
    if (std::sscanf(szText, "%d %d", &nFirst, &nSecond) == 2 && nSecond >= 1) PostCmd1126(68, 0);
}

}  // namespace msgstract
