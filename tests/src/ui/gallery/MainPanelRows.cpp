// Gallery rows of the main interface.
#include <initializer_list>
#include <utility>

#include "messages/MsgUserAttrib.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/main/DlgMain.h"

namespace {

// The server's attribute update of the hero: (kind, value) pairs.
std::string HeroAttributes(std::initializer_list<std::pair<uint32_t, uint32_t>> entries) {
    testkit::PacketWriter packet(1017);
    packet.U32(testkit::GalleryKit::HERO_ID).U32(static_cast<uint32_t>(entries.size()));
    for (const auto& entry : entries) packet.U32(entry.first).U32(entry.second);
    return packet.Build();
}

}  // namespace

GALLERY_ROW(CDlgMain, "the game starts, the server sends the quick bars (two skills on F1 and F2) and the hero's "
                      "experience, XP charge and battle power") {
    // The answer to the request for the settings texts: the item bar's, the skill bar's.
    kit.Receive(testkit::PacketWriter(1015).U32(0).U16(214).Strings({"", "1|0|1000|2|0-2|1|1001|2|0"}).Build());
    // Level 45 needs 243,280 experience; the hero has about two thirds of it
    // and 60 XP points (the third stage of the charge).
    kit.Receive(HeroAttributes({{_USERATTRIB_LEVEL, 45}, {_USERATTRIB_EXP, 162000}, {_USERATTRIB_EXP_HIGH, 0},
                                {_USERATTRIB_35, 60}}));
    // The charge is the hero's own: the next row's hero starts without it.
    kit.AtEnd([] { g_objHero.SetUserAttrib(_USERATTRIB_35, 0); });
    // The rise of the battle power plays for 1.5 s over the button; the panel
    // is shown once it has settled on the new power's digits.
    kit.RunFrames(90);
    return &GetDlgMain();
}
