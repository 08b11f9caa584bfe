/*
 * Loads the tab-separated role-data tables into one store and answers look-ups over them through
 * the IRoleData interface. A query goes from CRoleData through RoleDataStore() to a table, which
 * finds its row by key or by row index; each method picks its own answer for a miss. Picture
 * queries take a further step: the row gives a file and a title pattern, which is filled in and
 * passed to the game data set. Sound names are resolved to a file and handed to the player set
 * with SetSoundPlayer. Switches, volumes and the listener position live in CRoleData, so a reload
 * leaves them unchanged.
 */
#include "platform/data/RoleData.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/Gbk.h"
#include "platform/core/Log.h"
#include "platform/data/DataFile.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RecordTable.h"
#include "platform/data/RoleDataRows.h"
#include "platform/data/StoreHolder.h"

namespace platform::data {

namespace {

// Guards g_soundPlayer. It is held just long enough to copy or replace the player, not while the
// player runs.
std::mutex g_soundMutex;
// Empty until SetSoundPlayer is called; Play then resolves names as usual but has nobody to hand
// the request to.
SoundPlayer g_soundPlayer;

// The loaded tables plus the tip pages. Load fills them once and the queries afterwards only read
// them, which is why they need no lock; the set of logged messages is the one part that changes
// later. Returned records and texts are pointers into these members, so they live as long as the
// store does.
struct CRoleDataStore {
    CDataTable<CLookShadowInfo> shadows;
    CDataTable<CActionDurationInfo> durations;
    CDataTable<CMonsterTypeInfo> monsters;
    // Holds its own copies of the rows in `monsters`, keyed by name instead of type. The same
    // monster therefore has a different address in each table, and the two pointers must not be
    // compared to tell whether they mean the same type.
    CDataTable<CMonsterTypeInfo> monstersByName;
    CDataTable<CTransformInfo> transforms;
    CDataTable<CBuyRequestThreshold> buyRequestThresholds;
    CDataTable<CNpcTypeInfo> npcs;
    CDataTable<CMagicKindInfo> magicKinds;
    CDataTable<CFloatingStrInfo> floatingStrs;
    CDataTable<CArrowTypeInfo> arrowTypes;
    CDataTable<CEffectStepInfo> effectSteps;
    CDataTable<CStatusEffectInfo> statusEffects;
    CDataTable<CCreatureTypeInfo> creatureTypes;
    CDataTable<CWeaponActionInfo> weaponActions;
    CDataTable<CWeaponEffectInfo> weaponEffects;
    CDataTable<CActionInfo> actions;
    CDataTable<CStepEffectInfo> stepEffects;
    CDataTable<CSpeedCurveInfo> speedCurves;
    CDataTable<CMagicTypeInfo> magicTypes;
    CDataTable<CTextListInfo> textLists;
    CDataTable<CHandbookEntryInfo> handbookEntries;
    CDataTable<CFaceReservationInfo> faceReservations;
    CDataTable<CTalentInfo> talents;
    CDataTable<CStarGradeInfo> starGrades;
    CDataTable<CItemTypeRoleInfo> itemTypes;
    CDataTable<CTextRow> gradeTexts;
    CDataTable<CTextRow> webLinks;
    CDataTable<CTextRow> talkFormats;
    CDataTable<CServerLinkRow> serverLinks;
    CDataTable<CLetterRow> letters;
    CDataTable<CByteListInfo> byteListA;
    CDataTable<CByteListInfo> byteListB;
    CDataTable<CRoleEffectInfo> roleEffects;
    CDataTable<CRoleMoveInfo> roleMoves;
    CDataTable<CEmoteInfo> emotes;
    CDataTable<CWarningInfo> warnings;
    CDataTable<CIconInfo> icons;
    CDataTable<CMountInfo> mounts;
    CDataTable<CNumberRow> mountHeights;
    CDataTable<CNumberRow> eggPrices;
    CDataTable<CLabelInfo> labels;
    CDataTable<CLifeRangeInfo> lifeRanges;
    CDataTable<CRoleValueInfo> roleValues;
    CDataTable<CTextRow> koEffects;
    CDataTable<CTextRow> koTitles;
    CDataTable<CNumberRow> levelDiffFactors;
    CDataTable<CMonsterGradeInfo> monsterGrades;
    CDataTable<HelpTipRecord> helpTips;
    CDataTable<CTerrainObjTypeInfo> terrainObjTypes;
    CDataTable<CNumberRow> actionIndexes;
    CDataTable<CActionEntryRow> actionEntries;
    CDataTable<CNumberRow> monsterActionIndexes;
    CDataTable<CSoundRow> sounds;
    CDataTable<CItemSoundRow> itemSounds;
    CDataTable<CAniRefRow> aniRefs;
    // Tip lines grouped by page. LoadTips stores no empty page, so each page here has at least one
    // line.
    std::vector<std::vector<std::string>> tipPages;
    // The same lines as one flat list across the pages. The pointers lead into tipPages, which
    // must not be changed once this list is built.
    std::vector<const std::string*> tips;

    // Protects `logged` alone; the tables are not covered by it.
    std::mutex mutex;
    // Messages already written, so that a lookup that misses again and again, perhaps each frame,
    // fills one log line and not thousands.
    std::unordered_set<std::string> logged;

    // Each block names its record type R because the DATA_COL and DATA_KEY macros expand to
    // &R::field; the braces let the next block reuse the name. The macros also turn the field name
    // into the column name, so renaming dwP1 makes the table look for a column other than "P1",
    // and a column that is not found reads 0. The results of the Load calls are dropped: a missing
    // file leaves an empty table, and its queries then answer as for an unknown key.
    void Load() {
        {
            using R = CLookShadowInfo;
            shadows.Load("data/roledata/06.tsv", CTableSpec<R>().DATA_KEY(idLook).DATA_COL(nShadow));
        }
        {
            using R = CBuyRequestThreshold;
            // Two key columns form one key in the order declared here, number first and look
            // second. QueryBuyRequestThreshold passes its arguments to Find in that same order;
            // swapping either side alone would look up the wrong pair. The same rule holds for the
            // other tables with several keys.
            buyRequestThresholds.Load("data/roledata/buyrequestthreshold.tsv",
                                      CTableSpec<R>().DATA_KEY(dwNumber).DATA_KEY(idLook).DATA_COL(dwP1)
                                          .DATA_COL(dwP2).DATA_COL(dwP3));
        }
        {
            using R = CActionDurationInfo;
            // The key is matched as a 64-bit number, as QueryInfo07 takes it; narrowing either
            // side would make large keys miss.
            durations.Load("data/roledata/07.tsv", CTableSpec<R>().DATA_KEY(i64Key).DATA_COL(nDuration));
        }
        {
            using R = CMonsterTypeInfo;
            // The columns that both monster layouts share. Type and Name are left out because
            // their role differs: each is the key in one layout and a plain column in the other.
            auto columns = [](CTableSpec<R>& layout) {
                layout.DATA_COL(nKind).DATA_COL(nNameId).DATA_COL(idLook).DATA_COL(nHeightPercent)
                    .DATA_COL(nBattleLevel).DATA_COL(nBonusPercent).DATA_COL(strEffect).DATA_COL(strSound)
                    .DATA_COL(strHitEffect).DATA_COL(nActionSpeed).DATA_COL(idRWeapon).DATA_COL(idLWeapon)
                    .DATA_COL(nTransformA).DATA_COL(nTransformB).DATA_COL(nMaxLife).DATA_COL(nAttribute)
                    .DATA_COL(nFaceValue).DATA_COL(nFaceKind).DATA_COL(nStar);
            };
            // One file is read twice through two layouts, since a table has a single key index. A
            // field added to the record belongs in the shared lambda, or it would be filled in one
            // table and keep its default in the other.
            CTableSpec<R> byType, byName;
            byType.DATA_KEY(idType).DATA_COL(strName);
            byName.DATA_COL(idType).DATA_KEY(strName);
            columns(byType);
            columns(byName);
            monsters.Load("data/roledata/10.tsv", byType);
            monstersByName.Load("data/roledata/10.tsv", byName);
        }
        {
            using R = CTransformInfo;
            transforms.Load("data/roledata/12.tsv",
                            CTableSpec<R>().DATA_KEY(idTransform).DATA_COL(idLook).DATA_COL(nValue).DATA_COL(nSpeed));
        }
        {
            using R = CNpcTypeInfo;
            npcs.Load("data/roledata/17.tsv", CTableSpec<R>()
                                                  .DATA_KEY(idType).DATA_COL(strName).DATA_COL(nAlpha)
                                                  .DATA_COL(nHeightPercent).DATA_COL(nExtent0).DATA_COL(nExtent1)
                                                  .DATA_COL(nExtent2).DATA_COL(nExtent3).DATA_COL(idLook)
                                                  .DATA_COL(strEffect).DATA_COL(nSize).DATA_COL(nValue0)
                                                  .DATA_COL(nValue1).DATA_COL(nValue2).DATA_COL(idTrigger)
                                                  .DATA_COL(nSpeed));
        }
        {
            using R = CMagicKindInfo;
            magicKinds.Load("data/roledata/18.tsv", CTableSpec<R>().DATA_KEY(idKind).DATA_COL(nRadius)
                                                        .DATA_COL(strFile0).DATA_COL(strFile1).DATA_COL(strFile2));
        }
        {
            using R = CFloatingStrInfo;
            floatingStrs.Load("data/roledata/19.tsv", CTableSpec<R>()
                                                          .DATA_KEY(idKey).DATA_COL(strTitle).DATA_COL(nLoops)
                                                          .DATA_COL(nFrameTime).DATA_COL(dwColor).DATA_COL(nPause)
                                                          .DATA_COL(nOffsetX).DATA_COL(nOffsetY)
                                                          .DATA_COL(nExigence).DATA_COL(nDelay));
        }
        {
            using R = CArrowTypeInfo;
            arrowTypes.Load("data/roledata/arrows.tsv", CTableSpec<R>()
                                                            .DATA_KEY(idType).DATA_COL(idModel)
                                                            .DATA_COL(strFlyEffect).DATA_COL(strHitEffect));
        }
        {
            using R = CEffectStepInfo;
            effectSteps.Load("data/roledata/14.tsv", CTableSpec<R>().DATA_KEY(strName).DATA_COL(nStepTime));
        }
        {
            using R = CStatusEffectInfo;
            // No key column, so rows are reached by position: QueryInfo21 gives the count and
            // QueryInfo22 the row. The order of rows in the file is therefore part of what callers
            // see.
            statusEffects.Load("data/roledata/22.tsv", CTableSpec<R>()
                                                           .DATA_COL(dwStatus0).DATA_COL(dwStatus1)
                                                           .DATA_COL(dwStatus2).DATA_COL(dwStatus3)
                                                           .DATA_COL(strEffect).DATA_COL(strObject));
        }
        {
            using R = CCreatureTypeInfo;
            creatureTypes.Load("data/roledata/34.tsv", CTableSpec<R>().DATA_KEY(idType).DATA_COL(nBattleMode)
                                                           .DATA_COL(nAttackRange).DATA_COL(nBodySize)
                                                           .DATA_COL(vecMode));
        }
        {
            using R = CWeaponActionInfo;
            weaponActions.Load("data/roledata/38.tsv", CTableSpec<R>().DATA_KEY(idKey).DATA_COL(nHurtDelay)
                                                           .DATA_COL(nMissDelay).DATA_COL(nKillDelay));
        }
        {
            using R = CWeaponEffectInfo;
            weaponEffects.Load("data/roledata/39.tsv", CTableSpec<R>()
                                                           .DATA_KEY(idKey).DATA_COL(strHitEffect1)
                                                           .DATA_COL(strHitEffect2).DATA_COL(strMissEffect1)
                                                           .DATA_COL(strMissEffect2));
        }
        {
            using R = CActionInfo;
            actions.Load("data/roledata/53.tsv", CTableSpec<R>()
                                                     .DATA_KEY(idAction).DATA_COL(idMotion).DATA_COL(ucKeepEffect)
                                                     .DATA_COL(idNextAction).DATA_COL(ucLoop1).DATA_COL(ucLoop2)
                                                     .DATA_COL(ucChatUse).DATA_COL(nNameFlag).DATA_COL(strName)
                                                     .DATA_COL(nAniFlag).DATA_COL(strAni)
                                                     .DATA_COL(ucHideWeapon).DATA_COL(ucHold));
        }
        {
            using R = CStepEffectInfo;
            // The key is look, action and terrain together and must match in full. No part acts as
            // a wildcard: a row with terrain 0 is found for terrain 0, not for terrains that have
            // no row of their own.
            stepEffects.Load("data/roledata/stepeffect.tsv", CTableSpec<R>()
                                                                 .DATA_KEY(idLook).DATA_KEY(idAction)
                                                                 .DATA_KEY(idTerrain).DATA_COL(nSwitch)
                                                                 .DATA_COL(nKind).DATA_COL(nValue)
                                                                 .DATA_COL(strEffect));
        }
        {
            using R = CSpeedCurveInfo;
            speedCurves.Load("data/roledata/speedcurve.tsv",
                             CTableSpec<R>().DATA_KEY(idCurve).DATA_COL(vecPoints));
        }
        {
            using R = CMagicTypeInfo;
            magicTypes.Load("data/roledata/56.tsv", CTableSpec<R>().DATA_KEY(idType).DATA_COL(nKind)
                                                        .DATA_COL(nPower).DATA_COL(usCoolDown).DATA_COL(strName)
                                                        .DATA_COL(nLevel).DATA_COL(nRange).DATA_COL(nExtra)
                                                        .DATA_COL(strDesc));
        }
        {
            using R = CTextListInfo;
            // The kind is part of the key, so one id can carry several text lists, one per kind.
            textLists.Load("data/roledata/57.tsv", CTableSpec<R>().DATA_KEY(idKey).DATA_KEY(nKind).DATA_COL(vecText));
        }
        {
            using R = CHandbookEntryInfo;
            handbookEntries.Load("data/roledata/67.tsv", CTableSpec<R>().DATA_KEY(idKey).DATA_COL(strName)
                                                             .DATA_COL(strSpecies).DATA_COL(strDescription));
        }
        {
            using R = CFaceReservationInfo;
            // Read by row index through QueryInfo58 and counted by QueryInfo59, so it needs no
            // key.
            faceReservations.Load("data/roledata/58.tsv", CTableSpec<R>().DATA_COL(strText));
        }
        {
            using R = CTalentInfo;
            talents.Load("data/roledata/talent.tsv", CTableSpec<R>().DATA_KEY(idTalent).DATA_COL(strName));
        }
        {
            using R = CStarGradeInfo;
            starGrades.Load("data/roledata/stargrade.tsv", CTableSpec<R>().DATA_KEY(nStar).DATA_COL(nGrade));
        }
        {
            using R = CItemTypeRoleInfo;
            itemTypes.Load("data/roledata/05.tsv",
                           CTableSpec<R>().DATA_KEY(idType).DATA_COL(strEffect).DATA_COL(strDropSound));
        }
        {
            using R = CTextRow;
            // These three files have the same two columns, Key and Text, and share a record type,
            // but each keeps its own table, so equal ids in different files do not meet.
            gradeTexts.Load("data/roledata/61.tsv", CTableSpec<R>().DATA_KEY(idKey).DATA_COL(strText));
            webLinks.Load("data/roledata/weblink.tsv", CTableSpec<R>().DATA_KEY(idKey).DATA_COL(strText));
            talkFormats.Load("data/roledata/talkformat.tsv", CTableSpec<R>().DATA_KEY(idKey).DATA_COL(strText));
        }
        {
            using R = CServerLinkRow;
            serverLinks.Load("data/roledata/serverlink.tsv",
                             CTableSpec<R>().DATA_KEY(nGroup).DATA_KEY(nServer).DATA_COL(strUrl));
        }
        {
            using R = CLetterRow;
            letters.Load("data/roledata/letter.tsv", CTableSpec<R>().DATA_KEY(nSet).DATA_KEY(nLetter).DATA_COL(strTitle));
        }
        {
            using R = CByteListInfo;
            // Builds the layout that both lists share. The chain of calls yields a reference to a
            // temporary, but the lambda's deduced return type is a plain value, so the layout is
            // copied out before the temporary ends. Changing the return type to a reference would
            // leave it dangling.
            auto layout = [] {
                return CTableSpec<R>().DATA_KEY(idItem).DATA_COL(strName).DATA_COL(strIcon).DATA_COL(nValue);
            };
            byteListA.Load("data/roledata/63.tsv", layout());
            byteListB.Load("data/roledata/64.tsv", layout());
        }
        {
            using R = CRoleEffectInfo;
            roleEffects.Load("data/roledata/65.tsv", CTableSpec<R>().DATA_KEY(idRecord).DATA_COL(strEffect)
                                                         .DATA_COL(dwTime).DATA_COL(strSound));
        }
        {
            using R = CRoleMoveInfo;
            roleMoves.Load("data/roledata/66.tsv", CTableSpec<R>().DATA_KEY(idMove).DATA_COL(nAction).DATA_COL(nValue)
                                                       .DATA_COL(strName1).DATA_COL(strName2).DATA_COL(nValue2)
                                                       .DATA_COL(nValue3).DATA_COL(nValue4));
        }
        {
            using R = CEmoteInfo;
            emotes.Load("data/roledata/78.tsv", CTableSpec<R>().DATA_COL(strName).DATA_COL(strTitle));
        }
        {
            using R = CWarningInfo;
            warnings.Load("data/roledata/warning.tsv", CTableSpec<R>().DATA_COL(strKeyword).DATA_COL(strNote));
        }
        {
            using R = CIconInfo;
            // Icons are reached both ways: by row index for listing (QueryInfo88) and by the pair
            // Key1, Key2 (QueryInfo89). Where the key columns stand among the plain ones does not
            // matter, only their order relative to each other.
            icons.Load("data/roledata/88.tsv", CTableSpec<R>()
                                                   .DATA_COL(strPicture).DATA_COL(nKind).DATA_COL(strTitle)
                                                   .DATA_COL(strValueFormat).DATA_COL(nOrder).DATA_KEY(nKey1)
                                                   .DATA_KEY(nKey2).DATA_COL(vecDescription));
        }
        {
            using R = CMountInfo;
            mounts.Load("data/roledata/121.tsv",
                        CTableSpec<R>().DATA_KEY(idMount).DATA_KEY(nLevel).DATA_COL(idLook).DATA_COL(nSpeed));
        }
        {
            using R = CNumberRow;
            // QueryInfo123 reads this table and gives 0 for a mount without a row. The two index
            // tables below fall back differently: their queries return the index they were asked
            // for.
            mountHeights.Load("data/roledata/123.tsv", CTableSpec<R>().DATA_KEY(idKey).DATA_COL(nValue));
            actionIndexes.Load("data/roledata/125.tsv", CTableSpec<R>().DATA_KEY(idKey).DATA_COL(nValue));
            monsterActionIndexes.Load("data/roledata/126.tsv", CTableSpec<R>().DATA_KEY(idKey).DATA_COL(nValue));
        }
        {
            using R = CNumberRow;
            eggPrices.Load("data/roledata/118.tsv", CTableSpec<R>().DATA_KEY(idKey).DATA_COL(nValue));
        }
        {
            using R = CLabelInfo;
            labels.Load("data/roledata/60.tsv", CTableSpec<R>().DATA_KEY(idLabel).DATA_COL(strKind).DATA_COL(strText));
        }
        {
            using R = CActionEntryRow;
            // A plain list of action ids, walked with GetActionAmount and GetActionIdByIndex; the
            // details of an action come from the `actions` table by id.
            actionEntries.Load("data/roledata/actiontable.tsv", CTableSpec<R>().DATA_COL(idAction));
        }
        {
            using R = CTerrainObjTypeInfo;
            terrainObjTypes.Load("data/roledata/27.tsv", CTableSpec<R>().DATA_KEY(idType).DATA_COL(vecPartFile));
        }
        {
            using R = CLifeRangeInfo;
            lifeRanges.Load("data/roledata/124.tsv", CTableSpec<R>().DATA_KEY(idKey).DATA_COL(vecRange));
        }
        {
            using R = CRoleValueInfo;
            roleValues.Load("data/roledata/73.tsv",
                            CTableSpec<R>().DATA_KEY(nGroup).DATA_KEY(nKind).DATA_COL(vecValue));
        }
        {
            using R = CTextRow;
            // The Key column of this table is a threshold, not an exact id: GetKoEffectName picks
            // the highest one the count has reached. The title table below is matched exactly.
            koEffects.Load("data/roledata/ko.tsv", CTableSpec<R>().DATA_KEY(idKey).DATA_COL(strText));
            koTitles.Load("data/roledata/kotitle.tsv", CTableSpec<R>().DATA_KEY(idKey).DATA_COL(strText));
        }
        {
            using R = CNumberRow;
            levelDiffFactors.Load("data/roledata/leveldiff.tsv", CTableSpec<R>().DATA_KEY(idKey).DATA_COL(nValue));
        }
        {
            using R = CMonsterGradeInfo;
            monsterGrades.Load("data/roledata/grade.tsv",
                               CTableSpec<R>().DATA_KEY(nGrade).DATA_COL(nMaxLife).DATA_COL(nSpeed));
        }
        {
            using R = HelpTipRecord;
            // Rows are read by index through GetHelpTipByIndex. The conditions in the columns are
            // returned as stored; nothing here filters tips by level, map or profession.
            helpTips.Load("data/roledata/helptip.tsv", CTableSpec<R>()
                                                           .DATA_COL(nProfession).DATA_COL(nLevelSubject)
                                                           .DATA_COL(nMinLevel).DATA_COL(nMaxLevel).DATA_COL(nBody)
                                                           .DATA_COL(nMap).DATA_COL(nCondition).DATA_COL(nParam)
                                                           .DATA_COL(nKeyA).DATA_COL(nKeyB).DATA_COL(nKeyC)
                                                           .DATA_COL(nSpare).DATA_COL(vecText));
        }
        {
            using R = CSoundRow;
            sounds.Load("data/roledata/sound.tsv", CTableSpec<R>().DATA_KEY(idSound).DATA_COL(strFile));
        }
        {
            using R = CItemSoundRow;
            itemSounds.Load("data/roledata/itemsound.tsv",
                            CTableSpec<R>().DATA_KEY(nKind).DATA_KEY(idType).DATA_COL(strFile));
        }
        {
            using R = CAniRefRow;
            // Maps a query method and mode to a picture source. The Query column must hold the
            // literal that the method passes to Picture, such as "QueryAni68", so renaming that
            // literal in the code means changing the file as well. Title may contain {1} and {2},
            // which ExpandTitle fills in.
            aniRefs.Load("data/roledata/aniref.tsv", CTableSpec<R>()
                                                         .DATA_KEY(strQuery).DATA_KEY(nMode).DATA_COL(strFile)
                                                         .DATA_COL(strTitle));
        }
        LoadTips("data/roledata/tips.txt");
    }

    // Pages of lines; an empty line ends a page.
    void LoadTips(const char* name) {
        std::string text;
        // A missing tips file leaves both lists empty, and the tip queries then give 0 or null.
        if (!ReadDataText(name, text)) return;
        std::vector<std::string> page;
        for (std::string_view line : SplitAt(text, '\n')) {
            // Splitting at '\n' leaves the '\r' of a Windows line end on the line; it would
            // otherwise end up in the shown text.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            // Tested before the blank-line check, so a comment between two lines does not break
            // the page. The '#' must be the first character; after a space it is ordinary text.
            if (!line.empty() && line[0] == '#') continue;
            // A line of blanks counts as empty too. Several in a row end just one page because an
            // empty page is not stored. Example: the lines A, B, blank, blank, #x, C give the
            // pages [A, B] and [C], and the flat list A, B, C.
            if (Trim(line).empty()) {
                if (!page.empty()) tipPages.push_back(std::move(page));
                // A moved-from vector has no guaranteed content, so it is cleared before the next
                // page is collected.
                page.clear();
                continue;
            }
            // Escapes are resolved after the split, so a written "\n" becomes a line break inside
            // one tip and does not start a new one. Leading spaces are passed on, as Trim serves
            // the blank test alone.
            page.push_back(Unescape(line));
        }
        // The last page has no blank line after it when the file ends with text, so it is stored
        // here.
        if (!page.empty()) tipPages.push_back(std::move(page));
        // The addresses are taken only when the pages are complete, so no later growth of a page
        // can move the strings they point to.
        for (const auto& p : tipPages) {
            for (const auto& l : p) tips.push_back(&l);
        }
    }

    void LogOnce(const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex);
        // insert reports true just for a text not seen before. Log runs with the mutex held, and
        // std::mutex cannot be locked twice by one thread, so nothing called from here may come
        // back to LogOnce.
        if (logged.insert(what).second) Log(what.c_str());
    }

    // Looks up the picture source for a query and mode, puts `a` and `b` into its title pattern
    // and asks the game data set for the result. With the pattern "Face{1}" and a = "12" the title
    // asked for is "Face12". Without an entry it logs once and returns null, so callers must
    // expect null. `query` must not be null, as it is added to a string.
    IDataAni* Picture(const char* query, int mode, const std::string& a, const std::string& b) {
        const CAniRefRow* ref = aniRefs.Find(query, mode);
        if (!ref) {
            LogOnce(std::string("role data: no picture entry for ") + query + " mode " + std::to_string(mode));
            return nullptr;
        }
        // One buffer per thread keeps its capacity between calls, which saves an allocation on a
        // frequent path, and needs no lock. Its content is overwritten by the next Picture call on
        // the same thread.
        thread_local std::string title;  // asked every frame for the heads
        ExpandTitle(ref->strTitle, a, b, title);
        return GameDataSetQuery()->GetDataAni(ref->strFile.c_str(), title.c_str(), 1, 30000);
    }

    // Turns a name into a file and passes a request to the player. A name made of digits alone is
    // a number in the sound table; other names are taken as the file itself. FALSE means an empty
    // name or an unknown number. TRUE means the name was resolved, and it is returned even when no
    // player is set, so it does not tell that anything was heard.
    BOOL Play(const char* name, bool positional, int x, int y, int height, int range, int volume) {
        if (!name || !*name) return FALSE;
        std::string file = name;
        I64 number = 0;
        // The digit test narrows what ParseNumber may accept: "12" is looked up as sound 12, while
        // "0x10" or "-5" stays a file name because of the 'x' and the '-'.
        if (ParseNumber(file, number) && file.find_first_not_of("0123456789") == std::string::npos) {
            const CSoundRow* row = sounds.Find(number);
            if (!row) {
                LogOnce(std::string("role data: no sound ") + name);
                return FALSE;
            }
            file = row->strFile;
        }
        // The player is copied under the lock and called after it is released. A slow player then
        // does not hold up other threads, and a player that calls SetSoundPlayer does not lock the
        // mutex a second time. It also means that a call already under way may still use the
        // former player after it has been replaced.
        SoundPlayer player;
        {
            std::lock_guard<std::mutex> lock(g_soundMutex);
            player = g_soundPlayer;
        }
        if (player) player(CSoundRequest{file, positional, x, y, height, range, volume});
        return TRUE;
    }
};

// A function-local static is built at the first call, and C++ makes that safe between threads.
// Both queries and reloads must use this one holder, or a reload would not reach the store being
// read.
CStoreHolder<CRoleDataStore>& RoleDataHolder() {
    static CStoreHolder<CRoleDataStore> holder;
    return holder;
}

// Fetched anew by each query. Keep no reference to it beyond a call, since a reload goes through
// the holder and not through the reference.
CRoleDataStore& RoleDataStore() { return RoleDataHolder().Get(); }

// Decimal text of an id for the {1} and {2} places of a picture title.
std::string Number(DWORD n) { return std::to_string(n); }

// The IRoleData implementation. It owns the sound settings and no table data, and most queries are
// a single look-up in the current store. Pointers it returns belong to the store's records, and
// callers must not free them.
class CRoleData final : public IRoleData {
    std::atomic<bool> m_bSoundOn{true};
    // The point that GetSoundVolumeAt measures from, set by SetSoundListener; the origin until
    // then.
    std::atomic<int> m_nListenerX{0};
    std::atomic<int> m_nListenerY{0};
    // Percent from 0 to 100; the setters clamp to this range, and the getters rely on it.
    int m_nSoundVolume = 100;
    int m_nEnvSoundVolume = 100;
    // Checked first by PlaySound, PlaySound3D and PlaySoundEx, which return FALSE when it is off.
    // PlaySoundFile plays whatever its state.
    std::atomic<bool> m_bEffectSoundOn{true};
    std::atomic<bool> m_bMessageToneOn{true};
    std::atomic<bool> m_bEnvSoundOn{true};

public:
    // Calls for the store just so that the holder has it ready; the reference itself is not
    // needed. It reports TRUE even if files are missing, because missing files simply mean empty
    // tables.
    BOOL LoadData() override {
        RoleDataStore();
        return TRUE;
    }
    // The settings in this object are not touched. A record pointer obtained earlier belongs to
    // the store it came from, so fetch records again after a reload instead of keeping them.
    BOOL Reload() override {
        RoleDataHolder().Reload();
        return TRUE;
    }
    const char* GetItemSoundFile(int kind, DWORD type) override {
        const CItemSoundRow* row = RoleDataStore().itemSounds.Find(kind, type);
        return row ? row->strFile.c_str() : nullptr;
    }
    BOOL PlaySound(const char* name) override {
        if (!m_bEffectSoundOn.load()) return FALSE;
        // The zeros fill the position fields of a request marked as not positional. The volume
        // sent is a fixed 100; m_nSoundVolume is not worked into it.
        return RoleDataStore().Play(name, false, 0, 0, 0, 0, 100);
    }
    // Passes position, range and volume on unchanged; no distance fading is applied here. The loop
    // argument does not reach the request.
    BOOL PlaySound3D(const char* name, int x, int y, int height, int range, int /*loop*/, int volume) override {
        if (!m_bEffectSoundOn.load()) return FALSE;
        return RoleDataStore().Play(name, true, x, y, height, range, volume);
    }
    BOOL PlaySoundFile(const char* name) override { return RoleDataStore().Play(name, false, 0, 0, 0, 0, 100); }
    BOOL PlaySoundEx(const char* name, int /*value1*/, int /*value2*/) override {
        if (!m_bEffectSoundOn.load()) return FALSE;
        return RoleDataStore().Play(name, false, 0, 0, 0, 0, 100);
    }
    // A look without a row counts as having no shadow, the same as a row with 0.
    BOOL QueryInfo06(DWORD look) override {
        const CLookShadowInfo* r = RoleDataStore().shadows.Find(look);
        return r && r->nShadow != 0 ? TRUE : FALSE;
    }
    int QueryInfo07(I64 key) override {
        const CActionDurationInfo* r = RoleDataStore().durations.Find(key);
        return r ? r->nDuration : 0;
    }
    const CMonsterTypeInfo* QueryInfo10(DWORD type) override { return RoleDataStore().monsters.Find(type); }
    const CMonsterTypeInfo* QueryInfo11(const char* name) override {
        // Find reads a null text as an empty key, so null is turned away here and not looked up as
        // a blank name.
        return name ? RoleDataStore().monstersByName.Find(name) : nullptr;
    }
    const CTransformInfo* QueryInfo12(DWORD id) override { return RoleDataStore().transforms.Find(id); }
    const CBuyRequestThreshold* QueryBuyRequestThreshold(DWORD dwNumber, DWORD idLook) override {
        return RoleDataStore().buyRequestThresholds.Find(dwNumber, idLook);
    }
    const CNpcTypeInfo* QueryInfo17(DWORD id) override { return RoleDataStore().npcs.Find(id); }
    const CMagicKindInfo* QueryInfo18(DWORD kind) override { return RoleDataStore().magicKinds.Find(kind); }
    const CFloatingStrInfo* QueryInfo19(DWORD key) override { return RoleDataStore().floatingStrs.Find(key); }
    const CArrowTypeInfo* QueryArrowType(DWORD type, int) override { return RoleDataStore().arrowTypes.Find(type); }
    const CEffectStepInfo* QueryInfo14(const char* name) override {
        // The null test has to come first: building a std::string from a null pointer is
        // undefined.
        return name ? RoleDataStore().effectSteps.Find(std::string(name)) : nullptr;
    }
    int QueryInfo21() override { return RoleDataStore().statusEffects.GetAmount(); }
    // Valid from 0 to QueryInfo21() - 1; an index outside gives null.
    const CStatusEffectInfo* QueryInfo22(int index) override { return RoleDataStore().statusEffects.GetRecord(index); }
    const CCreatureTypeInfo* QueryCreatureType(DWORD type) override { return RoleDataStore().creatureTypes.Find(type); }
    const CTerrainObjTypeInfo* QueryInfo27(DWORD type) override { return RoleDataStore().terrainObjTypes.Find(type); }
    BOOL QueryInfo115() override { return m_bSoundOn.load() ? TRUE : FALSE; }
    void SetInfo115(BOOL on) override { m_bSoundOn = on != FALSE; }
    void SetSoundListener(int x, int y) override {
        m_nListenerX = x;
        m_nListenerY = y;
    }
    // Turns the percent into a factor from 0.0 to 1.0, so 75 gives 0.75. GetEnvSoundVolume, by
    // contrast, returns its percent as it is. Dividing by 100.0 matters: with an integer 100 the
    // result would be 0 for everything below full volume.
    double GetSoundVolume() override { return m_nSoundVolume / 100.0; }
    // Clamps to 0..100: -5 is stored as 0 and 140 as 100.
    void SetInfo104(int nVolume) override { m_nSoundVolume = nVolume < 0 ? 0 : (nVolume > 100 ? 100 : nVolume); }
    int GetEnvSoundVolume() override { return m_nEnvSoundVolume; }
    void SetInfo113(int nVolume) override { m_nEnvSoundVolume = nVolume < 0 ? 0 : (nVolume > 100 ? 100 : nVolume); }
    void SetInfo103(BOOL bOn) override { m_bEffectSoundOn = bOn != FALSE; }
    void SetInfo111(BOOL bOn) override { m_bMessageToneOn = bOn != FALSE; }
    void SetInfo112(BOOL bOn) override { m_bEnvSoundOn = bOn != FALSE; }
    BOOL IsEffectSoundOn() override { return m_bEffectSoundOn.load() ? TRUE : FALSE; }
    BOOL IsMessageToneOn() override { return m_bMessageToneOn.load() ? TRUE : FALSE; }
    BOOL IsEnvSoundOn() override { return m_bEnvSoundOn.load() ? TRUE : FALSE; }
    // Volume in percent that falls in a straight line from 100 at the listener to 0 at `range`.
    // With the listener at (0, 0), a sound at (30, 40) is 50 away; a range of 200 gives 100 * 150
    // / 200 = 75, and a range of 50 gives 0. Fractions are cut off, not rounded.
    int GetSoundVolumeAt(int x, int y, int range, int /*mode*/) override {
        // Also keeps the division below from dividing by zero.
        if (range <= 0) return 0;
        // Converted to double before subtracting, so coordinates far apart cannot overflow an int.
        const double dx = static_cast<double>(x) - m_nListenerX.load();
        const double dy = static_cast<double>(y) - m_nListenerY.load();
        const double d = std::sqrt(dx * dx + dy * dy);
        return d >= range ? 0 : static_cast<int>(100.0 * (range - d) / range);
    }
    const CWeaponActionInfo* QueryInfo38(DWORD key) override { return RoleDataStore().weaponActions.Find(key); }
    const CWeaponEffectInfo* QueryInfo39(DWORD key) override { return RoleDataStore().weaponEffects.Find(key); }
    const CActionInfo* QueryInfo53(DWORD action) override { return RoleDataStore().actions.Find(action); }
    const CStepEffectInfo* QueryStepEffect(DWORD look, DWORD action, DWORD terrain) override {
        return RoleDataStore().stepEffects.Find(look, action, terrain);
    }
    const CSpeedCurveInfo* QuerySpeedCurve(DWORD curve) override { return RoleDataStore().speedCurves.Find(curve); }
    const CMagicTypeInfo* QueryInfo56(DWORD id) override { return RoleDataStore().magicTypes.Find(id); }
    const CTextListInfo* QueryInfo57(DWORD key, int kind) override { return RoleDataStore().textLists.Find(key, kind); }
    const CHandbookEntryInfo* QueryInfo67(DWORD key) override { return RoleDataStore().handbookEntries.Find(key); }
    const CFaceReservationInfo* QueryInfo58(int index) override {
        return RoleDataStore().faceReservations.GetRecord(index);
    }
    int QueryInfo59() override { return RoleDataStore().faceReservations.GetAmount(); }
    const CTalentInfo* QueryTalent(DWORD id) override { return RoleDataStore().talents.Find(id); }
    const CStarGradeInfo* QueryStarGrade(int star) override { return RoleDataStore().starGrades.Find(star); }
    const CItemTypeRoleInfo* QueryInfo05(DWORD type) override { return RoleDataStore().itemTypes.Find(type); }
    const char* GetWebLink(int index) override {
        const CTextRow* r = RoleDataStore().webLinks.Find(index);
        // An unknown index gives an empty text here and in GetServerWebLink, while GetLetterTitle,
        // QueryInfo61 and QueryTalkFormat give null. Callers depend on which one it is, so keep
        // the difference.
        return r ? r->strText.c_str() : "";
    }
    const char* GetLetterTitle(int set, int letter) override {
        const CLetterRow* r = RoleDataStore().letters.Find(set, letter);
        return r ? r->strTitle.c_str() : nullptr;
    }
    const char* GetServerWebLink(int group, int server) override {
        const CServerLinkRow* r = RoleDataStore().serverLinks.Find(group, server);
        return r ? r->strUrl.c_str() : "";
    }
    const char* QueryInfo61(DWORD id) override {
        const CTextRow* r = RoleDataStore().gradeTexts.Find(id);
        return r ? r->strText.c_str() : nullptr;
    }
    const char* QueryTalkFormat(DWORD id) override {
        const CTextRow* r = RoleDataStore().talkFormats.Find(id);
        return r ? r->strText.c_str() : nullptr;
    }
    const CByteListInfo* QueryInfo63(DWORD id) override { return RoleDataStore().byteListA.Find(id); }
    const CByteListInfo* QueryInfo64(DWORD id) override { return RoleDataStore().byteListB.Find(id); }
    const CRoleEffectInfo* QueryInfo65(DWORD id) override { return RoleDataStore().roleEffects.Find(id); }
    const CRoleMoveInfo* QueryInfo66(DWORD id) override { return RoleDataStore().roleMoves.Find(id); }
    // This and the other single-id picture queries put the id in {1} and leave {2} empty; the
    // literal selects their rows in the picture table.
    IDataAni* QueryAni68(DWORD type, int mode) override { return RoleDataStore().Picture("QueryAni68", mode, Number(type), ""); }
    IDataAni* QueryAni70(DWORD face, int mode) override { return RoleDataStore().Picture("QueryAni70", mode, Number(face), ""); }
    IDataAni* QueryAni69(DWORD face, DWORD look, int mode) override {
        // The one id query with two parts: {1} is the face and {2} the look.
        return RoleDataStore().Picture("QueryAni69", mode, Number(face), Number(look));
    }
    int QueryInfo78() override { return RoleDataStore().emotes.GetAmount(); }
    IDataAni* QueryInfo79(int index, int mode) override {
        const CEmoteInfo* e = RoleDataStore().emotes.GetRecord(index);
        // {1} is the emote's title and {2} its row index, so moving rows in the emote file changes
        // the picture asked for wherever the pattern uses {2}.
        return e ? RoleDataStore().Picture("QueryInfo79", mode, e->strTitle, std::to_string(index)) : nullptr;
    }
    const char* QueryInfo81(int index) override {
        const CEmoteInfo* e = RoleDataStore().emotes.GetRecord(index);
        return e ? e->strName.c_str() : nullptr;
    }
    IDataAni* QueryAni80(DWORD id, int mode) override { return RoleDataStore().Picture("QueryAni80", mode, Number(id), ""); }
    IDataAni* QueryAni82(DWORD type, int mode) override { return RoleDataStore().Picture("QueryAni82", mode, Number(type), ""); }
    IDataAni* QueryAni83(DWORD id, int mode) override { return RoleDataStore().Picture("QueryAni83", mode, Number(id), ""); }
    IDataAni* QueryAni84(DWORD id, int mode) override { return RoleDataStore().Picture("QueryAni84", mode, Number(id), ""); }
    IDataAni* QueryAni85(DWORD id, int mode) override { return RoleDataStore().Picture("QueryAni85", mode, Number(id), ""); }
    IDataAni* QueryAni90(DWORD id, int mode) override { return RoleDataStore().Picture("QueryAni90", mode, Number(id), ""); }
    IDataAni* QueryInfo99(const char* title) override {
        return title ? RoleDataStore().Picture("QueryInfo99", 0, title, "") : nullptr;
    }
    IDataAni* QueryInfo86(const char* title, int mode) override {
        return title ? RoleDataStore().Picture("QueryInfo86", mode, title, "") : nullptr;
    }
    int QueryInfo87() override { return RoleDataStore().icons.GetAmount(); }
    const CIconInfo* QueryInfo88(int index) override { return RoleDataStore().icons.GetRecord(index); }
    const CIconInfo* QueryInfo89(int key1, int key2) override { return RoleDataStore().icons.Find(key1, key2); }
    const CMountInfo* QueryInfo121(DWORD mount, int level) override { return RoleDataStore().mounts.Find(mount, level); }
    int QueryInfo123(DWORD mount) override {
        const CNumberRow* r = RoleDataStore().mountHeights.Find(mount);
        return r ? r->nValue : 0;
    }
    const CLifeRangeInfo* QueryInfo124(DWORD key) override { return RoleDataStore().lifeRanges.Find(key); }
    const CRoleValueInfo* QueryInfo73(int nGroup, int nKind) override {
        return RoleDataStore().roleValues.Find(nGroup, nKind);
    }
    int GetHelpTipAmount() override { return RoleDataStore().helpTips.GetAmount(); }
    const HelpTipRecord* GetHelpTipByIndex(int index) override { return RoleDataStore().helpTips.GetRecord(index); }
    // Writes *pFactor only when a row exists for this exact difference; otherwise the caller's
    // value stands, so set a default before the call.
    void GetLevelDiffFactor(int diff, int* pFactor) override {
        const CNumberRow* r = RoleDataStore().levelDiffFactors.Find(static_cast<I64>(diff));
        if (r && pFactor) *pFactor = r->nValue;
    }
    // Finds the row with the highest key not above `count`. The key index answers exact matches
    // only, hence the walk over the rows, which may be in any order. With keys 10, 50 and 100, a
    // count of 70 gives the text of 50, and a count of 5 gives the text "NULL", which is a string
    // and not a null pointer.
    const char* GetKoEffectName(DWORD count) override {
        const CDataTable<CTextRow>& table = RoleDataStore().koEffects;
        const CTextRow* best = nullptr;
        for (int i = 0; i < table.GetAmount(); ++i) {
            const CTextRow* r = table.GetRecord(i);
            // The strict comparison keeps the first of several rows with the same key.
            if (r->idKey <= static_cast<I64>(count) && (!best || r->idKey > best->idKey)) best = r;
        }
        return best ? best->strText.c_str() : "NULL";
    }
    const char* GetKoTitleEffectName(DWORD title) override {
        const CTextRow* r = RoleDataStore().koTitles.Find(static_cast<I64>(title));
        return r ? r->strText.c_str() : "NULL";
    }
    const CMonsterGradeInfo* QueryMonsterGrade(int grade) override {
        return RoleDataStore().monsterGrades.Find(static_cast<DWORD>(grade));
    }
    int QueryInfo125(int index) override {
        const CNumberRow* r = RoleDataStore().actionIndexes.Find(index);
        // An index without a row maps to itself, so the file needs to list just the indexes that
        // differ.
        return r ? r->nValue : index;
    }
    int QueryInfo126(int index) override {
        const CNumberRow* r = RoleDataStore().monsterActionIndexes.Find(index);
        return r ? r->nValue : index;
    }
    int GetActionAmount() override { return RoleDataStore().actionEntries.GetAmount(); }
    DWORD GetActionIdByIndex(int index) override {
        const CActionEntryRow* r = RoleDataStore().actionEntries.GetRecord(index);
        // 0 stands for an index out of range, so an entry with action id 0 looks the same to the
        // caller.
        return r ? r->idAction : 0;
    }
    void QueryInfo91(int x, int y, int width, int height) override {
        // The title pattern is expanded with two empty texts, so any {1} or {2} in it vanishes.
        // Without a picture nothing is drawn.
        if (IDataAni* pBox = RoleDataStore().Picture("QueryInfo91", 0, "", ""))
            pBox->ShowEx(0, x, y, nullptr, width, height, 255, 0);
    }
    const CLabelInfo* QueryInfo60(DWORD idLabel) override { return RoleDataStore().labels.Find(idLabel); }
    int QueryInfo118(DWORD idType) override {
        const CNumberRow* r = RoleDataStore().eggPrices.Find(idType);
        return r ? r->nValue : 0;
    }
    int GetTipPageCount() override { return static_cast<int>(RoleDataStore().tipPages.size()); }
    // A page out of range counts as having no lines, so a loop over the lines needs no check of
    // its own.
    int GetTipLineCount(int page) override {
        const auto& pages = RoleDataStore().tipPages;
        return page >= 0 && page < static_cast<int>(pages.size()) ? static_cast<int>(pages[page].size()) : 0;
    }
    // Both indexes start at 0. The page is checked before its size is read for the line check.
    const char* GetTipLine(int page, int line) override {
        const auto& pages = RoleDataStore().tipPages;
        if (page < 0 || page >= static_cast<int>(pages.size())) return nullptr;
        if (line < 0 || line >= static_cast<int>(pages[page].size())) return nullptr;
        return pages[page][line].c_str();
    }
    int GetWarningAmount() override { return RoleDataStore().warnings.GetAmount(); }
    const CWarningInfo* GetWarning(int index) override { return RoleDataStore().warnings.GetRecord(index); }
    int GetTipAmount() override { return static_cast<int>(RoleDataStore().tips.size()); }
    // Counts through the pages in one run: with pages of 2 and 1 lines, index 2 is the first line
    // of the second page.
    const char* GetTip(int index) override {
        const auto& tips = RoleDataStore().tips;
        return index >= 0 && index < static_cast<int>(tips.size()) ? tips[index]->c_str() : nullptr;
    }
};

}  // namespace

// Replaces the player for later requests; an empty one turns playing off while Play still resolves
// names.
void SetSoundPlayer(SoundPlayer player) {
    std::lock_guard<std::mutex> lock(g_soundMutex);
    g_soundPlayer = std::move(player);
}

// Copies `pattern` to `out` with {1} and {2} replaced, so "F{1}_{2}" with "12" and "7" gives
// "F12_7". Inserted text is not searched again, and a "{2}" inside `first` stays as it is. `out`
// is cleared at the start, so it must not be the same string as one of the inputs.
void ExpandTitle(const std::string& pattern, const std::string& first, const std::string& second, std::string& out) {
    out.clear();
    for (size_t i = 0; i < pattern.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(pattern[i]);
        // A two-byte character is copied whole because its second byte can have the value of '{';
        // looked at alone, it could be taken for the start of a placeholder. A lead byte at the
        // very end has no partner and is copied as a single byte.
        if (IsDBCSLeadByte(c) && i + 1 < pattern.size()) {
            out += pattern[i];
            out += pattern[++i];
        } else if (pattern.compare(i, 3, "{1}") == 0) {
            out += first;
            // Two steps here and one from the loop pass the three characters of the placeholder.
            i += 2;
        } else if (pattern.compare(i, 3, "{2}") == 0) {
            out += second;
            i += 2;
        } else {
            out += pattern[i];
        }
    }
}

// Does the same as CRoleData::Reload for code that does not go through the interface.
void ReloadRoleDataOnly() { RoleDataHolder().Reload(); }

}  // namespace platform::data

// Hands out the one shared object, built at the first call. It is static, so callers must not
// delete it.
IRoleData* RoleDataQuery() {
    static platform::data::CRoleData roleData;
    return &roleData;
}
