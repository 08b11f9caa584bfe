// The login window's server list: groups of servers, each server with the
// addresses of its account, picture-key and bind-check servers.
#pragma once

#include <deque>
#include <list>

#include "platform/core/Types.h"

struct CServerEntry {
    int index = 0;
    char szServer[64] = "";
    char szServerName[64] = "";
    char szIp[32] = "";
    char szKeyIp[32] = "";
    char szBindIp[32] = "";
    int nMinDelay = 0;
};

struct CServerGroup {
    int index = 0;
    char name[64] = "";
    std::deque<CServerEntry> servers;
};

using CServerGroupList = std::list<CServerGroup>;

// Reads the groups of a server list file (mode 0 plain, 1 scrambled) after
// those in the list. FALSE when the file cannot be read.
BOOL ReadServerListFile(const char* pszPath, int nMode, CServerGroupList& groups);
