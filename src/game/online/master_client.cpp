/*
 * Sends four kinds of HTTP request to a master server and turns the JSON answers into Server
 * records. Request callbacks check the transport result and status first, then pass the body to
 * the parsers, which give back either a fully checked value or nothing. InstanceReport keeps the
 * list of connected players and, on a repeating timer, sends a fresh record built from it.
 * Everything but leave returns without waiting for the answer.
 */
#include "game/online/master_client.h"

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/log.h"
#include "engine/web/http.h"

namespace game::online {

namespace {

using json = nlohmann::ordered_json;

// Accepts a record only when its five fields are present with the right types; extra keys are
// ignored.
std::optional<Server> read_server(const json& j) {
  if (!j.is_object()) return std::nullopt;
  const auto text = [&](const char* key) { return j.contains(key) && j[key].is_string(); };
  const auto number = [&](const char* key) { return j.contains(key) && j[key].is_number_integer(); };
  if (!text("id") || !text("ip") || !number("port") || !number("players") || !text("version")) return std::nullopt;
  // Read as long long so that the range check sees the full number. Narrowed to int first,
  // 4294967376 would typically become 80 and pass as a valid port.
  const auto port = j["port"].get<long long>();
  const auto players = j["players"].get<long long>();
  if (port < 0 || port > 65535 || players < 0 || players > 1 << 20) return std::nullopt;
  return Server{j["id"].get<std::string>(), j["ip"].get<std::string>(), static_cast<int>(port),
                static_cast<int>(players), j["version"].get<std::string>()};
}

// The false argument turns parse exceptions off: a malformed body gives a discarded value, which
// is not an object, so the result is a null JSON value that the callers' type checks refuse.
json read_data(std::string_view body) {
  const json j = json::parse(body, nullptr, false);
  if (!j.is_object() || !j.contains("data")) return json();
  return j["data"];
}

std::string describe(const engine::web::HttpResponse& r) {
  return r.error.empty() ? "the master answered " + std::to_string(r.status) : r.error;
}

}  // namespace

std::string to_json(const Server& s) {
  json j = json::object();
  j["id"] = s.id;
  j["ip"] = s.ip;
  j["port"] = s.port;
  j["players"] = s.players;
  j["version"] = s.version;
  return j.dump();
}

std::optional<std::vector<Server>> parse_server_list(std::string_view body) {
  const json data = read_data(body);
  if (!data.is_array()) return std::nullopt;
  std::vector<Server> out;
  for (const auto& item : data) {
    auto s = read_server(item);
    // One bad entry refuses the whole list, while an empty array is a valid, empty list.
    if (!s) return std::nullopt;
    out.push_back(std::move(*s));
  }
  return out;
}

std::optional<Server> parse_server_data(std::string_view body) { return read_server(read_data(body)); }

std::string master_base(std::string_view url) {
  std::string out(url);
  if (out.find("://") == std::string::npos) out = "http://" + out;
  while (!out.empty() && out.back() == '/') out.pop_back();
  return out;
}

void MasterClient::fetch_instances(
    std::function<void(std::optional<std::vector<Server>>, const std::string& error)> done) const {
  engine::log_info("Retrieving instances list...");
  // The callback holds its own copy of `done` and nothing of the client, so it does not depend on
  // this object living until the answer comes.
  engine::web::send({.url = base_ + "/instances"}, [done](const engine::web::HttpResponse& r) {
    if (!r.succeeded() || r.status != 200) return done(std::nullopt, describe(r));
    auto list = parse_server_list(r.body);
    if (!list) return done(std::nullopt, "the master's instance list is malformed");
    engine::log_info("{}", r.body);
    done(std::move(list), "");
  });
}

void MasterClient::ask_best(std::function<void(ConnectAnswer, const Server&, const std::string& error)> done) const {
  engine::log_info("Pedindo pro server a melhor instancia pra conectar...");
  engine::web::send({.url = base_ + "/connect"}, [done](const engine::web::HttpResponse& r) {
    // Tested before the general status check, which accepts only 200 and would turn a full master
    // into an error.
    if (r.error.empty() && r.status == 204) return done(ConnectAnswer::Full, Server{}, "");
    if (!r.succeeded() || r.status != 200) return done(ConnectAnswer::Error, Server{}, describe(r));
    auto server = parse_server_data(r.body);
    if (!server) return done(ConnectAnswer::Error, Server{}, "the master's answer is malformed");
    done(ConnectAnswer::Offered, *server, "");
  });
}

void MasterClient::report(const Server& self) const {
  engine::web::send({.method = "PUT",
                     .url = instance_url(self.id),
                     .headers = {{"content-type", "application/json"}},
                     .body = to_json(self),
                     .timeout_seconds = InstanceReport::kInterval},
                    [](const engine::web::HttpResponse&) {});
}

void MasterClient::leave(const std::string& id, double wait_seconds) const {
  // The flag is shared with the callback because an answer may arrive after the wait has run out
  // and this function has returned.
  auto done = std::make_shared<bool>(false);
  engine::web::send({.method = "DELETE", .url = instance_url(id), .timeout_seconds = wait_seconds},
                    [done](const engine::web::HttpResponse&) { *done = true; });
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wait_seconds);
  while (!*done && std::chrono::steady_clock::now() < until) {
    // This loop holds the calling thread, so it has to poll the web layer itself for the callback
    // to get its turn.
    engine::web::poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void InstanceReport::setup(std::string master_url, Server self) {
  master_.emplace(master_url);
  self_ = std::move(self);
}

void InstanceReport::add_player(uint32_t connection) {
  engine::log_info("NEW PLAYER CONNECTED {}", connection);
  player_ids_.push_back(std::to_string(connection));
}

void InstanceReport::remove_player(uint32_t connection) {
  engine::log_info("PLAYER DISCONNECTED {}", connection);
  // Erases every entry equal to the id; an unknown id changes nothing.
  std::erase(player_ids_, std::to_string(connection));
}

Server InstanceReport::record() const {
  Server s = self_;
  // Replaces whatever count setup was given, so the list is the single source of the number.
  s.players = static_cast<int>(player_ids_.size());
  return s;
}

void InstanceReport::on_start() {
  call_every("UpdateServerData", kInterval, kInterval, [this] {
    // Without a prior setup there is no client, and the tick does nothing.
    if (master_) master_->report(record());
  });
}

}  // namespace game::online
