#include "messages/MsgFamilyTask2520.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Board2520.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "platform/core/Clock.h"

namespace {

// The two leading two-digit groups of a packed decimal date.
void DateGroups(DWORD dwDate, int& nFirst, int& nSecond) {
    const DWORD dwLow = dwDate % 100000000u;
    nFirst = static_cast<int>(dwLow / 1000000u);
    nSecond = static_cast<int>((dwLow % 1000000u) / 10000u);
}

CBoard2520::CEntry ReadEntry(const CMsgReader& reader, unsigned nId, unsigned nName, unsigned nDate, unsigned nSecond,
                             unsigned nValue, unsigned nExtra) {
    CBoard2520::CEntry entry{};
    entry.id = reader.U32(nId);
    DateGroups(reader.U32(nDate), entry.nDateGroup1, entry.nDateGroup2);
    entry.strName = reader.Text(nName, 16);
    entry.strSecondName = reader.Text(nSecond, 16);
    entry.dwValue = reader.U32(nValue);
    entry.dwExtra = reader.U32(nExtra);
    entry.nList = -1;
    return entry;
}

}  // namespace

std::string HeroLevelProgressText() {
    const int nLevel = g_objHero.GetLevel();
    const long long i64Need = g_objHero.CheckLevelData(0, nLevel);
    const long long i64Thousandths = i64Need > 0 ? g_objHero.GetExp() * 1000 / i64Need : 0;
    char szText[64];
    if (nLevel < g_objHero.GetLevUpExp(0))
        std::snprintf(szText, sizeof(szText), "%0.3f", nLevel + static_cast<double>(i64Thousandths) * 0.001);
    else
        std::snprintf(szText, sizeof(szText), "%s", GameText(290301));
    return szText;
}

BOOL CMsgFamilyTask2520::Create(int nAction, DWORD id, DWORD dwSecond) {
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    m_bufMsg[4] = static_cast<char>(nAction);
    msgbuild::PutDword(m_bufMsg + 8, id);
    msgbuild::PutDword(m_bufMsg + 12, dwSecond);
    return TRUE;
}

void CMsgFamilyTask2520::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const DWORD id = reader.U32(8);
    const DWORD dwSecond = reader.U32(12);
    CBoard2520* pBoard = GetBoard2520();
    switch (reader.U8(4)) {
        case 101:
            PostCmd(4031, 26);
            PostCmd1126(127, id);
            break;
        case 103: {
            const CBoard2520::CEntry entry = ReadEntry(reader, 8, 16, 32, 40, 64, 72);
            if (entry.strSecondName != g_objHero.GetName()) {
                if (pBoard->GetCurrentId() == id) {
                    pBoard->DropEntry(id);
                    pBoard->ClearValue();
                }
            } else {
                pBoard->SetOwn(static_cast<int>(entry.dwValue), timeGetTime() + reader.U32(68) * 60000u, id);
            }
            if (!entry.strSecondName.empty()) pBoard->DropEntry(id);
            pBoard->AddEntry(entry);
            PostCmd(4124, 0);
            break;
        }
        case 104: {
            const int nList = reader.U8(20);
            pBoard->SetList(nList, id);
            const unsigned nRecords = reader.Count(reader.U32(16), RECORD_AT, RECORD_SIZE);
            for (unsigned i = 0; i < nRecords; ++i) {
                const unsigned nAt = RECORD_AT + i * RECORD_SIZE;
                pBoard->AddRecord(ReadEntry(reader, nAt, nAt + 8, nAt + 24, nAt + 32, nAt + 56, nAt + 64), nList);
            }
            PostCmd(4124, 0);
            break;
        }
        case 105:
            if (id == dwSecond)
                CUiNotice::PostValue(129, static_cast<int>(2 * id));
            else if (id > dwSecond)
                CUiNotice::PostValue(130, static_cast<int>(2 * dwSecond));
            break;
        case 106: {
            if (reader.GetStrAmount(PACK_AT) != 1) break;
            unsigned idRole = 0, nNumber = 0;
            char szName[64] = {};
            const std::string text = reader.GetString(PACK_AT, 0);
            if (std::sscanf(text.c_str(), "%u %u %63s", &idRole, &nNumber, szName) != 3) break;
            if (idRole == g_objHero.GetID()) break;
            char szLine[256] = {};
            if (FormatGameText(szLine, sizeof(szLine), GameText(290403), {static_cast<const char*>(szName), nNumber}))
                g_objChatMsgManager.AddMsg(szLine, 2005, 0xff0000, 0, 0, 0);
            PostCmd(3965, 0);
            break;
        }
        case 107:
            if (reader.GetStrAmount(PACK_AT) != 1) break;
            CUiNotice::PostText(128, 1, HeroLevelProgressText().c_str());
            break;
        case 108: PostCmd(3966, 0); break;
        default: break;
    }
}
