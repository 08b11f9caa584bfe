// Loading of the three data libraries as a whole. Each library loads itself
// from the client's home folder on first use; a reload (tests, tools, the
// reload command) reads the files again. Records and animations handed out
// before a reload stay valid.
#pragma once

namespace platform::data {

void ReloadGameDataSet();
void ReloadRoleData();
void ReloadClientData();
// All of the above.
void ReloadDataLibraries();

}  // namespace platform::data
