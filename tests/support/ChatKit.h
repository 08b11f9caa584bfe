// The chat bar's road in the sample client: a line typed into the bar and
// sent with its send button, and the talk packets (type 1004) it sent, read
// back field by field.
#pragma once

#include <string>
#include <vector>

#include "tests/support/Packet.h"
#include "tests/support/RelationKit.h"
#include "ui/chat/DlgChatBar.h"

namespace testkit {

// A talk line the client sent.
struct SentTalk {
    DWORD dwColor = 0;
    WORD usChannel = 0;
    std::string strSender, strReceiver, strEmotion, strWords;
};

inline SentTalk ReadTalk(const std::string& packet) {
    SentTalk talk;
    PacketReader r(packet);
    r.Seek(4);
    talk.dwColor = r.U32();
    r.U16();
    talk.usChannel = r.U16();
    r.Seek(24);
    const unsigned nCount = r.U8();
    std::string* fields[] = {&talk.strSender, &talk.strReceiver, &talk.strEmotion, &talk.strWords};
    for (unsigned i = 0; i < nCount && i < 4; ++i) *fields[i] = r.Bytes(r.U8());
    return talk;
}

class ChatRoad : public RelationRoad {
public:
    explicit ChatRoad(const GalleryKitSetup& setup = GalleryKitSetup{}) : RelationRoad(setup) {
        GetDlgChatBar().Reset();
        Take();
    }
    ~ChatRoad() { GetDlgChatBar().Reset(); }

    CDlgChatBar& Bar() { return GetDlgChatBar(); }
    // The line typed into the empty input and sent with the send button.
    void Say(const std::string& gbk) {
        Bar().ClearInput();
        Kit().TypeInto(Bar(), CDlgChatBar::IDC_INPUT, gbk);
        Click(Bar(), CDlgChatBar::IDC_SEND);
    }
    // The private target typed as the player types it.
    void Target(const std::string& gbk) {
        Bar().SetTargetText("");
        Kit().TypeInto(Bar(), CDlgChatBar::IDC_TARGET, gbk);
    }
    std::vector<SentTalk> TakeTalks() {
        std::vector<SentTalk> out;
        for (const std::string& packet : TakeSent(1004)) out.push_back(ReadTalk(packet));
        return out;
    }
};

}  // namespace testkit
