// What the goods window tests share: the ids of the roles they deal with,
// the message types they read back and readers of those messages.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "items/Item.h"
#include "role/RoleId.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/trade/DlgItemBag.h"

namespace goodskit {

// The role the hero deals with (a keeper, a shop) and a player in view.
constexpr OBJID kKeeper = 2000001;
constexpr OBJID kPartner = 1000500;

constexpr uint16_t kMsgItem = 1009;
constexpr uint16_t kMsgStringAction = 1015;
constexpr uint16_t kMsgTrade = 1056;
constexpr uint16_t kMsgItem2043 = 2043;
constexpr uint16_t kMsgHeroData = 1045;
constexpr uint16_t kMsgAction = 1010;
constexpr uint16_t kMsgPackage = 1102;
constexpr uint16_t kMsgDataArray = 2036;

// An item message as the client sends it (type 1009, 22 bytes).
struct ItemRequest {
    uint32_t dwId;
    uint32_t dwValue;
    uint16_t usAction;
    uint16_t usAmount;  // the buy request's amount at 16
    uint8_t ucCurrency;  // the buy request's currency at 19
};

inline std::vector<ItemRequest> ItemRequests(const std::vector<std::string>& packets) {
    std::vector<ItemRequest> out;
    for (const std::string& packet : packets) {
        testkit::PacketReader r(packet);
        r.Seek(4);
        ItemRequest req{};
        req.dwId = r.U32();
        req.dwValue = r.U32();
        r.Seek(14);
        req.usAction = r.U16();
        req.usAmount = r.U16();
        r.Seek(19);
        req.ucCurrency = r.U8();
        out.push_back(req);
    }
    return out;
}

// An action message as the client sends it (type 1010, 28 bytes): the
// leading id, the two 16-bit values, the direction word, the data and the code.
struct ActionRequest {
    uint32_t dwId;
    uint16_t usX, usY, usDir;
    uint32_t dwData;
    uint16_t usAction;
    size_t uSize;
};

inline std::vector<ActionRequest> ActionRequests(const std::vector<std::string>& packets) {
    std::vector<ActionRequest> out;
    for (const std::string& packet : packets) {
        testkit::PacketReader r(packet);
        ActionRequest req{};
        r.Seek(4);
        req.dwId = r.U32();
        r.Seek(12);
        req.usX = r.U16();
        req.usY = r.U16();
        req.usDir = r.U16();
        r.Seek(20);
        req.dwData = r.U32();
        req.usAction = r.U16();
        req.uSize = packet.size();
        out.push_back(req);
    }
    return out;
}

// The server's list of a store: (item id, type id) records; action 0 starts
// the list, 3 adds to it (a message holds at most ten records).
inline std::string StoreList(uint8_t ucKind, const std::vector<std::pair<uint32_t, uint32_t>>& items,
                             uint8_t ucAction = 0) {
    testkit::PacketWriter w(kMsgPackage);
    w.U32(0).U8(ucAction).U8(ucKind).U16(0).U32(0).U16(static_cast<uint16_t>(items.size())).U16(0);
    for (const auto& item : items) w.U32(item.first).U32(item.second).U16(1).U16(1).Zeros(84);
    return w.Build();
}

// The server's answer that an item left a store.
inline std::string StoreRemoved(uint8_t ucKind, uint32_t idItem) {
    testkit::PacketWriter w(kMsgPackage);
    w.U32(0).U8(2).U8(ucKind).U16(0).U32(0).U32(idItem).Zeros(96);
    return w.Build();
}

// A store request as the client sends it: action, store kind, item id.
struct StoreRequest {
    uint8_t ucAction;
    uint8_t ucKind;
    uint32_t idItem;
};

inline std::vector<StoreRequest> StoreRequests(const std::vector<std::string>& packets) {
    std::vector<StoreRequest> out;
    for (const std::string& packet : packets) {
        testkit::PacketReader r(packet);
        r.Seek(8);
        StoreRequest req{};
        req.ucAction = r.U8();
        req.ucKind = r.U8();
        r.Seek(16);
        req.idItem = r.U32();
        out.push_back(req);
    }
    return out;
}

// The packets of a type the client sent since the last look; up to 30
// frames are let run for a message still in the client's send buffer.
inline std::vector<std::string> SentSoon(testkit::GalleryKit& kit, uint16_t usType) {
    std::vector<std::string> packets;
    for (int i = 0; i < 30 && packets.empty(); ++i) packets = kit.Sent(usType);
    return packets;
}

// The data-array requests of an action the client sent: the first two
// values of each (the item and the material of the crafting windows).
inline std::vector<std::vector<uint32_t>> DataArrays(const std::vector<std::string>& packets, uint8_t ucAction) {
    std::vector<std::vector<uint32_t>> out;
    for (const std::string& packet : packets) {
        testkit::PacketReader r(packet);
        r.Seek(4);
        if (r.U8() != ucAction) continue;
        r.Seek(8);
        const uint32_t a = r.U32();
        out.push_back({a, r.U32()});
    }
    return out;
}

// The bag item taken up and put down on a control of a window, as the
// player does it; FALSE when the bag does not show the item.
inline bool DropFromBag(testkit::GalleryKit& kit, const CItem& item, CJxDialog& dlg, int nCtrlId) {
    CDlgItemBag& bag = GetDlgItemBag();
    if (!bag.IsWindowVisible()) return false;
    bag.Refresh();
    int nCell = -1;
    for (int i = 0; i < CDlgItemBag::CELLS && nCell < 0; ++i)
        if (bag.Grid().IsGridUsed(i) && bag.Grid().GetCellKey(i) == item.GetID()) nCell = i;
    if (nCell < 0) return false;
    kit.ClickCtrlCell(bag, bag.Grid().GetCtrlID(), nCell);
    kit.RunFrames(2);
    RECT rc{0, 0, 0, 0};
    if (CJxCtrl* pCtrl = dlg.GetCtrl(nCtrlId)) pCtrl->GetWindowRect(&rc);
    kit.Shell().ClickAsApplication((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    kit.RunFrames(4);
    return true;
}

// The newest chat line, "" when none.
inline std::string LastLine() {
    const std::vector<std::string> lines = testkit::ChatLineTexts();
    return lines.empty() ? "" : lines.back();
}

}  // namespace goodskit
