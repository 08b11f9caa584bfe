// The catalogue of arrival and departure shows of "./ini/SpecialComeGo.ini".
// So far: its load step, which the set-up options run with the other data loading.
#pragma once

class CSpecialComeGoTable {
public:
    // Reads the catalogue again.
    void Load() { ++m_nLoads; }
    // How many times the catalogue was read.
    int GetLoadCount() const { return m_nLoads; }

private:
    int m_nLoads = 0;
};

// The one table object.
CSpecialComeGoTable* GetSpecialComeGoTable();
