#pragma once
// Every tag and object name the code compares or looks up, and the three fixed tag lists.
// These texts are scene content too: templates and scene objects must carry exactly these.

#include <array>
#include <string>
#include <string_view>

namespace tags {

// Bubbles, one tag per colour for all five sizes.
inline constexpr std::string_view kBlackEnemy = "blackEnemy";
inline constexpr std::string_view kGreenEnemy = "greenEnemy";
inline constexpr std::string_view kRedEnemy = "redEnemy";
inline constexpr std::string_view kBlueEnemy = "blueEnemy";
inline constexpr std::string_view kOrangeEnemy = "orangeEnemy";
inline constexpr std::string_view kLightningBubble = "lightningBubble";
inline constexpr std::string_view kPurpleEnemy = "purpleEnemy";
inline constexpr std::string_view kGoldEnemy = "goldEnemy";
inline constexpr std::string_view kPinkEnemy = "pinkEnemy";
inline constexpr std::string_view kCancelEnemy = "cancelEnemy";
// Every boss carries it, whatever its number.
inline constexpr std::string_view kGameBoss01 = "gameBoss01";

// Enemy attacks, drops and shields.
inline constexpr std::string_view kBlueEnemySpikes = "blueEnemySpikes";
inline constexpr std::string_view kGreenSmoke = "greenSmoke";
inline constexpr std::string_view kBlackHoleMiddle = "blackHoleMiddle";
inline constexpr std::string_view kPurpleShield = "purpleShield";
inline constexpr std::string_view kCancelShockWave = "cancelShockWave";
inline constexpr std::string_view kGlueSplash = "glueSplash";
inline constexpr std::string_view kLightning = "lightning";
inline constexpr std::string_view kPinkProjectile = "pinkProjectile";
inline constexpr std::string_view kShuriken = "shuriken";
inline constexpr std::string_view kNeonProjectile = "neonProjectile";
inline constexpr std::string_view kBossPoisonCloud = "bossPoisonCloud";
inline constexpr std::string_view kGameBoss03Bomb = "GameBoss03Bomb";
inline constexpr std::string_view kBossShield = "bossShield";
inline constexpr std::string_view kBoss05Spike = "Boss05Spike";
inline constexpr std::string_view kBoss07Mine = "Boss07Mine";

// The player's side. "Player" is the ship's tag; its object name is names::kPlayer ("player").
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kProjectileBlue = "projectileBlue";
inline constexpr std::string_view kProjectileRed = "projectileRed";
inline constexpr std::string_view kProjectileGreen = "projectileGreen";
inline constexpr std::string_view kHealPlusSign = "healPlusSign";

// Edges of the play field.
inline constexpr std::string_view kTopEnemyVelocityDown = "topEnemyVelocityDown";
inline constexpr std::string_view kLeftEnemyColPushRight = "leftEnemyColPushRight";
inline constexpr std::string_view kRightEnemyColPushLeft = "rightEnemyColPushLeft";
inline constexpr std::string_view kBottomEnemyTeleportUp = "bottomEnemyTeleportUp";
inline constexpr std::string_view kTopProjectileCollider = "topProjectileCollider";

// What the trigger callbacks of bubbles, bosses and clouds react to.
inline constexpr std::array<std::string_view, 3> kPlayerShots{kProjectileBlue, kProjectileRed, kProjectileGreen};

// The edges that turn, push or return a falling enemy.
inline constexpr std::array<std::string_view, 4> kFieldEdgesForEnemies{
    kTopEnemyVelocityDown, kLeftEnemyColPushRight, kRightEnemyColPushLeft, kBottomEnemyTeleportUp};

// Touching these slows, stops or silences the ship without destroying it.
inline constexpr std::array<std::string_view, 4> kEffectsOnTheShip{kGlueSplash, kLightning, kCancelShockWave,
                                                                    kPinkProjectile};

// A wave or boss phase is over when no object with one of these is left.
inline constexpr std::array<std::string_view, 11> kEnemyAndBossTags{
    kBlackEnemy,  kGreenEnemy, kRedEnemy,  kBlueEnemy,   kOrangeEnemy, kLightningBubble,
    kPurpleEnemy, kGoldEnemy,  kPinkEnemy, kCancelEnemy, kGameBoss01};

// Contact with any of these destroys the ship.
inline constexpr std::array<std::string_view, 20> kTagsThatDestroyPlayer{
    kBlackEnemy,  kGreenEnemy,     kRedEnemy,        kBlueEnemy,       kOrangeEnemy,     kLightningBubble, kPurpleEnemy,
    kCancelEnemy, kGoldEnemy,      kPinkEnemy,       kBlueEnemySpikes, kBlackHoleMiddle, kGreenSmoke,      kGameBoss01,
    kShuriken,    kNeonProjectile, kBossPoisonCloud, kGameBoss03Bomb,  kBoss05Spike,     kBoss07Mine};

// Contact with any of these destroys a player projectile.
inline constexpr std::array<std::string_view, 18> kTagsThatDestroyProjectile{
    kBlackEnemy,  kGreenEnemy,      kRedEnemy,   kBlueEnemy,       kOrangeEnemy,  kLightningBubble,
    kPurpleEnemy, kCancelEnemy,     kGoldEnemy,  kPinkEnemy,       kPurpleShield, kGameBoss01,
    kShuriken,    kBossPoisonCloud, kBossShield, kBlackHoleMiddle, kBoss07Mine,   kNeonProjectile};

}  // namespace tags

namespace names {

// Given by a splitting bubble to its two children (size 5 → "numberFour" … size 2 → "numberOne");
// note the small t of "numberthree".
inline constexpr std::string_view kNumberFour = "numberFour";
inline constexpr std::string_view kNumberThree = "numberthree";
inline constexpr std::string_view kNumberTwo = "numberTwo";
inline constexpr std::string_view kNumberOne = "numberOne";

// The children's name for a parent of `parentSize` (5 … 2); empty for other sizes.
constexpr std::string_view SplitChildName(int parentSize) {
  switch (parentSize) {
    case 5:
      return kNumberFour;
    case 4:
      return kNumberThree;
    case 3:
      return kNumberTwo;
    case 2:
      return kNumberOne;
    default:
      return {};
  }
}

// Black holes left by black bubbles are named "BlackHole0", "BlackHole1", …
inline constexpr std::string_view kBlackHolePrefix = "BlackHole";
inline std::string BlackHoleName(int runningNumber) {
  return std::string(kBlackHolePrefix) + std::to_string(runningNumber);
}

// Spawned objects named by the code.
inline constexpr std::string_view kGameBoss04Clone = "GameBoss04Clone";
inline constexpr std::string_view kBossShield = "bossShield";

// Scene objects found by name. "player" is the ship; its tag is tags::kPlayer ("Player").
inline constexpr std::string_view kPlayer = "player";
inline constexpr std::string_view kGameBossTopLocator = "GameBossTopLocator";
inline constexpr std::string_view kGameBossBottomLocator = "GameBossBottomLocator";
inline constexpr std::string_view kGameBossLeftLocator = "GameBossLeftLocator";
inline constexpr std::string_view kGameBossRightLocator = "GameBossRightLocator";
inline constexpr std::string_view kCenterPoint = "CenterPoint";
inline constexpr std::string_view kCenterPosition = "CenterPosition";
inline constexpr std::string_view kBombReleasePoint = "BombReleasePoint";
inline constexpr std::string_view k01ShurikenPosition = "01ShurikenPosition";
inline constexpr std::string_view k02ShurikenPosition = "02ShurikenPosition";
inline constexpr std::string_view k03ShurikenPosition = "03ShurikenPosition";
inline constexpr std::array<std::string_view, 3> kShurikenPositions{k01ShurikenPosition, k02ShurikenPosition,
                                                                    k03ShurikenPosition};

// Target points of the sixteen neon circle movers of boss 03.
inline constexpr std::string_view kPoint01 = "Point01";
inline constexpr std::string_view kPoint02 = "Point02";
inline constexpr std::string_view kPoint03 = "Point03";
inline constexpr std::string_view kPoint04 = "Point04";
inline constexpr std::string_view kPoint05 = "Point05";
inline constexpr std::string_view kPoint06 = "Point06";
inline constexpr std::string_view kPoint07 = "Point07";
inline constexpr std::string_view kPoint08 = "Point08";
inline constexpr std::string_view kPoint09 = "Point09";
inline constexpr std::string_view kPoint10 = "Point10";
inline constexpr std::string_view kPoint11 = "Point11";
inline constexpr std::string_view kPoint12 = "Point12";
inline constexpr std::string_view kPoint13 = "Point13";
inline constexpr std::string_view kPoint14 = "Point14";
inline constexpr std::string_view kPoint15 = "Point15";
inline constexpr std::string_view kPoint16 = "Point16";
inline constexpr std::array<std::string_view, 16> kPoints{kPoint01, kPoint02, kPoint03, kPoint04, kPoint05, kPoint06,
                                                          kPoint07, kPoint08, kPoint09, kPoint10, kPoint11, kPoint12,
                                                          kPoint13, kPoint14, kPoint15, kPoint16};

// Path points of the neon attacks of boss 04.
inline constexpr std::string_view kGameBoss04NeonAttackPos01 = "GameBoss04NeonAttackPos01";
inline constexpr std::string_view kGameBoss04NeonAttackPos02Left = "GameBoss04NeonAttackPos02Left";
inline constexpr std::string_view kGameBoss04NeonAttackPos02Right = "GameBoss04NeonAttackPos02Right";
inline constexpr std::string_view kGameBoss04NeonAttackPos03 = "GameBoss04NeonAttackPos03";
inline constexpr std::string_view kGameBoss04NeonAttackPos04 = "GameBoss04NeonAttackPos04";
inline constexpr std::string_view kGameBoss04NeonAttackPos05 = "GameBoss04NeonAttackPos05";
inline constexpr std::string_view kGameBoss04NeonAttackPos06 = "GameBoss04NeonAttackPos06";
inline constexpr std::string_view kGameBoss04NeonAttackPos07 = "GameBoss04NeonAttackPos07";
inline constexpr std::string_view kGameBoss04NeonAttackPos08 = "GameBoss04NeonAttackPos08";
inline constexpr std::array<std::string_view, 9> kGameBoss04NeonAttackPositions{
    kGameBoss04NeonAttackPos01, kGameBoss04NeonAttackPos02Left, kGameBoss04NeonAttackPos02Right,
    kGameBoss04NeonAttackPos03, kGameBoss04NeonAttackPos04,     kGameBoss04NeonAttackPos05,
    kGameBoss04NeonAttackPos06, kGameBoss04NeonAttackPos07,     kGameBoss04NeonAttackPos08};

// Side alerts and alert positions of boss 05, then its lightning strikes and warning lines.
inline constexpr std::string_view kBoss05LeftSpikeAttackAlert = "Boss05LeftSpikeAttackAlert";
inline constexpr std::string_view kBoss05RightSpikeAttackAlert = "Boss05RightSpikeAttackAlert";
inline constexpr std::string_view kLeftSideAlertPosSpikeAttack = "LeftSideAlertPosSpikeAttack";
inline constexpr std::string_view kRightSideAlertPosSpikeAttack = "RightSideAlertPosSpikeAttack";

inline constexpr std::array<std::string_view, 6> kLightningStrikes{"Lightning01", "Lightning02", "Lightning03",
                                                                   "Lightning04", "Lightning05", "Lightning06"};
inline constexpr std::array<std::string_view, 6> kRedLines{"RedLine01", "RedLine02", "RedLine03",
                                                           "RedLine04", "RedLine05", "RedLine06"};

}  // namespace names
