// The luck areas the client has been told about, the one the hero's side
// occupies and the one it challenges, and the player's requests about them
// (message 2260): apply, enter, give up, ask for the lists. The information
// and list dialogs read it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Types.h"

struct CLuckArea {
    DWORD idArea = 0;
    DWORD idKind = 0;
    BOOL bOccupied = FALSE;
    int nValue = 0;
    int nDays = 0;
    int nBonus = 0;      // the kind's addition in the luck-area table
    DWORD dwExpiry = 0;  // seconds
    int nPosX = 0;       // the two positions the map shows for the cell
    int nPosY = 0;
    DWORD idMap = 0;
    std::string strMapName;
    std::string strOwner;
    // The occupier value the statue takes its name and look from.
    DWORD dwOccupier = 0;
};

class CLuckAreaManager {
public:
    // A flood of new keys stops at MAX_AREAS in each map.
    enum { MAX_AREAS = 4096 };
    enum {
        ACTION_ENTER = 1,
        ACTION_GIVE_UP_CHALLENGE = 2,
        ACTION_GIVE_UP_OCCUPATION = 3,
        ACTION_LIST = 4,
        ACTION_QUERY = 5,
        ACTION_LIST2 = 6
    };
    // The confirm boxes, which come back as commands of the same number.
    enum {
        BOX_SET_ICON = 3763,
        BOX_GIVE_UP_CHALLENGE2 = 3764,
        BOX_GIVE_UP_OCCUPATION = 3765,
        BOX_GIVE_UP_CHALLENGE = 3766,
        BOX_ENTER_FEE = 3767,
        BOX_ENTER = 3768
    };

    virtual void Reset();
    virtual void SendLuckAreaQuery(DWORD idArea);
    virtual void EnterArea(DWORD idArea, BOOL bConfirmed, BOOL bFeeConfirmed);
    virtual void GiveUpOccupation(DWORD idArea, BOOL bConfirmed);
    virtual void GiveUpChallenge(DWORD idArea, BOOL bConfirmed);
    virtual int GetIconFlag() const { return m_nIconFlag; }
    virtual int IsOccupying() const { return m_nOccupying; }
    virtual int IsChallenging() const { return m_nChallenging; }
    virtual void SetIconFlag(int nFlag) { m_nIconFlag = nFlag; }
    virtual void SetOccupying(int nFlag) { m_nOccupying = nFlag; }
    virtual void SetChallenging(int nFlag) { m_nChallenging = nFlag; }
    // nWhich != 0: the single areas, else the listed ones.
    virtual void UpdateArea(CLuckArea area, int nWhich);
    virtual void RemoveArea(DWORD idArea);
    virtual void SendLuckAreaAction() { Send(ACTION_LIST, 0); }
    virtual void SendLuckAreaAction2() { Send(ACTION_LIST2, 0); }
    // From the single areas.
    virtual const CLuckArea* FindArea(DWORD idArea) const;
    // From the listed areas; with nOwn = 1 only the occupied area.
    virtual const CLuckArea* FindAreaByKey(DWORD idArea, int nOwn) const;
    // The listed keys in ascending order; with nOwn = 1 only the occupied one.
    virtual void BuildAreaList(std::vector<DWORD>* pOut, int nOwn) const;
    virtual DWORD GetOccupiedArea() const { return m_idOccupied; }
    virtual void SetOccupiedArea(DWORD idArea) { m_idOccupied = idArea; }
    virtual DWORD GetChallengedArea() const { return m_idChallenged; }
    virtual void SetChallengedArea(DWORD idArea) { m_idChallenged = idArea; }
    virtual ~CLuckAreaManager() = default;

    int GetAreaAmount() const { return static_cast<int>(m_mapSingle.size()); }
    int GetListedAmount() const { return static_cast<int>(m_mapListed.size()); }

private:
    static void Send(int nAction, DWORD idArea);

    int m_nIconFlag = 0;
    int m_nOccupying = 0;
    int m_nChallenging = 0;
    DWORD m_idOccupied = 0;
    DWORD m_idChallenged = 0;
    std::map<DWORD, CLuckArea> m_mapSingle;
    std::map<DWORD, CLuckArea> m_mapListed;
};

CLuckAreaManager* GetLuckAreaManager();
