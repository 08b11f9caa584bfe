// The queued complaint records the server sent; they are shown one at a time.
#pragma once

#include <deque>
#include <string>

class CComplaintList {
public:
    void AddRecord(const std::string& strRecord) { m_deqRecord.push_back(strRecord); }
    int GetAmount() const { return static_cast<int>(m_deqRecord.size()); }
    // Shows the next queued record (command 1903); nothing when none is queued.
    void ShowNextRecord();
    const std::string& GetShown() const { return m_strShown; }

private:
    std::deque<std::string> m_deqRecord;
    std::string m_strShown;
};

CComplaintList* GetComplaintList();
