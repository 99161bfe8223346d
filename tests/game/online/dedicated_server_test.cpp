// The lobby against the real dedicated server program: clients in this process host and join a match on an
// `orla --batch` instance over loopback, and see the same player list.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "engine/net/network_manager.h"
#include "engine/scene/world.h"
#include "game/online/match_maker.h"
#include "game/online/player.h"
#include "online_fixture.h"

using namespace engine;
using namespace engine::net;
using namespace game::online;

namespace {

class DedicatedServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(start_online_engine(engine));
    port = static_cast<uint16_t>(20000 + getpid() % 20000);
    const std::string port_text = std::to_string(port);
    data = "/tmp/orla-lobby-" + port_text;
    server = fork();
    ASSERT_GE(server, 0);
    if (server == 0) {
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      // The master is unreachable on purpose: matches do not need it.
      execl(ORLA_BINARY, "orla", "--data", data.c_str(), "--batch", "9", port_text.c_str(), "127.0.0.1",
            "http://127.0.0.1:1", static_cast<char*>(nullptr));
      _exit(127);
    }
    // Every process of the online scene has its registry; a client's keeps the chosen map.
    world().create("MatchMaker").add<MatchMaker>();
    Player::instanceId = "9";
    Player::lobby.host_result = [this](Player& p, bool ok, const std::string& id, const std::string&) {
      answers[&p] = ok ? id : "";
    };
    Player::lobby.join_result = Player::lobby.host_result;
    Player::lobby.player_list = [this](Player& p, const std::vector<LobbyPlayer>& rows) {
      rows_seen[p.identity()->manager()] = rows.size();
    };
  }
  void TearDown() override {
    Player::lobby = {};
    clients.clear();
    world().clear();
    if (server > 0) {
      kill(server, SIGTERM);
      int status = 0;
      waitpid(server, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    std::filesystem::remove_all(data);
  }

  void pump_once() {
    for (auto& c : clients) c->poll();
    engine.step(1.0f / 60.0f);
    for (auto& c : clients) c->flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  bool pump_until(const std::function<bool()>& done, int max_frames = 4000) {
    for (int i = 0; i < max_frames && !done(); ++i) pump_once();
    return done();
  }
  Player* mine(NetworkManager& c) {
    NetworkIdentity* id = c.local_player();
    return id ? id->object().get<Player>() : nullptr;
  }
  // A client whose player object has arrived; the server may still be starting, so it tries a few times.
  NetworkManager* client() {
    clients.push_back(std::make_unique<NetworkManager>());
    NetworkManager& m = *clients.back();
    for (int attempt = 0; attempt < 4; ++attempt) {
      std::string error;
      if (!m.start_client("127.0.0.1", port, error)) return nullptr;
      if (pump_until([&] { return mine(m) != nullptr || !m.client_active(); }) && mine(m)) return &m;
    }
    return nullptr;
  }

  Engine engine;
  pid_t server = -1;
  uint16_t port = 0;
  std::string data;
  std::vector<std::unique_ptr<NetworkManager>> clients;
  std::map<Player*, std::string> answers;
  std::map<NetworkManager*, size_t> rows_seen;
};

TEST_F(DedicatedServerTest, TwoClientsShareAMatchOnARealInstance) {
  NetworkManager* a = client();
  ASSERT_TRUE(a);
  NetworkManager* b = client();
  ASSERT_TRUE(b);
  // The client's map choice travels to the server and back before hosting.
  mine(*a)->MapSelect("CampinhoMP");
  ASSERT_TRUE(pump_until([] { return MatchMaker::instance && MatchMaker::instance->Cenas == "CampinhoMP"; }));
  mine(*a)->HostGame(false);
  ASSERT_TRUE(pump_until([&] { return answers.contains(mine(*a)); }));
  const std::string id = answers[mine(*a)];
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(id.substr(5), "9");

  mine(*b)->JoinGame(id);
  ASSERT_TRUE(pump_until([&] { return answers.contains(mine(*b)); }));
  EXPECT_EQ(answers[mine(*b)], id);
  EXPECT_EQ(mine(*b)->scene(), "CampinhoMP");
  EXPECT_TRUE(pump_until([&] { return rows_seen[a] == 2 && rows_seen[b] == 2; }));

  // b's process ends its link; a hears of it from the server.
  b->stop();
  EXPECT_TRUE(pump_until([&] { return rows_seen[a] == 1; }));
}

}  // namespace
