/*
 * Keeps one zero-filled record, created on first use, and returns it by reference.
 */
#include "creatures/PetDetail.h"

PetDetailRecord& GetViewedPetDetail() {
    static PetDetailRecord s_record{};
    return s_record;
}
