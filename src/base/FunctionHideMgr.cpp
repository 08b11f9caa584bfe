/*
 * Keeps the hiding switches and decides when a crowd makes the client hide other players by
 * itself. Process watches how long the hero stays on one cell, then sets the hide-others word and
 * an effect state, which Show turns into the indicator. Automatic hiding is off after Reset until
 * SetServerMask brings a mask without the refusal bit. Turning hiding off while the display state
 * is on counts as a refusal, which is kept in the mask and sent to the server.
 */
#include "base/FunctionHideMgr.h"

#include <cstdlib>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "role/RoleId.h"

namespace {

const unsigned SERVER_MASK_REFUSED = 2;   // the player has refused automatic hiding
const unsigned REGION_CROWD = 128;        // map regions where automatic hiding runs
const int ACTION_REFUSE_AUTO_HIDE = 219;  // string action that keeps the refusal on the server
const DWORD REST_BEFORE_HIDE = 59999;     // ms the hero stands before others are hidden
const int CROWD_LIMIT = 9;                // more other players than this make a crowd
const int DEFAULT_INDICATOR_POS = 200;

const char* const EFFECT_DISPLAY_NAME = "displayfunction";
const char* const EFFECT_HIDE_NAME = "hidefunction";

int ReadIndicatorCoord(DWORD idText) {
    IGameDataSet* pData = GameDataSetQuery();
    const char* pszText = pData ? pData->GetStr(idText) : nullptr;
    const int nValue = pszText ? std::atoi(pszText) : 0;
    // Zero means that no usable number was found, so a text of "0" also gives the default of 200.
    return nValue != 0 ? nValue : DEFAULT_INDICATOR_POS;
}

}  // namespace

CFunctionHideMgr::CFunctionHideMgr()
    : m_bHideOthers(1),
      m_bHideOthersSwitch(1),
      m_bPlayersOnly(0),
      m_bHideAll(0),
      m_nRestX(0),
      m_nRestY(0),
      m_dwRestTime(0),
      m_ucAutoHide(0),
      m_nEffectState(EFFECT_NONE),
      m_nIndicatorX(DEFAULT_INDICATOR_POS),
      m_nIndicatorY(DEFAULT_INDICATOR_POS),
      m_nServerMask(0),
      m_nDisplayMask(0),
      m_bHideNonPlayers(0) {
    Reset();
}

// Asking has a side effect while the hero moves. The word is cleared directly and not through
// SetHideOthers(0), because that call would record a refusal and switch automatic hiding off.
int CFunctionHideMgr::IsHideOthers() {
    if (g_objHero.IsMoving()) {
        if (m_nEffectState == EFFECT_DISPLAY)
            m_nEffectState = EFFECT_NONE;
        m_bHideOthers = 0;
        m_bHideOthersSwitch = 0;
    }
    return m_bHideOthers;
}

void CFunctionHideMgr::SetHideOthers(int bHide) {
    m_bHideOthers = bHide;
    // Only hiding that was started automatically is in the display state, unless SetEffectState
    // set it, so an ordinary switch-off sends nothing to the server.
    if (m_nEffectState == EFFECT_DISPLAY && bHide == 0) {
        m_nEffectState = EFFECT_HIDE;
        SetAutoHide(0);
    }
}

void CFunctionHideMgr::SetHideOthersSwitch(int bOn) { m_bHideOthersSwitch = bOn; }

int CFunctionHideMgr::GetHideOthersSwitch() { return m_bHideOthersSwitch; }

void CFunctionHideMgr::Reset() {
    m_bHideOthers = 1;
    m_bHideOthersSwitch = 1;
    m_nRestX = 0;
    m_nRestY = 0;
    m_dwRestTime = timeGetTime();
    m_nServerMask = 0;
    m_ucAutoHide = 0;
    m_nEffectState = EFFECT_NONE;
    ReadIndicatorPos();
    m_nDisplayMask = 0;
}

void CFunctionHideMgr::ReadIndicatorPos() {
    m_nIndicatorX = ReadIndicatorCoord(161283);
    m_nIndicatorY = ReadIndicatorCoord(161284);
}

int CFunctionHideMgr::GetPlayersOnly() { return m_bPlayersOnly; }

BOOL CFunctionHideMgr::SetPlayersOnly(int bOn) {
    m_bPlayersOnly = bOn;
    return TRUE;
}

void CFunctionHideMgr::SetHideAll(int bOn) { m_bHideAll = bOn; }

int CFunctionHideMgr::GetHideAll() { return m_bHideAll; }

void CFunctionHideMgr::SetDisplayMask(unsigned nMask) { m_nDisplayMask = nMask; }

// No bits asked for gives TRUE here but FALSE in TestServerMask. With a mask of 5, bits 4 give
// TRUE and bits 6 give FALSE, since bit 2 is missing.
BOOL CFunctionHideMgr::TestDisplayMask(unsigned nBits) { return (m_nDisplayMask & nBits) == nBits; }

void CFunctionHideMgr::SetAutoHide(unsigned char byAllow) {
    m_ucAutoHide = byAllow;
    if (byAllow != 0)
        return;
    // Cell (0, 0) stands for no rest position, so Process starts a new count once automatic hiding
    // is allowed again.
    m_nRestX = 0;
    m_nRestY = 0;
    m_nServerMask |= SERVER_MASK_REFUSED;
    CMsgStringAction msg;
    if (msg.Create(ACTION_REFUSE_AUTO_HIDE, "", 0))
        msg.Send();
}

unsigned char CFunctionHideMgr::GetAutoHide() { return m_ucAutoHide; }

BOOL CFunctionHideMgr::TestServerMask(unsigned nBits) { return (m_nServerMask & nBits) != 0; }

void CFunctionHideMgr::SetServerMask(unsigned nMask) {
    m_nServerMask = nMask;
    // A mask with the refusal bit leaves m_ucAutoHide as it is, so nothing is sent back to the
    // server that the server has just told.
    if ((nMask & SERVER_MASK_REFUSED) == 0)
        SetAutoHide(1);
}

void CFunctionHideMgr::Process() {
    const int nX = g_objHero.m_Info.posCell.x;
    const int nY = g_objHero.m_Info.posCell.y;
    CGameMap* pMap = GetGameMap();
    if (!pMap || !pMap->TestRegionType(nX, nY, REGION_CROWD) || m_ucAutoHide == 0)
        return;
    const DWORD dwNow = timeGetTime();
    if (m_nRestX == 0 && m_nRestY == 0) {
        m_nRestX = nX;
        m_nRestY = nY;
        m_dwRestTime = dwNow;
    }
    if (nX == m_nRestX && nY == m_nRestY) {
        // The unsigned difference stays right when the clock wraps: from 4294967290 to 60000 is
        // 60006 ms. The walk over the player set runs only after the time test has passed.
        if (dwNow - m_dwRestTime > REST_BEFORE_HIDE && IsCrowded() && !IsHideOthers()) {
            SetHideOthers(1);
            m_nEffectState = EFFECT_DISPLAY;
        }
    } else {
        m_nRestX = nX;
        m_nRestY = nY;
        m_dwRestTime = dwNow;
    }
}

void CFunctionHideMgr::Show() {
    if (m_nEffectState == EFFECT_DISPLAY) {
        if (m_objEffects.Test(EFFECT_HIDE_NAME))
            m_objEffects.Clear();
        // The display state lasts over many calls, so the effect is added only when the set does
        // not hold it yet.
        if (!m_objEffects.Test(EFFECT_DISPLAY_NAME))
            m_objEffects.Add(EFFECT_DISPLAY_NAME);
    } else if (m_nEffectState == EFFECT_HIDE) {
        if (m_objEffects.Test(EFFECT_DISPLAY_NAME))
            m_objEffects.Clear();
        if (!m_objEffects.Test(EFFECT_HIDE_NAME))
            m_objEffects.Add(EFFECT_HIDE_NAME);
        // The hide state is used up at once, so its effect is added one time; the calls below go
        // on processing and drawing the set.
        m_nEffectState = EFFECT_NONE;
    }
    CGameMap* pMap = GetGameMap();
    if (!pMap)
        return;
    int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
    // The position is converted anew on each call, so the indicator keeps its place on the screen
    // when the map view moves.
    pMap->Screen2World(m_nIndicatorX, m_nIndicatorY, &nWorldX, &nWorldY);
    pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
    m_objEffects.Process();
    m_objEffects.Show(nBgX, nBgY);
}

int CFunctionHideMgr::GetEffectState() { return m_nEffectState; }

void CFunctionHideMgr::SetEffectState(int nState) { m_nEffectState = nState; }

void CFunctionHideMgr::SetHideNonPlayers(int bOn) { m_bHideNonPlayers = bOn; }

int CFunctionHideMgr::GetHideNonPlayers() { return m_bHideNonPlayers; }

BOOL CFunctionHideMgr::IsCrowded() {
    CGamePlayerSet& set = GetPlayerSet();
    const OBJID idHero = g_objHero.GetRoleId();
    int nOthers = 0;
    for (int i = 0; i < set.GetPlayerAmount(); ++i) {
        CPlayer* pRole = set.GetPlayerByIndex(i);
        if (!IsValidRolePtr(pRole))
            continue;
        const OBJID id = pRole->GetRoleId();
        // Owned roles count as well as player ids, and the hero is left out. Nine others are no
        // crowd, ten are.
        if ((IsPlayerId(id) || pRole->m_Info.bOwned) && id != idHero)
            ++nOthers;
    }
    return nOthers > CROWD_LIMIT;
}

CFunctionHideMgr* GetFunctionHideMgr() {
    static CFunctionHideMgr s_objMgr;
    return &s_objMgr;
}
int g_nHideAllRequest = 0;
