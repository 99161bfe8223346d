#pragma once
// The match registry of one server instance: it creates a match when a player hosts one, adds the players who join
// by id or by search, keeps to the player limit, and removes a match when its last player has left.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/net/network_identity.h"
#include "game/online/match.h"

namespace game::online {

class Player;

/// The registry; one lives in the online scene of every server and client process.
class MatchMaker final : public engine::net::NetworkBehaviour {
 public:
  MatchMaker();
  ~MatchMaker() override;

  /// The registry of this process; set when the component starts.
  static MatchMaker* instance;

  engine::net::SyncList<Match> matches;
  engine::net::SyncList<std::string> matchIDs;
  /// Player limit of a match, the host included.
  int32_t maxMatchPlayers = 5;
  /// On a client: the map scene chosen in the lobby, sent when hosting.
  std::string Cenas;

  // Server operations, run by the lobby commands of the player objects.
  bool HostGame(const std::string& matchID, const std::string& scene, engine::Object& host, bool publicMatch,
                int32_t& playerIndex);
  bool JoinGame(const std::string& matchID, std::string& scene, engine::Object& player, int32_t& playerIndex);
  bool SearchGame(engine::Object& player, int32_t& playerIndex, std::string& matchID, std::string& scene);
  void PlayerDisconnected(Player& player, const std::string& matchID);

  /// The match that holds this player's object, or null.
  const Match* match_of(const engine::Object& player) const;
  /// The match with this id, or null.
  const Match* find(std::string_view matchID) const;

  /// Five characters from A-Z and 0-9, then the instance id.
  static std::string GetRandomMatchID(const std::string& instanceId);
  static engine::net::MatchGuid ToGuid(std::string_view id);
  static bool IsValidMatchId(std::string_view id) { return id.size() > 5; }
  static std::string GetInstanceIdFromMatchId(std::string_view id) {
    return id.size() > 5 ? std::string(id.substr(5)) : std::string();
  }

 protected:
  void on_start() override;
};

}  // namespace game::online
