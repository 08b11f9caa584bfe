/*
 * Loads the tab-separated role data tables into one store and answers lookups on them through a
 * single IRoleDataEx object. Load fills the store from the files, then derives the parts that are
 * not plain tables: the scene lists, the camera paths, the flag and the news settings. Each data
 * query fetches the store from the shared holder at the time of the call, finds its row by key or
 * by position, and returns a pointer into the store, a plain value or a copy. A reload goes
 * through that same holder, while the OEM id, the battle map switch and the two folders live in
 * the query object and are untouched by it.
 */
#include <algorithm>
#include <atomic>
#include <map>
#include <string>

#include "platform/core/Gbk.h"
#include "platform/data/DataFile.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/RecordTable.h"
#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRows.h"
#include "platform/data/StoreHolder.h"

namespace platform::data {

namespace {

// Holds the loaded rows and what Load derives from them. Several queries hand out pointers to
// records or to text in here, so after loading the tables are meant to stay unchanged. The
// exception is onceFlag, which is handed out writable.
struct CRoleDataExStore {
    CDataTable<CNobilityInfo> nobility;
    CDataTable<CNumberRow> talentLimits;
    // Kept as a value and not as a table because QueryInfo06 gives callers a writable pointer to
    // it. It stays 0 when its file yields no row.
    COnceFlagInfo onceFlag{0};
    CDataTable<CExtraValueInfo> extraValues;
    CDataTable<CRiseStarInfo> riseStars;
    CDataTable<CNumberRow> rankValues;
    CDataTable<CCreatureNameInfo> creatureNames;
    CDataTable<CMonsterFaceInfo> monsterFaces;
    CDataTable<CChatEffectInfo> chatEffects;
    CDataTable<CTextRow> bankNames;
    CDataTable<CSectionTextRow> sectionTexts;
    CDataTable<CNumberRow> serviceValues;
    CDataTable<CNumberRow> goldWorth;
    CDataTable<CTextRow> showEffects;
    CDataTable<CTemplateRow> templates;
    CDataTable<CNumberRow> itemScores;
    CDataTable<CEquipScoreRow> equipScores;
    CDataTable<CCreatureScoreRow> creatureScores;
    // Both intervals start at 0 and both lists empty, and that is what callers see for a setting
    // whose code or file row is absent.
    CNewsInfo news{0, 0, {}, {}};
    CDataTable<CNumberRow> levelValues;
    CDataTable<CNumberRow> bookValues;
    CDataTable<CBookRow> books;
    CDataTable<CBookRecordRow> bookRecords;
    CDataTable<CBookPairRow> bookPairs;
    CDataTable<CPetLookRow> petLooks;
    CDataTable<CCodeRow> codes;
    CDataTable<CDestinationRow> mapDestinations;
    CDataTable<CDestinationRow> subMenuDestinations;
    CDataTable<CBattleCameraInfo> battleCamera;
    CDataTable<CBattleInfo> battles;
    CDataTable<CBattleCameraInput> battleInput;
    // Camera keys grouped by path name, each group sorted by nStep. QueryInfo89 returns a pointer
    // to one of these vectors.
    std::map<std::string, std::vector<CBattleCameraKey>> cameraPaths;
    CDataTable<CBoothTargetInfo> boothTargets;
    CDataTable<CPlaceInfo> places;
    CDataTable<CRoutePlaceInfo> routePlaces;
    // Same rows as buyRequestsById, but keyed by table number alone, so that one key yields a
    // whole list that can be counted and indexed. The other table adds the record id to the key to
    // reach a single row.
    CDataTable<CBuyRequestRecord> buyRequestsByTable;
    CDataTable<CBuyRequestRecord> buyRequestsById;
    CDataTable<CBestionAttrLimits> attrLimits;
    CDataTable<CBuyRequestFactor> buyRequestFactors;
    CDataTable<CIdCardRow> idCards;
    CDataTable<CCompareProfileInfo> compareProfiles;
    CDataTable<CModelPlaceRow> modelPlaces;
    CDataTable<CLevelSpeechInfo> levelSpeeches;
    // Same rows as pillarsById. This one is keyed by type, which many pillars may share; the other
    // is keyed by the pillar's own id.
    CDataTable<CTotemPillarRow> pillarsByKey;
    CDataTable<CTotemPillarRow> pillarsById;
    // Owns the records that sceneTables points to, so it must be loaded before those lists are
    // built and must not change afterwards.
    CDataTable<CSceneFigureInfo> sceneFigures;
    // The scene figures of tables 1 to 5, in file order.
    std::vector<const CSceneFigureInfo*> sceneTables[5];
    CDataTable<CRankBadgeInfo> rankBadges;

    // Expects a freshly built store: the scene lists, camera paths and news channels are appended
    // to and never cleared, so a second run on the same object would add their entries again.
    // Order matters in two places: scene records are loaded before their pointers are taken, and
    // codes before the news block reads its settings. In the specs, DATA_KEY marks the columns
    // that Find and FindAll match, in the order their arguments are given.
    void Load() {
        {
            using R = CSceneFigureInfo;
            // No column is a key here, because figures are reached by table and position only. The
            // braces around each block let it reuse the short name R for its own row type.
            sceneFigures.Load("data/roledataex/scene.tsv",
                              CTableSpec<R>()
                                  .DATA_COL(nTable).DATA_COL(strName).DATA_COL(nX).DATA_COL(nY)
                                  .DATA_COL(nValidLeft).DATA_COL(nValidTop).DATA_COL(nValidRight)
                                  .DATA_COL(nValidBottom).DATA_COL(nMinValue).DATA_COL(nMaxValue)
                                  .DATA_COL(nClickAction).DATA_COL(nListKind).DATA_COL(strPicture)
                                  .DATA_COL(strHoverPicture).DATA_COL(vecHoverEffects).DATA_COL(strEffectName)
                                  .DATA_COL(strClickSound));
            for (int i = 0; i < sceneFigures.GetAmount(); ++i) {
                const R* r = sceneFigures.GetRecord(i);
                // File tables 1 to 5 go to slots 0 to 4, so a row with nTable 3 lands in
                // sceneTables[2], the list read by the totem getters. A row with any other number
                // stays in sceneFigures but joins no list. The range test also keeps the index
                // inside the array.
                if (r->nTable >= 1 && r->nTable <= 5) sceneTables[r->nTable - 1].push_back(r);
            }
        }
        {
            using R = CRankBadgeInfo;
            rankBadges.Load("data/roledataex/rankbadge.tsv", CTableSpec<R>().DATA_KEY(nRank).DATA_COL(strPicture));
        }
        {
            using R = CIdCardRow;
            // Without a key column the rows can only be counted and read by position, as
            // QueryInfo08 and QueryInfo09 do.
            idCards.Load("data/roledataex/idcards.tsv", CTableSpec<R>().DATA_COL(dwNumber));
        }
        {
            using R = CCompareProfileInfo;
            compareProfiles.Load("data/roledataex/13.tsv",
                                 CTableSpec<R>().DATA_KEY(idType).DATA_KEY(nKind).DATA_COL(vecWord));
        }
        {
            using R = CModelPlaceRow;
            modelPlaces.Load("data/roledataex/28.tsv", CTableSpec<R>()
                                                           .DATA_KEY(nKind).DATA_COL(nValue).DATA_COL(nWidth)
                                                           .DATA_COL(nHeight).DATA_COL(nOffsetX).DATA_COL(nOffsetY));
        }
        {
            using R = CLevelSpeechInfo;
            levelSpeeches.Load("data/roledataex/30.tsv",
                               CTableSpec<R>().DATA_KEY(nFlag).DATA_KEY(nLevel).DATA_COL(strText));
        }
        {
            using R = CTotemPillarRow;
            // Adds the columns that both pillar layouts share. The two loads read one file, so a
            // new column belongs here, where it reaches both tables at once.
            auto columns = [](CTableSpec<R> table) {
                return table.DATA_COL(strName).DATA_COL(nKey).DATA_COL(nFacing).DATA_COL(nHoverWidth)
                    .DATA_COL(nHoverHeight).DATA_COL(nModelX).DATA_COL(nModelY).DATA_COL(nStarHeight);
            };
            // Type is the key and the id a plain column, so FindAll collects all pillars of a
            // type.
            pillarsByKey.Load("data/roledataex/totempillar.tsv",
                              columns(CTableSpec<R>().DATA_KEY(strTypeKey).DATA_COL(idPillar)));
            // The same columns in the same order as above with the key mark moved to the id, so
            // that Find goes straight to one pillar.
            pillarsById.Load("data/roledataex/totempillar.tsv",
                             columns(CTableSpec<R>().DATA_COL(strTypeKey).DATA_KEY(idPillar)));
        }
        {
            using R = CNobilityInfo;
            nobility.Load("data/roledataex/03.tsv", CTableSpec<R>()
                                                        .DATA_KEY(nRank).DATA_COL(strName).DATA_COL(nLevel)
                                                        .DATA_COL(strEffect1).DATA_COL(strEffect2).DATA_COL(strAni)
                                                        .DATA_COL(strInsignia).DATA_COL(strInsigniaSmall)
                                                        .DATA_COL(strBadge));
        }
        {
            using R = CNumberRow;
            // Seven files share this shape of one key and one number. Each call builds a new
            // layout for its table, and apart from goldWorth and bookValues the tables are read
            // through NumberOf.
            auto layout = [] { return CTableSpec<R>().DATA_KEY(idKey).DATA_COL(nValue); };
            talentLimits.Load("data/roledataex/04.tsv", layout());
            rankValues.Load("data/roledataex/14.tsv", layout());
            serviceValues.Load("data/roledataex/21.tsv", layout());
            goldWorth.Load("data/roledataex/goldworth.tsv", layout());
            itemScores.Load("data/roledataex/32.tsv", layout());
            levelValues.Load("data/roledataex/103.tsv", layout());
            bookValues.Load("data/roledataex/40.tsv", layout());
        }
        {
            using R = CBookRow;
            // nIndex is loaded as ordinary data and not as a key; QueryInfo43 picks a book by its
            // row position.
            books.Load("data/roledataex/42.tsv", CTableSpec<R>().DATA_COL(nIndex).DATA_COL(strText));
        }
        {
            using R = CBookRecordRow;
            bookRecords.Load("data/roledataex/44.tsv", CTableSpec<R>().DATA_KEY(idKey).DATA_COL(strText)
                                                           .DATA_COL(nValue).DATA_COL(vecList));
        }
        {
            using R = CBookPairRow;
            // Both numbers form the key, so (1, 2) and (2, 1) are different entries.
            bookPairs.Load("data/roledataex/47.tsv", CTableSpec<R>().DATA_KEY(nFirst).DATA_KEY(nSecond)
                                                         .DATA_COL(strText).DATA_COL(nValue));
        }
        {
            using R = COnceFlagInfo;
            // A table used only while loading. The first row is copied into onceFlag, since a
            // pointer into this table would dangle once the block ends.
            CDataTable<R> flags;
            flags.Load("data/roledataex/06.tsv", CTableSpec<R>().DATA_COL(dwFlag));
            if (const R* first = flags.GetRecord(0)) onceFlag = *first;
        }
        {
            using R = CExtraValueInfo;
            extraValues.Load("data/roledataex/10.tsv",
                             CTableSpec<R>().DATA_KEY(idKey).DATA_COL(strName).DATA_COL(nValue));
        }
        {
            using R = CRiseStarInfo;
            riseStars.Load("data/roledataex/31.tsv", CTableSpec<R>()
                                                          .DATA_KEY(nStar).DATA_COL(dwValue).DATA_COL(dwShow)
                                                          .DATA_COL(dwAction).DATA_COL(dwPublicSkins));
        }
        {
            using R = CBoothTargetInfo;
            boothTargets.Load("data/roledataex/boothtarget.tsv", CTableSpec<R>()
                                                                    .DATA_KEY(idTarget).DATA_COL(strName)
                                                                    .DATA_COL(nCellX).DATA_COL(nCellY));
        }
        {
            using R = CPlaceInfo;
            places.Load("data/roledataex/place.tsv", CTableSpec<R>()
                                                        .DATA_KEY(idPlace).DATA_COL(strName).DATA_COL(idMap)
                                                        .DATA_COL(nCellX).DATA_COL(nCellY));
        }
        {
            using R = CRoutePlaceInfo;
            // The key is the map the route starts from plus the place name, so one name can lead
            // to different points on different maps. idPlaceMap is the map on which the place
            // lies, and QueryRoutePoint compares it with idMap.
            routePlaces.Load("data/roledataex/routeplace.tsv", CTableSpec<R>()
                                                                  .DATA_KEY(idMap).DATA_KEY(strName).DATA_COL(strText)
                                                                  .DATA_COL(nCellX).DATA_COL(nCellY)
                                                                  .DATA_COL(idPlaceMap));
        }
        {
            using R = CBuyRequestRecord;
            const char* pszFile = "data/roledataex/buyrequest.tsv";
            // One file is read twice with the same columns, and only the key marks differ. A
            // change to the columns has to be made in both layouts. Here the key is the table
            // number alone, which serves counting and access by index.
            buyRequestsByTable.Load(pszFile, CTableSpec<R>().DATA_KEY(dwTable).DATA_COL(idRecord).DATA_COL(strName)
                                                 .DATA_COL(dwX).DATA_COL(dwY).DATA_COL(dwZ));
            // With the record id added to the key, the order is table first and record second.
            // QueryBuyRequestRecordById must pass its arguments to Find in that order.
            buyRequestsById.Load(pszFile, CTableSpec<R>().DATA_KEY(dwTable).DATA_KEY(idRecord).DATA_COL(strName)
                                              .DATA_COL(dwX).DATA_COL(dwY).DATA_COL(dwZ));
        }
        {
            using R = CBestionAttrLimits;
            attrLimits.Load("data/roledataex/attrlimits.tsv",
                            CTableSpec<R>().DATA_KEY(idLook).DATA_COL(dwMax0).DATA_COL(dwMax1).DATA_COL(dwMax2)
                                .DATA_COL(dwMax3).DATA_COL(dwMax4).DATA_COL(dwMax5).DATA_COL(dwMax6)
                                .DATA_COL(dwMax7).DATA_COL(dwMax8).DATA_COL(dwMax9).DATA_COL(dwMax10)
                                .DATA_COL(dwMax11).DATA_COL(dwMax12).DATA_COL(dwMax13).DATA_COL(dwMax14)
                                .DATA_COL(dwGrade));
        }
        {
            using R = CBuyRequestFactor;
            buyRequestFactors.Load("data/roledataex/buyrequestfactor.tsv", CTableSpec<R>()
                                                                              .DATA_KEY(dwGrade).DATA_KEY(idAttribute)
                                                                              .DATA_KEY(idLook).DATA_COL(dwPercent));
        }
        {
            using R = CCreatureNameInfo;
            creatureNames.Load("data/roledataex/15.tsv",
                               CTableSpec<R>().DATA_KEY(idType).DATA_COL(strName).DATA_COL(strEffect));
        }
        {
            using R = CMonsterFaceInfo;
            monsterFaces.Load("data/roledataex/25.tsv", CTableSpec<R>().DATA_KEY(idLook).DATA_COL(strPicture).DATA_COL(strName));
        }
        {
            using R = CChatEffectInfo;
            chatEffects.Load("data/roledataex/chateffect.tsv", CTableSpec<R>()
                                                                   .DATA_KEY(dwId).DATA_COL(strEffect)
                                                                   .DATA_COL(strTitle).DATA_COL(nWidth).DATA_COL(nIs3D));
        }
        {
            using R = CTextRow;
            bankNames.Load("data/roledataex/19.tsv", CTableSpec<R>().DATA_KEY(idKey).DATA_COL(strText));
            showEffects.Load("data/roledataex/26.tsv", CTableSpec<R>().DATA_KEY(idKey).DATA_COL(strText));
        }
        {
            using R = CSectionTextRow;
            sectionTexts.Load("data/roledataex/20.tsv",
                              CTableSpec<R>().DATA_KEY(strSection).DATA_KEY(nKey).DATA_COL(strText));
        }
        {
            using R = CTemplateRow;
            templates.Load("data/roledataex/27.tsv",
                           CTableSpec<R>().DATA_KEY(idCode).DATA_KEY(nNumber).DATA_COL(strText));
        }
        {
            using R = CEquipScoreRow;
            // The score belongs to the full combination of type, both sockets and addition.
            // QueryInfo33 has to supply all four, in this order.
            equipScores.Load("data/roledataex/33.tsv", CTableSpec<R>()
                                                           .DATA_KEY(idType).DATA_KEY(nSocket1).DATA_KEY(nSocket2)
                                                           .DATA_KEY(nAddition).DATA_COL(nValue));
        }
        {
            using R = CCreatureScoreRow;
            creatureScores.Load("data/roledataex/34.tsv", CTableSpec<R>()
                                                              .DATA_KEY(idType).DATA_KEY(nGrade)
                                                              .DATA_KEY(nAttribute).DATA_COL(nValue));
        }
        {
            using R = CPetLookRow;
            petLooks.Load("data/roledataex/petlook.tsv", CTableSpec<R>()
                                                             .DATA_KEY(idLook).DATA_COL(nScale)
                                                             .DATA_COL(nOffsetX).DATA_COL(nOffsetY));
        }
        {
            using R = CCodeRow;
            codes.Load("data/roledataex/code.tsv", CTableSpec<R>().DATA_KEY(strCode).DATA_COL(nValue).DATA_COL(strText));
        }
        {
            using R = CDestinationRow;
            // These rows fill idMap and the sub-menu rows below fill nKey instead, though both use
            // CDestinationRow. Each query must therefore filter on the field that its own file
            // supplies. There is no key column because the queries scan every row and keep the
            // matches in table order.
            mapDestinations.Load("data/roledataex/22.tsv", CTableSpec<R>()
                                                              .DATA_COL(idMap).DATA_COL(strName).DATA_COL(strTip)
                                                              .DATA_COL(nSubMenu).DATA_COL(nCellX).DATA_COL(nCellY));
            subMenuDestinations.Load("data/roledataex/23.tsv", CTableSpec<R>()
                                                                  .DATA_COL(nKey).DATA_COL(strName).DATA_COL(strTip)
                                                                  .DATA_COL(nSubMenu).DATA_COL(nCellX).DATA_COL(nCellY));
        }
        {
            using R = CBattleCameraInfo;
            battleCamera.Load("data/roledataex/77.tsv", CTableSpec<R>()
                                                            .DATA_COL(fEyeX).DATA_COL(fEyeY).DATA_COL(fEyeZ)
                                                            .DATA_COL(fLookX).DATA_COL(fLookY).DATA_COL(fLookZ)
                                                            .DATA_COL(fPitch).DATA_COL(fYaw).DATA_COL(fRoll));
        }
        {
            using R = CBattleInfo;
            battles.Load("data/roledataex/80.tsv", CTableSpec<R>().DATA_KEY(idBattle).DATA_COL(nHeight));
        }
        {
            using R = CBattleCameraInput;
            battleInput.Load("data/roledataex/81.tsv", CTableSpec<R>()
                                                           .DATA_COL(nRotate).DATA_COL(nZoom).DATA_COL(fMinDist)
                                                           .DATA_COL(fMaxDist));
        }
        {
            using R = CBattleCameraKey;
            // Only a staging table: its rows are copied into cameraPaths, which outlives it.
            CDataTable<R> keys;
            keys.Load("data/roledataex/89.tsv", CTableSpec<R>()
                                                    .DATA_COL(strPath).DATA_COL(nStep).DATA_COL(dwValue)
                                                    .DATA_COL(fTime).DATA_COL(fEyeP).DATA_COL(fEyeQ).DATA_COL(fEyeR)
                                                    .DATA_COL(fLookP).DATA_COL(fLookQ).DATA_COL(fLookR));
            // Indexing the map creates the path's vector when its first key is met, so a path in
            // the map always has at least one key.
            for (int i = 0; i < keys.GetAmount(); ++i) cameraPaths[keys.GetRecord(i)->strPath].push_back(*keys.GetRecord(i));
            // The file need not list steps in order. The sort is stable, so keys with equal steps
            // keep their file order: steps 2, 1, 2 become 1, then the first 2, then the second 2.
            for (auto& path : cameraPaths)
                std::stable_sort(path.second.begin(), path.second.end(),
                                 [](const R& a, const R& b) { return a.nStep < b.nStep; });
        }
        {
            using R = CNewsChannelInfo;
            // Staging table again. The channels are copied into news so that QueryInfo36 can
            // return one self-contained record.
            CDataTable<R> channels;
            channels.Load("data/roledataex/36.tsv", CTableSpec<R>().DATA_COL(strName).DATA_COL(strUrl));
            for (int i = 0; i < channels.GetAmount(); ++i) news.vecChannel.push_back(*channels.GetRecord(i));
            // The settings come from code.tsv, so this block has to stay after the one that loads
            // codes. If it ran earlier, the lookups would find nothing and the intervals would
            // stay 0.
            if (const CCodeRow* c = codes.Find("NewsShowInterval")) news.nShowInterval = c->nValue;
            if (const CCodeRow* c = codes.Find("NewsFetchInterval")) news.nFetchInterval = c->nValue;
            // One text holds all the sites, separated by semicolons: "a;b" gives the two entries a
            // and b.
            if (const CCodeRow* c = codes.Find("NewsSites")) {
                for (std::string_view site : SplitAt(c->strText, ';')) news.vecSite.emplace_back(site);
            }
        }
    }
};

// The destinations of one list whose rows the test accepts, as records.
template <class Test>
void FillDestinations(const CDataTable<CDestinationRow>& table, std::vector<CDestinationInfo>& out, Test test) {
    // Whatever the caller left in the vector is dropped first, so no match means an empty list and
    // not a stale one.
    out.clear();
    for (int i = 0; i < table.GetAmount(); ++i) {
        const CDestinationRow& row = *table.GetRecord(i);
        if (!test(row)) continue;
        // Zeroing the record first gives every field a defined value before the row's texts and
        // numbers are copied in. The texts go into fixed arrays, so their sizes are passed along
        // to bound the copy. The results are independent of the store.
        CDestinationInfo info{};
        CopyGbk(info.szName, sizeof info.szName, row.strName.c_str());
        CopyGbk(info.szTip, sizeof info.szTip, row.strTip.c_str());
        info.nSubMenu = row.nSubMenu;
        info.nCellX = row.nCellX;
        info.nCellY = row.nCellY;
        out.push_back(info);
    }
}

// The holder is built on the first call, and C++ makes that step run once even when threads race
// for it. Queries and both reload functions must go through here so that they act on the same
// store.
CStoreHolder<CRoleDataExStore>& RoleDataExHolder() {
    static CStoreHolder<CRoleDataExStore> holder;
    return holder;
}

// Call this for each query and do not keep the reference in a member or static, so that a query
// works on what the holder has at that moment.
CRoleDataExStore& RoleDataExStore() { return RoleDataExHolder().Get(); }

// A missing key and a stored 0 both give 0. Where the difference matters, the row itself has to be
// looked up, as QueryInfo40 does. The wide key type takes any DWORD or int from the callers
// without changing its value.
int NumberOf(const CDataTable<CNumberRow>& table, I64 key) {
    const CNumberRow* r = table.Find(key);
    return r ? r->nValue : 0;
}

// Returns nullptr for a missing key, unlike the book and pillar texts, which fall back to an empty
// string. The pointer refers to text inside the store, so callers must neither free nor alter it.
const char* TextOf(const CDataTable<CTextRow>& table, I64 key) {
    const CTextRow* r = table.Find(key);
    return r ? r->strText.c_str() : nullptr;
}

// The lookups keep no data of their own; the members at the end hold only settings made at run
// time. What a miss returns differs by method: nullptr, an empty string, 0 or FALSE, so check the
// one you call.
class CRoleDataEx final : public IRoleDataEx {
public:
    // Fetches the store and drops the result. TRUE is returned in every case and says nothing
    // about which files or rows were found.
    BOOL LoadData() override {
        RoleDataExStore();
        return TRUE;
    }
    BOOL Reload() override {
        RoleDataExHolder().Reload();
        return TRUE;
    }
    const CNobilityInfo* QueryInfo03(int rank) override { return RoleDataExStore().nobility.Find(rank); }
    int QueryInfo04(DWORD type) override { return NumberOf(RoleDataExStore().talentLimits, type); }
    // Callers get the store's own flag and not a copy, so a write through this pointer is seen by
    // later calls on the same store.
    COnceFlagInfo* QueryInfo06() override { return &RoleDataExStore().onceFlag; }
    const CExtraValueInfo* QueryInfo10(DWORD id) override { return RoleDataExStore().extraValues.Find(id); }
    // Negative stars are turned away before the cast, which would otherwise turn -1 into
    // 4294967295 and look that up as a star.
    const CRiseStarInfo* QueryInfo31(int star) override {
        return star < 0 ? nullptr : RoleDataExStore().riseStars.Find(static_cast<DWORD>(star));
    }
    int QueryInfo14(int rank) override { return NumberOf(RoleDataExStore().rankValues, rank); }
    const CCreatureNameInfo* QueryInfo15(DWORD type) override { return RoleDataExStore().creatureNames.Find(type); }
    const CBoothTargetInfo* QueryBoothTarget(DWORD idTarget) override { return RoleDataExStore().boothTargets.Find(idTarget); }
    const CPlaceInfo* QueryPlace(DWORD idPlace) override { return RoleDataExStore().places.Find(idPlace); }
    BOOL QueryRoutePoint(DWORD idMap, const char* pszName, char* pszText, int nTextSize, int& nCellX, int& nCellY,
                         DWORD& idPlaceMap) override {
        // Separates two kinds of failure. FALSE with idPlaceMap 0 is what an unknown name or a
        // null one gives; FALSE with another value means that the place exists but lies on that
        // map. Starting on map 10 with a place on map 20 returns FALSE and sets idPlaceMap to 20.
        // In both cases the text and the cells are left as the caller had them.
        idPlaceMap = 0;
        const CRoutePlaceInfo* pPlace = pszName ? RoleDataExStore().routePlaces.Find(idMap, std::string(pszName)) : nullptr;
        if (!pPlace) return FALSE;
        idPlaceMap = pPlace->idPlaceMap;
        if (pPlace->idPlaceMap != idMap) return FALSE;
        // The text is optional: a caller that wants only the cells can pass a null buffer or a
        // size of 0 and still get TRUE.
        if (pszText && nTextSize > 0) CopyGbk(pszText, static_cast<size_t>(nTextSize), pPlace->strText.c_str());
        nCellX = pPlace->nCellX;
        nCellY = pPlace->nCellY;
        return TRUE;
    }
    // nIndex counts within the rows of one table, from 0 up to GetBuyRequestRecordAmount minus 1,
    // and anything outside gives nullptr. The matching rows are gathered again on each call, so a
    // loop over a long table repeats that work at every step.
    const CBuyRequestRecord* QueryBuyRequestRecord(int nIndex, int nTable) override {
        std::vector<const CBuyRequestRecord*> rows;
        RoleDataExStore().buyRequestsByTable.FindAll(rows, static_cast<DWORD>(nTable));
        return nIndex >= 0 && nIndex < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(nIndex)] : nullptr;
    }
    const CBuyRequestRecord* QueryBuyRequestRecordById(DWORD idRecord, int nTable) override {
        // The arguments are swapped on purpose: the key is table then record, while this method
        // takes the record first.
        return RoleDataExStore().buyRequestsById.Find(static_cast<DWORD>(nTable), idRecord);
    }
    int GetBuyRequestRecordAmount(int nTable) override {
        std::vector<const CBuyRequestRecord*> rows;
        RoleDataExStore().buyRequestsByTable.FindAll(rows, static_cast<DWORD>(nTable));
        return static_cast<int>(rows.size());
    }
    const CBestionAttrLimits* QueryBestionAttrLimits(DWORD idLook, int) override {
        return RoleDataExStore().attrLimits.Find(idLook);
    }
    const CBuyRequestFactor* QueryBuyRequestFactor(DWORD dwGrade, DWORD idAttribute, DWORD idLook) override {
        return RoleDataExStore().buyRequestFactors.Find(dwGrade, idAttribute, idLook);
    }
    const char* QueryInfo19(DWORD id) override { return TextOf(RoleDataExStore().bankNames, id); }
    // A null section is answered at once, since it cannot be turned into the text key that the
    // lookup needs.
    const char* QueryInfo20(const char* section, int key) override {
        if (!section) return nullptr;
        const CSectionTextRow* r = RoleDataExStore().sectionTexts.Find(section, key);
        return r ? r->strText.c_str() : nullptr;
    }
    int QueryInfo21(int index) override { return NumberOf(RoleDataExStore().serviceValues, index); }
    // Converts an amount with a stepped rate in ten-thousandths. The step used is the one with the
    // highest threshold not above the amount. With steps 1 at 10000 and 1000 at 12000, an amount
    // of 500 stays 500, and 1500 becomes 1500 * 12000 / 10000 = 1800.
    DWORD GoldToWorth(DWORD amount) override {
        const CDataTable<CNumberRow>& steps = RoleDataExStore().goldWorth;
        const CNumberRow* pStep = nullptr;
        for (int i = 0; i < steps.GetAmount(); ++i) {
            const CNumberRow* r = steps.GetRecord(i);
            // The whole table is scanned, so the file need not be sorted. Because of the >= a
            // later row replaces an earlier one with the same threshold.
            if (r->idKey <= static_cast<I64>(amount) && (!pStep || r->idKey >= pStep->idKey)) pStep = r;
        }
        // An amount below the lowest threshold, or an empty table, is passed through unchanged.
        if (!pStep) return amount;
        // The product is formed in 64 bits, where the largest DWORD times the largest int still
        // fits. A negative rate counts as 0, and the division drops the fraction.
        const unsigned long long worth = static_cast<unsigned long long>(amount) *
                                         static_cast<unsigned long long>(pStep->nValue < 0 ? 0 : pStep->nValue) / 10000;
        // A result too large for a DWORD is held at the maximum and does not wrap: 4000000000 at
        // rate 12000 would be 4800000000 and comes back as 4294967295.
        return worth > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<DWORD>(worth);
    }
    const CMonsterFaceInfo* QueryInfo25(DWORD look) override { return RoleDataExStore().monsterFaces.Find(look); }
    const CChatEffectInfo* QueryChatEffect(DWORD id) override { return RoleDataExStore().chatEffects.Find(id); }
    const char* QueryInfo26(DWORD code) override { return TextOf(RoleDataExStore().showEffects, code); }
    const char* QueryInfo27(DWORD code, int number) override {
        const CTemplateRow* r = RoleDataExStore().templates.Find(code, number);
        return r ? r->strText.c_str() : nullptr;
    }
    int QueryInfo32(DWORD type) override { return NumberOf(RoleDataExStore().itemScores, type); }
    int QueryInfo33(DWORD type, int socket1, int socket2, int addition) override {
        const CEquipScoreRow* r = RoleDataExStore().equipScores.Find(type, socket1, socket2, addition);
        return r ? r->nValue : 0;
    }
    int QueryInfo34(DWORD type, int grade, int attribute) override {
        const CCreatureScoreRow* r = RoleDataExStore().creatureScores.Find(type, grade, attribute);
        return r ? r->nValue : 0;
    }
    const CNewsInfo* QueryInfo36() override { return &RoleDataExStore().news; }
    // Short form that gives 0 for an unknown code as well as for a stored 0. Use the overload with
    // the reference to tell them apart.
    int QueryInfo37(const char* code) override {
        int value = 0;
        QueryInfo37(code, value);
        return value;
    }
    BOOL QueryInfo37(const char* code, int& value) override {
        value = 0;
        const CCodeRow* r = code ? RoleDataExStore().codes.Find(code) : nullptr;
        if (!r) return FALSE;
        value = r->nValue;
        return TRUE;
    }
    BOOL QueryInfo38(const char* code, char* buffer, int size) override {
        // Emptied before the lookup, so a caller that ignores the result still reads a valid empty
        // string. With no buffer the method works as a test of whether the code exists.
        if (buffer && size > 0) buffer[0] = '\0';
        const CCodeRow* r = code ? RoleDataExStore().codes.Find(code) : nullptr;
        if (!r) return FALSE;
        if (buffer && size > 0) CopyGbk(buffer, static_cast<size_t>(size), r->strText.c_str());
        return TRUE;
    }
    int QueryInfo103(int level) override { return NumberOf(RoleDataExStore().levelValues, level); }
    // The return value tells a stored 0 from a missing key. The out pointer may be null when only
    // the existence matters; otherwise it is written in both cases, with 0 on a miss.
    BOOL QueryInfo40(int key, int* value) override {
        const CNumberRow* r = RoleDataExStore().bookValues.Find(static_cast<I64>(key));
        if (value) *value = r ? r->nValue : 0;
        return r != nullptr;
    }
    int QueryInfo42() override { return RoleDataExStore().books.GetAmount(); }
    // Valid positions run from 0 to QueryInfo42 minus 1.
    const char* QueryInfo43(int index) override {
        const CBookRow* r = RoleDataExStore().books.GetRecord(index);
        return r ? r->strText.c_str() : "";
    }
    const char* QueryInfo44(int record) override {
        const CBookRecordRow* r = RoleDataExStore().bookRecords.Find(static_cast<I64>(record));
        return r ? r->strText.c_str() : "";
    }
    int QueryInfo45(int record) override {
        const CBookRecordRow* r = RoleDataExStore().bookRecords.Find(static_cast<I64>(record));
        return r ? r->nValue : 0;
    }
    int QueryInfo46(int record, int index) override {
        const CBookRecordRow* r = RoleDataExStore().bookRecords.Find(static_cast<I64>(record));
        // A missing record and an index outside its list both give 0, the same as a stored 0.
        if (!r || index < 0 || index >= static_cast<int>(r->vecList.size())) return 0;
        return r->vecList[static_cast<size_t>(index)];
    }
    const char* QueryInfo47(int first, int second) override {
        const CBookPairRow* r = RoleDataExStore().bookPairs.Find(first, second);
        return r ? r->strText.c_str() : "";
    }
    int QueryInfo48(int first, int second) override {
        const CBookPairRow* r = RoleDataExStore().bookPairs.Find(first, second);
        return r ? r->nValue : 0;
    }
    void QueryInfo22(DWORD idMap, std::vector<CDestinationInfo>& out) override {
        FillDestinations(RoleDataExStore().mapDestinations, out,
                         [idMap](const CDestinationRow& row) { return row.idMap == idMap; });
    }
    void QueryInfo23(int nKey, std::vector<CDestinationInfo>& out) override {
        FillDestinations(RoleDataExStore().subMenuDestinations, out,
                         [nKey](const CDestinationRow& row) { return row.nKey == nKey; });
    }
    const CBattleCameraInfo* QueryInfo77() override { return RoleDataExStore().battleCamera.GetRecord(0); }
    const CBattleInfo* QueryInfo80(DWORD idBattle) override { return RoleDataExStore().battles.Find(idBattle); }
    const CBattleCameraInput* QueryInfo81() override { return RoleDataExStore().battleInput.GetRecord(0); }
    const std::vector<CBattleCameraKey>* QueryInfo89(const char* pszPath) override {
        // Must come before the search: the map's keys are std::string, and building one from a
        // null pointer is undefined.
        if (!pszPath) return nullptr;
        const auto& paths = RoleDataExStore().cameraPaths;
        // Searching with find leaves the map as it is, whereas indexing would add an empty path
        // for each unknown name.
        const auto it = paths.find(pszPath);
        return it == paths.end() ? nullptr : &it->second;
    }
    int QueryInfo92() override { return QueryInfo37("BattleCameraViewportZoom"); }
    // Any nonzero input is stored as 1, so QueryInfo94 returns exactly 0 or 1; passing 5 reads
    // back as 1.
    void QueryInfo93(int nOn) override { m_nBattleMap = nOn != 0 ? 1 : 0; }
    int QueryInfo94() override { return m_nBattleMap; }
    BOOL GetPetLookOffset(DWORD look, int& scale, int& offsetX, int& offsetY) override {
        // The neutral values are set first, so a look without a row still leaves usable results,
        // scale 100 and no offset, along with the FALSE.
        scale = 100;
        offsetX = offsetY = 0;
        const CPetLookRow* r = RoleDataExStore().petLooks.Find(look);
        if (!r) return FALSE;
        scale = r->nScale;
        offsetX = r->nOffsetX;
        offsetY = r->nOffsetY;
        return TRUE;
    }
    int QueryInfo08() override { return RoleDataExStore().idCards.GetAmount(); }
    DWORD QueryInfo09(int nIndex) override {
        const CIdCardRow* r = RoleDataExStore().idCards.GetRecord(nIndex);
        return r ? r->dwNumber : 0;
    }
    const CCompareProfileInfo* QueryInfo13(DWORD idType, int nKind) override {
        return RoleDataExStore().compareProfiles.Find(idType, nKind);
    }
    BOOL QueryInfo28(int nKind, int& nValue, int& nWidth, int& nHeight, int& nOffsetX, int& nOffsetY) override {
        const CModelPlaceRow* r = RoleDataExStore().modelPlaces.Find(nKind);
        // A miss is replaced by a row of zeros, so all five outputs are written either way and
        // only the return value shows whether the kind was found.
        const CModelPlaceRow row = r ? *r : CModelPlaceRow{nKind, 0, 0, 0, 0, 0};
        nValue = row.nValue, nWidth = row.nWidth, nHeight = row.nHeight;
        nOffsetX = row.nOffsetX, nOffsetY = row.nOffsetY;
        return r ? TRUE : FALSE;
    }
    const CLevelSpeechInfo* QueryInfo30(int nFlag, int nLevel) override {
        return RoleDataExStore().levelSpeeches.Find(nFlag, nLevel);
    }
    // Gives the count that bounds nIndex in QueryInfo67 and QueryInfo68. A null type is looked up
    // as an empty one here and in PillarAt, which keeps the count and the indexed access in
    // agreement.
    int QueryInfo65(const char* pszTypeKey) override {
        std::vector<const CTotemPillarRow*> rows;
        RoleDataExStore().pillarsByKey.FindAll(rows, std::string(pszTypeKey ? pszTypeKey : ""));
        return static_cast<int>(rows.size());
    }
    const char* QueryInfo67(const char* pszTypeKey, int nIndex) override {
        const CTotemPillarRow* r = PillarAt(pszTypeKey, nIndex);
        return r ? r->strName.c_str() : "";
    }
    DWORD QueryInfo68(const char* pszTypeKey, int nIndex) override {
        const CTotemPillarRow* r = PillarAt(pszTypeKey, nIndex);
        return r ? r->idPillar : 0;
    }
    // anValue must have room for six ints, and all six are written even on a miss, then as zeros.
    // The order is facing, hover width, hover height, model x, model y, star height, and callers
    // depend on it.
    BOOL QueryInfo69(DWORD idPillar, int anValue[6]) override {
        const CTotemPillarRow* r = RoleDataExStore().pillarsById.Find(idPillar);
        const int values[6] = {r ? r->nFacing : 0,  r ? r->nHoverWidth : 0, r ? r->nHoverHeight : 0,
                               r ? r->nModelX : 0,  r ? r->nModelY : 0,     r ? r->nStarHeight : 0};
        for (int i = 0; i < 6; ++i) anValue[i] = values[i];
        return r ? TRUE : FALSE;
    }
    int QueryInfo70(DWORD idPillar) override {
        const CTotemPillarRow* r = RoleDataExStore().pillarsById.Find(idPillar);
        return r ? r->nKey : 0;
    }
    // nTable is the slot from 0 to 4, one less than the number in the file, and must stay in that
    // range. The getters below pass fixed slots, while SceneItem checks the index that comes from
    // outside.
    static int SceneAmount(int nTable) { return static_cast<int>(RoleDataExStore().sceneTables[nTable].size()); }
    static const CSceneFigureInfo* SceneItem(int nTable, int nIndex) {
        const std::vector<const CSceneFigureInfo*>& table = RoleDataExStore().sceneTables[nTable];
        return nIndex >= 0 && nIndex < static_cast<int>(table.size()) ? table[static_cast<size_t>(nIndex)] : nullptr;
    }
    int GetSceneLevelAmount() override { return SceneAmount(0); }
    const CSceneFigureInfo* GetSceneLevelItem(int nIndex) override { return SceneItem(0, nIndex); }
    int GetSceneMemberAmount() override { return SceneAmount(1); }
    const CSceneFigureInfo* GetSceneMemberItem(int nIndex) override { return SceneItem(1, nIndex); }
    int GetSceneTotemAmount() override { return SceneAmount(2); }
    const CSceneFigureInfo* GetSceneTotemItem(int nIndex) override { return SceneItem(2, nIndex); }
    int GetSceneExtraAmount() override { return SceneAmount(3); }
    const CSceneFigureInfo* GetSceneExtraItem(int nIndex) override { return SceneItem(3, nIndex); }
    int GetSceneEffectAmount() override { return SceneAmount(4); }
    const CSceneFigureInfo* GetSceneEffectItem(int nIndex) override { return SceneItem(4, nIndex); }
    const char* GetRankBadge(int nRank) override {
        const CRankBadgeInfo* r = RoleDataExStore().rankBadges.Find(nRank);
        // A row with an empty picture counts as no badge, so a non-null result always names a
        // picture.
        return r && !r->strPicture.empty() ? r->strPicture.c_str() : nullptr;
    }
    void SetOemId(int id) override { m_nOemId = id; }
    int GetOemId() override { return m_nOemId; }
    // Null clears the folder. The text is copied into the member, so the caller's buffer need not
    // outlive the call, and the array size bounds the copy. GetFolderA returns that same array, so
    // a pointer obtained earlier shows later changes too.
    void SetFolderA(const char* folder) override { CopyGbk(m_szFolderA, sizeof m_szFolderA, folder ? folder : ""); }
    void SetFolderB(const char* folder) override { CopyGbk(m_szFolderB, sizeof m_szFolderB, folder ? folder : ""); }
    const char* GetFolderA() override { return m_szFolderA; }
    const char* GetFolderB() override { return m_szFolderB; }

private:
    // Shared by the name and id lookups so that both read the same row for the same index. An
    // index out of range gives nullptr, which they turn into an empty string or 0.
    static const CTotemPillarRow* PillarAt(const char* pszTypeKey, int nIndex) {
        std::vector<const CTotemPillarRow*> rows;
        RoleDataExStore().pillarsByKey.FindAll(rows, std::string(pszTypeKey ? pszTypeKey : ""));
        return nIndex >= 0 && static_cast<size_t>(nIndex) < rows.size() ? rows[static_cast<size_t>(nIndex)] : nullptr;
    }
    // The two numbers are atomic, so one thread can set them while another reads them without a
    // lock.
    std::atomic<int> m_nOemId{0};
    std::atomic<int> m_nBattleMap{0};
    char m_szFolderA[256] = {};
    char m_szFolderB[256] = {};
};

}  // namespace

// Does the same as the Reload method, for code that has no IRoleDataEx pointer at hand.
void ReloadRoleDataEx() { RoleDataExHolder().Reload(); }

}  // namespace platform::data

// Every caller shares this one object, built on the first call. It is static, so the pointer must
// not be deleted, and a setting made through one pointer is seen through all of them.
IRoleDataEx* RoleDataQueryEx() {
    static platform::data::CRoleDataEx roleDataEx;
    return &roleDataEx;
}
