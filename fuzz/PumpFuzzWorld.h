// The world the network pump's fuzz targets play their inputs in: the
// sample client folder copied to a folder of the process, the hero with an
// id on the sample map, a role of each id class in view, the magic, item and
// depot records the messages name; and the packets of an input handed to the
// factory straight. Both targets share it: one feeds the pump through the
// socket double, the other through a loopback connection.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "items/BoothAssets.h"
#include "views/HeroDepot.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "messages/ServerHandOver.h"
#include "role/GamePlayerSet.h"
#include "network/NetMsg.h"
#include "network/NetSettings.h"
#include "network/Network.h"
#include "network/PacketCipher.h"
#include "network/PlaybackQueue.h"
#include "platform/core/Exit.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Shell.h"
#include "shell/ClientState.h"
#include "views/ServerDelayProbe.h"
#include "views/TargetInfo.h"

namespace pumpfuzz {
namespace {

// A magic-type line: the type and level with the columns that decide a
// skill result's presentation (sort 2, harm 4, use kind 17, effect kind 34,
// sender action 35, status magic 36, screen effect 53).
std::string FuzzMagicLine(int idType, int nLevel, int nSort, int nUseKind, int nEffectKind, int nAction,
                          int nStatus, const char* pszScreen) {
    std::string line;
    for (int col = 1; col <= 61; ++col) {
        std::string tok = "0";
        if (col == 1) tok = std::to_string(idType);
        if (col == 2) tok = std::to_string(nSort);
        if (col == 3) tok = "Skill";
        if (col == 4) tok = "1";
        if (col == 8) tok = std::to_string(nLevel);
        if (col == 17) tok = std::to_string(nUseKind);
        if (col == 34) tok = std::to_string(nEffectKind);
        if (col == 35) tok = std::to_string(nAction);
        if (col == 36) tok = std::to_string(nStatus);
        if ((col >= 38 && col <= 42) || (col >= 44 && col <= 47)) tok = "NULL";
        if (col == 53) tok = pszScreen;
        line += (col > 1 ? " " : "") + tok;
    }
    return line + "\n";
}

// The magic tables and the skill-effect and copy tables the skill results read.
void WriteMagicTables() {
    std::string person;
    person += FuzzMagicLine(3000, 1, 1, 0, 0, 0, 0, "NULL");
    person += FuzzMagicLine(3001, 1, 1, 3, 0, 0, 0, "NULL");
    person += FuzzMagicLine(3010, 1, 1, 0, 0, 194, 0, "NULL");
    person += FuzzMagicLine(3011, 0, 1, 0, 0, 195, 0, "NULL");
    person += FuzzMagicLine(3020, 0, 1, 0, 0, 0, 1, "NULL");
    person += FuzzMagicLine(3030, 0, 244, 0, 0, 77, 0, "NULL");
    person += FuzzMagicLine(3031, 0, 245, 0, 0, 77, 0, "blast");
    person += FuzzMagicLine(3040, 0, 1, 0, 3, 0, 0, "NULL");
    person += FuzzMagicLine(3041, 0, 1, 0, 6, 0, 0, "NULL");
    person += FuzzMagicLine(3042, 0, 1, 0, 101, 0, 0, "NULL");
    person += FuzzMagicLine(3043, 0, 253, 0, 11, 0, 0, "NULL");
    person += FuzzMagicLine(3050, 0, 1, 1, 0, 0, 0, "NULL");
    person += FuzzMagicLine(3060, 0, 147, 0, 0, 0, 0, "blast");
    person += FuzzMagicLine(3070, 0, 254, 0, 0, 0, 0, "NULL");
    for (int idType : {2003, 2005, 6000, 7000, 7004, 7010, 7013, 7019, 7043, 7048})
        person += FuzzMagicLine(idType, 0, 1, 0, 0, 0, 0, "NULL");
    platform::WriteWholeFile("ini/MagicType.ini", person);
    platform::WriteWholeFile("ini/MagicTypeBst.ini", FuzzMagicLine(5000, 0, 1, 0, 6, 0, 0, "NULL"));
    platform::WriteWholeFile("data/clientdata/67.tsv",
                             "MagicType\tKey\tValue1\tValue2\tValue3\tValue4\tValue5\tValue6\tValue7\n"
                             "3050\t0\t4\t0\t0\t0\t180\t0\t0\n");
    platform::WriteWholeFile("data/clientdata/07.tsv", "Look\tIndex\tEffect\n0\t1\tcopyfx1\n0\t2\tcopyfx2\n");
    g_objMagicData.Load();
}

std::filesystem::path g_home;

void RemoveHome() {
    std::error_code ec;
    std::filesystem::remove_all(g_home, ec);
}

// The same bytes as queued packets and straight into the factory.
void RunThroughTheFactory(const uint8_t* data, size_t size) {
    const char* p = reinterpret_cast<const char*>(data);
    const int nLen = size > CPlaybackQueue::MAX_ENTRY_SIZE ? CPlaybackQueue::MAX_ENTRY_SIZE : static_cast<int>(size);
    CNetMsg* pMsg = CreateMsg(p, nLen);
    if (pMsg) ProcessMsgGuarded(pMsg);
    // Every class sees the bytes under its own type.
    if (size >= 4 && size <= CNetMsg::MSG_BUF_SIZE) {
        std::string packet(p, size);
        packet[0] = static_cast<char>(size);
        packet[1] = static_cast<char>(size >> 8);
        pMsg = CreateMsg(packet.data(), static_cast<int>(packet.size()));
        if (pMsg) ProcessMsgGuarded(pMsg);
    }
}

constexpr OBJID kFuzzHeroId = 1000123;
constexpr DWORD kFuzzMapDoc = 1001;
// A player, a creature, a monster and a non-player role; a monster of the
// second range and a high non-player role.
constexpr OBJID kFuzzRoleIds[] = {1000500, 2000000500u, 400500, 500, 801500, 4100000000u};
// The hero's creature, called out, with its item.
constexpr OBJID kFuzzPetId = 2000000600u;
constexpr DWORD kFuzzPetItem = 700600;

// The hero on the sample map with a role of each id class around it; what
// the last input took away (a map change, a removal) is put back.
void SeedItems();

void SeedWorld() {
    CGameMap* pMap = GetGameMap();
    if (pMap->GetDocID() != kFuzzMapDoc) {
        if (!pMap->Create(kFuzzMapDoc)) return;
        pMap->AddInteractiveObj(&g_objHero);
    }
    g_objHero.SetID(kFuzzHeroId);
    g_objHero.SetName("Hero");
    g_objHero.SetPos(10, 12);
    CGamePlayerSet* pSet = pMap->GetPlayerSet();
    if (!pSet) return;
    // The roles an earlier input brought in go: every input meets the same
    // roles, and the set does not grow from one input to the next (it held
    // hundreds after a few minutes, and a worker slowed by half, most of it
    // in the map changes' sweeps over them).
    for (int i = pSet->GetPlayerAmount() - 1; i >= 0; --i) {
        CPlayer* pRole = pSet->GetPlayerByIndex(i);
        if (!pRole) continue;
        const OBJID id = pRole->GetID();
        if (id != kFuzzPetId && std::find(std::begin(kFuzzRoleIds), std::end(kFuzzRoleIds), id) == std::end(kFuzzRoleIds))
            pSet->DelPlayer(id, TRUE, TRUE);
    }
    // The string-action message's watched role and the talk lines' speaker.
    GetTargetInfo().SetRoleId(kFuzzRoleIds[0]);
    for (OBJID id : kFuzzRoleIds) {
        if (pSet->GetPlayer(id, FALSE)) continue;
        CPlayer* pRole = new CPlayer;
        pRole->SetID(id);
        if (id == kFuzzRoleIds[0]) {
            pRole->SetName("Speaker");
            pRole->AddAttachedId(kFuzzRoleIds[1]);
        }
        // The set puts the role on the map's interactive layer.
        if (!pSet->AddPlayer(pRole, 11, 12)) delete pRole;
    }
    // The hero's pet, its item listed; an id the hero pairs with the player.
    if (!pSet->GetPlayer(kFuzzPetId, FALSE)) {
        CPet* pPet = new CPet;
        pPet->SetID(kFuzzPetId);
        pPet->SetItemId(kFuzzPetItem);
        pPet->SetMagic(4203, 0, 0);  // names the status of a creature's magic
        pPet->m_Info.idOwner = kFuzzHeroId;
        if (pSet->AddPlayer(pPet, 11, 11)) {
            g_objHero.AddPetRole(pPet, 0);
        } else {
            delete pPet;
        }
    }
    g_objHero.AddAttachedPet(kFuzzPetItem);
    // The hero's and its creature's magics of the skill results.
    for (DWORD idType : {DWORD{3000}, DWORD{3001}})
        if (!g_objHero.GetMagic(idType)) g_objHero.SetMagic(idType, 1, 0);
    if (CPlayer* pPet = pSet->GetPlayer(kFuzzPetId, FALSE))
        if (!pPet->GetPetMagicEntry(3000)) pPet->SetPetMagic(3000, 1, 0);
    g_objHero.SetLinkedRoleId(5000, kFuzzRoleIds[0]);
    // The data-array message's friends and a flower rank.
    for (OBJID id : {kFuzzRoleIds[0], OBJID{1000501}}) {
        if (g_objHero.GetFriend(id, 0)) continue;
        CFriendInfo* pFriend = CFriendInfo::Create(id, "Friend", 0, 0);
        if (!g_objHero.AddFriendRecord(pFriend, 0)) delete pFriend;
    }
    if (CPlayer* pSpeaker = pSet->GetPlayer(kFuzzRoleIds[0], FALSE))
        if (!pSpeaker->GetFlowerRank()) pSpeaker->SetFlowerRank(std::make_unique<CFlowerRank>());
    SeedItems();
}

// What the item messages name: bag items, an equipped sword, a depot with
// staged items and an open booth with an item; put back when an input took
// them away.
constexpr DWORD kFuzzPotionType = 1000005;
constexpr DWORD kFuzzSwordType = 410025;
constexpr DWORD kFuzzEggType = 10700010;
constexpr OBJID kFuzzDepotId = 900;

CItem* NewFuzzItem(DWORD idItem, DWORD idType) {
    CItem* pItem = new CItem;
    if (!pItem->Create(idItem, idType)) {
        pItem->SetID(idItem);
        pItem->SetTypeID(idType);
    }
    return pItem;
}

void SeedItems() {
    CItemTypeData* pTypes = GetItemTypeData();
    for (DWORD idType : {kFuzzPotionType, kFuzzSwordType}) {
        if (pTypes->GetItemType(idType)) continue;
        ItemTypeInfo type{};
        type.SetName("Thing");
        type.usMaxAddition = 12;
        pTypes->SetItemType(idType, type);
    }
    if (!pTypes->GetItemType(kFuzzEggType)) {
        ItemTypeInfo type{};
        type.SetName("Egg");
        pTypes->SetItemType(kFuzzEggType, type);
    }
    CHero& hero = g_objHero;
    // The creature's egg and three more bag items; a package that refuses
    // one leaves it in the hero's pool, which gives it back.
    for (DWORD idItem : {kFuzzPetItem, DWORD{700601}, DWORD{700602}, DWORD{700603}}) {
        if (hero.FindItem(idItem, 1)) continue;
        const DWORD idType = idItem == kFuzzPetItem ? kFuzzEggType : idItem == 700602 ? kFuzzSwordType : kFuzzPotionType;
        CItem* pItem = NewFuzzItem(idItem, idType);
        hero.AdoptItem(pItem);
        hero.AddPackageItem(pItem, false, false);
    }
    if (!hero.GetEquipment(4)) {
        CItem* pSword = NewFuzzItem(700604, kFuzzSwordType);
        hero.AdoptItem(pSword);
        hero.SetEquipment(4, pSword);
    }
    CHeroDepot* pDepot = GetHeroDepot();
    pDepot->SetPartner(kFuzzDepotId, "", TRUE, FALSE);
    for (DWORD idItem = 730000; idItem <= 730005; ++idItem)
        if (!pDepot->GetStagedItem(idItem)) pDepot->Add(CHeroDepot::LIST_STAGED, NewFuzzItem(idItem, kFuzzPotionType));
    CBoothAssets* pBooth = GetBoothAssets();
    pBooth->SetId(kFuzzRoleIds[0]);
    if (!pBooth->GetItem(750001)) pBooth->AddItem(NewFuzzItem(750001, kFuzzPotionType));
}

// The process's set-up: its copy of the sample folder, the log and exit
// hooks, the hand-over's game server connection, the seeded world.
void SetUpWorld(BOOL (*connectGameServer)(const char*, int, int)) {
    g_home = std::filesystem::temp_directory_path() / ("varnel-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(g_home);
    std::error_code ec;
    std::filesystem::copy(VARNEL_SAMPLE_DIR, g_home, std::filesystem::copy_options::recursive, ec);
    std::atexit(RemoveHome);
    // The items the hero's pool holds, its magics and its skills at the end
    // are given back before the leak check.
    std::atexit([] {
        g_objHero.ClearItemContainers();
        g_objHero.ClearMagic();
        g_objHero.ClearSkills();
    });
    platform::SetHomeFolder(g_home.string());
    platform::SetLogSink([](const char*) {});
    platform::SetExitHook([](int code) { throw platform::ExitCalled{code}; });
    SetHandOverConnect(connectGameServer);
    // A hand-over with two routes probes both: no echo is waited for.
    CServerDelayProbe::SetEchoWait(0);
    // Talk lines may ask for web pages: nothing is opened.
    platform::SetShellHandler([](HWND, const char*, const char*, const char*, const char*, int) { return 42; });
    ClearMapInfoCache();
    WriteMagicTables();
    SeedWorld();
}

// The stream as the server would send it, enciphered from its start (one
// cipher for every input, set back to its start each time).
std::string Enciphered(const uint8_t* data, size_t size) {
    static CPacketCipher* s_pCipher = CreateNetworkCipher();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    s_pCipher->Reset();
    s_pCipher->Encrypt(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

// One input: its first byte picks the client state the stream meets, the
// rest goes through the pump (runPump, with the state) and the factory.
int RunInput(const uint8_t* data, size_t size, void (*runPump)(const uint8_t*, size_t, int)) {
    if (size == 0) return 0;
    const int nStatus = (data[0] & 1) ? _STATUS_WAITING : _STATUS_NORMAL;
    SeedWorld();
    runPump(data + 1, size - 1, nStatus);
    RunThroughTheFactory(data + 1, size - 1);
    return 0;
}

}  // namespace
}  // namespace pumpfuzz
