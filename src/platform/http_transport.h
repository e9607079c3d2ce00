#pragma once
// HTTP requests that answer later: the desktop sends them with libcurl on a thread of its own,
// the browser with fetch. Answers are handed over on the game's thread, in Poll.

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::string body;
  std::string contentType;
  std::string bearer;  // sent as "Authorization: Bearer ..." when not empty
};

struct HttpResponse {
  int status = 0;     // 0: no answer came (no connection, timed out)
  std::string body;
  std::string error;  // why no answer came
};

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual void Send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
  // Runs the callbacks of the answers that came. With `wait`, first waits until every request
  // sent so far has its answer.
  virtual void Poll(bool wait) = 0;
};

// libcurl on the desktop, fetch in the browser.
std::unique_ptr<HttpTransport> MakeHttpTransport();

}  // namespace platform
