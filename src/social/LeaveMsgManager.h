// The leave-messages other players left for the hero, in arrival order; the
// newest one answers the talk line that tells about it with a partner entry
// for the chat partner library.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/core/Types.h"

// One leave-message: who left it and the words.
struct CLeaveMsgRecord {
    std::string strSender;
    std::string strWords;

    // What the chat partner library is told about the record.
    struct PartnerEntry {
        std::string strSender;
        std::string strReceiver;
        std::string strText;
        DWORD dwExtra;
        int nKind;
    };
    PartnerEntry MakePartnerEntry(const char* pszReceiver, DWORD dwExtra, int nKind) const;
};

class CLeaveMsgManager {
public:
    // The number of unread leave-messages.
    int GetAmount() const { return static_cast<int>(m_vecRecord.size()); }
    void Add(const char* pszSender) { m_vecRecord.push_back(CLeaveMsgRecord{pszSender ? pszSender : "", ""}); }
    void AddRecord(const CLeaveMsgRecord& record) { m_vecRecord.push_back(record); }
    // The record that came last, or null.
    const CLeaveMsgRecord* GetNewestRecord() const { return m_vecRecord.empty() ? nullptr : &m_vecRecord.back(); }
    void Clear() { m_vecRecord.clear(); }
    // A leave-message the hero is about to send: two non-empty texts.
    void SetPending(const char* pszName, const char* pszWords);
    // Non-zero when the name is a known friend, contact or relation.
    int IsKnownName(const char* pszName) const {
        return pszName && m_setKnown.count(pszName) ? 1 : 0;
    }
    void AddKnownName(const char* pszName) {
        if (pszName)
            m_setKnown.insert(pszName);
    }

private:
    std::vector<CLeaveMsgRecord> m_vecRecord;
    std::string m_strPendingName;
    std::string m_strPendingWords;
    std::set<std::string> m_setKnown;
};

CLeaveMsgManager* GetLeaveMsgManager();
