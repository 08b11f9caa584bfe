// The hero's task lists: titles (2040), done marks (2210) and the published
// task (2039).
#include <algorithm>
#include <cstring>

#include "base/PostCmd.h"
#include "base/StringPack.h"
#include "hero/Hero.h"
#include "hero/HeroTaskMgr.h"
#include "messages/MsgBeginnerTask2210.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "messages/MsgTask2040.h"
#include "messages/MsgTaskList2039.h"

namespace {

constexpr unsigned kTitleEntrySize = 40;
constexpr unsigned kTitleFirst = 8;
constexpr unsigned kMarkEntrySize = 8;
constexpr unsigned kMarkFirst = 16;
// Five rewards of 8 bytes starting at 20 end exactly at 60, so a change to the reward count or
// size moves the pack.
constexpr unsigned kPublishPackOffset = 60;
constexpr unsigned kPublishExtraBytes = 3;  // size = 63 + the pack
constexpr unsigned kRewardFirst = 20;
constexpr unsigned kRewardSize = 8;
constexpr int kPublishTextSize = 512;

// Entries that lie inside the message.
unsigned EntriesInside(const CMsgReader& reader, unsigned nFirst, unsigned nEntry, unsigned nSent) {
    // Only whole entries count: a title message of 100 bytes holds (100 - 8) / 40 = 2 of them,
    // even if it announces 5. The size is compared first because the unsigned subtraction would
    // wrap for a message shorter than its head.
    const unsigned nSize = reader.GetSize();
    return std::min(nSent, nSize > nFirst ? (nSize - nFirst) / nEntry : 0u);
}

}  // namespace

// Appends without looking for the id, so a task sent twice is listed twice. A null title is stored
// as an empty one.
void CHero::AddTaskTitle(DWORD idTask, const char* pszTitle, BYTE ucValue) {
    TaskTitle title{idTask, ucValue, {}};
    if (pszTitle) CopyDBCSString(title.szTitle, pszTitle, sizeof title.szTitle - 1);
    m_vecTaskTitle.push_back(title);
}

void CMsgTask2040::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const WORD usKind = reader.U16(4);
    const WORD usAmount = reader.U16(6);
    // This return comes before the clearing, so a kind or amount of 0 leaves the old list in
    // place. A nonzero amount with no whole entry behind it empties the list and still posts the
    // command.
    if (usKind == 0 || usAmount == 0) return;
    CHero& hero = g_objHero;
    hero.ClearTaskTitles();
    hero.m_usTaskTitleKind = usKind;
    const unsigned nAmount = EntriesInside(reader, kTitleFirst, kTitleEntrySize, usAmount);
    for (unsigned i = 0; i < nAmount; ++i) {
        const unsigned nAt = kTitleFirst + i * kTitleEntrySize;
        // An entry is the id at 0, a value at 4 and 35 title bytes at 5; the 36th byte here is
        // room for the terminator.
        char szTitle[36];
        reader.Text(nAt + 5, 35, szTitle, sizeof szTitle);
        hero.AddTaskTitle(reader.U32(nAt), szTitle, reader.U8(nAt + 4));
    }
    PostCmd(1094, 0);
}

void CMsgBeginnerTask2210::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    if (reader.U16(4) != 1) return;
    // The message carries changes, not the full set: a state of 1 sets the mark, any other value
    // clears it, and tasks not named keep theirs.
    const unsigned nAmount = EntriesInside(reader, kMarkFirst, kMarkEntrySize, reader.U32(12));
    for (unsigned i = 0; i < nAmount; ++i) {
        const unsigned nAt = kMarkFirst + i * kMarkEntrySize;
        const DWORD idTask = reader.U32(nAt);
        if (reader.U16(nAt + 4) == 1)
            GetHeroTask()->SetTaskDone(idTask);
        else
            GetHeroTask()->ClearTaskDone(idTask);
    }
}

// Relies on Create having cleared the buffer and filled the fields below the rewards. The third
// string is the target's name or the typed text, depending on the overload. A string that does not
// fit gives FALSE before anything is sent; otherwise the result is that of Send.
BOOL CMsgTaskList2039::Build(const char* pszTitle, const char* pszText, const char* pszThird,
                             const DWORD (&dwReward)[REWARD_AMOUNT]) {
    CStringPack pack;
    pack.SetBuffer(m_bufMsg + kPublishPackOffset, MSG_BUF_SIZE - kPublishPackOffset - kPublishExtraBytes);
    if (!pack.AddString(pszTitle) || !pack.AddString(pszText) || !pack.AddString(pszThird)) return FALSE;
    // Only the first DWORD of each slot is filled, at 20, 28, 36, 44 and 52; the other four bytes
    // stay zero from the memset.
    for (int i = 0; i < REWARD_AMOUNT; ++i) msgbuild::PutDword(m_bufMsg + kRewardFirst + i * kRewardSize, dwReward[i]);
    msgbuild::PutHeader(m_bufMsg, kPublishPackOffset + kPublishExtraBytes + pack.GetSize(), MSG_TYPE);
    return Send();
}

BOOL CMsgTaskList2039::Create(const char* pszTarget, const char* pszTitle, const char* pszText, DWORD dwData,
                              BYTE ucChoice, const DWORD (&dwReward)[REWARD_AMOUNT]) {
    if (!pszTarget || !pszTitle || !pszText) return FALSE;
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    msgbuild::PutDword(m_bufMsg + 4, dwData);
    m_bufMsg[18] = 0;
    m_bufMsg[19] = static_cast<char>(ucChoice);
    return Build(pszTitle, pszText, pszTarget, dwReward);
}

BOOL CMsgTaskList2039::Create(const char* pszTyped, const char* pszTitle, const char* pszText, BYTE ucMode,
                              DWORD dwValue, BYTE ucValue1, BYTE ucValue2, DWORD dwData, BYTE ucChoice,
                              const DWORD (&dwReward)[REWARD_AMOUNT]) {
    if (!pszTyped || !pszTitle || !pszText) return FALSE;
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    // Only the low 16 bits travel, so 70000 goes out as 4464; the other overload writes all 32.
    msgbuild::PutWord(m_bufMsg + 4, static_cast<WORD>(dwData));
    msgbuild::PutDword(m_bufMsg + 12, dwValue);
    m_bufMsg[16] = static_cast<char>(ucValue1);
    m_bufMsg[17] = static_cast<char>(ucValue2);
    m_bufMsg[18] = static_cast<char>(ucMode);
    m_bufMsg[19] = static_cast<char>(ucChoice);
    return Build(pszTitle, pszText, pszTyped, dwReward);
}

void CMsgTaskList2039::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    CHero::PublishedTask& task = g_objHero.m_objPublishedTask;
    char szText[kPublishTextSize];
    // The order must match the one in which Build packs the strings; the third lands in strTarget
    // whatever the mode.
    std::string* apText[3] = {&task.strTitle, &task.strText, &task.strTarget};
    for (unsigned i = 0; i < 3; ++i) {
        reader.GetString(kPublishPackOffset, i, szText, sizeof szText);
        *apText[i] = szText;
    }
    task.idTask = reader.U32(8);
    task.ucMode = reader.U8(18);
    task.dwData = reader.U32(4);
    task.ucChoice = reader.U8(19);
    // In other modes these three fields keep what an earlier message left, so they belong to the
    // task only while ucMode is 1.
    if (task.ucMode == 1) {
        task.dwValue = reader.U32(12);
        task.ucValue2 = reader.U8(17);
        task.ucValue1 = reader.U8(16);
    }
    for (int i = 0; i < REWARD_AMOUNT; ++i) {
        const unsigned nAt = kRewardFirst + static_cast<unsigned>(i) * kRewardSize;
        task.reward[i] = {reader.U32(nAt), reader.U16(nAt + 4), reader.U8(nAt + 6), reader.U8(nAt + 7)};
    }
    PostCmd(1095, 0);
}
