// A connection of the test server: its link, its cipher, the bytes not yet
// handled and, on the game link, the login's stage and the hero it plays.
#pragma once

#include <unistd.h>

#include <cstring>
#include <string>

#include "TestServer.h"
#include "login/LoginKeyTable.h"
#include "network/PacketCipher.h"

namespace testserver {

struct TestServer::Connection {
    Role role;
    int fd = -1;
    CPacketCipher* pSend = nullptr;
    CPacketCipher* pRecv = nullptr;
    std::string in;  // deciphered bytes not yet handled
    // Account link: the key table of the seed sent; the hand-over's steps seen.
    BYTE keyTable[LOGIN_KEY_TABLE_SIZE] = {};
    bool bConnectInfo = false;
    // Game link: 0 waits for the login, 1 for the "res.dat" report, 2 the
    // world, 3 for the choice of the offered character.
    int nGameStage = 0;
    // The character the hero talks to (0: none).
    unsigned idTalkNpc = 0;
    // The game login's hand-over, its account and the hero it plays.
    unsigned idHandOver = 0;
    std::string account;
    HeroState hero;

    ~Connection() {
        if (fd >= 0) ::close(fd);
        if (pSend) pSend->Release();
        if (pRecv) pRecv->Release();
        std::memset(keyTable, 0, sizeof keyTable);
    }
};

}  // namespace testserver
