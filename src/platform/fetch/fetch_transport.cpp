// The browser's HTTP: the page's fetch, whose answers come between frames.

#include <emscripten/fetch.h>

#include <cstring>
#include <deque>
#include <utility>
#include <vector>

#include "platform/http_transport.h"

namespace platform {

namespace {

class FetchTransport : public HttpTransport {
 public:
  ~FetchTransport() override {
    // Answers still on their way find their transport gone.
    for (Job* j : running_) j->owner = nullptr;
  }

  void Send(HttpRequest request, std::function<void(HttpResponse)> done) override {
    auto* job = new Job{this, std::move(request), std::move(done), {}};
    running_.push_back(job);
    const HttpRequest& r = job->request;
    if (!r.bearer.empty()) {
      job->headerText.push_back("Authorization");
      job->headerText.push_back("Bearer " + r.bearer);
    }
    if (!r.contentType.empty()) {
      job->headerText.push_back("Content-Type");
      job->headerText.push_back(r.contentType);
    }
    for (const std::string& h : job->headerText) job->headers.push_back(h.c_str());
    job->headers.push_back(nullptr);
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, r.method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.requestHeaders = job->headers.data();
    if (!r.body.empty()) {
      attr.requestData = r.body.data();
      attr.requestDataSize = r.body.size();
    }
    attr.userData = job;
    attr.onsuccess = Finished;
    attr.onerror = Finished;
    emscripten_fetch(&attr, r.url.c_str());
  }

  // A page cannot wait for the network; the answers come between frames.
  void Poll(bool) override {
    std::deque<std::pair<HttpResponse, std::function<void(HttpResponse)>>> ready;
    ready.swap(answers_);
    for (auto& [response, done] : ready)
      if (done) done(std::move(response));
  }

 private:
  struct Job {
    FetchTransport* owner;
    HttpRequest request;
    std::function<void(HttpResponse)> done;
    std::vector<std::string> headerText;
    std::vector<const char*> headers;
  };

  static void Finished(emscripten_fetch_t* fetch) {
    auto* job = static_cast<Job*>(fetch->userData);
    if (FetchTransport* t = job->owner) {
      HttpResponse r;
      r.status = fetch->status;
      if (fetch->data && fetch->numBytes > 0) r.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
      if (r.status == 0) r.error = fetch->statusText[0] ? fetch->statusText : "no answer";
      t->answers_.emplace_back(std::move(r), std::move(job->done));
      std::erase(t->running_, job);
    }
    emscripten_fetch_close(fetch);
    delete job;
  }

  std::vector<Job*> running_;
  std::deque<std::pair<HttpResponse, std::function<void(HttpResponse)>>> answers_;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeHttpTransport() { return std::make_unique<FetchTransport>(); }

}  // namespace platform
