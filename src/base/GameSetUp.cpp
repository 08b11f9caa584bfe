/*
 * Answers small questions about client settings by reading the ini file or the game data anew on
 * each call. Colours and offsets go through one text reader and are then parsed, with 0 for
 * anything unusable. Recommendation texts are picked by comparing each entry with the hero's
 * present state, so the answer can change between calls. The single object is made on demand and
 * holds no data of its own.
 */
#include "base/GameSetUp.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/IniGet.h"
#include "hero/Hero.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/scene3d/MyAniMgr.h"
#include "views/ComeGoTable.h"
#include "views/TitleManager.h"

namespace {

const char* const kSetUpFile = "ini/GameSetUp.ini";

CGameSetUp* s_pGameSetUp = nullptr;

// The value text of a key, or FALSE. A value longer than the buffer is cut.
BOOL ReadSetUpText(const char* szSection, const char* szKey, char* szBuf, int nSize) {
    if (!szKey) return FALSE;
    szBuf[0] = '\0';
    return IniStringGetEx(kSetUpFile, szSection, szKey, szBuf, nSize, FALSE);
}

// The text's leading hexadecimal number (an optional "0x" before it); 0 for none.
unsigned ReadHexColor(const char* szSection, const char* szKey) {
    char szValue[50];
    if (!ReadSetUpText(szSection, szKey, szValue, sizeof(szValue))) return 0;
    char* pEnd = nullptr;
    // Parsed in 64 bits and then cut to the low 32, so "1FF00FF00" gives FF00FF00. Text after the
    // number is ignored.
    unsigned long long u = std::strtoull(szValue, &pEnd, 16);
    if (pEnd == szValue) return 0;
    return static_cast<unsigned>(u);
}

// A zero field sets no condition, and the limits themselves are included. With a minimum level of
// 40 and a maximum of 0, level 39 fails while 40 and 130 pass.
bool FitsHero(const platform::data::CRecommendInfo& entry) {
    const int nLevel = g_objHero.GetLevel();
    const DWORD dwVip = g_objHero.GetVipInfo().dwLevel;
    if (entry.ucMinLevel && nLevel < entry.ucMinLevel) return false;
    if (entry.ucMaxLevel && nLevel > entry.ucMaxLevel) return false;
    if (entry.ucToggle && !g_objHero.GetToggleState()) return false;
    if (entry.ucMinVip && dwVip < entry.ucMinVip) return false;
    if (entry.ucMaxVip && dwVip > entry.ucMaxVip) return false;
    if (entry.ucProfession && g_objHero.GetProfession() != entry.ucProfession) return false;
    return true;
}

void AppendTexts(const platform::data::CRecommendInfo& entry, std::vector<std::string>& vecText) {
    vecText.insert(vecText.end(), entry.vecText.begin(), entry.vecText.end());
}

}  // namespace

void CGameSetUp::LoadData() {
    GetTitleManager()->Load();
    GetSpecialComeGoTable()->Load();
    QueryMyAniMgr()->Slot5();
}

void CGameSetUp::Clear() {}

void CGameSetUp::Reload() {
    Clear();
    LoadData();
}

unsigned CGameSetUp::GetChannelColor(const char* szKey) { return ReadHexColor("ChannelColor", szKey); }

unsigned CGameSetUp::GetDefaultColor(const char* szKey) { return ReadHexColor("Chat_SetUpDefaultColor", szKey); }

int CGameSetUp::GetMonsterTipOffset(const char* szKey) {
    char szValue[64];
    if (!ReadSetUpText("MonsterTip_Offset", szKey, szValue, sizeof(szValue))) return 0;
    char* pEnd = nullptr;
    long n = std::strtol(szValue, &pEnd, 10);
    if (pEnd == szValue) return 0;
    // A long can be wider than an int, so values outside the int range are held at its ends
    // instead of being cut to other numbers.
    if (n > INT_MAX) return INT_MAX;
    if (n < INT_MIN) return INT_MIN;
    return static_cast<int>(n);
}

platform::data::IDataAni* CGameSetUp::GetBigFaceAni(int nId, int nExigence) {
    char szTitle[64];
    std::snprintf(szTitle, sizeof(szTitle), "%d", nId);
    return GameDataSetQuery()->GetDataAni("ani/BigFace.Ani", szTitle, nExigence, 30000);
}

const char* CGameSetUp::GetEffectText(int nValue, unsigned nKind, unsigned char byFlag) {
    static char s_szText[64];
    // Kinds 0, 10, 20 and so on without the flag get one fixed text, whatever the value is.
    if (nKind % 10 == 0 && byFlag == 0) {
        SafeStrCopy(s_szText, sizeof(s_szText), GameDataSetQuery()->GetStr(140001));
        return s_szText;
    }
    // Only whole thousands are shown: 2500 passes 2 to the text. The result lies in the static
    // buffer, which a later call overwrites.
    if (nValue >= 1000) {
        // The text comes from the data files: its conversions are checked.
        FormatGameText(s_szText, sizeof(s_szText), GameDataSetQuery()->GetStr(120107), {nValue / 1000});
        return s_szText;
    }
    // Values below 1000 return the text of the role data itself and leave the static buffer alone.
    const char* pszText = RoleDataQuery()->QueryInfo61(static_cast<DWORD>(nValue));
    return pszText ? pszText : "";
}

BOOL CGameSetUp::GetRecommendList(std::vector<std::string>& vecText) {
    const platform::data::IClientDataTable33* pTable = QueryClientDataMgr()->GetTable33();
    if (!pTable || pTable->GetAmount() <= 0) return FALSE;
    vecText.clear();
    // Record 0 holds the texts that are added for every hero. The loop therefore starts at 1, and
    // record 0 follows last without the FitsHero test.
    for (int i = 1; i < pTable->GetAmount(); ++i) {
        const platform::data::CRecommendInfo* pEntry = pTable->GetRecord(i);
        if (pEntry && FitsHero(*pEntry)) AppendTexts(*pEntry, vecText);
    }
    AppendTexts(*pTable->GetRecord(0), vecText);
    return TRUE;
}

CGameSetUp* GetGameSetUp() {
    if (!s_pGameSetUp) s_pGameSetUp = new (std::nothrow) CGameSetUp;
    return s_pGameSetUp;
}

// Pointers got from GetGameSetUp earlier are no longer valid after this. Calling it with no object
// does nothing.
void DestroyGameSetUp() {
    try {
        delete s_pGameSetUp;
    } catch (...) {
    }
    s_pGameSetUp = nullptr;
}
