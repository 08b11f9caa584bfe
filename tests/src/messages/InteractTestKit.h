// The world of the interaction tests: the hero in the sample map, roles of
// every id class around it, the role-type, weapon and hit-effect tables and
// a few magic types; packets of the interaction message.
#pragma once

#include <string>

#include "effects/FloatingNum.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "map/GameMap.h"
#include "messages/MsgInteract.h"
#include "tests/src/messages/WorldTestKit.h"

namespace interactkit {

constexpr OBJID kHeroId = worldkit::kHeroId;
constexpr OBJID kPlayerId = 1000777;      // a player role
constexpr OBJID kOtherPlayerId = 1000888;
constexpr OBJID kMonsterId = 400100;      // a monster (a non-player role), type 401
constexpr OBJID kBlueMonsterId = 400200;  // a monster of monster kind, type 150
constexpr OBJID kNpcId = 4100;            // a low-id non-player role, type 240 (shows the once text)
constexpr OBJID kPetId = 2000000010;      // the hero's creature
constexpr OBJID kCreatureId = 2000000020; // another player's creature

// A table line of "ini/MagicType.ini": the type and level, mana (9), delay
// (12), the harm flag (4), the second delay (33), the interval (51), the
// caster's effect (39) and the sort bits (7).
inline std::string MagicLine(DWORD type, DWORD level, DWORD offensive = 1, DWORD delay = 0, DWORD delay2 = 0,
                             DWORD interval = 0, const char* effect = "NULL", DWORD sortBits = 0) {
    std::string line;
    for (int col = 1; col <= 61; ++col) {
        std::string tok = "0";
        if (col == 1) tok = std::to_string(type);
        if (col == 3) tok = "Skill";
        if (col == 4) tok = std::to_string(offensive);
        if (col == 7) tok = std::to_string(sortBits);
        if (col == 8) tok = std::to_string(level);
        if (col == 12) tok = std::to_string(delay);
        if (col == 33) tok = std::to_string(delay2);
        if (col == 51) tok = std::to_string(interval);
        if ((col >= 38 && col <= 42) || (col >= 44 && col <= 47) || col == 53) tok = col == 39 ? effect : "NULL";
        line += (col > 1 ? " " : "") + tok;
    }
    return line + "\n";
}

inline std::string Interact(WORD action, OBJID sender, OBJID target, DWORD data = 0, DWORD flags = 0, WORD x = 0,
                            WORD y = 0) {
    return testkit::PacketWriter(1022).U32(0).U32(sender).U32(target).U16(x).U16(y).U16(action).U16(0).U32(data)
        .U32(flags).Build();
}
inline std::string MagicInteract(WORD action, OBJID sender, OBJID target, WORD type, WORD level, WORD x = 0,
                                 WORD y = 0) {
    return Interact(action, sender, target, type | (static_cast<DWORD>(level) << 16), 0, x, y);
}

class InteractTest : public worldkit::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        m_folder.Write("data/roledata/10.tsv",
                       "Type\tKind\tName\tHitEffect\tFaceKind\n401\t1\tWolf\twolfbite\t7001\n150\t1\tBat\t\t7002\n"
                       "240\t240\tTotem\t\t0\n");
        m_folder.Write("data/roledata/38.tsv", "Key\tHurtDelay\tMissDelay\tKillDelay\n410\t450\t120\t700\n");
        m_folder.Write("data/roledata/39.tsv",
                       "Key\tHitEffect1\tHitEffect2\tMissEffect1\tMissEffect2\n410\thit1\thit2\tmiss1\tmiss2\n");
        m_folder.Write("data/clientdata/05.tsv", "Class\tEffect\n10\tblade_hit\n");
        m_folder.Write("data/clientdata/81.tsv", "Override\tMotion\n3\t777\n");
        m_folder.Write("data/text/combat.txt",
                       "300376\tslain by %s\n300377\tkilled by %s\n100123\t%s has fallen\n100036\trevive in %d s\n"
                       "220010\t4242\n");
        m_folder.Write("ini/MagicType.ini", MagicLine(1001, 0, 1, 100, 200, 300, "castfx") + MagicLine(1002, 0, 0) +
                                                MagicLine(7001, 0));
        platform::data::ReloadDataLibraries();
        CRole::FlushRoleDataCache();
        g_objMagicData.Load();
        Run(Action(kHeroId, actionEnterMap, testkit::kSampleMapDoc, 10, 12, 0));
        CHero& hero = g_objHero;
        hero.CreateRoleView(1, 1);
        hero.CRole::SetCellPos(10, 12);
        hero.SetServerPos(10, 12, 0);
        hero.SetProfession(20);
        hero.SetAttackShown(FALSE);
        hero.SetComboStep(0);
        hero.SetPetTarget(0);
        hero.SetAttackTarget(0);
        hero.m_idLockTarget = 0;
        hero.m_mapLinkedRole.clear();
        hero.SetLinkedRoleId(0);
        hero.m_dwMagicBusyTime = 0;
        hero.m_objNumber[0].Clear();
        hero.m_objEffect.Clear();
        Sent();
        ClearPosted();
    }
    void TearDown() override {
        g_objHero.RemovePetRole(kPetId);
        m_folder.Write("ini/MagicType.ini", "");
        g_objMagicData.Load();
        WorldTest::TearDown();
    }

    // A role in the current map with a view, on a cell, with life.
    CPlayer* AddViewed(OBJID id, int x, int y, OBJID idType = 0, DWORD life = 300) {
        CPlayer* pRole = AddRole(id, x, y);
        if (!pRole) return nullptr;
        pRole->CreateRoleView(1, 1);
        pRole->CRole::SetCellPos(x, y);
        pRole->m_Info.idType = idType;
        pRole->SetLife(life);
        return pRole;
    }
    CPlayer* Role(OBJID id) { return GetGameMap()->GetPlayerSet()->GetPlayer(id, TRUE); }
    // The hero's creature: in the map and in the hero's list.
    CPlayer* AddPet(int x = 11, int y = 11) {
        CPlayer* pPet = AddViewed(kPetId, x, y);
        if (pPet) g_objHero.AddPetRole(pPet, 0);
        return pPet;
    }

    static const FloatingNumRecord* LastFloat(CPlayer& role, int nList = 0) {
        const CFloatingNum& list = role.m_objNumber[nList];
        return list.GetAmount() > 0 ? list.Get(list.GetAmount() - 1) : nullptr;
    }
    // The command the role was last given: its current one, else the newest queued.
    static CommandInfo Given(CPlayer& role) {
        return role.m_deqCmd.empty() ? role.m_Info.cmdProc : role.m_deqCmd.back();
    }
    static const CDelayedCommand* LastDelayed(CPlayer& role) {
        return role.m_listDelayed.empty() ? nullptr : role.m_listDelayed.back();
    }

    void ClearPosted() {
        Commands();
        m_commands.clear();
        m_notices.clear();
    }
    std::vector<std::pair<DWORD, DWORD>> Posted() {
        std::vector<std::pair<DWORD, DWORD>> out;
        for (const Command& c : Commands()) out.emplace_back(c.dwCmd, c.dwData);
        return out;
    }
    // The commands posted since the last call.
    std::vector<std::pair<DWORD, DWORD>> TakePosted() {
        std::vector<std::pair<DWORD, DWORD>> out = Posted();
        ClearPosted();
        return out;
    }
    std::vector<DWORD> Notices() {
        platform::ui::Pump();
        std::vector<DWORD> out;
        for (const Command& c : m_notices) out.push_back(c.dwCmd);
        return out;
    }
    std::vector<uint32_t> Queries() {
        std::vector<uint32_t> out;
        for (const SentAction& a : SentActions())
            if (a.type == 1010 && a.action == actionQueryPlayer) out.push_back(a.data);
        return out;
    }
};

}  // namespace interactkit
