// Level limits of features ("ini/LevelData.dat"): sections "ROLE" (the hero)
// and "PET" (creatures) of key=value levels, read once.
#pragma once

#include <map>
#include <string>
#include <vector>

class CLevelData {
public:
    enum { MAX_NAME = 255, MIN_LEVEL = -150, MAX_LEVEL = 150 };

    // Loads the file from the client folder; a missing file leaves the table empty.
    CLevelData();
    virtual ~CLevelData() = default;

    // Writes the level of the key through pLevel when the table has it within
    // -150..150; the last matching section wins. Otherwise pLevel keeps the
    // caller's default.
    void GetLevel(const char* szSection, const char* szKey, int* pLevel) const;

private:
    struct Record {
        int nIndex;
        std::string strName;
        std::map<std::string, int, std::less<>> mapValues;  // found by a plain text, nothing copied
    };

    void Load(const char* pszPath);

    std::vector<Record> m_vecRecords;
};

// The client's one table, loaded once by the start-up (or by a use before it).
CLevelData& GetLevelData();
