#include "messages/MsgMonsterFace.h"

#include <cstring>

#include "hero/Hero.h"

BOOL CMsgMonsterFace::Create(BYTE ucAction, WORD usValue, DWORD dwValue12, DWORD dwValue16) {
    char buf[SEND_SIZE] = {};
    const WORD usSize = SEND_SIZE, usType = MSG_TYPE;
    const DWORD idHero = g_objHero.GetID();
    std::memcpy(buf, &usSize, 2);
    std::memcpy(buf + 2, &usType, 2);
    std::memcpy(buf + 4, &idHero, 4);
    buf[8] = static_cast<char>(ucAction);
    std::memcpy(buf + 10, &usValue, 2);
    std::memcpy(buf + 12, &dwValue12, 4);
    std::memcpy(buf + 16, &dwValue16, 4);
    return CreateOfType(buf, SEND_SIZE, MSG_TYPE);
}
