// orla-master: a small master server for hosting Orla among friends. Instances report themselves with PUT every few
// seconds and leave with DELETE; clients read the list or ask for the best instance to join. Reports carry no
// credentials: anyone who can reach the port can add, change or remove an instance, so keep it on a trusted network.
#include <httplib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using json = nlohmann::ordered_json;

// How long an instance may stay silent before it is forgotten.
constexpr std::chrono::seconds kForgetAfter{15};
// Longest id, address or version text accepted in a report.
constexpr size_t kMaxText = 128;

// One running instance as it last reported itself.
struct Instance {
  json record;  // id, ip, port, players, version, in that order
  Clock::time_point seen;
};

bool short_text(const json& v, bool may_be_empty) {
  if (!v.is_string()) return false;
  const auto& s = v.get_ref<const std::string&>();
  return s.size() <= kMaxText && (may_be_empty || !s.empty());
}

// Reads a report body; nothing when it is not a whole, well-formed record for this id.
std::optional<json> read_report(const std::string& id, const std::string& body) {
  const json in = json::parse(body, nullptr, false);
  if (!in.is_object()) return std::nullopt;
  for (const char* key : {"id", "ip", "port", "players", "version"})
    if (!in.contains(key)) return std::nullopt;
  if (!short_text(in["id"], false) || in["id"] != id || !short_text(in["ip"], false) ||
      !short_text(in["version"], true))
    return std::nullopt;
  if (!in["port"].is_number_integer() || !in["players"].is_number_integer()) return std::nullopt;
  const auto port = in["port"].get<long long>();
  const auto players = in["players"].get<long long>();
  if (port < 1 || port > 65535 || players < 0 || players > 1 << 20) return std::nullopt;
  json out = json::object();
  out["id"] = in["id"];
  out["ip"] = in["ip"];
  out["port"] = port;
  out["players"] = players;
  out["version"] = in["version"];
  return out;
}

// The instances that reported lately; every request first drops the silent ones.
class Registry {
 public:
  explicit Registry(int capacity) : capacity_(capacity) {}

  void put(const std::string& id, json record) {
    std::lock_guard lock(mutex_);
    instances_[id] = Instance{std::move(record), Clock::now()};
  }
  bool remove(const std::string& id) {
    std::lock_guard lock(mutex_);
    return instances_.erase(id) > 0;
  }
  json list() {
    std::lock_guard lock(mutex_);
    forget_silent();
    json data = json::array();
    for (const auto& [id, inst] : instances_) data.push_back(inst.record);
    return data;
  }
  // The fullest instance that still has room, so that players meet rather than spread out.
  std::optional<json> best() {
    std::lock_guard lock(mutex_);
    forget_silent();
    const json* pick = nullptr;
    for (const auto& [id, inst] : instances_) {
      const int players = inst.record["players"].get<int>();
      if (players >= capacity_) continue;
      if (!pick || players > (*pick)["players"].get<int>()) pick = &inst.record;
    }
    if (!pick) return std::nullopt;
    return *pick;
  }

 private:
  void forget_silent() {
    const auto now = Clock::now();
    std::erase_if(instances_, [&](const auto& entry) { return now - entry.second.seen > kForgetAfter; });
  }

  std::mutex mutex_;
  std::map<std::string, Instance> instances_;
  int capacity_;
};

void answer_json(httplib::Response& res, const json& body) {
  res.status = 200;
  res.set_content(body.dump(), "application/json");
}

void add_routes(httplib::Server& server, Registry& registry) {
  server.Get("/instances", [&](const httplib::Request&, httplib::Response& res) {
    answer_json(res, json{{"data", registry.list()}});
  });
  server.Get("/connect", [&](const httplib::Request&, httplib::Response& res) {
    if (auto best = registry.best()) {
      answer_json(res, json{{"data", *best}});
    } else {
      res.status = 204;
    }
  });
  server.Put(R"(/instances/([^/]+))", [&](const httplib::Request& req, httplib::Response& res) {
    const std::string id = req.matches[1];
    auto record = read_report(id, req.body);
    if (!record) {
      res.status = 400;
      res.set_content("malformed report\n", "text/plain");
      return;
    }
    registry.put(id, std::move(*record));
    res.status = 204;
  });
  server.Delete(R"(/instances/([^/]+))", [&](const httplib::Request& req, httplib::Response& res) {
    res.status = registry.remove(req.matches[1]) ? 204 : 404;
  });
}

httplib::Server* running = nullptr;

void stop_on_signal(int) {
  if (running) running->stop();
}

void usage() {
  std::fprintf(stderr,
               "usage: orla-master [--listen ADDRESS] [--port PORT] [--capacity PLAYERS]\n"
               "  --listen    address to listen on (default 127.0.0.1, only this machine)\n"
               "  --port      TCP port (default 3000)\n"
               "  --capacity  players an instance holds before it counts as full (default 64)\n");
}

bool read_number(const char* text, int low, int high, int& out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < low || v > high) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string address = "127.0.0.1";
  int port = 3000;
  int capacity = 64;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--listen" && has_value) {
      address = argv[++i];
    } else if (arg == "--port" && has_value && read_number(argv[i + 1], 1, 65535, port)) {
      ++i;
    } else if (arg == "--capacity" && has_value && read_number(argv[i + 1], 1, 1 << 20, capacity)) {
      ++i;
    } else {
      usage();
      return 2;
    }
  }
  Registry registry(capacity);
  httplib::Server server;
  add_routes(server, registry);
  if (!server.bind_to_port(address, port)) {
    std::fprintf(stderr, "orla-master: cannot listen on %s:%d\n", address.c_str(), port);
    return 1;
  }
  running = &server;
  std::signal(SIGINT, stop_on_signal);
  std::signal(SIGTERM, stop_on_signal);
  std::fprintf(stderr, "orla-master: listening on %s:%d\n", address.c_str(), port);
  server.listen_after_bind();
  return 0;
}
