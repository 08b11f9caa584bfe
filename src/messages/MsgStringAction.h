// String action: a data word, an action and packed strings (type 1015, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgReader;

// The codes of the hero, its roles, the account protection and the personal settings.
enum {
    STRACT_FIREWORK_TEXT = 1,
    STRACT_ROLE_NAME = 6,
    STRACT_WATCH_NAME1 = 8,
    STRACT_ROLE_EFFECT = 10,
    STRACT_WATCHED_SEEN1 = 13,
    STRACT_WATCHED_SEEN2 = 14,
    STRACT_WATCH_NAME2 = 15,
    STRACT_LOOK_QUERY = 16,
    STRACT_HERO_REQ24 = 24,
    STRACT_SHELL_REQ28 = 28,
    STRACT_HERO_REQ29 = 29,
    STRACT_PWD_CHALLENGE = 51,
    STRACT_PWD_RESULT = 52,
    STRACT_PWD_REQ53 = 53,
    STRACT_BAG_NOTICE = 116,
    STRACT_HERO_FLAG119 = 119,
    STRACT_BAG_MARKS = 120,
    STRACT_MAGIC_USE = 136,
    STRACT_ROLE_ACTION = 137,
    STRACT_ROLE_BITE = 138,
    STRACT_HERO_REQ163 = 163,
    STRACT_WAIT_STATE = 228,
    STRACT_EFFECT_SETTINGS = 404,
    STRACT_EMPTY405 = 405,
    STRACT_GREETING = 406,
    STRACT_EFFECT_PAGE = 412,
    STRACT_HERO_REQ413 = 413,
    STRACT_HERO_REQ414 = 414,
    STRACT_EFFECT_REQ415 = 415,
    STRACT_ROLE_LOOK = 427,
    STRACT_MAGIC_USE2 = 440,
    STRACT_RECOMMENDED_PARTNER = 460,
    STRACT_SPIRIT_SHOW = 462,
    STRACT_SPIRIT_HIDE = 464,
    STRACT_REQUEST468 = 468,
    STRACT_REQUEST470 = 470,
    STRACT_LIFE_QUERY = 472,
    STRACT_TARGET_NOTIFY = 474,
    STRACT_MAP_EFFECT = 9,
    STRACT_PLAY_SOUND = 20,
    STRACT_LINK_NOTICE = 36,
    STRACT_LINK_PAGE = 232,
    STRACT_QI_HOLE = 403,
    STRACT_CHAT_FACE = 432,
    STRACT_SERVER_DEBUG = 437,
    STRACT_ROLE_SAY = 438,
    STRACT_ITEM_BROADCAST = 496,
    STRACT_HURT_NOTICE = 497,
    STRACT_NAME_NOTICE = 498,
    STRACT_MSGBOX = 499,
    STRACT_FRIEND_EXP = 201,
    STRACT_CONTACT_LIST = 190,
    STRACT_CONTACT_VALUE = 191,
    STRACT_LINK_CHECK = 25,
    STRACT_LINK_QUERY33 = 33,
    STRACT_LINK_QUERY34 = 34,
    STRACT_LINK_QUERY35 = 35,
    STRACT_ROLEDATA_TEXT = 167,
    STRACT_SPEECH = 450,
    STRACT_ROLE_LINK = 466,
    STRACT_MAP_REGION = 500,
    STRACT_SYN_NAME = 3,
    STRACT_SYN_RELATION_A = 100,
    STRACT_SYN_RELATION_B = 101,
    STRACT_SYN_ADD_A = 102,
    STRACT_SYN_ADD_B = 103,
    STRACT_SYN_TEXT104 = 104,
    STRACT_SYN_INFO = 114,
    STRACT_SYN_VALUES = 115,
    STRACT_SYN_ANNOUNCE = 133,
    STRACT_SYN_ANNOUNCE2 = 134,
    STRACT_SYN_RANK = 230,
    STRACT_SYN_MEMBERS = 11,
    STRACT_SYN_MEMBERS21 = 21,
    STRACT_SYN_LIST26 = 26,
    STRACT_SYN_ACTION = 106,
    STRACT_SYN_ROSTER = 107,
    STRACT_SYN_NOTICE = 109,
    STRACT_SYN_ROSTER2 = 111,
    STRACT_SYN_MEMBERS_EX = 129,
    STRACT_SYN_LIST231 = 231,
    STRACT_CORPS_RECORD = 117,
    STRACT_CORPS_POSTS = 118,
    STRACT_LAND_VALUE = 140,
    STRACT_LAND_TIMER = 141,
    STRACT_CASTLE_NAME = 143,
    STRACT_CASTLE_CELLS = 144,
    STRACT_NOBILITY_TEXT = 145,
    STRACT_CASTLE_POWER = 147,
    STRACT_CASTLE_OWNER = 148,
    STRACT_FIELD_TAKEN = 159,
    STRACT_FIELD_CLEAR = 160,
    STRACT_FIELD_NAMED = 161,
    STRACT_FIELD_LOST = 162,
    STRACT_WAR_ATTACKERS = 170,
    STRACT_WAR_DEFENDERS = 171,
    STRACT_WAR_VALUE172 = 172,
    STRACT_WAR_VALUE173 = 173,
    STRACT_FIELD_NAMED2 = 175,
    STRACT_WAR_VALUE176 = 176,
    STRACT_WAR_TEXT = 177,
    STRACT_FIELD_EVENT1 = 179,
    STRACT_FIELD_EVENT2 = 180,
    STRACT_FIELD_EVENT3 = 181,
    STRACT_WAR_SIDES = 200,
    STRACT_WAR_QUERY420 = 420,
    STRACT_WAR_DEPOSIT = 421,
    STRACT_WAR_LIST422 = 422,
    STRACT_WAR_LIST423 = 423,
    STRACT_WAR_TIMER = 424,
    STRACT_WAR_TOWER = 425,
    STRACT_WAR_STATE = 426,
    STRACT_WAR_NOTICE = 431,
    STRACT_RANK_LIST1000 = 130,
    STRACT_RANK_LIST2000 = 131,
    STRACT_POWER_LEVEL = 229,
    STRACT_HERO_PAIR = 278,
    STRACT_HERO_TEXT = 279,
    STRACT_CHALLENGE_ANSWER = 289,
    STRACT_FAME_QUERY290 = 290,
    STRACT_FAME_ENTRY = 291,
    STRACT_FAME_TEXT = 292,
    STRACT_FAME_OPEN = 293,
    STRACT_FAME_PAGE296 = 296,
    STRACT_FAME_CLEAR = 298,
    STRACT_FAME_RESET = 299,
    STRACT_FAME_VALUE = 300,
    STRACT_STATUE_RESULT = 301,
    STRACT_XIUZHEN_OPEN = 310,
    STRACT_CELEB_CHALLENGE = 287,
    STRACT_FAME_PAGE = 288,
    STRACT_FAME_QUERY295 = 295,
    STRACT_STATUE_CHALLENGE = 297,
    STRACT_FAME_RESTORE = 303,
    STRACT_TITLE_SELECT = 311,
    STRACT_TITLE_GROUP = 312,
    STRACT_TITLE_GAIN = 313,
    STRACT_CASINO_JOIN = 17,
    STRACT_CASINO_LEAVE = 18,
    STRACT_CASINO_VALUE1 = 19,
    STRACT_CASINO_VALUE2 = 269,
    STRACT_CASINO_TABLE = 401,
    STRACT_GUIDE_QUERY = 149,
    STRACT_GUIDE_REQ150 = 150,
    STRACT_GUIDE_REQ151 = 151,
    STRACT_GUIDE_NAMES = 152,
    STRACT_GUIDE_REMOVE = 153,
    STRACT_GUIDE_CLEAR = 154,
    STRACT_GUIDE_ADD = 155,
    STRACT_GUIDE_TARGET = 158,
    STRACT_TRAIN_ROSTER = 242,
    STRACT_TRAIN_REQ243 = 243,
    STRACT_TRAIN_REQ244 = 244,
    STRACT_TRAIN_JOIN = 245,
    STRACT_TRAIN_REQ246 = 246,
    STRACT_TRAIN_REQ247 = 247,
    STRACT_TRAIN_REQ248 = 248,
    STRACT_TRAIN_REQ250 = 250,
    STRACT_TRAIN_REQ251 = 251,
    STRACT_TUTOR_MEMBER = 164,
    STRACT_TUTOR_VALUE = 407,
    STRACT_TUTOR_TIME1 = 410,
    STRACT_TUTOR_TIME2 = 411,
    STRACT_TUTOR_INVITE = 433,
    STRACT_TROOP_SELECT = 282,
    STRACT_GUIDE_NOTICE = 156,
    STRACT_GUIDE_RECORD = 157,
    STRACT_TEAM_MEMBER_STATE = 168,
    STRACT_RECRUIT_APPLY = 202,
    STRACT_RECRUIT_LIST = 203,
    STRACT_RECRUIT_DEL = 204,
    STRACT_RECRUIT_REFUSED = 205,
    STRACT_CMD3732 = 60,
    STRACT_CMD3733 = 61,
    STRACT_CMD3732B = 62,
    STRACT_CMD3736 = 63,
    STRACT_NOTICE_CLEAR = 123,
    STRACT_NOTICE_TIME = 124,
    STRACT_NOTICE_SET = 125,
    STRACT_NOTICE_CMD = 126,
    STRACT_BRIDGE_FLAG128 = 128,
    STRACT_HERO_FLAG135 = 135,
    STRACT_BRIDGE_TEXT211 = 211,
    STRACT_BRIDGE_REQ212 = 212,
    STRACT_BRIDGE_REQ214 = 214,
    STRACT_CMD1645 = 216,
    STRACT_COMPLAINT = 220,
    STRACT_CMD1902 = 223,
    STRACT_CMD1904_TEXT = 224,
    STRACT_CMD1904 = 225,
    STRACT_CMD1900 = 226,
    STRACT_CMD1909 = 233,
    STRACT_TEXT146091 = 234,
    STRACT_CMD1483 = 236,
    STRACT_MSG310000 = 241,
    STRACT_CMD1490 = 249,
    STRACT_CMD1495 = 253,
    STRACT_DIGITS_SET = 254,
    STRACT_DIGITS_ADD = 255,
    STRACT_KEYED_REQ258 = 258,
    STRACT_CMD3743 = 260,
    STRACT_BRIDGE_VALUE271 = 271,
    STRACT_SWITCH_A = 272,
    STRACT_SWITCH_A_SET = 273,
    STRACT_SWITCH_B = 274,
    STRACT_SWITCH_B_OFF = 275,
    STRACT_BRIDGE_FLAG283 = 283,
    STRACT_MSG300167 = 284,
    STRACT_MSG300166 = 285,
    STRACT_CMD1126_68 = 402,
    STRACT_COMPLAINT_FLAG = 54,
    STRACT_COMPLAINT_REQ227 = 227,
    STRACT_TOTEM_TEXT = 112,
    STRACT_RADAR_COUNT = 127,
    STRACT_COUNSELLOR = 218,
    STRACT_COMPLAINT_OPEN = 221,
    STRACT_COMPLAINT_CLOSE = 222,
    STRACT_SHORT_TEXT = 256,
    STRACT_KEYED_LIST = 257,
    STRACT_DETAINED_LIST1 = 262,
    STRACT_DETAINED_NOTICE = 263,
    STRACT_DETAINED_LIST3 = 264,
    STRACT_DETAINED_LIST2 = 265,
    STRACT_DETAINED_LIST4 = 266,
    STRACT_KEYED_REQ286 = 286,
    STRACT_LEAVE_MSG = 400,
    STRACT_QUIZ_SCORE = 429,
    STRACT_CHILD_GONE = 444,
    STRACT_NOBILITY_RANK = 113,
    STRACT_NOBILITY_BITE = 142,
    STRACT_NOBILITY165 = 165,
    STRACT_NOBILITY166 = 166,
    STRACT_NOBILITY178 = 178,
    STRACT_PLAYER_CARD = 30,
    STRACT_CMD3747 = 436,
    STRACT_MAPPOS_480 = 480,
    STRACT_MAPPOS_481 = 481,
    STRACT_MAPPOS_482 = 482,
    STRACT_MAPPOS_483 = 483,
    STRACT_MAPPOS_484 = 484,
    STRACT_MAPPOS_485 = 485,
    STRACT_MAPPOS_486 = 486,
    STRACT_MAPPOS_487 = 487,
    STRACT_MAPPOS_488 = 488,
    STRACT_NAMEPOS_490 = 490,
    STRACT_NAMEPOS_491 = 491,
    STRACT_NAMEPOS_492 = 492,
    // Received: a role marked; the same codes are sent when the hero flies off.
    STRACT_ROLE_MARK_A = 494,
    STRACT_ROLE_MARK_B = 495,
    STRACT_FLY_LEAVE_A = 494,
    STRACT_FLY_LEAVE_B = 495,
};

class CMsgStringAction : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1015;
    // The pack starts at 10 and may fill the packet up to its last byte.
    enum { PACK_OFFSET = 10, PACK_ROOM = 1013, FIRST_TEXT_SIZE = 256, CODE_LAST = 500 };

    // A received message as its handler sees it: the fields (0 outside the
    // message), the first text (string 0 when shorter than 255 bytes, else
    // empty) and the other strings through GetString.
    struct Record {
        DWORD dwData;
        WORD usData1;
        WORD usData2;
        WORD usAction;
        unsigned nStrings;
        char szText[FIRST_TEXT_SIZE];
        const CMsgReader* pReader;
        // String n into the buffer; empty when absent or not shorter than nSize.
        BOOL GetString(unsigned nIndex, char* pszBuf, int nSize) const;
    };
    using Handler = void (*)(const Record& rec);

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }

    // The builders. Every one writes size 11 + the pack's size (11 without a
    // string, 12 for the data-only one): one byte more than the strings fill,
    // the zero after them. A string the pack cannot take is left out.
    // The bare action (the packet is not cleared; the pack stays empty).
    BOOL Create(int nAction);
    // The action, the data and the text as string 0 (none for a null text).
    BOOL Create(int nAction, const char* pszText, int nData);
    // Three strings, a null one sent as " "; the data stays 0.
    BOOL Create(int nAction, const char* pszText1, const char* pszText2, const char* pszText3);
    // The data and two strings: FALSE for a null or empty first text or a null second one.
    BOOL Create(int nAction, DWORD dwData, const char* pszText1, const char* pszText2);
    // A role name with two 16-bit values: FALSE for a null text or one of 16 bytes or more.
    BOOL Create(int nAction, const char* pszText, WORD usData1, WORD usData2);
    // Two 16-bit values, no string.
    BOOL Create(int nAction, WORD usData1, WORD usData2);
    // The data and an empty pack (size 12).
    BOOL Create(int nAction, DWORD dwData);

    // Reads the record and runs the handler of its code (1..500); other codes
    // and codes without a handler do nothing.
    void Process(void* pInfo) override;
    // The handler of a code, null for none.
    static Handler FindHandler(int nAction);
};

// The handlers of the hero, role, account protection and personal settings codes.
namespace msgstract {
// Texts written as fireworks, and effects on roles.
void FireworkText(const CMsgStringAction::Record& rec);
void RoleEffect(const CMsgStringAction::Record& rec);
void RoleName(const CMsgStringAction::Record& rec);
void WatchName1(const CMsgStringAction::Record& rec);
void WatchName2(const CMsgStringAction::Record& rec);
void LookQuery(const CMsgStringAction::Record& rec);
void PwdChallenge(const CMsgStringAction::Record& rec);
void PwdResult(const CMsgStringAction::Record& rec);
void BagNotice(const CMsgStringAction::Record& rec);
void HeroFlag119(const CMsgStringAction::Record& rec);
void BagMarks(const CMsgStringAction::Record& rec);
void RoleAction(const CMsgStringAction::Record& rec);
void RoleBite(const CMsgStringAction::Record& rec);
void WaitState(const CMsgStringAction::Record& rec);
void EffectSettings(const CMsgStringAction::Record& rec);
void Empty405(const CMsgStringAction::Record& rec);
void Greeting(const CMsgStringAction::Record& rec);
void EffectPage(const CMsgStringAction::Record& rec);
void HeroReq413(const CMsgStringAction::Record& rec);
void HeroReq414(const CMsgStringAction::Record& rec);
void RoleLook(const CMsgStringAction::Record& rec);
void RecommendedPartner(const CMsgStringAction::Record& rec);
void ContactList(const CMsgStringAction::Record& rec);
void ContactValue(const CMsgStringAction::Record& rec);
void SpiritShow(const CMsgStringAction::Record& rec);
void SpiritHide(const CMsgStringAction::Record& rec);
void LifeQuery(const CMsgStringAction::Record& rec);
// Map effects, sounds, link notices, speech bubbles, broadcasts and notices.
void MapEffect(const CMsgStringAction::Record& rec);
void PlaySoundAt(const CMsgStringAction::Record& rec);
void LinkNotice(const CMsgStringAction::Record& rec);
void LinkPage(const CMsgStringAction::Record& rec);
void QiHole(const CMsgStringAction::Record& rec);
void ChatFace(const CMsgStringAction::Record& rec);
void ServerDebug(const CMsgStringAction::Record& rec);
void RoleSay(const CMsgStringAction::Record& rec);
void ItemBroadcast(const CMsgStringAction::Record& rec);
void HurtNotice(const CMsgStringAction::Record& rec);
void NameNotice(const CMsgStringAction::Record& rec);
void MsgBoxNotice(const CMsgStringAction::Record& rec);
void MapPosNotice(const CMsgStringAction::Record& rec);
void MapPosNameNotice(const CMsgStringAction::Record& rec);
void MapPosValuesNotice(const CMsgStringAction::Record& rec);
void NamePosNotice(const CMsgStringAction::Record& rec);
void FriendExp(const CMsgStringAction::Record& rec);
void RoleMark(const CMsgStringAction::Record& rec);
void LinkCheck(const CMsgStringAction::Record& rec);
void LinkQuery33(const CMsgStringAction::Record& rec);
void LinkQuery34(const CMsgStringAction::Record& rec);
void LinkQuery35(const CMsgStringAction::Record& rec);
void RoleDataText(const CMsgStringAction::Record& rec);
void Speech(const CMsgStringAction::Record& rec);
void RoleLink(const CMsgStringAction::Record& rec);
void MapRegion(const CMsgStringAction::Record& rec);
// The hero's syndicate lists, texts and notices.
void SynName(const CMsgStringAction::Record& rec);
void SynRelations(const CMsgStringAction::Record& rec);
void SynAddRelation(const CMsgStringAction::Record& rec);
void SynText104(const CMsgStringAction::Record& rec);
void SynInfo(const CMsgStringAction::Record& rec);
void SynValues(const CMsgStringAction::Record& rec);
void SynAnnounce(const CMsgStringAction::Record& rec);
void SynRank(const CMsgStringAction::Record& rec);
// Handlers that no code reaches yet: the server's codes for them are not
// known. The booth's sale counter counts TRUE for a value of 0; the owned
// shows take the value as the mask of the keys owned.
void BoothSaleCount(const CMsgStringAction::Record& rec);
void SynMembers(const CMsgStringAction::Record& rec);
void SynList26(const CMsgStringAction::Record& rec);
void SynRoster(const CMsgStringAction::Record& rec);
void SynRoster107(const CMsgStringAction::Record& rec);
void SynNotice(const CMsgStringAction::Record& rec);
void SynMembersEx(const CMsgStringAction::Record& rec);
void SynList231(const CMsgStringAction::Record& rec);
// Corps, castle, castle land, corps war and magic-field notices.
void CorpsRecord(const CMsgStringAction::Record& rec);
void CorpsPosts(const CMsgStringAction::Record& rec);
void LandValue(const CMsgStringAction::Record& rec);
void LandTimer(const CMsgStringAction::Record& rec);
void CastleName(const CMsgStringAction::Record& rec);
void CastleCells(const CMsgStringAction::Record& rec);
void NobilityText(const CMsgStringAction::Record& rec);
void CastlePower(const CMsgStringAction::Record& rec);
void CastleOwner(const CMsgStringAction::Record& rec);
void FieldTaken(const CMsgStringAction::Record& rec);
void FieldClear(const CMsgStringAction::Record& rec);
void FieldNamed(const CMsgStringAction::Record& rec);
void FieldLost(const CMsgStringAction::Record& rec);
void WarAttackers(const CMsgStringAction::Record& rec);
void WarDefenders(const CMsgStringAction::Record& rec);
void WarValue(const CMsgStringAction::Record& rec);
void WarText(const CMsgStringAction::Record& rec);
void FieldEvent(const CMsgStringAction::Record& rec);
void WarSides(const CMsgStringAction::Record& rec);
void WarQuery420(const CMsgStringAction::Record& rec);
void WarDeposit(const CMsgStringAction::Record& rec);
void WarList422(const CMsgStringAction::Record& rec);
void WarList423(const CMsgStringAction::Record& rec);
void WarTimer(const CMsgStringAction::Record& rec);
void WarTower(const CMsgStringAction::Record& rec);
void WarState(const CMsgStringAction::Record& rec);
void WarNotice(const CMsgStringAction::Record& rec);
// Rankings, the hall of fame, the hero's standing values and the power level.
void RankList(const CMsgStringAction::Record& rec);
void PowerLevel(const CMsgStringAction::Record& rec);
void HeroPair(const CMsgStringAction::Record& rec);
void HeroText(const CMsgStringAction::Record& rec);
void ChallengeAnswer(const CMsgStringAction::Record& rec);
void FamePage(const CMsgStringAction::Record& rec);
void FameEntry(const CMsgStringAction::Record& rec);
void FameText(const CMsgStringAction::Record& rec);
void FameOpen(const CMsgStringAction::Record& rec);
void FameClear(const CMsgStringAction::Record& rec);
void FameReset(const CMsgStringAction::Record& rec);
void FameValue(const CMsgStringAction::Record& rec);
void StatueResult(const CMsgStringAction::Record& rec);
void XiuzhenOpen(const CMsgStringAction::Record& rec);
// Titles, the saved value pair, the casino, the guide and the training ground.
void FameRestore(const CMsgStringAction::Record& rec);
void TitleGroup(const CMsgStringAction::Record& rec);
void TitleGain(const CMsgStringAction::Record& rec);
void CasinoJoin(const CMsgStringAction::Record& rec);
void CasinoLeave(const CMsgStringAction::Record& rec);
void CasinoPlayerValue(const CMsgStringAction::Record& rec);
void CasinoTable(const CMsgStringAction::Record& rec);
void GuideQuery(const CMsgStringAction::Record& rec);
void GuideNames(const CMsgStringAction::Record& rec);
void GuideRemove(const CMsgStringAction::Record& rec);
void GuideClear(const CMsgStringAction::Record& rec);
void GuideAdd(const CMsgStringAction::Record& rec);
void GuideTarget(const CMsgStringAction::Record& rec);
void TrainRoster(const CMsgStringAction::Record& rec);
void TrainJoin(const CMsgStringAction::Record& rec);
void TrainActive(const CMsgStringAction::Record& rec);
void TutorMember(const CMsgStringAction::Record& rec);
void TutorValue(const CMsgStringAction::Record& rec);
void TutorTime(const CMsgStringAction::Record& rec);
void TutorInvite(const CMsgStringAction::Record& rec);
void TroopSelect(const CMsgStringAction::Record& rec);
void GuideNotice(const CMsgStringAction::Record& rec);
void GuideRecord(const CMsgStringAction::Record& rec);
// The team members' states and the recruitment board.
void TeamMemberState(const CMsgStringAction::Record& rec);
void RecruitApply(const CMsgStringAction::Record& rec);
void RecruitList(const CMsgStringAction::Record& rec);
void RecruitDel(const CMsgStringAction::Record& rec);
void RecruitRefused(const CMsgStringAction::Record& rec);
// Interface switches and values, notices and window commands.
void SwitchCommandPost(const CMsgStringAction::Record& rec);
void NoticeValues(const CMsgStringAction::Record& rec);
void BridgeSwitches(const CMsgStringAction::Record& rec);
void HeroFlag135(const CMsgStringAction::Record& rec);
void BridgeTexts(const CMsgStringAction::Record& rec);
void SwitchNoticeLine(const CMsgStringAction::Record& rec);
void WindowNotice68(const CMsgStringAction::Record& rec);
// The complaint list, totem, radar, counsellor, keyed list, detained items,
// leave-message, quiz and child-client codes.
void ComplaintFlag(const CMsgStringAction::Record& rec);
void ComplaintOpen(const CMsgStringAction::Record& rec);
void TotemText(const CMsgStringAction::Record& rec);
void RadarCount(const CMsgStringAction::Record& rec);
void CounsellorState(const CMsgStringAction::Record& rec);
void ShortText(const CMsgStringAction::Record& rec);
void KeyedList(const CMsgStringAction::Record& rec);
void KeyedReq286(const CMsgStringAction::Record& rec);
void DetainedList(const CMsgStringAction::Record& rec);
void DetainedNotice(const CMsgStringAction::Record& rec);
void LeaveMsg(const CMsgStringAction::Record& rec);
void QuizScore(const CMsgStringAction::Record& rec);
void ChildGone(const CMsgStringAction::Record& rec);
// Nobility ranks and donations, and the player card.
void NobilityRank(const CMsgStringAction::Record& rec);
void NobilityBite(const CMsgStringAction::Record& rec);
void PlayerCard(const CMsgStringAction::Record& rec);
}  // namespace msgstract
