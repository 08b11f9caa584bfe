// The attribute record of a creature as the creature message 2050 carries
// it (92 bytes): one shared record for a creature the hero views, and a copy
// in each of the hero's own creatures.
#pragma once

#include "platform/core/Types.h"

struct PetDetailRecord {
    enum { SIZE = 92 };
    BYTE data[SIZE];
};

// The record of the creature the hero views.
PetDetailRecord& GetViewedPetDetail();
