// What the client knows of the posts of the hero's syndicate and of one other
// syndicate, the syndicate totem, and the queue of notices the syndicate job
// dialog shows one at a time: sign in for a job, hand in an item, apply for a
// higher post, read a message.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/Types.h"

class CCorpsManager {
public:
    struct CRankRecord {
        WORD usRank = 0;
        int nCurrent = 0;
        int nMaximum = 0;  // 0: unlimited
    };
    struct CTextRecord {
        std::string strText[3];
        int nNumber = 0;
    };
    // The 28-byte job record of message 2058, kept as it came.
    struct CJobRecord {
        DWORD idItem = 0;
        DWORD dwUnused1 = 0;
        int nAmount = 0;
        BYTE ucSignIn = 0;
        BYTE ucDone = 0;
        WORD usPad1 = 0;
        DWORD dwUnused2 = 0;
        int nValue = 0;
        WORD usRank = 0;
        WORD usPad2 = 0;
    };
    struct CPromotion {
        WORD usRank = 0;
        std::string strTitle;
        std::string strRankTitle;
    };
    struct CNotice {
        int nKind;
        int nValue;
    };
    enum {
        NOTICE_TOTEM = 0,
        NOTICE_PROMOTION = 1,
        NOTICE_SIGNED_JOB = 2,
        NOTICE_NEW_JOB = 3,
        NOTICE_TEXT = 4,
        NOTICE_TOTEM_STATE1 = 5,
        NOTICE_TOTEM_STATE2 = 6,
        NOTICE_TOTEM_LOW = 7
    };
    // A flood of records from the server stops here.
    enum { MAX_RECORDS = 1000 };

    virtual BOOL RebuildNotices();
    virtual void AddJobWithNotice(const CJobRecord* pJob);
    virtual void Reset();
    virtual void SetLoaded(bool bLoaded) { m_bLoaded = bLoaded; }
    virtual bool IsLoaded() const { return m_bLoaded; }
    virtual BOOL PostNextNotice();
    virtual bool IsNoticeQueueEmpty() const { return m_deqNotice.empty(); }
    virtual void ClearNotices() { m_deqNotice.clear(); }
    virtual void ClearOwnRanks() { m_vecOwnRank.clear(); }
    virtual int GetOwnRankAmount() const { return static_cast<int>(m_vecOwnRank.size()); }
    virtual void AddOwnRank(const CRankRecord& rank) { Append(m_vecOwnRank, rank); }
    virtual const CRankRecord* GetOwnRank(int nIndex) const { return At(m_vecOwnRank, nIndex); }
    // List 0: the own ranks, 690 also matching 650, 590 any of 590-597 and
    // 490 any of 490-497; list 1: the other ranks, exactly.
    virtual bool HasRank(WORD usRank, int nList) const;
    virtual void SendCorpsQuery(const char* pszSynName);
    virtual bool HasOwnRanks() const { return !m_vecOwnRank.empty(); }
    virtual void SortOwnRanks() { SortRanks(m_vecOwnRank); }
    virtual void SendCorpsQuery2(const char* pszSynName);
    virtual void AddOtherRank(const CRankRecord& rank) { Append(m_vecOtherRank, rank); }
    virtual void SortOtherRanks() { SortRanks(m_vecOtherRank); }
    virtual int GetTotemValue() const { return m_nTotemValue; }
    virtual void SetTotemValue(int nValue) { m_nTotemValue = nValue; }
    virtual void SetTotemFlag(bool bFlag) { m_bTotemFlag = bFlag; }
    virtual bool GetTotemFlag() const { return m_bTotemFlag; }
    virtual void ClearTextRecords() { m_vecText.clear(); }
    virtual int GetTextRecordAmount() const { return static_cast<int>(m_vecText.size()); }
    virtual void AddTextRecord(const CTextRecord& text) { Append(m_vecText, text); }
    virtual void AddTextRecordWithNotice(const CTextRecord& text);
    virtual const CTextRecord* GetTextRecord(int nIndex) const { return At(m_vecText, nIndex); }
    virtual void SetTotemState(int nState) { m_nTotemState = nState; }
    virtual int GetTotemState() const { return m_nTotemState; }
    virtual void OnJobDone(DWORD idItem);
    virtual void AddJob(const CJobRecord* pJob);
    virtual const CJobRecord* GetJob(int nIndex) const;
    virtual void CheckPromotionNotice();
    virtual int GetPromotionAmount() const { return static_cast<int>(m_vecPromotion.size()); }
    virtual void AddPromotion(const CPromotion& promotion) { Append(m_vecPromotion, promotion); }
    virtual bool CheckPromotion(int* pIndex);
    virtual const CPromotion* GetPromotion(int nIndex) const { return At(m_vecPromotion, nIndex); }
    virtual ~CCorpsManager() = default;

    int GetOtherRankAmount() const { return static_cast<int>(m_vecOtherRank.size()); }
    const CRankRecord* GetOtherRank(int nIndex) const { return At(m_vecOtherRank, nIndex); }
    int GetJobAmount() const { return static_cast<int>(m_deqJob.size()); }
    const std::deque<CNotice>& GetNotices() const { return m_deqNotice; }

private:
    template <class T>
    static void Append(std::vector<T>& vec, const T& value) {
        if (vec.size() < MAX_RECORDS) vec.push_back(value);
    }
    template <class T>
    static const T* At(const std::vector<T>& vec, int nIndex) {
        return nIndex >= 0 && nIndex < static_cast<int>(vec.size()) ? &vec[static_cast<size_t>(nIndex)] : nullptr;
    }
    static void SortRanks(std::vector<CRankRecord>& vec);
    bool HoldsJob(DWORD idItem) const;
    // The job's notice by its flags; nMinRank is the rank a new job needs.
    void QueueJobNotice(int nIndex, int nMinRank);
    static void PostTextLine(const CTextRecord& text);
    void Queue(int nKind, int nValue) { m_deqNotice.push_back({nKind, nValue}); }

    int m_nTotemValue = 0;
    bool m_bLoaded = false;
    bool m_bTotemFlag = false;
    std::vector<CRankRecord> m_vecOwnRank;
    std::vector<CRankRecord> m_vecOtherRank;
    std::vector<CTextRecord> m_vecText;
    std::deque<CNotice> m_deqNotice;
    int m_nTotemState = 0;
    std::deque<CJobRecord> m_deqJob;
    std::vector<CPromotion> m_vecPromotion;
};

CCorpsManager* GetCorpsManager();
