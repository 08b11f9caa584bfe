/*
 * Builds and takes apart the string action message: four bytes of data at 4, an action code at 8
 * and packed strings from 10. The text builders run the same course: StractBegin clears the packet
 * and attaches the pack, data and strings are written, and StractEnd sets the header from the
 * final pack size. On receipt Process gathers the fields in a Record and calls the handler that
 * FindHandler returns for the code. That lookup uses an array filled once from kStractEntries, so
 * a new received code needs a row there and a value within CODE_LAST.
 */
#include "messages/MsgStringAction.h"

#include <array>
#include <cstring>

#include "base/StringPack.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

namespace {

// 10 + 1 = 11: the bytes before the pack and the pack's count byte, which together are a whole
// message without strings.
constexpr unsigned kStractFixedSize = CMsgStringAction::PACK_OFFSET + 1;
// Longest role name in bytes, not counting the terminating zero.
constexpr unsigned kStractMaxName = 15;
// The data-only message is one byte longer than the other messages without strings, so it covers
// bytes 10 and 11.
constexpr unsigned kStractDataOnlySize = 12;

// The packet cleared, the code written and the pack attached at 10.
void StractBegin(char* pBuf, CStringPack& pack, int nAction) {
    // The clearing wipes the whole packet, so a builder must write its data after this call or
    // lose it. It also makes the data bytes zero for a builder that writes none.
    std::memset(pBuf, 0, CNetMsg::MSG_BUF_SIZE);
    msgbuild::PutWord(pBuf + 8, static_cast<WORD>(nAction));
    // The pack works directly on the packet's own bytes, so the strings added later need no
    // separate copy into the message.
    pack.SetBuffer(pBuf + CMsgStringAction::PACK_OFFSET, CMsgStringAction::PACK_ROOM);
}

// Must follow the last AddString, since the size in the header comes from what the pack holds by
// then: a pack size of 20 gives a message of 31 bytes.
void StractEnd(char* pBuf, const CStringPack& pack) {
    msgbuild::PutHeader(pBuf, kStractFixedSize + pack.GetSize(), CMsgStringAction::MSG_TYPE);
}

// One row of the table below. Several codes may name the same function, which can tell them apart
// by the record's usAction.
struct StractEntry {
    int nAction;
    CMsgStringAction::Handler pHandler;
};

// The codes that have a handler; 405 has an empty one.
constexpr StractEntry kStractEntries[] = {
    {STRACT_FIREWORK_TEXT, msgstract::FireworkText},
    {STRACT_ROLE_EFFECT, msgstract::RoleEffect},
    {STRACT_ROLE_NAME, msgstract::RoleName},
    {STRACT_WATCH_NAME1, msgstract::WatchName1},
    {STRACT_WATCH_NAME2, msgstract::WatchName2},
    {STRACT_LOOK_QUERY, msgstract::LookQuery},
    {STRACT_PWD_CHALLENGE, msgstract::PwdChallenge},
    {STRACT_PWD_RESULT, msgstract::PwdResult},
    {STRACT_BAG_NOTICE, msgstract::BagNotice},
    {STRACT_HERO_FLAG119, msgstract::HeroFlag119},
    {STRACT_BAG_MARKS, msgstract::BagMarks},
    {STRACT_ROLE_ACTION, msgstract::RoleAction},
    {STRACT_ROLE_BITE, msgstract::RoleBite},
    {STRACT_WAIT_STATE, msgstract::WaitState},
    {STRACT_EFFECT_SETTINGS, msgstract::EffectSettings},
    {STRACT_EMPTY405, msgstract::Empty405},
    {STRACT_GREETING, msgstract::Greeting},
    {STRACT_EFFECT_PAGE, msgstract::EffectPage},
    {STRACT_HERO_REQ413, msgstract::HeroReq413},
    {STRACT_HERO_REQ414, msgstract::HeroReq414},
    {STRACT_ROLE_LOOK, msgstract::RoleLook},
    {STRACT_RECOMMENDED_PARTNER, msgstract::RecommendedPartner},
    {STRACT_CONTACT_LIST, msgstract::ContactList},
    {STRACT_CONTACT_VALUE, msgstract::ContactValue},
    {STRACT_SPIRIT_SHOW, msgstract::SpiritShow},
    {STRACT_SPIRIT_HIDE, msgstract::SpiritHide},
    {STRACT_LIFE_QUERY, msgstract::LifeQuery},
    {STRACT_MAP_EFFECT, msgstract::MapEffect},
    {STRACT_PLAY_SOUND, msgstract::PlaySoundAt},
    {STRACT_LINK_NOTICE, msgstract::LinkNotice},
    {STRACT_LINK_PAGE, msgstract::LinkPage},
    {STRACT_QI_HOLE, msgstract::QiHole},
    {STRACT_CHAT_FACE, msgstract::ChatFace},
    {STRACT_SERVER_DEBUG, msgstract::ServerDebug},
    {STRACT_ROLE_SAY, msgstract::RoleSay},
    {STRACT_ITEM_BROADCAST, msgstract::ItemBroadcast},
    {STRACT_HURT_NOTICE, msgstract::HurtNotice},
    {STRACT_NAME_NOTICE, msgstract::NameNotice},
    {STRACT_MSGBOX, msgstract::MsgBoxNotice},
    {STRACT_MAPPOS_480, msgstract::MapPosNotice},
    {STRACT_MAPPOS_481, msgstract::MapPosNotice},
    {STRACT_MAPPOS_482, msgstract::MapPosNameNotice},
    {STRACT_MAPPOS_483, msgstract::MapPosNotice},
    {STRACT_MAPPOS_484, msgstract::MapPosNameNotice},
    {STRACT_MAPPOS_485, msgstract::MapPosNameNotice},
    {STRACT_MAPPOS_486, msgstract::MapPosValuesNotice},
    {STRACT_MAPPOS_487, msgstract::MapPosNotice},
    {STRACT_MAPPOS_488, msgstract::MapPosNotice},
    {STRACT_NAMEPOS_490, msgstract::NamePosNotice},
    {STRACT_NAMEPOS_491, msgstract::NamePosNotice},
    {STRACT_NAMEPOS_492, msgstract::NamePosNotice},
    {STRACT_FRIEND_EXP, msgstract::FriendExp},
    {STRACT_SYN_NAME, msgstract::SynName},
    {STRACT_SYN_RELATION_A, msgstract::SynRelations},
    {STRACT_SYN_RELATION_B, msgstract::SynRelations},
    {STRACT_SYN_ADD_A, msgstract::SynAddRelation},
    {STRACT_SYN_ADD_B, msgstract::SynAddRelation},
    {STRACT_SYN_TEXT104, msgstract::SynText104},
    {STRACT_SYN_INFO, msgstract::SynInfo},
    {STRACT_SYN_VALUES, msgstract::SynValues},
    {STRACT_SYN_ANNOUNCE, msgstract::SynAnnounce},
    {STRACT_SYN_ANNOUNCE2, msgstract::SynAnnounce},
    {STRACT_SYN_RANK, msgstract::SynRank},
    {STRACT_SYN_MEMBERS, msgstract::SynMembers},
    {STRACT_SYN_MEMBERS21, msgstract::SynMembers},
    {STRACT_SYN_LIST26, msgstract::SynList26},
    {STRACT_SYN_ACTION, msgstract::SynRoster},
    {STRACT_SYN_ROSTER, msgstract::SynRoster107},
    {STRACT_SYN_NOTICE, msgstract::SynNotice},
    {STRACT_SYN_ROSTER2, msgstract::SynRoster},
    {STRACT_SYN_MEMBERS_EX, msgstract::SynMembersEx},
    {STRACT_SYN_LIST231, msgstract::SynList231},
    {STRACT_CORPS_RECORD, msgstract::CorpsRecord},
    {STRACT_CORPS_POSTS, msgstract::CorpsPosts},
    {STRACT_LAND_VALUE, msgstract::LandValue},
    {STRACT_LAND_TIMER, msgstract::LandTimer},
    {STRACT_CASTLE_NAME, msgstract::CastleName},
    {STRACT_CASTLE_CELLS, msgstract::CastleCells},
    {STRACT_NOBILITY_TEXT, msgstract::NobilityText},
    {STRACT_CASTLE_POWER, msgstract::CastlePower},
    {STRACT_CASTLE_OWNER, msgstract::CastleOwner},
    {STRACT_FIELD_TAKEN, msgstract::FieldTaken},
    {STRACT_FIELD_CLEAR, msgstract::FieldClear},
    {STRACT_FIELD_NAMED, msgstract::FieldNamed},
    {STRACT_FIELD_LOST, msgstract::FieldLost},
    {STRACT_WAR_ATTACKERS, msgstract::WarAttackers},
    {STRACT_WAR_DEFENDERS, msgstract::WarDefenders},
    {STRACT_WAR_VALUE172, msgstract::WarValue},
    {STRACT_WAR_VALUE173, msgstract::WarValue},
    {STRACT_FIELD_NAMED2, msgstract::FieldNamed},
    {STRACT_WAR_VALUE176, msgstract::WarValue},
    {STRACT_WAR_TEXT, msgstract::WarText},
    {STRACT_FIELD_EVENT1, msgstract::FieldEvent},
    {STRACT_FIELD_EVENT2, msgstract::FieldEvent},
    {STRACT_FIELD_EVENT3, msgstract::FieldEvent},
    {STRACT_WAR_SIDES, msgstract::WarSides},
    {STRACT_WAR_QUERY420, msgstract::WarQuery420},
    {STRACT_WAR_DEPOSIT, msgstract::WarDeposit},
    {STRACT_WAR_LIST422, msgstract::WarList422},
    {STRACT_WAR_LIST423, msgstract::WarList423},
    {STRACT_WAR_TIMER, msgstract::WarTimer},
    {STRACT_WAR_TOWER, msgstract::WarTower},
    {STRACT_WAR_STATE, msgstract::WarState},
    {STRACT_WAR_NOTICE, msgstract::WarNotice},
    {STRACT_RANK_LIST1000, msgstract::RankList},
    {STRACT_RANK_LIST2000, msgstract::RankList},
    {STRACT_POWER_LEVEL, msgstract::PowerLevel},
    {STRACT_HERO_PAIR, msgstract::HeroPair},
    {STRACT_HERO_TEXT, msgstract::HeroText},
    {STRACT_CHALLENGE_ANSWER, msgstract::ChallengeAnswer},
    {STRACT_FAME_QUERY290, msgstract::FamePage},
    {STRACT_FAME_ENTRY, msgstract::FameEntry},
    {STRACT_FAME_TEXT, msgstract::FameText},
    {STRACT_FAME_OPEN, msgstract::FameOpen},
    {STRACT_FAME_PAGE296, msgstract::FamePage},
    {STRACT_FAME_CLEAR, msgstract::FameClear},
    {STRACT_FAME_RESET, msgstract::FameReset},
    {STRACT_FAME_VALUE, msgstract::FameValue},
    {STRACT_STATUE_RESULT, msgstract::StatueResult},
    {STRACT_XIUZHEN_OPEN, msgstract::XiuzhenOpen},
    {STRACT_FAME_RESTORE, msgstract::FameRestore},
    {STRACT_TITLE_GROUP, msgstract::TitleGroup},
    {STRACT_TITLE_GAIN, msgstract::TitleGain},
    {STRACT_CASINO_JOIN, msgstract::CasinoJoin},
    {STRACT_CASINO_LEAVE, msgstract::CasinoLeave},
    {STRACT_CASINO_VALUE1, msgstract::CasinoPlayerValue},
    {STRACT_CASINO_VALUE2, msgstract::CasinoPlayerValue},
    {STRACT_CASINO_TABLE, msgstract::CasinoTable},
    {STRACT_GUIDE_QUERY, msgstract::GuideQuery},
    {STRACT_GUIDE_NAMES, msgstract::GuideNames},
    {STRACT_GUIDE_REMOVE, msgstract::GuideRemove},
    {STRACT_GUIDE_CLEAR, msgstract::GuideClear},
    {STRACT_GUIDE_ADD, msgstract::GuideAdd},
    {STRACT_GUIDE_TARGET, msgstract::GuideTarget},
    {STRACT_TRAIN_ROSTER, msgstract::TrainRoster},
    {STRACT_TRAIN_JOIN, msgstract::TrainJoin},
    {STRACT_TRAIN_REQ246, msgstract::TrainActive},
    {STRACT_TRAIN_REQ247, msgstract::TrainActive},
    {STRACT_TUTOR_MEMBER, msgstract::TutorMember},
    {STRACT_TUTOR_VALUE, msgstract::TutorValue},
    {STRACT_TUTOR_TIME1, msgstract::TutorTime},
    {STRACT_TUTOR_TIME2, msgstract::TutorTime},
    {STRACT_TUTOR_INVITE, msgstract::TutorInvite},
    {STRACT_TROOP_SELECT, msgstract::TroopSelect},
    {STRACT_GUIDE_NOTICE, msgstract::GuideNotice},
    {STRACT_GUIDE_RECORD, msgstract::GuideRecord},
    {STRACT_TEAM_MEMBER_STATE, msgstract::TeamMemberState},
    {STRACT_RECRUIT_APPLY, msgstract::RecruitApply},
    {STRACT_RECRUIT_LIST, msgstract::RecruitList},
    {STRACT_RECRUIT_DEL, msgstract::RecruitDel},
    {STRACT_RECRUIT_REFUSED, msgstract::RecruitRefused},
    {STRACT_CMD3732, msgstract::SwitchCommandPost},
    {STRACT_CMD3733, msgstract::SwitchCommandPost},
    {STRACT_CMD3732B, msgstract::SwitchCommandPost},
    {STRACT_CMD3736, msgstract::SwitchCommandPost},
    {STRACT_NOTICE_CLEAR, msgstract::NoticeValues},
    {STRACT_NOTICE_TIME, msgstract::NoticeValues},
    {STRACT_NOTICE_SET, msgstract::NoticeValues},
    {STRACT_NOTICE_CMD, msgstract::SwitchCommandPost},
    {STRACT_BRIDGE_FLAG128, msgstract::BridgeSwitches},
    {STRACT_HERO_FLAG135, msgstract::HeroFlag135},
    {STRACT_BRIDGE_TEXT211, msgstract::SwitchCommandPost},
    {STRACT_BRIDGE_REQ212, msgstract::SwitchCommandPost},
    {STRACT_BRIDGE_REQ214, msgstract::BridgeTexts},
    {STRACT_CMD1645, msgstract::SwitchCommandPost},
    {STRACT_COMPLAINT, msgstract::SwitchCommandPost},
    {STRACT_CMD1902, msgstract::SwitchCommandPost},
    {STRACT_CMD1904_TEXT, msgstract::SwitchNoticeLine},
    {STRACT_CMD1904, msgstract::SwitchCommandPost},
    {STRACT_CMD1900, msgstract::SwitchCommandPost},
    {STRACT_CMD1909, msgstract::SwitchCommandPost},
    {STRACT_TEXT146091, msgstract::SwitchNoticeLine},
    {STRACT_CMD1483, msgstract::SwitchCommandPost},
    {STRACT_MSG310000, msgstract::SwitchCommandPost},
    {STRACT_CMD1490, msgstract::SwitchCommandPost},
    {STRACT_CMD1495, msgstract::SwitchCommandPost},
    {STRACT_DIGITS_SET, msgstract::BridgeSwitches},
    {STRACT_DIGITS_ADD, msgstract::BridgeSwitches},
    {STRACT_KEYED_REQ258, msgstract::SwitchCommandPost},
    {STRACT_CMD3743, msgstract::SwitchCommandPost},
    {STRACT_BRIDGE_VALUE271, msgstract::BridgeSwitches},
    {STRACT_SWITCH_A, msgstract::BridgeSwitches},
    {STRACT_SWITCH_A_SET, msgstract::BridgeSwitches},
    {STRACT_SWITCH_B, msgstract::BridgeSwitches},
    {STRACT_SWITCH_B_OFF, msgstract::BridgeSwitches},
    {STRACT_BRIDGE_FLAG283, msgstract::BridgeSwitches},
    {STRACT_MSG300167, msgstract::SwitchNoticeLine},
    {STRACT_MSG300166, msgstract::SwitchNoticeLine},
    {STRACT_CMD1126_68, msgstract::WindowNotice68},
    {STRACT_CMD3747, msgstract::SwitchCommandPost},
    {STRACT_ROLE_MARK_A, msgstract::RoleMark},
    {STRACT_ROLE_MARK_B, msgstract::RoleMark},
    {STRACT_LINK_CHECK, msgstract::LinkCheck},
    {STRACT_LINK_QUERY33, msgstract::LinkQuery33},
    {STRACT_LINK_QUERY34, msgstract::LinkQuery34},
    {STRACT_LINK_QUERY35, msgstract::LinkQuery35},
    {STRACT_ROLEDATA_TEXT, msgstract::RoleDataText},
    {STRACT_SPEECH, msgstract::Speech},
    {STRACT_ROLE_LINK, msgstract::RoleLink},
    {STRACT_MAP_REGION, msgstract::MapRegion},
    {STRACT_COMPLAINT_FLAG, msgstract::ComplaintFlag},
    {STRACT_COMPLAINT_OPEN, msgstract::ComplaintOpen},
    {STRACT_COMPLAINT_CLOSE, msgstract::ComplaintOpen},
    {STRACT_TOTEM_TEXT, msgstract::TotemText},
    {STRACT_RADAR_COUNT, msgstract::RadarCount},
    {STRACT_COUNSELLOR, msgstract::CounsellorState},
    {STRACT_SHORT_TEXT, msgstract::ShortText},
    {STRACT_KEYED_LIST, msgstract::KeyedList},
    {STRACT_KEYED_REQ286, msgstract::KeyedReq286},
    {STRACT_DETAINED_LIST1, msgstract::DetainedList},
    {STRACT_DETAINED_NOTICE, msgstract::DetainedNotice},
    {STRACT_DETAINED_LIST3, msgstract::DetainedList},
    {STRACT_DETAINED_LIST2, msgstract::DetainedList},
    {STRACT_DETAINED_LIST4, msgstract::DetainedList},
    {STRACT_LEAVE_MSG, msgstract::LeaveMsg},
    {STRACT_QUIZ_SCORE, msgstract::QuizScore},
    {STRACT_CHILD_GONE, msgstract::ChildGone},
    {STRACT_NOBILITY_RANK, msgstract::NobilityRank},
    {STRACT_NOBILITY_BITE, msgstract::NobilityBite},
    {STRACT_PLAYER_CARD, msgstract::PlayerCard},
};

// Turns the rows into an array indexed by code, so that a lookup is one access instead of a walk
// through the list. It has CODE_LAST + 1 = 501 slots; slot 0 stays null and is there so that code
// 500 is a valid index.
const std::array<CMsgStringAction::Handler, CMsgStringAction::CODE_LAST + 1>& StractTable() {
    // Built on the first call and only once, which the language guarantees even if several threads
    // arrive together; later calls return the same array.
    static const std::array<CMsgStringAction::Handler, CMsgStringAction::CODE_LAST + 1> s_table = [] {
        // The empty braces set every slot to null, and a slot still null afterwards means that the
        // code has no handler.
        std::array<CMsgStringAction::Handler, CMsgStringAction::CODE_LAST + 1> table{};
        for (const StractEntry& entry : kStractEntries)
            if (entry.nAction >= 1 && entry.nAction <= CMsgStringAction::CODE_LAST)
                table[static_cast<size_t>(entry.nAction)] = entry.pHandler;
        // Rows outside 1 to 500 were skipped silently, so a larger code also needs CODE_LAST
        // raised. If two rows had the same code, the later one would win.
        return table;
    }();
    return s_table;
}

}  // namespace

// Bytes 4 to 7 go out with whatever they already hold, unlike in the other builders. Data placed
// there before the call is therefore kept, and an object used before still carries its old data.
BOOL CMsgStringAction::Create(int nAction) {
    msgbuild::PutWord(m_bufMsg + 8, static_cast<WORD>(nAction));
    // The count byte is part of the message: an earlier builder's strings are not sent.
    m_bufMsg[PACK_OFFSET] = 0;
    // Size 11 ends the message right after the count byte; string bytes left further on stay in
    // the buffer but outside the message.
    msgbuild::PutHeader(m_bufMsg, kStractFixedSize, MSG_TYPE);
    return TRUE;
}

// A null text still gives a complete message and TRUE. An empty text is not treated as null: it is
// handed to the pack like any other.
BOOL CMsgStringAction::Create(int nAction, const char* pszText, int nData) {
    CStringPack pack;
    StractBegin(m_bufMsg, pack, nAction);
    // The cast keeps the bit pattern of a negative value: -1 is written as 0xFFFFFFFF.
    msgbuild::PutDword(m_bufMsg + 4, static_cast<DWORD>(nData));
    if (pszText) pack.AddString(pszText);
    StractEnd(m_bufMsg, pack);
    return TRUE;
}

BOOL CMsgStringAction::Create(int nAction, const char* pszText1, const char* pszText2, const char* pszText3) {
    CStringPack pack;
    StractBegin(m_bufMsg, pack, nAction);
    // The blank keeps the positions fixed: when the second text is null, the third is still string
    // 2 and not string 1.
    for (const char* psz : {pszText1, pszText2, pszText3}) pack.AddString(psz ? psz : " ");
    StractEnd(m_bufMsg, pack);
    return TRUE;
}

BOOL CMsgStringAction::Create(int nAction, DWORD dwData, const char* pszText1, const char* pszText2) {
    // Tested before StractBegin, so a refused call leaves the packet as it was. The second text
    // may be empty; only null is refused there.
    if (!pszText1 || !pszText1[0] || !pszText2) return FALSE;
    CStringPack pack;
    StractBegin(m_bufMsg, pack, nAction);
    msgbuild::PutDword(m_bufMsg + 4, dwData);
    // The order of the two calls sets the positions: on receipt string 0 arrives in the record's
    // szText, while string 1 has to be fetched through GetString.
    pack.AddString(pszText1);
    pack.AddString(pszText2);
    StractEnd(m_bufMsg, pack);
    return TRUE;
}

BOOL CMsgStringAction::Create(int nAction, const char* pszText, WORD usData1, WORD usData2) {
    // The null test must stand before strlen. The limit counts bytes, not characters: 15 bytes
    // pass and 16 fail, so a name in a two-byte encoding may have 7 such characters but not 8. A
    // refused call leaves the packet unchanged.
    if (!pszText || std::strlen(pszText) > kStractMaxName) return FALSE;
    CStringPack pack;
    StractBegin(m_bufMsg, pack, nAction);
    // The two values share the four bytes that other builders fill with one 32-bit value, so a
    // message carries one form or the other.
    msgbuild::PutWord(m_bufMsg + 4, usData1);
    msgbuild::PutWord(m_bufMsg + 6, usData2);
    pack.AddString(pszText);
    StractEnd(m_bufMsg, pack);
    return TRUE;
}

// Callers should pass real WORD values. With a literal 0 first and an int second, as in (code, 0,
// 7), the overload taking a text and an int is the better match: 0 becomes a null text and 7 is
// written as the 32-bit data at 4 instead of the word at 6.
BOOL CMsgStringAction::Create(int nAction, WORD usData1, WORD usData2) {
    CStringPack pack;
    StractBegin(m_bufMsg, pack, nAction);
    msgbuild::PutWord(m_bufMsg + 4, usData1);
    msgbuild::PutWord(m_bufMsg + 6, usData2);
    // No string was added, so the fixed size is written directly and StractEnd is not needed.
    msgbuild::PutHeader(m_bufMsg, kStractFixedSize, MSG_TYPE);
    return TRUE;
}

BOOL CMsgStringAction::Create(int nAction, DWORD dwData) {
    CStringPack pack;
    StractBegin(m_bufMsg, pack, nAction);
    msgbuild::PutDword(m_bufMsg + 4, dwData);
    // The header is written here because StractEnd counts from 11 and this message has its own
    // size of 12.
    msgbuild::PutHeader(m_bufMsg, kStractDataOnlySize, MSG_TYPE);
    return TRUE;
}

BOOL CMsgStringAction::Record::GetString(unsigned nIndex, char* pszBuf, int nSize) const {
    // Covers a record that was not filled by Process. The buffer is still ended with a zero when
    // it has room, so a caller that ignores the result reads an empty text.
    if (!pReader) {
        if (pszBuf && nSize > 0) pszBuf[0] = 0;
        return FALSE;
    }
    return pReader->GetString(PACK_OFFSET, nIndex, pszBuf, nSize);
}

// Gives null both for a code out of range and for one without a row, so a caller needs a single
// test before the call.
CMsgStringAction::Handler CMsgStringAction::FindHandler(int nAction) {
    // Must come before the cast to size_t, which would turn a negative code into a huge index. The
    // code of a received message is a 16-bit field and can be as high as 65535, far past the
    // array's end.
    if (nAction < 1 || nAction > CODE_LAST) return nullptr;
    return StractTable()[static_cast<size_t>(nAction)];
}

// Runs the handler directly, before returning. A code without a handler is dropped without any
// sign to the caller.
void CMsgStringAction::Process(void*) {
    const CMsgReader reader(*this);
    // Zeroing the record makes szText an empty string before anything is read into it.
    Record rec{};
    rec.pReader = &reader;
    rec.dwData = reader.U32(4);
    // dwData and the pair usData1 and usData2 are two readings of the same bytes 4 to 7; both are
    // filled, and the handler uses the form its code carries.
    rec.usData1 = reader.U16(4);
    rec.usData2 = reader.U16(6);
    rec.usAction = reader.U16(8);
    rec.nStrings = reader.GetStrAmount(PACK_OFFSET);
    // Passing 255 for a buffer of 256 makes 254 bytes the longest first text that arrives here. A
    // longer one leaves szText empty, but a handler can still fetch it as string 0 through
    // GetString with a larger buffer.
    reader.GetString(PACK_OFFSET, 0, rec.szText, FIRST_TEXT_SIZE - 1);
    // The record and the reader it points to are locals of this call. A handler must finish with
    // them before it returns and copy any text it wants to keep.
    if (const Handler pHandler = FindHandler(rec.usAction)) pHandler(rec);
}
