// The hero's battle power, computed on the client from its level, equipment,
// gems, creatures, companion spirit and the bonuses other features report;
// the ranking thresholds the server sends and the report when the power
// crosses one; and another player's battle values on request.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CItem;
class CPet;

class CBattlePowerManager {
public:
    struct CThreshold {
        int nRank;
        int nPower;
    };
    enum { RANK_BAND_NONE = 99999, REPORT_FLOOR = 300 };
    // A row of the hero's ranking list (battle-power message action 1).
    struct CRankRow {
        std::string strName;
        int nValue1;
        short sValue2;
        short sValue3;
        int nValue4;
    };
    // A creature of another player's other sources (action 2, kind 8):
    // its name, item type id, then star rank, talent power and one more.
    struct COtherRow {
        std::string strName;
        int nValue;
        int nNumber[3];
    };
    enum { OTHER_PARTS = 9 };

    CBattlePowerManager() = default;
    virtual ~CBattlePowerManager() = default;

    virtual void Enable() { m_bEnabled = 1; }
    // Reports a power that crossed a threshold (data-array action 220).
    virtual int NotifyPower(int nPower);
    // The power less the parts the ranking does not count.
    virtual int GetRankedPower(int nPower);
    // Inserted after the entries whose rank bound is not greater.
    virtual void AddThreshold(const CThreshold* pPair);
    virtual void ClearThresholds() { m_vecThreshold.clear(); }
    virtual void SetRankInfo(int nServerPower, int nRank) {
        m_nServerPower = nServerPower;
        m_nRank = nRank;
    }
    // 99999 without a server power; with three thresholds or more 9 from the
    // first one's power, 99999 below the second one's, else 49.
    virtual int UpdateRankBand();
    // The band, then the server power.
    virtual void GetPowerRange(int* pRange);
    // Asks the server for the ranking (data-array action 222).
    virtual BOOL SendPowerQuery();
    // The first entry with the rank bound takes the power.
    virtual void SetThreshold(int nRank, int nPower);
    virtual int GetCastlePower() { return m_nCastlePower; }
    virtual void SetCastlePower(int nValue) { m_nCastlePower = nValue; }
    // Out: quality points, level points, addition sum, socket count, all worn.
    virtual int CalcEquipPower(int* pQuality, int* pLevel, int* pAddition, int* pSockets, int* pAllWorn);
    // Out: socket count, high gems, plain gems; the result is the gem points.
    virtual int CalcEquipPowerParts(int* pSockets, int* pHighGems, int* pPlainGems);
    virtual int GetPetItemPower();
    virtual int GetTotalPower();
    virtual int HasStatusBit31();
    virtual int GetPowerSum();
    // What neither level nor equipment nor the creatures' stars give: peerage,
    // creature ranks, castle, temporary and status powers, shares, spirit,
    // magic domain, syndicate, cultivation and counsellors.
    virtual int GetOtherSourcesPower();
    virtual int GetSynPower();
    virtual int HasStatusBit23();
    virtual void SetStatusPower(int nValue) { m_nStatusPower = nValue; }
    virtual int GetMagicFieldPower();
    virtual void QueryOtherPower(DWORD idItem);
    virtual int GetPetRankPower();
    virtual int GetBattleValue() { return GetOtherBattleValue(); }
    virtual int GetOtherBattleValue() { return m_nOtherBattleValue; }
    virtual int GetOtherPower() { return m_nOtherPower; }
    // The battle power of the player being reported (0: no record of it).
    virtual int GetPlayerPower() { return m_nPlayerPower; }
    virtual void SetPlayerPower(int nValue) { m_nPlayerPower = nValue; }
    virtual void SetOtherBattleValue(DWORD dwValue) { m_nOtherBattleValue = static_cast<int>(dwValue); }
    virtual void SetOtherPower(DWORD dwValue) { m_nOtherPower = static_cast<int>(dwValue); }
    virtual void SetStatusPowerMilli(int nValue) { m_nStatusPowerMilli = nValue; }
    virtual int GetStatusPowerMilli() { return m_nStatusPowerMilli; }
    // The viewed player's detail (answered by the battle-power message's
    // first kind) and its other sources (the second kind).
    virtual void QueryViewedDetail();
    virtual void QueryOtherSources();
    virtual int GetPetPower();
    virtual int GetSpiritValue();
    virtual void Reset();

    // The ranking list: its header of four values and its rows.
    void SetRankList(const int nInfo[4], std::vector<CRankRow> vecRow);
    const int* GetRankInfo() const { return m_nRankInfo; }
    const std::vector<CRankRow>& GetRankList() const { return m_vecRankList; }
    // Another player's details: the header of three values, emptied with
    // the rows, the two named values and the small parts.
    void ClearOtherList(const int nInfo[3]);
    void AddOtherRow(const COtherRow& row) { m_vecOtherList.push_back(row); }
    void SetOtherNamed(int nWhich, const char* pszName, int nValue);
    // Sets the small part at an index (0 to 8; others are ignored).
    void SetOtherPart(int nIndex, int nValue);
    const int* GetOtherInfo() const { return m_nOtherInfo; }
    const std::vector<COtherRow>& GetOtherList() const { return m_vecOtherList; }
    const std::string& GetOtherName(int nWhich) const { return nWhich == 2 ? m_strOtherName2 : m_strOtherName1; }
    int GetOtherValue(int nWhich) const { return nWhich == 2 ? m_nOtherValue2 : m_nOtherValue1; }
    const BYTE* GetOtherParts() const { return m_ucOtherParts; }

    // The KO event length in ms (0 when none).
    DWORD GetEventDuration() const { return m_dwEventDuration; }
    void SetEventDuration(DWORD dwDuration) { m_dwEventDuration = dwDuration; }
    // The timer of the battle-power status: started now for a length in ms.
    void StartTimer(DWORD dwLength);
    BOOL IsTimerRunning() const;
    DWORD GetTimerLength() const { return m_dwTimerLength; }
    BOOL IsEnabled() const { return m_bEnabled; }
    const std::vector<CThreshold>& GetThresholds() const { return m_vecThreshold; }
    int GetServerPower() const { return m_nServerPower; }
    int GetRank() const { return m_nRank; }
    int GetRankBand() const { return m_nRankBand; }
    int GetLastReported() const { return m_nLastReported; }

    // Points of an item's quality grade (2..5 give 1, 2, 3, 5).
    static int QualityPoints(int nGrade);
    // Gem points of a socket of an item with durability (16, 17, 18 give 1, 3, 5).
    static int GemPoints(BYTE ucSocket);
    // Points of a creature's ranking place.
    static int RankPlacePoints(int nPlace);
    // The best battle power among a creature's talents of kinds 190 to 192:
    // the item's three and its role's two (none without the role).
    static int BestTalentPower(const CItem& item, const CPet* pPet);

    // The viewed player's other sources, read from the header of the
    // second kind of the battle-power message.
    struct COtherSources {
        int nPostRank = 0;
        int nLegionPower = 0;
        int nPeerageRank = 0;
        int nPeeragePower = 0;
        int nStatusPower = 0;
        int nTemporaryPower = 0;
        int nMagicDomainPower = 0;
        int nCastlePower = 0;
        int nNascentSoulLevel = 0;
    };
    COtherSources GetOtherSources() const;

    // The power level the castle string actions 147 and 148 set.
    void SetPowerLevel(int nLevel) { m_nPowerLevel = nLevel; }
    int GetPowerLevel() const { return m_nPowerLevel; }

private:
    int m_nPowerLevel = 0;
    // The equipment positions the power counts, in order.
    static const int* EquipPositions(int* pCount);
    // The item counts unless cultivation is open and the item is not valid for it.
    static bool CountsForCultivation(const CItem& item);
    void SendDataArray(int nAction);

    int m_nRankInfo[4] = {};
    std::vector<CRankRow> m_vecRankList;
    int m_nOtherInfo[3] = {};
    std::vector<COtherRow> m_vecOtherList;
    std::string m_strOtherName1;
    int m_nOtherValue1 = 0;
    std::string m_strOtherName2;
    int m_nOtherValue2 = 0;
    BYTE m_ucOtherParts[OTHER_PARTS] = {};
    int m_bEnabled = 0;
    int m_nLastReported = 0;
    std::vector<CThreshold> m_vecThreshold;
    int m_nRankBand = RANK_BAND_NONE;
    int m_nServerPower = 0;
    int m_nRank = 0;
    int m_nCastlePower = 0;
    int m_nStatusPower = 0;
    int m_nOtherBattleValue = 0;
    int m_nOtherPower = 0;
    int m_nPlayerPower = 0;
    int m_nStatusPowerMilli = 0;
    DWORD m_dwEventDuration = 0;
    DWORD m_dwTimerStart = 0;
    DWORD m_dwTimerLength = 0;
};

CBattlePowerManager* GetBattlePowerManager();
