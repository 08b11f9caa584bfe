// Records of the role data library (IRoleData, IRoleDataEx). Each is one row
// of its table file; the column names are the field names without their type
// prefix. Texts are GBK; "NULL" or "null" in an effect or sound name means none,
// as the callers expect.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/data/RecordTable.h"

// The description of one status or information icon (IRoleData::QueryInfo88).
struct CIconInfo {
    std::string strPicture;      // title of the icon animation (IRoleData::QueryInfo86)
    int nKind;                   // value kind of the tooltip
    std::string strTitle;        // first tooltip line
    std::string strValueFormat;  // printf-style format of the value line
    int nOrder;                  // sort order, ascending
    int nKey1;                   // first key (status low word)
    int nKey2;                   // second key (status high word)
    platform::data::TextList vecDescription;
};

namespace platform::data {

// IRoleData::QueryInfo10 (by type id) and QueryInfo11 (by name): role type.
struct CMonsterTypeInfo {
    DWORD idType;
    int nKind;  // kind value; 500 marks a special monster
    std::string strName;
    int nNameId;  // key of the name record (IRoleDataEx)
    DWORD idLook;
    int nHeightPercent;
    int nBattleLevel;
    int nBonusPercent;
    std::string strEffect;     // shown when the role fades out
    std::string strSound;      // played when the role fades out
    std::string strHitEffect;
    int nActionSpeed;          // percent
    DWORD idRWeapon;
    DWORD idLWeapon;
    int nTransformA;
    int nTransformB;
    int nMaxLife;
    int nAttribute;
    int nFaceValue;
    int nFaceKind;
    int nStar;  // a creature's star count; 0 for none
};

// IRoleData::QueryInfo06: whether a look casts the simple shadow.
struct CLookShadowInfo {
    DWORD idLook;
    int nShadow;
};

// IRoleData::QueryInfo07: frame duration (ms) of a 64-bit action key.
struct CActionDurationInfo {
    I64 i64Key;
    int nDuration;
};

// IRoleData::QueryInfo12: transformation.
struct CTransformInfo {
    DWORD idTransform;
    DWORD idLook;
    int nValue;  // the role's transform word
    int nSpeed;  // action speed percent
};

// IRoleData::QueryInfo17: non-player character and model types.
struct CNpcTypeInfo {
    DWORD idType;
    std::string strName;
    int nAlpha;          // percent; 0 or 100 is normal
    int nHeightPercent;
    int nExtent0;        // cells covered, by direction
    int nExtent1;
    int nExtent2;
    int nExtent3;
    DWORD idLook;        // 3D look; 0 for none
    std::string strEffect;
    int nSize;           // scale percent
    int nValue0;         // model values
    int nValue1;
    int nValue2;
    DWORD idTrigger;     // started on the role when it enters view; 0 for none
    int nSpeed;          // action speed percent of id classes 3 and 4; 0 keeps it
};

// IRoleData::QueryInfo18: kind of a placed magic.
struct CMagicKindInfo {
    DWORD idKind;
    int nRadius;
    std::string strFile0;
    std::string strFile1;
    std::string strFile2;
};

// IRoleData::QueryArrowType: an arrow's model and its flight and hit effects.
struct CArrowTypeInfo {
    DWORD idType;
    DWORD idModel;
    std::string strFlyEffect;
    std::string strHitEffect;
};

// IRoleData::QueryInfo14: a 3D effect's description by name (its frame
// step time in ms).
struct CEffectStepInfo {
    std::string strName;
    int nStepTime;
};

// IRoleData::QueryInfo19: floating text.
struct CFloatingStrInfo {
    DWORD idKey;
    std::string strTitle;
    int nLoops;
    int nFrameTime;
    DWORD dwColor;
    int nPause;
    int nOffsetX;
    int nOffsetY;
    int nExigence;
    int nDelay;
};

// IRoleData::QueryInfo21 (count) and QueryInfo22 (by index): status effects.
struct CStatusEffectInfo {
    DWORD dwStatus0;  // status mask, four words
    DWORD dwStatus1;
    DWORD dwStatus2;
    DWORD dwStatus3;
    std::string strEffect;
    std::string strObject;
};

// IRoleData::QueryCreatureType.
struct CCreatureTypeInfo {
    DWORD idType;
    int nBattleMode;
    int nAttackRange;
    int nBodySize;
    std::vector<int> vecMode;  // the battle-assistant modes, in order
};

// IRoleData::QueryInfo38: delays of a weapon action (ms).
struct CWeaponActionInfo {
    DWORD idKey;
    int nHurtDelay;
    int nMissDelay;
    int nKillDelay;
};

// IRoleData::QueryInfo39: effect names of a weapon action.
struct CWeaponEffectInfo {
    DWORD idKey;
    std::string strHitEffect1;
    std::string strHitEffect2;
    std::string strMissEffect1;
    std::string strMissEffect2;
};

// IRoleData::QueryInfo53: action.
struct CActionInfo {
    DWORD idAction;
    DWORD idMotion;      // the motion a skill plays; 0 for none
    BYTE ucKeepEffect;   // 0: the body's effects go while it plays
    DWORD idNextAction;  // follow-up action; 0 for none
    BYTE ucLoop1;
    BYTE ucLoop2;
    BYTE ucChatUse;      // 0: a chat line may play it
    int nNameFlag;       // not 0 when the action has a name
    std::string strName;
    int nAniFlag;        // not 0 when it has a button picture
    std::string strAni;
    BYTE ucHideWeapon;   // not 0: an emote of this action hides the right weapon
    BYTE ucHold;         // not 0: an emote of this action holds its last frame
};

// IRoleData::QueryStepEffect: the effect a look's action plays on a terrain.
struct CStepEffectInfo {
    DWORD idLook;
    DWORD idAction;
    DWORD idTerrain;
    int nSwitch;  // 1: also played when the action ends
    int nKind;    // 0 map effect, 1 body effect, 2 map effect placed by its own flags
    int nValue;   // kind 0: turn to the role's direction when not 0; 1: with-direction flag; 2: placement flags
    std::string strEffect;
};

// IRoleData::QuerySpeedCurve: how far along its step a role is drawn over
// time, as pairs of a time percentage and a distance percentage.
struct CSpeedCurveInfo {
    DWORD idCurve;
    std::vector<int> vecPoints;  // time, distance, time, distance, ...
};

// IRoleData::QueryInfo56: magic, talent and use-kind types.
struct CMagicTypeInfo {
    DWORD idType;
    int nKind;
    int nPower;
    WORD usCoolDown;  // ms
    std::string strName;
    // The creature skill tip's level, range and extra values and its
    // description (lines split at '\n').
    int nLevel;
    int nRange;
    int nExtra;
    std::string strDesc;
};

// IRoleData::QueryTalent: a creature talent's name.
struct CTalentInfo {
    DWORD idTalent;
    std::string strName;
};

// IRoleData::QueryStarGrade: the grade (1 to 4) of a creature's star count.
struct CStarGradeInfo {
    int nStar;
    int nGrade;
};

// IRoleData::QueryInfo05: an item type's ground effect and the sound it
// makes when it drops ("NULL": none).
struct CItemTypeRoleInfo {
    DWORD idType;
    std::string strEffect;
    std::string strDropSound;
};

// IRoleData::QueryInfo57: texts (mostly effect names) of a key and kind.
struct CTextListInfo {
    DWORD idKey;
    int nKind;
    TextList vecText;
};

// IRoleData::QueryInfo67: a handbook entry of the creature album.
struct CHandbookEntryInfo {
    DWORD idKey;
    std::string strName;
    std::string strSpecies;
    std::string strDescription;
};

// IRoleData::QueryInfo58: a chat face reservation by index; a text that
// begins with "chat" reserves the face code that follows.
struct CFaceReservationInfo {
    std::string strText;
};

// IRoleData::QueryInfo65: an effect a role shows on the server's word, with
// its time value and the sound played at a cell ("" for none).
struct CRoleEffectInfo {
    DWORD idRecord;
    std::string strEffect;
    DWORD dwTime;
    std::string strSound;
};

// IRoleData::QueryInfo66: a scripted move: the action it plays, a value, two
// names and three further values of the move's command.
struct CRoleMoveInfo {
    DWORD idMove;
    int nAction;
    int nValue;
    std::string strName1;
    std::string strName2;
    int nValue2;
    int nValue3;
    int nValue4;
};

// IRoleData::QueryInfo63 and QueryInfo64: records of the two byte lists.
struct CByteListInfo {
    DWORD idItem;
    std::string strName;
    std::string strIcon;
    int nValue;
};

// IRoleData::QueryInfo78, 79 and 81: emotes in index order.
// IRoleData::GetWarning: a keyword of private talk lines and the note added to them.
struct CWarningInfo {
    std::string strKeyword;
    std::string strNote;
};

struct CEmoteInfo {
    std::string strName;
    std::string strTitle;  // animation title
};

// IRoleData::QueryInfo121: mount of a grade.
struct CMountInfo {
    DWORD idMount;
    int nLevel;
    DWORD idLook;
    int nSpeed;
};

// IRoleData::QueryInfo27: the part files of a terrain object type, one per
// direction 0..7.
struct CTerrainObjTypeInfo {
    DWORD idType;
    TextList vecPartFile;
};

// IRoleData::QueryInfo73: a role value record of a group and kind (kind 1:
// the third value is the energy cost of one auto-run step).
struct CRoleValueInfo {
    int nGroup;
    int nKind;
    std::vector<int> vecValue;
};

// IRoleData::GetHelpTipByIndex: a help tip, its conditions (0 is "any") and
// its text lines.
struct HelpTipRecord {
    int nProfession;    // the hero's profession value / 10
    int nLevelSubject;  // 0 the hero's level, 1 the companion spirit's
    int nMinLevel;
    int nMaxLevel;      // both bounds 0: any level
    int nBody;          // the last decimal digit of the hero's look
    int nMap;
    int nCondition;     // condition type 0 to 6
    int nParam;         // its parameter
    int nKeyA;          // the event keys (an item type, a magic type and level)
    int nKeyB;
    int nKeyC;
    int nSpare;
    platform::data::TextList vecText;
};

// IRoleData::QueryMonsterGrade: the life and action speed of the monster
// grades 1 to 3 (the grades the server sends as 100, 90 and 80).
struct CMonsterGradeInfo {
    int nGrade;
    int nMaxLife;
    int nSpeed;  // action speed percent; 0 keeps the role's
};

// IRoleData::QueryInfo124: (lowest life, highest life, body variant) triples.
struct CLifeRangeInfo {
    DWORD idKey;
    std::vector<int> vecRange;
};

// IRoleDataEx::QueryInfo03: nobility rank.
struct CNobilityInfo {
    int nRank;
    std::string strName;
    int nLevel;
    std::string strEffect1;
    std::string strEffect2;
    std::string strAni;  // icon animation title
    std::string strInsignia;
    std::string strInsigniaSmall;
    std::string strBadge;
};

// IRoleDataEx::QueryInfo06: a flag word the caller clears once it acted on it.
struct COnceFlagInfo {
    DWORD dwFlag;
};

// IRoleDataEx::QueryInfo31: the rise-star record of a star count.
struct CRiseStarInfo {
    DWORD nStar;
    DWORD dwValue;
    DWORD dwShow;    // non-zero: the star digits are shown
    DWORD dwAction;  // non-zero: the role plays its rise-star action
    DWORD dwPublicSkins = 0;  // above zero: the fusion report takes the public button skins
};

// IRoleDataEx::QueryInfo10.
struct CExtraValueInfo {
    DWORD idKey;
    std::string strName;
    int nValue;
};

// IRoleDataEx::QueryInfo15: creature name and effect.
struct CCreatureNameInfo {
    DWORD idType;
    std::string strName;
    std::string strEffect;
};

// IRoleDataEx::QueryInfo25: the face picture of a monster look.
struct CMonsterFaceInfo {
    DWORD idLook;
    std::string strPicture;  // a title of "ani/common.ani"
    std::string strName;     // the monster's name in the face tips
};

// IRoleDataEx::QueryChatEffect: the effect a chat line's "@nn" suffix attaches.
struct CChatEffectInfo {
    DWORD dwId;
    std::string strEffect;  // the 3D effect name
    std::string strTitle;   // the animation title in ani/ChatEffect.ani
    int nWidth;
    int nIs3D;
};

// IRoleDataEx::QueryInfo36: news channels and settings.
struct CNewsChannelInfo {
    std::string strName;
    std::string strUrl;
};
struct CNewsInfo {
    int nShowInterval;   // ms
    int nFetchInterval;  // ms
    std::vector<CNewsChannelInfo> vecChannel;
    TextList vecSite;    // allowed link fragments
};

// IRoleDataEx::QueryInfo77: the battle camera (eye, look-at point, angles).
struct CBattleCameraInfo {
    float fEyeX, fEyeY, fEyeZ;
    float fLookX, fLookY, fLookZ;
    float fPitch, fYaw, fRoll;
};

// IRoleDataEx::QueryInfo80: a battle's record; the base height of its
// background models.
struct CBattleInfo {
    DWORD idBattle;
    int nHeight;
};

// IRoleDataEx::QueryInfo81: what the mouse may do to the battle camera.
struct CBattleCameraInput {
    int nRotate;  // non-zero: dragging turns the camera
    int nZoom;    // non-zero: the wheel zooms
    float fMinDist;
    float fMaxDist;
};

// IRoleDataEx::QueryInfo89: one key frame of a named battle camera path; the
// eye and the look-at point as (p, q, r).
struct CBattleCameraKey {
    std::string strPath;
    int nStep;
    DWORD dwValue;
    float fTime;
    float fEyeP, fEyeQ, fEyeR;
    float fLookP, fLookQ, fLookR;
};

// IRoleDataEx::QueryInfo22 and QueryInfo23: one destination of the route
// panel's lists, 532 bytes as the library hands them out. The tip's lines are
// parted by the line mark (a backslash and "b"); a sub-menu key of -1, or one without
// entries, opens no sub-menu.
struct CDestinationInfo {
    char szName[255];
    char szTip[257];
    int nSubMenu;
    int nCellX;
    int nCellY;
    BYTE ucReserved[8];
};
static_assert(sizeof(CDestinationInfo) == 532, "a destination is 532 bytes");

// IRoleDataEx::QueryRoutePoint: a named place as the route panel walks to it
// from a map: the text the panel names it by, its cell and the map it lies on.
struct CRoutePlaceInfo {
    DWORD idMap;
    std::string strName;
    std::string strText;
    int nCellX;
    int nCellY;
    DWORD idPlaceMap;
};

// IRoleDataEx::QueryPlace: a place the hero can be sent to: its name, the
// map it lies on and its cell there.
struct CPlaceInfo {
    DWORD idPlace;
    std::string strName;
    DWORD idMap;
    int nCellX;
    int nCellY;
};

// IRoleDataEx::QueryBoothTarget: a booth place and its map cell.
struct CBoothTargetInfo {
    DWORD idTarget;
    std::string strName;
    int nCellX;
    int nCellY;
};

// IRoleDataEx::QueryBuyRequestRecord(ById): a row of the purchase-request
// tables. Table 0, creature kinds: X the kind's look, Y the lowest money
// price, Z the lowest magic-stone price. Table 1, attributes: X 1 for whole
// values, 0 for decimal ones.
struct CBuyRequestRecord {
    DWORD dwTable;
    DWORD idRecord;
    std::string strName;
    DWORD dwX;
    DWORD dwY;
    DWORD dwZ;
};

// IRoleDataEx::QueryBestionAttrLimits: a creature look's maximum of each of
// the fifteen attribute rows (stored scaled: row 8 in hundredths, rows 9 to
// 14 in thousandths) and its grade. Element 0 is the look, 1 + r the maximum
// of row r, 16 the grade.
struct CBestionAttrLimits {
    enum { ROWS = 15, ELEMENTS = 17 };
    DWORD idLook;
    DWORD dwMax0, dwMax1, dwMax2, dwMax3, dwMax4, dwMax5, dwMax6, dwMax7, dwMax8, dwMax9, dwMax10, dwMax11,
        dwMax12, dwMax13, dwMax14;
    DWORD dwGrade;
    // An element by its number (0 outside 0 to 16).
    DWORD Element(int nIndex) const {
        static constexpr DWORD CBestionAttrLimits::*kElements[ELEMENTS] = {
            &CBestionAttrLimits::idLook, &CBestionAttrLimits::dwMax0,  &CBestionAttrLimits::dwMax1,
            &CBestionAttrLimits::dwMax2, &CBestionAttrLimits::dwMax3,  &CBestionAttrLimits::dwMax4,
            &CBestionAttrLimits::dwMax5, &CBestionAttrLimits::dwMax6,  &CBestionAttrLimits::dwMax7,
            &CBestionAttrLimits::dwMax8, &CBestionAttrLimits::dwMax9,  &CBestionAttrLimits::dwMax10,
            &CBestionAttrLimits::dwMax11, &CBestionAttrLimits::dwMax12, &CBestionAttrLimits::dwMax13,
            &CBestionAttrLimits::dwMax14, &CBestionAttrLimits::dwGrade};
        return nIndex >= 0 && nIndex < ELEMENTS ? this->*kElements[nIndex] : 0;
    }
};

// IRoleDataEx::QueryBuyRequestFactor: the percentage applied to a suggested
// price for a grade, an attribute and a look.
struct CBuyRequestFactor {
    DWORD dwGrade;
    DWORD idAttribute;
    DWORD idLook;
    DWORD dwPercent;
};

// IRoleData::QueryBuyRequestThreshold: the three percentages of a look's
// threshold number n (60 to 119) past which a request is not published.
struct CBuyRequestThreshold {
    DWORD dwNumber;
    DWORD idLook;
    DWORD dwReserved;
    DWORD dwP1;
    DWORD dwP2;
    DWORD dwP3;
};

// IRoleData::QueryInfo60: a label's kind name and label text.
struct CLabelInfo {
    DWORD idLabel;
    std::string strKind;
    std::string strText;
};

// IRoleDataEx::QueryInfo13: the comparison profile of a creature type and
// kind: Word(0) is the type, Word(1 + c) the value of criterion c (0 past
// the list).
struct CCompareProfileInfo {
    DWORD idType;
    int nKind;
    std::vector<int> vecWord;
    int Word(int nIndex) const {
        if (nIndex == 0) return static_cast<int>(idType);
        return nIndex > 0 && static_cast<size_t>(nIndex) <= vecWord.size() ? vecWord[static_cast<size_t>(nIndex) - 1]
                                                                           : 0;
    }
};

// IRoleDataEx's corps scene tables: a figure of the corps hall screen, drawn
// at (X, Y) from the dialog's origin while the growth value its table (or,
// for the extra and effect tables, its ListKind: 1 level, 2 members, 3 totem)
// names lies in [MinValue, MaxValue]. ListKind 0 of the growth tables draws
// it in front of the panels, any other behind them; ClickAction 1 enters the
// hall, 2 opens the totem altar. "null" names no picture, effect or sound.
struct CSceneFigureInfo {
    int nTable;  // 1 level, 2 members, 3 totem, 4 extra, 5 effect
    std::string strName;
    int nX;
    int nY;
    int nValidLeft;
    int nValidTop;
    int nValidRight;
    int nValidBottom;
    int nMinValue;
    int nMaxValue;
    int nClickAction;
    int nListKind;
    std::string strPicture;
    std::string strHoverPicture;
    std::vector<std::string> vecHoverEffects;
    std::string strEffectName;
    std::string strClickSound;
};

// IRoleDataEx::GetRankBadge: the badge picture of a corps rank.
struct CRankBadgeInfo {
    int nRank;
    std::string strPicture;
};

// IRoleDataEx::QueryInfo30: a speech line of a level (flag 1 falling, 0 rising).
struct CLevelSpeechInfo {
    int nFlag;
    int nLevel;
    std::string strText;
};

}  // namespace platform::data
