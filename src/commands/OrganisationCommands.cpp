// The organisation windows' command bodies, one file per window family; this
// file registers them all.
#include "commands/CommandTable.h"

// Declared here instead of through headers, so each signature must match its definition in the
// family's own file.
void RegisterNoticeCommandBodies(CCommandTable& table);
void RegisterFameHallCommandBodies(CCommandTable& table);
void RegisterCorpsWarCommandBodies(CCommandTable& table);
void RegisterTerritoryCommandBodies(CCommandTable& table);
void RegisterCastleWindowCommandBodies(CCommandTable& table);
void RegisterTotemCommandBodies(CCommandTable& table);
void RegisterCorpsWindowCommandBodies(CCommandTable& table);

// A new window family needs both a declaration above and a call here, or this function leaves its
// commands without a body.
void RegisterOrganisationCommandBodies(CCommandTable& table) {
    RegisterNoticeCommandBodies(table);
    RegisterFameHallCommandBodies(table);
    RegisterCorpsWarCommandBodies(table);
    RegisterTerritoryCommandBodies(table);
    RegisterCastleWindowCommandBodies(table);
    RegisterTotemCommandBodies(table);
    RegisterCorpsWindowCommandBodies(table);
}
