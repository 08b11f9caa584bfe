// The role data library: role, effect, icon and setting records by number,
// pictures by id, sounds and game tips, read from data/roledata/ and
// data/roledataex/ of the client folder (see docs/formats.md). Every look-up
// answers null (or 0) for a key it does not hold; records stay valid for the
// whole run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/data/DataAni.h"
#include "platform/data/RoleDataRecords.h"

namespace platform::data {

// A sound that the role data asks to be played; the sound library installs
// the player. Without one, sounds are ignored.
struct CSoundRequest {
    std::string file;
    bool positional;
    int x;
    int y;
    int height;
    int range;
    int volume;
};
using SoundPlayer = std::function<void(const CSoundRequest&)>;
void SetSoundPlayer(SoundPlayer player);

}  // namespace platform::data

class IRoleData {
public:
    virtual ~IRoleData() = default;
    virtual BOOL LoadData() = 0;
    // Reads the files again; records handed out before stay valid.
    virtual BOOL Reload() = 0;

    // A file name ("sound/flower1.wav") or a number of sound.tsv ("10347").
    virtual BOOL PlaySound(const char* name) = 0;
    virtual BOOL PlaySound3D(const char* name, int x, int y, int height, int range, int loop, int volume) = 0;
    // A sound file played once as it is ("Sound/NewMessage.wav").
    virtual BOOL PlaySoundFile(const char* name) = 0;
    // A script's sound with its two values (kept by the library).
    virtual BOOL PlaySoundEx(const char* name, int value1, int value2) = 0;
    // The sound file of an item type for an action kind; null when none.
    virtual const char* GetItemSoundFile(int kind, DWORD type) = 0;

    virtual BOOL QueryInfo06(DWORD look) = 0;
    virtual int QueryInfo07(I64 key) = 0;
    virtual const platform::data::CMonsterTypeInfo* QueryInfo10(DWORD type) = 0;
    virtual const platform::data::CMonsterTypeInfo* QueryInfo11(const char* name) = 0;
    virtual const platform::data::CTransformInfo* QueryInfo12(DWORD id) = 0;
    virtual const platform::data::CNpcTypeInfo* QueryInfo17(DWORD id) = 0;
    virtual const platform::data::CMagicKindInfo* QueryInfo18(DWORD kind) = 0;
    virtual const platform::data::CFloatingStrInfo* QueryInfo19(DWORD key) = 0;
    // The arrow type's record (the second argument is reserved, 0), or null.
    virtual const platform::data::CArrowTypeInfo* QueryArrowType(DWORD type, int reserved) = 0;
    // A look's purchase-request threshold of number n (60 to 119), or null.
    virtual const platform::data::CBuyRequestThreshold* QueryBuyRequestThreshold(DWORD dwNumber, DWORD idLook) = 0;
    // The description of a 3D effect by name, or null.
    virtual const platform::data::CEffectStepInfo* QueryInfo14(const char* name) = 0;
    virtual int QueryInfo21() = 0;
    virtual const platform::data::CStatusEffectInfo* QueryInfo22(int index) = 0;
    virtual const platform::data::CCreatureTypeInfo* QueryCreatureType(DWORD type) = 0;
    virtual const platform::data::CTerrainObjTypeInfo* QueryInfo27(DWORD type) = 0;
    virtual const platform::data::CWeaponActionInfo* QueryInfo38(DWORD key) = 0;
    virtual const platform::data::CWeaponEffectInfo* QueryInfo39(DWORD key) = 0;
    virtual const platform::data::CActionInfo* QueryInfo53(DWORD action) = 0;
    virtual const platform::data::CStepEffectInfo* QueryStepEffect(DWORD look, DWORD action, DWORD terrain) = 0;
    virtual const platform::data::CSpeedCurveInfo* QuerySpeedCurve(DWORD curve) = 0;
    virtual const platform::data::CMagicTypeInfo* QueryInfo56(DWORD id) = 0;
    virtual const platform::data::CTextListInfo* QueryInfo57(DWORD key, int kind) = 0;
    // The album's handbook entry of a key (name, species, description), or null.
    virtual const platform::data::CHandbookEntryInfo* QueryInfo67(DWORD key) = 0;
    // The chat face reservations by index (null outside) and their count.
    virtual const platform::data::CFaceReservationInfo* QueryInfo58(int index) = 0;
    virtual int QueryInfo59() = 0;
    virtual const char* QueryInfo61(DWORD id) = 0;
    // The format text of a talk line's format id ("%s" sender, "%s" receiver).
    virtual const char* QueryTalkFormat(DWORD id) = 0;
    // Creature talents, star grades and the records of item types; null when absent.
    virtual const platform::data::CTalentInfo* QueryTalent(DWORD id) = 0;
    virtual const platform::data::CStarGradeInfo* QueryStarGrade(int star) = 0;
    virtual const platform::data::CItemTypeRoleInfo* QueryInfo05(DWORD type) = 0;
    // Web addresses: by number, and the page of a server (one-based group
    // and server). Never null; "" when the table has none.
    virtual const char* GetWebLink(int index) = 0;
    virtual const char* GetServerWebLink(int group, int server) = 0;
    virtual const platform::data::CByteListInfo* QueryInfo63(DWORD id) = 0;
    virtual const platform::data::CByteListInfo* QueryInfo64(DWORD id) = 0;
    virtual const platform::data::CRoleEffectInfo* QueryInfo65(DWORD id) = 0;
    virtual const platform::data::CRoleMoveInfo* QueryInfo66(DWORD id) = 0;
    // Pictures through aniref.tsv: the icon of an item type, the face of a look.
    virtual platform::data::IDataAni* QueryAni68(DWORD type, int mode) = 0;
    virtual platform::data::IDataAni* QueryAni69(DWORD face, DWORD look, int mode) = 0;
    // The face picture of a non-player character's face id.
    virtual platform::data::IDataAni* QueryAni70(DWORD face, int mode) = 0;
    // The icon cells' pictures: a skill (80), a creature type (82), a talent
    // (83), a creature skill record (84), a look (85), a face (90) and a
    // picture by its number text (99).
    virtual platform::data::IDataAni* QueryAni80(DWORD id, int mode) = 0;
    virtual platform::data::IDataAni* QueryAni82(DWORD type, int mode) = 0;
    virtual platform::data::IDataAni* QueryAni83(DWORD id, int mode) = 0;
    virtual platform::data::IDataAni* QueryAni84(DWORD id, int mode) = 0;
    virtual platform::data::IDataAni* QueryAni85(DWORD id, int mode) = 0;
    virtual platform::data::IDataAni* QueryAni90(DWORD id, int mode) = 0;
    virtual platform::data::IDataAni* QueryInfo99(const char* title) = 0;
    virtual int QueryInfo78() = 0;
    virtual platform::data::IDataAni* QueryInfo79(int index, int mode) = 0;
    virtual const char* QueryInfo81(int index) = 0;
    virtual platform::data::IDataAni* QueryInfo86(const char* title, int mode) = 0;
    virtual int QueryInfo87() = 0;
    virtual const CIconInfo* QueryInfo88(int index) = 0;
    virtual const CIconInfo* QueryInfo89(int key1, int key2) = 0;
    virtual const platform::data::CMountInfo* QueryInfo121(DWORD mount, int level) = 0;
    virtual int QueryInfo123(DWORD mount) = 0;
    virtual const platform::data::CLifeRangeInfo* QueryInfo124(DWORD key) = 0;
    // A role value record by group and kind, or null.
    virtual const platform::data::CRoleValueInfo* QueryInfo73(int nGroup, int nKind) = 0;
    // The level factor of a level difference ("data/roledata/leveldiff.tsv");
    // *pFactor keeps what it held for a difference without a row.
    virtual void GetLevelDiffFactor(int diff, int* pFactor) = 0;
    // The KO title effect of a kill count: the effect of the largest count of
    // "data/roledata/ko.tsv" that is not above it; "NULL" when none.
    virtual const char* GetKoEffectName(DWORD count) = 0;
    // The title effect of a KO title value ("data/roledata/kotitle.tsv");
    // "NULL" for a value without a row.
    virtual const char* GetKoTitleEffectName(DWORD title) = 0;
    // The picture title of a letter byte in a letter set
    // ("data/roledata/letter.tsv"); null without a row.
    virtual const char* GetLetterTitle(int set, int letter) = 0;
    // The monster grades 1 to 3; null for another grade or without a row.
    virtual const platform::data::CMonsterGradeInfo* QueryMonsterGrade(int grade) = 0;
    // The help-tip records in file order; null outside.
    virtual int GetHelpTipAmount() = 0;
    virtual const platform::data::HelpTipRecord* GetHelpTipByIndex(int index) = 0;
    // Action id of an action index: first table (roles) and second (monsters).
    // An index without a row is its own action id.
    virtual int QueryInfo125(int index) = 0;
    virtual int QueryInfo126(int index) = 0;

    // The map sound switch: on at start.
    virtual BOOL QueryInfo115() = 0;
    virtual void SetInfo115(BOOL on) = 0;
    // Where map sounds are heard from, in world pixels.
    virtual void SetSoundListener(int x, int y) = 0;
    // The volume 0..100 of a source at (x, y) heard over `range` pixels:
    // 100 at the listener, falling linearly to 0 at the range and beyond; 0
    // for a range of 0 or less. `mode` 1 is the only mode.
    virtual int GetSoundVolumeAt(int x, int y, int range, int mode) = 0;
    // The effect sound volume as a factor (1.0 full); sounds multiply their
    // own volume by it.
    virtual double GetSoundVolume() = 0;
    // Sets the effect sound volume 0..100 (kept inside that range); the
    // factor is the volume / 100.
    virtual void SetInfo104(int nVolume) = 0;
    // The environment sound volume 0..100 (100 at start) and its setter.
    virtual int GetEnvSoundVolume() = 0;
    virtual void SetInfo113(int nVolume) = 0;
    // The sound switches of the settings, all on at start: effect sounds
    // (off, PlaySound, PlaySound3D and PlaySoundEx play nothing), the chat
    // message tone and the environment sounds.
    virtual void SetInfo103(BOOL bOn) = 0;
    virtual void SetInfo111(BOOL bOn) = 0;
    virtual void SetInfo112(BOOL bOn) = 0;
    virtual BOOL IsEffectSoundOn() = 0;
    virtual BOOL IsMessageToneOn() = 0;
    virtual BOOL IsEnvSoundOn() = 0;

    // The action panel's table: its entries in file order, each an action id
    // (0 for an index outside the table).
    virtual int GetActionAmount() = 0;
    virtual DWORD GetActionIdByIndex(int index) = 0;
    // A plain tip frame stretched over the rectangle, for a tip whose own
    // frame picture is missing.
    virtual void QueryInfo91(int x, int y, int width, int height) = 0;
    // A label's kind name and text (60.tsv), or null.
    virtual const platform::data::CLabelInfo* QueryInfo60(DWORD idLabel) = 0;
    // The exchange price of an egg type (118.tsv); 0 without a row (not
    // exchangeable).
    virtual int QueryInfo118(DWORD idType) = 0;

    // Game tips: pages of lines, and every line as one tip.
    virtual int GetTipPageCount() = 0;
    virtual int GetTipLineCount(int page) = 0;
    virtual const char* GetTipLine(int page, int line) = 0;
    // The warning records of private talk lines: their count and the record
    // of an index (null outside 0 .. count - 1).
    virtual int GetWarningAmount() = 0;
    virtual const platform::data::CWarningInfo* GetWarning(int index) = 0;
    virtual int GetTipAmount() = 0;
    virtual const char* GetTip(int index) = 0;
};

class IRoleDataEx {
public:
    virtual ~IRoleDataEx() = default;
    virtual BOOL LoadData() = 0;
    virtual BOOL Reload() = 0;

    virtual const platform::data::CNobilityInfo* QueryInfo03(int rank) = 0;
    virtual int QueryInfo04(DWORD type) = 0;
    // Never null; the caller may clear the flag.
    virtual platform::data::COnceFlagInfo* QueryInfo06() = 0;
    virtual const platform::data::CExtraValueInfo* QueryInfo10(DWORD id) = 0;
    virtual int QueryInfo14(int rank) = 0;
    virtual const platform::data::CCreatureNameInfo* QueryInfo15(DWORD type) = 0;
    virtual const char* QueryInfo19(DWORD id) = 0;
    virtual const char* QueryInfo20(const char* section, int key) = 0;
    virtual int QueryInfo21(int index) = 0;
    // An amount of money in worth units (the units of an item's worth): the
    // amount x the rate (worth per 10,000) of the goldworth.tsv step with the
    // largest key at or below the amount; the amount itself without a step.
    // Saturates at 32 bits.
    virtual DWORD GoldToWorth(DWORD amount) = 0;
    virtual const platform::data::CMonsterFaceInfo* QueryInfo25(DWORD look) = 0;
    // The chat-effect record of an id, or null.
    virtual const platform::data::CChatEffectInfo* QueryChatEffect(DWORD id) = 0;
    virtual const char* QueryInfo26(DWORD code) = 0;
    virtual const platform::data::CRiseStarInfo* QueryInfo31(int star) = 0;
    virtual const char* QueryInfo27(DWORD code, int number) = 0;
    virtual int QueryInfo32(DWORD type) = 0;
    virtual int QueryInfo33(DWORD type, int socket1, int socket2, int addition) = 0;
    virtual int QueryInfo34(DWORD type, int grade, int attribute) = 0;
    // Never null.
    virtual const platform::data::CNewsInfo* QueryInfo36() = 0;
    // The value of a setting code (0 when absent), or whether it is present.
    virtual int QueryInfo37(const char* code) = 0;
    virtual BOOL QueryInfo37(const char* code, int& value) = 0;
    // Copies the text (a web address) of a code, bounded and terminated;
    // FALSE (and "") when absent.
    virtual BOOL QueryInfo38(const char* code, char* buffer, int size) = 0;
    virtual int QueryInfo103(int level) = 0;
    // The creature book tables: a number by key (FALSE when unset), the
    // books (count, text by index), a record's text, value and list value,
    // and a pair's text and value. Texts are "" and values 0 when absent.
    virtual BOOL QueryInfo40(int key, int* value) = 0;
    virtual int QueryInfo42() = 0;
    virtual const char* QueryInfo43(int index) = 0;
    virtual const char* QueryInfo44(int record) = 0;
    virtual int QueryInfo45(int record) = 0;
    virtual int QueryInfo46(int record, int index) = 0;
    virtual const char* QueryInfo47(int first, int second) = 0;
    virtual int QueryInfo48(int first, int second) = 0;
    // FALSE, with scale 100 and offsets 0, for a look without an entry.
    virtual BOOL GetPetLookOffset(DWORD look, int& scale, int& offsetX, int& offsetY) = 0;
    // The OEM id of the client's distribution ("ini/oem.dat" [Oem] Id).
    virtual void SetOemId(int id) = 0;
    virtual int GetOemId() = 0;
    // The per-character folders of the library's own files (relative to the
    // client folder, "/"-ended); the library keeps the texts (at most 255 bytes).
    virtual void SetFolderA(const char* folder) = 0;
    virtual void SetFolderB(const char* folder) = 0;
    virtual const char* GetFolderA() = 0;
    virtual const char* GetFolderB() = 0;
    // Slot 22: empties `out` and fills it with the destinations of a map;
    // slot 23: those of a sub-menu key. In file order; texts cut to their fields.
    virtual void QueryInfo22(DWORD idMap, std::vector<platform::data::CDestinationInfo>& out) = 0;
    virtual void QueryInfo23(int nKey, std::vector<platform::data::CDestinationInfo>& out) = 0;
    // The battle camera record, or null.
    virtual const platform::data::CBattleCameraInfo* QueryInfo77() = 0;
    // A battle's record, or null.
    virtual const platform::data::CBattleInfo* QueryInfo80(DWORD idBattle) = 0;
    // The battle camera's mouse record, or null.
    virtual const platform::data::CBattleCameraInput* QueryInfo81() = 0;
    // The key frames of a named camera path in step order, or null.
    virtual const std::vector<platform::data::CBattleCameraKey>* QueryInfo89(const char* pszPath) = 0;
    // Non-zero: the battle camera zooms by its viewport, else by distance.
    virtual int QueryInfo92() = 0;
    // Sets (non-zero) or clears the battle map flag; QueryInfo94 reads it.
    virtual void QueryInfo93(int nOn) = 0;
    virtual int QueryInfo94() = 0;
    // The booth place of a target id, or null.
    virtual const platform::data::CBoothTargetInfo* QueryBoothTarget(DWORD idTarget) = 0;
    // A place by its id, or null.
    virtual const platform::data::CPlaceInfo* QueryPlace(DWORD idPlace) = 0;
    // A named place seen from a map: TRUE with its text (cut to the buffer),
    // its cell and its map when it lies on that map; a place on another map
    // gives only that map (FALSE); an unknown one gives map 0.
    virtual BOOL QueryRoutePoint(DWORD idMap, const char* pszName, char* pszText, int nTextSize, int& nCellX,
                                 int& nCellY, DWORD& idPlaceMap) = 0;
    // The purchase-request tables (0 creature kinds, 1 attributes): a row by
    // its place in the table or by its id, and the rows a table holds.
    virtual const platform::data::CBuyRequestRecord* QueryBuyRequestRecord(int nIndex, int nTable) = 0;
    virtual const platform::data::CBuyRequestRecord* QueryBuyRequestRecordById(DWORD idRecord, int nTable) = 0;
    virtual int GetBuyRequestRecordAmount(int nTable) = 0;
    // A look's attribute maxima and grade (the second argument is reserved, 0).
    virtual const platform::data::CBestionAttrLimits* QueryBestionAttrLimits(DWORD idLook, int nReserved) = 0;
    virtual const platform::data::CBuyRequestFactor* QueryBuyRequestFactor(DWORD dwGrade, DWORD idAttribute,
                                                                           DWORD idLook) = 0;
    // The identity-card numbers kept for the hatching window: their count
    // and the number of an index (0 outside).
    virtual int QueryInfo08() = 0;
    virtual DWORD QueryInfo09(int nIndex) = 0;
    // The comparison profile of a type and kind, or null.
    virtual const platform::data::CCompareProfileInfo* QueryInfo13(DWORD idType, int nKind) = 0;
    // The model placement of a creature book kind; FALSE (all 0) without a row.
    virtual BOOL QueryInfo28(int nKind, int& nValue, int& nWidth, int& nHeight, int& nOffsetX, int& nOffsetY) = 0;
    // The speech line of a level (flag 1 or 0), or null.
    virtual const platform::data::CLevelSpeechInfo* QueryInfo30(int nFlag, int nLevel) = 0;
    // The totem pillars of a type key: their count, the name and id of the
    // index-th (in file order; "" and 0 outside), the six layout values of a
    // pillar id (FALSE and 0 without it) and its record key (0 without it).
    virtual int QueryInfo65(const char* pszTypeKey) = 0;
    virtual const char* QueryInfo67(const char* pszTypeKey, int nIndex) = 0;
    virtual DWORD QueryInfo68(const char* pszTypeKey, int nIndex) = 0;
    virtual BOOL QueryInfo69(DWORD idPillar, int anValue[6]) = 0;
    virtual int QueryInfo70(DWORD idPillar) = 0;
    // The corps scene's five figure tables (level, member, totem, extra and
    // effect figures), in file order: a count and an entry by index (null
    // outside). The records live as long as the library.
    virtual int GetSceneLevelAmount() = 0;
    virtual const platform::data::CSceneFigureInfo* GetSceneLevelItem(int nIndex) = 0;
    virtual int GetSceneMemberAmount() = 0;
    virtual const platform::data::CSceneFigureInfo* GetSceneMemberItem(int nIndex) = 0;
    virtual int GetSceneTotemAmount() = 0;
    virtual const platform::data::CSceneFigureInfo* GetSceneTotemItem(int nIndex) = 0;
    virtual int GetSceneExtraAmount() = 0;
    virtual const platform::data::CSceneFigureInfo* GetSceneExtraItem(int nIndex) = 0;
    virtual int GetSceneEffectAmount() = 0;
    virtual const platform::data::CSceneFigureInfo* GetSceneEffectItem(int nIndex) = 0;
    // The badge picture title of a corps rank; null when there is none.
    virtual const char* GetRankBadge(int nRank) = 0;
};

IRoleData* RoleDataQuery();
IRoleDataEx* RoleDataQueryEx();
