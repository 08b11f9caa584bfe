// Records of the client data library (IClientDataMgr). Each is one row of its
// table file; the column names are the field names without their type prefix.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/data/RecordTable.h"

namespace platform::data {

// Set-up: text presets of the interface. Words 0..2 are the font value, the
// render style flag and the second colour; the others are further presets.
struct CSetupInfo {
    DWORD dwWord0;
    DWORD dwWord1;
    DWORD dwWord2;
    DWORD dwWord3;
    DWORD dwWord4;
    DWORD dwWord5;
    DWORD dwWord6;
    DWORD dwWord7;
    DWORD dwWord8;
    DWORD dwWord9;
    std::string strFontName;
    std::string strCaptionFont;
    std::string strLanguage;
};

// Table 06: life stages of a role type; one row per stage.
struct CLifeStageInfo {
    DWORD idType;
    int nStage;
    int nMinPercent;  // the stage holds while the life percent is in [min, max]
    int nMaxPercent;
    int nTurn;         // not 0: the body turns with the direction
    int nEffectPlace;  // not 0: the effect goes to the view's effect place
    std::string strAction;
    int nEffectFlag;
    std::string strEffect;
    DWORD idLook;
    DWORD idGarment;
    int nHeight;
    int nFront;
    int nSide;
};

// Table 07: effect names of a flight look by index (1..4).
struct CFlyingInfo {
    DWORD idLook;
    int nIndex;
    std::string strEffect;
};

// Table 13: creature rebirth rules.
struct CRebirthRuleInfo {
    DWORD idType;
    int nGrade;
    int nMaxDeputy;
    int nMainMinLevel;
    int nDeputyMinLevel;
    int nScore1;
    int nRaiseFlag;
    int nBonus1;
    int nBonus2;
    int nScore2;
};

// Table 14: creature call-out stage of a type (rounded down to tens).
struct CCreatureStageInfo {
    DWORD idType;
    int nStage;  // 1..8
    std::string strCallEffect;
    std::string strRecallEffect;
    DWORD idAction1;
    int nCount1;
    DWORD idAction2;
    int nCount2;
    TextList vecEffect;        // the stage effect of stages 1 to 8
    std::vector<int> vecValue;  // the eight stage values (actions and counts)
};

// Table 17: castle building types.
struct CBuildingTypeInfo {
    DWORD idType;
    int nKind;
    std::string strName;
    int nHalfX;
    int nHalfY;
    std::string strModel;
    std::vector<int> vecForbidden;
    // What the castle's building list copies: four texts, a position, a
    // value, five bytes and four more values.
    std::string strText1;
    std::string strText2;
    std::string strText3;
    std::string strText4;
    int nPosX = 0;
    int nPosY = 0;
    int nValue1 = 0;
    int nByte1 = 0;
    int nByte2 = 0;
    int nByte3 = 0;
    int nByte4 = 0;
    int nByte5 = 0;
    int nValue2 = 0;
    int nValue3 = 0;
    int nValue4 = 0;
    int nValue5 = 0;
};

// Table 50: what a syndicate rank asks of a member.
struct CRankRequirementInfo {
    DWORD idRank;
    DWORD dwRequirement;
    // What the post asks of its holders, as its tooltip says it.
    std::string strDescription;
};

// Table 29: the tutor rules of a nobility rank, that is a tutor level (keyed
// by level + 1): the value the tips show, the tutor experience the level asks
// (in sixths of what is shown), how many apprentices the hero may take, the
// experience factor of its level value and the hero level it asks (0 none).
struct CTutorRuleInfo {
    DWORD idKey;
    int nCountLimit;
    int nLevelFactor;
    int nValue;
    int nRequiredExp;
    int nMinLevel;
};

// Table 62: the layout of the title boards over roles.
struct CTitleBoardInfo {
    DWORD idType;
    std::string strFont;
    int nFontSize;
    DWORD dwFontColor;
    int nOffsetX;
    int nOffsetY;
    std::string strBgTitle;
    int nTurnX;
    int nTurnY;
    int nTurnZ;
    int nTextOffsetX;
    int nTextOffsetY;
};

// Tables 18 (castle items) and 19 (landscape pieces), keyed by type id (the
// family times 10 plus the direction digit). Table 19 leaves the picture, the
// area and the title at 0 and empty, table 18 the model. Both give the
// castle lists a description and a level.
struct CCastleObjectInfo {
    DWORD idType;
    std::string strName;
    std::string strDesc;
    int nLevel = 0;
    int nPicWidth = 0;
    int nPicHeight = 0;
    int nHalfX;
    int nHalfY;
    int nAreaX = 0;
    int nAreaY = 0;
    std::string strTitle;
    std::string strModel;
    std::vector<int> vecForbidden;
};

// Table 20: castle talk; key (talk text id, option).
struct CCastleTalkInfo {
    DWORD idTalk;
    int nOption;
    std::string strText;
    int nCommand;
    TextList vecOptionText;  // the answers the talk offers, with their values
    std::vector<int> vecOptionValue;
};

// Table 21: looks of castle objects of kinds 3 to 5.
struct CBuildingLookInfo {
    DWORD idType;
    DWORD idLook;
    std::string strName;
    int nHalfX = 0;  // the footprint of a placed role with a footprint
    int nHalfY = 0;
    std::vector<int> vecForbidden;
    int nWalkWidth = 0;  // the walking area of a wandering object
    int nWalkHeight = 0;
    std::vector<int> vecTalk;  // the talk text ids the object may say
};

// Table 72: what reviving a dead bestion of a level costs.
struct CBestionReviveInfo {
    DWORD nLevel;
    DWORD dwCost = 0;
};

// Table 22: what raising the castle to a level costs and needs.
struct CCastleUpgradeInfo {
    DWORD nLevel;
    DWORD dwGold = 0;
    DWORD dwStone = 0;
    DWORD dwWood = 0;
    DWORD dwPopulation = 0;
};

// Table 23: region effects (magic-field kinds) and their icons.
struct CRegionEffectInfo {
    DWORD idKind;
    std::string strName;
    int nGroup;
    std::string strPicture;
    std::string strTip;
    int nOrder;
    std::string strText2;  // the kind's second text, used in notices
    TextList vecTipLine;
};

// Table 25: item use kinds and magic-field types.
struct CUseKindInfo {
    DWORD idType;
    DWORD idKind;
    DWORD idLook;
    int nRelation;
    int nWide;
    int nVariant;
};

// Table 26: guide activities; several variants share a record id. Bounds
// of 0 are no bound; the guidance manager writes the status of a record.
struct CGuideInfo {
    DWORD idRecord;
    WORD usMinLevel;
    WORD usMaxLevel;
    BYTE ucToggle;
    BYTE ucMinVip;
    BYTE ucMaxVip;
    BYTE ucCorpsWar;
    BYTE ucFamily;
    WORD usMinSynRank;
    WORD usMaxSynRank;
    WORD usMinLegionRank;
    WORD usMaxLegionRank;
    BYTE ucMaxNobility;
    BYTE ucMinNobility;
    BYTE ucTarget;
    BYTE ucBody;
    BYTE ucProfession;
    // What the recommendation pages show and do: click kind 1 hands the
    // link id to the game UI, 2 asks to go to the place named by the
    // address; "null" marks an icon, name or tooltip that is not there.
    BYTE ucClick;
    WORD usLink;
    std::string strUrl;
    std::string strIcon;
    std::string strName;
    std::string strName2;
    std::string strText;  // the tooltip
    DWORD dwFlags;        // 0x02/0x04/0x08 highlight and colours, 0x10/0x20/0x40 the name shown
    DWORD dwStartCode;
    DWORD dwEndCode;
    mutable DWORD dwStatus;
};

// Table 27: named item kinds and their item type ids.
struct CItemKindInfo {
    std::string strName;
    std::vector<DWORD> vecType;
};

// Table 32: friend titles by key.
struct CFriendTitleInfo {
    DWORD idKey;
    std::string strTitle;
};

// Table 33: recommendations; 0 is no condition. Row 0 holds the texts always added.
struct CRecommendInfo {
    BYTE ucMinLevel;
    BYTE ucMaxLevel;
    BYTE ucToggle;
    BYTE ucMinVip;
    BYTE ucMaxVip;
    BYTE ucProfession;
    TextList vecText;
};

// Table 35: counsellor positions.
struct CCounsellorInfo {
    int nPosition;
    int nKey;
    int nValue;
    std::string strText;
    // The teleport's count, use-limit flag and use limit (position 2).
    int nCount;
    int nUseFlag;
    int nUseLimit;
};

// Table 40: garments and suits by key: head part, garment, parts two to four
// and an alternative garment (0: none).
struct CGarmentInfo {
    DWORD idKey;
    DWORD idHead;
    DWORD idGarment;
    DWORD idPart2;
    DWORD idPart3;
    DWORD idPart4;
    DWORD idAlternate;
};

// Table 41: special suits.
struct CSuitInfo {
    DWORD idSuit;
    std::string strName;
    std::vector<DWORD> vecType;
    std::string strEffect;
};

// Table 42: map regions; the hero's region action takes values 2, 3 and 1.
struct CRegionInfo {
    DWORD idRegion;
    int nValue1;
    int nValue2;
    int nValue3;
};

// Table 43: speech of a role type for an event 0..4: (weight, text) lines.
struct CSpeechInfo {
    DWORD idType;
    int nEvent;
    int nChance;
    int nBaseWeight;
    std::vector<int> vecWeight;
    TextList vecText;
};

// Table 44: timed notices and card types.
struct CTimedNoticeInfo {
    DWORD idNotice;
    std::string strMatch;  // a channel line equal to it shows this notice
    std::string strPicture;
    std::string strEnterEffect;
    std::string strLeaveEffect;
    std::string strFormat1;
    std::string strFormat2;
    int nText1X;
    int nText1Y;
    int nText2X;
    int nText2Y;
};

// Table 47: the game calendar's date text by its fourth date byte.
struct CDateTextInfo {
    DWORD idExtra;
    std::string strFormat;
};

// Table 46: the battle-power button's picture from a lowest power on.
struct CPowerPictureInfo {
    int nMinPower;
    std::string strPicture;
};

// Table 45: client effects by id.
struct CClientEffectInfo {
    DWORD idKey;
    std::string strEffect;
};

// Table 5: the hit effect shown on a target by the attacker's class value.
struct CHitEffectInfo {
    DWORD idClass;
    std::string strEffect;
};

// Table 81: the attack motion of an attack-motion override.
struct CAttackMotionInfo {
    DWORD idOverride;
    int nMotion;
};

// Table 52: banned name patterns.
struct CBannedPatternInfo {
    std::string strPattern;
};

// Table 54: route points.
struct CRoutePointInfo {
    DWORD idPoint;
    DWORD idMap;
    int nCellX;
    int nCellY;
    std::string strName;
};

// Table 57: numbered setting texts.
struct CStrDataInfo {
    DWORD idNumber;
    std::string strText;
};

// Table 58: pair styles. The tag test of place 1 or 2 holds for the actions
// of vecAction1 or vecAction2.
struct CPairStyleInfo {
    DWORD idStyle;
    DWORD idMotion1;
    DWORD idMotion2;
    DWORD idMotion3;
    std::vector<DWORD> vecAction1;
    std::vector<DWORD> vecAction2;
};

// QueryInfo58: one action of the client action table (the role actions of the
// emote grid): its id is the first word, its kind the sixth; the icon names a
// picture of the control animation file.
struct CClientActionInfo {
    DWORD dwWord1;
    DWORD dwWord2;
    DWORD dwWord3;
    DWORD dwWord4;
    DWORD dwWord5;
    DWORD dwWord6;
    std::string strIcon;
    std::string strText;
    DWORD GetActionId() const { return dwWord1; }
    DWORD GetKind() const { return dwWord6; }
};

// The client action table's grid: the count of actions shown, the cells of a
// row, the first cell's place in the window, two values the grid leaves
// alone, and the cell pitch.
struct CClientActionLayout {
    int nCount;
    int nColumns;
    int nGridX;
    int nGridY;
    int nValue5;
    int nValue6;
    int nCellWidth;
    int nCellHeight;
};

// Table 61: alternate names of character types.
struct CTypeNameInfo {
    DWORD idType;
    std::string strName;
};

// Level table: experience to the next level of (kind, level), and the
// record's eighth and ninth values (the family task board's, kind 10).
struct CLevelInfo {
    int nKind;
    int nLevel;
    I64 i64Exp;
    int nPoint;
    int nUnits;
    int nValue8;
    int nValue9;
};

// The command menu table: an entry of the menu of a map (kind 0, owner the
// map id) or of a sub-menu (kind 1, owner the sub-menu id). SubMenu -1 is
// none; the three data values ride along.
struct CCommandMenuInfo {
    int nKind;
    int nOwner;
    std::string strName;
    std::string strTip;
    std::string strCommand;
    int idSubMenu;
    int nData1;
    int nData2;
    int nData3;
};

// The movie table: a movie file by name.
struct CMovieInfo {
    std::string strName;
    std::string strMovie;
};

// Table 67: skill effects by magic type and key: seven values.
struct CSkillEffectInfo {
    DWORD idMagicType;
    DWORD dwKey;
    int nValue1, nValue2, nValue3, nValue4, nValue5, nValue6, nValue7;
};

// Table 65: data-driven effects by name and their two values.
// GetFacilityTable: a map facility a role uses (2230): its two values.
struct CFacilityInfo {
    DWORD idFacility;
    int nValue1;
    int nValue2;
};

struct CEffectValueInfo {
    std::string strName;
    int nValue1;
    int nValue2;
};

// Table 69: luck-area settings: a named list of thresholds and a percentage
// for each level.
struct CLuckSettingInfo {
    std::string strName;
    std::vector<int> vecThreshold;
    std::vector<int> vecPercent;
    // A mark record (named by its number): its value is the first
    // threshold, with the effects of an area without and with an owner.
    std::string strEffect1;
    std::string strEffect2;
};

// Table 24: the attack kind of a creature item type.
struct CAttackTypeInfo {
    DWORD idType;
    int nPhysical;
    int nMagic;
};

// Table 70: maps by category (1 to 3).
struct CMapCategoryInfo {
    DWORD idMap;
    int nKind;
};

// Table 76: the description entries of a magic type at a level.
struct CSkillLevelInfo {
    DWORD idMagic;
    DWORD dwLevel;
    TextList vecEntry;
};

// The skill tree of a profession: one entry per skill and tree level. Kind is
// the tree (0 normal, 1 spirit, 2 state); an entry is listed from the hero
// level ListLevel on. A task of 0 for a profession falls back to Task.
struct SkillTreeEntry {
    DWORD idEntry;
    DWORD idMagicType;
    BYTE ucLevel;
    DWORD dwSpiritLevel;
    DWORD dwHeroLevel;
    DWORD dwGlint;
    DWORD dwXiuZhenLevel;
    WORD usColumn;
    WORD usRow;
    DWORD dwCost;
    DWORD idTask;
    DWORD idTask10;
    DWORD idTask20;
    DWORD idTask30;
    DWORD idTask40;
    BYTE ucProfession;
    BYTE ucKind;
    DWORD dwListLevel;
};

// The skill tree page's geometry of a profession: the cell size, the quick,
// marker and upgrade button rectangles from a cell's corner, the tree picture
// and the 16 cell corners (x, y) indexed column x 4 + row.
struct SkillTreeLayout {
    DWORD idProfession;
    int nCellWidth;
    int nCellHeight;
    int nQuickLeft, nQuickTop, nQuickRight, nQuickBottom;
    int nMarkerLeft, nMarkerTop, nMarkerRight, nMarkerBottom;
    int nUpgradeLeft, nUpgradeTop, nUpgradeRight, nUpgradeBottom;
    int nTreeX, nTreeY, nTreeWidth, nTreeHeight;
    std::string strTitle;
    std::vector<int> vecCellPos;
};

// Table 78: cursor names.
struct CCursorInfo {
    DWORD idCursor;
    std::string strName;
};

// Table 79: the font of the main window's scrolling title line (first row).
struct CFontInfo {
    DWORD idFont;
    std::string strName;
    int nWidth;
    int nHeight;
    int nBold;
};

// Table 82: store limits; kind 0 by hero value, kind 1 by VIP value.
struct CStoreLimitInfo {
    int nKind;
    int nKey;
    int nLimit;
};

// Table 85: per-action drawing offsets by (action, frame, direction).
struct CActionOffsetInfo {
    DWORD idAction;
    int nFrame;
    int nDir;
    int nOffsetX;
    int nOffsetY;
};

// Table 86: the prizes of a prize draw by (draw id, prize index): the prize
// number, its picture and the text of the award tip with its flag.
struct CAwardInfo {
    int idDraw;
    int nIndex;
    int nPrize;
    std::string strPicture;
    std::string strText;
    int nFlag;  // 16-bit; not 0: the tip's second background
};

// Table 87: companion spirit looks by (profession group, side, level).
struct CSpiritLookInfo {
    int nGroup;
    int nSide;
    int nLevel;
    DWORD idLook;
    DWORD idHair;
    int nValue3;
    int nValue4;
    std::string strEffect;
};

// Table 83: the map regions, by index: the map (its document id), the
// region's origin cell, the title of its mark on the big map, its size in
// cells and the two lines the auto-run map shows over it.
struct CAreaMarkInfo {
    DWORD idMap;
    int nCellX;
    int nCellY;
    std::string strText;
    int nWidth;
    int nHeight;
    std::string strName;
    std::string strText2;
};

// Table 55: mission types by id.
struct CMissionTypeInfo {
    DWORD idType;
    std::string strName;
    int nMinCount;  // the members a mission needs
    int nDuration;  // seconds
    int nMinLevel;  // 0: none
    int nMaxLevel;  // 0: none
    int nBattlePower;  // required, 0: none
    DWORD idRewardItem;
    DWORD dwRewardGold;
    DWORD dwRewardExp;
    std::string strTypeText;
    std::string strBackground;
    std::string strKeyPoints;
    std::string strBriefing;
};

// Table 80: dungeon instances by id: the name, the team count and the
// relations that may be invited.
struct CInstanceInfo {
    DWORD idInstance;
    std::string strName;
    int nCount;
    int nRelation;  // the relation bits that may be invited
    // The four requirement numbers and which of two texts shows them.
    int nValue1;
    int nValue2;
    int nValue3;
    int nValue4;
    int nSelector;
};

// Table 37: the conditions of a portal control key: up to three, each a kind
// (1 to 8; 0 none) and its parameter text ("%d,%d" or "%d,%d,%d").
struct CPortalConditionInfo {
    DWORD idKey;
    int nKind1;
    std::string strParam1;
    int nKind2;
    std::string strParam2;
    int nKind3;
    std::string strParam3;
};

// Table 84: the mercenary levels: what reaching a level asks, the missions
// completed of each of the six grades (S, E, D, C, B, A).
struct CMercLevelInfo {
    DWORD idLevel;
    int nLead;  // read with the record, not used by the client
    int nRequire1;
    int nRequire2;
    int nRequire3;
    int nRequire4;
    int nRequire5;
    int nRequire6;
};

// Table 88: mission sign offsets by role id.
struct CMissionSignInfo {
    DWORD idRole;
    int nOffsetX;
    int nOffsetY;
};

// Luck areas by kind.
struct CLuckAreaInfo {
    DWORD idKind;
    std::string strName;
    std::string strEffect;
    DWORD dwFee;
    int nAddition;  // the addition value the area's mark looks up
};

// Cultivation by (profession, level, stage).
struct CXiuZhenInfo {
    int nProfession;
    int nLevel;
    int nStage;
    int nFigure;
    int nLastStage;  // 1: a following level exists
    WORD usNeed;     // the value the stage requires
    std::string strName;
    int nOpen;        // the stage is open
    int nSecondFlag;  // the stage's second flag
    int nTrainLimit;  // the most training the level allows
};

// The nascent soul's choices of a profession and kind: its forms and hairs.
struct CSoulFormInfo {
    int nProfession;
    int nKind;
    std::vector<DWORD> vecForm;
    std::vector<DWORD> vecHair;
};

// Map documents by id.
struct CMapDocInfo {
    DWORD idDoc;
    std::string strName;
    std::string strFile;
};

// One finishing condition of a task: kind 1 a counter of the accepted task
// (1-based index), kind 2 an amount of an item type; the place it is pursued.
struct CTaskTarget {
    short sKind;
    WORD usIndex;
    DWORD idItemType;
    WORD usAmount;
    DWORD idPath;
};

// The task table by task id. The conditions are parallel lists, one item per
// condition; GetTarget joins them.
struct CTaskInfo {
    DWORD idTask;
    WORD usType;          // category; 12 the beginner tasks
    WORD usSubType;
    std::string strName;
    WORD usMinLevel;      // the hero's level range for accepting
    WORD usMaxLevel;
    BYTE ucPreMode;       // 0 any one prerequisite, else all of them
    BYTE ucHasPre;        // non-zero when the task has prerequisites
    std::vector<DWORD> vecPreTask;
    WORD usProfession;    // 0 any
    BYTE ucSex;           // 0 any, 1 or 2
    DWORD idAcceptPath;   // the character that gives the task
    DWORD idFinishPath;   // the character that takes it back
    std::string strDescribe;
    TextList vecTargetText;
    std::vector<int> vecTargetKind;
    std::vector<int> vecTargetIndex;
    std::vector<DWORD> vecTargetItem;
    std::vector<int> vecTargetAmount;
    std::vector<DWORD> vecTargetPath;
    DWORD dwAward1;
    DWORD dwAward2;
    DWORD dwAward3;
    std::vector<DWORD> vecAwardItem;
    std::string strAwardText;
    DWORD idMap;          // 0 any
    std::string strContent;
    int nTimeLimit;       // minutes, 0 none
    int nXiuZhenLevel;    // least cultivation level of the hero
    int nRepeatClass;     // with type 12, 0 and 1 keep the finished mark
    WORD usMinHandLevel;  // the hero's level range for handing in, 0 none
    WORD usMaxHandLevel;
    BYTE ucProfessionSort;  // 0 any
    // Mercenary tasks: which mercenary value is shown, a line of text, a
    // number and the limit (0 none, 9999 unbounded).
    int nMercenaryKind;
    std::string strMercenaryText;
    int nMercenaryValue;
    int nMercenaryLimit;

    // The number of conditions (the kind list decides); a condition outside
    // them, or a missing item of a shorter list, reads 0.
    int GetTargetAmount() const { return static_cast<int>(vecTargetKind.size()); }
    CTaskTarget GetTarget(int i) const {
        auto at = [i](const auto& list) {
            return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : 0;
        };
        return CTaskTarget{static_cast<short>(at(vecTargetKind)), static_cast<WORD>(at(vecTargetIndex)),
                           at(vecTargetItem), static_cast<WORD>(at(vecTargetAmount)), at(vecTargetPath)};
    }
};

// The task table's id lists: a list number and a key (0 but for list 9).
struct CTaskListInfo {
    int nList;
    DWORD idKey;
    std::vector<DWORD> vecTask;
};

// The names of task categories by number.
struct CTaskTypeInfo {
    DWORD idType;
    std::string strName;
};

// Table 11: the creature class (1 to 4) of an item type.
struct CCreatureClassInfo {
    DWORD idType;
    int nClass;
};

// Table 12: the speech-bubble texts by key.
struct CBubbleTextInfo {
    int nKey;
    std::string strText;
};

// Table 38: the battle-power guide's explanation lines of a source row
// and flag, in file order.
struct CGuideLineInfo {
    int nRow;
    int nFlag;
    std::string strText;
};

// Table 34: the secret-book lines of a counsellor category, in file order.
struct CSecretBookLineInfo {
    int nCategory;
    std::string strText;
};

// Table 36: the name text of an id.
struct CIdNameInfo {
    DWORD idKey;
    std::string strName;
};

// Table 9: the deities of the deity selection screen, in file order: the
// model, its ring (0 to 2) and start angle (degrees), the deity's id and name,
// its effect, its title picture and the title anchor's effects of states 2 to 4.
struct CNumenInfo {
    DWORD idModel;
    int nRing;
    int nAngle;
    DWORD idNumen;
    std::string strName;
    std::string strEffect;
    std::string strTitle;
    std::string strEffect2;
    std::string strEffect3;
    std::string strEffect4;
};

// Table 39: the quiz contest's advertisements: a movie scene and a picture
// ("null" for none) and the list the record belongs to.
struct CQuizAdvertInfo {
    int nList;  // 0 shown every time, 1 shown once, 2 repeated
    std::string strMovie;
    std::string strPicture;
};

// Table 51: the search sites of the quiz contest: a button caption and the
// address the searched word is appended to.
struct CSearchSiteInfo {
    std::string strCaption;
    std::string strPrefix;
};

// Table 71: the skill star level of a star count.
struct CSkillStarInfo {
    int nStar;
    int nLevel;
};

// The award wheel's cells: by colour and index (both from 1), the two draw
// codes and the items a draw of the cell may give.
struct CVipAwardInfo {
    int nColour;
    int nIndex;
    int nCode1;
    int nCode2;
    std::vector<DWORD> vecItem;
};

}  // namespace platform::data
