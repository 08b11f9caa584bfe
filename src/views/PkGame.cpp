/*
 * Tracks the contest stage by map changes, compares the server's time of day with fixed stage
 * times and draws the scoreboard. Start sets the state that Show tests, OnMapChange moves m_nStage
 * on, and Show uses that stage as the index into the stage tables. Show collects its lines first,
 * sizes the box by the rows used and draws the box before the text, so the text lies on top. The
 * state lives in the one object that GetPkGame returns.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "PkGame"
#include "views/PkGame.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/ServerClock.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgPkGame.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr int kChannelSystem = 2005;

}  // namespace

CPkGame* GetPkGame() {
    static CPkGame s_game;
    return &s_game;
}

void CPkGame::Start() {
    g_objHero.QueryServerTime(1);
    m_nState = 1;
    m_idMap = 0;
    m_usKills = 0;
    m_bTimeOver = FALSE;
}

void CPkGame::SetRankName(int nIndex, const char* pszName, int nValue) {
    if (!(nIndex >= 0 && nIndex < 3 && pszName != nullptr)) {
        LogAssert("nIndex >=0 && nIndex < 3 && pszName != NULL", __LINE__, MY_SOURCE_FILE);
        return;
    }
    // The name is copied into a std::string, so the caller's buffer may go away after the call.
    m_rank[nIndex].strName = pszName;
    m_rank[nIndex].nValue = nValue;
}

void CPkGame::ShowRankTip(const char* pszName, int nPlace) {
    DWORD idText = 0;
    // Places up to 3 use the first group, 4 to 10 the middle one and 11 on the last; place 10
    // fails both tests and falls to the else.
    if (nPlace <= 3)
        idText = 142430 + static_cast<DWORD>(RandomRange(0, 5));
    else if (nPlace > 10)
        idText = 142450 + static_cast<DWORD>(RandomRange(0, 4));
    else
        idText = 142440 + static_cast<DWORD>(RandomRange(0, 4));
    char szLine[256];
    if (FormatGameText(szLine, sizeof szLine, GameText(idText), {pszName ? pszName : ""}) && szLine[0])
        g_objChatMsgManager.AddMsg(szLine, kChannelSystem, 0xFFFFFF, 0, 0, 0);
}

namespace {

// Stage times as hour * 100 + minute, server time.
constexpr int kPkStageStart[4] = {2115, 2130, 2145, 2200};
// Paired with kPkStageStart by index: stage 0 runs from 21:15 until just before 21:20.
constexpr int kPkStageEnd[4] = {2120, 2135, 2150, 2205};
constexpr int kPkCloseSecond = 23 * 3600 + 59 * 60;
constexpr DWORD kPkWhite = 0xFFFFFFFF;
constexpr DWORD kPkRed = 0xFFFF0000;
constexpr DWORD kPkContestMapFlag = 0x1000;

// 2115 gives 21 * 3600 + 15 * 60 = 76500.
int PkHhmmSeconds(int nHhmm) { return nHhmm / 100 * 3600 + nHhmm % 100 * 60; }

std::string PkClock(int nSeconds) {
    char szText[16];
    std::snprintf(szText, sizeof(szText), "%02d:%02d:%02d", nSeconds / 3600 % 60, nSeconds / 60 % 60, nSeconds % 60);
    return szText;
}

std::string PkText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256] = {};
    FormatGameText(szText, sizeof(szText), GameText(idText), args);
    return szText;
}

// The server's time of day in seconds.
int PkSecondOfDay() {
    // Without a server time the day stands at second 0, so Show then counts 23:59:00 as left.
    const std::tm* pTm = GetServerTm();
    return pTm ? pTm->tm_hour * 3600 + pTm->tm_min * 60 + pTm->tm_sec : 0;
}

}  // namespace

void CPkGame::OnMapChange() {
    CGameMap* pMap = GetGameMap();
    // Only a contest map is stored in m_idMap, so a visit to another map and back to the same
    // contest map doesn't advance the stage again.
    if (!pMap || pMap->GetID() == m_idMap || !(pMap->GetFlag() & kPkContestMapFlag) || m_nStage >= 4) return;
    m_idMap = pMap->GetID();
    ++m_nStage;
}

BOOL CPkGame::IsBeforeClose() const {
    const std::tm* pTm = GetServerTm();
    // 21:03 gives 2103 and TRUE, 21:04 gives 2104 and FALSE; without a server time the answer is
    // FALSE.
    return pTm && pTm->tm_hour * 100 + pTm->tm_min < 2104 ? TRUE : FALSE;
}

void CPkGame::CheckArea() {
    CGameMap* pMap = GetGameMap();
    if (!pMap || g_objHero.TestStatusBit(66) || (pMap->GetFlag() & 0x100)) return;
    CMyPos pos{0, 0};
    g_objHero.GetPos(&pos);
    if (pMap->TestRegionType(pos.x, pos.y, 0x8000)) return;
    CMsgPkGame msg;
    if (msg.Create(WORD{2})) msg.Send();
}

void CPkGame::Show(int nX, int nY) {
    // Cleared before the tests, so GetShownLines is empty after a call that draws nothing.
    m_vecShownLines.clear();
    CGameMap* pMap = GetGameMap();
    if (!(m_nState & 0xFF) || !pMap || !(pMap->GetFlag() & kPkContestMapFlag)) return;
    const int nStep = 2 * CMyBitmap::GetFontSize();
    const DWORD dwNow = timeGetTime();
    const int nNow = PkSecondOfDay();
    // Second 76530 gives 21 * 100 + 1275 % 60 = 2115.
    const int nHhmm = nNow / 3600 * 100 + nNow / 60 % 60;
    std::vector<CLine> vecLine;
    int nLineY = nY + 8;
    auto add = [&](DWORD idLabel, const std::string& strValue, DWORD dwColour) {
        const char* pszLabel = GameText(idLabel);
        vecLine.push_back({nX + 10, nLineY, kPkWhite, pszLabel});
        // The value starts 6 pixels per label byte further right: after a label of 10 bytes it
        // stands at nX + 70.
        if (!strValue.empty())
            vecLine.push_back({nX + 10 + 6 * static_cast<int>(std::strlen(pszLabel)), nLineY, dwColour, strValue});
        nLineY += nStep;
    };
    auto addText = [&](const std::string& strText) {
        vecLine.push_back({nX + 10, nLineY, kPkWhite, strText});
        nLineY += nStep;
    };
    // 1. The time left until the close.
    const int nLeft = kPkCloseSecond - nNow;
    // m_bTimeOver holds the end state past midnight, when nLeft is large again, until Start, End
    // or Reset clears it.
    if (nLeft < 1 || m_bTimeOver) {
        m_bTimeOver = TRUE;
        add(142406, GameText(142415), kPkRed);
    } else {
        DWORD dwColour = kPkWhite;
        // The parity of dwNow / 200 changes every 200 ms, so from 23:49 the clock blinks between
        // white and yellow, from 23:54 blue, from 23:58 red.
        if (nHhmm >= 2349 && (dwNow / 200) % 2 == 0)
            dwColour = nHhmm >= 2358 ? 0xFFFF0000 : nHhmm >= 2354 ? 0xFF0000FF : 0xFFFFFF00;
        add(142406, PkClock(nLeft), dwColour);
    }
    // 2. The scores.
    addText(PkText(142407, {m_nScore1, m_nScore2}));
    // 3. The current stage.
    if (m_nStage >= 0 && m_nStage < 4) {
        // Before the stage's start neither branch applies and the stage row is left out.
        if (nHhmm >= kPkStageEnd[m_nStage]) {
            add(142408, GameText(142409), kPkRed);
        } else if (nHhmm >= kPkStageStart[m_nStage]) {
            const int nStageLeft = PkHhmmSeconds(kPkStageEnd[m_nStage]) - nNow;
            const bool bBlink = nStageLeft < 60 && (dwNow / 200) % 2 == 0;
            add(142408, PkClock(nStageLeft), bBlink ? kPkRed : kPkWhite);
        }
    }
    // 4. The kills, then the top three.
    addText(PkText(142416, {static_cast<int>(m_usKills)}));
    // A zero value in first place hides the heading and all three places.
    if (m_rank[0].nValue != 0) {
        addText(GameText(142410));
        for (const CRankEntry& entry : m_rank)
            if (entry.nValue != 0) addText(PkText(142411, {entry.strName.c_str(), entry.nValue}));
    }
    // Counted from the height used, because a label and its value are two entries in vecLine but
    // one row.
    const int nLines = (nLineY - (nY + 8)) / (nStep > 0 ? nStep : 1);
    IGameDataSet* pData = GameDataSetQuery();
    if (platform::data::IDataAni* pBox = pData ? pData->GetDataAni(g_szControlAni, "DialogNorMsg", 1, 30000) : nullptr) {
        int nW = 0, nH = 0;
        pBox->GetSize(0, nW, nH);
        const RECT rcFrame{0, 0, nW, nH};
        pBox->ShowEx(0, nX, nY, &rcFrame, 200, nLines * nStep + 10, 0, 0);
    }
    for (const CLine& line : vecLine)
        CMyBitmap::ShowString(line.nX, line.nY, line.dwColour, line.strText.c_str(), nullptr, 12);
    m_vecShownLines = std::move(vecLine);
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
