/*
 * Reads the trigger file into a table keyed by id and caches the scripts that triggers name, split
 * into blocks and lines. Load admits a trigger only when each script name it read passes the name
 * check and its file opens. LoadScript parses a script once, and GetLineCount and GetLine then
 * serve its lines through FindBlock. Pointers handed out refer to entries inside the two maps, so
 * they end with Clear or, for lines, with UnloadScript.
 */
#include "scripts/ScriptTriggerTable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/DebugLog.h"
#include "base/ZrIni.h"
#include "platform/core/Files.h"

namespace {

// Caps the names read per trigger whatever Amount says, so a huge number in the file cannot keep
// the loop running.
constexpr int kTriggerMaxScripts = 256;

// The name is checked before it becomes part of a path; the file is then opened merely to see that
// it can be.
bool TriggerScriptExists(const std::string& strName) {
    if (!CScriptTriggerTable::IsSafeScriptName(strName.c_str())) return false;
    char szPath[MAX_PATH];
    std::snprintf(szPath, sizeof szPath, "%s%s%s", "ini/scripts/", strName.c_str(), ".dat");
    FILE* pFile = platform::OpenFile(szPath, "rb");
    if (!pFile) return false;
    std::fclose(pFile);
    return true;
}

}  // namespace

// The table is not cleared first, and records stored before a broken block stay in it even though
// the answer is FALSE.
BOOL CScriptTriggerTable::Load() {
    char szFile[MAX_PATH];
    std::snprintf(szFile, sizeof szFile, "%s%s", "ini/scripts/trigger", ".dat");
    CZrIni ini;
    if (!ini.Open(szFile, false)) return FALSE;
    while (!ini.IsEnd()) {
        if (!ini.ReadBlock()) {
            // A failed read at the end of the file is the normal end, for instance after trailing
            // blank text; elsewhere it is an error.
            if (ini.IsEnd()) break;
            LogMsg("####### script trigger read block error. ########");
            return FALSE;
        }
        char szTitle[CZrIni::MAX_TITLE + 1] = "";
        if (!ini.GetTitle(szTitle, sizeof szTitle)) {
            LogMsg("####### script trigger read block title error. ########");
            return FALSE;
        }
        // A fresh record per block brings the defaults back, so a trigger without Random gets 100
        // and not the value of the block before it.
        ScriptTriggerInfo info;
        if (!ini.GetInt("Amount", &info.nAmount)) {
            LogMsg("####### script trigger read \"Amount\" key error. ########");
            return FALSE;
        }
        for (int i = 0; i < info.nAmount && i < kTriggerMaxScripts; ++i) {
            char szKey[32];
            // The first key has no number: an Amount of 3 reads Script, Script1 and Script2. A
            // missing key ends the list early without an error, and nAmount keeps the number from
            // the file.
            if (i == 0)
                std::snprintf(szKey, sizeof szKey, "Script");
            else
                std::snprintf(szKey, sizeof szKey, "Script%d", i);
            char szName[CZrIni::LINE_BUFFER] = "";
            if (!ini.GetString(szKey, szName, sizeof szName)) break;
            info.vecScript.emplace_back(szName);
        }
        int nValue = 0;
        if (!ini.GetInt("Block", &nValue)) {
            LogMsg("####### script trigger read \"Block\" key error. ########");
            return FALSE;
        }
        // Values above 32767 turn negative in the short: 40000 is stored as -25536. FindBlock's
        // mask turns that back into 40000.
        info.sBlock = static_cast<short>(nValue);
        if (!ini.GetInt("Broadcast", &nValue)) {
            LogMsg("####### script trigger read \"Broadcast\" key error. ########");
            return FALSE;
        }
        info.bBroadcast = nValue != 0 ? 1 : 0;
        // From here on the keys are optional, so a missing one does not reject the block.
        ini.GetInt("RoleAction", &info.nRoleAction);
        ini.GetInt("DelayTime", &info.nDelayTime);
        ini.GetInt("TimeRegin", &info.nTimeRegin);
        // nValue still holds the number read before it, so it is copied only when this key was
        // really read.
        if (ini.GetInt("StopType", &nValue)) info.sStopType = static_cast<short>(nValue);
        if (ini.GetInt("Random", &nValue)) info.sRandom = static_cast<short>(nValue);
        ini.GetInt("CoolDown", &info.nCoolDown);

        // A title that is not a number gives id 0, which GetTrigger refuses to look up.
        const int nTrigger = std::atoi(szTitle);
        const DWORD idTrigger = static_cast<DWORD>(nTrigger);
        // The first record of an id wins; a repeated one is logged and dropped, and reading goes
        // on.
        if (m_mapTrigger.count(idTrigger)) {
            LogMsg("####### script trigger id:%d repetition. ########", nTrigger);
            continue;
        }
        bool bFiles = true;
        // One missing script drops the whole trigger, but not the rest of the file. A trigger that
        // lists no scripts passes.
        for (const std::string& strName : info.vecScript) {
            if (!TriggerScriptExists(strName)) {
                LogMsg("####### script File Not Exists:%s%s%s. ########", "ini/scripts/", strName.c_str(), ".dat");
                bFiles = false;
                break;
            }
        }
        if (bFiles) m_mapTrigger.emplace(idTrigger, info);
    }
    return TRUE;
}

// The pointer stays valid while other triggers are added, since a std::map does not move its
// entries.
const ScriptTriggerInfo* CScriptTriggerTable::GetTrigger(DWORD idTrigger) const {
    if (idTrigger == 0) return nullptr;
    auto it = m_mapTrigger.find(idTrigger);
    return it == m_mapTrigger.end() ? nullptr : &it->second;
}

bool CScriptTriggerTable::IsSafeScriptName(const char* pszName) {
    if (!pszName || !pszName[0]) return false;
    // Two dots in a row are refused anywhere, so a name like "a..b" fails as well.
    if (std::strstr(pszName, "..")) return false;
    for (const char* p = pszName; *p; ++p) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the test against
        // 0x20; as unsigned values they pass, so names in other character sets are accepted.
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

BOOL CScriptTriggerTable::LoadScript(const char* pszName) {
    if (!pszName) return FALSE;
    if (m_mapScript.count(pszName)) return TRUE;
    CZrIni ini;
    char szPath[MAX_PATH];
    std::snprintf(szPath, sizeof szPath, "ini/scripts/%s%s", pszName, ".dat");
    // The name check stands before Open in the condition, so a refused name never reaches the file
    // system.
    if (!IsSafeScriptName(pszName) || !ini.Open(szPath, false)) {
        LogMsg("####### Open script [ %s ] error. ########", pszName);
        return FALSE;
    }
    // Blocks are collected in a local list and cached at the end, so a script that fails halfway
    // leaves nothing behind and can be tried again.
    std::vector<ScriptBlock> vecBlock;
    while (!ini.IsEnd()) {
        if (!ini.ReadBlock()) {
            if (ini.IsEnd()) break;
            LogMsg("####### Reading script [ %s ], block error. ########", pszName);
            return FALSE;
        }
        char szTitle[CZrIni::MAX_TITLE + 1] = "";
        if (!ini.GetTitle(szTitle, sizeof szTitle)) {
            LogMsg("####### Reading script [ %s ], block title error. ########", pszName);
            return FALSE;
        }
        // The PARAM block holds no numbered lines and is left out of the cache.
        if (std::strcmp(szTitle, "PARAM") == 0) continue;
        ScriptBlock block;
        block.nBlock = std::atoi(szTitle);
        for (int i = 0; i < ini.GetLineCount(); ++i) {
            char szLine[CZrIni::LINE_BUFFER] = "";
            if (!ini.GetLine(i, szLine, sizeof szLine)) {
                LogMsg("####### Reading script [ %s ] error. block:%d. line:%d. ########", pszName, block.nBlock, i + 1);
                return FALSE;
            }
            char* pColon = std::strchr(szLine, ':');
            // The search for '=' starts at the colon, and later ones stay in the arguments:
            // "3:abc=x=1" gives role 3, word "abc" and arguments "x=1".
            char* pEqual = pColon ? std::strchr(pColon, '=') : nullptr;
            if (!pEqual) {
                LogMsg("####### script [ %s ] format error. block:%d. line:%d. ########", pszName, block.nBlock, i + 1);
                // A line without both marks is logged and skipped, which shifts the indexes of the
                // lines after it; the rest of the block is kept.
                continue;
            }
            *pColon = '\0';
            *pEqual = '\0';
            ScriptLine line;
            line.nRole = std::atoi(szLine);
            line.strCmd = pColon + 1;
            line.strArgs = pEqual + 1;
            block.vecLine.push_back(line);
        }
        vecBlock.push_back(std::move(block));
    }
    m_mapScript.emplace(pszName, std::move(vecBlock));
    return TRUE;
}

void CScriptTriggerTable::UnloadScript(const char* pszName) {
    if (pszName) m_mapScript.erase(pszName);
}

const ScriptBlock* CScriptTriggerTable::FindBlock(const char* pszName, int nBlock) const {
    if (!pszName) return nullptr;
    auto it = m_mapScript.find(pszName);
    if (it == m_mapScript.end()) return nullptr;
    // Block numbers may arrive sign-extended from a short, so the low 16 bits are compared: -1
    // looks for block 65535. When a number occurs twice, the first block answers.
    const int nWanted = nBlock & 0xFFFF;
    for (const ScriptBlock& block : it->second)
        if (block.nBlock == nWanted) return &block;
    return nullptr;
}

// An unknown script, an unknown block and an empty block all give 0.
int CScriptTriggerTable::GetLineCount(const char* pszName, int nBlock) const {
    const ScriptBlock* pBlock = FindBlock(pszName, nBlock);
    return pBlock ? static_cast<int>(pBlock->vecLine.size()) : 0;
}

const ScriptLine* CScriptTriggerTable::GetLine(const char* pszName, int nBlock, int nIndex) const {
    const ScriptBlock* pBlock = FindBlock(pszName, nBlock);
    if (!pBlock || nIndex < 0 || nIndex >= static_cast<int>(pBlock->vecLine.size())) return nullptr;
    return &pBlock->vecLine[static_cast<size_t>(nIndex)];
}
