#pragma once

// The skin shop on the screen fixture: a skin table of the test's own rows,
// the player's coins, owned, unlocked and worn skins, the gate server's
// answers to buying and wearing, and reading the grid back in order.

#include "ScreenFixture.h"

#include "data/DataCenter.h"
#include "screens/lobby/GUI_ExteriorShopItem.h"
#include "screens/lobby/GUI_ExteriorShopUI.h"
#include "ui/GUI_GridLayoutGroupHelper.h"
#include "ui/GUI_ScrollItem.h"

#include "PbCommon/PbCommon.pb.h"
#include "gateproto/gateproto.pb.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace shoptest {

// One row of the skin table (the columns the shop reads; no effects).
struct Skin {
    int id = 0;
    int type = 1;
    int cost = 100;
    int unlockType = 0;
    int unlockValue = 0;
    std::string skinParam;
    std::string name = "皮肤";
    std::string icon = "Skin_Body_Bear";
    std::string intentIcon = "Intent_FlySpeed";
    int showIntentIcon = 0;
    std::string effectDescription = "效果";
    std::string detailDescription = "详细";
};

class ShopFixture : public screentest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        DataCenter::sessionId = "shop-session";
    }

    // Replaces the skin table and starts the store afresh on it.
    void WriteSkins(const std::vector<Skin>& skins)
    {
        std::string csv = "Id,Type,Cost,UnlockType,UnlockValue,EffectType1,EffectValue1,SkinParam,Name,Icon,"
                          "IntentIcon,ShowIntentIcon,EffectDescription,DetailDescription\n"
                          "id,type,cost,unlock,value,effect,amount,param,name,icon,intent,show,effect,detail\n";
        for (const Skin& s : skins)
            csv += std::to_string(s.id) + "," + std::to_string(s.type) + "," + std::to_string(s.cost) + "," +
                   std::to_string(s.unlockType) + "," + std::to_string(s.unlockValue) + ",0,0," + s.skinParam + "," +
                   s.name + "," + s.icon + "," + s.intentIcon + "," + std::to_string(s.showIntentIcon) + "," +
                   s.effectDescription + "," + s.detailDescription + "\n";
        WriteTable("Configs/Csv/B_csv/b_skin_template", csv);
        // The loader keeps the text it read last until nothing else holds it.
        Engine::Resources::UnloadUnusedAssets();
        const std::string session = DataCenter::sessionId;
        DataCenter::ClearStore();
        DataCenter::sessionId = session;
    }

    static void Own(std::initializer_list<std::uint32_t> ids)
    {
        for (std::uint32_t id : ids)
            DataCenter::ExteriorData().AddExterior(id);
    }
    static void Unlock(std::initializer_list<std::uint32_t> ids)
    {
        for (std::uint32_t id : ids)
            DataCenter::ExteriorData().UnlockExterior(id);
    }
    static void Wear(PbCommon::ESkinType type, std::uint32_t id) { DataCenter::MetaData().SetExterior(type, id); }

    GUI_ExteriorShopUI* OpenShop()
    {
        auto* shop = Windows().ShowWindowWithName<GUI_ExteriorShopUI>("ExteriorShopUI");
        Frame(2);
        return shop;
    }

    // The skin ids of the grid, in its order.
    static std::vector<int> Listed(const GUI_ExteriorShopUI& shop)
    {
        std::vector<int> ids;
        for (GUI_ScrollItem* slot : shop.GridHelper->ScrollItems())
            ids.push_back(slot->LogicIndex());
        return ids;
    }
    // The entry that shows the skin, none when no slot shows it.
    static GUI_ExteriorShopItem* Entry(const GUI_ExteriorShopUI& shop, int id)
    {
        for (GUI_ScrollItem* slot : shop.GridHelper->ScrollItems())
            if (auto* item = dynamic_cast<GUI_ExteriorShopItem*>(slot->LogicObject()))
                if (item->ExteriorConfig() && item->ExteriorConfig()->Id == id)
                    return item;
        return nullptr;
    }

    // The gate server's successful answers, as the network pump hands them on.
    static void BuyAnswer(std::uint32_t id, std::uint16_t result = 0)
    {
        auto request = std::make_shared<gateproto::BuySkinReq>();
        request->set_skin_id(id);
        Dispatch(544, std::make_shared<gateproto::BuySkinRsp>(), request, result);
    }
    static void WearAnswer(std::uint32_t id, std::uint16_t result = 0)
    {
        auto request = std::make_shared<gateproto::ChangeSkinReq>();
        request->set_skin_id(id);
        Dispatch(542, std::make_shared<gateproto::ChangeSkinRsp>(), request, result);
    }

    // Which side of the entry's tip couple shows: "description", "detail" or "".
    static std::string TipShown(const GUI_ExteriorShopItem& item)
    {
        const bool description = item.TipCouple.NegativeSide->ActiveInHierarchy();
        const bool detail = item.TipCouple.PositiveSide->ActiveInHierarchy();
        if (description && detail)
            return "both";
        return description ? "description" : detail ? "detail" : "";
    }
    static bool Showing(const Engine::Ref<Engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }

    // The screen points of the lower-left and upper-right corners of the
    // component's rectangle.
    struct ScreenBox {
        Engine::Vector2 min, max;
    };
    static ScreenBox ScreenBoxOf(const Engine::Component& component)
    {
        const auto* rect = component.gameObject()->GetComponent<Engine::RectTransform>();
        auto* canvas = component.gameObject()->GetComponentInParent<Engine::Canvas>();
        Engine::Canvas* rootCanvas = canvas != nullptr ? canvas->RootCanvas() : nullptr;
        const Engine::Camera* camera = rootCanvas != nullptr ? rootCanvas->WorldCamera.Get() : nullptr;
        const auto corners = rect->GetWorldCorners();
        const Engine::Vector2 a = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        const Engine::Vector2 b = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }
};

} // namespace shoptest
