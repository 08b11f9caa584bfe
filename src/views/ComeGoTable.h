// The catalogue of arrival and departure shows of "./ini/SpecialComeGo.ini".
// So far: its load step, which the set-up options run with the other data
// loading, and the request to show an entry.
#pragma once

#include "platform/core/Types.h"

class CSpecialComeGoTable {
public:
    // Reads the catalogue again.
    void Load() { ++m_nLoads; }
    // How many times the catalogue was read.
    int GetLoadCount() const { return m_nLoads; }
    // Asks the server to show the catalogue's entry of that key (string
    // action 415 with "key 0").
    BOOL RequestShow(int nKey);

private:
    int m_nLoads = 0;
};

// The one table object.
CSpecialComeGoTable* GetSpecialComeGoTable();
