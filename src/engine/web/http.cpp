/*
 * Runs HTTP requests through one libcurl multi handle without blocking the game. send() builds a
 * Transfer and gives its easy handle to the multi; poll() lets curl work, turns its completion
 * messages into responses and then runs the callbacks. A request that cannot start waits in a
 * second list, so that its callback also runs from poll(). All of it shares the one Client, which
 * has no lock, so the calls belong on one thread.
 */
#include "engine/web/http.h"

#include <curl/curl.h>

#include <cctype>
#include <map>
#include <memory>

#include "engine/core/log.h"

namespace engine::web {

namespace {

/// One request under way: its handle, what it sends and what has come back so far.
struct Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpRequest request;
  HttpCallback done;
  HttpResponse response;
  bool too_long = false;
  ~Transfer() {
    if (headers) curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

// Transfers are keyed by the easy handle, which is how curl names them in its messages. Holding
// them by pointer keeps their addresses fixed, as configure() has handed those to curl.
struct Client {
  CURLM* multi = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
  std::vector<std::unique_ptr<Transfer>> failed_at_start;
  std::string extra_ca;

  Client() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  // Handles must leave the multi before they are freed, and the multi goes last. Callbacks still
  // waiting are dropped uncalled.
  ~Client() {
    for (auto& [easy, t] : transfers) curl_multi_remove_handle(multi, easy);
    transfers.clear();
    curl_multi_cleanup(multi);
  }
};

Client& client() {
  static Client c;
  return c;
}

// curl calls this once per piece of the answer. The check comes before the append, so the body
// cannot pass the limit: with 1000 bytes held and a limit of 1024, a piece of 24 fits and one of
// 25 stops the transfer. too_long lets finish() tell this apart from other write errors.
size_t on_data(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (t->response.body.size() + n > t->request.max_response_bytes) {
    t->too_long = true;
    return 0;  // stops the transfer
  }
  t->response.body.append(data, n);
  return n;
}

// curl keeps bare pointers to the Transfer and to the request body, so neither may move or change
// until the handle is removed.
void configure(Transfer& t) {
  CURL* e = t.easy;
  curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!client().extra_ca.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, client().extra_ca.c_str());
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(t.request.timeout_seconds * 1000));
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t.request.timeout_seconds * 1000));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_data);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  if (t.request.method == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // The explicit size lets a body with zero bytes inside go out whole.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.data());
  } else if (t.request.method != "GET") {
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t.request.method.c_str());
    if (!t.request.body.empty()) {
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.data());
    }
  }
  for (const auto& [name, value] : t.request.headers)
    t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
  if (t.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
}

// Needs the handle still alive to read the status. A 404 also arrives as CURLE_OK and keeps its
// body; a transport failure drops whatever part had come.
void finish(Transfer& t, CURLcode code) {
  if (code == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    t.response.status = static_cast<int>(status);
  } else {
    t.response.status = 0;
    t.response.body.clear();
    t.response.error = t.too_long ? "the answer is longer than allowed" : curl_easy_strerror(code);
  }
}

void deliver(Transfer& t) {
  if (!t.done) return;
  // A callback may start new requests; the transfer it belongs to is already off the list.
  HttpCallback done = std::move(t.done);
  done(t.response);
}

}  // namespace

void send(HttpRequest request, HttpCallback done) {
  auto t = std::make_unique<Transfer>();
  t->request = std::move(request);
  t->done = std::move(done);
  t->easy = curl_easy_init();
  if (!t->easy) {
    t->response.error = "the request could not be made";
    client().failed_at_start.push_back(std::move(t));
    return;
  }
  configure(*t);
  if (CURLMcode c = curl_multi_add_handle(client().multi, t->easy); c != CURLM_OK) {
    t->response.error = curl_multi_strerror(c);
    client().failed_at_start.push_back(std::move(t));
    return;
  }
  CURL* key = t->easy;
  client().transfers.emplace(key, std::move(t));
}

void poll() {
  Client& c = client();
  // Taken out before any callback runs: a send() inside one may fail at the start too, and that
  // entry then waits for the next poll().
  auto early = std::move(c.failed_at_start);
  c.failed_at_start.clear();
  for (auto& t : early) deliver(*t);
  if (c.transfers.empty()) return;
  int running = 0;
  curl_multi_perform(c.multi, &running);
  std::vector<std::unique_ptr<Transfer>> finished;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(c.multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = c.transfers.find(msg->easy_handle);
    if (it == c.transfers.end()) continue;
    finish(*it->second, msg->data.result);
    // Removing the handle invalidates msg, so its result has to be read before this.
    curl_multi_remove_handle(c.multi, msg->easy_handle);
    finished.push_back(std::move(it->second));
    c.transfers.erase(it);
  }
  // Callbacks wait until the message loop is over, so that a new send() cannot change the map
  // while it is being worked on.
  for (auto& t : finished) deliver(*t);
}

int pending() { return static_cast<int>(client().transfers.size() + client().failed_at_start.size()); }

// Affects requests sent from now on, as configure() reads the path once for each.
void set_extra_ca_file(std::string path) { client().extra_ca = std::move(path); }

// Works byte by byte: a space, 0x20, splits into 2 and 0 and becomes "%20".
std::string percent_encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char ch : text) {
    if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
      out += static_cast<char>(ch);
    } else {
      out += '%';
      out += kHex[ch >> 4];
      out += kHex[ch & 15];
    }
  }
  return out;
}

std::string form_encode(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // The first field leaves at least "=" in the body, so later ones get their "&" even after an
    // empty name and value.
    if (!body.empty()) body += '&';
    body += percent_encode(name) + "=" + percent_encode(value);
  }
  return body;
}

}  // namespace engine::web
