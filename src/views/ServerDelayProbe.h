// The server delay probe. So far: the open target-pick request it keeps.
#pragma once

#include "network/TargetPickRequest.h"

class CServerDelayProbe {
public:
    CServerDelayProbe() { m_targetPick.Clear(); }
    virtual ~CServerDelayProbe() = default;
    CServerDelayProbe(const CServerDelayProbe&) = delete;
    CServerDelayProbe& operator=(const CServerDelayProbe&) = delete;

    CTargetPickRequest& GetTargetPickRequest() { return m_targetPick; }

private:
    CTargetPickRequest m_targetPick;
};

// The singleton, created on first use.
CServerDelayProbe* GetServerDelayProbe();
