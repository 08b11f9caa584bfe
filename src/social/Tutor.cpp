#include "social/Tutor.h"

#include "hero/Hero.h"
#include "messages/MsgAction.h"
#include "messages/MsgCastle.h"

namespace {

constexpr int kTutorCastleRequest = 107;

class CTutor final : public ITutor {
public:
    int GetMemberAmount() override { return m_nMembers; }
    void SetMemberAmount(int nAmount) override { m_nMembers = nAmount; }
    void SetQueryFlag(int nFlag) override { m_nQueryFlag = nFlag; }
    int GetQueryFlag() override { return m_nQueryFlag; }
    void SendTutorQuery() override {
        if (m_nQueryFlag != 0) return;
        CMsgAction msg;
        if (msg.Create(g_objHero.GetID(), 0, 0, 0, actionQueryTutor, 0)) msg.Send();
    }
    void SendTutorAction107() override {
        CMsgCastle msg;
        if (msg.Create(kTutorCastleRequest, "")) msg.Send();
    }

private:
    int m_nMembers = 0;
    int m_nQueryFlag = 0;
};

}  // namespace

ITutor* GetTutor() {
    static CTutor s_objTutor;
    return &s_objTutor;
}
