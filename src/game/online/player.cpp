/*
 * Carries a player's lobby requests from its client to the server and the answers back. A request
 * such as JoinGame sends a command; its handler on the server works on the match registry, updates
 * this player's synchronised variables and replies with a target call. The handler of that reply
 * stores the values, tells the lobby listener and, on the owner's side, asks for the player list
 * and has the scene loaded. Leaving takes the player out of the registry before the remaining
 * players get a new list. serve_matches puts the player template, the registry and the handling of
 * dropped connections in place.
 */
#include "game/online/player.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/net/network_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "game/online/match_maker.h"

namespace game::online {

using engine::net::Authority;
using engine::net::CallKind;
using engine::net::RemoteCall;

Player* Player::localPlayer = nullptr;
std::string Player::instanceId;
LobbyListener Player::lobby;

// Each of these objects ties a call name to the member that handles it on the receiving side.
// Commands run on the server, target calls on one client, and client calls on the clients that see
// the object.
const RemoteCall<Player, std::string, std::string, bool> Player::kCmdHostGame{CallKind::Command, "Player",
                                                                              "CmdHostGame", &Player::OnCmdHostGame};
const Player::Answer Player::kTargetHostGame{CallKind::TargetCall, "Player", "TargetHostGame",
                                             &Player::OnTargetHostGame};
const RemoteCall<Player, std::string> Player::kCmdJoinGame{CallKind::Command, "Player", "CmdJoinGame",
                                                           &Player::OnCmdJoinGame};
const Player::Answer Player::kTargetJoinGame{CallKind::TargetCall, "Player", "TargetJoinGame",
                                             &Player::OnTargetJoinGame};
const RemoteCall<Player> Player::kCmdSearchGame{CallKind::Command, "Player", "CmdSearchGame", &Player::OnCmdSearchGame};
const Player::Answer Player::kTargetSearchGame{CallKind::TargetCall, "Player", "TargetSearchGame",
                                               &Player::OnTargetSearchGame};
const RemoteCall<Player> Player::kRpcClientJoinGame{CallKind::ClientCall, "Player", "RpcClientJoinGame",
                                                    &Player::OnRpcClientJoinGame};
// Authority is not required because RpcDisconnectGame makes clients send this command through
// their copy of a player object that they may not own. The handler makes its own check of
// membership instead.
const RemoteCall<Player, std::string> Player::kCmdUpdatePlayerListUI{
    CallKind::Command, "Player", "CmdUpdatePlayerListUI", &Player::OnCmdUpdatePlayerListUI, Authority::NotRequired};
const RemoteCall<Player, LobbyPlayers> Player::kRpcUpdatePlayerListUI{
    CallKind::ClientCall, "Player", "RpcUpdatePlayerListUI", &Player::OnRpcUpdatePlayerListUI};
const RemoteCall<Player, std::string> Player::kMapSelect{CallKind::Command, "Player", "MapSelect",
                                                         &Player::OnMapSelect};
const RemoteCall<Player, std::string> Player::kTargetMap{CallKind::TargetCall, "Player", "TargetMap",
                                                         &Player::OnTargetMap};
const RemoteCall<Player> Player::kCmdDisconnectGame{CallKind::Command, "Player", "CmdDisconnectGame",
                                                    &Player::OnCmdDisconnectGame};
const RemoteCall<Player> Player::kRpcDisconnectGame{CallKind::ClientCall, "Player", "RpcDisconnectGame",
                                                    &Player::OnRpcDisconnectGame};

Player::~Player() {
  // Leaves the pointer alone when it already names another player.
  if (localPlayer == this) localPlayer = nullptr;
}

MatchMaker* Player::registry() const { return MatchMaker::instance; }

// --- Start and stop -----------------------------------------------------------------------------------------------

void Player::on_start() {
  // The role is recorded at the start, so that on_destroy does not depend on the state of the
  // network while the object is being torn down.
  client_copy_ = is_client() && !is_server();
  // A client also holds copies of other players' objects; only the one it has authority over is
  // the local player.
  if (is_client() && has_authority()) localPlayer = this;
}

void Player::on_destroy() {
  // Copies on a server, a host's included, stop here; their departure is handled by ServerStopped
  // or by the disconnect command.
  if (!client_copy_) return;
  ClientDisconnect();
  engine::log_info("Client Stopped");
}

void Player::ServerStopped() {
  engine::log_info("Client Stopped on Server");
  // The player leaves the registry first, so that clients reacting to the call below find the
  // match already without it.
  LeaveMatch();
  kRpcDisconnectGame(*this);
}

void Player::OnServerDisconnected(engine::net::NetworkManager& manager, uint32_t connection) {
  engine::net::NetworkIdentity* id = manager.player_of(connection);
  // A connection may have no player object, or one without this component; both are passed over.
  if (Player* p = id ? id->object().get<Player>() : nullptr) p->ServerStopped();
}

// --- Hosting, joining, searching ----------------------------------------------------------------------------------

void Player::HostGame(bool publicMatch) {
  // The client draws the id, but the server decides: the registry refuses one that is already
  // listed, and the answer comes back through TargetHostGame.
  const std::string id = MatchMaker::GetRandomMatchID(instanceId);
  kCmdHostGame(*this, id, registry() ? registry()->Cenas : std::string(), publicMatch);
}

void Player::JoinGame(const std::string& inputID) {
  engine::log_info("Trying to join match {}", inputID);
  // An id is five random characters followed by the instance id, so anything shorter than 6 names
  // no instance. It is refused here without asking the server, through the same listener that
  // hears the server's answers.
  if (inputID.size() < 6) {
    engine::log_info("Match ID invalid / não encontrado");
    if (lobby.join_result) lobby.join_result(*this, false, inputID, "");
    return;
  }
  // On instance "i7" the id "AB3CDi7" goes on to the join command; on "i9" the client stores the
  // id and disconnects.
  if (inputID.substr(5) != instanceId) {
    engine::log_info("Should connect to another instance.\nSetting auto connect target and stopping client");
    // Stored before the stop, because the stop removes this object and the setting is what keeps
    // the id.
    engine::settings().set_string("autoConnectMatch", inputID);
    stop_networking();
    return;
  }
  engine::log_info("Connected to same instance! Trying to enter match");
  kCmdJoinGame(*this, inputID);
}

void Player::stop_networking() {
  engine::net::NetworkIdentity* id = identity();
  // Stopping removes this object too; nothing may touch it afterwards.
  if (id && id->manager()) id->manager()->stop();
}

void Player::SearchGame() { kCmdSearchGame(*this); }

// Returns true when the request has been answered with a refusal, and the calling handler must
// then return at once. Without this check one object could sit in the player lists of two matches.
bool Player::refuse_while_in_match(const Answer& call) {
  MatchMaker* mm = registry();
  // Asks the registry rather than looking at matchID_, which keeps its value after leaving and is
  // also set by a failed attempt to host.
  if (!mm || !mm->match_of(object())) return false;
  engine::log_warning("{} is already in match {}; the request is refused", DisplayName_, matchID_);
  // The refusal carries the player's current id, scene and index, because take_answer on the
  // client stores what it receives even when success is false.
  call(*this, false, matchID_, scene_, playerIndex_);
  return true;
}

void Player::set_match_guid(const std::string& id) { identity()->set_match_guid(MatchMaker::ToGuid(id)); }

// Checks the request before touching the registry, then answers in each outcome, so the client's
// lobby is not left waiting.
void Player::OnCmdHostGame(std::string id, std::string scene, bool publicMatch) {
  if (refuse_while_in_match(kTargetHostGame)) return;
  MatchMaker* mm = registry();
  // Other clients load the scene by its name, and the id names the match everywhere: take only sound ones.
  if (!mm || !MatchMaker::IsValidMatchId(id) || id.size() > kMaxMatchIdLength || !is_match_scene(scene)) {
    engine::log_warning("Hosting refused: match id or scene is not acceptable");
    // Only the index is reset here; the refused id and scene go back in the answer but are not
    // stored on the server's player.
    set_playerIndex(-1);
    kTargetHostGame(*this, false, id, scene, -1);
    return;
  }
  set_matchID(id);
  set_scene(scene);
  int32_t index = -1;
  const bool ok = mm->HostGame(id, scene, object(), publicMatch, index);
  set_playerIndex(index);
  if (ok) {
    engine::log_info("<color=green>Game hosted successfully</color>");
    // The Guid changes only once the registry has accepted the match, so a failed attempt does not
    // move the player away from where it was.
    set_match_guid(id);
    kTargetHostGame(*this, true, id, scene, index);
  } else {
    engine::log_info("<color=red>Game hosted failed</color>");
    kTargetHostGame(*this, false, id, scene, -1);
  }
}

void Player::OnCmdJoinGame(std::string id) {
  if (refuse_while_in_match(kTargetJoinGame)) return;
  MatchMaker* mm = registry();
  std::string scene;
  int32_t index = -1;
  // With no registry, or when the join fails, the scene stays empty and the index stays -1, and
  // these are the values stored and sent below.
  const bool ok = mm && mm->JoinGame(id, scene, object(), index);
  set_scene(scene);
  set_playerIndex(index);
  if (ok) {
    // Set only on success: after a failed join the server's player keeps its former id, while the
    // answer still names the id that was asked for.
    set_matchID(id);
    engine::log_info("<color=green>Game Joined successfully</color>");
    set_match_guid(id);
  } else {
    engine::log_info("<color=red>Game Joined failed</color>");
  }
  kTargetJoinGame(*this, ok, id, scene, index);
}

void Player::OnCmdSearchGame() {
  if (refuse_while_in_match(kTargetSearchGame)) return;
  MatchMaker* mm = registry();
  std::string id, scene;
  int32_t index = -1;
  // The search fills in the id and scene of the match it joined. When it finds none both are
  // empty, and unlike a failed join this also clears the stored id.
  const bool ok = mm && mm->SearchGame(object(), index, id, scene);
  set_playerIndex(index);
  set_matchID(id);
  set_scene(scene);
  if (ok) {
    engine::log_info("<color=green>Game Found Successfully</color>");
    set_match_guid(id);
  } else {
    engine::log_info("<color=red>Game Search Failed</color>");
  }
  kTargetSearchGame(*this, ok, id, scene, index);
}

bool Player::take_answer(bool success, const std::string& id, const std::string& scene, int32_t index) {
  // A success without a scene name counts as a failure, since there would be nothing to load.
  const bool ok = success && !scene.empty();
  // The values are stored in either case, so the client's copy follows the server's answer after a
  // refusal too.
  set_playerIndex(index);
  set_matchID(id);
  set_scene(scene);
  return ok;
}

void Player::OnTargetHostGame(bool success, std::string id, std::string scene, int32_t index) {
  take_answer(success, id, scene, index);
  engine::log_info("MatchID: {} == {}", matchID_, id);
  // The listener hears of the result whether it is good or bad; the steps after it are for a
  // successful host with authority over this object.
  if (lobby.host_result) lobby.host_result(*this, success, id, scene);
  if (!success || !has_authority()) return;
  engine::log_info("MANDANDO CmdUpdatePlayerListUI");
  // The server replies with RpcUpdatePlayerListUI once it has confirmed that this player is in the
  // match.
  CmdUpdatePlayerListUI(id);
  if (lobby.load_scene) lobby.load_scene(*this, scene);
}

void Player::OnTargetJoinGame(bool success, std::string id, std::string scene, int32_t index) {
  engine::log_info("RECEBI TargetJoinGame COM {} {} {} {}", success, id, scene, index);
  const bool ok = take_answer(success, id, scene, index);
  engine::log_info("MatchID: {} == {}", matchID_, id);
  // The listener gets the checked result, not the raw flag, so it does not announce a join that
  // has no scene to load.
  if (lobby.join_result) lobby.join_result(*this, ok, id, scene);
  if (!ok || !has_authority()) return;
  CmdUpdatePlayerListUI(id);
  if (lobby.load_scene) lobby.load_scene(*this, scene);
}

void Player::OnTargetSearchGame(bool success, std::string id, std::string scene, int32_t index) {
  engine::log_info("RECEBI TargetSearchGame COM {} {} {} {}", success, id, scene, index);
  const bool ok = take_answer(success, id, scene, index);
  engine::log_info("MatchID: {} == {} | {}", matchID_, id, success);
  if (lobby.search_result) lobby.search_result(*this, ok, id, scene);
  // Loading the scene is left to the client that owns this player.
  if (!ok || !has_authority()) return;
  CmdUpdatePlayerListUI(id);
  if (lobby.load_scene) lobby.load_scene(*this, scene);
}

void Player::OnRpcClientJoinGame() { engine::log_warning("RpcClientJoinGame is deprecated"); }

// --- Player list and map choice -----------------------------------------------------------------------------------

LobbyPlayers Player::rows_of(const std::string& id) const {
  MatchMaker* mm = registry();
  const Match* match = mm ? mm->find(id) : nullptr;
  // The id must be in both registry lists. No value means no such match, which differs from a
  // match whose list yields zero rows.
  if (!match || std::find(mm->matchIDs.begin(), mm->matchIDs.end(), id) == mm->matchIDs.end()) return std::nullopt;
  std::vector<LobbyPlayer> rows;
  for (const auto& ref : *match->players) {
    // A reference whose object is gone, or whose object has no Player, gives no row, so there can
    // be fewer rows than the match counts players.
    const Player* p = ref ? ref->get<Player>() : nullptr;
    if (p) rows.push_back({p->DisplayName_, p->Avatar_});
  }
  return rows;
}

void Player::OnCmdUpdatePlayerListUI(std::string id) {
  engine::log_info("RECEIVED CmdUpdatePlayerListUI {}", id);
  LobbyPlayers rows = rows_of(id);
  // This return also guards the direct use of registry() below: rows exist only if there is a
  // registry.
  if (!rows) return engine::log_info("CmdUpdatePlayerListUI: COULD NOT FIND MATCH {}", id);
  // The list goes to everyone who sees this object, so only a player of that match may have it sent.
  const Match* own = registry()->match_of(object());
  if (!own || own->matchID != id)
    return engine::log_warning("CmdUpdatePlayerListUI: {} is not in match {}", DisplayName_, id);
  kRpcUpdatePlayerListUI(*this, rows);
}

void Player::send_list_to_match(const std::string& id) {
  MatchMaker* mm = registry();
  const Match* match = mm ? mm->find(id) : nullptr;
  // Once the last player has left, the registry has removed the match, so there is nobody to tell
  // and this returns.
  if (!match || match->players->empty()) return;
  Player* first = (*match->players)[0] ? (*match->players)[0]->get<Player>() : nullptr;
  // Every player of the match sees its first player's object, so one call reaches them all.
  if (first) kRpcUpdatePlayerListUI(*first, rows_of(id));
}

void Player::OnRpcUpdatePlayerListUI(LobbyPlayers rows) {
  engine::log_info("Player list of {}: {} players", matchID_, rows ? rows->size() : 0);
  // The listener does not have to tell a missing list from an empty one; both reach it as zero
  // rows.
  if (lobby.player_list) lobby.player_list(*this, rows ? *rows : std::vector<LobbyPlayer>{});
}

// The choice makes a round trip: the server sends the name back and OnTargetMap puts it in the
// client's own registry, where HostGame picks it up as the scene to send.
void Player::OnMapSelect(std::string name) { kTargetMap(*this, name); }

void Player::OnTargetMap(std::string name) {
  if (registry()) registry()->Cenas = name;
}

// --- Leaving ------------------------------------------------------------------------------------------------------

void Player::DisconnectGame() {
  // The scene is unloaded before the command goes out, using scene_ as it stands; the server's
  // reaction comes later.
  if (has_authority() && lobby.unload_scene) lobby.unload_scene(*this, scene_);
  kCmdDisconnectGame(*this);
}

void Player::OnCmdDisconnectGame() {
  // Same order as in ServerStopped: first out of the registry, then the call to the clients.
  LeaveMatch();
  kRpcDisconnectGame(*this);
}

void Player::ServerDisconnect() { OnCmdDisconnectGame(); }

// matchID_ is deliberately left in place throughout: the removal and the final list both look the
// match up by it.
void Player::LeaveMatch() {
  if (is_client()) CmdUpdatePlayerListUI(matchID_);
  // Must come before the list is sent, or the remaining players would still see this one in it. It
  // also removes the match if nobody is left.
  if (MatchMaker* mm = registry()) mm->PlayerDisconnected(*this, matchID_);
  set_match_guid("");
  // The players who stay are told at once; a player whose connection just dropped sends nothing itself.
  if (is_server()) send_list_to_match(matchID_);
}

void Player::ClientDisconnect() {
  // Asks the server for a fresh list of the match this copy last knew. The server declines if the
  // player object is no longer in that match.
  if (is_client()) CmdUpdatePlayerListUI(matchID_);
}

void Player::OnRpcDisconnectGame() { ClientDisconnect(); }

void Player::VoltarAoMenuPrincipalOffline() {
  engine::log_info("Player called VoltarAoMenuPrincipalOffline");
  stop_networking();
}

// --- Synchronised variables ---------------------------------------------------------------------------------------

void Player::write_vars(engine::net::NetWriter& w, uint64_t mask) const {
  // Each variable has one bit, and those selected are written in rising bit order without names or
  // lengths of their own. A mask of 5 writes the id and then the index, so read_vars has to test
  // the same bits in the same order.
  if (mask & 1) w.text(matchID_);
  if (mask & 2) w.text(scene_);
  if (mask & 4) w.i32(playerIndex_);
  if (mask & 8) w.text(DisplayName_);
  if (mask & 16) w.text(DisplayFoto_);
  if (mask & 32) w.text(Conta_);
  if (mask & 64) w.i32(Avatar_);
  if (mask & 128) write(w, currentMatch_);
}

bool Player::read_vars(engine::net::NetReader& r, uint64_t mask) {
  // Starts from the current values, so a variable whose bit is clear keeps its value when the
  // setters run below.
  std::string id = matchID_, scene = scene_, name = DisplayName_, foto = DisplayFoto_, conta = Conta_;
  int32_t index = playerIndex_, avatar = Avatar_;
  std::optional<Match> match = currentMatch_;
  if ((mask & 1) && !r.text(id)) return false;
  if ((mask & 2) && !r.text(scene)) return false;
  if ((mask & 4) && !r.i32(index)) return false;
  if ((mask & 8) && !r.text(name)) return false;
  if ((mask & 16) && !r.text(foto)) return false;
  if ((mask & 32) && !r.text(conta)) return false;
  if ((mask & 64) && !r.i32(avatar)) return false;
  if ((mask & 128) && !read(r, match)) return false;
  // The setters run only after every selected field has been read, so a message that breaks off
  // halfway changes nothing.
  set_matchID(id), set_scene(scene), set_playerIndex(index), set_DisplayName(name);
  set_DisplayFoto(foto), set_Conta(conta), set_Avatar(avatar), set_currentMatch(match);
  return true;
}

void register_player_template() {
  engine::templates().add(kPlayerTemplate, [](engine::Object& root) {
    root.add<engine::net::NetworkIdentity>();
    root.add<Player>();
  });
}

void serve_matches(engine::net::NetworkManager& manager) {
  register_player_template();
  // The manager is given only the template's name, so the template itself is registered first.
  manager.set_player_template(kPlayerTemplate);
  // The registry becomes reachable through MatchMaker::instance when the component starts; until
  // then the handlers find none and refuse requests.
  engine::world().create("MatchMaker").add<MatchMaker>();
  auto& dropped = manager.events().server_disconnected;
  // The handler already installed is copied into the new one before being replaced, so both run.
  // The player leaves its match first, and the earlier handler is called after that. The manager
  // is held by reference and has to outlive the handler.
  dropped = [&manager, before = dropped](uint32_t connection, engine::net::DropReason reason) {
    Player::OnServerDisconnected(manager, connection);
    if (before) before(connection, reason);
  };
}

}  // namespace game::online
