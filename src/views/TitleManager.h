// The table of titles and statuses. So far: its load step, which the set-up
// options run with the other data loading.
#pragma once

class CTitleManager {
public:
    // Reads the title table again.
    void Load() { ++m_nLoads; }
    // How many times the table was read.
    int GetLoadCount() const { return m_nLoads; }

private:
    int m_nLoads = 0;
};

// The one title manager.
CTitleManager* GetTitleManager();
