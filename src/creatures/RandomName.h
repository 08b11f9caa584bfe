// Random creature names: first and second parts of a category read from
// "ini/BestionRandomName.ini" on first use.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Types.h"

class CRandomName {
public:
    CRandomName() = default;
    // A composed name of the category, always terminated inside the buffer.
    virtual void GetName(int nCategory, char* pszBuf, int nLen);
    virtual ~CRandomName() = default;
    // Reads the file once; a missing file is logged and tried again later.
    void Load();

    struct CPart {
        DWORD dwBits;  // 1 first part, 2 second part, 3 both
        std::string strText;
        BYTE ucWhole;  // 1: a whole name, never extended
    };
    const std::vector<CPart>* GetParts(int nCategory) const;

private:
    const CPart* Pick(int nCategory, DWORD dwBit) const;
    const CPart* PickOrCommon(int nCategory, DWORD dwBit) const;

    int m_bLoaded = 0;
    std::map<int, std::vector<CPart>> m_mapParts;
    std::string m_strWork;
};

CRandomName* GetRandomNameGenerator();
