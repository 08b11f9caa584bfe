// What a test tells the test server: accounts and their passwords, the
// answers of the key and bind-check servers, the hand-over, dead ports.
#pragma once

#include <map>
#include <set>
#include <string>

#include "PasswordStore.h"

namespace testserver {

struct AccountScript {
    unsigned id = 0;
    unsigned bindResult = 3;  // the bind check's answer: 0 bound (with bindData), 7, other
    unsigned bindData = 0;
    bool hasProtect = false;
    unsigned protectCode = 0;
    bool hasBoundCode = false;
    unsigned boundCode = 0;
    std::string marks;         // 15 characters '0'/'1'; empty: all 0
    std::string relay = "1055";  // 1055, 1057 or "refuse"
    unsigned refuseCode = 0;
};

// The hero the game server hands over and the map it enters.
struct HeroScript {
    std::string name = "Hero";
    unsigned id = 1000123;
    unsigned look = 1005;
    unsigned level = 1;
    unsigned map = 1001;
    unsigned x = 10;
    unsigned y = 12;
    unsigned dir = 3;
    unsigned serverTime = 1700000000;
    unsigned zone = 0;
};

struct Script {
    std::string picKey = "Pk+1/2=";
    unsigned seed = 20240307;
    std::string serverKey;       // expected in every request (empty: any)
    std::string version;         // expected version word of 1095 and 1097 (empty: any)
    int x7m = 1;                 // 1: the block holds key codes, 0: characters
    unsigned gameKey = 0x5EED1234;
    unsigned serverNo = 3;
    std::set<std::string> dead;  // "key", "bind", "account", "game"
    std::map<std::string, AccountScript> accounts;
    PasswordStore passwords;
    HeroScript hero;
};

// Reads the script file; the plain passwords in it are hashed and wiped at once.
// False with a reason for a line it does not understand.
bool ReadScript(const std::string& path, Script& script, std::string& error);

}  // namespace testserver
