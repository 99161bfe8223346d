#pragma once
// Talking to the master server that lists the running instances: the instances' reports and the players' questions.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/web/http.h"

namespace game::online {

/// One running instance as the master server lists it.
struct Server {
  std::string id;
  std::string ip;
  int port = 0;
  int players = 0;
  std::string version;
};

/// The record as JSON, keys in order and no spaces.
std::string to_json(const Server& server);
/// A `{"data": [...]}` list; nothing when the body is not one.
std::optional<std::vector<Server>> parse_server_list(std::string_view body);
/// A `{"data": {...}}` answer; nothing when the body is not one.
std::optional<Server> parse_server_data(std::string_view body);

/// The master's base address: "http://" when it has no scheme, no trailing slash.
std::string master_base(std::string_view url);

/// How the master answered the question of where to play.
enum class ConnectAnswer { Offered, Full, Error };

/// The four requests of the master server, answered on the game's thread.
class MasterClient {
 public:
  explicit MasterClient(std::string_view master_url) : base_(master_base(master_url)) {}

  /// GET /instances; `done` gets the list, or nothing and the error.
  void fetch_instances(std::function<void(std::optional<std::vector<Server>>, const std::string& error)> done) const;
  /// GET /connect; `done` gets the answer, the offered instance when there is one, and the error otherwise.
  void ask_best(std::function<void(ConnectAnswer, const Server&, const std::string& error)> done) const;
  /// PUT /instances/<id> with the record; the answer is not read.
  void report(const Server& self) const;
  /// DELETE /instances/<id>, waiting up to `wait_seconds` for it to leave.
  void leave(const std::string& id, double wait_seconds) const;

  const std::string& base() const { return base_; }

 private:
  std::string instance_url(const std::string& id) const {
    return base_ + "/instances/" + engine::web::percent_encode(id);
  }
  std::string base_;
};

/// On a dedicated server: reports the instance to the master every 5 s from 5 s after it starts.
class InstanceReport : public engine::Component {
 public:
  static constexpr float kInterval = 5.0f;  ///< Seconds.

  void setup(std::string master_url, Server self);
  /// A client joined or left the instance; the reports count them.
  void add_player(uint32_t connection);
  void remove_player(uint32_t connection);
  const std::vector<std::string>& player_ids() const { return player_ids_; }
  /// The record that the next report sends.
  Server record() const;
  const MasterClient& master() const { return *master_; }

 protected:
  void on_start() override;

 private:
  std::optional<MasterClient> master_;
  Server self_;
  std::vector<std::string> player_ids_;  ///< Connection ids as decimal text.
};

}  // namespace game::online
