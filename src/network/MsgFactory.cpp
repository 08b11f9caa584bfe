// The factory: one static object of every message type the client receives,
// built together on the first received packet, in this fixed order.
#include <cstdio>

#include "base/DebugLog.h"
#include "network/NetMsg.h"
#include "messages/Msg2101.h"
#include "messages/Msg2516.h"
#include "messages/MsgAccountLogin1093.h"
#include "messages/MsgAccountLogin1095.h"
#include "messages/MsgAccountLogin1097.h"
#include "messages/MsgAccountLogin1098.h"
#include "messages/MsgAction.h"
#include "messages/MsgActivity.h"
#include "messages/MsgActivity1034.h"
#include "messages/MsgBattleMap2532.h"
#include "messages/MsgBattlePower.h"
#include "messages/MsgBeginnerTask.h"
#include "messages/MsgBeginnerTask2210.h"
#include "messages/MsgBestionAttrib.h"
#include "messages/MsgBestionInfo.h"
#include "messages/MsgBstPackage.h"
#include "messages/MsgBulletin.h"
#include "messages/MsgCasino.h"
#include "messages/MsgCastle.h"
#include "messages/MsgCastle1135.h"
#include "messages/MsgCastle1136.h"
#include "messages/MsgCastle1137.h"
#include "messages/MsgCastle1138.h"
#include "messages/MsgCastle1140.h"
#include "messages/MsgChallengeInfo.h"
#include "messages/MsgCombat.h"
#include "messages/MsgConfirm1350.h"
#include "messages/MsgConfirm2235.h"
#include "messages/MsgConnect.h"
#include "messages/MsgConnectInfo.h"
#include "messages/MsgContactInfo.h"
#include "messages/MsgContactPerson.h"
#include "messages/MsgCoolingFail.h"
#include "messages/MsgCounsellor1040.h"
#include "messages/MsgDataArray.h"
#include "messages/MsgDelayProbe.h"
#include "messages/MsgDetained.h"
#include "messages/MsgDungeon.h"
#include "messages/MsgDungeon2221.h"
#include "messages/MsgDungeon2223.h"
#include "messages/MsgDungeon2225.h"
#include "messages/MsgDungeon2226.h"
#include "messages/MsgDungeon2227.h"
#include "messages/MsgDungeon2229.h"
#include "messages/MsgDungeonInvite2530.h"
#include "messages/MsgDungeonList.h"
#include "messages/MsgFamily.h"
#include "messages/MsgFamily1143.h"
#include "messages/MsgFamily2053.h"
#include "messages/MsgFamily2054.h"
#include "messages/MsgFamilyMember.h"
#include "messages/MsgFamilyTask2520.h"
#include "messages/MsgFriend.h"
#include "messages/MsgFriend2059.h"
#include "messages/MsgFriendInfo.h"
#include "messages/MsgFriendQuery.h"
#include "messages/MsgGemEffect.h"
#include "messages/MsgHeroData1045.h"
#include "messages/MsgHeroData1130.h"
#include "messages/MsgHeroList1128.h"
#include "messages/MsgHeroRequest1119.h"
#include "messages/MsgHeroTask2031.h"
#include "messages/MsgHolySpiritInfo.h"
#include "messages/MsgInteract.h"
#include "messages/MsgInvite.h"
#include "messages/MsgItem.h"
#include "messages/MsgItem2043.h"
#include "messages/MsgItem2045.h"
#include "messages/MsgItemAttrib.h"
#include "messages/MsgItemEx1108.h"
#include "messages/MsgItemInfo.h"
#include "messages/MsgKeyData.h"
#include "messages/MsgKeyData2240.h"
#include "messages/MsgKeyDataQuery.h"
#include "messages/MsgLegion2058.h"
#include "messages/MsgLifeSkill.h"
#include "messages/MsgLinkQuery.h"
#include "messages/MsgLoginKey.h"
#include "messages/MsgLoginKey2.h"
#include "messages/MsgScriptDialog.h"
#include "messages/MsgLuckArea.h"
#include "messages/MsgLunarTime.h"
#include "messages/MsgMagicConfirm2518.h"
#include "messages/MsgMagicEffect.h"
#include "messages/MsgMagicExp.h"
#include "messages/MsgMagicField.h"
#include "messages/MsgMagicInfo.h"
#include "messages/MsgMagicSet.h"
#include "messages/MsgMapItem.h"
#include "messages/MsgMapRole2230.h"
#include "messages/MsgMercenary.h"
#include "messages/MsgMercenary2531.h"
#include "messages/MsgMissionCondition.h"
#include "messages/MsgMissionCondition2228.h"
#include "messages/MsgMonsterFace.h"
#include "messages/MsgNobility1139.h"
#include "messages/MsgNobilityRank.h"
#include "messages/MsgNpcInfo.h"
#include "messages/MsgNpcInfoEx.h"
#include "messages/MsgPackage.h"
#include "messages/MsgPet2050.h"
#include "messages/MsgPetInfo.h"
#include "messages/MsgPetMagic.h"
#include "messages/MsgPetSide2100.h"
#include "messages/MsgPkGame.h"
#include "messages/MsgPlayer.h"
#include "messages/MsgPlayerRecord.h"
#include "messages/MsgQuiz.h"
#include "messages/MsgRandomSeed.h"
#include "messages/MsgReserved1002.h"
#include "messages/MsgReserved1027.h"
#include "messages/MsgReserved1051.h"
#include "messages/MsgReserved1090.h"
#include "messages/MsgReserved1091.h"
#include "messages/MsgReserved2034.h"
#include "messages/MsgReserved2046.h"
#include "messages/MsgReserved2052.h"
#include "messages/MsgRole2236.h"
#include "messages/MsgRoleAction2241.h"
#include "messages/MsgRoleEquip2232.h"
#include "messages/MsgRoleMark1042.h"
#include "messages/MsgRoleStatus.h"
#include "messages/MsgRoleStatus2517.h"
#include "messages/MsgSacrifice1035.h"
#include "messages/MsgScreenEvent.h"
#include "messages/MsgScriptStream.h"
#include "messages/MsgServerRelay.h"
#include "messages/MsgServerRelay2.h"
#include "messages/MsgServerTime.h"
#include "messages/MsgShowEffect.h"
#include "messages/MsgStringAction.h"
#include "messages/MsgSynMember1112.h"
#include "messages/MsgSynMember1114.h"
#include "messages/MsgSynMember1129.h"
#include "messages/MsgSyndicate.h"
#include "messages/MsgSyndicate2056.h"
#include "messages/MsgSyndicate2057.h"
#include "messages/MsgSyndicateInfo.h"
#include "messages/MsgTalk.h"
#include "messages/MsgTask2040.h"
#include "messages/MsgTaskDialog.h"
#include "messages/MsgTaskList2039.h"
#include "messages/MsgTeam.h"
#include "messages/MsgTeamList1125.h"
#include "messages/MsgTeamMember.h"
#include "messages/MsgTeamMemberInfo.h"
#include "messages/MsgTeamRecruit1124.h"
#include "messages/MsgTitleList.h"
#include "messages/MsgTrade.h"
#include "messages/MsgTutor1038.h"
#include "messages/MsgTutor1039.h"
#include "messages/MsgTutor2041.h"
#include "messages/MsgTutor2042.h"
#include "messages/MsgTutorList.h"
#include "messages/MsgUIOpen2062.h"
#include "messages/MsgUIText.h"
#include "messages/MsgUserAttrib.h"
#include "messages/MsgUserInfo.h"
#include "messages/MsgWalk.h"
#include "messages/MsgWalkData3007.h"
#include "messages/MsgWalkEx.h"
#include "messages/MsgWeaponSkill.h"
#include "messages/MsgWeather.h"

namespace {

// Types of received messages lie below this bound; the table is indexed by type.
constexpr int kMsgTypeBound = 4096;

// The index is the message type itself, and a null slot means that no object serves that type. The
// table only points at the objects and does not own them; they are statics of BuildMsgTypeTable.
// Of the 4096 slots 163 are filled, so the price of a direct look-up is a mostly empty array.
struct MsgTypeTable {
    CNetMsg* apMsg[kMsgTypeBound] = {};
};

// Builds the objects (in their fixed order) and the table of them once; the
// factory keeps the table, so a packet costs one look-up, not one
// initialisation check per object.
const MsgTypeTable& BuildMsgTypeTable() {
    // The number in each variable name is the message type the object serves and the slot it gets
    // further down. The class name carries that number only in some cases, so the variable name is
    // what ties a declaration to its slot. The constructors run from top to bottom when control
    // first passes here, and the destructors run in the reverse order at normal program exit;
    // moving a line changes both orders.
    static CMsgReserved1002 s_msg1002;
    static CMsgTalk s_msg1004;
    static CMsgWalk s_msg1005;
    static CMsgUserInfo s_msg1006;
    static CMsgItemInfo s_msg1008;
    static CMsgItem s_msg1009;
    static CMsgAction s_msg1010;
    // The types need not follow one another. 1011 to 1013 have no object, for example, so a packet
    // of type 1012 finds a null slot and CreateMsg answers it with a log call and a null result.
    static CMsgPlayer s_msg1014;
    static CMsgStringAction s_msg1015;
    static CMsgWeather s_msg1016;
    static CMsgUserAttrib s_msg1017;
    static CMsgFriend s_msg1019;
    static CMsgShowEffect s_msg1020;
    static CMsgQuiz s_msg1021;
    static CMsgInteract s_msg1022;
    static CMsgTeam s_msg1023;
    static CMsgWeaponSkill s_msg1025;
    static CMsgTeamMember s_msg1026;
    static CMsgReserved1027 s_msg1027;
    static CMsgMonsterFace s_msg1028;
    static CMsgCombat s_msg1030;
    static CMsgPkGame s_msg1031;
    // CMsgCastle serves 1032 only. CMsgCastle1135 to CMsgCastle1138 and CMsgCastle1140 are further
    // objects with slots of their own, so a change made for one of these types does not reach the
    // others through the table.
    static CMsgCastle s_msg1032;
    static CMsgActivity s_msg1033;
    static CMsgActivity1034 s_msg1034;
    static CMsgSacrifice1035 s_msg1035;
    static CMsgContactPerson s_msg1036;
    static CMsgContactInfo s_msg1037;
    static CMsgTutor1038 s_msg1038;
    static CMsgTutor1039 s_msg1039;
    static CMsgCounsellor1040 s_msg1040;
    static CMsgLinkQuery s_msg1041;
    static CMsgRoleMark1042 s_msg1042;
    // Three similar names lie far apart: CMsgKeyData serves 1044, CMsgKeyDataQuery serves 1046 and
    // CMsgKeyData2240 serves 2240.
    static CMsgKeyData s_msg1044;
    static CMsgHeroData1045 s_msg1045;
    static CMsgKeyDataQuery s_msg1046;
    static CMsgFamilyMember s_msg1048;
    static CMsgReserved1051 s_msg1051;
    static CMsgConnect s_msg1052;
    static CMsgUIText s_msg1053;
    static CMsgServerRelay s_msg1055;
    static CMsgTrade s_msg1056;
    // The 2 that ends this class name is no message type: the object serves 1057, beside
    // CMsgServerRelay at 1055. In the same way CMsgLoginKey2 serves 1083 and CMsgLoginKey serves
    // 1075.
    static CMsgServerRelay2 s_msg1057;
    static CMsgRandomSeed s_msg1059;
    static CMsgLoginKey s_msg1075;
    static CMsgLoginKey2 s_msg1083;
    static CMsgReserved1090 s_msg1090;
    static CMsgReserved1091 s_msg1091;
    static CMsgAccountLogin1093 s_msg1093;
    static CMsgAccountLogin1095 s_msg1095;
    static CMsgAccountLogin1097 s_msg1097;
    static CMsgAccountLogin1098 s_msg1098;
    static CMsgConnectInfo s_msg1100;
    static CMsgMapItem s_msg1101;
    static CMsgPackage s_msg1102;
    static CMsgMagicInfo s_msg1103;
    static CMsgMagicExp s_msg1104;
    static CMsgMagicEffect s_msg1105;
    static CMsgSyndicateInfo s_msg1106;
    // CMsgSyndicate serves 1107, while CMsgSyndicate2056 and CMsgSyndicate2057 are declared much
    // further down, among the types above 2000. The list is sorted by type and not by subject, so
    // a search for related messages has to cover all of it.
    static CMsgSyndicate s_msg1107;
    static CMsgItemEx1108 s_msg1108;
    static CMsgNpcInfoEx s_msg1109;
    static CMsgScreenEvent s_msg1110;
    static CMsgBulletin s_msg1111;
    static CMsgSynMember1112 s_msg1112;
    static CMsgCasino s_msg1113;
    static CMsgSynMember1114 s_msg1114;
    static CMsgPetMagic s_msg1115;
    static CMsgBestionInfo s_msg1116;
    static CMsgBstPackage s_msg1117;
    static CMsgMagicSet s_msg1118;
    static CMsgHeroRequest1119 s_msg1119;
    static CMsgTeamMemberInfo s_msg1122;
    static CMsgServerTime s_msg1123;
    static CMsgTeamRecruit1124 s_msg1124;
    static CMsgTeamList1125 s_msg1125;
    static CMsgItemAttrib s_msg1126;
    static CMsgRoleStatus s_msg1127;
    static CMsgHeroList1128 s_msg1128;
    static CMsgSynMember1129 s_msg1129;
    static CMsgHeroData1130 s_msg1130;
    static CMsgLifeSkill s_msg1132;
    static CMsgTitleList s_msg1133;
    static CMsgScriptStream s_msg1134;
    static CMsgCastle1135 s_msg1135;
    static CMsgCastle1136 s_msg1136;
    static CMsgCastle1137 s_msg1137;
    static CMsgCastle1138 s_msg1138;
    static CMsgNobility1139 s_msg1139;
    static CMsgCastle1140 s_msg1140;
    static CMsgDetained s_msg1142;
    static CMsgFamily1143 s_msg1143;
    static CMsgChallengeInfo s_msg1144;
    static CMsgGemEffect s_msg1146;
    // Between 1146 and 2030 this is the only type with an object; the other numbers in that
    // stretch find a null slot.
    static CMsgConfirm1350 s_msg1350;
    static CMsgNpcInfo s_msg2030;
    static CMsgHeroTask2031 s_msg2031;
    static CMsgTaskDialog s_msg2032;
    static CMsgFriendInfo s_msg2033;
    static CMsgReserved2034 s_msg2034;
    static CMsgPetInfo s_msg2035;
    static CMsgDataArray s_msg2036;
    static CMsgBestionAttrib s_msg2037;
    static CMsgTutorList s_msg2038;
    static CMsgTaskList2039 s_msg2039;
    static CMsgTask2040 s_msg2040;
    static CMsgTutor2041 s_msg2041;
    static CMsgTutor2042 s_msg2042;
    static CMsgItem2043 s_msg2043;
    static CMsgItem2045 s_msg2045;
    static CMsgReserved2046 s_msg2046;
    static CMsgMercenary s_msg2049;
    static CMsgPet2050 s_msg2050;
    static CMsgFamily s_msg2051;
    static CMsgReserved2052 s_msg2052;
    static CMsgFamily2053 s_msg2053;
    static CMsgFamily2054 s_msg2054;
    static CMsgSyndicate2056 s_msg2056;
    static CMsgSyndicate2057 s_msg2057;
    static CMsgLegion2058 s_msg2058;
    static CMsgFriend2059 s_msg2059;
    static CMsgNobilityRank s_msg2060;
    static CMsgBattlePower s_msg2061;
    static CMsgUIOpen2062 s_msg2062;
    static CMsgMagicField s_msg2063;
    static CMsgLunarTime s_msg2065;
    static CMsgScriptDialog s_msg2070;
    static CMsgPetSide2100 s_msg2100;
    // Here and at 2516 the class name has nothing but the number, so the name gives no hint of the
    // content; the class itself has to be read.
    static CMsg2101 s_msg2101;
    static CMsgPlayerRecord s_msg2200;
    static CMsgBeginnerTask2210 s_msg2210;
    static CMsgDungeon s_msg2220;
    static CMsgDungeon2221 s_msg2221;
    static CMsgDungeonList s_msg2222;
    static CMsgDungeon2223 s_msg2223;
    static CMsgMissionCondition s_msg2224;
    static CMsgDungeon2225 s_msg2225;
    static CMsgDungeon2226 s_msg2226;
    static CMsgDungeon2227 s_msg2227;
    static CMsgMissionCondition2228 s_msg2228;
    static CMsgDungeon2229 s_msg2229;
    static CMsgMapRole2230 s_msg2230;
    static CMsgInvite s_msg2231;
    static CMsgRoleEquip2232 s_msg2232;
    static CMsgHolySpiritInfo s_msg2233;
    static CMsgConfirm2235 s_msg2235;
    static CMsgRole2236 s_msg2236;
    static CMsgKeyData2240 s_msg2240;
    static CMsgRoleAction2241 s_msg2241;
    // CMsgBeginnerTask serves 2242 and CMsgBeginnerTask2210 serves 2210, so the class without a
    // number is here the one with the higher type. The same care is due with CMsgMissionCondition
    // at 2224 and CMsgMissionCondition2228 at 2228.
    static CMsgBeginnerTask s_msg2242;
    static CMsgFriendQuery s_msg2250;
    static CMsgLuckArea s_msg2260;
    static CMsgDelayProbe s_msg2514;
    static CMsg2516 s_msg2516;
    static CMsgRoleStatus2517 s_msg2517;
    static CMsgMagicConfirm2518 s_msg2518;
    static CMsgCoolingFail s_msg2519;
    static CMsgFamilyTask2520 s_msg2520;
    static CMsgDungeonInvite2530 s_msg2530;
    static CMsgMercenary2531 s_msg2531;
    static CMsgBattleMap2532 s_msg2532;
    // The last two types, 3005 and 3007, are the highest in use and lie well below kMsgTypeBound.
    // A new type of 4096 or more would need a higher bound first: its store would fall outside the
    // array, and CreateMsg would turn its packets away before the look-up.
    static CMsgWalkEx s_msg3005;
    static CMsgWalkData3007 s_msg3007;
    // The table has to be static because a reference to it is returned and kept by CreateMsg. Its
    // initialiser makes all slots null before the first store, and the slots not named below rely
    // on that.
    static MsgTypeTable s_table;
    // The number stands twice in each of these lines and both must agree. The compiler does not
    // check this: a pointer to any of the message classes converts to CNetMsg*, so an object
    // stored under the wrong number would compile and then be given the packets of another type. A
    // new type needs its include, its static object above and its store here; without the store
    // the object is built, but no look-up can reach it.
    s_table.apMsg[1002] = &s_msg1002;
    s_table.apMsg[1004] = &s_msg1004;
    s_table.apMsg[1005] = &s_msg1005;
    s_table.apMsg[1006] = &s_msg1006;
    s_table.apMsg[1008] = &s_msg1008;
    s_table.apMsg[1009] = &s_msg1009;
    s_table.apMsg[1010] = &s_msg1010;
    s_table.apMsg[1014] = &s_msg1014;
    s_table.apMsg[1015] = &s_msg1015;
    s_table.apMsg[1016] = &s_msg1016;
    s_table.apMsg[1017] = &s_msg1017;
    s_table.apMsg[1019] = &s_msg1019;
    s_table.apMsg[1020] = &s_msg1020;
    s_table.apMsg[1021] = &s_msg1021;
    s_table.apMsg[1022] = &s_msg1022;
    s_table.apMsg[1023] = &s_msg1023;
    s_table.apMsg[1025] = &s_msg1025;
    s_table.apMsg[1026] = &s_msg1026;
    s_table.apMsg[1027] = &s_msg1027;
    s_table.apMsg[1028] = &s_msg1028;
    s_table.apMsg[1030] = &s_msg1030;
    s_table.apMsg[1031] = &s_msg1031;
    s_table.apMsg[1032] = &s_msg1032;
    s_table.apMsg[1033] = &s_msg1033;
    s_table.apMsg[1034] = &s_msg1034;
    s_table.apMsg[1035] = &s_msg1035;
    s_table.apMsg[1036] = &s_msg1036;
    s_table.apMsg[1037] = &s_msg1037;
    s_table.apMsg[1038] = &s_msg1038;
    s_table.apMsg[1039] = &s_msg1039;
    s_table.apMsg[1040] = &s_msg1040;
    s_table.apMsg[1041] = &s_msg1041;
    s_table.apMsg[1042] = &s_msg1042;
    s_table.apMsg[1044] = &s_msg1044;
    s_table.apMsg[1045] = &s_msg1045;
    s_table.apMsg[1046] = &s_msg1046;
    s_table.apMsg[1048] = &s_msg1048;
    s_table.apMsg[1051] = &s_msg1051;
    s_table.apMsg[1052] = &s_msg1052;
    s_table.apMsg[1053] = &s_msg1053;
    s_table.apMsg[1055] = &s_msg1055;
    s_table.apMsg[1056] = &s_msg1056;
    s_table.apMsg[1057] = &s_msg1057;
    s_table.apMsg[1059] = &s_msg1059;
    s_table.apMsg[1075] = &s_msg1075;
    s_table.apMsg[1083] = &s_msg1083;
    s_table.apMsg[1090] = &s_msg1090;
    s_table.apMsg[1091] = &s_msg1091;
    s_table.apMsg[1093] = &s_msg1093;
    s_table.apMsg[1095] = &s_msg1095;
    s_table.apMsg[1097] = &s_msg1097;
    s_table.apMsg[1098] = &s_msg1098;
    // Types 1100 to 1119 fill twenty slots in a row. 1120 and 1121 stay null, and the next run
    // starts at 1122.
    s_table.apMsg[1100] = &s_msg1100;
    s_table.apMsg[1101] = &s_msg1101;
    s_table.apMsg[1102] = &s_msg1102;
    s_table.apMsg[1103] = &s_msg1103;
    s_table.apMsg[1104] = &s_msg1104;
    s_table.apMsg[1105] = &s_msg1105;
    s_table.apMsg[1106] = &s_msg1106;
    s_table.apMsg[1107] = &s_msg1107;
    s_table.apMsg[1108] = &s_msg1108;
    s_table.apMsg[1109] = &s_msg1109;
    s_table.apMsg[1110] = &s_msg1110;
    s_table.apMsg[1111] = &s_msg1111;
    s_table.apMsg[1112] = &s_msg1112;
    s_table.apMsg[1113] = &s_msg1113;
    s_table.apMsg[1114] = &s_msg1114;
    s_table.apMsg[1115] = &s_msg1115;
    s_table.apMsg[1116] = &s_msg1116;
    s_table.apMsg[1117] = &s_msg1117;
    s_table.apMsg[1118] = &s_msg1118;
    s_table.apMsg[1119] = &s_msg1119;
    s_table.apMsg[1122] = &s_msg1122;
    s_table.apMsg[1123] = &s_msg1123;
    s_table.apMsg[1124] = &s_msg1124;
    s_table.apMsg[1125] = &s_msg1125;
    s_table.apMsg[1126] = &s_msg1126;
    s_table.apMsg[1127] = &s_msg1127;
    s_table.apMsg[1128] = &s_msg1128;
    s_table.apMsg[1129] = &s_msg1129;
    s_table.apMsg[1130] = &s_msg1130;
    s_table.apMsg[1132] = &s_msg1132;
    s_table.apMsg[1133] = &s_msg1133;
    s_table.apMsg[1134] = &s_msg1134;
    s_table.apMsg[1135] = &s_msg1135;
    s_table.apMsg[1136] = &s_msg1136;
    s_table.apMsg[1137] = &s_msg1137;
    s_table.apMsg[1138] = &s_msg1138;
    s_table.apMsg[1139] = &s_msg1139;
    s_table.apMsg[1140] = &s_msg1140;
    s_table.apMsg[1142] = &s_msg1142;
    s_table.apMsg[1143] = &s_msg1143;
    s_table.apMsg[1144] = &s_msg1144;
    s_table.apMsg[1146] = &s_msg1146;
    s_table.apMsg[1350] = &s_msg1350;
    // Unlike the constructors above, these stores run on every call of the function. A repeated
    // call writes the same addresses again, since the statics do not move, so the content of the
    // table stays the same.
    s_table.apMsg[2030] = &s_msg2030;
    s_table.apMsg[2031] = &s_msg2031;
    s_table.apMsg[2032] = &s_msg2032;
    s_table.apMsg[2033] = &s_msg2033;
    s_table.apMsg[2034] = &s_msg2034;
    s_table.apMsg[2035] = &s_msg2035;
    s_table.apMsg[2036] = &s_msg2036;
    s_table.apMsg[2037] = &s_msg2037;
    s_table.apMsg[2038] = &s_msg2038;
    s_table.apMsg[2039] = &s_msg2039;
    s_table.apMsg[2040] = &s_msg2040;
    s_table.apMsg[2041] = &s_msg2041;
    s_table.apMsg[2042] = &s_msg2042;
    s_table.apMsg[2043] = &s_msg2043;
    s_table.apMsg[2045] = &s_msg2045;
    s_table.apMsg[2046] = &s_msg2046;
    s_table.apMsg[2049] = &s_msg2049;
    s_table.apMsg[2050] = &s_msg2050;
    s_table.apMsg[2051] = &s_msg2051;
    s_table.apMsg[2052] = &s_msg2052;
    s_table.apMsg[2053] = &s_msg2053;
    s_table.apMsg[2054] = &s_msg2054;
    s_table.apMsg[2056] = &s_msg2056;
    s_table.apMsg[2057] = &s_msg2057;
    s_table.apMsg[2058] = &s_msg2058;
    s_table.apMsg[2059] = &s_msg2059;
    s_table.apMsg[2060] = &s_msg2060;
    s_table.apMsg[2061] = &s_msg2061;
    s_table.apMsg[2062] = &s_msg2062;
    s_table.apMsg[2063] = &s_msg2063;
    s_table.apMsg[2065] = &s_msg2065;
    s_table.apMsg[2070] = &s_msg2070;
    s_table.apMsg[2100] = &s_msg2100;
    s_table.apMsg[2101] = &s_msg2101;
    s_table.apMsg[2200] = &s_msg2200;
    s_table.apMsg[2210] = &s_msg2210;
    // 2220 to 2233 is another run without a gap, with several classes mixed in it: 2222 goes to
    // CMsgDungeonList, 2224 to CMsgMissionCondition and 2231 to CMsgInvite. A neighbouring number
    // therefore says nothing about which class is meant.
    s_table.apMsg[2220] = &s_msg2220;
    s_table.apMsg[2221] = &s_msg2221;
    s_table.apMsg[2222] = &s_msg2222;
    s_table.apMsg[2223] = &s_msg2223;
    s_table.apMsg[2224] = &s_msg2224;
    s_table.apMsg[2225] = &s_msg2225;
    s_table.apMsg[2226] = &s_msg2226;
    s_table.apMsg[2227] = &s_msg2227;
    s_table.apMsg[2228] = &s_msg2228;
    s_table.apMsg[2229] = &s_msg2229;
    s_table.apMsg[2230] = &s_msg2230;
    s_table.apMsg[2231] = &s_msg2231;
    s_table.apMsg[2232] = &s_msg2232;
    s_table.apMsg[2233] = &s_msg2233;
    s_table.apMsg[2235] = &s_msg2235;
    s_table.apMsg[2236] = &s_msg2236;
    s_table.apMsg[2240] = &s_msg2240;
    s_table.apMsg[2241] = &s_msg2241;
    s_table.apMsg[2242] = &s_msg2242;
    s_table.apMsg[2250] = &s_msg2250;
    s_table.apMsg[2260] = &s_msg2260;
    // 2515 has no object, so the slot between this one and the next stays null.
    s_table.apMsg[2514] = &s_msg2514;
    s_table.apMsg[2516] = &s_msg2516;
    s_table.apMsg[2517] = &s_msg2517;
    s_table.apMsg[2518] = &s_msg2518;
    s_table.apMsg[2519] = &s_msg2519;
    s_table.apMsg[2520] = &s_msg2520;
    s_table.apMsg[2530] = &s_msg2530;
    s_table.apMsg[2531] = &s_msg2531;
    s_table.apMsg[2532] = &s_msg2532;
    s_table.apMsg[3005] = &s_msg3005;
    s_table.apMsg[3007] = &s_msg3007;
    // The reference stays valid until the program ends. It is const, so callers cannot put another
    // pointer into a slot, though they can still change the object behind it.
    return s_table;
}

}  // namespace

// Turns the bytes of one packet into the message object of its type. The object is the shared
// static one and not a new one: the caller must not delete it, and the next packet of the same
// type is given to the same object, so a caller should be done with one message before it asks for
// another of that type. Null stands for a bad length, a type without an object or a Create that
// failed.
CNetMsg* CreateMsg(const char* pBuf, int nLen) {
    // The buffer and its length are tested before anything is read from pBuf, because GetMsgType
    // needs a complete header.
    if (!pBuf || nLen > CNetMsg::MSG_BUF_SIZE) return nullptr;
    // Shorter than a header: its type would lie behind its own bytes.
    if (nLen < CNetMsg::MSG_HEADER_SIZE) return nullptr;
    const WORD usType = GetMsgType(pBuf, nLen);
    // Holding the reference in a static means that BuildMsgTypeTable is called from here only
    // once. Calling it for each packet would give the same table, but would pass through all the
    // declarations and stores again. When several threads arrive first together, the language lets
    // one of them do the initialisation while the others wait.
    static const MsgTypeTable& s_table = BuildMsgTypeTable();
    // A WORD can be as high as 65535 while the table ends at 4095, so the bound is tested before
    // the index is used. Type 5000 gives null without touching the table, and type 1003 gives null
    // from its empty slot; both are then handled alike.
    CNetMsg* pMsg = usType < kMsgTypeBound ? s_table.apMsg[usType] : nullptr;
    if (!pMsg) {
        // An unknown type is not treated as a fatal error: it is logged with its number, and the
        // caller sees the same null as for a packet with a bad length.
        LogMsgLimited("Find NoUse Msg", usType, "Find NoUse Msg %d", usType);
        return nullptr;
    }
    // Create is called through the base pointer, on an object that may have served earlier
    // packets. When it fails, the object stays in the table and is tried again with the next
    // packet of its type; nothing has to be released here.
    if (!pMsg->Create(pBuf, static_cast<unsigned short>(nLen))) return nullptr;
    return pMsg;
}

// Lists the types that have an object, by walking the table from 0 upwards. The result is
// therefore in ascending order and without duplicates: it starts with 1002, 1004, 1005 and ends
// with 3005, 3007, 163 entries in all. The vector is a copy that belongs to the caller.
std::vector<WORD> FactoryMsgTypes() {
    // This call can come before any packet has arrived. It then builds all the message objects
    // itself, and CreateMsg later finds them already made.
    const MsgTypeTable& table = BuildMsgTypeTable();
    std::vector<WORD> vecTypes;
    // The index stays below 4096, so the cast to WORD loses nothing.
    for (int nType = 0; nType < kMsgTypeBound; ++nType)
        if (table.apMsg[nType]) vecTypes.push_back(static_cast<WORD>(nType));
    return vecTypes;
}
