#include "engine/replay_services.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

namespace {
// Listeners may unregister themselves or others from inside a callback.
class ListenerList {
 public:
  // Null and already registered listeners are ignored, so nobody hears a call twice.
  void Add(IAdvertisingListener* l) {
    if (l && std::find(list_.begin(), list_.end(), l) == list_.end()) list_.push_back(l);
  }
  void Remove(IAdvertisingListener* l) { std::erase(list_, l); }
  void Deliver(const ReplayAdCall& c) {
    // The loop runs over a copy, since callbacks may change the list. One added during delivery
    // first hears the next call.
    const std::vector<IAdvertisingListener*> snapshot = list_;
    for (IAdvertisingListener* l : snapshot) {
      // A listener removed by an earlier callback may already be destroyed, so it is looked up
      // again before use.
      if (std::find(list_.begin(), list_.end(), l) == list_.end()) continue;
      switch (c.kind) {
        case ReplayAdCall::Kind::Ready:
          l->OnAdsReady(c.text);
          break;
        case ReplayAdCall::Kind::Started:
          l->OnAdsDidStart(c.text);
          break;
        case ReplayAdCall::Kind::Error:
          l->OnAdsDidError(c.text);
          break;
        case ReplayAdCall::Kind::Finished:
          l->OnAdsDidFinish(c.text, c.result);
          break;
      }
    }
  }

 private:
  std::vector<IAdvertisingListener*> list_;
};
}  // namespace

// ---- Recording ----

class ServiceRecorder::Advertising : public IAdvertising, IAdvertisingListener {
 public:
  Advertising(Engine& engine, IAdvertising& inner, Replay*& sink) : engine_(engine), inner_(inner), sink_(sink) {
    // The wrapper is the one listening to the real service; the game's listeners are kept here and
    // hear everything through Note.
    inner_.AddListener(this);
  }
  ~Advertising() override { inner_.RemoveListener(this); }
  void AddListener(IAdvertisingListener* l) override { listeners_.Add(l); }
  void RemoveListener(IAdvertisingListener* l) override { listeners_.Remove(l); }
  void Initialize(const std::string& gameId, bool testMode) override { inner_.Initialize(gameId, testMode); }
  // The answer is noted each time it is asked, repeats included, because playback hands answers
  // back by position.
  bool IsReady(const std::string& placementId) const override {
    const bool ready = inner_.IsReady(placementId);
    if (sink_) sink_->adReady.push_back(ready ? 1 : 0);
    return ready;
  }
  void Show(const std::string& placementId) override {
    Within(ReplayAdCall::Context::Show, [&] { inner_.Show(placementId); });
  }
  void Tick(double dt) override {
    Within(ReplayAdCall::Context::Tick, [&] { inner_.Tick(dt); });
  }

 private:
  template <class F>
  void Within(ReplayAdCall::Context c, F&& f) {
    // Remembers the outer context because calls nest: a Show made from a callback during Tick is
    // marked Show, and what follows it is marked Tick again.
    const ReplayAdCall::Context outer = context_;
    context_ = c;
    f();
    context_ = outer;
  }
  // Stamps the callback with frame and context, the two things playback matches on. Kinds other
  // than Finished carry Failed as a filler result.
  void Note(ReplayAdCall::Kind kind, const std::string& text, ShowResult result = ShowResult::Failed) {
    ReplayAdCall c{engine_.time.frameCount, context_, kind, text, result};
    // Noted before it is delivered, so callbacks set off by a listener land after this one, in the
    // order they began.
    if (sink_) sink_->adCalls.push_back(c);
    listeners_.Deliver(c);
  }
  void OnAdsReady(const std::string& p) override { Note(ReplayAdCall::Kind::Ready, p); }
  void OnAdsDidStart(const std::string& p) override { Note(ReplayAdCall::Kind::Started, p); }
  void OnAdsDidError(const std::string& m) override { Note(ReplayAdCall::Kind::Error, m); }
  void OnAdsDidFinish(const std::string& p, ShowResult r) override { Note(ReplayAdCall::Kind::Finished, p, r); }

  Engine& engine_;
  IAdvertising& inner_;
  Replay*& sink_;
  ListenerList listeners_;
  ReplayAdCall::Context context_ = ReplayAdCall::Context::Other;
};

class ServiceRecorder::GameServices : public IGameServices {
 public:
  GameServices(IGameServices& inner, Replay*& sink) : inner_(inner), sink_(sink) {}
  void Initialize() override { inner_.Initialize(); }
  void SetDebugLog(bool on) override { inner_.SetDebugLog(on); }
  void Activate() override { inner_.Activate(); }
  void Authenticate(std::function<void(bool)> done) override { inner_.Authenticate(std::move(done)); }
  bool IsAuthenticated() const override {
    const bool yes = inner_.IsAuthenticated();
    if (sink_) sink_->signedIn.push_back(yes ? 1 : 0);
    return yes;
  }
  std::string LocalUserId() const override { return inner_.LocalUserId(); }
  void LoadScores(const std::string& id, int rows, std::function<void(std::vector<LeaderboardScore>)> done) override {
    inner_.LoadScores(id, rows, std::move(done));
  }
  void LoadUsers(const std::vector<std::string>& ids, std::function<void(std::vector<UserProfile>)> done) override {
    inner_.LoadUsers(ids, std::move(done));
  }
  void ReportScore(long long value, const std::string& id, std::function<void(bool)> done) override {
    inner_.ReportScore(value, id, std::move(done));
  }
  void ShowLeaderboardUI() override { inner_.ShowLeaderboardUI(); }
  bool TakesWins() const override { return inner_.TakesWins(); }
  void SubmitWin(std::string replay, std::function<void(WinAnswer)> done) override {
    inner_.SubmitWin(std::move(replay), std::move(done));
  }
  void LoadLocalPlace(std::function<void(std::optional<BoardPlace>)> done) override {
    inner_.LoadLocalPlace(std::move(done));
  }
  void SetPlayerName(const std::string& name) override { inner_.SetPlayerName(name); }
  void Tick() override { inner_.Tick(); }
  std::string SignInProblem() const override { return inner_.SignInProblem(); }

 private:
  IGameServices& inner_;
  Replay*& sink_;
};

// Notes each reachability answer as a byte, which Parse later accepts from 0 to 2.
class ServiceRecorder::Network : public INetwork {
 public:
  Network(INetwork& inner, Replay*& sink) : inner_(inner), sink_(sink) {}
  NetworkReachability Reachability() const override {
    const NetworkReachability r = inner_.Reachability();
    if (sink_) sink_->network.push_back(static_cast<std::uint8_t>(r));
    return r;
  }

 private:
  INetwork& inner_;
  Replay*& sink_;
};

// Notes the weekday at each asking, so a replay watched on another day sees the recorded one.
class ServiceRecorder::Clock : public IClock {
 public:
  Clock(IClock& inner, Replay*& sink) : inner_(inner), sink_(sink) {}
  DayOfWeek Today() const override {
    const DayOfWeek d = inner_.Today();
    if (sink_) sink_->today.push_back(static_cast<std::uint8_t>(d));
    return d;
  }

 private:
  IClock& inner_;
  Replay*& sink_;
};

// The old pointers are saved before the body replaces them. The new services are not owned and
// must outlive the swap.
ServiceSwap::ServiceSwap(Engine& engine, IAdvertising* a, IGameServices* g, INetwork* n, IClock* c)
    : services_(engine.services),
      advertising_(services_.advertising),
      gameServices_(services_.gameServices),
      network_(services_.network),
      clock_(services_.clock) {
  services_.advertising = a;
  services_.gameServices = g;
  services_.network = n;
  services_.clock = c;
}

// Puts back what was there at construction, so nested swaps must end in reverse order.
ServiceSwap::~ServiceSwap() {
  services_.advertising = advertising_;
  services_.gameServices = gameServices_;
  services_.network = network_;
  services_.clock = clock_;
}

// The wrappers take the real services while the engine still points at them; after the swap each
// would find a wrapper instead. All four services must be present, as they are dereferenced here.
// They share sink_ by reference, so setting it once starts or stops them together.
ServiceRecorder::ServiceRecorder(Engine& engine)
    : advertising_(std::make_unique<Advertising>(engine, *engine.services.advertising, sink_)),
      gameServices_(std::make_unique<GameServices>(*engine.services.gameServices, sink_)),
      network_(std::make_unique<Network>(*engine.services.network, sink_)),
      clock_(std::make_unique<Clock>(*engine.services.clock, sink_)),
      swap_(engine, advertising_.get(), gameServices_.get(), network_.get(), clock_.get()) {}

// Defined here because the unique_ptrs need the nested classes complete to delete them.
ServiceRecorder::~ServiceRecorder() = default;

// ---- Playback ----

namespace {
// Gives the next recorded answer. Past the end it raises the flag and returns the fallback: with
// two answers recorded, the third asking gets the fallback and the cursor stays at 2.
template <class T>
T Next(const std::vector<std::uint8_t>& tape, std::size_t& cursor, bool& outOfStep, T fallback) {
  if (cursor >= tape.size()) {
    outOfStep = true;
    return fallback;
  }
  return static_cast<T>(tape[cursor++]);
}
}  // namespace

class ServicePlayback::Advertising : public IAdvertising {
 public:
  Advertising(Engine& engine, const Replay& replay, bool& outOfStep)
      : engine_(engine), replay_(replay), outOfStep_(outOfStep) {}
  ~Advertising() override { overlay_.Remove(engine_, true); }
  void AddListener(IAdvertisingListener* l) override { listeners_.Add(l); }
  void RemoveListener(IAdvertisingListener* l) override { listeners_.Remove(l); }
  void Initialize(const std::string&, bool testMode) override { testMode_ = testMode; }
  // The placement is not compared; only the order of asking counts.
  bool IsReady(const std::string&) const override {
    return Next<bool>(replay_.adReady, readyCursor_, outOfStep_, false);
  }
  void Show(const std::string&) override { Deliver(ReplayAdCall::Context::Show); }
  void Tick(double) override {
    // Anything the recording delivered earlier than this frame and has not come yet is late.
    while (callCursor_ < replay_.adCalls.size() && replay_.adCalls[callCursor_].frame < engine_.time.frameCount) {
      // Late calls are still sent, since Deliver stops at a call from another frame and an old one
      // would block all that follow.
      outOfStep_ = true;
      Send(replay_.adCalls[callCursor_++]);
    }
    Deliver(ReplayAdCall::Context::Tick);
  }

 private:
  // Sends the run of waiting calls that match this frame and context, and stops at the first that
  // does not. With Tick, Tick, Show waiting for frame 40, that frame's Tick sends two and leaves
  // the third for Show.
  void Deliver(ReplayAdCall::Context context) {
    while (callCursor_ < replay_.adCalls.size()) {
      const ReplayAdCall& c = replay_.adCalls[callCursor_];
      if (c.frame != engine_.time.frameCount || c.context != context) return;
      // Advanced before sending, because a listener may call Show and come back into Deliver,
      // which would otherwise send the same call again.
      ++callCursor_;
      Send(c);
    }
  }
  // Shows the overlay for a started advert and takes it down for a finished one, both before the
  // listeners hear of it. The overlay's callback releases calls recorded outside Tick and Show.
  void Send(const ReplayAdCall& c) {
    if (c.kind == ReplayAdCall::Kind::Started && !overlay_.IsShown())
      overlay_.Show(engine_, testMode_, [this] { Deliver(ReplayAdCall::Context::Other); });
    if (c.kind == ReplayAdCall::Kind::Finished) overlay_.Remove(engine_);
    listeners_.Deliver(c);
  }

  Engine& engine_;
  const Replay& replay_;
  bool& outOfStep_;
  ListenerList listeners_;
  AdvertOverlay overlay_;
  bool testMode_ = false;
  // Mutable because IsReady is const yet uses up an answer.
  mutable std::size_t readyCursor_ = 0;
  std::size_t callCursor_ = 0;
};

// Signed out of everything but the recorded answers: a replay never reports to the real leaderboard.
class ServicePlayback::GameServices : public NullGameServices {
 public:
  GameServices(const Replay& replay, bool& outOfStep) : replay_(replay), outOfStep_(outOfStep) {}
  // Once the answers run out the player counts as signed out.
  bool IsAuthenticated() const override { return Next<bool>(replay_.signedIn, cursor_, outOfStep_, false); }

 private:
  const Replay& replay_;
  bool& outOfStep_;
  mutable std::size_t cursor_ = 0;
};

// Falls back to NotReachable when the recording has no more answers.
class ServicePlayback::Network : public INetwork {
 public:
  Network(const Replay& replay, bool& outOfStep) : replay_(replay), outOfStep_(outOfStep) {}
  NetworkReachability Reachability() const override {
    return Next<NetworkReachability>(replay_.network, cursor_, outOfStep_, NetworkReachability::NotReachable);
  }

 private:
  const Replay& replay_;
  bool& outOfStep_;
  mutable std::size_t cursor_ = 0;
};

// Falls back to Monday when the recording has no more answers.
class ServicePlayback::Clock : public IClock {
 public:
  Clock(const Replay& replay, bool& outOfStep) : replay_(replay), outOfStep_(outOfStep) {}
  DayOfWeek Today() const override { return Next<DayOfWeek>(replay_.today, cursor_, outOfStep_, DayOfWeek::Monday); }

 private:
  const Replay& replay_;
  bool& outOfStep_;
  mutable std::size_t cursor_ = 0;
};

ServicePlayback::ServicePlayback(Engine& engine, const Replay& replay)
    : advertising_(std::make_unique<Advertising>(engine, replay, outOfStep_)),
      gameServices_(std::make_unique<GameServices>(replay, outOfStep_)),
      network_(std::make_unique<Network>(replay, outOfStep_)),
      clock_(std::make_unique<Clock>(replay, outOfStep_)),
      swap_(engine, advertising_.get(), gameServices_.get(), network_.get(), clock_.get()) {}

ServicePlayback::~ServicePlayback() = default;

}  // namespace engine
