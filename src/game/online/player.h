#pragma once
// The networked player object of one connection: the client's only channel for lobby actions (host, join, search,
// refresh the player list, choose the map, leave), and the carrier of the player's profile.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/net/remote_call.h"
#include "game/online/match.h"

namespace game::online {

class MatchMaker;
class Player;

/// What the lobby screen hears from the player object; every part is optional.
struct LobbyListener {
  /// The answer to a host, join or search: success, the match id and its scene.
  std::function<void(Player&, bool ok, const std::string&matchID, const std::string&scene)> host_result, join_result,
      search_result;
  /// The rows of the match's player list, the host first.
  std::function<void(Player&, const std::vector<LobbyPlayer>& rows)> player_list;
  /// The match's map scene is to be loaded beside the lobby, or unloaded on leaving.
  std::function<void(Player&, const std::string&scene)> load_scene, unload_scene;
};

/// The lobby messages and profile variables of one connection's player object.
class Player final : public engine::net::NetworkBehaviour {
 public:
  ~Player() override;

  /// This client's own player object; set when that copy starts on its client.
  static Player* localPlayer;
  /// The instance id of the server this client plays on; new match ids end with it.
  static std::string instanceId;
  /// The lobby screen of this client.
  static LobbyListener lobby;
  /// Longest match id the server accepts, in bytes.
  static constexpr size_t kMaxMatchIdLength = 64;

  const std::string& matchID() const { return matchID_; }
  const std::string& scene() const { return scene_; }
  int32_t playerIndex() const { return playerIndex_; }
  const std::string& DisplayName() const { return DisplayName_; }
  const std::string& DisplayFoto() const { return DisplayFoto_; }
  const std::string& Conta() const { return Conta_; }
  int32_t Avatar() const { return Avatar_; }
  const std::optional<Match>& currentMatch() const { return currentMatch_; }

  void set_matchID(const std::string& v) { set_sync(matchID_, v, 1); }
  void set_scene(const std::string& v) { set_sync(scene_, v, 2); }
  void set_playerIndex(int32_t v) { set_sync(playerIndex_, v, 4); }
  void set_DisplayName(const std::string& v) { set_sync(DisplayName_, v, 8); }
  void set_DisplayFoto(const std::string& v) { set_sync(DisplayFoto_, v, 16); }
  void set_Conta(const std::string& v) { set_sync(Conta_, v, 32); }
  void set_Avatar(int32_t v) { set_sync(Avatar_, v, 64); }
  void set_currentMatch(const std::optional<Match>& v) { set_sync(currentMatch_, v, 128); }

  // Called by the lobby screen on the owning client.
  void HostGame(bool publicMatch);
  void JoinGame(const std::string& inputID);
  void SearchGame();
  void DisconnectGame();
  void VoltarAoMenuPrincipalOffline();
  /// Sent by the lobby's map buttons with a scene name.
  void MapSelect(const std::string& Newscenes) { kMapSelect(*this, Newscenes); }
  void CmdUpdatePlayerListUI(const std::string& id) { kCmdUpdatePlayerListUI(*this, id); }

  // Server side.
  /// What the leave command does, run by the server itself.
  void ServerDisconnect();
  /// The object's client has left: the player leaves its match and the others hear of it.
  void ServerStopped();
  /// Runs ServerStopped for the player object of a connection that has dropped; for the server's events.
  static void OnServerDisconnected(engine::net::NetworkManager& manager, uint32_t connection);

 protected:
  void on_start() override;
  void on_destroy() override;
  void write_vars(engine::net::NetWriter& w, uint64_t mask) const override;
  bool read_vars(engine::net::NetReader& r, uint64_t mask) override;

 private:
  // Command bodies (server).
  void OnCmdHostGame(std::string id, std::string scene, bool publicMatch);
  void OnCmdJoinGame(std::string id);
  void OnCmdSearchGame();
  void OnCmdUpdatePlayerListUI(std::string id);
  void OnMapSelect(std::string name);
  void OnCmdDisconnectGame();
  // Call bodies (client).
  void OnTargetHostGame(bool success, std::string id, std::string scene, int32_t index);
  void OnTargetJoinGame(bool success, std::string id, std::string scene, int32_t index);
  void OnTargetSearchGame(bool success, std::string id, std::string scene, int32_t index);
  void OnRpcClientJoinGame();
  void OnRpcUpdatePlayerListUI(LobbyPlayers rows);
  void OnTargetMap(std::string name);
  void OnRpcDisconnectGame();

  using Answer = engine::net::RemoteCall<Player, bool, std::string, std::string, int32_t>;

  MatchMaker* registry() const;
  /// Server: a player who is already in a match is refused and keeps what it has; true when refused.
  bool refuse_while_in_match(const Answer& answer);
  /// Owner: stores the answer locally and, when it is a success, asks for the list and loads the scene.
  bool take_answer(bool success, const std::string& id, const std::string& scene, int32_t index);
  void LeaveMatch();
  /// Stops this process's client (and server, in a host).
  void stop_networking();
  void ClientDisconnect();
  /// Server: the match's rows, or none when no match carries the id.
  LobbyPlayers rows_of(const std::string& id) const;
  void send_list_to_match(const std::string& id);
  void set_match_guid(const std::string& id);

  static const engine::net::RemoteCall<Player, std::string, std::string, bool> kCmdHostGame;
  static const Answer kTargetHostGame;
  static const engine::net::RemoteCall<Player, std::string> kCmdJoinGame;
  static const Answer kTargetJoinGame;
  static const engine::net::RemoteCall<Player> kCmdSearchGame;
  static const Answer kTargetSearchGame;
  static const engine::net::RemoteCall<Player> kRpcClientJoinGame;
  static const engine::net::RemoteCall<Player, std::string> kCmdUpdatePlayerListUI;
  static const engine::net::RemoteCall<Player, LobbyPlayers> kRpcUpdatePlayerListUI;
  static const engine::net::RemoteCall<Player, std::string> kMapSelect;
  static const engine::net::RemoteCall<Player, std::string> kTargetMap;
  static const engine::net::RemoteCall<Player> kCmdDisconnectGame;
  static const engine::net::RemoteCall<Player> kRpcDisconnectGame;

  std::string matchID_;
  std::string scene_;
  int32_t playerIndex_ = 0;
  std::string DisplayName_ = "Nome...";
  std::string DisplayFoto_ = "URL";
  std::string Conta_;
  int32_t Avatar_ = 0;
  std::optional<Match> currentMatch_;
  bool client_copy_ = false;
};

/// Name of the player object's template, made for every connection that enters the online scene.
inline constexpr const char* kPlayerTemplate = "Jogador";
/// Registers the player object's template: a network identity and the lobby player.
void register_player_template();
/// Makes a server's online scene: the player template for every connection, the match registry, and a player who
/// drops leaving its match. Call it once the server has started and its own events are set.
void serve_matches(engine::net::NetworkManager& manager);

}  // namespace game::online
