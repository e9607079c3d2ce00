// The desktop's HTTP: one worker thread sends the requests in order with libcurl, so the game's
// thread never waits on the network.

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/http_transport.h"

namespace platform {

namespace {

constexpr long kConnectSeconds = 3;
// A win's answer waits for the server to play the battle again.
constexpr long kRequestSeconds = 30;

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

class CurlTransport : public HttpTransport {
 public:
  CurlTransport() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    worker_ = std::thread([this] { Work(); });
  }
  ~CurlTransport() override {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
  }

  void Send(HttpRequest request, std::function<void(HttpResponse)> done) override {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back({std::move(request), std::move(done)});
      ++unanswered_;
    }
    wake_.notify_all();
  }

  void Poll(bool wait) override {
    std::deque<Answer> ready;
    {
      std::unique_lock lock(mutex_);
      if (wait) answered_.wait(lock, [this] { return unanswered_ == 0; });
      ready.swap(answers_);
    }
    for (Answer& a : ready)
      if (a.done) a.done(std::move(a.response));
  }

 private:
  struct Job {
    HttpRequest request;
    std::function<void(HttpResponse)> done;
  };
  struct Answer {
    HttpResponse response;
    std::function<void(HttpResponse)> done;
  };

  void Work() {
    CURL* curl = curl_easy_init();
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) break;
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      HttpResponse response = Perform(curl, job.request);
      {
        std::lock_guard lock(mutex_);
        answers_.push_back({std::move(response), std::move(job.done)});
        --unanswered_;
      }
      answered_.notify_all();
    }
    if (curl) curl_easy_cleanup(curl);
  }

  static HttpResponse Perform(CURL* curl, const HttpRequest& r) {
    HttpResponse out;
    if (!curl) {
      out.error = "no HTTP client";
      return out;
    }
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kRequestSeconds);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &out.body);
    curl_slist* headers = nullptr;
    const std::string auth = "Authorization: Bearer " + r.bearer;
    const std::string type = "Content-Type: " + r.contentType;
    if (!r.bearer.empty()) headers = curl_slist_append(headers, auth.c_str());
    if (!r.contentType.empty()) headers = curl_slist_append(headers, type.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (r.method == "POST") {
      curl_easy_setopt(curl, CURLOPT_POST, 1L);
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, r.body.data());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    } else if (r.method != "GET") {
      curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(headers);
    if (code != CURLE_OK) {
      out.error = curl_easy_strerror(code);
      out.body.clear();
      return out;
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    out.status = static_cast<int>(status);
    return out;
  }

  std::mutex mutex_;
  std::condition_variable wake_, answered_;
  std::deque<Job> queue_;
  std::deque<Answer> answers_;
  int unanswered_ = 0;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeHttpTransport() { return std::make_unique<CurlTransport>(); }

}  // namespace platform
