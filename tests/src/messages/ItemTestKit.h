// The world test with item types, creature roles and a recorded sound
// player: what the item message tests share.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "creatures/Pet.h"
#include "items/BoothAssets.h"
#include "items/BoothBusiness.h"
#include "items/Distil.h"
#include "items/EquipBindManager.h"
#include "views/HeroDepot.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/data/RoleData.h"
#include "tests/src/messages/WorldTestKit.h"
#include "tests/support/ChatLines.h"

namespace itemkit {

constexpr DWORD kSwordType = 410025;     // equipment of sort 104
constexpr DWORD kPotionType = 1000005;   // a plain item
constexpr DWORD kCreatureType = 10710420;  // type class 107: a creature item
constexpr DWORD kCrystalType = 1090001;  // of the kind "Expcrystal"
constexpr OBJID kPetId = 2000000123u;
constexpr OBJID kOtherId = 1000555;

class ItemTest : public worldkit::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        m_folder.Write("data/text/items.txt",
                       "100172\tattached %s\n100173\tdetached %s\n100175\tcalled back %s\n310248\tback %s\n"
                       "110029\t%s gained %s\n110042\t%s's %s gained %s\n100178\tfed %s\n140306\ttoo much\n"
                       "110027\tcrystal limit\n160535\tupgrade refused\n");
        m_folder.Write("data/clientdata/27.tsv", "Name\tType\nExpcrystal\t1090001\nDistillate\t1000009\n");
        m_folder.Write("data/roledata/talent.tsv", "Talent\tName\n7\tSwift\n");
        m_folder.Write("data/roledata/stargrade.tsv", "Star\tGrade\n20\t2\n");
        platform::data::ReloadDataLibraries();
        CItemTypeData* pTypes = GetItemTypeData();
        pTypes->Clear();
        for (DWORD idType : {kSwordType, kPotionType, kCreatureType, kCrystalType, DWORD{1000009}}) {
            ItemTypeInfo record;
            record.SetName(("type" + std::to_string(idType)).c_str());
            record.usMaxAddition = 12;
            pTypes->SetItemType(idType, record);
        }
        platform::data::SetSoundPlayer([this](const platform::data::CSoundRequest& r) { m_sounds.push_back(r.file); });
        g_objHero.ClearItemContainers();
        g_objHero.ClearPackages();
        GetBoothAssets()->Clear();
        GetRemoteBoothAssets()->Clear();
        GetBoothBusiness()->DeleteAll();
        GetBoothBusiness()->SetId(0);
        GetHeroDepot()->Reset();
        GetHeroDepot()->SetPartner(0, "", FALSE, FALSE);
        GetDistil()->Reset();
        GetEquipBindManager()->ClearHeld();
    }
    void TearDown() override {
        platform::data::SetSoundPlayer(nullptr);
        g_objHero.ClearItemContainers();
        GetBoothAssets()->Clear();
        GetRemoteBoothAssets()->Clear();
        GetBoothBusiness()->DeleteAll();
        GetHeroDepot()->Reset();
        GetEquipBindManager()->ClearHeld();
        GetItemTypeData()->Clear();
        WorldTest::TearDown();
    }

    // A pool item of the hero's bag.
    static CItem* GiveItem(DWORD id, DWORD idType = kPotionType) {
        CItem* pItem = new CItem;
        EXPECT_TRUE(pItem->Create(id, idType));
        EXPECT_TRUE(g_objHero.AddPackageItem(pItem, false, false));
        return pItem;
    }
    static CItem* NewItem(DWORD id, DWORD idType = kPotionType) {
        CItem* pItem = new CItem;
        EXPECT_TRUE(pItem->Create(id, idType));
        return pItem;
    }
    // A creature role in the current map's set (the set owns it).
    static CPet* AddPet(OBJID id, int nPosX = 11, int nPosY = 12) {
        CPet* pPet = new CPet;
        pPet->SetID(id);
        if (!GetGameMap()->GetPlayerSet()->AddPlayer(pPet, nPosX, nPosY)) {
            delete pPet;
            return nullptr;
        }
        return pPet;
    }
    void EnterWorld() {
        Run(Action(worldkit::kHeroId, actionEnterMap, testkit::kSampleMapDoc, 10, 12, 0));
        Sent();
        Commands();
        m_commands.clear();
        m_notices.clear();
        g_objChatMsgManager.ClearLines(1);
    }
    void ClearCommands() {
        Commands();
        m_commands.clear();
        m_notices.clear();
        m_dataCommands.clear();
    }
    // The chat lines added so far, oldest first.
    static std::vector<std::string> ChatLines();

    std::vector<std::string> m_sounds;
};

inline std::vector<std::string> ItemTest::ChatLines() {
    std::vector<std::string> lines;
    for (const CChatLine& line : testkit::ChatLines()) lines.push_back(line.strText);
    return lines;
}

}  // namespace itemkit
