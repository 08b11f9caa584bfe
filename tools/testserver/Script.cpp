/*
 * Turns a text script into the Script structure that describes the test server's world, accounts
 * and planned failures. Each line is a verb followed by blank-separated words; the verb picks a
 * branch that reads the words, checks their ranges and stores the result. List entries are built
 * in a local record and appended only when the whole line is good, while single settings are read
 * straight into the script. Reading stops at the first bad line. Line order matters in a few
 * places: the first account becomes the hero's, and a "leave" line needs its player above it.
 */
#include "Script.h"

#include <fstream>
#include <sstream>

namespace testserver {

// Returns false with a message in error when the file does not open or a line is bad. The script
// then still holds what the earlier lines put in, so a caller should not go on with it as if it
// were complete.
bool ReadScript(const std::string& path, Script& script, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the script";
        return false;
    }
    std::string line;
    int nLine = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines and remarks are skipped, so the number in the error is the
        // one a text editor shows.
        ++nLine;
        std::istringstream words(line);
        std::string verb;
        // A blank line yields no verb and is passed over; a verb that was read has at least one
        // character, so verb[0] exists.
        if (!(words >> verb) || verb[0] == '#') continue;
        // The branches clear this when a word is missing, does not parse or is out of range; the
        // check after the chain turns that into the error.
        bool ok = true;
        if (verb == "pickey") {
            ok = static_cast<bool>(words >> script.picKey);
        } else if (verb == "seed") {
            ok = static_cast<bool>(words >> script.seed);
        } else if (verb == "serverkey") {
            ok = static_cast<bool>(words >> script.serverKey);
        } else if (verb == "version") {
            ok = static_cast<bool>(words >> script.version);
        } else if (verb == "x7m") {
            ok = static_cast<bool>(words >> script.x7m);
        } else if (verb == "gamekey") {
            ok = static_cast<bool>(words >> script.gameKey);
        } else if (verb == "serverno") {
            ok = static_cast<bool>(words >> script.serverNo);
        } else if (verb == "dead") {
            std::string what;
            // Unlike "refuse", the word is not held against a list here, so a misspelt one is
            // stored without an error.
            ok = static_cast<bool>(words >> what);
            script.dead.insert(what);
        } else if (verb == "account") {
            std::string name, password;
            unsigned id = 0;
            ok = static_cast<bool>(words >> name >> id >> password);
            if (ok) {
                // A second line for the same name replaces its id and password, but the hero stays
                // with the account named first in the file.
                script.accounts[name].id = id;
                if (script.heroAccount.empty()) script.heroAccount = name;
                // Set can also fail when OpenSSL delivers no random salt or no hash; that too is
                // reported as a line not understood.
                ok = script.passwords.Set(name, password);
            }
            // Done whether or not the line was good, since the password may have been read before
            // a later step failed.
            WipeSecret(password);
        } else if (verb == "hashed") {
            // An account whose password the file keeps only as salt and hash.
            std::string name, salt, hash;
            unsigned id = 0;
            // The salt must be 32 and the hash 64 lower-case hex digits, which SetHashed checks.
            // The two words are what HashedText returns for an account, so its text can be pasted
            // after the name and id.
            ok = static_cast<bool>(words >> name >> id >> salt >> hash);
            if (ok) {
                script.accounts[name].id = id;
                if (script.heroAccount.empty()) script.heroAccount = name;
                ok = script.passwords.SetHashed(name, salt, hash);
            }
        } else if (verb == "bind") {
            std::string name;
            unsigned result = 0, data = 0;
            ok = static_cast<bool>(words >> name >> result >> data);
            // The index makes the account's entry when there is none yet, so this line may stand
            // before or after the "account" line, which sets only the id in it. The same holds for
            // the other verbs that add to an account by name.
            script.accounts[name].bindResult = result;
            script.accounts[name].bindData = data;
        } else if (verb == "protect") {
            std::string name;
            unsigned code = 0;
            ok = static_cast<bool>(words >> name >> code);
            // A flag of its own, so that a code of 0 can be told from having no code at all.
            script.accounts[name].hasProtect = true;
            script.accounts[name].protectCode = code;
        } else if (verb == "boundcode") {
            std::string name;
            unsigned code = 0;
            ok = static_cast<bool>(words >> name >> code);
            script.accounts[name].hasBoundCode = true;
            script.accounts[name].boundCode = code;
        } else if (verb == "newrole") {
            std::string name;
            ok = static_cast<bool>(words >> name);
            script.accounts[name].newRole = true;
        } else if (verb == "marks") {
            std::string name, marks;
            // Exactly 15 characters without blanks; a shorter or longer word fails the line.
            ok = static_cast<bool>(words >> name >> marks) && marks.size() == 15;
            script.accounts[name].marks = marks;
        } else if (verb == "hero") {
            // The name has to be a single word: with a blank in it, its second half would be read
            // as the id and fail the line.
            ok = static_cast<bool>(words >> script.hero.name >> script.hero.id >> script.hero.look >> script.hero.level);
        } else if (verb == "map") {
            ok = static_cast<bool>(words >> script.hero.map >> script.hero.x >> script.hero.y >> script.hero.dir);
        } else if (verb == "quickbar") {
            // quickbar <index 1 or 2> [text]: one of the hero's settings texts.
            unsigned index = 0;
            ok = static_cast<bool>(words >> index) && (index == 1 || index == 2);
            std::string text;
            words >> text;
            // The text may be left out, which sets that setting to an empty string. It is one word
            // of at most 255 bytes, so whatever follows a blank is not taken.
            ok = ok && text.size() <= 255;
            if (ok) script.hero.settings[index] = text;
        } else if (verb == "creaturelimit") {
            // creaturelimit <n>: the creatures the hero may have out at once.
            ok = static_cast<bool>(words >> script.hero.creatureLimit) && script.hero.creatureLimit <= 0xffff;
        } else if (verb == "time") {
            ok = static_cast<bool>(words >> script.hero.serverTime >> script.hero.zone);
        } else if (verb == "vitals") {
            HeroScript& h = script.hero;
            // Neither value may exceed its maximum, so "50 100 20 30" passes and "120 100 20 30"
            // does not. Mana must also fit 16 bits, a bound that life does not have.
            ok = static_cast<bool>(words >> h.life >> h.maxLife >> h.mana >> h.maxMana) && h.life <= h.maxLife &&
                 h.mana <= h.maxMana && h.mana <= 0xFFFF;
        } else if (verb == "experience") {
            ok = static_cast<bool>(words >> script.hero.experience);
        } else if (verb == "profession") {
            ok = static_cast<bool>(words >> script.hero.profession) && script.hero.profession <= 255;
        } else if (verb == "battle") {
            ok = static_cast<bool>(words >> script.hero.battleValue);
        } else if (verb == "skillpoints") {
            ok = static_cast<bool>(words >> script.hero.skillPoints);
        } else if (verb == "skill") {
            HeroScript::Skill skill;
            // Type and level must each fit 16 bits, and type 0 is refused.
            ok = static_cast<bool>(words >> skill.type >> skill.level) && skill.type != 0 && skill.type <= 0xFFFF &&
                 skill.level <= 0xFFFF;
            // The experience is optional. On a line that has ended, a failed read leaves the
            // variable as it was, hence the explicit 0.
            if (ok && !(words >> skill.exp)) skill.exp = 0;
            if (ok) script.hero.skills.push_back(skill);
        } else if (verb == "purse") {
            ok = static_cast<bool>(words >> script.hero.money >> script.hero.stones);
            // The tokens may be left out.
            if (ok && !(words >> script.hero.tokens)) script.hero.tokens = 0;
        } else if (verb == "trader") {
            TraderScript trader;
            ok = static_cast<bool>(words >> trader.id >> trader.money >> trader.stones) && trader.id != 0;
            if (ok) script.traders.push_back(trader);
        } else if (verb == "wear") {
            // wear <equipment position 1 to 12> <item type> [<growth value> [<linked type>]]
            WornScript worn;
            ok = static_cast<bool>(words >> worn.position >> worn.type) && worn.position >= 1 && worn.position <= 12 &&
                 worn.type != 0;
            // The linked type is tried only after a growth value was read, since the two are told
            // apart by position alone. Neither read touches ok, so leaving them out is no error.
            if (ok && words >> worn.growth) words >> worn.linked;
            if (ok) script.worn.push_back(worn);
        } else if (verb == "carry") {
            // carry <item type>: an item in the hero's bag on entering
            unsigned type = 0;
            ok = static_cast<bool>(words >> type) && type != 0;
            if (ok) script.carried.push_back(type);
        } else if (verb == "monster") {
            // monster <id> <name> <type> <look> <x> <y> <life> <hit> <drop item type> [<level>]
            MonsterScript monster;
            // The id must lie between 400001 and 599999, and the name must stay under 16 bytes.
            // Life and hit must be above zero, as must the type of the dropped item.
            ok = static_cast<bool>(words >> monster.id >> monster.name >> monster.type >> monster.look >> monster.x >>
                                   monster.y >>
                                   monster.life >> monster.hit >> monster.drop) &&
                 monster.id >= 400001 && monster.id <= 599999 && monster.name.size() < 16 && monster.life > 0 &&
                 monster.hit > 0 && monster.drop != 0;
            unsigned level = 0;
            // Without a level the variable stays 0 and the monster keeps the level its structure
            // starts with. A level that is given must be 1 to 255, so a written 0 fails the line
            // instead of meaning the default.
            if (ok && words >> level) ok = level >= 1 && level <= 255;
            if (ok && level != 0) monster.level = level;
            if (ok) script.monsters.push_back(monster);
        } else if (verb == "mission") {
            // mission <key> <type> <instance> <seconds> <signed up> <fastest ms>
            MissionScript mission;
            // The key must fit 16 bits, the time is 1 second to an hour, and at most 40 can be
            // signed up, the same bound as the seat numbers of "seat" lines.
            ok = static_cast<bool>(words >> mission.key >> mission.type >> mission.instance >> mission.seconds >>
                                   mission.signedUp >> mission.fastest) &&
                 mission.key != 0 && mission.key <= 0xffff && mission.type != 0 && mission.seconds >= 1 &&
                 mission.seconds <= 3600 && mission.signedUp <= 40;
            if (ok) script.missions.push_back(mission);
        } else if (verb == "seat") {
            // seat <mission key> <player id> <seat 1-40> <VIP level> <level> <battle power> <legion> <family>
            MissionSeatScript seat;
            // The mission key is not looked up here, so a seat may be listed before its mission.
            // Legion and family must both be present as words, because they are read by position.
            ok = static_cast<bool>(words >> seat.key >> seat.player >> seat.seat >> seat.vip >> seat.level >>
                                   seat.power >> seat.legion >> seat.family) &&
                 seat.player != 0 && seat.seat >= 1 && seat.seat <= 40 && seat.vip <= 255 && seat.level <= 255 &&
                 seat.legion.size() < 16 && seat.family.size() < 16;
            if (ok) script.missionSeats.push_back(seat);
        } else if (verb == "ware") {
            // ware <booth id> <item type> <price in gold>
            WareScript ware;
            ok = static_cast<bool>(words >> ware.booth >> ware.type >> ware.price) && ware.booth != 0 &&
                 ware.type != 0 && ware.price != 0;
            if (ok) script.wares.push_back(ware);
        } else if (verb == "refuse") {
            std::string what;
            // Only these five words are taken, so a misspelt refusal stops the reading instead of
            // leaving the server to accept the request. "shop" is the one that makes HandleShopBuy
            // answer that the goods are out of stock.
            ok = static_cast<bool>(words >> what) &&
                 (what == "ware" || what == "team" || what == "task" || what == "shop" || what == "talk");
            if (ok) script.refused.insert(what);
        } else if (verb == "shop") {
            // shop <npc id> <answer>: the answer of the character's talk that opens its shop
            ShopScript shop;
            // This line only ties an answer to opening the window. The character counts as a
            // shopkeeper, and its buy and sell requests are handled, only once it has a "stock"
            // line too.
            ok = static_cast<bool>(words >> shop.npc >> shop.option) && shop.npc != 0 && shop.option != 0;
            if (ok) script.shops.push_back(shop);
        } else if (verb == "stock") {
            // stock <npc id> <item type> <price in gold>
            StockScript stock;
            // FindStock returns the first match, so a second line for the same character and type
            // has no effect on the shop. The price also sets what a sale brings, a third rounded
            // down but at least 1: 10 gives 3, and 2 gives 1.
            ok = static_cast<bool>(words >> stock.npc >> stock.type >> stock.price) && stock.npc != 0 &&
                 stock.type != 0 && stock.price != 0;
            if (ok) script.stock.push_back(stock);
        } else if (verb == "goods") {
            GoodsScript goods;
            ok = static_cast<bool>(words >> goods.type >> goods.price) && goods.type != 0 && goods.price != 0;
            if (ok) script.goods.push_back(goods);
        } else if (verb == "relay") {
            std::string name, kind;
            ok = static_cast<bool>(words >> name >> kind);
            script.accounts[name].relay = kind;
            // Only the kind "refuse" takes one more word, the code; without it the line fails.
            if (kind == "refuse") ok = static_cast<bool>(words >> script.accounts[name].refuseCode);
        } else if (verb == "player" || verb == "npc") {
            RoleScript role;
            // Both verbs share one record but differ in layout: an npc has its kind between look
            // and position, a player has none and may have a route after the direction.
            role.npc = verb == "npc";
            ok = static_cast<bool>(words >> role.id >> role.name >> role.look);
            if (ok && role.npc) ok = static_cast<bool>(words >> role.kind);
            ok = ok && static_cast<bool>(words >> role.x >> role.y >> role.dir);
            // Players: the route as steps "dir:mode".
            std::string step;
            // A route may be empty, and the first bad step ends the loop. That step is still
            // appended, but to the local role, which is dropped when ok is false.
            while (ok && !role.npc && words >> step) {
                RoleStep s;
                char colon = 0;
                std::istringstream part(step);
                // The step "2:1" gives direction 2 and mode 1, with the colon read as a character
                // between them. Directions run from 0 to 7 and modes stay below 256.
                ok = static_cast<bool>(part >> s.dir >> colon >> s.mode) && colon == ':' && s.dir < 8 && s.mode < 256;
                role.route.push_back(s);
            }
            if (ok) script.roles.push_back(role);
        } else if (verb == "leave") {
            unsigned id = 0, after = 0;
            ok = static_cast<bool>(words >> id >> after) && after > 0;
            bool bFound = false;
            // Searches the roles read so far, so the "player" line must come first; an unknown id
            // or an npc's id fails the line. The loop does not stop at a match, so players sharing
            // an id all get the time.
            for (RoleScript& role : script.roles)
                if (role.id == id && !role.npc) {
                    role.leaveAfter = after;
                    bFound = true;
                }
            ok = ok && bFound;
        } else if (verb == "say") {
            SayScript say;
            ok = static_cast<bool>(words >> say.id >> say.channel);
            // Takes the rest of the line with its inner blanks; std::ws drops the blanks before
            // it. When nothing follows, the text stays empty and the line is refused.
            std::getline(words >> std::ws, say.words);
            ok = ok && !say.words.empty();
            if (ok) script.says.push_back(say);
        } else if (verb == "quiz") {
            // quiz <id> <seconds> <question> | <answers>: the answers (four,
            // separated by blanks) after the bar, none without it.
            QuizScript quiz;
            std::string text;
            ok = static_cast<bool>(words >> quiz.id >> quiz.seconds);
            std::getline(words >> std::ws, text);
            // For "7 30 Which gate? | a b c d" the question becomes "Which gate?" and the answers
            // "a b c d" once trimmed. Without a bar, find gives npos and substr(0, npos) takes the
            // whole text as the question.
            const size_t bar = text.find('|');
            quiz.question = text.substr(0, bar);
            if (bar != std::string::npos) quiz.answers = text.substr(bar + 1);
            const auto trim = [](std::string& s) {
                const size_t first = s.find_first_not_of(' ');
                const size_t last = s.find_last_not_of(' ');
                // For an empty or all-blank text first is npos, and substr from there would throw,
                // so that case is made an empty string.
                s = first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
            };
            trim(quiz.question);
            trim(quiz.answers);
            // The question must not be empty, but the answers may be. Both are measured after
            // trimming and may have up to 255 bytes.
            ok = ok && !quiz.question.empty() && quiz.question.size() <= 255 && quiz.answers.size() <= 255;
            if (ok) script.quizzes.push_back(quiz);
        } else if (verb == "depot") {
            // depot <item id> <type> <name>: a creature (type class 107) or an
            // egg (108) of the hero's creature depot.
            StoredCreatureScript stored;
            // The class is what remains of the type without its last five digits: 10712345 /
            // 100000 = 107. Any type from 10700000 to 10899999 passes.
            ok = static_cast<bool>(words >> stored.id >> stored.type >> stored.name) && stored.id != 0 &&
                 stored.type / 100000 >= 107 && stored.type / 100000 <= 108 && stored.name.size() < 16;
            if (ok) script.depot.push_back(stored);
        } else if (verb == "candidate") {
            // candidate <item id> <type> <star value> <name>: a creature the
            // counsellor candidates list, five a page.
            CandidateScript candidate;
            ok = static_cast<bool>(words >> candidate.id >> candidate.type >> candidate.star >> candidate.name) &&
                 candidate.id != 0 && candidate.type / 100000 == 107 && candidate.name.size() < 16;
            if (ok) script.candidates.push_back(candidate);
        } else if (verb == "bestion") {
            // bestion <item id> <type> <level> <name>: one of the hero's own
            // bestions (type class 107).
            StoredCreatureScript bestion;
            // HandleDataArray accepts only ids listed by these lines and leaves out zeros in the
            // packet, hence no id 0. A rebirth takes a main and at least one deputy, so a script
            // needs two such lines to try it; with three used, the score rises by 2 * 500 = 1000.
            ok = static_cast<bool>(words >> bestion.id >> bestion.type >> bestion.level >> bestion.name) &&
                 bestion.id != 0 && bestion.type / 100000 == 107 && bestion.name.size() < 16;
            if (ok) script.bestions.push_back(bestion);
        } else if (verb == "hatch") {
            // hatch <npc id> <answer> <capacity>: the egg keeper's batch hatching store.
            HatchKeeperScript keeper;
            // The capacity is 1 to 120, and an answer of 0 is refused as it is for "shop".
            ok = static_cast<bool>(words >> keeper.npc >> keeper.option >> keeper.capacity) && keeper.npc != 0 &&
                 keeper.option != 0 && keeper.capacity >= 1 && keeper.capacity <= 120;
            if (ok) script.hatchKeepers.push_back(keeper);
        } else if (verb == "egg") {
            // egg <item id> <type> <name>: an egg (type class 107) of the egg keeper's store.
            StoredCreatureScript egg;
            ok = static_cast<bool>(words >> egg.id >> egg.type >> egg.name) && egg.id != 0 &&
                 egg.type / 100000 == 107 && egg.name.size() < 16;
            if (ok) script.eggStore.push_back(egg);
        } else if (verb == "fame") {
            FameScript fame;
            // Ranks are checked for the range 1 to 1000 only; gaps and repeated ranks are let
            // through, and the list keeps the order of the file.
            ok = static_cast<bool>(words >> fame.rank >> fame.id >> fame.name >> fame.power) && fame.rank >= 1 &&
                 fame.rank <= 1000 && fame.name.size() < 16;
            if (ok) script.fame.push_back(fame);
        } else if (verb == "friend") {
            // friend <id> <name> <look> <online 0 or 1> <level> [<family> <power>]
            FriendScript f;
            ok = static_cast<bool>(words >> f.id >> f.name >> f.look >> f.online >> f.level) && f.online <= 1 &&
                 f.name.size() < 16;
            // Family and power may be missing, so the outcome of this read is not tested; only the
            // length of a family that was given can still fail the line.
            words >> f.family >> f.power;
            ok = ok && f.family.size() < 16;
            if (ok) script.friends.push_back(f);
        } else if (verb == "chatfriend") {
            // chatfriend <id> <name> <look> <online 0 or 1> <friendliness>
            ChatFriendScript f;
            ok = static_cast<bool>(words >> f.id >> f.name >> f.look >> f.online >> f.friendliness) && f.id != 0 &&
                 f.online <= 1 && f.name.size() < 16;
            if (ok) script.chatFriends.push_back(f);
        } else if (verb == "befriend") {
            // befriend <player id> <level>
            ok = static_cast<bool>(words >> script.befriend >> script.befriendLevel) && script.befriend != 0;
        } else if (verb == "talk") {
            TalkScript talk;
            ok = static_cast<bool>(words >> talk.npc >> talk.option);
            std::getline(words >> std::ws, talk.text);
            ok = ok && !talk.text.empty();
            if (ok) script.talks.push_back(talk);
        } else if (verb == "task") {
            TaskGiftScript gift;
            // Only the task must not be 0; npc and answer are stored as read.
            ok = static_cast<bool>(words >> gift.npc >> gift.option >> gift.task) && gift.task != 0;
            if (ok) script.taskGifts.push_back(gift);
        } else if (verb == "syndicate") {
            // syndicate <id> <name> <hero's rank> <level> <fund> <leader>
            SyndicateScript& syn = script.syndicate;
            // Read straight into the script's one syndicate, so a second line overwrites the
            // first. The fund has no bound here, while rank and level stop at 1000 and 255.
            ok = static_cast<bool>(words >> syn.id >> syn.name >> syn.rank >> syn.level >> syn.fund >> syn.leader) &&
                 syn.id != 0 && syn.name.size() < 16 && syn.leader.size() < 16 && syn.rank <= 1000 &&
                 syn.level <= 255;
        } else if (verb == "synmember") {
            // synmember <id> <name> <rank> <online 0 or 1> <level>
            SynMemberScript m;
            ok = static_cast<bool>(words >> m.id >> m.name >> m.rank >> m.online >> m.level) && m.id != 0 &&
                 m.name.size() < 16 && m.online <= 1 && m.rank <= 1000;
            if (ok) script.synMembers.push_back(m);
        } else if (verb == "synrank") {
            // synrank <name> <rank> <contribution>
            SynRankScript r;
            ok = static_cast<bool>(words >> r.name >> r.rank >> r.contribution) && r.name.size() < 16 && r.rank <= 1000;
            if (ok) script.synRanking.push_back(r);
        } else if (verb == "family") {
            // family <id> <name> <hero's family rank> <leader> <fame> <level>
            FamilyScript& f = script.family;
            ok = static_cast<bool>(words >> f.id >> f.name >> f.rank >> f.leader >> f.fame >> f.level) && f.id != 0 &&
                 f.name.size() < 16 && f.leader.size() < 16 && f.rank <= 100;
        } else if (verb == "occupation") {
            // occupation <battle map id> <occupying family id> <its name> <challenge fee>
            OccupationScript& o = script.occupation;
            // The occupier's name must be present even when its id is 0, because the fee is found
            // by its place after it.
            ok = static_cast<bool>(words >> o.map >> o.occupierId >> o.occupier >> o.fee) && o.map != 0 &&
                 o.occupier.size() < 16;
        } else if (verb == "team") {
            ok = static_cast<bool>(words >> script.teamMate) && script.teamMate != 0;
        } else if (verb == "cut" || verb == "malformed") {
            std::string where;
            // Both verbs know "account" and "game", but "fight" goes with "cut" only. Each keeps
            // one place, so the last line of its kind counts.
            ok = static_cast<bool>(words >> where) &&
                 (where == "account" || where == "game" || (verb == "cut" && where == "fight"));
            (verb == "cut" ? script.cut : script.malformed) = where;
        } else if (verb == "offer") {
            // A flag beside the two values, so that an offer is known by the line being there and
            // not by its level or profession.
            script.offerHero = true;
            ok = static_cast<bool>(words >> script.offerLevel >> script.offerProfession);
        } else {
            // An unknown verb is an error, so that a typing mistake does not quietly drop a
            // setting.
            ok = false;
        }
        // Comes before the check so that a refused line is overwritten as well, since it may hold
        // a password. For the same reason the error gives the line's number and not its text.
        WipeSecret(line);
        if (!ok) {
            error = "script line " + std::to_string(nLine) + " not understood";
            return false;
        }
    }
    return true;
}

}  // namespace testserver
