// Content check of adventure awards against the chooser's packets: a plant a level awards must
// open in the chooser on the level after it, and no other packet may open on an adventure
// level unless the store sells it, or a player would be handed plants no level gave.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentPaths.h"
#include "game/battle/seeds/SeedPacket.h"
#include "game/rules/levels/LevelAsset.h"

namespace vorn::game {

namespace {

constexpr const char* kChooserTemplate = "templates/ui/BattleHUD.json";
// Unlock levels from here on belong to acts whose levels are not made yet.
constexpr int kFirstUnmadeLevel = 10;

void CheckAwardPackets(ContentCheckContext& context) {
    std::string problem;
    Object* hud = context.cache.Template(kChooserTemplate, &problem);
    if (!hud) return;  // the loader reports a chooser that does not load

    std::map<std::string, const SeedPacket*> packets;
    for (const SeedPacket* packet : hud->GetComponentsInChildren<SeedPacket>(true))
        if (!packet->plant.Path().empty()) packets.emplace(packet->plant.Path(), packet);

    std::map<std::string, int> awardedBy;  // plant path → id of the level that awards it
    for (const char* folder : ContentCheck::kDataFolders)
        for (const std::string& path : ContentPaths::List(folder, ".json")) {
            auto* level = dynamic_cast<LevelAsset*>(context.cache.Data(path, &problem));
            if (!level || level->type != LevelType::kAdventure || level->winPlant.Path().empty()) continue;
            const std::string& plant = level->winPlant.Path();
            awardedBy[plant] = level->id;
            auto found = packets.find(plant);
            if (found == packets.end()) {
                context.faults.Add(
                    {path, "", level->Type().name, "winPlant",
                     "'" + plant + "' has no packet in the seed chooser (" + kChooserTemplate + ")"});
            } else if (found->second->unlockLevel != level->id + 1) {
                context.faults.Add({path, "", level->Type().name, "winPlant",
                                    "'" + plant +
                                        "' is awarded here, so its chooser packet must have unlockLevel " +
                                        std::to_string(level->id + 1) + ", not " +
                                        std::to_string(found->second->unlockLevel)});
            }
        }

    for (const auto& [plant, packet] : packets) {
        // Unlock level 0 is the deck a new player starts with.
        if (packet->unlockLevel <= 0 || packet->unlockLevel >= kFirstUnmadeLevel) continue;
        if (!packet->itemName.empty() || awardedBy.contains(plant)) continue;
        context.faults.Add({kChooserTemplate, packet->Owner().Name(), packet->Type().name, "unlockLevel",
                            "'" + plant + "' opens on adventure level " +
                                std::to_string(packet->unlockLevel) +
                                " but no level awards it and the store does not sell it"});
    }
}

const ContentCheckerRegistration s_AwardPacketCheck("adventure awards and chooser packets",
                                                    CheckAwardPackets);

}  // namespace

}  // namespace vorn::game
