/*
 * Turns the texts of a string pack into calls on the mission manager. Action 1 parses each text
 * into a new condition, action 2 parses into a temporary one that updates counts, action 3 sets
 * the phase and score, and action 4 only posts a command. Group and type lead each condition text,
 * and the type decides which numbers follow.
 */
#include "messages/MsgMissionCondition.h"

#include <cstdio>
#include <new>
#include <string>

#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "messages/MsgReader.h"
#include "views/MissionManager.h"

namespace {

using CCondition = CMissionManager::CCondition;

bool IsCountKind(int nKind) { return nKind == 1 || nKind == 2 || nKind == 4; }

// Action 1: the group, the type and the values the type carries.
bool ReadAdded(const std::string& text, CCondition& c) {
    if (std::sscanf(text.c_str(), "%d %d", &c.nGroup, &c.nType) != 2) return false;
    // The text is scanned again from its start, and nSkip takes the two numbers already stored.
    int nSkip[2];
    if (IsCountKind(c.nType))
        std::sscanf(text.c_str(), "%d %d %d %d %d", &nSkip[0], &nSkip[1], &c.nTarget, &c.nA, &c.nExtra);
    else if (c.nType == 5)
        std::sscanf(text.c_str(), "%d %d %d %d", &nSkip[0], &nSkip[1], &c.nTarget, &c.nExtra);
    // Only group and type are required. The text "3 1 500 10" gives group 3, type 1, target 500
    // and nA 10, while nExtra keeps its initial value.
    return true;
}

// Action 2: the current counts.
bool ReadUpdated(const std::string& text, CCondition& c) {
    if (std::sscanf(text.c_str(), "%d %d", &c.nGroup, &c.nType) != 2) return false;
    int nSkip[2];
    if (IsCountKind(c.nType))
        std::sscanf(text.c_str(), "%d %d %d %d", &nSkip[0], &nSkip[1], &c.nTarget, &c.nB);
    else if (c.nType == 5)
        std::sscanf(text.c_str(), "%d %d %d", &nSkip[0], &nSkip[1], &c.nA);
    return true;
}

}  // namespace

void CMsgMissionCondition::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const unsigned nStrings = reader.GetStrAmount(PACK_AT);
    CMissionManager* pMgr = GetMissionManager();
    switch (reader.U8(4)) {
        case 1:
            for (unsigned i = 0; i < nStrings; ++i) {
                CCondition* pDupInfo = new (std::nothrow) CCondition{};
                if (!pDupInfo) {
                    LogMsg("★ASSERT(pDupInfo) in %d line of %s★", __LINE__, "MsgMissionCondition");
                    break;
                }
                // One unreadable text ends the loop, so later texts are not read, but 3414 is
                // still posted.
                if (!ReadAdded(reader.GetString(PACK_AT, i), *pDupInfo)) {
                    delete pDupInfo;
                    break;
                }
                // The manager keeps the record when it accepts it; a refused one still belongs to
                // this loop and is deleted.
                if (!pMgr->AddCondition(pDupInfo)) delete pDupInfo;
            }
            PostCmd(3414, 0);
            break;
        case 2:
            for (unsigned i = 0; i < nStrings; ++i) {
                CCondition condition{};
                if (!ReadUpdated(reader.GetString(PACK_AT, i), condition)) break;
                pMgr->UpdateCondition(&condition);
            }
            break;
        case 3: {
            int nId = 0;
            unsigned nValue = 0;
            const std::string text = reader.GetString(PACK_AT, 0);
            if (std::sscanf(text.c_str(), "%d %u", &nId, &nValue) != 2) break;
            pMgr->SetPhase(nId);
            PostCmd(3415, static_cast<DWORD>(nId));
            PostCmd(3617, 0);
            PostCmd(3616, 0);
            pMgr->SetScoreValue(static_cast<int>(nValue));
            break;
        }
        case 4: PostCmd(3611, 0); break;
        default: break;
    }
}
