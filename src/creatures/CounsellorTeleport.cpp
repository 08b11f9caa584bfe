// The teleport of counsellor position 2: closed and blocked cells, the
// resource test against the hero's teleport values, and its clock.
#include <cstdio>
#include <cstdlib>

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "shell/MyShellDlg.h"

namespace {

// A refusal: a red chat line on channel 2005; the answer is 0.
BOOL Refuse(DWORD idText, std::initializer_list<GameTextArg> args = {}) {
    char szLine[256] = "";
    const char* pszFormat = GameText(idText);
    // The line is added only if the text exists and formats, but the answer is FALSE either way,
    // so callers can return this call directly.
    if (pszFormat && FormatGameText(szLine, sizeof szLine, pszFormat, args))
        g_objChatMsgManager.AddMsg(szLine, 2005, 0xff0000, 0, 0, 0);
    return FALSE;
}

// Narrower than IsBlockedCell: cell flag 32 and the other map types do not close a cell.
bool IsClosedCell(CGameMap& map, int nX, int nY) {
    return map.TestCellFlag(nX, nY, 128) || (map.GetFlag() & 0x10) != 0;
}

}  // namespace

BOOL CCounsellorManager::IsBlockedCell(int nPosX, int nPosY) {
    CGameMap* pMap = g_objHero.GetMap();
    if (!pMap) return FALSE;
    // The map's type is tested as well as the cell, so on such a map every cell is blocked.
    return pMap->TestCellFlag(nPosX, nPosY, 32) || pMap->TestCellFlag(nPosX, nPosY, 128) ||
           (pMap->GetFlag() & (0x1000 | 0x10 | 0x80 | 0x400)) != 0;
}

// Not just a test: when all conditions hold it also moves the hero through resourceTest. The order
// of the checks decides which refusal the player reads.
BOOL CCounsellorManager::CanTeleport(int nPosX, int nPosY) {
    CHero& hero = g_objHero;
    CGameMap* pMap = hero.GetMap();
    if (!pMap) return FALSE;
    const CMyPos posHero = hero.m_Info.posCell;
    // Only going from an open cell into a closed one is refused. On a map with flag 0x10 both
    // cells are closed, so this test lets the teleport through.
    if (!IsClosedCell(*pMap, posHero.x, posHero.y) && IsClosedCell(*pMap, nPosX, nPosY)) return Refuse(146046);
    const CCounsellorRecord* pRecord = GetCounsellor(2);
    const platform::data::CCounsellorInfo* pRow = FindRow(2);
    if (!pRecord || !pRow) return FALSE;
    // The last step of every successful path. The use counters are not changed here; they are set
    // through SetTeleportCounters.
    auto resourceTest = [&]() -> BOOL {
        if (hero.GetTeleportValue() < static_cast<DWORD>(pRow->nValue)) return Refuse(146034);
        hero.TeleportTo(nPosX, nPosY);
        return TRUE;
    };
    const BOOL bHeroBlocked = IsBlockedCell(posHero.x, posHero.y);
    // Code 20 is stricter than the other codes: an attached look or a blocked cell under the hero
    // refuses at once, whatever uses are left.
    if (pRecord->nPosCode == 20) {
        if (hero.GetAttachedLook() != 0) return Refuse(146030);
        if (bHeroBlocked) return Refuse(146029);
        return resourceTest();
    }
    // The count limits only a hero with an attached look. With a row count of 3, counts 0 to 2
    // pass and 3 is refused.
    if (hero.GetAttachedLook() != 0 && m_nTeleportCount >= pRow->nCount)
        return Refuse(146033, {static_cast<int>(pRecord->nValue) / 100, pRow->nCount});
    if (!bHeroBlocked) return resourceTest();
    // From here on the hero stands on a blocked cell, which needs the row's use flag and a use
    // left: with a limit of 5, 4 used passes and 5 used is refused.
    if (!pRow->nUseFlag) return Refuse(146031);
    if (pRow->nUseLimit >= 1000 || pRow->nUseLimit > m_nTeleportUsed) return resourceTest();
    return Refuse(146032);
}

void CCounsellorManager::ShowTeleportClock() {
    const CMyPos posHero = g_objHero.m_Info.posCell;
    if (!GetCounsellor(2) || !IsBlockedCell(posHero.x, posHero.y)) return;
    IGameDataSet* pData = GameDataSetQuery();
    if (!pData) return;
    if (platform::data::IDataAni* pClock = pData->GetDataAni(g_szControlAni, "counsellor-clock", 1, 30000))
        pClock->Show(GetClockFrame(pClock->GetFrameAmount()), GameTextNumber(146035), GameTextNumber(146036), 255, 0);
    int nLeft = 0, nLimit = 0;
    // The clock is already drawn, so without a row only the uses are left out.
    if (!GetTeleportUses(&nLeft, &nLimit)) return;
    // "left/limit", two digits each, in digit pictures.
    char szUses[32];
    // Padding keeps the slash in place as the uses fall: 7 of 20 becomes "07/20".
    std::snprintf(szUses, sizeof szUses, "%02d/%02d", nLeft, nLimit);
    int nX = GameTextNumber(146037);
    const int nY = GameTextNumber(146038), nStep = GameTextNumber(146041);
    platform::data::IDataAni* pDigits = pData->GetDataAni(g_szControlAni, "counsellor-clocknum", 1, 30000);
    platform::data::IDataAni* pSlash = pData->GetDataAni(g_szControlAni, "counsellor-slash", 1, 30000);
    for (const char* p = szUses; *p; ++p, nX += nStep) {
        // The digit selects a frame of one animation here. A missing picture is skipped, but the
        // step is still taken.
        if (*p >= '0' && *p <= '9' && pDigits)
            pDigits->Show(*p - '0', nX, nY, 255, 0);
        else if (*p == '/' && pSlash)
            pSlash->Show(0, nX, nY, 255, 0);
    }
}
