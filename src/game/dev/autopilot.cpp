#include "game/dev/autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/daily/watch_ad.h"
#include "game/state/level_run.h"
#include "game/state/player_stats.h"
#include "game/state/dev_options.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/field_layout.h"
#include "game/state/tags.h"

namespace {

using engine::Vec2;

constexpr float kShipRadius = 0.5f;
constexpr float kReachX = field::kHalfWidth - 0.75f;
constexpr float kLowestY = -9.0f;
constexpr float kHighestY = -4.0f;
constexpr float kRestY = -8.0f;  // low, where there is most time to see things coming
constexpr float kGridStep = 0.25f;
constexpr float kRowStep = 1.0f;
constexpr float kHorizon = 0.6f;  // seconds looked ahead
constexpr float kTeleportJump = 3.0f;  // a move this long in one frame is a jump, not a speed
constexpr float kUnknownSpeedRoom = 0.8f;  // extra room around things not yet seen moving
constexpr float kCloseShot = 4.0f;         // popping a fan bubble nearer than this throws the fan at the ship
constexpr float kFanBubbleRadius = 0.45f;  // only the smallest bubbles throw fans
constexpr float kUnsafe = -1e6f;
constexpr float kBombBlastRadius = 1.0f;  // boss 03's bombs burst this wide at the ship's height
constexpr float kFreeStep = 2.0f;     // the drag's step per frame
constexpr float kSpeedProbe = 0.3f;   // a shorter drag tells nothing of the ship's speed

// Things that hinder the ship: the room each is given and what running into one costs. A stun
// leaves the ship helpless under whatever falls next.
struct Hindrance {
  std::string_view tag;
  float margin;
  float cost;
};
constexpr std::array<Hindrance, 4> kHindrances{{{tags::kLightning, 0.4f, 400},
                                                {tags::kGlueSplash, 0.3f, 250},
                                                {tags::kPinkProjectile, 0.1f, 60},
                                                {tags::kCancelShockWave, 0.0f, 20}}};
constexpr bool SeenTagsDistinct() {
  std::array<std::string_view, tags::kTagsThatDestroyPlayer.size() + kHindrances.size()> all{};
  std::size_t n = 0;
  for (std::string_view t : tags::kTagsThatDestroyPlayer) all[n++] = t;
  for (const Hindrance& h : kHindrances) all[n++] = h.tag;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (all[i] == all[j]) return false;
  return true;
}
// Each object is seen for one tag only.
static_assert(SeenTagsDistinct());
constexpr std::array<std::string_view, 3> kFanBubbles{tags::kLightningBubble, tags::kOrangeEnemy, tags::kPinkEnemy};

bool IsTarget(std::string_view tag) {
  // Boss 02's clouds chase the ship until they are shot down.
  if (tag == tags::kBossPoisonCloud) return true;
  return std::find(tags::kEnemyAndBossTags.begin(), tags::kEnemyAndBossTags.end(), tag) != tags::kEnemyAndBossTags.end();
}

}  // namespace

// Everything the pilot looks at: what can end the run, then what only hinders.
const std::array<Autopilot::SeenTag, Autopilot::kSeenTagCount> Autopilot::kSeenTags = [] {
  static_assert(tags::kTagsThatDestroyPlayer.size() + kHindrances.size() == kSeenTagCount);
  std::array<SeenTag, kSeenTagCount> all{};
  std::size_t n = 0;
  for (std::string_view tag : tags::kTagsThatDestroyPlayer) all[n++] = {tag, IsTarget(tag), 0.1f, 0};
  for (const Hindrance& h : kHindrances) all[n++] = {h.tag, false, h.margin, h.cost};
  return all;
}();

// Where `tag` stands in kSeenTags; -1 for a tag the pilot does not look at. Every object is
// asked every frame, so the seen tags are filed by length: most tags are then turned away
// without reading a character.
int Autopilot::SeenKind(std::string_view tag) {
  static constexpr std::size_t kLongest = 64;  // longer tags share the last file
  auto file = [](std::string_view t) { return std::min(t.size(), kLongest - 1); };
  static const std::array<std::vector<int>, kLongest> byLength = [&] {
    std::array<std::vector<int>, kLongest> m;
    for (std::size_t i = 0; i < kSeenTags.size(); ++i) m[file(kSeenTags[i].tag)].push_back(static_cast<int>(i));
    return m;
  }();
  for (const int i : byLength[file(tag)]) {
    const std::string_view t = kSeenTags[static_cast<std::size_t>(i)].tag;
    if (t.front() == tag.front() && t.back() == tag.back() && t == tag) return i;
  }
  return -1;
}

namespace {

// The reach of its trigger, or else of its picture: a drop drawn in several pieces is as big as
// its trigger, not as its first piece.
float SeenRadius(const engine::GameObject& o) {
  if (const engine::Collider* c = o.firstCollider()) {
    const engine::Vec3 scale = o.LossyScale();
    const float k = std::max(std::abs(scale.x), std::abs(scale.y));
    if (c->shape == engine::ColliderShape::Circle) return c->size.x * k;
    return 0.5f * std::max(c->size.x, c->size.y) * k;
  }
  const engine::Sprite* s = o.GetComponentInChildren<engine::Sprite>();
  if (!s) return 0.5f;
  const Vec2 half = s->HalfExtents();
  return std::max(half.x, half.y);
}

// The smallest gap between the ship at `spot` and one thing over the next moments, taken at the
// closest approach of its straight course (a fast shot would jump past sampled moments).
float Gap(Vec2 spot, const Autopilot::Sighting& s) {
  const float room = s.radius + kShipRadius + s.margin;
  const Vec2 rel = s.position - spot;
  const float speed2 = s.velocity.x * s.velocity.x + s.velocity.y * s.velocity.y;
  float t = 0;
  if (speed2 > 1e-6f) t = std::clamp(-(rel.x * s.velocity.x + rel.y * s.velocity.y) / speed2, 0.0f, kHorizon);
  // Sooner is worse: a later approach counts with a growing allowance.
  const float later = (rel + s.velocity * t).Length() - room + t * 0.5f;
  return std::min(rel.Length() - room, later);
}

// The search's candidate spots, rows from the lowest up and columns from the left, with their
// coordinates made by the same steps every time.
struct SpotGrid {
  static constexpr int kMaxRows = 8, kMaxColumns = 48;
  std::array<float, kMaxRows> ys{};
  std::array<float, kMaxColumns> xs{};
  int rows = 0, columns = 0;
};

const SpotGrid& Spots() {
  static const SpotGrid grid = [] {
    SpotGrid g;
    for (float y = kLowestY; y <= kHighestY + 1e-4f && g.rows < SpotGrid::kMaxRows; y += kRowStep) g.ys[g.rows++] = y;
    for (float x = -kReachX; x <= kReachX + 1e-4f && g.columns < SpotGrid::kMaxColumns; x += kGridStep)
      g.xs[g.columns++] = x;
    return g;
  }();
  return grid;
}

// The first and last index of an evenly stepped row of `count` values from `first` that may lie
// within [lo, hi]; one step wider on each side, so rounding never leaves one out. Empty when
// first > last.
std::pair<int, int> IndexRange(float lo, float hi, float first, float step, int count) {
  const float a = std::floor((lo - first) / step) - 1;
  const float b = std::ceil((hi - first) / step) + 1;
  return {static_cast<int>(std::max(a, 0.0f)), static_cast<int>(std::min(b, static_cast<float>(count - 1)))};
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  float t = 0;
  if (len2 > 1e-12f) t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f);
  return (a + ab * t - p).Length();
}

// Rounding room for the pruning below: a thing is passed over only when it is this much
// further than could ever matter.
constexpr float kSlack = 0.01f;
// Lethal things further than this beyond their room change nothing in a spot's score.
constexpr float kCalmGap = 1.5f;

// Whether the drag from `from` to `to` at `speed` units per second meets anything lethal on
// the way, where it will be by then.
bool PathClear(Vec2 from, Vec2 to, float speed, const std::vector<Autopilot::Sighting>& seen) {
  const Vec2 d = to - from;
  const float length = d.Length();
  if (length < 1e-3f) return true;
  if (speed <= 0) return false;
  const int steps = std::max(1, static_cast<int>(length / 0.3f));
  const float duration = length / speed;
  for (const auto& s : seen) {
    if (!s.lethal) continue;
    // Seen from the ship, the thing moves along one straight line over the whole drag: when
    // that line stays clear, no moment of the drag can meet it.
    const Vec2 start = s.position - from;
    if (DistanceToSegment({0, 0}, start, start + s.velocity * duration - d) >= s.radius + kShipRadius + kSlack)
      continue;
    for (int i = 1; i <= steps; ++i) {
      const float part = static_cast<float>(i) / static_cast<float>(steps);
      const Vec2 p = from + d * part;
      const float t = length * part / speed;
      if ((s.position + s.velocity * t - p).Length() < s.radius + kShipRadius) return false;
    }
  }
  return true;
}

// Whether shots fired from `spot` go into `s`: a target in the field, far enough above and
// near enough the spot's column.
constexpr float kAimReach = 0.8f;  // of the target's radius
bool InLineOfFire(Vec2 spot, const Autopilot::Sighting& s) {
  return s.target && s.position.y <= field::kHalfHeight && std::abs(s.position.x - spot.x) <= s.radius * kAimReach &&
         !(s.position.y < spot.y + 0.5f);
}

// Worth of firing from a spot, given the lowest target above it: the sooner the better; but a
// fan bubble popped close by throws its fan at the ship.
float AimWorth(Vec2 spot, const Autopilot::Sighting* lowest) {
  if (!lowest) return 0;
  const float dy = lowest->position.y - spot.y;
  if (lowest->bursts && dy < kCloseShot) return -2;
  return 10.0f - 0.3f * dy;
}

// Corners leave one way out.
float CornerCost(Vec2 spot) { return std::max(0.0f, std::abs(spot.x) - 3.5f); }

}  // namespace

// Every spot of the grid is scored, but each thing seen is weighed only at the spots it can
// matter to (its course swept over the horizon, widened by its room), so the cost grows with
// the things on screen, not with things times spots.
Vec2 Autopilot::ChooseSpot(Vec2 ship, const std::vector<Sighting>& seen, float shipSpeed) {
  const SpotGrid& g = Spots();
  constexpr int kSpots = SpotGrid::kMaxRows * SpotGrid::kMaxColumns;
  std::array<float, kSpots> lethalGap, hindered;
  lethalGap.fill(1e9f);
  hindered.fill(0);
  for (const Sighting& s : seen) {
    const float room = s.radius + kShipRadius + s.margin;
    const float reach = (s.lethal ? room + kCalmGap : room) + kSlack;
    const Vec2 a = s.position, b = s.position + s.velocity * kHorizon;
    const float yLow = std::min(a.y, b.y), yHigh = std::max(a.y, b.y);
    const auto [r0, r1] = IndexRange(yLow - reach, yHigh + reach, g.ys[0], kRowStep, g.rows);
    for (int r = r0; r <= r1; ++r) {
      // A row crosses the swept course's reach in one stretch no wider than the course's own
      // width plus the reach's half chord at the row's height: only that stretch is weighed.
      const float dy = std::max({0.0f, yLow - g.ys[static_cast<std::size_t>(r)], g.ys[static_cast<std::size_t>(r)] - yHigh});
      if (dy >= reach + kSlack) continue;
      const float half = std::sqrt(std::max(0.0f, reach * reach - dy * dy)) + kSlack;
      const auto [c0, c1] = IndexRange(std::min(a.x, b.x) - half, std::max(a.x, b.x) + half, g.xs[0], kGridStep, g.columns);
      // Beyond its reach a thing's gap is never short of kCalmGap nor below 0, so it changes no
      // score there: the stretch's spots need no finer test.
      for (int c = c0; c <= c1; ++c) {
        const Vec2 spot{g.xs[static_cast<std::size_t>(c)], g.ys[static_cast<std::size_t>(r)]};
        const std::size_t k = static_cast<std::size_t>(r * SpotGrid::kMaxColumns + c);
        const float gap = Gap(spot, s);
        if (s.lethal) {
          lethalGap[k] = std::min(lethalGap[k], gap);
        } else if (gap < 0) {
          hindered[k] -= s.cost;
        }
      }
    }
  }
  // Shots hit the lowest target in the column above a spot: each target is offered to the
  // spots under it, and the first of the lowest stays.
  std::array<const Sighting*, kSpots> lowest{};
  for (const Sighting& s : seen) {
    if (!s.target) continue;
    const float reach = s.radius * kAimReach;
    const auto [c0, c1] = IndexRange(s.position.x - reach, s.position.x + reach, g.xs[0], kGridStep, g.columns);
    for (int c = c0; c <= c1; ++c) {
      // Rows go up: once a target is no longer above a spot, it is above none of the rest.
      for (int r = 0; r < g.rows && InLineOfFire({g.xs[static_cast<std::size_t>(c)], g.ys[static_cast<std::size_t>(r)]}, s); ++r) {
        const Sighting*& l = lowest[static_cast<std::size_t>(r * SpotGrid::kMaxColumns + c)];
        if (!l || s.position.y < l->position.y) l = &s;
      }
    }
  }

  // Each spot's score both ways, for a clear drag and a blocked one, summed in one order.
  const int count = g.rows * g.columns;
  std::array<float, kSpots> clear, blocked;
  int top = 0;  // the best clear score, the first of equals
  float topScore = 0;
  for (int r = 0; r < g.rows; ++r)
    for (int c = 0; c < g.columns; ++c) {
      const float y = g.ys[static_cast<std::size_t>(r)];
      const Vec2 spot{g.xs[static_cast<std::size_t>(c)], y};
      const std::size_t cell = static_cast<std::size_t>(r * SpotGrid::kMaxColumns + c);
      const std::size_t k = static_cast<std::size_t>(r * g.columns + c);
      const float gap = lethalGap[cell];
      // Among spots that all end the run, the one that holds out longest.
      const float safety = hindered[cell] + (gap < 0 ? kUnsafe + 1000 * gap : -3.0f * std::max(0.0f, kCalmGap - gap));
      const float aim = AimWorth(spot, lowest[cell]);
      const float away = 0.3f * (spot - ship).Length() + 0.5f * std::abs(y - kRestY) + CornerCost(spot);
      clear[k] = safety + aim - away;
      blocked[k] = safety + 2 * kUnsafe + aim - away;
      if (k == 0 || clear[k] > topScore) {
        top = static_cast<int>(k);
        topScore = clear[k];
      }
    }
  // A blocked drag never scores above a clear one, so the drags are checked from the best
  // clear score down, and only until the first that is clear: no spot after it can win.
  auto lower = [&](std::uint16_t a, std::uint16_t b) { return clear[a] != clear[b] ? clear[a] < clear[b] : a > b; };
  auto spotAt = [&](int k) {
    return Vec2{g.xs[static_cast<std::size_t>(k % g.columns)], g.ys[static_cast<std::size_t>(k / g.columns)]};
  };
  // Mostly the drag to the best spot is clear, and then no ordering is needed.
  if (PathClear(ship, spotAt(top), shipSpeed, seen)) return spotAt(top);
  std::array<std::uint16_t, kSpots> order;
  for (int k = 0; k < count; ++k) order[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(k);
  auto* end = order.begin() + count;
  std::make_heap(order.begin(), end, lower);
  int best = -1;
  float bestScore = 4 * kUnsafe;
  auto consider = [&](int k, float score) {
    if (score > bestScore || (score == bestScore && best >= 0 && k < best)) {
      bestScore = score;
      best = k;
    }
  };
  while (end != order.begin()) {
    std::pop_heap(order.begin(), end, lower);
    --end;
    const int k = *end;
    if (PathClear(ship, spotAt(k), shipSpeed, seen)) {
      consider(k, clear[static_cast<std::size_t>(k)]);
      break;
    }
    consider(k, blocked[static_cast<std::size_t>(k)]);
  }
  if (best < 0) return ship;
  return spotAt(best);
}

namespace {
constexpr float kArrived = 0.1f;    // the ship this near its spot is there
constexpr float kStillRoom = 1.5f;  // more room than the search weighs, for what moves meanwhile
}  // namespace

bool Autopilot::StillGood(Vec2 ship, Vec2 spot, const std::vector<Sighting>& seen) {
  if ((ship - spot).Length() > kArrived) return false;
  const Sighting* lowest = nullptr;
  for (const Sighting& s : seen) {
    const float room = s.radius + kShipRadius + s.margin;
    const float reach = (s.lethal ? room + kCalmGap : room) + kStillRoom;
    if (DistanceToSegment(spot, s.position, s.position + s.velocity * kHorizon) < reach) return false;
    if (InLineOfFire(spot, s) && (!lowest || s.position.y < lowest->position.y)) lowest = &s;
  }
  return AimWorth(spot, lowest) > 0;
}

const std::vector<Autopilot::Sighting>& Autopilot::Look() {
  engine::Engine& e = engine();
  const std::uint64_t frame = e.time.frameCount;
  const float dt = e.time.deltaTime;
  // One pass over the objects sorts them by the tag they are seen for; they are then taken tag
  // by tag, in the order of kSeenTags.
  for (auto& bucket : byTag_) bucket.clear();
  for (engine::GameObject* o : e.Objects()) {
    const int kind = SeenKind(o->tag);
    if (kind >= 0 && o->ActiveInHierarchy()) byTag_[static_cast<std::size_t>(kind)].push_back(o);
  }
  std::vector<Sighting>& seen = seen_;
  seen.clear();
  for (std::size_t kind = 0; kind < kSeenTags.size(); ++kind) {
    const SeenTag& how = kSeenTags[kind];
    const bool fanColour = std::find(kFanBubbles.begin(), kFanBubbles.end(), how.tag) != kFanBubbles.end();
    for (engine::GameObject* o : byTag_[kind]) {
      const Vec2 p = o->Position().XY();
      Track& track = tracks_[o->serial()];
      if (dt > 0) {
        if (track.seen > 0 && (p - track.positions[0]).Length() > kTeleportJump) track.seen = 0;
        for (int i = Track::kHistory - 1; i > 0; --i) track.positions[i] = track.positions[i - 1];
        track.positions[0] = p;
        track.seen = std::min(track.seen + 1, Track::kHistory);
      }
      track.frame = frame;
      Sighting s{p, track.Velocity(dt), SeenRadius(*o), how.target, how.margin};
      s.lethal = how.cost == 0;
      s.cost = how.cost;
      s.bursts = fanColour && s.radius <= kFanBubbleRadius;
      if (how.tag == tags::kGameBoss03Bomb) s.radius = std::max(s.radius, kBombBlastRadius);
      if (track.seen < 3) s.radius += kUnknownSpeedRoom;
      seen.push_back(s);
    }
  }
  std::erase_if(tracks_, [frame](const auto& kv) { return kv.second.frame != frame; });
  return seen;
}

// Glue slows the ship and lightning stops it: the pilot feels it in how far the ship followed
// the finger last frame.
void Autopilot::EstimateSpeed(Vec2 ship) {
  const float dt = engine().time.deltaTime;
  if (dt <= 0) return;
  const float wanted = std::min((lastSpot_ - lastShip_).Length(), kFreeStep);
  if (wanted < kSpeedProbe) {
    // Nothing learnt: trust the ship a little more each frame, fully again within a second.
    shipSpeed_ = std::min(kFreeSpeed, shipSpeed_ + kFreeSpeed * dt);
    return;
  }
  const float moved = (ship - lastShip_).Length();
  shipSpeed_ = (moved >= wanted * 0.9f ? kFreeStep : moved) / dt;
}

Vec2 Autopilot::Track::Velocity(float frameTime) const {
  if (seen < 2 || frameTime <= 0) return {};
  const int back = seen - 1;
  return (positions[0] - positions[back]) * (1.0f / (frameTime * static_cast<float>(back)));
}

engine::GameObject* Autopilot::ButtonToPress() {
  engine::Engine& e = engine();
  if (engine::GameObject* offer = e.Find(WatchAd::kButtonName)) return offer;
  if (!game::devOptions.campaign) return nullptr;
  engine::GameObject* next = CampaignButton();
  // A player looks at the end screen (and the menu begins its new cycle) before pressing on.
  lookedFrames_ = next ? lookedFrames_ + 1 : 0;
  return lookedFrames_ > kLookFrames ? next : nullptr;
}

engine::GameObject* Autopilot::CampaignButton() const {
  engine::Engine& e = engine();
  // The way on from a level's end, as a player goes: Next after a win, Retry after a loss, and
  // after slot 8 (which has no Next) the menu, where the first open slot is the next cycle's:
  // its button on the levels page. The home screen's Levels button opens the page, whose first
  // frame begins the new cycle.
  for (const std::string_view name : {"NextLevelButton", "RetryButton", "BackButton"})
    if (engine::GameObject* b = e.Find(name)) return b;
  if (e.Find(names::kPlayer)) return nullptr;
  for (int slot = 1; slot <= 8; ++slot) {
    if (LevelPassedFlag(slot)) continue;
    if (engine::GameObject* level = e.Find("Level" + std::to_string(slot) + "Button")) return level;
    break;
  }
  return e.Find("LevelsButton");
}

// Lift the finger, tap the button, then take the ship again.
bool Autopilot::TapButton(engine::GameObject* button) {
  if (!button && tapStep_ == 0) return false;
  const engine::InputState& in = engine().input;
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
      lookedFrames_ = 0;  // one press, then a look at what it did
      break;
  }
  return true;
}

void Autopilot::Awake() {
  engine().onInput = [pilot = engine::GameObject::HandleOf(this)](engine::Engine&) {
    if (Autopilot* p = pilot.Get()) p->Drive();
  };
}

void Autopilot::OnDestroy() { engine().onInput = nullptr; }

void Autopilot::Drive() {
  ReleaseSkillKey();
  if (TapButton(ButtonToPress())) {
    Publish();
    return;
  }
  engine::Engine& e = engine();
  engine::GameObject* ship = e.Find(names::kPlayer);
  if (!ship) return;
  const Vec2 at = ship->Position().XY();
  const std::vector<Sighting>& seen = Look();
  EstimateSpeed(at);
  Vec2 spot = at;
  if (holding_) {
    const bool keep = chose_ && reused_ < kReuseFrames && StillGood(at, lastSpot_, seen);
    reused_ = keep ? reused_ + 1 : 0;
    spot = keep ? lastSpot_ : ChooseSpot(at, seen, shipSpeed_);
  }
  chose_ = holding_;
  UseSkills(at, spot, seen);
  lastShip_ = at;
  lastSpot_ = spot;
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

// Skills ---------------------------------------------------------------------------------

namespace {
constexpr int kFreshWave = 6;  // this many targets at once: a wave has just come in
}  // namespace

bool Autopilot::HitComing(Vec2 ship, Vec2 spot, const std::vector<Sighting>& seen, float shipSpeed, float seconds) {
  const Vec2 d = spot - ship;
  const float length = d.Length();
  constexpr float kStep = 1.0f / 60.0f;
  // Only lethal things whose course over the warning comes near the ship's can meet it.
  const Vec2 shipEnd = length > 1e-3f ? ship + d * (std::min(length, shipSpeed * (seconds + kStep)) / length) : ship;
  auto near = [&](const Sighting& s) {
    const Vec2 end = s.position + s.velocity * (seconds + kStep);
    const float room = s.radius + kShipRadius + kSlack;
    return std::min(s.position.x, end.x) - room <= std::max(ship.x, shipEnd.x) &&
           std::max(s.position.x, end.x) + room >= std::min(ship.x, shipEnd.x) &&
           std::min(s.position.y, end.y) - room <= std::max(ship.y, shipEnd.y) &&
           std::max(s.position.y, end.y) + room >= std::min(ship.y, shipEnd.y);
  };
  if (std::none_of(seen.begin(), seen.end(), [&](const Sighting& s) { return s.lethal && near(s); })) return false;
  for (float t = 0; t <= seconds + 1e-4f; t += kStep) {
    const float travelled = std::min(length, shipSpeed * t);
    const Vec2 at = length > 1e-3f ? ship + d * (travelled / length) : ship;
    for (const Sighting& s : seen)
      if (s.lethal && (s.position + s.velocity * t - at).Length() < s.radius + kShipRadius) return true;
  }
  return false;
}

void Autopilot::ReleaseSkillKey() {
  if (pressedKey_ >= 0) engine().input.keysDown[pressedKey_] = false;
  pressedKey_ = -1;
}

void Autopilot::UseSkills(Vec2 ship, Vec2 spot, const std::vector<Sighting>& seen) {
  const int targets =
      static_cast<int>(std::count_if(seen.begin(), seen.end(), [](const Sighting& s) { return s.target; }));
  if (targets > 0 && !targetsSeen_) ++wavesSeen_;
  targetsSeen_ = targets > 0;
  // A lost ship has nothing left to save.
  if (PlayerStats.playerDead || LevelRun.destroyPlayer) return;
  if (!PlayerStats.shieldDeploy && HitComing(ship, spot, seen, shipSpeed_)) {
    PressSkillKey(engine::Key::Alpha3, "ShieldPrButton");
  } else if (targets >= kFreshWave && wavesSeen_ == 1) {
    PressSkillKey(engine::Key::Alpha1, "RedPrButton");
  } else if (targets >= kFreshWave && wavesSeen_ == 2) {
    PressSkillKey(engine::Key::Alpha2, "GreenPrButton");
  }
}

// Only a button still on screen is worth its key.
void Autopilot::PressSkillKey(engine::Key key, const char* button) {
  if (!engine().Find(button)) return;
  pressedKey_ = static_cast<int>(key);
  engine().input.keysDown[pressedKey_] = true;
}
