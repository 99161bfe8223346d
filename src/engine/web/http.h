#pragma once
// Asynchronous HTTP requests: sent in the background with time and size limits and verified certificates, and
// answered on the game's thread at the start of a frame.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::web {

/// What to send.
struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeout_seconds = 30;          ///< For the whole exchange, connection included.
  size_t max_response_bytes = 1 << 20;  ///< A longer answer fails the request.
};

/// What came back. A transport failure (no connection, a bad certificate, a limit passed) has an error and no
/// status; an answer of any status has no error.
struct HttpResponse {
  int status = 0;
  std::string body;
  std::string error;
  /// Answered with a 2xx status.
  bool succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Starts a request; `done` runs on the game's thread once it is answered or has failed, never inside this call.
void send(HttpRequest request, HttpCallback done);
/// Moves the requests on and delivers what has finished; the web module calls it at the start of each frame.
void poll();
/// Requests still under way.
int pending();

/// Trusts the certificate authorities of this file in place of the system's, for a private server; empty for the
/// system's.
void set_extra_ca_file(std::string path);

/// Everything but letters, digits and "-._~" percent-encoded, as in a path segment or a form field.
std::string percent_encode(std::string_view text);
/// "a=1&b=x%20y": each name and value percent-encoded, as an HTML form posts them.
std::string form_encode(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace engine::web
