/*
 * Places every item from one anchor: GetOverheadPoint gives the unzoomed screen point, body
 * height, fly height and font size lift it, and ScaleScreenPos applies the zoom. ShowInfo is the
 * entry for a role; where a portrait is drawn, its right edge is passed on as nMinX so that the
 * text lines start beside it. ShowName also triggers ShowLife for roles other than the hero and
 * the team. The effect sets in m_pEffect live on between frames, so they are tested before
 * anything is added. Costume texts, when active, replace the name, syndicate and banner.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DROLE\\Player"
// The stack over a role: life bar, name line with title, stars and badges,
// syndicate line and banner, portrait. Texts and pictures are queued into the
// frame's info-view list; life bars are drawn at once.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/CrashGuard.h"
#include "base/GameTextFormat.h"
#include "creatures/Pet.h"
#include "creatures/PairActionManager.h"
#include "effects/SysMsgDisplay.h"
#include "effects/TransformRecord.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/scene3d/Game3DEffect.h"
#include "role/Player.h"
#include "social/SyndicateManager.h"
#include "views/BattlePowerManager.h"
#include "views/CorpsWarManager.h"
#include "views/ScreenView.h"

namespace {

// Missing or non-hex text gives 0, which the callers replace with a default of their own.
DWORD OverheadHex(DWORD id) { return static_cast<DWORD>(std::strtoul(GameText(id), nullptr, 16)); }

// A missing table, a missing text and a text without a number all give 0, so a caller can't tell
// them from a real zero.
int ClientNumber(DWORD id) {
    IClientDataMgr* pData = QueryClientDataMgr();
    const char* pszText = pData ? pData->QueryStrData()->GetText(id) : nullptr;
    return pszText ? std::atoi(pszText) : 0;
}

DWORD ShadowOf(DWORD dwColor) { return GetTextShadowColor(dwColor); }

// An estimate of half a font size per byte: at font size 12, four bytes are 24 wide. ExtentWidth
// asks the bitmap code instead and is used where a title must join the name.
int TextWidth(const char* pszText) { return static_cast<int>(std::strlen(pszText)) * (CMyBitmap::GetFontSize() / 2); }

int ExtentWidth(const char* pszText) { return CMyBitmap::CalcuTextExtent(pszText, nullptr, 0, nullptr, 0).iWidth; }

CInfoViewList& Views() { return g_objScreenView.GetInfoViewList(); }

void QueueText(const char* pszText, int x, int y, DWORD dwColor) { Views().AddString(pszText, CMyPos{x, y}, dwColor); }

void QueueShadowed(const char* pszText, int x, int y, DWORD dwColor, DWORD dwShadow) {
    // The shadow is queued first, one pixel right and down, so that the text comes after it in the
    // list.
    QueueText(pszText, x + 1, y + 1, dwShadow);
    QueueText(pszText, x, y, dwColor);
}

// Zoomed point with its unzoomed twin.
struct CPointPair {
    CMyPos pos;
    CMyPos posPlain;
};

// An effect set processed and shown at the background position of a screen point.
void ShowEffectAt(CGameMap* pMap, IGame3DEffect* pEffect, int x, int y) {
    if (!pEffect)
        return;
    int wx = 0, wy = 0, bx = 0, by = 0;
    // Effects are shown in background coordinates, so the screen point goes through world
    // coordinates first. Process advances the effect, so each call here also moves its animation
    // on.
    pMap->Screen2World(x, y, &wx, &wy);
    pMap->World2Bg(wx, wy, &bx, &by);
    pEffect->Process();
    pEffect->Show(bx, by, -1);
}

// Puts the one effect into the set: reset and added when absent.
void KeepSingleEffect(IGame3DEffect* pEffect, const char* pszName) {
    // The test comes first so that an effect already playing continues; resetting it on every
    // frame would hold it at its start.
    if (pEffect && !pEffect->Test(pszName)) {
        pEffect->RemoveAll();
        pEffect->Add(pszName, -1);
    }
}

const char* StarEffectName(int nLevel, char* pszBuf, int nSize) {
    // The first threshold reached decides, so the order must stay from high to low. Level 45 gives
    // bststar40, 35 gives PetStar6 and 3 gives plain PetStar.
    if (nLevel >= 70) FormatString(pszBuf, nSize, "bststar%d", 70);
    else if (nLevel >= 60) FormatString(pszBuf, nSize, "bststar%d", 60);
    else if (nLevel >= 50) FormatString(pszBuf, nSize, "bststar%d", 50);
    else if (nLevel >= 40) FormatString(pszBuf, nSize, "bststar%d", 40);
    else if (nLevel >= 30) FormatString(pszBuf, nSize, "PetStar%d", 6);
    else if (nLevel >= 26) FormatString(pszBuf, nSize, "PetStar%d", 5);
    else if (nLevel >= 21) FormatString(pszBuf, nSize, "PetStar%d", 4);
    else if (nLevel >= 16) FormatString(pszBuf, nSize, "PetStar%d", 3);
    else if (nLevel >= 11) FormatString(pszBuf, nSize, "PetStar%d", 2);
    else if (nLevel >= 6) FormatString(pszBuf, nSize, "PetStar%d", 1);
    else SafeStrCopy(pszBuf, nSize, "PetStar");
    return pszBuf;
}

BOOL IsMonsterRange(OBJID id) { return (id >= 400001u && id <= 599999u) || (id >= 801001u && id <= 829999u); }

}  // namespace

DWORD GetTextShadowColor(DWORD dwColor) {
    const DWORD r = (dwColor >> 16) & 0xff, g = (dwColor >> 8) & 0xff, b = dwColor & 0xff;
    // Text with all three channels below 0x20 gets a light grey shadow, since a black one wouldn't
    // show beside it. 0x1f1f1f gives 0xaaaaaa, while 0x200000 gives black.
    return r < 0x20 && g < 0x20 && b < 0x20 ? 0xaaaaaa : 0;
}

// The star effect of a creature's star level.
const char* GetPetStarEffect(int nLevel, char* pszBuf, int nSize) { return StarEffectName(nLevel, pszBuf, nSize); }

CStatusSet StatusSetUpperAnd(const CStatusSet& a, unsigned long long b) {
    // The mask covers only status bits 64 to 127, so status bit 74 is bit 10 of b. The two lower
    // words come out as zero.
    return CStatusSet{{0, 0, a.dwData[2] & static_cast<DWORD>(b), a.dwData[3] & static_cast<DWORD>(b >> 32)}};
}

// Fields.

void CPlayer::SetTitle(BOOL bShown, const char* pszText, int nNumber) {
    m_title.bShown = bShown;
    // A null text is stored as an empty one, and ShowName draws no title for an empty text even
    // when bShown is set.
    SafeStrCopy(m_title.szText, sizeof m_title.szText, pszText ? pszText : "");
    m_title.nNumber = nNumber;
}

void CPlayer::SetCostumeTexts(BOOL bActive, int nRecords, const char* psz1, const char* psz2, const char* psz3) {
    m_bCostumeActive = bActive;
    m_nCostumeRecords = nRecords;
    m_strCostumeText[0] = psz1 ? psz1 : "";
    m_strCostumeText[1] = psz2 ? psz2 : "";
    m_strCostumeText[2] = psz3 ? psz3 : "";
}

const char* CPlayer::GetCostumeText(int nIndex) const {
    // Null tells the caller to use the real text. Index 0 stands in for the name, 1 for the
    // syndicate line and 2 for the banner. The pointer returned belongs to the member string and
    // is good until the texts are set again.
    if (nIndex < 0 || nIndex > 2 || !m_bCostumeActive || m_nCostumeRecords <= 0 || m_strCostumeText[nIndex].empty())
        return nullptr;
    return m_strCostumeText[nIndex].c_str();
}

BOOL CPlayer::IsSpecialMonster() {
    // Player-like roles are ruled out before their type is looked up in the monster table.
    if (IsPlayerLike())
        return FALSE;
    IRoleData* pData = RoleDataQuery();
    const platform::data::CMonsterTypeInfo* pRecord = pData ? pData->QueryInfo10(m_Info.idType) : nullptr;
    return pRecord && pRecord->nKind == 500;
}

BOOL CPlayer::IsCorpsWarTarget() {
    return GetCorpsWarManager()->IsOwnSide(m_Info.nRoleKind, GetName()) != FALSE;
}

float CPlayer::GetCorpsWarValue() {
    // The share of life lost is scaled by the base: with 250 of 1000 life left and a base of 200
    // the value is 150. A maximum of 0 would divide by zero, so it takes the fallback below.
    if (IsCorpsWarTarget() && GetMaxLife() != 0)
        return static_cast<float>(GetMaxLife() - GetLife()) / static_cast<float>(GetMaxLife()) * m_nCorpsWarBase;
    return static_cast<float>(GetCorpsWarManager()->IsOwnSide(m_Info.nRoleKind, GetName()));
}

// Geometry.

int CPlayer::GetOverheadBodyHeight(BOOL bRoleData, BOOL bMonster, BOOL bAction75) {
    // Later rules override earlier ones: life stage or default, then the NPC type, the monster
    // type and last the emotion pose. At scale 100 the default is 120, a type percent of 150 gives
    // 150 and the emotion pose gives 60.
    const int nScale = m_Info.nScalePercent + m_Info.nExtraScale;
    // A life stage may have put the overhead items at its own height.
    int nHeight = m_nOverheadHeight != 0 ? m_nOverheadHeight : nScale * 120 / 100;
    IRoleData* pData = RoleDataQuery();
    if (bRoleData && !IsPlayerLike() && pData) {
        if (const platform::data::CNpcTypeInfo* pType = pData->QueryInfo17(m_Info.idType))
            if (pType->nHeightPercent != 0)
                nHeight = nScale * pType->nHeightPercent / 100;
    }
    if (bMonster && IsMonsterRange(m_Info.id) && !m_Info.bOwned && pData) {
        if (const platform::data::CMonsterTypeInfo* pType = pData->QueryInfo10(m_Info.idType))
            if (pType->nHeightPercent != 0)
                nHeight = nScale * pType->nHeightPercent / 100;
    }
    if (bAction75 && m_Info.cmdProc.iType == _COMMAND_EMOTION && m_Info.cmdProc.iStatus == _CMDSTATUS_CONTINUE &&
        m_Info.cmdProc.nData == GetRoleData(75))
        nHeight = nScale * 120 / 200;
    return nHeight;
}

CMyPos CPlayer::GetOverheadPoint() {
    CMyPos pos{0, 0};
    CGameMap* pMap = GetMap();
    if (!pMap)
        return pos;
    // A carried role uses the point stored for it and not its own world position, so its texts
    // follow the pair.
    if (m_Info.nLinkKind == _LINK_CARRIED && pInteractRole)
        return m_posCarriedScreen;
    pMap->World2Screen(m_Info.posWorld.x, m_Info.posWorld.y, &pos.x, &pos.y);
    if (m_Info.nLinkKind == _LINK_CARRIER && m_Info.nLinkPose == 1)
        pos.y += GameTextNumber(120033);
    return pos;
}

// The four items.

void CPlayer::ShowInfo() {
    DEBUG_TRY
    CGameMap* pMap = GetMap();
    if (!pMap)
        return;
    const OBJID id = m_Info.id;
    // Id 1000000 qualifies and 400001 doesn't, unless the role is owned. Creatures and ids from
    // 4000000002 to 4000079999 are excluded, though being owned overrides that too.
    const BOOL bPortrait = m_Info.bOwned || (id >= 1000000u && id <= 4000999999u && !IsCreatureId(id) &&
                                            !(id >= 4000000002u && id <= 4000079999u));
    if (!bPortrait) {
        ShowName(0);
        ShowSyndicate(0);
        return;
    }
    if (m_Info.nRoleKind == 17)
        return;
    IRoleData* pData = RoleDataQuery();
    platform::data::IDataAni* pIcon = pData ? pData->QueryAni69(m_Info.usFace, m_Info.usLook, 0) : nullptr;
    // Without a face picture the role gets no name or syndicate line either.
    if (!pIcon)
        return;
    const CMyPos pos = GetOverheadPoint();
    int x = pos.x - 65;
    int y = pos.y - CMyBitmap::GetFontSize() - 142 - GetHeight() - 2 * m_nFlyHeight;
    pMap->ScaleScreenPos(&x, &y);
    // A scale of 128 is full size, so the portrait is 32 pixels wide there and 16 at scale 64.
    const int nSize = pMap->GetScale() * 32 / 128;
    pIcon->ShowEx(0, x, y, nullptr, nSize, nSize, 0, 0);
    ShowName(x + nSize);
    ShowSyndicate(x + nSize);
    ShowSynBanner(x + nSize);
    DEBUG_CATCH("CPlayer::ShowInfo")
}

void CPlayer::ShowName(int nMinX) {
    DEBUG_TRY
    CGameMap* pMap = GetMap();
    if (!pMap || m_Info.nRoleKind == 31)
        return;
    const BOOL bHero = this == &g_objHero;
    // The hero and team members get no life bar from here; ShowLife has branches of its own for
    // them.
    if (!bHero && !g_objHero.GetTeamMember(m_Info.id))
        ShowLife();

    char szName[64];
    const char* pszCostume = GetCostumeText(0);
    SafeStrCopy(szName, sizeof szName, pszCostume ? pszCostume : GetName());
    if ((g_objHero.IsPMName() || g_objHero.IsGMName()) && (!IsPlayerLike() || IsCreature())) {
        // The marked name needs a second buffer, because szName is the source of the format as
        // well as its destination. A wolf becomes Wolf[400123].
        char szMarked[64];
        FormatString(szMarked, sizeof szMarked, "%s[%u]", szName, static_cast<unsigned>(m_Info.id));
        SafeStrCopy(szName, sizeof szName, szMarked);
    }
    if (!szName[0])
        return;

    const DWORD dwNow = timeGetTime();
    DWORD dwColor = 0xffffff;
    if (!IsPlayerLike()) {
        dwColor = g_objHero.GetLevelColor(GetLevel());
    } else {
        // Later tests win: bit 70 overrides bit 69, and the blinking of bit 68 overrides both.
        if (TestStatusBit(69))
            dwColor = 0xff0000;
        if (TestStatusBit(70))
            dwColor = 0;
        if (TestStatusBit(68)) {
            // The static start is set once, by the first role that blinks, and shared by all, so
            // they blink in step. White and blue change every 200 ms: 450 ms after the start the
            // phase is 2, which is white.
            static DWORD s_dwBlinkStart = dwNow;
            dwColor = (dwNow - s_dwBlinkStart) / 200 % 2 == 0 ? 0xffffff : 0x0000ff;
        }
    }
    const DWORD dwShadow = ShadowOf(dwColor);
    const int F = CMyBitmap::GetFontSize();
    // Widths are divided by this scale further down, so a scale of zero or less is replaced by
    // 128.
    const int nScale = pMap->GetScale() > 0 ? pMap->GetScale() : 128;
    const CMyPos posScreen = GetOverheadPoint();
    const int nBody = GetOverheadBodyHeight(TRUE, TRUE, TRUE);
    const BOOL bNoOffsetY = bHero || (m_Info.nRoleKind == 11 && m_Info.cmdProc.nData == GetRoleData(75));
    CMyPos posPlain{posScreen.x + m_nNameOffsetX,
                    posScreen.y + (bNoOffsetY ? 0 : m_nNameOffsetY) - 2 * (m_nFlyHeight + F) - GetHeight() - nBody};
    const int nNameW = TextWidth(szName);

    if (m_Info.nRoleKind == 14 || m_Info.nRoleKind == 34) {
        char szText[128];
        FormatString(szText, sizeof szText, "%s%s", szName, GameText(100124));
        int x = posPlain.x, y = posPlain.y;
        pMap->ScaleScreenPos(&x, &y);
        x -= TextWidth(szText) / 2;
        int dx = 0, dy = 0;
        // If only one number can be read, dx may already be filled, so both offsets are reset.
        if (std::sscanf(GameText(300270), "%d %d", &dx, &dy) != 2)
            dx = dy = 0;
        QueueShadowed(szText, x + dx, y + dy, dwColor, dwShadow);
        return;
    }
    if (m_Info.nRoleKind == 500) {
        int x = posPlain.x, y = posPlain.y;
        pMap->ScaleScreenPos(&x, &y);
        QueueText(szName, x - nNameW / 2, y, 0xffffff);
        return;
    }

    int x = posPlain.x, y = posPlain.y;
    pMap->ScaleScreenPos(&x, &y);
    x -= nNameW / 2;
    // The push to the right is remembered, because the badges below are placed from posPlain and
    // have to move with the name. With x = 80 and nMinX = 100 the shift is 20.
    int nShift = 0;
    if (x < nMinX) {
        nShift = nMinX - x;
        x = nMinX;
    }
    // Creatures are player-like by their ids, yet unless owned or with an owner they
    // take the creature branch below: it would never run otherwise.
    const BOOL bPlayerBranch =
        (IsPlayerLike() && (!IsCreatureId(m_Info.id) || m_Info.bOwned)) || m_Info.idOwner != 0;
    if (bPlayerBranch) {
        const BOOL bTitle = m_title.bShown && m_title.szText[0];
        if (bTitle) {
            const int nW = ExtentWidth(szName), nT = ExtentWidth(m_title.szText);
            // Name and title are centred as one line: a name 60 wide at x = 100 with a title 40
            // wide moves to 130 - 50 = 80.
            x = x + nW / 2 - (nW + nT) / 2;
        }
        QueueShadowed(szName, x, y, dwColor, dwShadow);
        CMyPos posLast{x, y};
        if (bTitle) {
            int px = x + ExtentWidth(szName) + 1;
            // Titles numbered 1 to 4 appear as pictures only. Other numbers also get their text,
            // and px then steps back one pixel to line up with it.
            if (m_title.nNumber < 1 || m_title.nNumber > 4) {
                char szTitle[40];
                FormatString(szTitle, sizeof szTitle, "%s%s", "·", m_title.szText);
                QueueText(szTitle, px, y + 1, dwShadow);
                QueueText(szTitle, px - 1, y, 0xff00ff40);
                px -= 1;
            }
            char szAni[16];
            FormatString(szAni, sizeof szAni, "Title%d", m_title.nNumber);
            int w = ExtentWidth(m_title.szText);
            IGameDataSet* pData = GameDataSetQuery();
            if (platform::data::IDataAni* pAni = pData ? pData->GetDataAni("ani/common.ani", szAni, 0, 30000) : nullptr) {
                int aw = 0, ah = 0;
                // The width of the first frame replaces the text width when it is known, so that
                // frame 1 starts where frame 0 ends.
                if (pAni->GetSize(0, aw, ah))
                    w = aw;
            }
            Views().AddAni("ani/common.ani", szAni, CMyPos{px, y - 10}, 0);
            Views().AddAni("ani/common.ani", szAni, CMyPos{px + w, y - 5}, 1);
            posLast = CMyPos{px + w, y - 5};
        }
        if (bHero) {
            CSysMsgDisplay* pSys = GetSysMsgDisplay();
            if (pSys->IsActive()) {
                // The message's clock starts when its icon is first drawn, not when the message
                // arrives.
                if (pSys->IsNew())
                    pSys->SetStartTime(dwNow);
                pSys->ShowIcon(posLast.x + 12, posLast.y - 45, 0);
            }
        }
        // The line width: the wider of the name and the syndicate line.
        int nLineW = nNameW;
        if (CSyndicateManager* pSyn = GetSynMgr()) {
            // Only the line's length counts: a line that fits is measured
            // without being written out.
            const char* pszRank = pSyn->GetRankName();
            const char* pszSyn = pSyn->GetSynName();
            const size_t nSyn = std::strlen(pszSyn), nRank = std::strlen(pszRank);
            const size_t nLen = nRank ? nSyn + 1 + nRank : nSyn;
            char szLine[128];
            // A syndicate name of 10 bytes and a rank of 5 make 16 with the space, so 96 pixels at
            // font size 12. A longer line is written out because the buffer cuts it, and the cut
            // length is what counts.
            if (nLen < sizeof szLine) {
                nLineW = std::max(nLineW, static_cast<int>(nLen) * (CMyBitmap::GetFontSize() / 2));
            } else {
                if (nRank)
                    FormatString(szLine, sizeof szLine, "%s %s", pszSyn, pszRank);
                else
                    SafeStrCopy(szLine, sizeof szLine, pszSyn);
                nLineW = std::max(nLineW, TextWidth(szLine));
            }
        }
        if (m_Info.nLinkKind == _LINK_CARRIER && m_Info.nLinkPose >= 1) {
            // A text of "null" means the pose has no effect, and the test keeps the effect from
            // being added on every frame.
            const char* pszEffect = GameText(static_cast<DWORD>(GetPairActionManager()->GetKindTextId(220130, m_Info.nLinkPose)));
            if (pszEffect[0] && std::strcmp(pszEffect, "null") != 0 && !m_objEffect.Test(pszEffect))
                m_objEffect.Add(pszEffect);
        }
        IRoleData* pRoleData = RoleDataQuery();
        if (m_pTransform && m_pTransform->IsActive() && pRoleData && m_pEffect[_PLAYEREFFECT_TRANSFORM]) {
            const platform::data::CTextListInfo* pRecord =
                pRoleData->QueryInfo57(static_cast<DWORD>(m_pTransform->GetTransformId()), 5);
            if (pRecord && !pRecord->vecText.empty()) {
                const std::string& strText = pRecord->vecText[0];
                // With 11 or more characters the first ten are dropped and the rest names the
                // picture; shorter text is used whole.
                const std::string strTitle = strText.size() >= 11 ? strText.substr(10) : strText;
                IGameDataSet* pData = GameDataSetQuery();
                platform::data::IDataAni* pAni =
                    pData ? pData->GetDataAni("ani//control.ani", strTitle.c_str(), 0, 30000) : nullptr;
                if (pAni && pAni->GetFrameAmount() > 0) {
                    // From key 1 on the rank effect below is drawn on this same side of the line,
                    // so the picture gets a fixed base of 36.
                    const int nBase = GetRoleDataKey() >= 1 ? 36 : GameTextNumber(300276);
                    // nLineW is in zoomed pixels, so it is converted back before ScaleScreenPos
                    // zooms the sum: 60 pixels at scale 64 become 120.
                    int bx = nBase + nLineW * 128 / nScale + posScreen.x + nShift;
                    int by = posScreen.y - 3 * F - 2 * m_nFlyHeight - GetHeight() - nBody - 4;
                    pMap->ScaleScreenPos(&bx, &by);
                    Views().AddAni("ani//control.ani", strTitle.c_str(), CMyPos{bx, by},
                                   static_cast<int>(dwNow / 200 % static_cast<DWORD>(pAni->GetFrameAmount())));
                }
            }
        }
        if (GetRoleDataKey() >= 1) {
            IRoleDataEx* pEx = RoleDataQueryEx();
            if (const platform::data::CNobilityInfo* pRank = pEx ? pEx->QueryInfo03(static_cast<int>(GetRoleDataKey())) : nullptr) {
                if (!pRank->strEffect1.empty()) {
                    KeepSingleEffect(m_pEffect[_PLAYEREFFECT_RANK], pRank->strEffect1.c_str());
                    ShowEffectAt(pMap, m_pEffect[_PLAYEREFFECT_RANK], posPlain.x + nLineW * 128 / nScale + nShift,
                                 posPlain.y);
                }
            }
        }
        if (m_bCloud) {
            KeepSingleEffect(m_pEffect[_PLAYEREFFECT_CLOUD], "yyzdnimbus");
            ShowEffectAt(pMap, m_pEffect[_PLAYEREFFECT_CLOUD], posPlain.x, posPlain.y);
        }
        if (TestStatusBit(64) && HitTest(0)) {
            char szTeam[16];
            FormatString(szTeam, sizeof szTeam, "%d/%d", static_cast<int>(m_ucTeamByte), 5);
            QueueText(szTeam, x + 21, y - 40, dwColor);
        }
    } else {
        if (IsCreatureId(m_Info.id)) {
            const CPet* pPet = dynamic_cast<const CPet*>(this);
            const int nStar = pPet ? pPet->GetStarLevel() : 0;
            if (nStar > 0) {
                char szStar[64];
                FormatGameText(szStar, sizeof szStar, GameText(110016), {nStar});
                const int nStarW = TextWidth(szStar);
                const int sx = x + nNameW / 2 - nStarW / 2;
                QueueText(szStar, sx + 1, y - 3, dwShadow);
                QueueText(szStar, sx, y - 4, dwColor);
                char szEffect[32];
                StarEffectName(nStar, szEffect, sizeof szEffect);
                KeepSingleEffect(m_pEffect[_PLAYEREFFECT_STAR], szEffect);
                ShowEffectAt(pMap, m_pEffect[_PLAYEREFFECT_STAR], posPlain.x + nStarW / 2 * 128 / nScale,
                             posPlain.y - 4);
                // The star line takes the place of the name, so the name and the badge move down
                // by one line: 13 pixels at font size 12. Both the zoomed and the unzoomed
                // position have to move.
                y += F + 1;
                posPlain.y += F + 1;
            }
            const CPetLookRecord* pLook = pPet ? pPet->GetAppearEffectKey() : nullptr;
            IRoleData* pData = RoleDataQuery();
            if (pLook && pLook->c != 0 && pData) {
                // With a = 2 and b = 5 the record asked for is 302005.
                const platform::data::CTextListInfo* pRecord =
                    pData->QueryInfo57(static_cast<DWORD>(300000 + pLook->a * 1000 + pLook->b), 4);
                if (pRecord && !pRecord->vecText.empty() && pRecord->vecText[0] != "null") {
                    IGame3DEffect* pBadge = m_pEffect[_PLAYEREFFECT_BATTLERANK];
                    if (pBadge && !pBadge->Test(pRecord->vecText[0].c_str()))
                        pBadge->Add(pRecord->vecText[0].c_str(), -1);
                    ShowEffectAt(pMap, pBadge, posPlain.x - (nNameW / 2 - 1), posPlain.y - 3);
                }
            }
        } else if (IsMonsterRange(m_Info.id) && !m_Info.bOwned && !IsMonsterKind() && HitTest(0)) {
            ShowBattleLevelLine(x, y, posPlain, nNameW, dwShadow);
        }
        QueueShadowed(szName, x, y - 4, dwColor, dwShadow);
        if (m_Info.nRoleKind == 47 || m_Info.nRoleKind == 48) {
            QueueText(GetTitleB(), x, y - 22, dwColor);
            if (GetTitleA()[0])
                QueueText(GetTitleA(), x, y - 40, dwColor);
        }
        if ((m_Info.nRoleKind == 16 || m_Info.nRoleKind == 33) && m_pEffect[_PLAYEREFFECT_BOOTH]) {
            IGame3DEffect* pBooth = m_pEffect[_PLAYEREFFECT_BOOTH];
            // The digits are laid out only when booth_cloud is absent, so the set must be emptied
            // before a changed number can show.
            if (!pBooth->Test("booth_cloud")) {
                pBooth->Add("booth_cloud", -1);
                char szDigits[16];
                FormatString(szDigits, sizeof szDigits, "%u", static_cast<unsigned>(GetNpcWord()));
                // The step is read as hex, so the text "12" means 18, the same as the default. The
                // number 105 then has its digits at 0, 18 and 36.
                int nStep = static_cast<int>(OverheadHex(127267));
                if (nStep == 0)
                    nStep = 18;
                for (int i = 0; szDigits[i]; ++i) {
                    char szEffect[16];
                    FormatString(szEffect, sizeof szEffect, "%s%c", "booth_", szDigits[i]);
                    pBooth->Add(szEffect, -1);
                    pBooth->Slot17(nStep * i, 0, 0, nullptr);
                }
            }
            ShowEffectAt(pMap, pBooth, posPlain.x, posPlain.y);
        }
    }
    CheckLineEffectTime();
    if (IsSpecialMonster() && HitTest(0))
        ShowStatusIcons(x, y - 2 * F);
    DEBUG_CATCH("CPlayer::ShowName")
}

void CPlayer::ShowBattleLevelLine(int x, int y, CMyPos posPlain, int nNameW, DWORD dwShadow) {
    CGameMap* pMap = GetMap();
    IRoleData* pData = RoleDataQuery();
    const platform::data::CMonsterTypeInfo* pType = pData ? pData->QueryInfo10(m_Info.idType) : nullptr;
    if (!pMap || !pType)
        return;
    const int m = pType->nBattleLevel;
    const int h = GetBattlePowerManager()->GetBattleValue();
    const int d = m - h;
    char szLine[256], szPart[128];
    // A stronger monster shows a value that falls from 10 at one level above to 1 at ten or more:
    // d = 3 gives 8. For a weaker one a bonus of 50 percent at d = -4 gives 2. At equal levels the
    // second part stays empty.
    if (m >= 1) {
        FormatGameText(szLine, sizeof szLine, GameText(141210), {m});
        szPart[0] = '\0';
        if (d > 0)
            FormatGameText(szPart, sizeof szPart, GameText(141211), {d > 10 ? 1 : 11 - d});
        else if (d < 0)
            FormatGameText(szPart, sizeof szPart, GameText(141212), {pType->nBonusPercent * -d / 100});
    } else {
        // A monster without a level gets a line only when it is the boss type the hero has
        // switched on. A hero value of 200 at 30 percent then shows 60.
        if (!g_objHero.m_bBossSwitch || g_objHero.m_idBossType != m_Info.idType)
            return;
        FormatGameText(szLine, sizeof szLine, GameText(141210), {0});
        szPart[0] = '\0';
        if (h > 0)
            FormatGameText(szPart, sizeof szPart, GameText(141212), {h * g_objHero.m_nBossPercent / 100});
    }
    const size_t nUsed = std::strlen(szLine);
    // The second part is appended with only the room that is left, so a long first part cuts it
    // short.
    SafeStrCopy(szLine + nUsed, static_cast<int>(sizeof szLine - nUsed), szPart);
    if (m >= 1 && d > 0)
        QueueText(szLine, x, y - 19, 0);
    else
        QueueShadowed(szLine, x, y - 19, 0xffffffff, dwShadow);
    IGame3DEffect* pStar = m_pEffect[_PLAYEREFFECT_STAR];
    if (pStar && !pStar->Test("battlelevstar"))
        pStar->Add("battlelevstar", -1);
    ShowEffectAt(pMap, pStar, posPlain.x - (nNameW / 2 + 15), posPlain.y - 19);
}

void CPlayer::ShowSyndicate(int nMinX) {
    DEBUG_TRY
    CGameMap* pMap = GetMap();
    if (!pMap)
        return;
    const int F = CMyBitmap::GetFontSize();
    const CMyPos posScreen = GetOverheadPoint();
    const int nType = GetRoleIdType(m_Info.id);
    // These id types show their own second line in place of a syndicate, and nothing when it is
    // empty.
    if ((nType == 3 || nType == 4 || nType == 8) && m_Info.nRoleKind != 31) {
        if (m_strSecondLine.empty())
            return;
        int x = posScreen.x, y = posScreen.y - 2 * F - GetHeight() - GetOverheadBodyHeight(TRUE, FALSE, FALSE);
        pMap->ScaleScreenPos(&x, &y);
        x -= TextWidth(m_strSecondLine.c_str()) / 2;
        if (m_Info.nRoleKind == 500) {
            QueueText(m_strSecondLine.c_str(), x, y - F - 6, 0xffff00);
        } else {
            QueueText(m_strSecondLine.c_str(), x, y - F - 6, 0);
            QueueText(m_strSecondLine.c_str(), x + 1, y - GetHeight() - F - 5, 0xffff00);
        }
        return;
    }
    if (!(IsPlayerId(m_Info.id) || m_Info.bOwned || m_Info.idOwner != 0))
        return;
    CSyndicateManager* pSyn = GetSynMgr();
    const char* pszCostume = GetCostumeText(1);
    char szText[128];
    if (pszCostume)
        SafeStrCopy(szText, sizeof szText, pszCostume);
    else if (pSyn && pSyn->GetSynId() != 0)
        SafeStrCopy(szText, sizeof szText, pSyn->GetSynName());
    else
        szText[0] = '\0';
    if (!szText[0])
        return;

    CSyndicateManager* pHeroSyn = g_objHero.GetSynMgr();
    const DWORD idSyn = pSyn ? pSyn->GetSynId() : 0;
    DWORD dwWarColour = OverheadHex(161052);
    if (dwWarColour == 0)
        dwWarColour = 0xfc00ff;
    // The check for zero keeps a role without a syndicate from matching a war that has no holder.
    const BOOL bWarSide = idSyn != 0 && idSyn == static_cast<DWORD>(GetCorpsWarManager()->GetHolderSynId());
    DWORD dwColor = 0xffffff;
    // The first match decides, so an allied syndicate that holds the war is still green, and the
    // war colour shows only for one that is neither ally nor enemy. A hero without a syndicate
    // sees just the war colour or white.
    if (!pHeroSyn || pHeroSyn->GetSynId() == 0) {
        dwColor = pSyn && pSyn->GetWarSwitch() ? dwWarColour : 0xffffff;
    } else if (pszCostume) {
        dwColor = 0xff00;
    } else if (pHeroSyn->IsAllySyn(idSyn)) {
        dwColor = 0xff00;
    } else if (pHeroSyn->IsEnemySyn(idSyn)) {
        dwColor = 0xff0000;
    } else if (bWarSide) {
        dwColor = dwWarColour;
    } else {
        dwColor = idSyn == pHeroSyn->GetSynId() ? 0xffff00 : 0xffffff;
    }

    const int nBody = GetOverheadBodyHeight(FALSE, FALSE, TRUE);
    int x = posScreen.x, y = posScreen.y - 2 * (m_nFlyHeight + F) - GetHeight() - nBody;
    pMap->ScaleScreenPos(&x, &y);
    // The line height is added after zooming, so the gap below the name line stays one font size
    // at any scale.
    y += F;
    x -= TextWidth(szText) / 2;
    if (x < nMinX)
        x = nMinX;
    QueueShadowed(szText, x, y, dwColor, 0);
    // A costume text hides the rank as well as the real syndicate name.
    if (pszCostume || !pSyn)
        return;
    int nEnd = x + TextWidth(szText);
    const char* pszSecond = pSyn->GetSynSecondName();
    // The rank follows a space after the name, as the name line measures
    // "name rank" for its width.
    const int nRankX = nEnd + TextWidth(" ");
    if (!pszSecond[0]) {
        DWORD dwRankColour = 0x6699ff;
        if (bWarSide) {
            dwRankColour = OverheadHex(161054);
            if (dwRankColour == 0)
                dwRankColour = 0x443de0;
        }
        QueueShadowed(pSyn->GetRankName(), nRankX, y, dwRankColour, 0);
    } else {
        Views().AddAni("ani/common.ani", "Syndicate", CMyPos{nEnd, y + 1}, 0);
        // The picture takes one font size of width, so with nEnd = 100 and font size 12 the second
        // name starts at 112.
        const int nSecondX = nEnd + F;
        QueueShadowed(pszSecond, nSecondX, y, dwColor, 0);
        // Only the low 16 bits of the rank are compared, and rank 200 isn't written after a second
        // name.
        if ((pSyn->GetRank() & 0xffff) != 200)
            QueueShadowed(pSyn->GetRankName(), nSecondX + TextWidth(pszSecond), y, 0x6699ff, 0);
    }
    DEBUG_CATCH("CPlayer::ShowSyndicate")
}

void CPlayer::ShowSynBanner(int nMinX) {
    CGameMap* pMap = GetMap();
    if (!pMap || !(IsPlayerId(m_Info.id) || m_Info.bOwned))
        return;
    const int F = CMyBitmap::GetFontSize();
    char szText[128];
    DWORD dwColor = 0xffffff;
    const char* pszCostume = GetCostumeText(2);
    if (pszCostume) {
        SafeStrCopy(szText, sizeof szText, pszCostume);
    } else {
        CSynRecord* pRecord =
            m_synLink.idSyn != 0 ? g_objHero.FindSynRecord(m_synLink.idSyn, m_Info.id) : nullptr;
        // The link is refreshed on every draw, null included, so it doesn't keep pointing at a
        // record that the hero no longer has.
        m_synLink.pRecord = pRecord;
        if (!pRecord)
            return;
        SafeStrCopy(szText, sizeof szText, pRecord->szName);
        if (pRecord->nRelation == 1 || pRecord->nRelation == 3)
            dwColor = 0xffff00;
        else if (pRecord->nRelation == 2)
            dwColor = 0xff0000;
    }
    if (!szText[0])
        return;
    const CMyPos posScreen = GetOverheadPoint();
    const BOOL bOwnSide = this == &g_objHero || g_objHero.GetTeamMember(m_Info.id);
    const int nBody = GetOverheadBodyHeight(FALSE, FALSE, TRUE);
    int x = posScreen.x;
    // The hero's and team members' banners sit higher: at font size 12 they are lifted by 56,
    // others by 36.
    int y = posScreen.y - (bOwnSide ? 4 * F + 8 : 3 * F) - 2 * m_nFlyHeight - GetHeight() - nBody;
    pMap->ScaleScreenPos(&x, &y);
    x -= TextWidth(szText) / 2;
    if (x < nMinX)
        x = nMinX;
    QueueShadowed(szText, x, y, dwColor, 0);
    if (pszCostume)
        return;
    const char* pszRank = GetSynRankText();
    if (pszRank[0] && (m_synLink.nRank & 0xffff) >= 100)
        QueueShadowed(pszRank, x + TextWidth(szText), y, 0x6699ff, 0);
}

void CPlayer::ShowLife() {
    DEBUG_TRY
    CGameMap* pMap = GetMap();
    if (!pMap || !IsInView())
        return;
    const int F = CMyBitmap::GetFontSize();
    const CMyPos posScreen = GetOverheadPoint();
    const int left = posScreen.x - 25, right = left + 50;
    auto framed = [&](int y1, int y2, DWORD L, DWORD M) {
        // A maximum of 0 draws nothing at all, not even the frame, and keeps the division below
        // from failing.
        if (M == 0)
            return;
        int ax = left, ay = y1, bx = right, by = y2;
        pMap->ScaleScreenPos(&ax, &ay);
        pMap->ScaleScreenPos(&bx, &by);
        // Creatures pass a second edge above the first, so the two are sorted before drawing.
        const int top = std::min(ay, by), bottom = std::max(ay, by);
        // Life above the maximum fills the bar, never more than its frame.
        const int nFill = static_cast<int>(static_cast<DWORD>(std::min(L, M) * 50u) / M);
        CMyBitmap::ShowBlock(ax - 1, top - 1, bx + 1, bottom + 1, 0x777f7f7f);
        CMyBitmap::ShowRect(ax - 1, top - 1, bx, bottom, 0x77ff0000);
        // The fill is worked out in the unzoomed width of 50 and then scaled, so it keeps its
        // share at any zoom: 30 of 120 life is 12.
        int fx = left + nFill, fy = y2;
        pMap->ScaleScreenPos(&fx, &fy);
        CMyBitmap::ShowBlock(ax, top, fx, bottom, 0xffffff00);
    };
    auto top = [&](int nBody) { return posScreen.y - 3 * F - 2 * m_nFlyHeight - GetHeight() - nBody; };
    const DWORD L = GetLife(), M = GetMaxLife();

    // Multi-bars.
    const int nKind = m_Info.nRoleKind;
    const BOOL bMultiKind = nKind == 10 || nKind == 124 || nKind == 125;
    // The branches from here on are tried in order and the first that fits draws the only bar, so
    // a creature never reaches the team or map rules.
    if ((bMultiKind || m_nDisplayKind == 200 || m_nDisplayKind == 210) && L != 0 && M != 0) {
        DWORD P = static_cast<DWORD>(ClientNumber(bMultiKind ? 220186 : 170142));
        if (P == 0)
            P = 10000;
        const DWORD dwColor = L > M / 2 ? 0x00ff00 : (L > 0 && L < M / 2 ? 0xffff00 : 0xff0000);
        // Rounded up, so a maximum of 25000 at 10000 per bar makes three bars. With 12000 life the
        // first is full, the second is 10 of 50 wide and the third shows only its background.
        const DWORD nBars = (M + P - 1) / P;
        const int nBody = GetOverheadBodyHeight(FALSE, FALSE, FALSE);
        for (DWORD i = 0; i < nBars && i < 64; ++i) {
            int y1 = posScreen.y - 2 * m_nFlyHeight - 3 * F - nBody - 8 * static_cast<int>(i);
            int ax = left, ay = y1, bx = right, by = y1 + 4;
            pMap->ScaleScreenPos(&ax, &ay);
            pMap->ScaleScreenPos(&bx, &by);
            CMyBitmap::ShowBlock(ax, ay, bx, by, 0x557f7f7f);
            if (L > i * P) {
                const DWORD dwPart = std::min(L - i * P, P);
                int fx = left + static_cast<int>(dwPart * 50 / P), fy = y1 + 4;
                pMap->ScaleScreenPos(&fx, &fy);
                CMyBitmap::ShowBlock(ax, ay, fx, fy, 0xff000000 | dwColor);
            }
        }
        return;
    }
    if (IsCreature() && L != 0 && M != 0) {
        const int t = posScreen.y - 3 * F - 2 * m_nFlyHeight - GetHeight() - GetOverheadBodyHeight(FALSE, FALSE, FALSE);
        framed(t, t - 6, L, M);
        return;
    }
    if (this == &g_objHero) {
        const int t = top(GetOverheadBodyHeight(FALSE, FALSE, TRUE));
        // A maximum of 0 is raised to 1 so that the hero's frame is still drawn.
        DWORD dwLife = L, dwMax = M != 0 ? M : 1;
        CPlayer* pSpirit = g_objHero.GetHolySpiritType() == 1 ? g_objHero.GetHolySpirit() : nullptr;
        // A holy spirit of type 1 with life left shows its own life in the hero's bar.
        if (pSpirit && pSpirit->GetLife() != 0 && pSpirit->GetMaxLife() != 0) {
            dwLife = pSpirit->GetLife();
            dwMax = pSpirit->GetMaxLife();
        }
        framed(t, t + 6, dwLife, dwMax);
        return;
    }
    if (g_objHero.IsAllLifeBarMap(pMap->GetDocID()) && L != 0 && M != 0) {
        const int t = top(GetOverheadBodyHeight(FALSE, FALSE, TRUE));
        framed(t, t + 6, L, M);
        return;
    }
    if (const CTeamMemberInfo* pMember = g_objHero.GetTeamMember(m_Info.id)) {
        const int t = top(GetOverheadBodyHeight(FALSE, FALSE, TRUE));
        // The values come from the team record, not from the role. Without a maximum there no bar
        // is drawn, and the general rule below isn't tried.
        if (pMember->dwMaxLife != 0)
            framed(t, t + 6, pMember->dwLife, pMember->dwMaxLife);
        return;
    }
    if (L != 0 && M != 0 && (!IsPlayerLike() || HasLifeBar())) {
        const int b = posScreen.y - 2 * m_nFlyHeight - GetOverheadBodyHeight(FALSE, TRUE, FALSE) - 10;
        int ax = left, ay = b, bx = right, by = b + 4;
        pMap->ScaleScreenPos(&ax, &ay);
        pMap->ScaleScreenPos(&bx, &by);
        CMyBitmap::ShowBlock(ax, ay, bx, by, 0x557f7f7f);
        // The product is made in 64 bits, because life above 85899345 times 50 no longer fits 32.
        int fx = left + static_cast<int>(static_cast<unsigned long long>(L) * 50 / M), fy = b + 4;
        pMap->ScaleScreenPos(&fx, &fy);
        CMyBitmap::ShowBlock(ax, ay, fx, fy, 0xffb80303);
    }
    DEBUG_CATCH("CPlayer::ShowLife")
}

void CPlayer::ShowBoothPicture() {
    CGameMap* pMap = GetMap();
    if (!pMap || (m_Info.nRoleKind != 14 && m_Info.nRoleKind != 34))
        return;
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni("ani/Control.Ani", "Booth_FullPic", 0, 30000) : nullptr;
    IMyBitmap* pFrame = pAni ? pAni->GetFrame(0) : nullptr;
    if (!pFrame)
        return;
    const DWORD c = GetARGB();
    // The role's colour is split into alpha, red, green and blue for the frame. The frame comes
    // from the data set and not from this role, so full white is put back after drawing.
    pFrame->SetColor(c >> 24, (c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff);
    int wx = 0, wy = 0, bx = 0, by = 0, sx = 0, sy = 0;
    pMap->Cell2World(m_Info.posCell.x, m_Info.posCell.y, &wx, &wy);
    pMap->World2Bg(wx, wy, &bx, &by);
    pMap->Bg2Screen(bx, by, &sx, &sy);
    sx -= pFrame->GetWidth() / 4;
    sy -= pFrame->GetHeight() / 4;
    pMap->ScaleScreenPos(&sx, &sy);
    const int z = pMap->GetScale();
    // The offsets from the texts and the picture size are zoomed alike: a width of 200 is drawn
    // 100 wide at scale 64.
    pFrame->ShowEx(sx + z * GameTextNumber(340186) / 128, sy + z * GameTextNumber(340187) / 128, nullptr,
                   pFrame->GetWidth() * z / 128, pFrame->GetHeight() * z / 128, 238, 0, 0);
    pFrame->SetColor(255, 255, 255, 255);
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
