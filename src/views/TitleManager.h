// The table of every title and status from "./ini/Title.ini": titles 1..n and
// the special titles 1001..1008 (kind 1), statuses 1..m with their values
// (kind 2).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

struct TitleRecord {
    std::string strName;
    std::string strIntro;
    int nId = 0;
    int nValue = 0;
    int nKind = 0;
};

class CTitleManager {
public:
    enum { KIND_TITLE = 1, KIND_STATUS = 2 };
    CTitleManager() { m_vecRecord.reserve(256); }

    // Clears and reads the table again; a file that cannot be opened leaves
    // the table as it was.
    void Load();
    void Clear();
    // Kind 1 titles, 2 statuses, anything else titles then statuses; "" for
    // an unknown id.
    const char* GetTitleName(int nId, int nKind) const;
    const TitleRecord* GetTitleRecord(int nId, int nKind) const;
    // How many times the table was read.
    int GetLoadCount() const { return m_nLoads; }

private:
    using Key = std::pair<int, int>;
    void AddRecord(const TitleRecord& rec);

    std::map<std::string, int> m_mapTitleByName;
    std::map<std::string, int> m_mapStatusByName;
    std::map<Key, int> m_mapTitleById;
    std::map<Key, int> m_mapStatusById;
    std::map<Key, int> m_mapStatusByValue;
    std::vector<TitleRecord> m_vecRecord;
    int m_nLoads = 0;
};

// The one title manager.
CTitleManager* GetTitleManager();
