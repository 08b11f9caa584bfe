// The main panel. So far: its mode, which the account login step sets to 0.
#pragma once

class CDlgMain {
public:
    CDlgMain() = default;
    virtual ~CDlgMain() = default;
    CDlgMain(const CDlgMain&) = delete;
    CDlgMain& operator=(const CDlgMain&) = delete;

    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }

private:
    int m_nMode = 0;
};

// The main window's main panel.
CDlgMain& GetDlgMain();
