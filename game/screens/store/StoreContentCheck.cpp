// Content check of the store's articles against the chooser's packets: buying an article must
// unlock a packet, and a packet that waits for a purchase must be sold, or the player pays for
// nothing or can never get the plant.
#include <map>
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ContentCheck.h"
#include "game/battle/seeds/SeedPacket.h"
#include "game/screens/store/StoreItem.h"

namespace vorn::game {

namespace {

constexpr const char* kStoreTemplate = "templates/ui/StoreUI.json";
constexpr const char* kChooserTemplate = "templates/ui/BattleHUD.json";

void CheckStoreArticles(ContentCheckContext& context) {
    std::string problem;
    Object* store = context.cache.Template(kStoreTemplate, &problem);
    Object* hud = context.cache.Template(kChooserTemplate, &problem);
    if (!store || !hud) return;  // the loader reports a template that does not load

    std::set<std::string> unlocked;
    for (const SeedPacket* packet : hud->GetComponentsInChildren<SeedPacket>(true))
        if (!packet->itemName.empty()) unlocked.insert(packet->itemName);

    std::map<std::string, const StoreItem*> sold;
    for (const StoreItem* item : store->GetComponentsInChildren<StoreItem>(true)) {
        const std::string& key = item->itemName;
        if (key.empty()) {
            context.faults.Add({kStoreTemplate, item->Owner().Name(), item->Type().name, "itemName",
                                "an article needs the key its purchase is stored under"});
        } else if (!sold.emplace(key, item).second) {
            context.faults.Add({kStoreTemplate, item->Owner().Name(), item->Type().name, "itemName",
                                "'" + key + "' is sold by two articles"});
        } else if (!unlocked.contains(key)) {
            context.faults.Add(
                {kStoreTemplate, item->Owner().Name(), item->Type().name, "itemName",
                 "'" + key + "' unlocks no packet in the seed chooser (" + kChooserTemplate + ")"});
        }
    }
    for (const SeedPacket* packet : hud->GetComponentsInChildren<SeedPacket>(true))
        if (!packet->itemName.empty() && !sold.contains(packet->itemName))
            context.faults.Add(
                {kChooserTemplate, packet->Owner().Name(), packet->Type().name, "itemName",
                 "'" + packet->itemName + "' is sold by no article of the store (" + kStoreTemplate + ")"});
}

const ContentCheckerRegistration s_StoreCheck("store articles and chooser packets", CheckStoreArticles);

}  // namespace

}  // namespace vorn::game
