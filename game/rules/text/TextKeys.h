#pragma once
// Every key of the string table that the game's code shows, in one place. The texts are in
// content/text/strings.json; a key's number is how many values its text takes ({0}, {1}, …).
#include "game/rules/text/TextKey.h"

namespace vorn::game::texts {

// The answers of a confirmation question unless its asker names others.
inline const TextKey<> kDialogOk{"dialog.ok"};
inline const TextKey<> kDialogCancel{"dialog.cancel"};

// Creature names that rules single out: the zombie an immunity aura leaves alone.
inline const TextKey<> kCreatureChocolateZombie{"creature.chocolate_zombie"};

// The battle HUD's titles: the level's zombie level, and whose house it is.
inline const TextKey<1> kHudZombieLevel{"hud.zombie_level"};
inline const TextKey<1> kHudYourHouse{"hud.your_house"};

// The seed chooser's questions before the battle ({0} a base plant's or a plant's name, {1} the
// plant that needs the base), their title, and a packet's tooltip ({0} name, {1} price, {2}
// cooldown in seconds).
inline const TextKey<> kSeedsEnsureTitle{"seeds.ensure_title"};
inline const TextKey<> kSeedsNoSunProducer{"seeds.no_sun_producer"};
inline const TextKey<2> kSeedsNoBasePlant{"seeds.no_base_plant"};
inline const TextKey<> kSeedsNoWaterPlant{"seeds.no_water_plant"};
inline const TextKey<1> kSeedsWaterWithoutPool{"seeds.water_without_pool"};
inline const TextKey<> kSeedsNoFlowerPot{"seeds.no_flower_pot"};
inline const TextKey<3> kSeedsTooltip{"seeds.tooltip"};
inline const TextKey<2> kSeedsTooltipNoCooldown{"seeds.tooltip_no_cooldown"};

// The game menu's link: no browser could be opened ({0} is the help page's file), or the
// address is not one the menu may open.
inline const TextKey<1> kMenuNoBrowser{"menu.no_browser"};
inline const TextKey<> kMenuLinkRefused{"menu.link_refused"};

// The profile screens' refusals and notices; {0} is a player's name in quotation marks.
inline const TextKey<> kProfileNoPlayer{"profile.no_player"};
inline const TextKey<> kProfileNoCurrent{"profile.no_current"};
inline const TextKey<> kProfileNameEmpty{"profile.name_empty"};
inline const TextKey<> kProfileNameDash{"profile.name_dash"};
inline const TextKey<> kProfileNameUnreadable{"profile.name_unreadable"};
inline const TextKey<> kProfileNameTooLong{"profile.name_too_long"};
inline const TextKey<> kProfileNameBlank{"profile.name_blank"};
inline const TextKey<> kProfileNameControl{"profile.name_control"};
inline const TextKey<1> kProfileTakenBack{"profile.taken_back"};
inline const TextKey<1> kProfileListRebuilt{"profile.list_rebuilt"};
inline const TextKey<1> kProfileNameTaken{"profile.name_taken"};
inline const TextKey<1> kProfileFileTaken{"profile.file_taken"};
inline const TextKey<1> kProfileNotFound{"profile.not_found"};
inline const TextKey<1> kProfileFileMissing{"profile.file_missing"};
inline const TextKey<1> kProfileFileDamaged{"profile.file_damaged"};
inline const TextKey<1> kProfileFileRestored{"profile.file_restored"};
inline const TextKey<1> kProfileTalentDamaged{"profile.talent_damaged"};
inline const TextKey<1> kProfileTalentRestored{"profile.talent_restored"};
// A failed save: {0} is the name in quotation marks, {1} the cause (one of save.cause.*).
inline const TextKey<2> kProfileSaveFailed{"profile.save_failed"};
inline const TextKey<2> kProfileTalentSaveFailed{"profile.talent_save_failed"};
inline const TextKey<> kSaveCauseNoSpace{"save.cause.no_space"};
inline const TextKey<> kSaveCausePermission{"save.cause.permission"};
inline const TextKey<> kSaveCauseReadOnly{"save.cause.read_only"};
inline const TextKey<> kSaveCauseInTheWay{"save.cause.in_the_way"};
inline const TextKey<> kSaveCauseLinkRefused{"save.cause.link_refused"};
inline const TextKey<> kSaveCauseDevice{"save.cause.device"};
inline const TextKey<> kSaveCauseOther{"save.cause.other"};
inline const TextKey<1> kProfileDeleteFailed{"profile.delete_failed"};
inline const TextKey<> kProfileListSaveFailed{"profile.list_save_failed"};

// The talent panel: one label per bonus line (per element where the bonus has one per element),
// the special talents' lines, and the panel of a tree without points.
inline const TextKey<> kTalentNone{"talent.none"};
inline const TextKey<> kTalentDamagePhysical{"talent.damage.physical"};
inline const TextKey<> kTalentDamageFire{"talent.damage.fire"};
inline const TextKey<> kTalentDamageCold{"talent.damage.cold"};
inline const TextKey<> kTalentDamageLightning{"talent.damage.lightning"};
inline const TextKey<> kTalentDamagePoison{"talent.damage.poison"};
inline const TextKey<> kTalentDamageMagic{"talent.damage.magic"};
inline const TextKey<> kTalentProjectileDamage{"talent.projectile_damage"};
inline const TextKey<> kTalentProjectileDamagePhysical{"talent.projectile_damage.physical"};
inline const TextKey<> kTalentProjectileDamageMagic{"talent.projectile_damage.magic"};
inline const TextKey<> kTalentCloseDamage{"talent.close_damage"};
inline const TextKey<> kTalentCloseDamagePhysical{"talent.close_damage.physical"};
inline const TextKey<> kTalentCloseDamageMagic{"talent.close_damage.magic"};
inline const TextKey<> kTalentExplodeDamage{"talent.explode_damage"};
inline const TextKey<> kTalentShooterDamage{"talent.shooter_damage"};
inline const TextKey<> kTalentPitcherDamage{"talent.pitcher_damage"};
inline const TextKey<> kTalentPeaDamage{"talent.pea_damage"};
inline const TextKey<> kTalentMushroomDamage{"talent.mushroom_damage"};
inline const TextKey<> kTalentLawnmowerDamage{"talent.lawnmower_damage"};
inline const TextKey<> kTalentFriendZombieDamage{"talent.friend_zombie_damage"};
inline const TextKey<> kTalentFriendZombieDamagePhysical{"talent.friend_zombie_damage.physical"};
inline const TextKey<> kTalentFriendZombieDamageFire{"talent.friend_zombie_damage.fire"};
inline const TextKey<> kTalentFriendZombieDamageCold{"talent.friend_zombie_damage.cold"};
inline const TextKey<> kTalentFriendZombieDamageLightning{"talent.friend_zombie_damage.lightning"};
inline const TextKey<> kTalentFriendZombieDamagePoison{"talent.friend_zombie_damage.poison"};
inline const TextKey<> kTalentFriendZombieDamageMagic{"talent.friend_zombie_damage.magic"};
inline const TextKey<> kTalentHealth{"talent.health"};
inline const TextKey<> kTalentNutHealth{"talent.nut_health"};
inline const TextKey<> kTalentCloseHealth{"talent.close_health"};
inline const TextKey<> kTalentFriendZombieHealth{"talent.friend_zombie_health"};
inline const TextKey<> kTalentResistancePhysical{"talent.resistance.physical"};
inline const TextKey<> kTalentResistanceFire{"talent.resistance.fire"};
inline const TextKey<> kTalentResistanceCold{"talent.resistance.cold"};
inline const TextKey<> kTalentResistanceLightning{"talent.resistance.lightning"};
inline const TextKey<> kTalentResistancePoison{"talent.resistance.poison"};
inline const TextKey<> kTalentHealingSpeed{"talent.healing_speed"};
inline const TextKey<> kTalentSunProduceSpeed{"talent.sun_produce_speed"};
inline const TextKey<> kTalentCooldown{"talent.cooldown"};
inline const TextKey<> kTalentInitialCooldown{"talent.initial_cooldown"};
inline const TextKey<> kTalentDoubleAttack{"talent.double_attack"};
inline const TextKey<> kTalentSlowTime{"talent.slow_time"};
inline const TextKey<> kTalentPoisoningTime{"talent.poisoning_time"};
inline const TextKey<> kTalentExtraSun{"talent.extra_sun"};
inline const TextKey<> kTalentSunRecovery{"talent.sun_recovery"};
inline const TextKey<> kTalentProjectileSpeed{"talent.projectile_speed"};
inline const TextKey<> kTalentSpecialSteadyPea{"talent.special.steady_pea"};
inline const TextKey<> kTalentSpecialRevengeNut{"talent.special.revenge_nut"};
inline const TextKey<> kTalentSpecialSpore{"talent.special.spore"};
inline const TextKey<> kTalentSpecialBurningSun{"talent.special.burning_sun"};
inline const TextKey<> kTalentSpecialStunGrenade{"talent.special.stun_grenade"};
inline const TextKey<> kTalentSpecialSolarLawnmower{"talent.special.solar_lawnmower"};

// Planting refusals (once per run on the message line). {0} is the plant's name; in
// plant.only_on_base {1} is the plant it must go on, in plant.only_on_ground {1} the ground's
// name (plant.ground_water, plant.ground_hard), in plant.not_on_obstacle {0} is the obstacle's tag.
inline const TextKey<2> kPlantOnlyOnBase{"plant.only_on_base"};
inline const TextKey<> kPlantOverlap{"plant.overlap"};
inline const TextKey<> kPlantNotHere{"plant.not_here"};
inline const TextKey<1> kPlantNotOnObstacle{"plant.not_on_obstacle"};
inline const TextKey<2> kPlantOnlyOnGround{"plant.only_on_ground"};
inline const TextKey<> kPlantGroundWater{"plant.ground_water"};
inline const TextKey<> kPlantGroundHard{"plant.ground_hard"};
inline const TextKey<> kPlantNeedLilypad{"plant.need_lilypad"};
inline const TextKey<> kPlantNeedFlowerPot{"plant.need_flower_pot"};
inline const TextKey<1> kPlantTakeRoot{"plant.take_root"};
inline const TextKey<> kPlantOnIceRink{"plant.on_ice_rink"};
inline const TextKey<> kPlantFlowerPotHardGround{"plant.flower_pot_hard_ground"};
inline const TextKey<1> kPlantMineWater{"plant.mine_water"};
inline const TextKey<> kPlantChooseAPlant{"plant.choose_a_plant"};
inline const TextKey<> kPlantLilypadWater{"plant.lilypad_water"};
// The lily pad's name, which the water plants that replace it look for; and the refusal of one
// round a plant already standing on the pad (without the usual exclamation mark).
inline const TextKey<> kPlantLilypadName{"plant.lilypad_name"};
inline const TextKey<> kPlantOverlapOnPad{"plant.overlap_on_pad"};
// A sun-paid bite refused for want of sun.
inline const TextKey<> kPlantNotEnoughSun{"plant.not_enough_sun"};
// The main screen, the profile dialog, the level screens and the award scene. {0} is a name (a
// profile's, or the locked button's), a version or a number.
inline const TextKey<1> kMainVersion{"screens.version"};
inline const TextKey<> kMainNewUser{"screens.new_user"};
inline const TextKey<> kMainEnterName{"screens.enter_name"};
inline const TextKey<> kMainRenameUser{"screens.rename_user"};
inline const TextKey<> kMainExistsTitle{"screens.exists_title"};
inline const TextKey<1> kMainExists{"screens.exists"};
inline const TextKey<> kMainDeleteTitle{"screens.delete_title"};
inline const TextKey<1> kMainDelete{"screens.delete"};
inline const TextKey<> kMainHint{"screens.hint"};
inline const TextKey<> kMainTrophy{"screens.trophy"};
inline const TextKey<> kMainLockedTitle{"screens.locked_title"};
inline const TextKey<1> kMainLocked{"screens.locked"};
inline const TextKey<> kMainQuitTitle{"screens.quit_title"};
inline const TextKey<> kMainQuit{"screens.quit"};
inline const TextKey<> kLevelsComingSoon{"screens.coming_soon"};
inline const TextKey<> kLevelsMinigameLocked{"screens.minigame_locked"};
inline const TextKey<> kLevelsChallengeAdventure{"screens.challenge_adventure"};
inline const TextKey<> kLevelsChallengePrevious{"screens.challenge_previous"};
inline const TextKey<1> kLevelsFloors{"screens.floors"};
inline const TextKey<> kAwardTalentTitle{"screens.award_talent_title"};
inline const TextKey<> kAwardTalentName{"screens.award_talent_name"};
inline const TextKey<> kAwardTalentDescription{"screens.award_talent_description"};

// Money, the store and the daily reward.
inline const TextKey<> kMoneyTitle{"money.title"};
inline const TextKey<> kMoneyRewardTaken{"money.reward_taken"};
inline const TextKey<> kStoreNoCoins{"store.no_coins"};
inline const TextKey<> kStoreNoDiamonds{"store.no_diamonds"};
inline const TextKey<1> kStoreEnsureBuy{"store.ensure_buy"};
inline const TextKey<> kStoreBought{"store.bought"};

// A generated survival floor's name after its course's name ({0} the floor).
inline const TextKey<1> kSurvivalFloorName{"survival.floor_name"};
// The almanacs.
inline const TextKey<1> kAlmanacPrice{"almanac.price"};
inline const TextKey<1> kAlmanacCooldown{"almanac.cooldown"};
inline const TextKey<1> kAlmanacTags{"almanac.tags"};
inline const TextKey<> kAlmanacTagSeparator{"almanac.tag_separator"};
inline const TextKey<> kAlmanacTagProjectile{"almanac.tag.projectile"};
inline const TextKey<> kAlmanacTagCloseBat{"almanac.tag.close_bat"};
inline const TextKey<> kAlmanacTagShooter{"almanac.tag.shooter"};
inline const TextKey<> kAlmanacTagPitcher{"almanac.tag.pitcher"};
inline const TextKey<> kAlmanacTagSun{"almanac.tag.sun"};
inline const TextKey<> kAlmanacTagExplode{"almanac.tag.explode"};
inline const TextKey<> kAlmanacTagPea{"almanac.tag.pea"};
inline const TextKey<> kAlmanacTagMushroom{"almanac.tag.mushroom"};
inline const TextKey<> kAlmanacTagNut{"almanac.tag.nut"};
inline const TextKey<> kAlmanacTagFriendZombie{"almanac.tag.friend_zombie"};
// The talent screen.
inline const TextKey<1> kTalentTotalPoint{"talent.total_point"};
inline const TextKey<1> kTalentPointedPoint{"talent.pointed_point"};
inline const TextKey<> kTalentResetTitle{"talent.reset_title"};
inline const TextKey<> kTalentReset{"talent.reset"};
inline const TextKey<> kTalentUnsaved{"talent.unsaved"};
inline const TextKey<> kTalentYes{"talent.yes"};
inline const TextKey<> kTalentNo{"talent.no"};

}  // namespace vorn::game::texts
