#include "scripts/ScriptTriggerTable.h"

#include <cstdio>
#include <cstdlib>

#include "base/DebugLog.h"
#include "base/ZrIni.h"
#include "platform/core/Files.h"

namespace {

constexpr int kTriggerMaxScripts = 256;

bool TriggerScriptExists(const std::string& strName) {
    char szPath[MAX_PATH];
    std::snprintf(szPath, sizeof szPath, "%s%s%s", "ini/scripts/", strName.c_str(), ".dat");
    FILE* pFile = platform::OpenFile(szPath, "rb");
    if (!pFile) return false;
    std::fclose(pFile);
    return true;
}

}  // namespace

BOOL CScriptTriggerTable::Load() {
    char szFile[MAX_PATH];
    std::snprintf(szFile, sizeof szFile, "%s%s", "ini/scripts/trigger", ".dat");
    CZrIni ini;
    if (!ini.Open(szFile, false)) return FALSE;
    while (!ini.IsEnd()) {
        if (!ini.ReadBlock()) {
            if (ini.IsEnd()) break;
            LogMsg("####### script trigger read block error. ########");
            return FALSE;
        }
        char szTitle[CZrIni::MAX_TITLE + 1] = "";
        if (!ini.GetTitle(szTitle, sizeof szTitle)) {
            LogMsg("####### script trigger read block title error. ########");
            return FALSE;
        }
        ScriptTriggerInfo info;
        if (!ini.GetInt("Amount", &info.nAmount)) {
            LogMsg("####### script trigger read \"Amount\" key error. ########");
            return FALSE;
        }
        for (int i = 0; i < info.nAmount && i < kTriggerMaxScripts; ++i) {
            char szKey[32];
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
        info.sBlock = static_cast<short>(nValue);
        if (!ini.GetInt("Broadcast", &nValue)) {
            LogMsg("####### script trigger read \"Broadcast\" key error. ########");
            return FALSE;
        }
        info.bBroadcast = nValue != 0 ? 1 : 0;
        ini.GetInt("RoleAction", &info.nRoleAction);
        ini.GetInt("DelayTime", &info.nDelayTime);
        ini.GetInt("TimeRegin", &info.nTimeRegin);
        if (ini.GetInt("StopType", &nValue)) info.sStopType = static_cast<short>(nValue);
        if (ini.GetInt("Random", &nValue)) info.sRandom = static_cast<short>(nValue);
        ini.GetInt("CoolDown", &info.nCoolDown);

        const int nTrigger = std::atoi(szTitle);
        const DWORD idTrigger = static_cast<DWORD>(nTrigger);
        if (m_mapTrigger.count(idTrigger)) {
            LogMsg("####### script trigger id:%d repetition. ########", nTrigger);
            continue;
        }
        bool bFiles = true;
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

const ScriptTriggerInfo* CScriptTriggerTable::GetTrigger(DWORD idTrigger) const {
    if (idTrigger == 0) return nullptr;
    auto it = m_mapTrigger.find(idTrigger);
    return it == m_mapTrigger.end() ? nullptr : &it->second;
}
