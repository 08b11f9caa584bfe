#include "social/Tutor.h"

namespace {

class CTutor final : public ITutor {
public:
    int GetMemberAmount() override { return m_nMembers; }
    void SetMemberAmount(int nAmount) override { m_nMembers = nAmount; }

private:
    int m_nMembers = 0;
};

}  // namespace

ITutor* GetTutor() {
    static CTutor s_objTutor;
    return &s_objTutor;
}
