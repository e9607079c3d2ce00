#include "game/player/autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/scenes/field_layout.h"
#include "game/state/tags.h"

namespace {

using engine::Vec2;

constexpr float kShipRadius = 0.5f;
constexpr float kReachX = field::kHalfWidth - 0.75f;
constexpr float kLowestY = -9.0f;
constexpr float kHighestY = -4.0f;
constexpr float kRestY = -8.0f;
constexpr float kGridStep = 0.25f;
constexpr float kRowStep = 1.0f;
constexpr float kHorizon = 0.6f;  // seconds looked ahead
constexpr float kLookStep = 0.1f;
constexpr float kTeleportJump = 3.0f;  // a move this long in one frame is a jump, not a speed
constexpr float kUnknownSpeedRoom = 0.8f;  // extra room around things not yet seen moving
constexpr float kCloseShot = 4.0f;         // popping a fan bubble nearer than this throws the fan at the ship
constexpr float kFanBubbleRadius = 0.45f;  // only the smallest bubbles throw fans
constexpr float kUnsafe = -1e6f;

// Things that hinder the ship, and how much room each is given: a stun leaves it helpless.
struct Hindrance {
  std::string_view tag;
  float margin;
};
constexpr std::array<Hindrance, 4> kHindrances{{{tags::kLightning, 0.5f},
                                                {tags::kGlueSplash, 0.35f},
                                                {tags::kPinkProjectile, 0.15f},
                                                {tags::kCancelShockWave, 0.0f}}};
constexpr std::array<std::string_view, 3> kFanBubbles{tags::kLightningBubble, tags::kOrangeEnemy, tags::kPinkEnemy};

bool IsTarget(std::string_view tag) {
  return std::find(tags::kEnemyAndBossTags.begin(), tags::kEnemyAndBossTags.end(), tag) != tags::kEnemyAndBossTags.end();
}

float SeenRadius(const engine::GameObject& o) {
  const engine::Sprite* s = o.GetComponentInChildren<engine::Sprite>();
  if (!s) return 0.5f;
  const Vec2 half = s->HalfExtents();
  return std::max(half.x, half.y);
}

// The smallest gap between the ship at `spot` and anything over the next moments.
float Clearance(Vec2 spot, const std::vector<Autopilot::Sighting>& seen) {
  float gap = 1e9f;
  for (const auto& s : seen)
    for (float t = 0; t <= kHorizon + 1e-4f; t += kLookStep) {
      const Vec2 at = s.position + s.velocity * t;
      // Sooner is worse: later moments count with a growing allowance.
      gap = std::min(gap, (at - spot).Length() - s.radius - kShipRadius - s.margin + t * 0.5f);
    }
  return gap;
}

// Whether the straight drag from `from` to `to` crosses anything as it is now.
bool PathClear(Vec2 from, Vec2 to, const std::vector<Autopilot::Sighting>& seen) {
  const Vec2 d = to - from;
  const int steps = std::max(1, static_cast<int>(d.Length() / 0.3f));
  for (int i = 1; i <= steps; ++i) {
    const Vec2 p = from + d * (static_cast<float>(i) / static_cast<float>(steps));
    for (const auto& s : seen)
      if ((s.position - p).Length() < s.radius + kShipRadius) return false;
  }
  return true;
}

// Worth of firing from `spot`. Shots hit the lowest bubble in the column above; bubbles that
// fall past come back from the top, so the best shots are the far ones, and a fan bubble
// popped close by throws its fan at the ship.
float AimWorth(Vec2 spot, const std::vector<Autopilot::Sighting>& seen) {
  const Autopilot::Sighting* lowest = nullptr;
  for (const auto& s : seen) {
    if (!s.target || s.position.y < spot.y + 0.5f || s.position.y > field::kHalfHeight) continue;
    if (std::abs(s.position.x - spot.x) > s.radius * 0.8f) continue;
    if (!lowest || s.position.y < lowest->position.y) lowest = &s;
  }
  if (!lowest) return 0;
  const float dy = lowest->position.y - spot.y;
  if (lowest->bursts && dy < kCloseShot) return -2;
  return 10.0f - 0.3f * dy;
}

// Corners leave one way out.
float CornerCost(Vec2 spot) { return std::max(0.0f, std::abs(spot.x) - 3.5f); }

}  // namespace

Vec2 Autopilot::ChooseSpot(Vec2 ship, const std::vector<Sighting>& seen) {
  Vec2 bestSpot = ship;
  float bestScore = kUnsafe * 2;
  for (float y = kLowestY; y <= kHighestY + 1e-4f; y += kRowStep)
    for (float x = -kReachX; x <= kReachX + 1e-4f; x += kGridStep) {
      const Vec2 spot{x, y};
      const float gap = Clearance(spot, seen);
      float score = gap < 0 ? kUnsafe + gap : -3.0f * std::max(0.0f, 1.5f - gap);
      if (!PathClear(ship, spot, seen)) score += kUnsafe / 2;
      score += AimWorth(spot, seen);
      score -= 0.3f * (spot - ship).Length() + 0.5f * std::abs(y - kRestY) + CornerCost(spot);
      if (score > bestScore) {
        bestScore = score;
        bestSpot = spot;
      }
    }
  return bestSpot;
}

std::vector<Autopilot::Sighting> Autopilot::Look() {
  engine::Engine& e = engine();
  const std::uint64_t frame = e.time.frameCount;
  const float dt = e.time.deltaTime;
  std::vector<Sighting> seen;
  auto see = [&](std::string_view tag, bool target, float margin) {
    const bool fanColour = std::find(kFanBubbles.begin(), kFanBubbles.end(), tag) != kFanBubbles.end();
    for (engine::GameObject* o : e.FindAllWithTag(tag)) {
      const Vec2 p = o->Position().XY();
      Track& track = tracks_[o->serial()];
      if (dt > 0) {
        if (track.seen > 0 && (p - track.positions[0]).Length() > kTeleportJump) track.seen = 0;
        for (int i = Track::kHistory - 1; i > 0; --i) track.positions[i] = track.positions[i - 1];
        track.positions[0] = p;
        track.seen = std::min(track.seen + 1, Track::kHistory);
      }
      track.frame = frame;
      Sighting s{p, track.Velocity(dt), SeenRadius(*o), target, margin};
      s.bursts = fanColour && s.radius <= kFanBubbleRadius;
      if (track.seen < 3) s.radius += kUnknownSpeedRoom;
      seen.push_back(s);
    }
  };
  for (std::string_view tag : tags::kTagsThatDestroyPlayer) see(tag, IsTarget(tag), 0.1f);
  for (const Hindrance& h : kHindrances) see(h.tag, false, h.margin);
  std::erase_if(tracks_, [frame](const auto& kv) { return kv.second.frame != frame; });
  return seen;
}

Vec2 Autopilot::Track::Velocity(float frameTime) const {
  if (seen < 2 || frameTime <= 0) return {};
  const int back = seen - 1;
  return (positions[0] - positions[back]) * (1.0f / (frameTime * static_cast<float>(back)));
}

// Lift the finger, tap the button, then take the ship again.
bool Autopilot::TapOfferButton() {
  engine::Engine& e = engine();
  engine::GameObject* button = e.Find("StayAliveButton");
  if (!button && tapStep_ == 0) return false;
  const engine::InputState& in = e.input;
  switch (tapStep_) {
    case 0:
      touches_.Up(kFinger);
      holding_ = false;
      tapStep_ = 1;
      break;
    case 1: {
      if (!button) {
        tapStep_ = 0;
        return false;
      }
      // Canvas units to screen pixels.
      const Vec2 c = button->Position().XY();
      const float scale = static_cast<float>(in.screenHeight) / 1920.0f;
      touches_.Down(kFinger, {c.x * scale + in.screenWidth * 0.5f, c.y * scale + in.screenHeight * 0.5f});
      tapStep_ = 2;
      break;
    }
    default:
      touches_.Up(kFinger);
      tapStep_ = 0;
      break;
  }
  return true;
}

void Autopilot::LateUpdate() {
  if (TapOfferButton()) {
    Publish();
    return;
  }
  engine::Engine& e = engine();
  engine::GameObject* ship = e.Find(names::kPlayer);
  if (!ship) return;
  const Vec2 at = ship->Position().XY();
  const std::vector<Sighting> seen = Look();
  const Vec2 spot = holding_ ? ChooseSpot(at, seen) : at;
  if (std::getenv("PILOT_DEBUG")) {
    std::fprintf(stderr, "f%llu ship %.2f %.2f -> %.2f %.2f gap %.2f |", (unsigned long long)e.time.frameCount, at.x, at.y, spot.x, spot.y, Clearance(spot, seen));
    for (const auto& s : seen) if ((s.position - at).Length() < 4) std::fprintf(stderr, " (%.2f %.2f v %.1f %.1f r %.2f)", s.position.x, s.position.y, s.velocity.x, s.velocity.y, s.radius);
    std::fprintf(stderr, "\n");
  }
  const Vec2 screen = e.camera.WorldToScreenPoint(spot + kGrabOffset, e.input.screenWidth, e.input.screenHeight);
  if (!holding_) {
    touches_.Down(kFinger, screen);
    holding_ = true;
  } else {
    touches_.Move(kFinger, screen);
  }
  Publish();
}

void Autopilot::Publish() { touches_.Publish(engine().input); }
