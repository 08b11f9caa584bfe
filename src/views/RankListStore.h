// The ranking pages the server sends one page at a time, kept by page key
// until cleared, so that paging back asks only for pages not yet received.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Types.h"

struct RankListEntry {
    int nRank;
    std::string strName;
    std::string strOwner;
    int nValue;
    int nScore;
};

class IRankListStore {
public:
    virtual ~IRankListStore() = default;
    // Stores the rows under the key unless the key is stored already.
    virtual void Add(int nPageKey, const std::vector<RankListEntry>& vecRows) = 0;
    // Null for a negative or unknown key or an index outside the rows.
    virtual const RankListEntry* GetEntry(int nPageKey, int nIndex) const = 0;
    virtual int GetCount(int nPageKey) const = 0;
    virtual BOOL HasPage(int nPageKey) const = 0;
    virtual void Clear() = 0;
};

class CRankListStore : public IRankListStore {
public:
    void Add(int nPageKey, const std::vector<RankListEntry>& vecRows) override;
    const RankListEntry* GetEntry(int nPageKey, int nIndex) const override;
    int GetCount(int nPageKey) const override;
    BOOL HasPage(int nPageKey) const override;
    void Clear() override { m_mapPage.clear(); }

private:
    const std::vector<RankListEntry>* FindPage(int nPageKey) const;
    std::map<int, std::vector<RankListEntry>> m_mapPage;
};

IRankListStore* GetRankListStore();
