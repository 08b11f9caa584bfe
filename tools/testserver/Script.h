// What a test tells the test server: accounts and their passwords, the
// answers of the key and bind-check servers, the hand-over, dead ports.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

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
    // The account has no character yet: the game server answers "NEW_ROLE"
    // and the registration (1001) makes the script's hero with its names and look.
    bool newRole = false;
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
    // The hero's gold, magic stones and tokens.
    unsigned money = 0;
    unsigned stones = 0;
    unsigned tokens = 0;
    // How many creatures the hero may have out or attached at once.
    unsigned creatureLimit = 0;
    // Life and mana, now and most (no most mana: none sent), the profession
    // code and the skill points.
    unsigned life = 100, maxLife = 100, mana = 50, maxMana = 0;
    unsigned profession = 0;
    unsigned skillPoints = 0;
    // The hero's experience towards its next level.
    unsigned long long experience = 0;
    // The hero's battle value (0: none sent).
    unsigned battleValue = 0;
    // The hero's skills: magic type, level and experience.
    struct Skill {
        unsigned type = 0, level = 0, exp = 0;
    };
    std::vector<Skill> skills;
    // The hero's settings texts the game server keeps: [1] the item quick
    // bar, [2] the skill quick bar ([0] unused).
    std::string settings[3];
};

// A role of the demo world: a player (1014) that walks its route, one step
// each time the hero steps, or a non-player character (2030) that stands.
struct RoleStep {
    unsigned dir = 0;
    unsigned mode = 0;  // below 20 a walk, 20 and above a run
};

struct RoleScript {
    unsigned id = 0;
    std::string name;
    unsigned look = 0;
    unsigned x = 0;
    unsigned y = 0;
    unsigned dir = 0;
    bool npc = false;
    unsigned kind = 0;            // non-player characters: their kind
    std::vector<RoleStep> route;  // players: repeated from the start
    // Players: after this many steps the next one goes 19 cells east of the
    // hero's last confirmed cell, out of its view (0: never).
    unsigned leaveAfter = 0;
};

// A line a role says once it has taken its first step.
struct SayScript {
    unsigned id = 0;
    unsigned channel = 2007;
    std::string words;
};

// A timed quiz question sent once the world's roles are shown.
struct QuizScript {
    unsigned id = 0;
    unsigned seconds = 0;
    std::string question;
    std::string answers;  // the four answers, separated by blanks
};

// A ranked player of the fame hall: rank 1 to 1000.
struct FameScript {
    unsigned rank = 0;
    unsigned id = 0;
    std::string name;
    unsigned power = 0;
};

// A creature or egg kept in the hero's creature depot: the depot's store
// answer lists them.
struct StoredCreatureScript {
    unsigned id = 0;
    unsigned type = 0;
    std::string name;
    unsigned level = 1;  // the hero's own bestions only
};

// A creature the counsellor candidates list: its item, type, star value and name.
struct CandidateScript {
    unsigned id = 0;
    unsigned type = 0;
    unsigned star = 0;
    std::string name;
};

// An egg keeper: the answer of its talk that opens the batch hatching store
// of that capacity.
struct HatchKeeperScript {
    unsigned npc = 0;
    unsigned option = 0;
    unsigned capacity = 0;
};

// A friend of the hero (the friend list after the map is entered) and the
// details that answer the client's question about it.
struct FriendScript {
    unsigned id = 0;
    std::string name;
    unsigned look = 0;
    unsigned online = 0;
    unsigned level = 1;
    std::string family;
    unsigned power = 0;
};

// A chat friend of the hero (a relation record, sent once the map is
// entered): a friend request to it is allowed once its friendliness reaches
// 300.
struct ChatFriendScript {
    unsigned id = 0;
    std::string name;
    unsigned look = 0;
    unsigned online = 0;
    unsigned friendliness = 0;
};

// A line of a non-player character's talk (task-dialog lines, 2032): a
// speech line (option 0) or an answer option with its index.
struct TalkScript {
    unsigned npc = 0;
    unsigned option = 0;
    std::string text;
};

// The task (1146) that an answer option of a character's talk gives the hero.
struct TaskGiftScript {
    unsigned npc = 0;
    unsigned option = 0;
    unsigned task = 0;
};

// A non-player character's shop: the answer of its talk that opens it (the
// server asks the client to open window 1, the shop of the character talked
// to) and its stock, the item types with their prices in gold. The client's
// "ini/Shop.dat" lists the same types under the character's id.
struct ShopScript {
    unsigned npc = 0;
    unsigned option = 0;
};
struct StockScript {
    unsigned npc = 0;
    unsigned type = 0;
    unsigned price = 0;
};

// The player who takes up a trade the hero asks for, and what it offers.
struct TraderScript {
    unsigned id = 0;
    unsigned money = 0;
    unsigned stones = 0;
};

// A goods of the item mall as the server sells it: its item type and its
// price in magic stones.
struct GoodsScript {
    unsigned type = 0;
    unsigned price = 0;
};

// A ware of a player's booth (a role of kind 34 of the script's characters):
// its item type and its price in gold.
struct WareScript {
    unsigned booth = 0;
    unsigned type = 0;
    unsigned price = 0;
};

// An item the hero wears when it enters the world: its equipment position
// (1 to 12), its item type, and its growth value and linked type (0: none).
struct WornScript {
    unsigned position = 0;
    unsigned type = 0;
    unsigned growth = 0;
    unsigned linked = 0;
};

// A monster of the demo world (id 400001 to 599999) of a monster type of the
// client's role data that stands where the script puts it: each of the
// hero's swings takes `hit` of its life; at 0 it dies and leaves an item of
// type `drop` on its cell for the hero to pick up.
struct MonsterScript {
    unsigned id = 0;
    std::string name;
    unsigned type = 0;
    unsigned look = 0;
    unsigned x = 0, y = 0;
    unsigned life = 0;
    unsigned hit = 0;
    unsigned drop = 0;
    unsigned level = 1;
};

// A team mission open for sign-up: its key, mission type (client table 55),
// instance (table 80), the seconds between its departures, the players
// already signed up and its fastest completion in milliseconds.
struct MissionScript {
    unsigned key = 0;
    unsigned type = 0;
    unsigned instance = 0;
    unsigned seconds = 0;
    unsigned signedUp = 0;
    unsigned fastest = 0;
};

// A scripted player's seat in a mission and what its seat detail shows.
struct MissionSeatScript {
    unsigned key = 0;
    unsigned player = 0;
    unsigned seat = 0;
    unsigned vip = 0;
    unsigned level = 1;
    unsigned power = 0;
    std::string legion;
    std::string family;
};

// The hero's syndicate, sent once the map is entered (id 0: none): its name,
// the hero's rank in it, its level, fund and leader.
struct SyndicateScript {
    unsigned id = 0;
    std::string name;
    unsigned rank = 0;
    unsigned level = 1;
    unsigned long long fund = 0;
    std::string leader;
};

// A member of the hero's syndicate, listed ten a page for the members tab.
struct SynMemberScript {
    unsigned id = 0;
    std::string name;
    unsigned rank = 0;
    unsigned online = 0;
    unsigned level = 1;
};

// An entry of the syndicate's contribution ranking, ten a page: the same
// entries answer every contribution kind.
struct SynRankScript {
    std::string name;
    unsigned rank = 0;
    unsigned contribution = 0;
};

// The hero's family (id 0: none): its name, the hero's family rank, its
// leader, fame and level.
struct FamilyScript {
    unsigned id = 0;
    std::string name;
    unsigned rank = 0;
    std::string leader;
    unsigned fame = 0;
    unsigned level = 1;
};

// The map the hero's family may challenge (map 0: none): the id and name of
// the family that holds it, and the challenge fee.
struct OccupationScript {
    unsigned map = 0;
    unsigned occupierId = 0;
    std::string occupier;
    unsigned fee = 0;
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
    // The hero of the account the script names first; every other account
    // plays a hero of its own, made from this one.
    HeroScript hero;
    std::string heroAccount;
    // The game server offers the hero (1053) and waits for the client's
    // choice before it sends the hero's data.
    bool offerHero = false;
    unsigned offerLevel = 1;
    unsigned offerProfession = 10;
    // Where a server breaks the login: "account" (the account server's
    // answer) or "game" (the game server's login answer). A cut closes the
    // connection there, a malformed point answers a packet of a bad size.
    // A cut "fight" closes the game connection after the first hit.
    std::string cut;
    std::string malformed;
    std::vector<RoleScript> roles;
    std::vector<SayScript> says;
    std::vector<QuizScript> quizzes;
    std::vector<FameScript> fame;
    std::vector<StoredCreatureScript> depot;
    std::vector<StoredCreatureScript> bestions;  // the hero's own, on entering
    std::vector<CandidateScript> candidates;
    std::vector<HatchKeeperScript> hatchKeepers;
    std::vector<StoredCreatureScript> eggStore;
    std::vector<FriendScript> friends;
    std::vector<ChatFriendScript> chatFriends;
    // The player who accepts the hero's friend request, and its level.
    unsigned befriend = 0;
    unsigned befriendLevel = 1;
    std::vector<TalkScript> talks;
    std::vector<TaskGiftScript> taskGifts;
    // The player who joins the team the hero creates (0: the creation is
    // only logged).
    unsigned teamMate = 0;
    std::vector<TraderScript> traders;
    std::vector<GoodsScript> goods;
    std::vector<WareScript> wares;
    std::vector<ShopScript> shops;
    std::vector<StockScript> stock;
    // What the server refuses: "ware" (a booth's ware is sold out), "team"
    // (the team mate declines), "task" (the task is not given), "shop" (the
    // shop's goods are out of stock), "talk" (a talk line goes to nobody,
    // its speaker neither).
    std::set<std::string> refused;
    std::vector<WornScript> worn;
    std::vector<unsigned> carried;  // item types in the hero's bag on entering
    std::vector<MonsterScript> monsters;
    std::vector<MissionScript> missions;
    std::vector<MissionSeatScript> missionSeats;
    SyndicateScript syndicate;
    std::vector<SynMemberScript> synMembers;
    std::vector<SynRankScript> synRanking;
    FamilyScript family;
    OccupationScript occupation;
};

// Reads the script file; the plain passwords in it are hashed and wiped at once.
// False with a reason for a line it does not understand.
bool ReadScript(const std::string& path, Script& script, std::string& error);

}  // namespace testserver
