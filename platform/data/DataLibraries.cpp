/*
 * Reloads the data libraries in a fixed order, running the two role data reloads as one step.
 */
#include "platform/data/DataLibraries.h"

#include "platform/data/RoleDataRows.h"

namespace platform::data {

void ReloadRoleData() {
    ReloadRoleDataOnly();
    ReloadRoleDataEx();
}

void ReloadDataLibraries() {
    ReloadGameDataSet();
    ReloadRoleData();
    ReloadClientData();
}

}  // namespace platform::data
