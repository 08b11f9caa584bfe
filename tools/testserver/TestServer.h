// The loopback login server: a key server, a bind-check server, an account
// server and a game server's login, each on its own ephemeral port of
// 127.0.0.1, speaking the client's framing and cipher.
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Script.h"

class CMsgReader;
class CPacketCipher;

namespace testserver {

enum class Role { KEY, BIND, ACCOUNT, GAME };

// A hero in the world, one a game connection: who it is, where it stands,
// what it carries, and the demo world as this hero meets it (the scripted
// roles walk with its steps, its own wolf, booths and missions), so that
// each hero's fights and purchases are settled apart.
struct HeroState {
    HeroScript script;
    bool inWorld = false;  // the map entered: the other heroes see it
    // The hero's cell as the server last confirmed it, and its direction.
    unsigned x = 0, y = 0, dir = 0;
    // The hero's purse as the server keeps it.
    unsigned money = 0, stones = 0;
    // The map the hero's family has applied to challenge (0: none).
    unsigned challengedMap = 0;
    // The open trade: the trader and what the hero offered.
    const TraderScript* pTrader = nullptr;
    unsigned tradeMoney = 0, tradeStones = 0;
    // The roles of the demo world where they stand now, and the step of the
    // route each takes next.
    struct LiveRole {
        RoleScript script;
        size_t nextStep = 0;
        unsigned steps = 0;
        bool left = false;  // stepped out of view: no more steps
    };
    std::vector<LiveRole> roles;
    std::vector<RoleScript> npcs;
    // The monsters as they stand: their life and the drop left on the ground.
    struct LiveMonster {
        MonsterScript script;
        unsigned life = 0;
        unsigned idDrop = 0;
    };
    std::vector<LiveMonster> monsters;
    // The booths' wares with the ids they were given, until they are sold.
    struct LiveWare {
        WareScript script;
        unsigned id = 0;
        bool sold = false;
    };
    std::vector<LiveWare> wares;
    // The items the server put into the hero's bag: id and item type.
    std::map<unsigned, unsigned> items;
    // The stored scores the transforms gave the hero's bestions.
    std::map<unsigned, unsigned> bestionScores;
    // The first mission list query (the missions' clock), and the mission
    // and seat the hero holds (0: none).
    long missionClock = 0;
    unsigned mission = 0;
    unsigned seat = 0;
};

class TestServer {
public:
    TestServer(Script& script, FILE* pLog);
    ~TestServer();

    // Opens the listeners (a dead one gets a port that nothing listens on).
    bool Open();
    int Port(Role role) const { return m_ports[static_cast<int>(role)]; }
    // Serves until stdin closes or the end is asked for.
    void Run();

private:
    struct Connection;
    using LiveRole = HeroState::LiveRole;
    using LiveMonster = HeroState::LiveMonster;
    using LiveWare = HeroState::LiveWare;

    void Accept(Role role);
    // FALSE when the connection is to be closed.
    bool Read(Connection& conn);
    bool Handle(Connection& conn, const char* pPacket, int nSize);
    bool HandleKey(Connection& conn, const char* pPacket);
    bool HandleBind(Connection& conn, const char* pPacket);
    bool HandleAccount(Connection& conn, const char* pPacket, int nSize);
    bool HandleAccountRequest(Connection& conn, const char* pPacket, int nSize);
    bool HandleGame(Connection& conn, const char* pPacket, int nSize);
    // The world after the hand-over: the hero's data, the clock and the
    // answers of the login query chain.
    void SendFamePage(Connection& conn, unsigned nPage);
    void AnswerLeave(Connection& conn);
    void HandleSettings(Connection& conn, const char* pPacket, int nSize);
    void SendRecruits(Connection& conn);
    void SendHeroData(Connection& conn);
    bool HandleWorld(Connection& conn, const char* pPacket, int nSize);
    void SendAction(Connection& conn, unsigned idUser, unsigned short usAction, unsigned dwData, unsigned x = 0,
                    unsigned y = 0, unsigned dir = 0);
    // The character offered before the hero's data, and the client's choice.
    void SendHeroOffer(Connection& conn);
    bool HandleChoice(Connection& conn, const char* pPacket, int nSize);
    // An account without a character: "NEW_ROLE", then its registration.
    void SendNewRole(Connection& conn);
    bool HandleRegister(Connection& conn, const char* pPacket, int nSize);
    // The demo world once the hero is in the map: its roles come into view;
    // each of the hero's steps is confirmed and steps every walking role.
    void SendWorldRoles(Connection& conn);
    // A character's talk (2031 action 0) answered with its lines, and the
    // hero's answer (2032 action 101) with the task it gives.
    void SendTalk(Connection& conn, unsigned idNpc);
    void HandleTalkAnswer(Connection& conn, const char* pPacket, int nSize);
    void EchoTalk(Connection& conn, const char* pPacket, int nSize);
    void SendRole(Connection& conn, const RoleScript& role);
    // A role in view (1014) in the hero's map: id, look, cell, direction and
    // name, with the fields of its kind written by `fillKind`.
    std::string PlayerPacket(unsigned id, unsigned look, unsigned x, unsigned y, unsigned dir, const std::string& name,
                             const std::function<void(char*)>& fillKind);
    // The answer to the client's query for a role it does not know.
    bool AnswerRoleQuery(Connection& conn, unsigned idRole);
    void StepRoles(Connection& conn);
    // The hero's friends, a friend's details (2033) and the team the hero
    // creates (1026: the hero leads, the script's team mate joins).
    // The friends (tools/testserver/Friends.cpp): the friend list (1019
    // action 15 a friend) and the chat friends (2250 action 3) once the map
    // is entered, a friend's details (2033), and the friend request (1019
    // action 10) that the `befriend` player accepts with its record.
    void SendFriends(Connection& conn);
    void SendChatFriends(Connection& conn);
    void SendFriendRecord(Connection& conn, unsigned id, unsigned look, unsigned online, unsigned level,
                          const std::string& name);
    void HandleFriendRequest(Connection& conn, const char* pPacket, int nSize);
    void SendFriendDetails(Connection& conn, unsigned idFriend);
    void HandleTeam(Connection& conn, const char* pPacket, int nSize);
    void AnswerHeroStep(Connection& conn, const char* pPacket, int nSize);
    // A trade with a scripted trader (1056): the hero's request opens the
    // window with the trader's offers (3, 8, 12); the hero's agreement is
    // answered with the trader's (10) and the completed trade (4).
    void HandleTrade(Connection& conn, const char* pPacket, int nSize);
    void SendTrade(Connection& conn, unsigned dwData, unsigned short usAction);
    // A purchase of the item mall (1009 action 1): the goods into the bag
    // (1008) and the hero's stones after the price (1017).
    void HandleItem(Connection& conn, const char* pPacket, int nSize);
    // A new item of the hero's (item message 1008, action 1) at a position:
    // an equipment position, or a bag.
    // A new item of the hero; value 36 is its growth, value 40 its linked type.
    void SendNewItem(Connection& conn, unsigned idType, unsigned ucPosition, unsigned dwValue36 = 0,
                     unsigned dwValue40 = 0);
    // A line of the system channel (2005) to the hero: red, a refusal, or in
    // the colour given, a notice of what was done.
    void SendSystemLine(Connection& conn, const char* pszWords, unsigned dwColor = kRefusalColor);
    static constexpr unsigned kRefusalColor = 0xff0000, kNoticeColor = 0xffff00;
    // The name of an item type in the client folder's item table, for the
    // lines that tell what was traded.
    static std::string ItemName(unsigned idType);
    // The name of a non-player character of the world ("" for none).
    std::string NpcName(unsigned idNpc) const;
    // "You <verb> <item name> <preposition> <whom> for <gold> gold.": the
    // notice of a purchase or a sale.
    static std::string TradeLine(const char* pszVerb, unsigned idType, const char* pszPreposition,
                                 const std::string& whom, unsigned nGold);
    // The hero's purse after a change (1017).
    void SendHeroAttrib(Connection& conn, unsigned dwAttrib, unsigned dwValue);
    void SendRoleAttrib(Connection& conn, unsigned idRole, unsigned dwAttrib, unsigned dwValue);
    void SendHeroStones(Connection& conn);
    // The hero's skills (1103 each) and skill points (1017 kind 87).
    void SendHeroSkills(Connection& conn);
    // The hero's battle value as the client reads it, the battle value of
    // data-array action 71 (value 1) for the hero's own id.
    void SendHeroBattleValue(Connection& conn);
    // A data-array message (2036) with its action and values.
    static std::string DataArrayPacket(unsigned char ucAction, const std::vector<unsigned>& values);
    void SendHeroMoney(Connection& conn);
    // A player's booth (a role of kind 34): the hero's look at it (1009
    // action 21) answered with a 1108 a ware, a purchase (1009 action 24)
    // with the ware leaving the booth (action 23), the item in the bag and
    // the hero's gold after the price.
    void OpenBooths();
    // The stall site under a booth (action 9707, answered with 1129): held
    // by the player of the booth's name.
    void SendStallSite(Connection& conn, unsigned idBooth);
    void SendBoothWares(Connection& conn, unsigned idBooth);
    // The hero inspects a player (action 9576, string action 16): the
    // player's equipment (1008 action 4) and the look query's answer.
    const RoleScript* FindPlayer(unsigned idPlayer) const;
    void SendViewedEquipment(Connection& conn, unsigned idPlayer);
    void AnswerLookQuery(Connection& conn, unsigned idPlayer);
    // A creature store query (1117 action 0): the creature depot's list.
    void HandleCreatureStore(Connection& conn, const char* pPacket, int nSize);
    // The hero's own bestions on entering the world, and their call-out
    // (1009 action 31); false for another item action.
    void SendHeroBestions(Connection& conn);
    bool HandleBestionItem(Connection& conn, const CMsgReader& reader, unsigned usAction);
    // The counsellor message: a candidate page (action 1), an appointment (2).
    void HandleCounsellor(Connection& conn, const char* pPacket, int nSize);
    // The data-array message (2036): a transform of the rebirth window
    // (action 242: the keeper, the main and its deputies, all the hero's own
    // bestions) raises the main's stored score and is confirmed (242, 1);
    // any other is refused (242, 0).
    void HandleDataArray(Connection& conn, const char* pPacket, int nSize);
    // The whole list (1117 action 0) of a creature store's records.
    void SendCreatureList(Connection& conn, unsigned idStore, unsigned char ucKind, unsigned nSize,
                          const std::vector<StoredCreatureScript>& items);
    // The egg keeper (tools/testserver/EggKeeper.cpp): its talk answer opens
    // the batch hatching store (action 9836 with the capacity); the egg
    // store's requests (1117 store kind 120): the list, the identification
    // count, an egg identified, the free identification (answered with 1).
    bool OpenHatchOnAnswer(Connection& conn, unsigned idNpc, unsigned nOption);
    void HandleEggStore(Connection& conn, const char* pPacket, int nSize);
    void HandleBoothBuy(Connection& conn, unsigned idWare, unsigned idBooth);
    // A character's shop (tools/testserver/NpcShop.cpp): the talk answer
    // that opens it (TRUE when the answer was the shop's), the purchase
    // (1009 action 1) and the sale (1009 action 2) of its stock for gold;
    // HandleShopItem is FALSE for a request to no shop keeper.
    bool OpenShopOnAnswer(Connection& conn, unsigned idNpc, unsigned nOption);
    bool HandleShopItem(Connection& conn, const CMsgReader& reader, unsigned usAction);
    bool IsShopKeeper(unsigned idNpc) const;
    const StockScript* FindStock(unsigned idNpc, unsigned idType) const;
    void HandleShopBuy(Connection& conn, unsigned idNpc, unsigned idType);
    void HandleShopSell(Connection& conn, unsigned idNpc, unsigned idItem);
    // The monsters (1014) with the world's roles; the hero's swing (1022)
    // answered with the hit, and at the end of its life the kill and a drop
    // (1101); the drop's pick-up (1101) answered with the item in the bag.
    void SendMonsters(Connection& conn);
    // FALSE when the script cuts the connection in the fight.
    bool HandleSwing(Connection& conn, const CMsgReader& reader);
    void HandleGroundItem(Connection& conn, const char* pPacket, int nSize);
    static constexpr unsigned kFirstBagPosition = 50;
    // The combat requests as the server reads them, unscrambled, into the log.
    void LogInteract(const CMsgReader& reader);
    void LogMagicSet(const CMsgReader& reader);
    // The team missions (tools/testserver/Missions.cpp): the list open for
    // sign-up (2221 kind 2), the hero's sign-up and its cancellation (2223),
    // and the seats of the hero's mission (2222 actions 1 and 2).
    void HandleMissionList(Connection& conn, const char* pPacket, int nSize);
    void HandleMissionSignUp(Connection& conn, const char* pPacket, int nSize);
    void HandleMissionSeats(Connection& conn, const char* pPacket, int nSize);
    const MissionScript* FindMission(unsigned idKey) const;
    // The seconds to the mission's next departure.
    unsigned MissionSecondsLeft(const MissionScript& mission);
    unsigned MissionSignedUp(const MissionScript& mission) const;
    // The hero's syndicate and family (tools/testserver/Syndicate.cpp): their
    // records once the map is entered, the syndicate's name (1107 action 6),
    // the syndicate window's member and ranking pages (string actions 11 and
    // 106; FALSE for another string action) and the family's record (2051
    // action 10); the occupation data of the map the family may challenge
    // (2051 action 25), sent again with the family's record once the family
    // applies (action 26).
    void SendHeroSyndicate(Connection& conn);
    void SendOccupation(Connection& conn);
    void SendFamilyRecord(Connection& conn);
    void HandleSyndicate(Connection& conn, const char* pPacket, int nSize);
    bool HandleSynString(Connection& conn, const char* pPacket, int nSize);
    void HandleFamily(Connection& conn, const char* pPacket, int nSize);
    // The heroes of the game connections (tools/testserver/Heroes.cpp): the
    // hero an account plays (the script's for its first account, for any
    // other one of its own, named after the account, on a free cell near the
    // start); a hero entering the map is shown to the others (1014) and they
    // to it, its steps (3005 as a walk of another role), its public talk
    // (to everyone, itself too) and its leaving (action 9624) reach them.
    HeroScript HeroOf(const std::string& account, unsigned idAccount) const;
    std::string HeroPacket(const HeroState& hero);
    void HeroEnters(Connection& conn);
    void HeroLeaves(Connection& conn);
    void RelayStep(Connection& conn, unsigned char ucMode);
    void RelayTalk(Connection& conn, const char* pPacket, int nSize);
    bool AnswerHeroQuery(Connection& conn, unsigned idRole);
    void SendPacket(Connection& conn, const std::string& plain);
    // The scripted break at a point of the login: FALSE closes the connection.
    bool BreakAt(Connection& conn, const char* pszPoint);
    void Log(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));

    Script& m_script;
    FILE* m_pLog;
    int m_listen[4] = {-1, -1, -1, -1};
    int m_ports[4] = {0, 0, 0, 0};
    std::vector<std::unique_ptr<Connection>> m_conns;
    // The hand-overs the account server gave, for the game login to check:
    // the hand-over id and its account.
    std::map<unsigned, std::string> m_handOvers;
    // The id the next item the server makes gets.
    unsigned m_nextItemId = 9000001;
    // The settings texts each account's hero stored, for its next login.
    std::map<std::string, std::map<unsigned, std::string>> m_keptSettings;
    // The hero of the connection being served.
    HeroState* m_pHero = nullptr;
    HeroState& Hero() { return *m_pHero; }
    const HeroState& Hero() const { return *m_pHero; }
};

}  // namespace testserver
