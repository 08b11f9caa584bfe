/*
 * Builds the outgoing packets of the invitation message and carries out the incoming ones. The
 * builders clear the whole buffer, write the fields at fixed offsets of a 24-byte head, append a
 * string pack or a row of ids and write size and type last, when the length is known. Process
 * switches on the action byte and updates the shared invitation list, the hero's flags and friend
 * entries, and posts interface commands. Text from the packet is first copied into fixed-size
 * fields, which bound what the parsing and the list receive.
 */
#include "messages/MsgInvite.h"

#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "base/StringPack.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "platform/data/ClientData.h"
#include "social/InvitationList.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/tasks/AutoPathManager.h"

namespace {

constexpr unsigned kInviteHead = 24;
constexpr unsigned kInviteExtra = 3;  // the size is 27 + what follows the head
constexpr unsigned kInviteMaxIds = CMsgInvite::MAX_IDS;
// 249 ids take 996 bytes, and with the 27 fixed bytes the packet is 1023 long; one more id would
// need 1027. The build stops here if the buffer size changes without MAX_IDS.
static_assert(kInviteMaxIds == (CNetMsg::MSG_BUF_SIZE - 27) / 4, "the ids fill the packet");
// The answers' string fields: the place, the id and name records, a name.
constexpr int kPlaceField = 256;
constexpr int kRecordField = 128;
constexpr int kNameField = 32;

// A string of the answer as its field holds it: at most size - 1 bytes,
// never half a double-byte character.
template <int N>
struct Field {
    // The array is zeroed before this body runs and the copy is limited to N - 1 bytes, so the
    // last byte stays 0 as the terminator.
    explicit Field(const std::string& text) { CopyDBCSString(sz, text.c_str(), N - 1); }
    char sz[N] = {};
};

// The arguments are not in offset order: dwData1 goes to 12, dwData2 to 16 and the list kind to
// 20. Bytes 5 to 7 are not written, so the caller must clear the buffer first.
void PutHead(char* pBuf, int nAction, DWORD dwData2, DWORD dwListKind, DWORD dwData1, OBJID idTarget) {
    pBuf[4] = static_cast<char>(nAction);
    msgbuild::PutDword(pBuf + 8, idTarget);
    msgbuild::PutDword(pBuf + 12, dwData1);
    msgbuild::PutDword(pBuf + 16, dwData2);
    msgbuild::PutDword(pBuf + 20, dwListKind);
}

// A guest record "%u %s %u %u" (id, name, an ignored number, value) of a
// 128-byte field; a longer name is cut to 31 characters. FALSE when the four
// do not read.
bool ReadGuest(const std::string& text, CInvitationList::Guest& guest) {
    unsigned id = 0, uIgnored = 0, uValue = 0;
    const Field<kRecordField> field(text);
    char szWord[kRecordField] = {};
    // The word width 127 leaves room for the terminator in the 128-byte buffer. "17 Ann 0 5" gives
    // id 17, name Ann and value 5. A name with a space in it makes the next number fail, and guest
    // is then left untouched.
    if (std::sscanf(field.sz, "%u %127s %u %u", &id, szWord, &uIgnored, &uValue) != 4) return false;
    char szName[kNameField] = {};
    CopyDBCSString(szName, szWord, kNameField - 1);
    guest = CInvitationList::Guest{szName, static_cast<int>(uValue), id, 7};
    return true;
}

// The client data text 220303 read as "x,y".
bool ReadMeetingCell(CMyPos& pos) {
    IClientDataMgr* pData = QueryClientDataMgr();
    // A missing manager, string table or text all end as FALSE, with pos unchanged, so the caller
    // must test the result before it moves anywhere.
    const char* pszText = pData && pData->QueryStrData() ? pData->QueryStrData()->GetText(220303) : nullptr;
    int x = 0, y = 0;
    if (!pszText || std::sscanf(pszText, "%d,%d", &x, &y) != 2) return false;
    pos = CMyPos{x, y};
    return true;
}

}  // namespace

BOOL CMsgInvite::Create(int nAction, DWORD dwData2, DWORD dwListKind, DWORD dwData1, OBJID idTarget,
                        const char* pszText) {
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    PutHead(m_bufMsg, nAction, dwData2, dwListKind, dwData1, idTarget);
    unsigned nTail = 0;
    if (pszText) {
        CStringPack pack;
        // The pack may use what remains after the 24 head bytes and the 3 extra bytes, so the
        // final size cannot exceed the buffer. A pack of 10 bytes gives a packet of 37.
        pack.SetBuffer(m_bufMsg + kInviteHead, MSG_BUF_SIZE - kInviteHead - kInviteExtra);
        // A text that does not fit ends the build before the header is written. After FALSE the
        // buffer holds no size or type and must not be sent.
        if (!pack.AddString(pszText)) return FALSE;
        nTail = pack.GetSize();
    }
    msgbuild::PutHeader(m_bufMsg, kInviteHead + kInviteExtra + nTail, MSG_TYPE);
    return TRUE;
}

BOOL CMsgInvite::Create(OBJID idTarget, int nAction) {
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    m_bufMsg[4] = static_cast<char>(nAction);
    msgbuild::PutDword(m_bufMsg + 8, idTarget);
    msgbuild::PutHeader(m_bufMsg, kInviteHead + kInviteExtra, MSG_TYPE);
    return TRUE;
}

BOOL CMsgInvite::CreateIdList(int nAction, const std::set<OBJID>& setId) {
    // The limit is tested before the buffer is cleared, so a set that is too large leaves the
    // earlier contents as they were.
    if (setId.size() > kInviteMaxIds) return FALSE;
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    PutHead(m_bufMsg, nAction, static_cast<DWORD>(setId.size()), 0, 0, 0);
    unsigned nAt = kInviteHead;
    // The set yields each id once in ascending order, and its size is the count already written at
    // 16. Three ids end at offset 36 and give a size of 39.
    for (OBJID id : setId) {
        msgbuild::PutDword(m_bufMsg + nAt, id);
        nAt += 4;
    }
    msgbuild::PutHeader(m_bufMsg, nAt + kInviteExtra, MSG_TYPE);
    return TRUE;
}

BOOL CMsgInvite::CreateNameList(int nAction, const std::vector<std::string>& vecName) {
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    // The number of names goes to offset 16 and the 1 at offset 20 marks a list of names, where
    // CreateIdList writes 0. If one name does not fit, the whole build fails; no shortened list is
    // made.
    PutHead(m_bufMsg, nAction, static_cast<DWORD>(vecName.size()), 1, 0, 0);
    CStringPack pack;
    pack.SetBuffer(m_bufMsg + kInviteHead, MSG_BUF_SIZE - kInviteHead - kInviteExtra);
    for (const std::string& name : vecName)
        if (!pack.AddString(name.c_str())) return FALSE;
    msgbuild::PutHeader(m_bufMsg, kInviteHead + kInviteExtra + pack.GetSize(), MSG_TYPE);
    return TRUE;
}

void CMsgInvite::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const int nAction = reader.U8(4);
    const OBJID idTarget = reader.U32(8);
    const DWORD dwData2 = reader.U32(16);
    CInvitationList& list = *GetInvitationList();
    CHero& hero = g_objHero;
    const OBJID idHero = hero.GetID();
    // The first string is read once for all actions, since many of them parse it; the others leave
    // it unused.
    const std::string strFirst = reader.GetString(kInviteHead, 0);
    switch (nAction) {
        case 101:
            // Command 4010 is the fallback for when the trigger returns 0; action 102 follows the
            // same rule with its own trigger.
            if (!hero.ExecTrigger(1801, 0, 0)) PostCmd(4010, 0);
            hero.AddFlag(1);
            break;
        case 102:
            if (!hero.ExecTrigger(1803, 0, 0)) PostCmd(4010, 0);
            break;
        case 103: {
            PostCmd1126(48, 0);
            const Field<kPlaceField> field(strFirst);
            char szName[kPlaceField] = {};
            int x = 0, y = 0;
            // The stored place changes only when the name and both coordinates read, so a
            // malformed string leaves the earlier place and its valid flag alone.
            if (std::sscanf(field.sz, "%255s %d %d", szName, &x, &y) == 3) {
                list.SetEventPlace(szName, x, y);
                list.m_bPlaceValid = TRUE;
            }
            break;
        }
        case 104:
            PostCmd1126(dwData2 ? 46 : 47, 0);
            // A non-zero value selects type 3 and zero type 4. Action 131 uses the same mapping,
            // written the other way round.
            list.SetInviteType(dwData2 ? 3 : 4);
            PostCmd(4024, 0);
            break;
        case 105: PostCmd1126(49, 0); break;
        case 107:
            CInvitationList::s_bEventFlag = TRUE;
            PostCmd(3621, dwData2);
            if (dwData2 == 1)
                hero.AddFlag(5);
            else
                PostCmd1126(78, 0);
            break;
        case 110:
            CInvitationList::s_bEventFlag = FALSE;
            PostCmd(3717, 0);
            break;
        case 111:
            list.SetHost(idTarget);
            list.SetInviteType(1);
            // The host is stored before this test, so GetHostName below is asked with the new host
            // in place. The hero as host gets a confirm box, anyone else a plain message naming
            // the host.
            if (idTarget == idHero) {
                PostCmd1126(105, 0);
                ShowConfirmBoxEx(GameText(220301), 100088);
                PostCmd(3432, 0);
            } else {
                PostCmd1126(89, 0);
                char szText[256];
                FormatGameText(szText, sizeof szText, GameText(220307), {list.GetHostName()});
                ShowMsgBox(szText);
            }
            break;
        case 112: {
            CMyPos pos{0, 0};
            const bool bCell = ReadMeetingCell(pos);
            list.SetInviteType(1);
            list.SetHost(idTarget);
            // The type and host are set even when the meeting cell cannot be read; just the walk
            // is left out.
            if (bCell) GetAutoPathManager()->MoveTo(pos.x, pos.y, nullptr, 1, 0, 1);
            break;
        }
        case 113: list.SetInviteType(2); break;
        case 114: {
            PostCmd(4013, 0);
            unsigned id = 0;
            const Field<kRecordField> field(strFirst);
            char szWord[kRecordField] = {};
            // The result is not tested: when the text does not read, the id stays 0 and the word
            // stays empty, and ShowInviteAnswer is called with those.
            std::sscanf(field.sz, "%u %127s", &id, szWord);
            char szName[kNameField] = {};
            CopyDBCSString(szName, szWord, kNameField - 1);
            list.ShowInviteAnswer(idHero, id, szName);
            break;
        }
        case 115: {
            CInvitationList::Guest guest;
            if (ReadGuest(strFirst, guest)) {
                list.AddGuest(guest);
                list.ArrangeGuests(idHero);
            }
            break;
        }
        case 116: {
            CInvitationList::Guest guest;
            if (ReadGuest(strFirst, guest)) {
                list.RemoveGuest(guest.id);
                if (guest.id == idHero) PostCmd(4030, 0);
            }
            break;
        }
        case 117: {
            // The list is replaced as a whole. Records that do not read and the guest who is the
            // sender are skipped, and the order is settled once after the loop instead of per
            // guest.
            list.ClearGuests();
            const unsigned nAmount = reader.GetStrAmount(kInviteHead);
            for (unsigned i = 0; i < nAmount; ++i) {
                CInvitationList::Guest guest;
                if (ReadGuest(reader.GetString(kInviteHead, i), guest) && !list.IsSender(guest.id)) list.AddGuest(guest);
            }
            list.ArrangeGuests(idHero);
            break;
        }
        case 118: {
            list.SetInviteType(5);
            list.SetHost(idTarget);
            // The temporary field lives until the end of this statement, so its text can be used
            // during the call. Names are cut to 31 bytes here as in ReadGuest.
            list.SetHostName(Field<kNameField>(strFirst).sz);
            list.ClearGuests();
            break;
        }
        case 119: list.PostEventNotice(idHero); break;
        case 120: PostCmd(4012, 0); break;
        case 121:
            // When the hero cannot be invited now, the message is dropped and the current host is
            // kept.
            if (list.CanBeInvited()) {
                list.PostInviteReceived(Field<kNameField>(strFirst).sz, idTarget, dwData2 == 1 ? 1 : 0);
                list.SetHost(idTarget);
            }
            break;
        case 131:
            list.SetInviteType(dwData2 == 0 ? 4 : 3);
            if (CFriendInfo* pFriend = hero.GetFriend(idTarget, 0)) pFriend->inviteFlag = 0;
            PostCmd(4024, 0);
            break;
        case 132:
            list.SetInviteType(6);
            PostCmd(4012, 0);
            break;
        case 133:
        case 134:
            // The sender test and the notice come before Reset, so they still work on the list as
            // it was. Action 134 shows no notice and clears the friend's invite flag instead; both
            // then end the same way.
            if (nAction == 133 && !list.IsSender(idTarget)) list.ShowHostGone();
            if (nAction == 134)
                if (CFriendInfo* pFriend = hero.GetFriend(idTarget, 0)) pFriend->inviteFlag = 0;
            list.Reset();
            PostCmd(4024, 0);
            PostCmd(4030, 0);
            break;
        case 136:
            list.SetHost(idTarget);
            if (list.IsSender(idHero)) {
                // The trigger runs before the join mode is set, and its result is kept so that
                // command 1204 goes out only when it returned 0.
                const int nRan = hero.ExecTrigger(1209, 0, 0);
                list.SetJoinMode(1);
                if (!nRan) PostCmd1129(1204);
            }
            break;
        case 137:
            list.SetHost(idTarget);
            list.SetHostName(Field<kNameField>(strFirst).sz);
            list.m_nEventParam = static_cast<int>(dwData2);
            list.m_idEventMap = reader.U32(20);
            // CreateEventMap takes no arguments, so the host, the name, the parameter and the map
            // id are stored before it is called.
            list.CreateEventMap();
            break;
        default:
            break;
    }
}
