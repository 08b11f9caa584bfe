// The corps manager of the hero's syndicate.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CCorpsManager {
public:
    void SetQueryFlag(int nFlag) { m_nQueryFlag = nFlag; }
    int GetQueryFlag() const { return m_nQueryFlag; }
    // Forgets the corps records (the query flag stays).
    void Reset() { ++m_nResets; }
    int GetResetCount() const { return m_nResets; }
    // The syndicate totem as the server reports it.
    void SetTotemState(int nState) { m_nTotemState = nState; }
    int GetTotemState() const { return m_nTotemState; }
    void SetTotemValue(int nValue) { m_nTotemValue = nValue; }
    int GetTotemValue() const { return m_nTotemValue; }
    void SetTotemFlag(bool bFlag) { m_bTotemFlag = bFlag; }
    bool GetTotemFlag() const { return m_bTotemFlag; }
    // A totem job of the creature item is done; nothing while no job is held.
    void OnJobDone(DWORD idItem) { (void)idItem; }

    // Asks for the corps of a syndicate name (string action 118).
    void SendCorpsQuery(const char* pszSynName);
    // Non-zero while the legion record is to be refreshed (message 2056) and
    // taken by SetLegionRecord (message 2058).
    int GetRecordFlag() const { return m_nRecordFlag; }
    void SetRecordFlag(int nFlag) { m_nRecordFlag = nFlag; }
    void RefreshLegion() { ++m_nLegionRefreshes; }
    int GetLegionRefreshes() const { return m_nLegionRefreshes; }
    // The legion record of message 2058 (the bytes after its action).
    enum { LEGION_RECORD_SIZE = 256 };
    void SetLegionRecord(const BYTE* pRecord) { StoreLegion(m_ucLegion[0], pRecord); }
    void SetLegionRecord2(const BYTE* pRecord) { StoreLegion(m_ucLegion[1], pRecord); }
    const BYTE* GetLegionRecord(int nWhich) const { return m_ucLegion[nWhich == 0 ? 0 : 1]; }
    // Asks for the corps posts again (string action 118 with the text).
    void SendCorpsQuery2(const char* pszText) { SendCorpsQuery(pszText); }
    // The corps records of string action 117: three texts and a value. An
    // update replaces the record of the same first text (or adds it).
    enum { MAX_RECORDS = 256, MAX_POSTS = 1000 };
    struct CCorpsRecord {
        std::string strText[3];
        DWORD dwValue = 0;
    };
    void AddRecord(const CCorpsRecord& record) {
        if (m_vecRecord.size() < MAX_RECORDS) m_vecRecord.push_back(record);
    }
    void UpdateRecord(const CCorpsRecord& record) {
        for (CCorpsRecord& kept : m_vecRecord)
            if (kept.strText[0] == record.strText[0]) {
                kept = record;
                return;
            }
        AddRecord(record);
    }
    const std::vector<CCorpsRecord>& GetRecords() const { return m_vecRecord; }
    // The posts of the own syndicate (0) and of another one (1), string
    // action 118: kind, value a, value b; sorted by kind.
    struct CCorpsPost {
        WORD usKind;
        WORD usA;
        WORD usB;
    };
    void ResetOwnPosts() { m_vecPost[0].clear(); }
    void ResetOtherPosts() { m_vecPost[1].clear(); }
    void AddOwnPost(const CCorpsPost& post) { AddPost(0, post); }
    void AddOtherPost(const CCorpsPost& post) { AddPost(1, post); }
    void SortOwnPosts() { SortPosts(0); }
    void SortOtherPosts() { SortPosts(1); }
    const std::vector<CCorpsPost>& GetPosts(int nWhose) const { return m_vecPost[nWhose == 0 ? 0 : 1]; }

private:
    void AddPost(int nWhose, const CCorpsPost& post) {
        if (m_vecPost[nWhose].size() < MAX_POSTS) m_vecPost[nWhose].push_back(post);
    }
    void SortPosts(int nWhose);
    std::vector<CCorpsRecord> m_vecRecord;
    std::vector<CCorpsPost> m_vecPost[2];
    static void StoreLegion(BYTE* pTo, const BYTE* pRecord) {
        for (int i = 0; i < LEGION_RECORD_SIZE; ++i) pTo[i] = pRecord ? pRecord[i] : 0;
    }
    BYTE m_ucLegion[2][LEGION_RECORD_SIZE] = {};
    int m_nRecordFlag = 0;
    int m_nLegionRefreshes = 0;
    int m_nQueryFlag = 0;
    int m_nResets = 0;
    int m_nTotemState = 0;
    int m_nTotemValue = 0;
    bool m_bTotemFlag = false;
};

inline CCorpsManager* GetCorpsManager() {
    static CCorpsManager s_objMgr;
    return &s_objMgr;
}
