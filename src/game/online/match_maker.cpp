/*
 * Keeps the matches of this process in two lists, one of records and one of ids, which hosting
 * fills and the last departure empties together. Searching walks the open public matches and hands
 * each candidate to the same join that a typed id uses. The copies of a match share one player
 * list, so adding or removing a player object is seen through each of them. Lookups go through the
 * lists one by one, by match id or by player object.
 */
#include "game/online/match_maker.h"

#include <algorithm>
#include <random>

#include "engine/core/log.h"
#include "game/online/player.h"

namespace game::online {

MatchMaker* MatchMaker::instance = nullptr;

namespace {
const char* flag(bool b) { return b ? "True" : "False"; }
}  // namespace

MatchMaker::MatchMaker() {
  register_list(matches);
  register_list(matchIDs);
}

MatchMaker::~MatchMaker() {
  // Clears the pointer only if it is still this registry, so destroying an old one does not drop a
  // newer one.
  if (instance == this) instance = nullptr;
}

void MatchMaker::on_start() { instance = this; }

// Returns false with index -1 for an id already listed; otherwise the host gets index 1.
bool MatchMaker::HostGame(const std::string& matchID, const std::string& scene, engine::Object& host, bool publicMatch,
                          int32_t& playerIndex) {
  playerIndex = -1;
  if (std::find(matchIDs.begin(), matchIDs.end(), matchID) != matchIDs.end()) {
    engine::log_info("Match ID already exists");
    return false;
  }
  matchIDs.add(matchID);
  Match match(matchID, scene, &host, publicMatch);
  matches.add(match);
  engine::log_info("Match generated");
  // The player's copy shares its player list with the registry's entry, so later joins show in
  // both.
  if (Player* p = host.get<Player>()) p->set_currentMatch(match);
  playerIndex = 1;
  return true;
}

// On success the index is the player's place in joining order, counted from 1. On failure it is -1
// and the scene stays empty.
bool MatchMaker::JoinGame(const std::string& matchID, std::string& scene, engine::Object& player,
                          int32_t& playerIndex) {
  playerIndex = -1;
  scene.clear();
  if (std::find(matchIDs.begin(), matchIDs.end(), matchID) == matchIDs.end()) {
    engine::log_info("Match ID does not exist");
    return false;
  }
  for (size_t i = 0; i < matches.size(); ++i) {
    const Match& m = matches[i];
    engine::log_info("Checking match {} | {}", m.matchID, m.scene);
    if (m.matchID != matchID) continue;
    if (m.inMatch || m.matchFull) return false;
    m.players->emplace_back(&player);
    if (Player* p = player.get<Player>()) p->set_currentMatch(m);
    playerIndex = static_cast<int32_t>(m.players->size());
    scene = m.scene;
    if (playerIndex == maxMatchPlayers) {
      // The entry is replaced through set() with a changed copy, which still points to the same
      // player list. With the default limit of 5, the fifth player gets index 5 and triggers this.
      Match full = m;
      full.matchFull = true;
      matches.set(i, full);
    }
    engine::log_info("Match joined");
    return true;
  }
  // The id is listed while no match carries it: the two lists are out of step, and there is nothing to join.
  engine::log_warning("Match ID {} is listed but no match carries it", matchID);
  return false;
}

bool MatchMaker::SearchGame(engine::Object& player, int32_t& playerIndex, std::string& matchID, std::string& scene) {
  playerIndex = -1;
  matchID.clear();
  scene.clear();
  // Joining may change the list's entries; walk a copy of the ids.
  std::vector<Match> snapshot(matches.begin(), matches.end());
  for (const Match& m : snapshot) {
    engine::log_info("Checking match {} | {} |inMatch {} | matchFull {} | publicMatch {}", m.matchID, m.scene,
                     flag(m.inMatch), flag(m.matchFull), flag(m.publicMatch));
    if (m.inMatch || m.matchFull || !m.publicMatch) continue;
    std::string joined_scene;
    // JoinGame checks the live entry again, so a stale copy does no harm. A failed join leaves the
    // index at -1 and the search goes on.
    if (!JoinGame(m.matchID, joined_scene, player, playerIndex)) continue;
    matchID = m.matchID;
    scene = joined_scene;
    return true;
  }
  return false;
}

void MatchMaker::PlayerDisconnected(Player& player, const std::string& matchID) {
  if (!player.is_server()) return;
  const auto it = std::find_if(matches.begin(), matches.end(), [&](const Match& m) { return m.matchID == matchID; });
  if (it == matches.end()) return;
  const size_t index = static_cast<size_t>(it - matches.begin());
  // A reference into the match's shared list, not a copy; it must not be used after remove_at
  // below, which may free that list.
  SyncListGameObject& players = *matches[index].players;
  const auto mine = std::find(players.begin(), players.end(), &player.object());
  if (mine != players.end()) {
    players.erase(mine);
    engine::log_info("Player disconnected from match {} | {} players remaining", matchID, players.size());
  }
  if (!players.empty()) return;
  engine::log_info("No more players in Match. Terminating {}", matchID);
  // Both entries go together: a leftover id would block hosting under it again, and joining it
  // would find no match.
  matches.remove_at(index);
  matchIDs.remove(matchID);
}

const Match* MatchMaker::match_of(const engine::Object& player) const {
  for (const Match& m : matches) {
    // Goes by object identity, not by the id stored on the player. Records read from the network
    // have empty player lists, so they match nobody.
    if (m.players && std::find(m.players->begin(), m.players->end(), &player) != m.players->end()) return &m;
  }
  return nullptr;
}

const Match* MatchMaker::find(std::string_view matchID) const {
  for (const Match& m : matches) {
    if (m.matchID == matchID) return &m;
  }
  return nullptr;
}

std::string MatchMaker::GetRandomMatchID(const std::string& instanceId) {
  // Not the game's seeded generator: processes started with the same seed would all draw the same ids.
  static std::mt19937 rng{std::random_device{}()};
  // The draw covers 36 values: 0 to 25 give A to Z and 26 to 35 give 0 to 9, so 27 becomes '1'.
  std::uniform_int_distribution<int> draw(0, 35);
  std::string id;
  for (int i = 0; i < 5; ++i) {
    const int r = draw(rng);
    id += r < 26 ? static_cast<char>('A' + r) : static_cast<char>('0' + (r - 26));
  }
  engine::log_info("Random Match ID: {}", id);
  // The random part must stay five characters long, because the instance id is cut back out from
  // position 5: "AB3CD" on instance "i7" gives "AB3CDi7".
  return id + instanceId;
}

// Turns an id of whatever length into a fixed 16 bytes; the same id gives the same Guid in each
// process.
engine::net::MatchGuid MatchMaker::ToGuid(std::string_view id) { return md5(id); }

}  // namespace game::online
