#pragma once
// The records that travel between the server and the lobby's clients: a match and a row of its player list, with
// their wire order, and the rules of match ids and of the match Guid that keeps matches apart.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/net/message.h"
#include "engine/scene/object.h"

namespace game::online {

/// The players' objects of a match in joining order, the host first; kept on the server only, never sent.
using SyncListGameObject = std::vector<engine::Ref<engine::Object>>;

/// One match of an instance, as the registry keeps it and as it travels.
struct Match {
  std::string matchID;
  std::string scene;
  bool publicMatch = false;
  bool inMatch = false;
  bool matchFull = false;
  /// Shared by every copy of the record on the server, so that a join reaches the registry's entry and the
  /// players' own records alike. Only whether it exists travels.
  std::shared_ptr<SyncListGameObject> players;

  Match() = default;
  /// A match made by hosting: the host alone in it, neither in progress nor full.
  Match(std::string id, std::string scene_name, engine::Object* host, bool is_public);

  size_t player_count() const { return players ? players->size() : 0; }
  bool operator==(const Match& o) const;
};

/// One row of the lobby's player list.
struct LobbyPlayer {
  std::string displayName;
  int32_t avatarIndex = 0;
  bool operator==(const LobbyPlayer&) const = default;
};

/// The player list as it travels: none, or the rows in order.
using LobbyPlayers = std::optional<std::vector<LobbyPlayer>>;

/// Most rows a reader accepts; a match holds far fewer.
inline constexpr int32_t kMaxLobbyRows = 64;

void write(engine::net::NetWriter& w, const std::optional<Match>& m);
bool read(engine::net::NetReader& r, std::optional<Match>& m);
/// An entry of the registry's list: always a record.
void write(engine::net::NetWriter& w, const Match& m);
bool read(engine::net::NetReader& r, Match& m);
void write(engine::net::NetWriter& w, const std::optional<LobbyPlayer>& p);
bool read(engine::net::NetReader& r, std::optional<LobbyPlayer>& p);
void write(engine::net::NetWriter& w, const LobbyPlayers& list);
bool read(engine::net::NetReader& r, LobbyPlayers& list);

/// The four map scenes a match can be played on.
inline constexpr std::string_view kMatchScenes[] = {"LitoralMP", "FavelaMP", "CampinhoMP", "PraiaMP"};
bool is_match_scene(std::string_view scene);

/// The 16-byte MD5 digest of the bytes of a text.
std::array<uint8_t, 16> md5(std::string_view bytes);

}  // namespace game::online
