// The hero's friends in the demo world: the friend list and the chat friends
// once the map is entered, a friend's details, and a friend request that the
// scripted player accepts.
#include <string>

#include "TestServer.h"
#include "messages/MsgBuild.h"
#include "messages/MsgFriend.h"
#include "messages/MsgFriendQuery.h"
#include "messages/MsgReader.h"

namespace testserver {
namespace {

// A chat-friend record of the relation list (2250 action 3): 40 bytes from 32.
constexpr unsigned kChatFriendsAt = 32;
constexpr unsigned kChatFriendSize = 40;

}  // namespace

// 1019 action 15: a friend's record (id, look, online, level, name).
void TestServer::SendFriendRecord(Connection& conn, unsigned id, unsigned look, unsigned online, unsigned level,
                                  const std::string& name) {
    char buf[40] = {};
    msgbuild::PutHeader(buf, sizeof buf, CMsgFriend::MSG_TYPE);
    msgbuild::PutDword(buf + 4, id);
    msgbuild::PutDword(buf + 8, look);
    buf[12] = static_cast<char>(_FRIEND_GETINFO);
    buf[13] = static_cast<char>(online);
    buf[14] = static_cast<char>(level);
    msgbuild::PutBounded(buf + 16, 16, name.c_str());
    SendPacket(conn, std::string(buf, sizeof buf));
}

void TestServer::SendFriends(Connection& conn) {
    for (const FriendScript& f : m_script.friends) {
        SendFriendRecord(conn, f.id, f.look, f.online, f.level, f.name);
        Log("game: friend %s %u (%s) sent", f.name.c_str(), f.id, f.online ? "online" : "offline");
    }
}

void TestServer::SendChatFriends(Connection& conn) {
    if (m_script.chatFriends.empty()) return;
    std::string buf(kChatFriendsAt + kChatFriendSize * m_script.chatFriends.size(), '\0');
    msgbuild::PutHeader(&buf[0], static_cast<unsigned>(buf.size()), CMsgFriendQuery::MSG_TYPE);
    buf[4] = static_cast<char>(FRIENDQUERY_LIST);
    msgbuild::PutWord(&buf[28], static_cast<WORD>(m_script.chatFriends.size()));
    for (size_t i = 0; i < m_script.chatFriends.size(); ++i) {
        const ChatFriendScript& f = m_script.chatFriends[i];
        char* p = &buf[kChatFriendsAt + kChatFriendSize * i];
        msgbuild::PutDword(p, f.id);
        msgbuild::PutBounded(p + 4, 16, f.name.c_str());
        p[20] = static_cast<char>(f.online);
        msgbuild::PutDword(p + 24, f.look);
        msgbuild::PutDword(p + 28, f.friendliness);
    }
    SendPacket(conn, buf);
    Log("game: %zu chat friends sent", m_script.chatFriends.size());
}

// A friend's details (2033, list byte 0): look, level, family and battle power.
void TestServer::SendFriendDetails(Connection& conn, unsigned idFriend) {
    for (const FriendScript& f : m_script.friends) {
        if (f.id != idFriend) continue;
        char buf[72] = {};
        msgbuild::PutHeader(buf, sizeof buf, 2033);
        msgbuild::PutDword(buf + 4, f.id);
        msgbuild::PutDword(buf + 8, f.look);
        buf[12] = static_cast<char>(f.level);
        msgbuild::PutDword(buf + 52, f.power);
        msgbuild::PutBounded(buf + 56, 16, f.family.c_str());
        SendPacket(conn, std::string(buf, sizeof buf));
        Log("game: friend %u details sent", idFriend);
        return;
    }
    Log("game: friend %u details asked for, unknown", idFriend);
}

// 1019 action 10 with the player's id: the scripted player accepts and comes
// into the friend list; any other request is only logged.
void TestServer::HandleFriendRequest(Connection& conn, const char* pPacket, int nSize) {
    const CMsgReader reader(pPacket);
    if (nSize < 16 || reader.U8(12) != _FRIEND_APPLY) {
        Log("game: friend action %u", nSize < 16 ? 0u : static_cast<unsigned>(reader.U8(12)));
        return;
    }
    const unsigned id = reader.U32(4);
    const RoleScript* pPlayer = nullptr;
    for (const RoleScript& role : m_script.roles)
        if (!role.npc && role.id == id) pPlayer = &role;
    if (!pPlayer || id != m_script.befriend) {
        Log("game: friend request to %u not answered", id);
        return;
    }
    SendFriendRecord(conn, id, pPlayer->look, 1, m_script.befriendLevel, pPlayer->name);
    Log("game: %s accepts the friend request", pPlayer->name.c_str());
}

}  // namespace testserver
