// The tutor system: the member records the level-up presentation asks about,
// and the tutor query of world entry with the requests that go with it.
#pragma once

class ITutor {
public:
    virtual ~ITutor() = default;
    // The number of member records.
    virtual int GetMemberAmount() = 0;
    virtual void SetMemberAmount(int nAmount) = 0;
    // Set once the server answered the tutor query.
    virtual void SetQueryFlag(int nFlag) = 0;
    virtual int GetQueryFlag() = 0;
    // Sends the tutor query (action 9605) while the flag is clear.
    virtual void SendTutorQuery() = 0;
    // Sends the castle-message request 107.
    virtual void SendTutorAction107() = 0;
};

ITutor* GetTutor();
