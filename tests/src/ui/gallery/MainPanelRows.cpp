// Gallery rows of the main interface.
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/main/DlgMain.h"

GALLERY_ROW(CDlgMain, "the game starts and the server sends the quick bars: two skills on F1 and F2") {
    // The answer to the request for the settings texts: the item bar's, the skill bar's.
    kit.Receive(testkit::PacketWriter(1015).U32(0).U16(214).Strings({"", "1|0|1000|2|0-2|1|1001|2|0"}).Build());
    kit.RunFrames(2);
    return &GetDlgMain();
}
