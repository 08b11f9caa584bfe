// The tutor system as the level-up presentation asks about it.
#pragma once

class ITutor {
public:
    virtual ~ITutor() = default;
    // The number of member records.
    virtual int GetMemberAmount() = 0;
    virtual void SetMemberAmount(int nAmount) = 0;
};

ITutor* GetTutor();
