// The monster faces at the right edge of the screen: a column of kill counts,
// one per kind of monster near the hero, drawn as 3D digit effects, each kept
// while monsters of its kind are in view and gone 3 s after the last left.
// It also keeps the counter values per kind that dialogs read and the server
// fills, and shows the team kill list for 13 s.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Types.h"

class IGame3DEffect;

class CMonsterFace {
public:
    enum : DWORD { EXPIRE_MS = 3000, TEAM_SHOW_MS = 13000, TEAM_FADE_FROM_MS = 10000, TOTAL_KIND = 999999 };
    enum : DWORD { KIND_BASE = 1000000000 };
    enum { STATE_DRAWN = 0, STATE_CHANGED = 1, STATE_NEW = 2 };
    struct Digit {
        int nX;
        int nY;
        IGame3DEffect* pEffect;
    };
    struct Face {
        std::vector<Digit> vecDigit;
        int nX = 0;
        int nY = 0;
        DWORD idFace = 0;
        DWORD dwExpire = 0;
        int nCount = 0;
        BYTE ucState = STATE_NEW;
    };

    CMonsterFace() = default;
    virtual ~CMonsterFace() { ClearFaces(); }
    CMonsterFace(const CMonsterFace&) = delete;
    CMonsterFace& operator=(const CMonsterFace&) = delete;

    void AddTeamKill(DWORD idMonster, int nCount);
    void ClearTeamKills();
    void ShowTeamKills();
    // Shows the team kill list from the time; posts 1427.
    void StartTeamKillShow(DWORD dwTime);
    BOOL FindFace(DWORD idKind) const;
    // Sets (or with bAdd adds to) the count of a kind, inserting its entry.
    // A count added to a kept one, held within an int: the server's counts
    // may be anything.
    static int AddCounts(int nKept, int nAdded);
    void SetKillCount(DWORD idKind, int nCount, int bAdd);
    void ExpireFace(DWORD idKind);
    void ExpireAllFaces();
    void Process();
    void ShowFaces();
    // -1 when absent or for (0, 0); an absent kind with bQuery asks the server.
    int GetFaceValue(DWORD idKind, int bQuery);
    void SetFaceValue(DWORD idKind, int nValue);
    // The value of the index-th kind in ascending order; -1 outside.
    int GetFaceAt(int nIndex, DWORD* pKind) const;
    void ClearFaceValues() { m_mapValue.clear(); }
    int GetFaceAmount() const { return static_cast<int>(m_mapValue.size()); }
    const int* GetFaceInfo() const { return m_nInfo; }
    // Posts 1209 with (page << 16) + 1.
    void SetFaceInfo(int n1, int n2, int n3, int nPage);
    void SendFaceQuery(int bFlag, int nValue);
    void ClearFaces();

    // Back to the state before login.
    void Reset() {
        ClearFaceValues();
        ClearFaces();
        ClearTeamKills();
    }
    const std::deque<Face>& GetFaces() const { return m_dequeFace; }
    const Face* GetFace(DWORD idKind) const;
    DWORD GetTeamShowTime() const { return m_dwTeamShow; }
    // The opacity the team kill list was last drawn with, -1 when not drawn.
    int GetLastTeamAlpha() const { return m_nLastTeamAlpha; }
    // The last tip drawn over a face or a team row ("" before any).
    const std::string& GetLastTip() const { return m_strLastTip; }

private:
    static void ReleaseDigits(Face& face);
    void LayOutDigits(Face& face, int nIndex);
    void ShowFaceTip(const char* pszName, int nCount, int nMouseX, int nMouseY);

    int m_nInfo[3] = {0, 0, 0};
    std::deque<Face> m_dequeFace;
    std::map<DWORD, int> m_mapValue;
    DWORD m_dwTeamShow = 0;
    std::vector<std::pair<DWORD, int>> m_vecTeamKill;
    int m_nLastTeamAlpha = -1;
    std::string m_strLastTip;
};

CMonsterFace* GetMonsterFace();
