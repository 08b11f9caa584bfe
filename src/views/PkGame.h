// The nightly player-versus-player contest as the client sees it: whether it
// runs, the hero's two scores, the top three, the end values and the kills
// the client counts. The PK-game message starts, fills and ends it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CPkGame {
public:
    enum { RANK_PLACES = 3 };
    struct CRankEntry {
        int nValue = 0;
        std::string strName;
    };

    // Back to the state before login.
    void Reset() { *this = CPkGame{}; }
    // The result of the last contest: the hero's place (1-based), a value and the score.
    void GetResult(int& nPlace, int& nValue, long long& i64Score) const {
        nPlace = m_nResultPlace;
        nValue = m_nResultValue;
        i64Score = m_i64ResultScore;
    }
    int m_nResultPlace = 0;
    int m_nResultValue = 0;
    long long m_i64ResultScore = 0;
    // The running state (its low byte is the running flag).
    int GetState() const { return m_nState; }
    void SetState(int nState) { m_nState = nState; }
    // Asks the server time (the hero's PK state) and runs the contest from
    // no map and no kills.
    void Start();
    void End() {
        m_nState = 0;
        m_bTimeOver = FALSE;
    }
    // A place of the top three (0 to 2); another place or a null name logs
    // the assertion and stores nothing.
    void SetRankName(int nIndex, const char* pszName, int nValue);
    const CRankEntry& GetRank(int nIndex) const { return m_rank[nIndex >= 0 && nIndex < RANK_PLACES ? nIndex : 0]; }
    void SetScore(const int* pScore1, const int* pScore2) {
        m_nScore1 = *pScore1;
        m_nScore2 = *pScore2;
    }
    int GetScore1() const { return m_nScore1; }
    int GetScore2() const { return m_nScore2; }
    void SetInfo(const int* pInfo1, const int* pPair) {
        m_nInfo1 = *pInfo1;
        m_nInfo2 = pPair[0];
        m_nInfo3 = pPair[1];
    }
    // The stage + 1, the first end value and the other two.
    void GetInfo(int* pStage, int* pInfo1, int* pPair) const {
        *pStage = m_nStage + 1;
        *pInfo1 = m_nInfo1;
        pPair[0] = m_nInfo2;
        pPair[1] = m_nInfo3;
    }
    // A chat line of the place (one of texts 142430.., 142440.., 142450..
    // at random) with the name.
    void ShowRankTip(const char* pszName, int nPlace);
    // One kill of the hero in the running game.
    void AddKill() { ++m_usKills; }
    int GetKills() const { return m_usKills; }
    void ResetKills() { m_usKills = 0; }
    // A contest map (flag 0x1000) other than the last one advances the
    // stage, at most to 4.
    void OnMapChange();
    int GetStage() const { return m_nStage; }
    // TRUE before 21:04 server time.
    BOOL IsBeforeClose() const;
    // Outside a contest region the hero asks to be taken in (action 2).
    void CheckArea();
    // The scoreboard while the contest runs on a contest map.
    void Show(int nX, int nY);
    struct CLine {
        int nX;
        int nY;
        DWORD dwColour;
        std::string strText;
    };
    // The lines of the last Show, for its tests.
    const std::vector<CLine>& GetShownLines() const { return m_vecShownLines; }
    // The PK game feature of the revive panel.
    BOOL IsFeatureOn() const { return m_bFeature; }
    void SetFeature(BOOL bOn) { m_bFeature = bOn; }

private:
    int m_nState = 0;
    int m_nScore1 = 0;
    int m_nScore2 = 0;
    CRankEntry m_rank[RANK_PLACES];
    DWORD m_idMap = 0;
    int m_nStage = 0;
    int m_nInfo1 = 0;
    int m_nInfo2 = 0;
    int m_nInfo3 = 0;
    WORD m_usKills = 0;
    BOOL m_bTimeOver = FALSE;
    BOOL m_bFeature = FALSE;
    std::vector<CLine> m_vecShownLines;
};

CPkGame* GetPkGame();
