// The hero's own record at world entry: identity, look, life and mana, level
// and experience, currencies, counters, names and titles; then the
// per-character folder, the clock synchronisation and the map request.
#include "messages/MsgUserInfo.h"

#include <cstdio>
#include <cstring>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/FunctionHideMgr.h"
#include "base/PostCmd.h"
#include "creatures/PetHandbook.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "login/DlgLogin.h"
#include "messages/ArmorLook.h"
#include "messages/CharacterFolder.h"
#include "chat/ChatRecordStore.h"
#include "messages/MsgAction.h"
#include "messages/MsgReader.h"
#include "messages/MsgUserAttrib.h"
#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "platform/data/ClientDataRecords.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "shell/MProcessManager.h"
#include "social/RelationRequestHelper.h"
#include "social/RequestMgr.h"
#include "views/GameUtilitySet.h"
#include "views/LuckAreaManager.h"

namespace {

// With the terminator this fills the 16-byte name buffers exactly.
constexpr int kUserInfoNameChars = 15;
constexpr int kUserInfoFolderSize = 256;

// A name of the pack, at most 15 bytes, never half a GBK character.
void UserInfoName(const CMsgReader& reader, unsigned nIndex, char (&szName)[16]) {
    char szBuf[256];
    reader.GetString(CMsgUserInfo::FIXED_SIZE, nIndex, szBuf, sizeof szBuf);
    SafeStrCopy(szName, kUserInfoNameChars + 1, szBuf);
}

}  // namespace

// Copies the record into the hero field by field, each read at its fixed byte offset. Most values
// go through StoreUserAttrib, whose second argument is an attribute kind and not an offset.
// Identity comes first because the request managers, the folder and the map request all use the id
// or the name.
void CMsgUserInfo::Process(void*) {
    const CMsgReader reader(*this);
    CHero& hero = g_objHero;
    if (!GetKeyedDataMgr()->IsMainClient()) CMProcessManager::Instance()->OnChildLogin();

    // Zeroed so that a pack with only two names leaves the third one empty.
    char szName[16] = {}, szMate[16] = {}, szThird[16] = {};
    UserInfoName(reader, 0, szName);
    UserInfoName(reader, 1, szMate);
    if (reader.GetStrAmount(FIXED_SIZE) > 2) UserInfoName(reader, 2, szThird);
    hero.SetName(szName);
    // The marks count anywhere in the name. Both flags are set anew on each record, so an earlier
    // character's flag does not linger.
    g_bHeroIsPM = std::strstr(szName, "[PM]") != nullptr;
    g_bHeroIsGM = std::strstr(szName, "[GM]") != nullptr;
    SafeStrCopy(hero.m_szMateName, sizeof hero.m_szMateName, szMate);
    const OBJID idUser = reader.U32(4);
    hero.SetID(idUser);
    // The owner is set before the reset here and before the load below, so both work for the new
    // character.
    GetRequestMgr()->SetOwner(idUser);
    GetRequestMgr()->Reset();
    hero.ResetFriendRequests();
    GetRelationRequestHelper()->SetOwner(idUser);
    GetRelationRequestHelper()->Load();

    // The maximum goes in first, so SetLife already finds the new one.
    hero.SetMaxLife(reader.U32(64));
    hero.SetLife(reader.U32(60));
    hero.SetMana(reader.U16(68));
    StoreUserAttrib(hero, 16, reader.U16(44));
    // The keys of m_mapInfoValue are byte offsets in this record, here 46.
    hero.m_mapInfoValue[46] = reader.U16(46);
    StoreUserAttrib(hero, 29, reader.U16(50));
    StoreUserAttrib(hero, 34, reader.U16(48));
    StoreUserAttrib(hero, 15, reader.U16(52));
    StoreUserAttrib(hero, 14, reader.U16(54));
    hero.SetExp(static_cast<long long>(static_cast<UI64>(reader.U32(24)) | (static_cast<UI64>(reader.U32(28)) << 32)));
    // Kinds 4, 46 and 64 are the three currencies. Stored this way, the whole amount at entry is
    // not announced as a gain.
    StoreUserAttrib(hero, 4, reader.U32(16));
    StoreUserAttrib(hero, 46, reader.U32(20));
    StoreUserAttrib(hero, 64, reader.U32(160));

    const DWORD dwLook = reader.U32(8);
    // The view is created from the last four digits of the look, before face, form and hair are
    // set.
    hero.CreateRoleView(static_cast<int>(dwLook % 10000), 1);
    hero.CreateHolySpirit();
    hero.SetFaceFor(1, dwLook / 10000 % 1000);
    hero.m_ucSex = static_cast<BYTE>(dwLook % 10);
    hero.Transform(static_cast<int>(dwLook / 10000000));
    hero.SetHairFor(1, reader.U16(12));
    // A signed byte widened with its sign: 0xff becomes 0xffffffff, not 255.
    hero.m_mapInfoValue[181] = static_cast<DWORD>(static_cast<signed char>(reader.U8(181)));
    hero.m_mapInfoValue[86] = reader.U8(86);
    const int nLevel = reader.U8(82);
    const int nOldLevel = hero.GetLevel();
    hero.SetLevel(nLevel);
    // Old level in the high 16 bits, new one in the low: from 12 to 13 gives 12 * 65536 + 13 =
    // 786445. The old level has to be read before SetLevel.
    if (nLevel != nOldLevel) PostCmd(2027, (static_cast<DWORD>(nOldLevel) << 16) | static_cast<DWORD>(nLevel));
    StoreUserAttrib(hero, 7, reader.U8(83));
    StoreUserAttrib(hero, 11, reader.U16(56));
    StoreUserAttrib(hero, 82, reader.U16(182));
    StoreUserAttrib(hero, 83, reader.U16(184));
    hero.m_mapInfoValue[84] = reader.U8(84);
    hero.m_mapInfoValue[85] = reader.U8(85);
    // Signed as well: 0xffff is -1 and is stored as 0xffffffff.
    StoreUserAttrib(hero, 6, static_cast<DWORD>(static_cast<short>(reader.U16(80))));
    PostCmd(1027, 0);

    StoreUserAttrib(hero, 24, reader.U32(92));
    StoreUserAttrib(hero, 48, reader.U32(96));
    StoreUserAttrib(hero, 30, reader.U32(36));
    StoreUserAttrib(hero, 25, reader.U8(88));
    StoreUserAttrib(hero, 88, reader.U8(88));
    PostCmd(4031, 38);
    PostCmd(4031, 39);
    StoreUserAttrib(hero, 32, reader.U32(32));
    StoreUserAttrib(hero, 33, reader.U8(87));
    hero.RunHelpTip(2);

    StoreUserAttrib(hero, 35, reader.U32(40));
    StoreUserAttrib(hero, 39, reader.U16(90));
    StoreUserAttrib(hero, 41, reader.U8(100));
    if (szMate[0]) {
        if (hero.m_ucSex == 1)
            SafeStrCopy(hero.m_szHusbandName, sizeof hero.m_szHusbandName, szMate);
        else
            SafeStrCopy(hero.m_szWifeName, sizeof hero.m_szWifeName, szMate);
    }
    SafeStrCopy(hero.m_szThirdName, sizeof hero.m_szThirdName, szThird);
    StoreUserAttrib(hero, 73, reader.U32(168));
    StoreUserAttrib(hero, 77, reader.U32(172));
    StoreUserAttrib(hero, 74, reader.U32(176));

    // The whole byte is kept as kind 69 and two of its bits are used here: 4 for the switch below
    // and 8 for the account restriction near the end. A value of 12 sets both.
    const BYTE ucFlags = reader.U8(164);
    StoreUserAttrib(hero, 81, reader.U8(166));
    StoreUserAttrib(hero, 69, ucFlags);
    hero.m_bHeroSwitch164 = (ucFlags & 4) != 0;
    if (hero.m_bHeroSwitch164) PostCmd(4025, 0);
    StoreUserAttrib(hero, 80, reader.U8(165));
    PostCmd(4120, 0);
    hero.SetLookSource(0);
    hero.m_mapInfoValue[166] = reader.U8(166);

    CPetHandbook* pBook = GetPetHandbook();
    // Each page is a pair of 32-bit words: page 1 is read at 116 and 120. The VIP level at 148
    // follows, so the layout has room for five pages.
    for (int nPage = 0; nPage < CPetHandbook::PAGE_AMOUNT; ++nPage)
        pBook->SetUnlocked(reader.U32(108 + 8 * nPage), reader.U32(112 + 8 * nPage), nPage);
    PostCmd(3713, 0);

    // The VIP level is the hero's grade record (its setter posts 1414) and
    // the level word of its VIP record.
    hero.m_dwVipLevel = reader.U32(148);
    hero.GetGrade().Set(static_cast<int>(hero.m_dwVipLevel));
    hero.SetVipLevel(hero.m_dwVipLevel);
    StoreUserAttrib(hero, 52, reader.U32(152));
    GetFunctionHideMgr()->SetServerMask(reader.U16(104));

    char szFolder[kUserInfoFolderSize];
    // Needs the hero's name set above. The folder is made on disk first, then handed to the info
    // manager and applied, and only then is the chat record store opened.
    BuildCharacterFolder(szFolder, sizeof szFolder, "LOG", g_szServerName, hero.GetName());
    // The folder on disk has UTF-8 names, as the chat record store's.
    platform::MakeFolders(platform::GbkToUtf8(szFolder).c_str());
    IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
    pChater->SetUserFolder(szFolder);
    pChater->ApplyUserFolder();
    OpenChatRecordStore();
    // The character's key bindings, from its own settings file.
    if (CGameUtilitySet* pUtility = GetGameUtilitySet()) {
        // The 16 extra bytes hold the separator, the file name and the terminator even after a
        // folder of full length.
        char szSettings[kUserInfoFolderSize + 16];
        const size_t nLen = std::strlen(szFolder);
        // A separator is added only if the folder does not end in one, so both "a" and "a/" give
        // "a/Setup.ini".
        std::snprintf(szSettings, sizeof szSettings, nLen && szFolder[nLen - 1] == '/' ? "%sSetup.ini" : "%s/Setup.ini",
                      szFolder);
        pUtility->GetHotKeyTable().Load(szSettings);
    }

    hero.QueryServerTime(0);
    CMsgAction msg;
    // Asks to enter the map, with the id set above. A failed Create is only logged, and the rest
    // of the record is still applied.
    if (msg.Create(hero.GetID(), 0, 0, 0, actionEnterMap, 0))
        msg.Send();
    else
        LogAssert("msg.Create(g_objHero.GetID(), 0, 0, 0, actionEnterMap)", 274, "3DROLE\\Network\\MsgUserInfo");
    PostCmd(3728, 0);

    const BYTE ucShowArmor = reader.U8(180);
    // Only 1 and 0 are acted on; another value leaves armor and m_bBare as they are. The lookup
    // uses the face set earlier, and without a record the armor stays unchanged although m_bBare
    // is still cleared.
    if (ucShowArmor == 1) {
        const platform::data::CGarmentInfo* pRecord = QueryArmorLook(hero.GetHolySpiritInfo(), hero.GetFaceFor(1));
        if (pRecord) hero.SetArmorFor(1, pRecord->idHead);
        hero.m_bBare = 0;
    } else if (ucShowArmor == 0) {
        hero.SetArmorFor(1, 0);
        hero.m_bBare = 1;
    }
    hero.m_bAccountRestricted = (ucFlags & 8) != 0;
    // Doubled just as an update of kind 85 is: 25 is kept as 50.
    hero.m_dwActivity[1] = static_cast<DWORD>(reader.U16(188)) * 2;
    hero.m_dwActivity[2] = reader.U16(186);
    hero.m_dwActivity[3] = reader.U32(192);
    PostCmd(4031, 32);
    GetLuckAreaManager()->Reset();
}
