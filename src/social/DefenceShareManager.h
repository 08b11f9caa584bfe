// The defence (and magic defence) a team member shares with the hero: the
// shared values, their sources and the effects and lines that show changes.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CDefenceShareManager {
public:
    BOOL IsEnabled() const { return m_bEnabled; }
    void Enable() { m_bEnabled = TRUE; }
    // Shares and sources back to unknown (-1), with the fall effects first
    // while enabled; answers -1.
    int Reset();
    int GetMagicDefenceShare() const { return m_nMagicShare < 0 ? 0 : m_nMagicShare; }
    int GetDefenceShare() const { return m_nShare < 0 ? 0 : m_nShare; }
    DWORD GetMagicDefenceSource() const { return static_cast<int>(m_idMagicSource) < 0 ? 0 : m_idMagicSource; }
    DWORD GetDefenceSource() const { return static_cast<int>(m_idSource) < 0 ? 0 : m_idSource; }
    const char* GetDefenceSourceName() const { return m_strSourceName.c_str(); }
    const char* GetMagicDefenceSourceName() const { return m_strMagicSourceName.c_str(); }
    // A report of the server: the defence part, then the magic part.
    int Update(DWORD idSource, int nShare, DWORD idMagicSource, int nMagicShare);

private:
    void WriteLine(int nCode);
    int m_nShare = -1;
    int m_nMagicShare = -1;
    DWORD m_idSource = static_cast<DWORD>(-1);
    DWORD m_idMagicSource = static_cast<DWORD>(-1);
    std::string m_strSourceName;
    std::string m_strMagicSourceName;
    BOOL m_bEnabled = FALSE;
};

CDefenceShareManager* GetDefenceShareManager();
