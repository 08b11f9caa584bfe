#include "map/ShowList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "map/2DMapTerrainObj.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"

namespace {

// The order as the layer first built it, one entry at a time, kept here to
// hold the list to it: a scan of every entry with a walk forward from every
// entry behind the object and a walk back from the first in front of it.
size_t ReferencePlace(const std::vector<CShowList::Key>& list, const CShowList::Key& o) {
    const long long nDepth = static_cast<long long>(o.x) + o.y;
    const int n = static_cast<int>(list.size());
    auto depthAt = [&list](int j) { return static_cast<long long>(list[j].x) + list[j].y; };
    int nAfter = -1;
    for (int i = 0; i < n; ++i) {
        const CShowList::Key& c = list[i];
        bool bBefore = false, bScan = false;
        if (!(o.x - o.w + 1 > c.x) && !(c.x - c.w + 1 > o.x)) {
            (o.y < c.y ? bBefore : bScan) = true;
        } else if (!(o.y - o.h + 1 > c.y) && !(c.y - c.h + 1 > o.y)) {
            (o.x < c.x ? bBefore : bScan) = true;
        }
        if (!bBefore && !bScan) continue;
        const long long nDepthC = depthAt(i);
        if (bBefore) {
            int k = i;
            for (int j = i - 1; j >= 0; --j) {
                const long long d = depthAt(j);
                if (d != nDepthC && nDepth >= d) break;
                if (j <= nAfter) break;
                if (o.nOrder > c.nOrder) break;
                k = j;
            }
            return static_cast<size_t>(k);
        }
        nAfter = i;
        for (int j = i + 1; j < n; ++j) {
            const long long d = depthAt(j);
            if (d == nDepthC)
                nAfter = j;
            else if (nDepth <= d)
                break;
            else if (o.nOrder < c.nOrder)
                break;
            else
                nAfter = j;
        }
    }
    if (nAfter >= 0) return static_cast<size_t>(nAfter) + 1;
    size_t nAt = 0;
    while (nAt < list.size() && !(depthAt(static_cast<int>(nAt)) > nDepth)) ++nAt;
    return nAt;
}

// Lists grown object by object on crowded grids (every entry shares spans
// with many others), with footprints, order values, negative cells and
// terrain parts, and objects taken out on the way: each place must be the
// reference's, the drawing order and the parts' order the reference's,
// whatever the list's length, with the wide steps and one entry at a time.
void GrowListsAsTheReference(bool bWide) {
    CShowList::UseWideSteps(bWide);
    struct Grid {
        int nSide;
        int nMaxFoot;
        int nOrders;
        int nObjects;
    } grids[] = {{4, 1, 1, 200}, {12, 1, 3, 300}, {40, 1, 1, 500}, {20, 4, 3, 300}, {8, 3, 2, 120}};
    std::mt19937 rng(76);
    for (const Grid& g : grids) {
        for (int nRound = 0; nRound < 20; ++nRound) {
            CShowList list;
            std::vector<CShowList::Key> reference;
            std::vector<CMapObj*> referenceObjs;
            std::vector<bool> referenceParts;
            auto partsOfReference = [&] {
                std::vector<CMapObj*> parts;
                for (size_t j = 0; j < referenceObjs.size(); ++j)
                    if (referenceParts[j]) parts.push_back(referenceObjs[j]);
                return parts;
            };
            std::vector<int> objs(static_cast<size_t>(g.nObjects));
            for (int i = 0; i < g.nObjects; ++i) {
                const CShowList::Key key{static_cast<int>(rng() % g.nSide) - 2, static_cast<int>(rng() % g.nSide) - 2,
                                         1 + static_cast<int>(rng() % g.nMaxFoot),
                                         1 + static_cast<int>(rng() % g.nMaxFoot), static_cast<int>(rng() % g.nOrders)};
                const size_t nExpected = ReferencePlace(reference, key);
                ASSERT_EQ(list.FindPlace(key), nExpected) << "side " << g.nSide << " round " << nRound << " object " << i;
                CMapObj* pObj = reinterpret_cast<CMapObj*>(&objs[static_cast<size_t>(i)]);
                const bool bPart = rng() % 5 == 0;
                list.Add(pObj, key, bPart);
                reference.insert(reference.begin() + static_cast<long>(nExpected), key);
                referenceObjs.insert(referenceObjs.begin() + static_cast<long>(nExpected), pObj);
                referenceParts.insert(referenceParts.begin() + static_cast<long>(nExpected), bPart);
                // Now and then an object leaves (a hidden or released one).
                if (i % 7 == 6) {
                    const size_t nGone = rng() % referenceObjs.size();
                    list.remove(referenceObjs[nGone]);
                    reference.erase(reference.begin() + static_cast<long>(nGone));
                    referenceObjs.erase(referenceObjs.begin() + static_cast<long>(nGone));
                    referenceParts.erase(referenceParts.begin() + static_cast<long>(nGone));
                }
                // The parts as a frame's later objects ask for them.
                if (i % 13 == 0) {
                    ASSERT_EQ(list.Parts(), partsOfReference()) << "object " << i;
                }
            }
            ASSERT_EQ(list.size(), reference.size());
            ASSERT_EQ(list.Objs(), referenceObjs) << "side " << g.nSide << " round " << nRound;
            ASSERT_EQ(list.Parts(), partsOfReference()) << "side " << g.nSide << " round " << nRound;
            ASSERT_EQ(list.GetPartAmount(), static_cast<int>(list.Parts().size()));
        }
    }
}

TEST(ShowListTest, EveryPlaceIsTheOneTheEntryByEntryScanGives) {
    for (const bool bWide : {true, false}) {
        SCOPED_TRACE(bWide ? "wide steps" : "one entry at a time");
        GrowListsAsTheReference(bWide);
    }
    CShowList::UseWideSteps(true);
}

// One list cleared and filled again frame after frame, as the layer keeps
// it: frames of very different lengths (the list outgrows its blocks in the
// middle of a frame and joins them at the next clear), some with huge cells
// and terrain parts, objects taken out on the way. Nothing a frame leaves in
// the reused blocks may show in the next: every place, the order and the
// parts stay the reference's.
TEST(ShowListTest, AListReusedFrameAfterFrameAnswersAsAFreshOne) {
    CShowList list;
    std::mt19937 rng(7601);
    std::vector<int> objs(1600);
    struct Frame {
        int nObjects;
        bool bHugeCells;
        int nParts;  // per cent
    } frames[] = {{40, false, 0}, {900, true, 0}, {10, false, 0}, {1500, false, 0},
                  {0, false, 0},  {300, true, 25}, {12, false, 50}, {1200, false, 1}};
    for (const Frame& f : frames) {
        list.clear();
        ASSERT_TRUE(list.empty());
        ASSERT_EQ(list.GetPartAmount(), 0);
        ASSERT_TRUE(list.Parts().empty());
        std::vector<CShowList::Key> reference;
        std::vector<CMapObj*> referenceObjs;
        std::vector<bool> referencePartMarks;
        auto partsOfReference = [&] {
            std::vector<CMapObj*> parts;
            for (size_t j = 0; j < referenceObjs.size(); ++j)
                if (referencePartMarks[j]) parts.push_back(referenceObjs[j]);
            return parts;
        };
        for (int i = 0; i < f.nObjects; ++i) {
            const int nBase = f.bHugeCells && i % 3 == 0 ? (1 << 30) : 0;
            const CShowList::Key key{nBase + static_cast<int>(rng() % 30), static_cast<int>(rng() % 30),
                                     1 + static_cast<int>(rng() % 2), 1, static_cast<int>(rng() % 2)};
            const size_t nExpected = ReferencePlace(reference, key);
            ASSERT_EQ(list.FindPlace(key), nExpected) << "frame of " << f.nObjects << ", object " << i;
            CMapObj* pObj = reinterpret_cast<CMapObj*>(&objs[static_cast<size_t>(i)]);
            const bool bPart = f.nParts != 0 && static_cast<int>(rng() % 100) < f.nParts;
            list.Add(pObj, key, bPart);
            reference.insert(reference.begin() + static_cast<long>(nExpected), key);
            referenceObjs.insert(referenceObjs.begin() + static_cast<long>(nExpected), pObj);
            referencePartMarks.insert(referencePartMarks.begin() + static_cast<long>(nExpected), bPart);
            if (i % 11 == 10) {
                const size_t nGone = rng() % referenceObjs.size();
                list.remove(referenceObjs[nGone]);
                reference.erase(reference.begin() + static_cast<long>(nGone));
                referenceObjs.erase(referenceObjs.begin() + static_cast<long>(nGone));
                referencePartMarks.erase(referencePartMarks.begin() + static_cast<long>(nGone));
            }
            if (i % 13 == 0) {
                ASSERT_EQ(list.Parts(), partsOfReference()) << "frame of " << f.nObjects << ", object " << i;
            }
        }
        ASSERT_EQ(list.Objs(), referenceObjs) << "frame of " << f.nObjects;
        ASSERT_EQ(list.Parts(), partsOfReference()) << "frame of " << f.nObjects;
        ASSERT_EQ(list.GetPartAmount(), static_cast<int>(partsOfReference().size()));
    }
}

// A map object with the order value and top switch the layer reads.
class OrderedMapObj : public C2DMapObj {
public:
    OrderedMapObj(int nType, int x, int y, int nOrder, int nTop) : m_nOrder(nOrder), m_nTop(nTop) {
        m_nObjType = nType;
        SetPos(x, y);
    }
    int GetObjType() override { return m_nObjType; }
    int MapObjOp14() override { return m_nOrder; }
    int GetIntValue() override { return m_nTop; }
    void Release() override {}

private:
    int m_nOrder;
    int m_nTop;
};

// Frames of roles, items and terrain parts added to the interactive layer
// in random order: each object goes onto the first part of its list whose
// footprint holds its cell, or into the place the entry-by-entry scan gives,
// in the top list or the other as its switch says.
TEST(ShowListTest, TheLayersListsAreTheEntryByEntryScansWithTheirParts) {
    CGameMap map;
    map.SetMapSize(60, 60);
    CInteractiveLayer* pLayer = map.GetInteractiveLayer();
    std::mt19937 rng(761);
    for (const int nSide : {10, 30}) {
        for (int nRound = 0; nRound < 12; ++nRound) {
            std::vector<std::unique_ptr<C2DMapObj>> objs;
            for (int i = 0; i < 250; ++i) {
                const int x = static_cast<int>(rng() % nSide), y = static_cast<int>(rng() % nSide);
                if (rng() % 6 == 0) {
                    auto pPart = std::make_unique<C2DMapTerrainPart>();
                    pPart->SetPos(x, y);
                    pPart->SetBase(1 + static_cast<int>(rng() % 3), 1 + static_cast<int>(rng() % 3));
                    objs.push_back(std::move(pPart));
                } else {
                    objs.push_back(std::make_unique<OrderedMapObj>(rng() % 2 ? 7 : 5, x, y, static_cast<int>(rng() % 3),
                                                               rng() % 10 == 0 ? 1 : 0));
                }
            }
            pLayer->ClearShowLists();
            // The reference lists: objects and their keys, a part mark each.
            struct RefList {
                std::vector<CMapObj*> objs;
                std::vector<CShowList::Key> keys;
            } ref[2];
            std::vector<std::pair<CMapObj*, C2DMapTerrainPart*>> attached;
            for (auto& pObj : objs) {
                pLayer->AddShowObj(pObj.get());
                RefList& list = ref[pObj->GetIntValue() ? 1 : 0];
                CMyPos cell{0, 0};
                pObj->GetPos(&cell);
                C2DMapTerrainPart* pOn = nullptr;
                if (pObj->GetObjType() != MAP_TERRAIN_PART) {
                    for (CMapObj* q : list.objs) {
                        auto* pPart = dynamic_cast<C2DMapTerrainPart*>(q);
                        if (pPart && pPart->IsInFootprint(cell)) {
                            pOn = pPart;
                            break;
                        }
                    }
                }
                if (pOn) {
                    attached.emplace_back(pObj.get(), pOn);
                    continue;
                }
                const CMySize size = CGameMap::GetFootprint(pObj.get());
                const CShowList::Key key{cell.x, cell.y, size.iWidth, size.iHeight, pObj->MapObjOp14()};
                const size_t nAt = ReferencePlace(list.keys, key);
                list.keys.insert(list.keys.begin() + static_cast<long>(nAt), key);
                list.objs.insert(list.objs.begin() + static_cast<long>(nAt), pObj.get());
            }
            SCOPED_TRACE(testing::Message() << "side " << nSide << " round " << nRound);
            ASSERT_EQ(pLayer->GetShowList(), ref[0].objs);
            ASSERT_EQ(pLayer->GetShowTopList(), ref[1].objs);
            size_t nOnParts = 0;
            for (auto& pObj : objs)
                if (auto* pPart = dynamic_cast<C2DMapTerrainPart*>(pObj.get())) nOnParts += pPart->GetAttached().size();
            ASSERT_EQ(nOnParts, attached.size());
            for (const auto& [pObj, pPart] : attached) {
                const auto& on = pPart->GetAttached();
                ASSERT_NE(std::find(on.begin(), on.end(), pObj), on.end());
            }
            pLayer->ClearShowLists();
        }
    }
}

TEST(ShowListTest, RemovalTakesEveryEntryOfTheObjectAndItsPartMark) {
    CShowList list;
    int a = 0, b = 0;
    CMapObj* pA = reinterpret_cast<CMapObj*>(&a);
    CMapObj* pB = reinterpret_cast<CMapObj*>(&b);
    list.insert(0, pA, CShowList::Key{1, 1, 1, 1, 0}, true);
    list.insert(1, pB, CShowList::Key{2, 2, 1, 1, 0}, false);
    list.insert(2, pA, CShowList::Key{3, 3, 1, 1, 0}, true);
    EXPECT_EQ(list.GetPartAmount(), 2);
    list.remove(pA);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.Objs(), std::vector<CMapObj*>{pB});
    EXPECT_EQ(list.GetPartAmount(), 0);
    // What the removed entries were does not steer later places: the list
    // answers as one that only ever held the other object.
    CShowList fresh;
    fresh.insert(0, pB, CShowList::Key{2, 2, 1, 1, 0}, false);
    const CShowList::Key key{3, 3, 1, 1, 0};
    EXPECT_EQ(list.FindPlace(key), fresh.FindPlace(key));
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.FindPlace(key), 0u);
}

}  // namespace
