/*
 * Plays four servers for a test, key, bind, account and game, on loopback ports in one thread,
 * with the script deciding the answers. Run polls the sockets, cuts and deciphers whole packets
 * and passes each to Handle, which picks the handler by the connection's role; the game role goes
 * on by nGameStage from login to the world. Account and game side meet in m_handOvers: an accepted
 * account request stores the id that the game login has to show, so it must come first. Run points
 * m_pHero at the connection's hero only while a packet is handled. Open has to run before Run.
 */
#include "TestServer.h"
#include "Connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "login/LoginKeyTable.h"
#include "login/PasswordBlock.h"
#include "login/ProtectedInput.h"
#include "base/StringPack.h"
#include "messages/MsgBuild.h"
#include "messages/MsgLoginKey.h"
#include "messages/MsgAction.h"
#include "messages/MsgCastle.h"
#include "messages/MsgFriend.h"
#include "messages/MsgItem.h"
#include "messages/MsgItemInfo.h"
#include "messages/MsgReader.h"
#include "messages/MsgTalk.h"
#include "messages/MsgTaskDialog.h"
#include "messages/MsgTeam.h"
#include "messages/MsgUserAttrib.h"
#include "messages/MsgWalkEx.h"
#include "items/ItemTypeData.h"
#include "messages/MsgQuiz.h"
#include "ui/activities/QuizRecord.h"
#include "network/MsgScramble.h"
#include "network/NetSettings.h"
#include "network/PacketCipher.h"
#include "network/ServerLogin.h"

namespace testserver {

namespace {

// The trade steps (1056) the server reads and answers.
enum : unsigned short {
    // The action word at offset 8 of the message. Apply, quit and the two adds come from the
    // client; open, done, failed and the two partner amounts go out from HandleTrade; agree
    // travels both ways.
    kTradeApply = 1,
    kTradeQuit = 2,
    kTradeOpen = 3,
    kTradeDone = 4,
    kTradeFailed = 5,
    kTradeAddMoney = 7,
    kTradePartnerMoney = 8,
    kTradeAgree = 10,
    kTradePartnerStones = 12,
    kTradeAddStones = 13,
};
// The action word at 14 of the item message 1009 that buys from the mall; HandleItem tries the
// shop and bestion handlers first, so it reaches the mall code only when both have passed on it.
constexpr unsigned short kItemBuy = 1;
constexpr unsigned kNewItemAction = 1;

// Indexed by the number of the Role: Open looks these names up in the script's dead set, and
// Accept, Read and Run use them in the log. The order has to match the enum, because Run casts the
// loop index straight to a Role; otherwise a dead "bind" would shut another server's port.
constexpr const char* kRoleNames[] = {"key", "bind", "account", "game"};
// The code sent at offset 8 of the account answer for a failed check or an unknown account. A
// refusal the script itself asks for carries the account's refuseCode instead.
constexpr unsigned kTestServerRefuseWrong = 10;
// The client's question about a friend's details (an action of 1010).
constexpr unsigned short kFriendDetailsAction = 9560;
// An action of 1010, like kFriendDetailsAction, but its subject stands in the dword at 4 and not
// at 20.
constexpr unsigned short kStallSiteQuery = 9707;
// These belong to two messages: the first is an action of 1010, read at offset 24, the other two
// are string actions of 1015, read at offset 8.
constexpr unsigned short kViewEquipQuery = 9576, kLookQueryAction = 16, kRecruitListAction = 203;
constexpr unsigned short kSystemChannel = 2005;
// The data-array message: its values from offset 8; action 71 the battle
// value and looks of a player the client looks at.
constexpr unsigned short kDataArrayType = 2036;
constexpr unsigned kDataArrayValuesAt = 8;
constexpr unsigned char kDataArrayOtherBattle = 71;

// Opens a loopback port chosen by the system and reports its number in pPort. With bListen false
// it binds, notes the number and closes again, so a client that is sent there finds nobody. Both
// that case and a failure return -1; the caller tells them apart by what it asked for.
int OpenListener(int* pPort, bool bListen) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
        ::close(fd);
        return -1;
    }
    // The port was left 0 in the bind, so the system picked one; the number is known only by
    // asking the socket for its address.
    socklen_t len = sizeof sa;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    *pPort = ntohs(sa.sin_port);
    if (!bListen) {
        // A port that was free a moment ago and that nothing listens on now.
        ::close(fd);
        return -1;
    }
    ::listen(fd, 8);
    return fd;
}

// Copies a finished message out of its buffer. The length comes from the message's own size word,
// low byte first (0x1c 0x00 gives 28), so PutHeader must have run before, and the buffer must hold
// that many bytes.
std::string Packet(const char* pBuf) {
    const unsigned nSize = static_cast<BYTE>(pBuf[0]) | (static_cast<BYTE>(pBuf[1]) << 8);
    return std::string(pBuf, nSize);
}

// The password typed in the login window, from what the block carried.
std::string RecoverTypedPassword(const std::string& bytes, int nX7m, const std::string& account) {
    // In this mode the block already holds characters and there is nothing to translate.
    if (nX7m == 0) return bytes;
    CProtectedInput input;
    // The code table depends on the account name, so it has to be built from the same name the
    // client logged in with; with another name the codes would map to other keys.
    input.BuildCodeTable(account.c_str());
    std::string typed;
    for (unsigned char code : bytes) {
        char ch = 0;
        // There is no inverse table, so each key from 1 to 255 is encoded until one gives the
        // code. A key that matches but has no character leaves ch at 0, and the search goes on to
        // the next one.
        for (int key = 1; key <= 255 && !ch; ++key)
            if (input.EncodeKey(static_cast<BYTE>(key)) == code) ch = CProtectedInput::KeyToChar(key);
        // A code that no key explains becomes a question mark, which keeps one character per code.
        typed += ch ? ch : '?';
    }
    return typed;
}

}  // namespace

TestServer::TestServer(Script& script, FILE* pLog) : m_script(script), m_pLog(pLog) {}

// Dead ports are kept as -1 in m_listen and are skipped here; the other listeners are closed after
// the connections are gone.
TestServer::~TestServer() {
    m_conns.clear();
    for (int fd : m_listen)
        if (fd >= 0) ::close(fd);
}

// Writes one line, printf style, and adds the line end itself. A null log file turns logging off.
// The flush after each line lets a test read the log while the server still runs.
void TestServer::Log(const char* pszFormat, ...) {
    if (!m_pLog) return;
    va_list args;
    va_start(args, pszFormat);
    std::vfprintf(m_pLog, pszFormat, args);
    va_end(args);
    std::fputc('\n', m_pLog);
    std::fflush(m_pLog);
}

// Makes the four listeners in role order. A port the script calls dead also comes back as -1, so
// only a live role without a listener counts as a failure. After a failure the sockets already
// opened stay in m_listen until the destructor closes them.
bool TestServer::Open() {
    for (int r = 0; r < 4; ++r) {
        const bool bDead = m_script.dead.count(kRoleNames[r]) != 0;
        m_listen[r] = OpenListener(&m_ports[r], !bDead);
        if (!bDead && m_listen[r] < 0) return false;
    }
    return true;
}

// Takes one waiting client of a role and gives it a cipher for each direction, since the two
// streams advance on their own. The connection enters m_conns last, after the account server's
// seed has gone out.
void TestServer::Accept(Role role) {
    const int fd = ::accept4(m_listen[static_cast<int>(role)], nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    auto conn = std::make_unique<Connection>();
    conn->role = role;
    conn->fd = fd;
    conn->pSend = CreateNetworkCipher();
    conn->pRecv = CreateNetworkCipher();
    Log("%s: connected", kRoleNames[static_cast<int>(role)]);
    if (role == Role::ACCOUNT) {
        // The key table comes first: the client's request follows it.
        char buf[8] = {};
        msgbuild::PutHeader(buf, 8, 1059);
        msgbuild::PutDword(buf + 4, m_script.seed);
        // The builder fills one global table, so the connection takes its own copy before the
        // global is cleared. HandleAccountRequest needs that copy later to open the password block
        // made with this connection's seed.
        BuildLoginKeyTable(m_script.seed);
        std::memcpy(conn->keyTable, g_bufLoginKeyTable, sizeof conn->keyTable);
        ClearLoginKeyTable();
        SendPacket(*conn, std::string(buf, sizeof buf));
        Log("account: seed sent");
    }
    m_conns.push_back(std::move(conn));
}

// Enciphers a copy, since the cipher works in place and the caller's text must stay plain. The
// cipher moves on with each packet, so packets have to leave in the order they are enciphered.
// Partial sends are continued and interrupted ones repeated; on another error the rest is dropped,
// and the lost peer shows up in a later Read. MSG_NOSIGNAL keeps a closed peer from ending the
// process with SIGPIPE.
void TestServer::SendPacket(Connection& conn, const std::string& plain) {
    std::string bytes = plain;
    conn.pSend->Encrypt(&bytes[0], static_cast<int>(bytes.size()));
    size_t nDone = 0;
    while (nDone < bytes.size()) {
        const ssize_t n = ::send(conn.fd, bytes.data() + nDone, bytes.size() - nDone, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        nDone += static_cast<size_t>(n);
    }
}

// Appends what one recv delivers, up to 4096 bytes, to the connection's input. False means the
// peer closed or the socket failed, and Run then drops the connection; an interrupted call returns
// true with nothing added.
bool TestServer::Read(Connection& conn) {
    char buf[4096];
    const ssize_t n = ::recv(conn.fd, buf, sizeof buf, 0);
    if (n < 0 && errno == EINTR) return true;
    if (n <= 0) {
        Log("%s: closed", kRoleNames[static_cast<int>(conn.role)]);
        return false;
    }
    // Kept enciphered and deciphered a packet at a time: the game link's
    // key changes between two packets.
    conn.in.append(buf, static_cast<size_t>(n));
    return true;
}

// The poll list has a fixed layout: entry 0 is standard input, 1 to 4 the listeners in role order,
// and connection i sits at 5 + i. The list is rebuilt on each round, so it fits m_conns only until
// a connection is added or removed.
void TestServer::Run() {
    for (;;) {
        std::vector<pollfd> fds;
        fds.push_back({STDIN_FILENO, POLLIN, 0});
        // A dead role's entry keeps its place with descriptor -1, which poll passes over, so the
        // numbering of the entries behind it holds.
        for (int fd : m_listen) fds.push_back({fd, static_cast<short>(fd >= 0 ? POLLIN : 0), 0});
        for (auto& conn : m_conns) fds.push_back({conn->fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Standard input is the stop signal: when the test closes its end, read returns 0 and the
        // loop ends. Bytes that do arrive are read and ignored.
        if (fds[0].revents) {
            char c;
            if (::read(STDIN_FILENO, &c, 1) <= 0) return;
        }
        for (int r = 0; r < 4; ++r)
            if (fds[1 + r].revents & POLLIN) Accept(static_cast<Role>(r));
        for (size_t i = 0; i < m_conns.size(); ++i) {
            // Accept may just have added connections that the poll list does not have yet. With
            // two connections polled, fds has 7 entries, so a third one (5 + 2) is passed over and
            // waits for the next round.
            if (5 + i >= fds.size() || !(fds[5 + i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Connection& conn = *m_conns[i];
            bool bKeep = Read(conn);
            // Cut whole packets: decipher the header, then the body.
            while (bKeep && conn.in.size() >= 2) {
                std::string head = conn.in.substr(0, 2);
                // The size is read with a clone of the receive cipher, because the rest of the
                // packet may still be on its way. Deciphering the two bytes with pRecv itself
                // would move it ahead, and the whole packet could no longer be deciphered from its
                // start.
                CPacketCipher* pPeek = conn.pRecv->Clone();
                pPeek->Decrypt(reinterpret_cast<unsigned char*>(&head[0]), 2);
                pPeek->Release();
                const unsigned nSize = static_cast<BYTE>(head[0]) | (static_cast<BYTE>(head[1]) << 8);
                // Below 4 the packet could not even hold its size and type words; above 1024 it
                // would not fit the buffer below. The stream cannot be cut into packets after such
                // a size, so the connection ends.
                if (nSize < 4 || nSize > 1024) {
                    Log("%s: bad packet size %u", kRoleNames[static_cast<int>(conn.role)], nSize);
                    bKeep = false;
                    break;
                }
                // The packet is incomplete: its bytes stay enciphered in conn.in until poll
                // reports more.
                if (conn.in.size() < nSize) break;
                char packet[1024] = {};
                std::memcpy(packet, conn.in.data(), nSize);
                conn.in.erase(0, nSize);
                conn.pRecv->Decrypt(reinterpret_cast<unsigned char*>(packet), static_cast<int>(nSize));
                // Handlers reach the hero through this pointer, and it is valid only for the call.
                // Code that runs outside Handle, such as HeroLeaves below, needs the connection
                // instead.
                m_pHero = &conn.hero;
                bKeep = Handle(conn, packet, static_cast<int>(nSize));
                m_pHero = nullptr;
                // The deciphered packet may have held a password block, so it is not left on the
                // stack.
                std::memset(packet, 0, sizeof packet);
            }
            if (!bKeep) {
                // Has to come before the erase, which destroys the connection that conn refers to.
                HeroLeaves(conn);
                m_conns.erase(m_conns.begin() + static_cast<long>(i));
                --i;
                break;  // the poll list no longer matches; poll again
            }
        }
    }
}

// Sends a deciphered packet to its role's handler. The result decides the connection's fate: false
// makes Run drop it, so handlers return true for a message they merely ignore.
bool TestServer::Handle(Connection& conn, const char* pPacket, int nSize) {
    switch (conn.role) {
    case Role::KEY: return HandleKey(conn, pPacket);
    case Role::BIND: return HandleBind(conn, pPacket);
    case Role::ACCOUNT: return HandleAccount(conn, pPacket, nSize);
    case Role::GAME: return HandleGame(conn, pPacket, nSize);
    }
    return false;
}

// The request must have the type 1075, the size 70 and the agreed text at offset 4. The answer has
// the same shape with the script's picture key in place of the text, the key that
// HandleAccountRequest later expects back.
bool TestServer::HandleKey(Connection& conn, const char* pPacket) {
    const CMsgReader reader(pPacket);
    if (reader.U16(2) != 1075 || reader.GetSize() != 70 || reader.Text(4, 65) != LOGIN_KEY_REQUEST) {
        Log("key: unexpected request");
        return false;
    }
    char buf[70] = {};
    msgbuild::PutHeader(buf, 70, 1075);
    msgbuild::PutBounded(buf + 4, 65, m_script.picKey.c_str());
    SendPacket(conn, std::string(buf, sizeof buf));
    Log("key: answered");
    return true;
}

// Answers with the request itself, changed only in its last two dwords: the result at 248 and the
// data at 252, which end exactly at the checked size of 256. An account the script does not know
// gets result 3 and data 0. The log tells only whether a machine id was sent, not the id.
bool TestServer::HandleBind(Connection& conn, const char* pPacket) {
    const CMsgReader reader(pPacket);
    if (reader.U16(2) != 1083 || reader.GetSize() != 256) {
        Log("bind: unexpected message");
        return false;
    }
    const std::string account = reader.Text(4, 128);
    const std::string machineId = reader.Text(132, 40);
    const auto it = m_script.accounts.find(account);
    const unsigned nResult = it == m_script.accounts.end() ? 3 : it->second.bindResult;
    const unsigned nData = it == m_script.accounts.end() ? 0 : it->second.bindData;
    std::string answer = Packet(pPacket);
    msgbuild::PutDword(&answer[248], nResult);
    msgbuild::PutDword(&answer[252], nData);
    SendPacket(conn, answer);
    Log("bind: %s from %s to %s:%u, result %u", account.c_str(), machineId.empty() ? "(no id)" : "a machine",
        reader.Text(172, 32).c_str(), reader.U32(244), nResult);
    return true;
}

// Handles the two reports a client sends beside its login request. Both are judged in the log
// only: they get no answer, and a wrong one does not end the connection. Other types go on to
// HandleAccountRequest.
bool TestServer::HandleAccount(Connection& conn, const char* pPacket, int nSize) {
    const CMsgReader reader(pPacket);
    switch (reader.U16(2)) {
    case 1100:
        // The id must be one handed over earlier. m_handOvers belongs to the whole server, so the
        // login may have run over another connection than this report.
        conn.bConnectInfo = nSize == 52 && m_handOvers.count(reader.U32(4)) != 0 && !reader.Text(8, 41).empty();
        Log("account: connect info %s", conn.bConnectInfo ? "ok" : "wrong");
        return true;
    case 1052: {
        // Counts as right only after a good connect info on this same connection, so the order
        // 1100, then 1052 is part of the check.
        const bool bOk = nSize == 40 && conn.bConnectInfo && m_handOvers.count(reader.U32(4)) != 0 && reader.U32(8) == 0;
        Log("account: leaving report %s, version word %s", bOk ? "ok" : "wrong", reader.Text(21, 16).c_str());
        return true;
    }
    default:
        return HandleAccountRequest(conn, pPacket, nSize);
    }
}

// Breaks the login at a point if the script asks for it. False means cut, and the caller must
// return it so that Run drops the connection; a malformed packet is sent but leaves the connection
// open. At a point the script does not name nothing happens.
bool TestServer::BreakAt(Connection& conn, const char* pszPoint) {
    if (m_script.cut == pszPoint) {
        Log("%s: connection cut", pszPoint);
        return false;
    }
    if (m_script.malformed == pszPoint) {
        // A size word below the header's own size, then noise.
        SendPacket(conn, std::string("\x02\x00\x1c\x04\xff\xff\xff\xff", 8));
        Log("%s: malformed packet sent", pszPoint);
    }
    return true;
}

// Checks one of five login request forms against the script and answers with a hand-over or a
// refusal. The checks do not stop at the first miss: each writes its reason into failure, so the
// last one to fail is logged. The password is named only when nothing else was wrong.
bool TestServer::HandleAccountRequest(Connection& conn, const char* pPacket, int nSize) {
    // The break comes in place of the answer, before the request is looked at, so here it does not
    // matter whether the login itself was right.
    if (m_script.cut == "account" || m_script.malformed == "account") return BreakAt(conn, "account");
    const CMsgReader reader(pPacket);
    const WORD usType = reader.U16(2);
    struct Layout {
        WORD type;
        int size;
        unsigned account, block, serverKey, serverKeyWidth, version, picKey, marks, number, boundCode;
        bool bound;
    };
    // Offsets of each request's fields (0: the request has no such field).
    const Layout layouts[] = {
        {1060, 276, 4, 132, 260, 16, 0, 0, 0, 0, 0, false},
        {1093, 288, 4, 132, 260, 16, 0, 0, 0, 276, 0, false},
        {1095, 340, 8, 136, 264, 32, 296, 0, 0, 328, 0, false},
        {1097, 440, 8, 136, 361, 32, 393, 264, 329, 428, 0, false},
        {1098, 440, 4, 132, 361, 32, 0, 264, 329, 428, 260, true},
    };
    const Layout* pLayout = nullptr;
    for (const Layout& l : layouts)
        if (l.type == usType) pLayout = &l;
    // The exact size is what makes the offsets usable without further checks. In the 1097 form,
    // for example, the number at 428 takes 10 bytes and ends at 438 of 440.
    if (!pLayout || pLayout->size != nSize) {
        Log("account: unexpected message %u of %d bytes", usType, nSize);
        return false;
    }
    const std::string account = reader.Text(pLayout->account, 128);
    std::string failure;
    // These two forms carry a login kind in the dword at 4, so their account name starts at 8.
    if ((usType == 1095 || usType == 1097) && reader.U32(4) != 5) failure = "login kind";
    const std::string serverKey = reader.Text(pLayout->serverKey, pLayout->serverKeyWidth);
    // An empty server key or version in the script accepts what comes; the picture key below has
    // no such exception and is compared in each form that carries it.
    if (!m_script.serverKey.empty() && serverKey != m_script.serverKey) failure = "server key";
    if (pLayout->version && !m_script.version.empty() && reader.Text(pLayout->version, 32) != m_script.version)
        failure = "version";
    if (pLayout->picKey && reader.Text(pLayout->picKey, 65) != m_script.picKey) failure = "picture key";

    const auto it = m_script.accounts.find(account);
    // An unknown account is checked against a default script, so the code below needs no special
    // case. It is refused in the end because the iterator still points to the end of the map.
    const AccountScript script = it == m_script.accounts.end() ? AccountScript() : it->second;
    if (pLayout->marks) {
        BYTE marks[32];
        reader.Bytes(pLayout->marks, 32, marks);
        // All 32 bytes are compared, though only the first 15 can be 1. A shorter text in the
        // script counts as followed by zeros: "101" expects 1, 0, 1 and then 29 zero bytes.
        for (int i = 0; i < 32; ++i) {
            const BYTE expected = i < 15 && i < static_cast<int>(script.marks.size()) && script.marks[i] == '1';
            if (marks[i] != expected) failure = "marks";
        }
    }
    if (pLayout->number) {
        // The number field has the code at 0, a dword that must be 0 at 4 and a flag word at 8. An
        // account with code 1234 expects 1234, 0 and flag 1; one without a code expects zeros and
        // a flag other than 1, so a stray code is noticed too.
        const bool bHas = reader.U16(pLayout->number + 8) == 1;
        if (bHas != script.hasProtect || (bHas && reader.U32(pLayout->number) != script.protectCode) ||
            (!bHas && reader.U32(pLayout->number) != 0) || reader.U32(pLayout->number + 4) != 0)
            failure = "protection code";
    }
    // Only the 1098 form has this field. An account with no bound code in the script fails here
    // whatever the client sends.
    if (pLayout->bound && (!script.hasBoundCode || reader.U32(pLayout->boundCode) != script.boundCode))
        failure = "bound code";

    BYTE block[PASSWORD_BLOCK_SIZE];
    reader.Bytes(pLayout->block, sizeof block, block);
    // The 1060 form carries the password as plain text, so it skips both this step and the
    // translation of key codes below. The other forms are opened with the key table kept since
    // Accept.
    if (usType != 1060) OpenPasswordBlock(block, conn.keyTable, pLayout->bound);
    std::string bytes(reinterpret_cast<const char*>(block), strnlen(reinterpret_cast<const char*>(block),
                                                                    pLayout->bound ? PASSWORD_BOUND_PART
                                                                                   : PASSWORD_BLOCK_SIZE));
    // The password passes through three buffers, block, bytes and typed, and each is wiped as soon
    // as the next step has what it needs.
    std::memset(block, 0, sizeof block);
    std::string typed = usType == 1060 ? bytes : RecoverTypedPassword(bytes, m_script.x7m, account);
    WipeSecret(bytes);
    const bool bPassword = m_script.passwords.Check(account, typed);
    WipeSecret(typed);
    if (!bPassword && failure.empty()) failure = "password";

    char answer[88] = {};
    // The 1057 answer is the 1055 answer (20 + 32 = 52 bytes) followed by a second port and
    // address (4 + 32), which makes 88.
    int nAnswerSize = script.relay == "1057" ? 88 : 52;
    const WORD usAnswerType = script.relay == "1057" ? 1057 : 1055;
    msgbuild::PutHeader(answer, static_cast<unsigned>(nAnswerSize), usAnswerType);
    if (!failure.empty() || script.relay == "refuse" || it == m_script.accounts.end()) {
        // The script's own refuse code goes out only if the request passed the checks. A wrong
        // password for an account with relay "refuse" still gets kTestServerRefuseWrong.
        const unsigned nCode = failure.empty() && script.relay == "refuse" ? script.refuseCode : kTestServerRefuseWrong;
        msgbuild::PutDword(answer + 8, nCode);
        msgbuild::PutBounded(answer + 20, 32, "refused by the test server");
        Log("account: %u from %s refused (%s)", usType, account.c_str(), failure.empty() ? "script" : failure.c_str());
    } else {
        // Stored before the answer leaves, so the game login finds the id however soon the client
        // connects. Two accounts with the same id would share this entry, and the later login
        // would take it over.
        m_handOvers[script.id] = account;
        msgbuild::PutDword(answer + 4, script.id);
        msgbuild::PutDword(answer + 8, m_script.gameKey);
        // Port gives a number for a dead game server too, as OpenListener notes it before closing;
        // the client is then sent to a port where nobody listens.
        msgbuild::PutDword(answer + 12, static_cast<DWORD>(Port(Role::GAME)));
        msgbuild::PutDword(answer + 16, m_script.serverNo);
        msgbuild::PutBounded(answer + 20, 32, "127.0.0.1");
        if (usAnswerType == 1057) {
            msgbuild::PutDword(answer + 52, static_cast<DWORD>(Port(Role::GAME)));
            msgbuild::PutBounded(answer + 56, 32, "127.0.0.1");
        }
        Log("account: %u from %s accepted, hand-over %u", usType, account.c_str(), usAnswerType);
    }
    SendPacket(conn, std::string(answer, static_cast<size_t>(nAnswerSize)));
    return true;
}

// Walks a game connection through its stages: 0 waits for the login, 1 for the resource report, 3
// for the choice of the offered hero, 4 for a registration, and 2 is the world. A delay report may
// come at each of these stages and is only logged.
bool TestServer::HandleGame(Connection& conn, const char* pPacket, int nSize) {
    const CMsgReader reader(pPacket);
    if (reader.U16(2) == 2514) {
        Log("game: delay report");
        return true;
    }
    if (conn.nGameStage == 2) return HandleWorld(conn, pPacket, nSize);
    if (conn.nGameStage == 3) return HandleChoice(conn, pPacket, nSize);
    if (conn.nGameStage == 4) return HandleRegister(conn, pPacket, nSize);
    // Stages 0 and 1 both wait for a 1052 of 40 bytes, once as the login and once as the report;
    // another message here ends the connection.
    if (reader.U16(2) != 1052 || nSize != 40) {
        Log("game: unexpected message %u", reader.U16(2));
        return false;
    }
    if (conn.nGameStage == 0) {
        const auto handOver = m_handOvers.find(reader.U32(4));
        // The login must show an id from an accepted account request, the game key sent with it
        // and the expected text at 21. Id 0 is never accepted.
        const bool bOk = handOver != m_handOvers.end() && handOver->first != 0 &&
                         reader.U32(8) == m_script.gameKey && reader.Text(21, 16) == "228";
        if (!bOk) {
            Log("game: login refused");
            return false;
        }
        conn.idHandOver = handOver->first;
        conn.account = handOver->second;
        conn.hero.script = HeroOf(conn.account, conn.idHandOver);
        // Everything after the login comes under the session key.
        conn.pRecv->ChangeKey(BuildSessionKey(conn.idHandOver, m_script.gameKey));
        // Only the receiving cipher has changed its key; the answer below still leaves under the
        // key pSend started with. Packets already waiting in conn.in are still enciphered, so the
        // next one is read with the new key.
        conn.nGameStage = 1;
        char answer[40] = {};
        msgbuild::PutHeader(answer, 40, 1052);
        msgbuild::PutDword(answer + 4, conn.idHandOver);
        SendPacket(conn, std::string(answer, sizeof answer));
        Log("game: %s logged in", conn.account.c_str());
        // The good answer has gone out by now, so a cut closes the connection right after it and a
        // malformed packet follows it.
        return BreakAt(conn, "game");
    }
    const bool bReport = reader.U32(4) == conn.idHandOver && reader.Text(21, 16) == "res.dat";
    Log("game: res report %s, number %u", bReport ? "ok" : "wrong", reader.U32(8));
    auto account = m_script.accounts.find(conn.account);
    // A missing character comes before the offer: an account with newRole is sent to the
    // registration even if the script also offers a hero. After a wrong report none of the
    // branches is taken and the stage stays 1, so the client may report again.
    if (bReport && account != m_script.accounts.end() && account->second.newRole) {
        conn.nGameStage = 4;
        SendNewRole(conn);
    } else if (bReport && m_script.offerHero) {
        conn.nGameStage = 3;
        SendHeroOffer(conn);
    } else if (bReport) {
        conn.nGameStage = 2;
        SendHeroData(conn);
    }
    return true;
}

void TestServer::SendNewRole(Connection& conn) {
    CMsgTalk talk;
    if (talk.Create("SYSTEM", "ALLUSERS", "NEW_ROLE", "", 0xffffff, 0, 2101, 0)) SendPacket(conn, Packet(talk.GetBuf()));
    Log("game: %s has no character, NEW_ROLE sent", conn.account.c_str());
}

// The registration (1001, 140 bytes): two names of 1 to 15 bytes make the
// hero, answered on the registration channel; the world then serves it.
bool TestServer::HandleRegister(Connection& conn, const char* pPacket, int nSize) {
    const CMsgReader reader(pPacket);
    if (reader.U16(2) != 1001) {
        Log("game: message %u before the registration", reader.U16(2));
        return true;
    }
    // The fields are read only from a message of the full size; otherwise the names stay empty and
    // the check below refuses them.
    const std::string name = nSize == 140 ? reader.Text(20, 16) : "";
    const std::string pet = nSize == 140 ? reader.Text(36, 16) : "";
    const bool bOk = nSize == 140 && reader.Text(4, 16) == "Regist" && reader.Text(52, 16) == "Regist" &&
                     !name.empty() && name.size() <= 15 && !pet.empty() && pet.size() <= 15;
    CMsgTalk talk;
    // A refusal keeps the stage at 4 and the connection open, so the client can send a corrected
    // registration.
    if (!bOk) {
        Log("game: registration refused");
        if (talk.Create("SYSTEM", "ALLUSERS", "Registration refused by the test server", "", 0xffffff, 0, 2100, 0))
            SendPacket(conn, Packet(talk.GetBuf()));
        return true;
    }
    // Changes the connection's own copy of the hero made at the login. Only the name and the look
    // are taken over; the creature's name, hair, profession and coat are just logged.
    HeroScript& hero = Hero().script;
    hero.name = name;
    hero.look = reader.U32(116);
    Log("game: character %s (creature %s, look %u, hair %u, profession %u, coat %u) registered", name.c_str(),
        pet.c_str(), hero.look, reader.U32(120), reader.U16(124), static_cast<unsigned>(static_cast<BYTE>(pPacket[136])));
    if (talk.Create("SYSTEM", "ALLUSERS", "ANSWER_OK", "", 0xffffff, 0, 2100, 0)) SendPacket(conn, Packet(talk.GetBuf()));
    conn.nGameStage = 2;
    SendHeroData(conn);
    return true;
}

// Shows the hero before the choice. Level and profession come from the script's offer settings and
// not from the hero's record, so the offer may differ from the data sent later.
void TestServer::SendHeroOffer(Connection& conn) {
    const HeroScript& hero = Hero().script;
    char buf[28] = {};
    msgbuild::PutHeader(buf, 28, 1053);
    msgbuild::PutDword(buf + 4, hero.id);
    msgbuild::PutWord(buf + 8, static_cast<WORD>(m_script.offerLevel));
    msgbuild::PutWord(buf + 10, static_cast<WORD>(m_script.offerProfession));
    msgbuild::PutBounded(buf + 12, 16, hero.name.c_str());
    SendPacket(conn, std::string(buf, sizeof buf));
    Log("game: character %s %u offered", hero.name.c_str(), hero.id);
}

// Waits for the client to send back the id of the offered hero. Other message types are logged and
// the wait goes on, but a choice that is too short or names another id ends the connection.
bool TestServer::HandleChoice(Connection& conn, const char* pPacket, int nSize) {
    const CMsgReader reader(pPacket);
    if (reader.U16(2) != 1053) {
        Log("game: message %u before the choice", reader.U16(2));
        return true;
    }
    if (nSize < 8 || reader.U32(4) != Hero().script.id) {
        Log("game: character choice wrong");
        return false;
    }
    Log("game: character %u chosen", reader.U32(4));
    conn.nGameStage = 2;
    SendHeroData(conn);
    return true;
}

// Fills the hero's record at fixed offsets and lets the string pack with the name follow at 196.
// The header is written last, because the size is known only once the pack is filled, and Packet
// then takes the length from it.
void TestServer::SendHeroData(Connection& conn) {
    const HeroScript& hero = Hero().script;
    char buf[1024] = {};
    msgbuild::PutDword(buf + 4, hero.id);
    msgbuild::PutDword(buf + 8, hero.look);
    // The live purse starts from the script's amounts; trades and purchases later change these two
    // values and leave the script's numbers alone.
    Hero().money = hero.money;
    Hero().stones = hero.stones;
    // Gold is the third currency (kind 4), the magic stones the money
    // (kind 46), the tokens the second currency (kind 64).
    msgbuild::PutDword(buf + 16, hero.money);
    msgbuild::PutDword(buf + 20, hero.stones);
    msgbuild::PutDword(buf + 160, hero.tokens);
    // The 64-bit experience goes out as two dwords, the low half first: 0x100000002 becomes 2 at
    // 24 and 1 at 28.
    msgbuild::PutDword(buf + 24, static_cast<unsigned>(hero.experience & 0xFFFFFFFFu));
    msgbuild::PutDword(buf + 28, static_cast<unsigned>(hero.experience >> 32));
    msgbuild::PutDword(buf + 60, hero.life);
    msgbuild::PutDword(buf + 64, hero.maxLife);
    msgbuild::PutWord(buf + 68, static_cast<WORD>(hero.mana));
    buf[82] = static_cast<char>(hero.level);
    msgbuild::PutWord(buf + 90, static_cast<WORD>(hero.creatureLimit));
    buf[83] = static_cast<char>(hero.profession);
    CStringPack pack;
    pack.SetBuffer(buf + 196, sizeof buf - 196);
    pack.AddString(hero.name.c_str());
    pack.AddString("");
    msgbuild::PutHeader(buf, 196 + pack.GetSize(), 1006);
    SendPacket(conn, Packet(buf));
    // The hero's record has no most mana: its attribute follows.
    if (hero.maxMana != 0) SendHeroAttrib(conn, _USERATTRIB_MAXMANA, hero.maxMana);
    Log("game: hero data %s %u sent", hero.name.c_str(), hero.id);
}

// Builds an action message for a role, used for the answers of the login chain. The dword at 4 is
// left 0.
void TestServer::SendAction(Connection& conn, unsigned idUser, unsigned short usAction, unsigned dwData, unsigned x,
                            unsigned y, unsigned dir) {
    char buf[28] = {};
    msgbuild::PutHeader(buf, 28, 1010);
    msgbuild::PutDword(buf + 8, idUser);
    msgbuild::PutWord(buf + 12, static_cast<WORD>(x));
    msgbuild::PutWord(buf + 14, static_cast<WORD>(y));
    msgbuild::PutWord(buf + 16, static_cast<WORD>(dir));
    msgbuild::PutDword(buf + 20, dwData);
    msgbuild::PutWord(buf + 24, usAction);
    SendPacket(conn, std::string(buf, sizeof buf));
}

// Sorts the messages of a hero in the world to their handlers. Unknown types and failed checks do
// not end the connection here; only HandleSwing can, as its result is passed on.
bool TestServer::HandleWorld(Connection& conn, const char* pPacket, int nSize) {
    const CMsgReader reader(pPacket);
    const HeroScript& hero = Hero().script;
    switch (reader.U16(2)) {
    case 1123: {
        char buf[16] = {};
        msgbuild::PutHeader(buf, 16, 1123);
        msgbuild::PutDword(buf + 8, hero.serverTime);
        msgbuild::PutDword(buf + 12, hero.zone);
        SendPacket(conn, std::string(buf, sizeof buf));
        // The time goes out for a malformed question as well; the log line is the only place where
        // the check shows.
        Log("game: server time %s", nSize == 16 && reader.U16(4) == 0 ? "answered" : "wrong");
        return true;
    }
    case 1010: {
        const unsigned short usAction = reader.U16(24);
        const unsigned idUser = reader.U32(8);
        if (usAction == kFriendDetailsAction) {
            SendFriendDetails(conn, reader.U32(20));
            return true;
        }
        if (usAction == kStallSiteQuery) {
            SendStallSite(conn, reader.U32(4));
            return true;
        }
        if (usAction == kViewEquipQuery) {
            SendViewedEquipment(conn, reader.U32(20));
            return true;
        }
        if (usAction == actionQueryPlayer) {
            // A role the client does not know: its data again, where it stands now.
            const unsigned idRole = reader.U32(20);
            Log("game: role %u asked for%s", idRole, AnswerRoleQuery(conn, idRole) ? "" : ", unknown");
            return true;
        }
        // What is left of 1010 after the questions above counts only if it is a step of the login
        // chain; other actions are logged and not answered.
        if (GetLoginChainStep(usAction) < 0) {
            Log("game: action %u", usAction);
            return true;
        }
        // The chain marker: the same rule as the client's.
        const bool bMarker = nSize == 28 && idUser == hero.id &&
                             reader.U32(20) == ActionDataMarker(usAction, 0, hero.id);
        Log("game: action %u marker %s", usAction, bMarker ? "ok" : "wrong");
        // The hero's arrival: answer and map first, then the world around it, its friends, items,
        // creatures, skills and syndicate, and HeroEnters last. SendWorldRoles sets the hero's
        // cell and role list that later messages rely on.
        if (usAction == actionEnterMap) {
            // The login answer comes before the map, as the client expects: it
            // wants the loading screen from the answer on and readies the screen
            // when the map is entered; the other order leaves it waiting.
            CMsgTalk talk;
            if (talk.Create("SYSTEM", "ALLUSERS", "ANSWER_OK", "", 0xffffff, 0, 2101, 0))
                SendPacket(conn, Packet(talk.GetBuf()));
            SendAction(conn, hero.id, usAction, hero.map, hero.x, hero.y, hero.dir);
            Log("game: map %u entered, login answer sent", hero.map);
            // Which map the hero is in: its id and its record.
            char state[20] = {};
            msgbuild::PutHeader(state, 20, 1110);
            msgbuild::PutDword(state + 4, hero.map);
            msgbuild::PutDword(state + 8, hero.map);
            SendPacket(conn, std::string(state, sizeof state));
            SendWorldRoles(conn);
            SendMonsters(conn);
            OpenBooths();
            SendFriends(conn);
            SendChatFriends(conn);
            for (const WornScript& worn : m_script.worn)
                SendNewItem(conn, worn.type, worn.position, worn.growth, worn.linked);
            if (!m_script.worn.empty()) Log("game: %zu worn items sent", m_script.worn.size());
            for (unsigned type : m_script.carried) SendNewItem(conn, type, kFirstBagPosition);
            if (!m_script.carried.empty()) Log("game: %zu carried items sent", m_script.carried.size());
            SendHeroBestions(conn);
            SendHeroSkills(conn);
            SendHeroBattleValue(conn);
            SendHeroSyndicate(conn);
            HeroEnters(conn);
        } else {
            // The other steps of the chain are answered with the same action; only actionQueryCard
            // gets the data value 1.
            SendAction(conn, hero.id, usAction, usAction == actionQueryCard ? 1 : 0);
        }
        return true;
    }
    case 3005:
        AnswerHeroStep(conn, pPacket, nSize);
        return true;
    case 1032:
        // Message 1032 serves two requests, told apart by the word at 22: 53 asks for the fame
        // page given at 24, the castle action asks to leave.
        if (nSize == 28 && reader.U16(22) == 53) SendFamePage(conn, reader.U32(24));
        if (nSize == 28 && reader.U16(22) == CASTLEACT_SETWORD) AnswerLeave(conn);
        return true;
    case 1015:
        HandleSettings(conn, pPacket, nSize);
        return true;
    case 1022:
        // Logging comes first, so an interaction is on record even when the swing then makes the
        // server cut the connection.
        LogInteract(reader);
        return HandleSwing(conn, reader);
    case 1101:
        HandleGroundItem(conn, pPacket, nSize);
        return true;
    case 1023:
        HandleTeam(conn, pPacket, nSize);
        return true;
    case 1056:
        HandleTrade(conn, pPacket, nSize);
        return true;
    case CMsgFriend::MSG_TYPE:
        HandleFriendRequest(conn, pPacket, nSize);
        return true;
    case 1009:
        HandleItem(conn, pPacket, nSize);
        return true;
    case 1117:
        HandleCreatureStore(conn, pPacket, nSize);
        return true;
    case 1040:
        HandleCounsellor(conn, pPacket, nSize);
        return true;
    case 2036:
        HandleDataArray(conn, pPacket, nSize);
        return true;
    case 2051:
        HandleFamily(conn, pPacket, nSize);
        return true;
    case 1107:
        HandleSyndicate(conn, pPacket, nSize);
        return true;
    case 2221:
        HandleMissionList(conn, pPacket, nSize);
        return true;
    case 2222:
        HandleMissionSeats(conn, pPacket, nSize);
        return true;
    case 2223:
        HandleMissionSignUp(conn, pPacket, nSize);
        return true;
    case 1118:
        LogMagicSet(reader);
        return true;
    case 2031:
        if (nSize == 16 && reader.U16(12) == 0) SendTalk(conn, reader.U32(4));
        return true;
    case CMsgTalk::MSG_TYPE:
        EchoTalk(conn, pPacket, nSize);
        return true;
    case 2032:
        HandleTalkAnswer(conn, pPacket, nSize);
        return true;
    default:
        Log("game: message %u", reader.U16(2));
        return true;
    }
}

// The teams recruiting on the team board (string action 203): six teams, one
// page, each "id leader level members limit double-experience".
void TestServer::SendRecruits(Connection& conn) {
    static const char* const kTeams[] = {
        "1000401 Aldric 62 3 5 1", "1000402 Brenna 55 2 5 0", "1000403 Corwin 48 4 5 1",
        "1000404 Daria 41 1 5 0",  "1000405 Edric 37 2 5 0",  "1000406 Fiona 33 3 5 1",
    };
    char buf[1024] = {};
    CStringPack pack;
    pack.SetBuffer(buf + 10, sizeof buf - 10);
    for (const char* team : kTeams) pack.AddString(team);
    const unsigned count = sizeof kTeams / sizeof kTeams[0];
    msgbuild::PutHeader(buf, static_cast<WORD>(10 + pack.GetSize()), 1015);
    msgbuild::PutWord(buf + 4, static_cast<WORD>(count));  // the whole list's size
    msgbuild::PutWord(buf + 6, 0);                         // its last page
    msgbuild::PutWord(buf + 8, kRecruitListAction);
    SendPacket(conn, std::string(buf, 10 + pack.GetSize()));
    Log("game: %u recruiting teams sent", count);
}

// The hero's settings texts (string action 1015): 214 asks for the item and
// the skill quick bar's texts, 215 stores one of them for the rest of the run.
void TestServer::HandleSettings(Connection& conn, const char* pPacket, int nSize) {
    const CMsgReader reader(pPacket);
    // The string pack starts at 10, so 11 bytes hold the fixed part and at least the first byte of
    // the pack.
    if (nSize < 11) {
        Log("game: string action too short");
        return;
    }
    const unsigned usAction = reader.U16(8);
    if (usAction == kLookQueryAction) {
        AnswerLookQuery(conn, reader.U32(4));
        return;
    }
    if (usAction == kRecruitListAction) {
        SendRecruits(conn);
        return;
    }
    // HandleSynString reads up to offset 10 without a size check of its own and relies on the one
    // above. It returns false for actions that are not the syndicate's, and those go on to the
    // settings below.
    if (HandleSynString(conn, pPacket, nSize)) return;
    std::string* settings = Hero().script.settings;
    if (usAction == 214) {
        char buf[1024] = {};
        CStringPack pack;
        pack.SetBuffer(buf + 10, sizeof buf - 10);
        pack.AddString(settings[1].c_str());
        pack.AddString(settings[2].c_str());
        msgbuild::PutHeader(buf, static_cast<WORD>(10 + pack.GetSize()), 1015);
        msgbuild::PutWord(buf + 8, 214);
        SendPacket(conn, std::string(buf, 10 + pack.GetSize()));
        Log("game: settings sent: items \"%s\" skills \"%s\"", settings[1].c_str(), settings[2].c_str());
        return;
    }
    if (usAction != 215) {
        Log("game: string action %u", usAction);
        return;
    }
    const unsigned index = reader.U32(4);
    // The pack is read from a copy of its bytes (attaching zeroes them).
    std::string copy(static_cast<size_t>(nSize - 10), '\0');
    CStringPack pack;
    pack.SetBuffer(copy.data(), static_cast<unsigned>(copy.size()));
    std::memcpy(copy.data(), pPacket + 10, copy.size());
    char text[256] = {};
    // Only texts 1 and 2 exist, and index goes straight into the settings array, so another value
    // has to stop here.
    if ((index != 1 && index != 2) || !pack.GetString(0, text, sizeof text)) {
        Log("game: settings text %u refused", index);
        return;
    }
    // Stored twice: in the live hero, for the next question on this connection, and under the
    // account's name in the server, where it outlives the connection.
    settings[index] = text;
    m_keptSettings[conn.account][index] = text;
    Log("game: settings text %u stored: \"%s\"", index, text);
}

// A page of the fame ranking (1143): the ranked players of its 20 ranks.
// The hero asks to leave the world (castle action 29): nothing holds it, so
// the answer carries no time left.
void TestServer::AnswerLeave(Connection& conn) {
    char buf[28] = {};
    msgbuild::PutHeader(buf, sizeof buf, 1032);
    msgbuild::PutWord(buf + 22, CASTLEACT_SETWORD);
    SendPacket(conn, std::string(buf, sizeof buf));
    Log("game: the hero asks to leave, answered");
}

// Pages count from 0 and hold 20 ranks: rank 45 gives (45 - 1) / 20 = 2, so it stands on page 2
// with ranks 41 to 60. The records keep the script's order and carry the rank less one. A page
// without players still gets an answer, just the 8 bytes before the records.
void TestServer::SendFamePage(Connection& conn, unsigned nPage) {
    constexpr unsigned kRecordSize = 28;
    char buf[8 + 20 * kRecordSize] = {};
    unsigned nAmount = 0;
    for (const FameScript& fame : m_script.fame) {
        if ((fame.rank - 1) / 20 != nPage) continue;
        char* pRecord = buf + 8 + nAmount * kRecordSize;
        msgbuild::PutDword(pRecord, fame.id);
        msgbuild::PutBounded(pRecord + 4, 16, fame.name.c_str());
        msgbuild::PutDword(pRecord + 20, fame.rank - 1);
        msgbuild::PutDword(pRecord + 24, fame.power);
        // The buffer has room for 20 records; the stop matters if the script gives the same rank
        // twice.
        if (++nAmount == 20) break;
    }
    msgbuild::PutHeader(buf, static_cast<WORD>(8 + nAmount * kRecordSize), 1143);
    msgbuild::PutWord(buf + 4, static_cast<WORD>(nPage));
    msgbuild::PutWord(buf + 6, static_cast<WORD>(nAmount));
    SendPacket(conn, std::string(buf, 8 + nAmount * kRecordSize));
    Log("game: fame page %u with %u ranks", nPage, nAmount);
}

// Only writes to the log. Actions 20 and 21 have their magic fields unscrambled first; the others
// are logged as they came.
void TestServer::LogInteract(const CMsgReader& reader) {
    const unsigned usAction = reader.U16(20);
    const unsigned idSender = reader.U32(8);
    if (usAction != 20 && usAction != 21) {
        Log("game: interaction %u from %u at %u data %u", usAction, idSender, reader.U32(12), reader.U32(24));
        return;
    }
    // The level is scrambled with the clock (over the type as sent); a magic
    // attack's type, target and cell with the sender's id.
    WORD usType = reader.U16(24);
    WORD usLevel = 0;
    // Has to run before the type is unscrambled below, because the level was scrambled over the
    // type in its sent form. False means the stamp did not fit, which only marks the log line.
    const bool bLevel = UnscrambleMagicLevel(reader.U32(4), usType, reader.U16(26), &usLevel);
    unsigned idTarget = reader.U32(12);
    unsigned x = reader.U16(16), y = reader.U16(18);
    if (usAction == 21) {
        usType = UnscrambleMagicType(idSender, usType);
        idTarget = UnscrambleTargetId(idSender, idTarget);
        x = UnscramblePosX(idSender, static_cast<WORD>(x));
        y = UnscramblePosY(idSender, static_cast<WORD>(y));
    }
    Log("game: interaction %u from %u magic %u level %u%s at %u cell %u,%u", usAction, idSender, usType, usLevel,
        bLevel ? "" : " (stamp wrong)", idTarget, x, y);
}

// Logs a combination skill. Its skill, target and cell are scrambled with the sender's id at 4,
// and the dword at 28 must be the check value of the stamp at 24.
void TestServer::LogMagicSet(const CMsgReader& reader) {
    const unsigned idUser = reader.U32(4);
    const DWORD dwStamp = reader.U32(24);
    Log("game: combination skill %u from %u at %u cell %u,%u check %s", UnscrambleSkillId(idUser, reader.U32(12)),
        idUser, UnscrambleTargetId(idUser, reader.U32(16)), UnscramblePosX(idUser, reader.U16(20)),
        UnscramblePosY(idUser, reader.U16(22)), IsMagicSetCheckValue(dwStamp, reader.U32(28)) ? "ok" : "wrong");
}

// Builds the 1014 message for a player. The fields common to all callers are set here, and
// fillKind then adds those of the caller's kind straight into the buffer. It runs before the name
// is packed, so it must keep below offset 109, where the pack begins.
std::string TestServer::PlayerPacket(unsigned id, unsigned look, unsigned x, unsigned y, unsigned dir,
                                     const std::string& name, const std::function<void(char*)>& fillKind) {
    char buf[1024] = {};
    msgbuild::PutDword(buf + 4, id);
    msgbuild::PutDword(buf + 12, look);
    msgbuild::PutWord(buf + 52, static_cast<WORD>(x));
    msgbuild::PutWord(buf + 54, static_cast<WORD>(y));
    buf[60] = static_cast<char>(dir % 8);
    msgbuild::PutDword(buf + 100, Hero().script.map);
    fillKind(buf);
    CStringPack pack;
    pack.SetBuffer(buf + 109, sizeof buf - 109);
    pack.AddString(name.c_str());
    msgbuild::PutHeader(buf, 109 + pack.GetSize(), 1014);
    return Packet(buf);
}

void TestServer::SendRole(Connection& conn, const RoleScript& role) {
    if (role.npc) {
        char buf[1024] = {};
        CStringPack pack;
        msgbuild::PutDword(buf + 4, role.id);
        msgbuild::PutWord(buf + 8, static_cast<WORD>(role.x));
        msgbuild::PutWord(buf + 10, static_cast<WORD>(role.y));
        // Look and direction share one number, the direction as its last digit: look 123 facing 4
        // is sent as 1234.
        msgbuild::PutDword(buf + 12, role.look * 10 + role.dir % 10);
        msgbuild::PutWord(buf + 16, static_cast<WORD>(role.kind));
        msgbuild::PutDword(buf + 28, Hero().script.map);
        pack.SetBuffer(buf + 32, sizeof buf - 32);
        pack.AddString(role.name.c_str());
        msgbuild::PutHeader(buf, 32 + pack.GetSize(), 2030);
        SendPacket(conn, Packet(buf));
    } else {
        SendPacket(conn, PlayerPacket(role.id, role.look, role.x, role.y, role.dir, role.name,
                                      [](char* pBuf) { pBuf[65] = 1; }));  // level
    }
    Log("game: %s %s %u shown at %u,%u", role.npc ? "npc" : "player", role.name.c_str(), role.id, role.x, role.y);
}

// Puts the hero on its starting cell and builds its own live copy of the script's roles, so each
// hero sees the routes from their start. Trades, teams and role questions later search these
// lists.
void TestServer::SendWorldRoles(Connection& conn) {
    Hero().x = Hero().script.x;
    Hero().y = Hero().script.y;
    Hero().roles.clear();
    Hero().npcs.clear();
    for (const RoleScript& role : m_script.roles) {
        if (role.npc)
            Hero().npcs.push_back(role);
        else
            Hero().roles.push_back(LiveRole{role, 0, 0, false});
        SendRole(conn, role);
    }
    // The question numbers go out scrambled with the quiz table both sides read.
    for (const QuizScript& quiz : m_script.quizzes) {
        CMsgQuiz question;
        const std::string numbers = std::to_string(quiz.id) + " " + std::to_string(quiz.seconds) + " 0";
        // The texts in the question coding: kind 1, the question, then the answers.
        const std::string block = MakeQuizTextBlock(1, quiz.question, quiz.answers);
        if (question.CreateQuestion(quiz.id, numbers.c_str(), block)) SendPacket(conn, Packet(question.GetBuf()));
        Log("game: quiz question %u of %u seconds", quiz.id, quiz.seconds);
    }
    // The roles take their first step right away, without waiting for the hero to move, and with
    // it come the lines they say after a first step.
    StepRoles(conn);
}

// Looks among the walking roles, then the standing ones, then leaves the id to AnswerHeroQuery.
// StepRoles writes each new cell into live.script, so a player is shown where it stands now; one
// that has left is not shown again.
bool TestServer::AnswerRoleQuery(Connection& conn, unsigned idRole) {
    for (const LiveRole& live : Hero().roles)
        if (live.script.id == idRole && !live.left) {
            SendRole(conn, live.script);
            return true;
        }
    for (const RoleScript& npc : Hero().npcs)
        if (npc.id == idRole) {
            SendRole(conn, npc);
            return true;
        }
    return AnswerHeroQuery(conn, idRole);
}

// Moves each walking role by one step of its route; called on entering and after each confirmed
// step of the hero. The two tables turn a direction from 0 to 7 into a cell offset: 0 is (0, 1), 2
// is (-1, 0) and 6 is (1, 0), so a run in direction 2 from x 10 ends at x 8.
void TestServer::StepRoles(Connection& conn) {
    static const int kStepX[8] = {0, -1, -1, -1, 0, 1, 1, 1};
    static const int kStepY[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    for (LiveRole& live : Hero().roles) {
        RoleScript& role = live.script;
        if (role.route.empty() || live.left) continue;
        RoleStep step = role.route[live.nextStep];
        // The route starts over after its last step. The index moves on even when the step is
        // dropped below.
        live.nextStep = (live.nextStep + 1) % role.route.size();
        // A run covers two cells.
        const int nCells = step.mode >= 20 ? 2 : 1;
        int x = static_cast<int>(role.x) + kStepX[step.dir] * nCells;
        int y = static_cast<int>(role.y) + kStepY[step.dir] * nCells;
        // steps counts the steps really sent: with leaveAfter 3 the fourth step is the one that
        // leaves. A hero at x 10 sees the role go to x 29, and left then keeps it out of later
        // rounds.
        if (role.leaveAfter != 0 && live.steps == role.leaveAfter) {
            // Out of the hero's view: 19 cells east of its confirmed cell.
            step = RoleStep{6, 0};
            x = static_cast<int>(Hero().x) + 19;
            y = static_cast<int>(Hero().y);
            live.left = true;
        }
        // Cells travel as 16-bit words, so a step beyond 0 to 65535 is dropped and the role stays
        // where it is.
        if (x < 0 || y < 0 || x > 0xFFFF || y > 0xFFFF) continue;
        role.x = static_cast<unsigned>(x);
        role.y = static_cast<unsigned>(y);
        role.dir = step.dir;
        CMsgWalkEx walk;
        if (!walk.Create(role.id, static_cast<WORD>(role.x), static_cast<WORD>(role.y), static_cast<BYTE>(step.dir),
                         static_cast<BYTE>(step.mode)))
            continue;
        SendPacket(conn, Packet(walk.GetBuf()));
        Log("game: %s %s to %u,%u", role.name.c_str(), step.mode >= 20 ? "runs" : "walks", role.x, role.y);
        // Only the first step sent brings the count to 1, so the lines are said once per entry
        // into the map.
        if (++live.steps != 1) continue;
        for (const SayScript& say : m_script.says) {
            if (say.id != role.id) continue;
            CMsgTalk talk;
            if (talk.Create(role.name.c_str(), "ALLUSERS", say.words.c_str(), "", 0xffffff, 0,
                            static_cast<WORD>(say.channel), 0))
                SendPacket(conn, Packet(talk.GetBuf()));
            Log("game: %s says a line on %u", role.name.c_str(), say.channel);
        }
    }
}

// Sends a character's talk line by line and then the request to show it; the client gets nothing
// if the script has no line for this character. Option 0 makes a line of speech, another number an
// answer to click.
void TestServer::SendTalk(Connection& conn, unsigned idNpc) {
    int nLines = 0;
    auto send = [&](int nIndex, const char* pszText, int nAction) {
        CMsgTaskDialog msg;
        if (msg.Create(nIndex, pszText, 0, nAction)) SendPacket(conn, Packet(msg.GetBuf()));
    };
    for (const TalkScript& t : m_script.talks) {
        if (t.npc != idNpc) continue;
        send(static_cast<int>(t.option), t.text.c_str(), t.option == 0 ? TASKDLG_TEXT : TASKDLG_LINK);
        ++nLines;
    }
    if (nLines == 0) {
        Log("game: talk with %u, nothing to say", idNpc);
        return;
    }
    send(0, nullptr, TASKDLG_SHOW);
    // The client's answer names only the option, so the character has to be remembered for
    // HandleTalkAnswer.
    conn.idTalkNpc = idNpc;
    Log("game: talk with %u, %d lines sent", idNpc, nLines);
}

// The hero's answer: the option at 10, the action at 11.
// A talk line of the hero goes out as it came: on the public channel to
// every hero in the map, the speaker too; on another back to the speaker.
void TestServer::EchoTalk(Connection& conn, const char* pPacket, int nSize) {
    const CMsgReader reader(pPacket);
    // The line's text is the fourth string of the pack, so at least four must be there before it
    // is read.
    if (nSize < CMsgTalk::FIXED_SIZE + 1 || reader.GetStrAmount(CMsgTalk::FIXED_SIZE) < 4) {
        Log("game: talk line too short");
        return;
    }
    Log("game: talk on %u: %s", static_cast<unsigned>(reader.U16(10)),
        reader.GetString(CMsgTalk::FIXED_SIZE, 3).c_str());
    if (m_script.refused.count("talk")) {
        Log("game: talk line kept back");
        return;
    }
    RelayTalk(conn, pPacket, nSize);
}

void TestServer::HandleTalkAnswer(Connection& conn, const char* pPacket, int nSize) {
    const CMsgReader reader(pPacket);
    if (nSize < 12 || reader.U8(11) != TASKDLG_ANSWER) return;
    const unsigned nOption = reader.U8(10);
    Log("game: talk answer %u", nOption);
    // A shop is tried before a hatching store, and an answer that opens one of them gives no task.
    if (OpenShopOnAnswer(conn, conn.idTalkNpc, nOption) || OpenHatchOnAnswer(conn, conn.idTalkNpc, nOption)) {
        conn.idTalkNpc = 0;
        return;
    }
    // The loop does not stop at the first match, so one answer can give several tasks, each in a
    // message of its own.
    for (const TaskGiftScript& gift : m_script.taskGifts) {
        if (gift.npc != conn.idTalkNpc || gift.option != nOption) continue;
        if (m_script.refused.count("task")) {
            SendSystemLine(conn, "You cannot take on that task now.");
            Log("game: task %u refused", gift.task);
            continue;
        }
        // 1146 type 0: one task record (id, state 0, counters 0) at 16.
        char buf[68] = {};
        msgbuild::PutHeader(buf, sizeof buf, 1146);
        msgbuild::PutDword(buf + 8, Hero().script.id);
        msgbuild::PutDword(buf + 12, 1);
        msgbuild::PutDword(buf + 16, gift.task);
        SendPacket(conn, std::string(buf, sizeof buf));
        Log("game: task %u given", gift.task);
    }
    // The talk ends with this answer; the next one needs a new talk first.
    conn.idTalkNpc = 0;
}

// Team requests (1023: the action at 4, the role at 8). The creation is
// answered with the founding notice and the mate's join;
// the hero's leave is answered with the same request back, and the team is gone.
void TestServer::HandleTeam(Connection& conn, const char* pPacket, int nSize) {
    const CMsgReader reader(pPacket);
    const unsigned usAction = reader.U16(4);
    // Only a leave that names the hero itself is answered; one for another role falls through and
    // is logged.
    if (nSize >= 12 && usAction == TEAMACT_LEAVE && reader.U32(8) == Hero().script.id) {
        SendPacket(conn, std::string(pPacket, static_cast<size_t>(nSize)));
        Log("game: %s leaves the team", Hero().script.name.c_str());
        return;
    }
    if (nSize < 12 || usAction != TEAMACT_CREATE || m_script.teamMate == 0) {
        Log("game: team action %u for %u", usAction, nSize < 12 ? 0u : reader.U32(8));
        return;
    }
    // The mate is looked up among the hero's live roles, so a player the script names as mate but
    // does not place in the world cannot join.
    const RoleScript* pMate = nullptr;
    for (const LiveRole& live : Hero().roles)
        if (live.script.id == m_script.teamMate) pMate = &live.script;
    if (!pMate) {
        Log("game: team mate %u unknown", m_script.teamMate);
        return;
    }
    if (m_script.refused.count("team")) {
        SendSystemLine(conn, (pMate->name + " declines the team.").c_str());
        Log("game: team refused by %s", pMate->name.c_str());
        return;
    }
    // As a real server founds a team: the notice of the own team founded
    // (1124, action 1, with the team's time), then the mate's join (1026,
    // action 0, the mate's record).
    const HeroScript& hero = Hero().script;
    char founded[28] = {};
    msgbuild::PutHeader(founded, sizeof founded, 1124);
    msgbuild::PutWord(founded + 4, 1);
    msgbuild::PutDword(founded + 8, hero.id);
    msgbuild::PutDword(founded + 12, hero.serverTime);
    SendPacket(conn, std::string(founded, sizeof founded));
    constexpr unsigned kRecord = 68, kMateLife = 980;
    char buf[8 + kRecord] = {};
    msgbuild::PutHeader(buf, sizeof buf, 1026);
    buf[4] = 0;
    buf[5] = 1;
    // The mate's level and profession as its friend record knows them.
    unsigned mateLevel = 1;
    // A mate who is not in the friend list joins at level 1.
    for (const FriendScript& f : m_script.friends)
        if (f.id == pMate->id) mateLevel = f.level;
    char* pRecord = buf + 8;
    msgbuild::PutBounded(pRecord, 16, pMate->name.c_str());
    msgbuild::PutDword(pRecord + 16, pMate->id);
    msgbuild::PutDword(pRecord + 20, pMate->look);
    msgbuild::PutWord(pRecord + 32, 10);
    msgbuild::PutWord(pRecord + 34, static_cast<WORD>(mateLevel));
    msgbuild::PutDword(pRecord + 56, hero.serverTime);
    SendPacket(conn, std::string(buf, sizeof buf));
    // The members' life follows as their attributes: the team record has none.
    SendRoleAttrib(conn, pMate->id, _USERATTRIB_MAXLIFE, kMateLife);
    SendRoleAttrib(conn, pMate->id, _USERATTRIB_LIFE, kMateLife);
    Log("game: team of %s and %s made", hero.name.c_str(), pMate->name.c_str());
}

// Confirms a step of the hero as sent, relays it and lets the roles move. A wrong size or another
// role's id changes nothing. The new cell is stored before StepRoles runs, because a role that
// leaves is placed 19 cells from it.
void TestServer::AnswerHeroStep(Connection& conn, const char* pPacket, int nSize) {
    const CMsgReader reader(pPacket);
    const unsigned idRole = reader.U32(8);
    if (nSize != 20 || idRole != Hero().script.id) {
        Log("game: step of %u refused", idRole);
        return;
    }
    const WORD x = reader.U16(12), y = reader.U16(14);
    const BYTE dir = static_cast<BYTE>(reader.U8(16) % 8);
    Hero().x = x;
    Hero().y = y;
    Hero().dir = dir;
    CMsgWalkEx walk;
    if (walk.Create(idRole, x, y, dir, reader.U8(17))) SendPacket(conn, Packet(walk.GetBuf()));
    RelayStep(conn, static_cast<unsigned char>(reader.U8(17)));
    Log("game: hero step at %u,%u direction %u confirmed", x, y, dir);
    StepRoles(conn);
}

// What dwData means depends on the action: the trader's id for open and agree, an amount for the
// partner's offers, 0 for done and failed.
void TestServer::SendTrade(Connection& conn, unsigned dwData, unsigned short usAction) {
    char buf[12] = {};
    msgbuild::PutHeader(buf, sizeof buf, 1056);
    msgbuild::PutDword(buf + 4, dwData);
    msgbuild::PutWord(buf + 8, usAction);
    SendPacket(conn, std::string(buf, sizeof buf));
}

// Runs a trade with a scripted player. Hero().pTrader holds its state: null means no trade,
// otherwise it points into the script's trader list, which must not change meanwhile. The trader
// offers its goods on opening and agrees as soon as the hero does.
void TestServer::HandleTrade(Connection& conn, const char* pPacket, int nSize) {
    const CMsgReader reader(pPacket);
    if (nSize != 12) {
        Log("game: trade message of %d bytes refused", nSize);
        return;
    }
    const unsigned dwData = reader.U32(4);
    const unsigned short usAction = reader.U16(8);
    switch (usAction) {
    case kTradeApply: {
        const TraderScript* pTrader = nullptr;
        for (const TraderScript& trader : m_script.traders)
            if (trader.id == dwData) pTrader = &trader;
        const RoleScript* pRole = nullptr;
        for (const LiveRole& live : Hero().roles)
            if (live.script.id == dwData && !live.left) pRole = &live.script;
        // The partner must be a scripted trader who is still in view, and only one trade runs at a
        // time. Otherwise the request stays unanswered.
        if (!pTrader || !pRole || Hero().pTrader) {
            Log("game: trade with %u asked for, no answer", dwData);
            return;
        }
        Hero().pTrader = pTrader;
        Hero().tradeMoney = Hero().tradeStones = 0;
        SendTrade(conn, pTrader->id, kTradeOpen);
        SendTrade(conn, pTrader->money, kTradePartnerMoney);
        SendTrade(conn, pTrader->stones, kTradePartnerStones);
        Log("game: trade with %s opened, %u gold and %u stones offered", pRole->name.c_str(), pTrader->money,
            pTrader->stones);
        return;
    }
    case kTradeAddMoney:
    case kTradeAddStones: {
        const bool bMoney = usAction == kTradeAddMoney;
        // An offer replaces the one before and is measured against the live purse. With 500 gold,
        // offers of 200 and then 300 leave 300 on the table, and a following 600 is refused with
        // the 300 still standing.
        unsigned& offered = bMoney ? Hero().tradeMoney : Hero().tradeStones;
        const unsigned purse = bMoney ? Hero().money : Hero().stones;
        if (!Hero().pTrader || dwData > purse) {
            Log("game: trade offer of %u %s refused", dwData, bMoney ? "gold" : "stones");
            return;
        }
        offered = dwData;
        Log("game: hero offers %u %s", dwData, bMoney ? "gold" : "stones");
        return;
    }
    case kTradeAgree:
        if (!Hero().pTrader) {
            Log("game: trade agreement without a trade");
            return;
        }
        // The trader agrees too and the goods change hands.
        SendTrade(conn, Hero().pTrader->id, kTradeAgree);
        SendTrade(conn, 0, kTradeDone);
        // Both sides are settled in one step: with 1000 gold, 200 offered and 50 from the trader,
        // the hero ends with 850.
        Hero().money = Hero().money - Hero().tradeMoney + Hero().pTrader->money;
        Hero().stones = Hero().stones - Hero().tradeStones + Hero().pTrader->stones;
        Log("game: trade done, the hero has %u gold and %u stones", Hero().money, Hero().stones);
        Hero().pTrader = nullptr;
        return;
    case kTradeQuit:
        // The client hears of a failed trade only if one was open.
        if (Hero().pTrader) SendTrade(conn, 0, kTradeFailed);
        Hero().pTrader = nullptr;
        Log("game: trade left");
        return;
    default:
        Log("game: trade action %u data %u", usAction, dwData);
        return;
    }
}

// Offers an item message to the booth, shop and bestion code in turn and treats what is left as a
// purchase from the mall, paid in stones. A message under 16 bytes has no action word and is
// logged as action 0.
void TestServer::HandleItem(Connection& conn, const char* pPacket, int nSize) {
    const CMsgReader reader(pPacket);
    const unsigned usAction = nSize < 16 ? 0u : reader.U16(14);
    if (nSize >= 16 && usAction == ITEMACT_BOOTH_QUERY) {
        SendBoothWares(conn, reader.U32(4));
        return;
    }
    if (nSize >= 16 && usAction == ITEMACT_BOOTH_BUY) {
        HandleBoothBuy(conn, reader.U32(4), reader.U32(8));
        return;
    }
    if (nSize >= 16 && HandleShopItem(conn, reader, usAction)) return;
    if (nSize >= 16 && HandleBestionItem(conn, reader, usAction)) return;
    if (nSize < 20 || usAction != kItemBuy) {
        Log("game: item action %u", usAction);
        return;
    }
    const unsigned idType = reader.U32(8);
    const unsigned nAmount = reader.U16(16);
    const unsigned nCurrency = reader.U8(19);
    const GoodsScript* pGoods = nullptr;
    for (const GoodsScript& goods : m_script.goods)
        if (goods.type == idType) pGoods = &goods;
    // Worked out in 64 bits, since 40 pieces at 200000000 stones cost 8000000000, more than a
    // 32-bit number holds. The cut-off product would look affordable.
    const unsigned long long ullCost = pGoods ? static_cast<unsigned long long>(pGoods->price) * nAmount : 0;
    if (!pGoods || nAmount == 0 || nAmount > 40 || nCurrency != 2 || ullCost > Hero().stones) {
        Log("game: purchase of %u x %u (currency %u) refused", nAmount, idType, nCurrency);
        return;
    }
    // The cast loses nothing: the cost was just found to be no more than the stones, which fit 32
    // bits.
    Hero().stones -= static_cast<unsigned>(ullCost);
    // Each piece of the goods into the first bag.
    for (unsigned i = 0; i < nAmount; ++i) SendNewItem(conn, idType, kFirstBagPosition);
    SendHeroStones(conn);
    Log("game: %u x %u bought for %llu stones, %u left", nAmount, idType, ullCost, Hero().stones);
}

// Gives the hero one new item at a position, worn or in the bag. The item number comes from one
// counter of the whole server, so heroes never share one, and it is noted with its type in the
// hero's items, where later messages about it can be matched.
void TestServer::SendNewItem(Connection& conn, unsigned idType, unsigned ucPosition, unsigned dwValue36,
                             unsigned dwValue40) {
    char item[CMsgItemInfo::MSG_FIXED_SIZE + 1] = {};
    msgbuild::PutHeader(item, sizeof item, 1008);
    msgbuild::PutDword(item + 4, Hero().script.id);
    Hero().items[m_nextItemId] = idType;
    msgbuild::PutDword(item + 8, m_nextItemId++);
    msgbuild::PutDword(item + 12, idType);
    msgbuild::PutWord(item + 16, 1);
    msgbuild::PutWord(item + 18, 1);
    item[20] = static_cast<char>(kNewItemAction);
    item[22] = static_cast<char>(ucPosition);
    msgbuild::PutDword(item + 36, dwValue36);
    msgbuild::PutDword(item + 40, dwValue40);
    SendPacket(conn, std::string(item, sizeof item));
}

// Tells the hero something as the system. The line is addressed to the current hero's name, so
// conn should be that hero's connection.
void TestServer::SendSystemLine(Connection& conn, const char* pszWords, unsigned dwColor) {
    CMsgTalk talk;
    if (talk.Create("SYSTEM", Hero().script.name.c_str(), pszWords, "", dwColor, 0, kSystemChannel, 0))
        SendPacket(conn, Packet(talk.GetBuf()));
}

// Falls back to the number if the type is unknown or has no name, giving for instance "item 1234".
std::string TestServer::ItemName(unsigned idType) {
    const ItemTypeInfo* pType = GetItemTypeData()->GetItemType(idType);
    return pType && pType->szName[0] ? pType->szName : "item " + std::to_string(idType);
}

// Finds standing characters only; a player's id or an unknown one gives an empty text.
std::string TestServer::NpcName(unsigned idNpc) const {
    for (const RoleScript& role : m_script.roles)
        if (role.npc && role.id == idNpc) return role.name;
    return "";
}

// Makes the line about a sale: "bought", a type named Ring, "from", Anna and 50 give "You bought
// Ring from Anna for 50 gold."
std::string TestServer::TradeLine(const char* pszVerb, unsigned idType, const char* pszPreposition,
                                  const std::string& whom, unsigned nGold) {
    return std::string("You ") + pszVerb + " " + ItemName(idType) + " " + pszPreposition + " " + whom + " for " +
           std::to_string(nGold) + " gold.";
}

// The values start at 8 and their count goes into the single byte at 5, which limits a packet to
// 255 of them. Four zero bytes follow the last value: two values make 8 + 4 + 8 = 20 bytes.
std::string TestServer::DataArrayPacket(unsigned char ucAction, const std::vector<unsigned>& values) {
    const unsigned nSize = kDataArrayValuesAt + 4 + 4 * static_cast<unsigned>(values.size());
    std::string packet(nSize, '\0');
    msgbuild::PutHeader(packet.data(), nSize, kDataArrayType);
    packet[4] = static_cast<char>(ucAction);
    packet[5] = static_cast<char>(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        msgbuild::PutDword(packet.data() + kDataArrayValuesAt + 4 * i, values[i]);
    return packet;
}

void TestServer::SendHeroAttrib(Connection& conn, unsigned dwAttrib, unsigned dwValue) {
    SendRoleAttrib(conn, Hero().script.id, dwAttrib, dwValue);
}

// Sends one attribute of a role in a 1017 message; several attributes take several calls.
void TestServer::SendRoleAttrib(Connection& conn, unsigned idRole, unsigned dwAttrib, unsigned dwValue) {
    char buf[20] = {};
    msgbuild::PutHeader(buf, sizeof buf, 1017);
    msgbuild::PutDword(buf + 4, idRole);
    msgbuild::PutDword(buf + 8, 1);
    msgbuild::PutDword(buf + 12, dwAttrib);
    msgbuild::PutDword(buf + 16, dwValue);
    SendPacket(conn, std::string(buf, sizeof buf));
}

// Sends one 1103 message for each skill, then the skill points as an attribute if there are some.
// Type and level travel as 16-bit words, the experience as a dword.
void TestServer::SendHeroSkills(Connection& conn) {
    const HeroScript& hero = Hero().script;
    for (const HeroScript::Skill& skill : hero.skills) {
        char buf[16] = {};
        msgbuild::PutHeader(buf, sizeof buf, 1103);
        msgbuild::PutDword(buf + 4, hero.id);
        msgbuild::PutDword(buf + 8, skill.exp);
        msgbuild::PutWord(buf + 12, static_cast<WORD>(skill.type));
        msgbuild::PutWord(buf + 14, static_cast<WORD>(skill.level));
        SendPacket(conn, std::string(buf, sizeof buf));
    }
    if (hero.skillPoints != 0) SendHeroAttrib(conn, _USERATTRIB_87, hero.skillPoints);
    if (!hero.skills.empty()) Log("game: %zu skills sent", hero.skills.size());
}

void TestServer::SendHeroBattleValue(Connection& conn) {
    const HeroScript& hero = Hero().script;
    // A battle value of 0 in the script means that none is sent, not that the hero has the value
    // 0.
    if (hero.battleValue == 0) return;
    // Value 0 names whose values they are.
    SendPacket(conn, DataArrayPacket(kDataArrayOtherBattle, {hero.id, hero.battleValue}));
    Log("game: battle value %u sent", hero.battleValue);
}

// These two send the live purse, not the script's amounts. Mind the attribute names: the stones go
// out as _USERATTRIB_MONEY and the gold as _USERATTRIB_MONEY3, in line with the currencies noted
// in SendHeroData.
void TestServer::SendHeroStones(Connection& conn) { SendHeroAttrib(conn, _USERATTRIB_MONEY, Hero().stones); }
void TestServer::SendHeroMoney(Connection& conn) { SendHeroAttrib(conn, _USERATTRIB_MONEY3, Hero().money); }

}  // namespace testserver
