// The lobby over real loopback connections: a server and several clients in one process host, search, join, fill
// a match, leave and drop, and the players of one match hear nothing of another.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/net/network_manager.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "game/online/match_maker.h"
#include "game/online/player.h"
#include "online_fixture.h"

using namespace engine;
using namespace engine::net;
using namespace game::online;

namespace {

// The last answer a player got to a host, join or search request. The default counts as a refusal.
struct Result {
  bool ok = false;
  std::string id, scene;
};

// Runs the server and its clients in one process and one world, on one thread, so nothing moves
// over the connections unless a test pumps frames. Answers are kept by player object and player
// lists by client, because a list can arrive on another player's object.
class LobbyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure inside a helper only leaves the helper; this wrapper makes SetUp stop as
    // well.
    ASSERT_NO_FATAL_FAILURE(start_online_engine(engine));
    std::string error;
    // The instance id ends up behind the five characters of each match id, which the tests read
    // back with substr(5).
    Player::instanceId = "7";
    Player::lobby.host_result = [this](Player& p, bool ok, const std::string& id, const std::string& scene) {
      results[&p] = {ok, id, scene};
    };
    // All three kinds of answer land in the same map, so a test must have only one request open
    // per player at a time.
    Player::lobby.join_result = Player::lobby.search_result = Player::lobby.host_result;
    Player::lobby.player_list = [this](Player& p, const std::vector<LobbyPlayer>& rows) {
      // The list arrives on whichever object of the match it was sent from; it is the receiving client's list.
      lists[p.identity()->manager()] = rows;
    };
    Player::lobby.load_scene = [this](Player&, const std::string& scene) { loaded.push_back(scene); };
    log_id = add_log_callback([this](LogLevel, std::string_view m) { log.emplace_back(m); });

    NetworkConfig cfg;
    // A short time-out keeps the dropped-connection test quick. Clients send a keepalive every
    // 200, so a working one gets about four chances before it would be counted as lost.
    cfg.transport.timeout = 800;
    server = std::make_unique<NetworkManager>(cfg);
    // Port 0 lets the system choose a free port; clients read the real one from server->port().
    ASSERT_TRUE(server->start_server(0, true, error)) << error;
    // Installed before serve_matches, so the drop test can tell whether this handler is still
    // called once matches are being served.
    server->events().server_disconnected = [this](uint32_t c, DropReason) { server_drops.push_back(c); };
    serve_matches(*server);
    pump(1);
    registry = MatchMaker::instance;
    ASSERT_TRUE(registry);
    registry->Cenas = "FavelaMP";
  }
  // The log callback and the lobby handlers capture this fixture, so they go first, before closing
  // the connections can set them off. Clients close next, then the server, and the world is
  // cleared once no manager is left.
  void TearDown() override {
    remove_log_callback(log_id);
    Player::lobby = {};
    clients.clear();
    server.reset();
    world().clear();
    templates().clear();
  }

  // A client whose own player object has arrived.
  NetworkManager& client() {
    NetworkConfig cfg;
    cfg.player_template = kPlayerTemplate;
    cfg.transport.keepalive = 200;  // well inside the server's short time-out
    // The list holds pointers, so the reference returned from here stays valid when later clients
    // make the vector grow.
    clients.push_back(std::make_unique<NetworkManager>(cfg));
    NetworkManager& m = *clients.back();
    std::string error;
    EXPECT_TRUE(m.start_client("127.0.0.1", server->port(), error)) << error;
    EXPECT_TRUE(pump_until([&] { return mine(m) != nullptr; }));
    return m;
  }
  // Null until the client's own player object has arrived, which is what client() waits for.
  Player* mine(NetworkManager& c) const {
    NetworkIdentity* id = c.local_player();
    return id ? id->object().get<Player>() : nullptr;
  }
  // Finds the server's copy of the same player by its net id. The client's player must have
  // arrived, because local_player() is dereferenced here.
  Player* on_server(NetworkManager& c) const {
    NetworkIdentity* id = server->find(c.local_player()->net_id());
    return id ? id->object().get<Player>() : nullptr;
  }
  // Receives, runs one engine frame, then sends, so what a frame produces leaves in that same
  // frame. A silent client is left out of both receiving and sending, as if its connection were
  // dead, while its objects still step with the shared world.
  void pump_once() {
    server->poll();
    for (auto& c : clients) {
      if (!silent.contains(c.get())) c->poll();
    }
    engine.step(1.0f / 60.0f);
    server->flush();
    for (auto& c : clients) {
      if (!silent.contains(c.get())) c->flush();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Tests the condition before each frame and once more at the end, so one that already holds
  // costs no frame and one met by the last frame still counts. With a 1 ms sleep per frame, 3000
  // frames wait at least 3 seconds.
  bool pump_until(const std::function<bool()>& done, int max_frames = 3000) {
    for (int i = 0; i < max_frames; ++i) {
      if (done()) return true;
      pump_once();
    }
    return done();
  }
  void pump(int frames) {
    for (int i = 0; i < frames; ++i) pump_once();
  }
  // Sends a request and waits for its answer.
  Result ask(NetworkManager& c, const std::function<void(Player&)>& request) {
    Player* p = mine(c);
    // The old answer has to go before the request is made: some requests are refused inside the
    // call itself, and erasing afterwards would throw that answer away.
    results.erase(p);
    request(*p);
    EXPECT_TRUE(pump_until([&] { return results.contains(p); }));
    // If no answer came, the lookup creates an empty Result, so the caller sees a refusal on top
    // of the failed expectation.
    return results[p];
  }
  Result host(NetworkManager& c, bool is_public = true) {
    return ask(c, [&](Player& p) { p.HostGame(is_public); });
  }
  Result join(NetworkManager& c, const std::string& id) {
    return ask(c, [&](Player& p) { p.JoinGame(id); });
  }
  Result search(NetworkManager& c) {
    return ask(c, [](Player& p) { p.SearchGame(); });
  }
  // Turns each row into text such as "Ana/3", in list order, so one comparison covers names,
  // avatars and order. A client that has had no list yet gives an empty vector.
  std::vector<std::string> names(NetworkManager& c) {
    std::vector<std::string> out;
    for (const LobbyPlayer& row : lists[&c]) out.push_back(row.displayName + "/" + std::to_string(row.avatarIndex));
    return out;
  }
  // Searches what both sides have logged, as they share the process; tests clear the log first
  // when only later messages matter.
  bool logged(std::string_view text) const {
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
  }
  // Sets both values on the server's copy of the player, not on the client's own.
  void name(NetworkManager& c, const std::string& display, int avatar) {
    on_server(c)->set_DisplayName(display);
    on_server(c)->set_Avatar(avatar);
  }

  // Declared first and so destroyed last, after any managers a failed SetUp may have left behind.
  Engine engine;
  // Borrowed from MatchMaker::instance and not owned by the fixture.
  MatchMaker* registry = nullptr;
  std::unique_ptr<NetworkManager> server;
  std::vector<std::unique_ptr<NetworkManager>> clients;
  std::set<NetworkManager*> silent;
  std::map<Player*, Result> results;
  std::map<NetworkManager*, std::vector<LobbyPlayer>> lists;
  std::vector<std::string> loaded;
  std::vector<std::string> log;
  std::vector<uint32_t> server_drops;
  int log_id = 0;
};

TEST_F(LobbyTest, APublicMatchIsFoundBySearchAndBothPlayersSeeTheSameListHostFirst) {
  NetworkManager& a = client();
  NetworkManager& b = client();
  name(a, "Ana", 3);
  name(b, "Bia", 1);
  EXPECT_EQ(Player::localPlayer, mine(b));  // the copy that started last with authority
  const Result hosted = host(a);
  ASSERT_TRUE(hosted.ok);
  EXPECT_EQ(hosted.scene, "FavelaMP");
  EXPECT_EQ(hosted.id.substr(5), "7");
  // Places in a match count from 1, with the host first; -1 stands for no match.
  EXPECT_EQ(mine(a)->playerIndex(), 1);

  const Result found = search(b);
  ASSERT_TRUE(found.ok);
  EXPECT_EQ(found.id, hosted.id);
  EXPECT_EQ(found.scene, "FavelaMP");
  EXPECT_EQ(mine(b)->playerIndex(), 2);
  const std::vector<std::string> both = {"Ana/3", "Bia/1"};
  // The lists come separately from the answers, so they need their own wait.
  ASSERT_TRUE(pump_until([&] { return names(a) == both && names(b) == both; })) << names(a).size();
  EXPECT_EQ(loaded, (std::vector<std::string>{"FavelaMP", "FavelaMP"}));
  EXPECT_EQ(on_server(b)->identity()->match_guid(), MatchMaker::ToGuid(hosted.id));
  // Players of one match see each other's objects.
  EXPECT_TRUE(b.find(a.local_player()->net_id()));
}

TEST_F(LobbyTest, APrivateMatchIsReachedOnlyByItsIdAndBadIdsFail) {
  NetworkManager& a = client();
  NetworkManager& b = client();
  const Result hosted = host(a, false);
  ASSERT_TRUE(hosted.ok);
  const Result searched = search(b);
  EXPECT_FALSE(searched.ok);
  EXPECT_EQ(mine(b)->playerIndex(), -1);
  // Six characters ending in this instance's 7 pass the client's own checks, so here it is the
  // server that refuses.
  EXPECT_FALSE(join(b, "ZZZZZ7").ok);

  // Five characters fail at once, with nothing sent to the server.
  log.clear();
  EXPECT_FALSE(join(b, "ABCDE").ok);
  // Gives a request sent by mistake time to arrive and be logged before its absence is checked.
  pump(20);
  EXPECT_FALSE(logged("RECEIVED") || logged("Match ID does not exist"));

  const Result joined = join(b, hosted.id);
  ASSERT_TRUE(joined.ok);
  EXPECT_EQ(mine(b)->matchID(), hosted.id);
  EXPECT_EQ(mine(b)->scene(), "FavelaMP");
}

TEST_F(LobbyTest, AnIdOfAnotherInstanceSavesTheTargetAndStopsTheClient) {
  NetworkManager& a = client();
  log.clear();
  // Called directly and not through ask(), which would wait for an answer. The final 9 differs
  // from this instance's 7, so the id is saved and the client stopped before the call returns.
  mine(a)->JoinGame("QWERT9");
  EXPECT_EQ(settings().get_string("autoConnectMatch"), "QWERT9");
  EXPECT_FALSE(a.client_active());
  pump(20);
  EXPECT_FALSE(logged("Match ID does not exist"));
}

TEST_F(LobbyTest, TheSixthPlayerIsRefused) {
  std::vector<NetworkManager*> players;
  for (int i = 0; i < 6; ++i) players.push_back(&client());
  const Result hosted = host(*players[0]);
  ASSERT_TRUE(hosted.ok);
  // The host holds place 1 and these four take places 2 to 5, which fills the match.
  for (int i = 1; i < 5; ++i) {
    ASSERT_TRUE(join(*players[i], hosted.id).ok) << i;
    EXPECT_EQ(mine(*players[i])->playerIndex(), i + 1);
  }
  const Result sixth = join(*players[5], hosted.id);
  EXPECT_FALSE(sixth.ok);
  EXPECT_EQ(mine(*players[5])->playerIndex(), -1);
  // The only match is public but full, so searching must fail as well.
  EXPECT_FALSE(search(*players[5]).ok);
  EXPECT_TRUE(registry->matches[0].matchFull);
}

TEST_F(LobbyTest, APlayerInAMatchIsRefusedAnotherAndStaysWhereItIs) {
  NetworkManager& a = client();
  NetworkManager& b = client();
  const Result first = host(a);
  ASSERT_TRUE(host(b).ok);
  ASSERT_TRUE(join(b, first.id).ok == false);  // b is in its own match already
  EXPECT_FALSE(host(a).ok);
  // The match of b is public and has room, so this refusal can only come from a already being in a
  // match.
  EXPECT_FALSE(search(a).ok);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(search(b).ok);
  pump(10);
  EXPECT_EQ(registry->matches.size(), 2u);
  EXPECT_EQ(registry->matches[0].player_count(), 1u);
  EXPECT_EQ(mine(a)->matchID(), first.id);
  EXPECT_EQ(mine(a)->playerIndex(), 1);
  EXPECT_EQ(on_server(a)->matchID(), first.id);
  // The guid decides whose objects a client sees, so the refused requests must leave it as it was.
  EXPECT_EQ(on_server(a)->identity()->match_guid(), MatchMaker::ToGuid(first.id));
}

TEST_F(LobbyTest, TheServerHostsOnlyAMapSceneAndTheMapChoiceIsWhatTheNextHostSends) {
  NetworkManager& a = client();
  registry->Cenas = "Conectar";
  EXPECT_FALSE(host(a).ok);
  EXPECT_TRUE(registry->matches.empty());
  mine(a)->MapSelect("PraiaMP");
  // Client and server share this registry here, so the test waits for the choice to come through
  // before hosting with it.
  ASSERT_TRUE(pump_until([&] { return registry->Cenas == "PraiaMP"; }));
  const Result hosted = host(a);
  ASSERT_TRUE(hosted.ok);
  EXPECT_EQ(registry->matches[0].scene, "PraiaMP");
}

TEST_F(LobbyTest, WhenAPlayerLeavesTheOthersGetAListWithoutItAndTheLastEndsTheMatch) {
  NetworkManager& a = client();
  NetworkManager& b = client();
  NetworkManager& c = client();
  name(a, "Ana", 0), name(b, "Bia", 1), name(c, "Caio", 2);
  const Result hosted = host(a);
  ASSERT_TRUE(join(b, hosted.id).ok);
  ASSERT_TRUE(join(c, hosted.id).ok);
  ASSERT_TRUE(pump_until([&] { return names(a).size() == 3; }));

  mine(b)->DisconnectGame();
  // The remaining rows keep their order, and the one in the middle simply goes.
  const std::vector<std::string> stay = {"Ana/0", "Caio/2"};
  ASSERT_TRUE(pump_until([&] { return names(a) == stay && names(c) == stay; }));
  EXPECT_EQ(on_server(b)->identity()->match_guid(), MatchMaker::ToGuid(""));
  EXPECT_FALSE(a.find(b.local_player()->net_id()));

  // The first of these leaves Caio alone in the match; it is the second that empties and removes
  // it.
  mine(a)->DisconnectGame();
  mine(c)->DisconnectGame();
  ASSERT_TRUE(pump_until([&] { return registry->matches.empty(); }));
  EXPECT_TRUE(registry->matchIDs.empty());
  // Free again: the leaver can host.
  EXPECT_TRUE(host(b).ok);
}

TEST_F(LobbyTest, AClientWhoseConnectionDropsVanishesFromTheOthersLists) {
  NetworkManager& a = client();
  NetworkManager& b = client();
  name(a, "Ana", 0), name(b, "Bia", 1);
  const Result hosted = host(a);
  ASSERT_TRUE(join(b, hosted.id).ok);
  ASSERT_TRUE(pump_until([&] { return names(a).size() == 2; }));

  // b stops answering without a word; the server times it out.
  silent.insert(&b);
  ASSERT_TRUE(pump_until([&] { return names(a) == std::vector<std::string>{"Ana/0"}; }))
      << fmt::format("{}", fmt::join(log, "\n"));
  ASSERT_EQ(registry->matches.size(), 1u);
  EXPECT_EQ(registry->matches[0].player_count(), 1u);
  EXPECT_EQ(server_drops.size(), 1u);  // the server's own handler still hears of it
}

TEST_F(LobbyTest, TwoMatchesHearNothingOfEachOther) {
  NetworkManager& a = client();
  NetworkManager& b = client();
  NetworkManager& c = client();
  name(a, "Ana", 0), name(b, "Bia", 1), name(c, "Caio", 2);
  const Result first = host(a);
  const Result second = host(b);
  ASSERT_TRUE(first.ok && second.ok);
  ASSERT_TRUE(join(c, first.id).ok);
  ASSERT_TRUE(pump_until([&] { return names(a).size() == 2; }));
  // An exact list could still be followed by a wrong one, so further frames run before checking
  // that b has heard nothing.
  pump(20);
  EXPECT_EQ(names(b), std::vector<std::string>{"Bia/1"});
  EXPECT_FALSE(b.find(a.local_player()->net_id()));
  EXPECT_FALSE(b.find(c.local_player()->net_id()));
  EXPECT_FALSE(a.find(b.local_player()->net_id()));
  // Any client may ask for a list, but it arrives only where that match is seen.
  mine(b)->CmdUpdatePlayerListUI(first.id);
  pump(20);
  EXPECT_EQ(names(b), std::vector<std::string>{"Bia/1"});
}

}  // namespace
