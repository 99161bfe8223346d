// The game-facing layer over real loopback connections: spawning, ownership, match interest, the three kinds of
// call, synchronised variables and lists, host mode, and the server's own authority checks.

#include "engine/net/net_module.h"
#include "engine/net/network_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/app/engine.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

using namespace engine;
using namespace engine::net;

namespace {

// A networked behaviour with three variables, a list and one call of every kind; it records what its bodies heard.
class Probe final : public NetworkBehaviour {
 public:
  // Registering the list makes it part of the behaviour's state: its change count follows the
  // variables in write_state, as the delta test reads it back.
  Probe() { register_list(tags); }

  const std::string& label() const { return label_; }
  int32_t score() const { return score_; }
  float speed() const { return speed_; }
  // The last argument is a mask bit, not an index: 1, 2 and 4 here must match the bits tested in
  // write_vars and read_vars. A fourth variable would take 8.
  void set_label(const std::string& v) { set_sync(label_, v, 1); }
  void set_score(int32_t v) { set_sync(score_, v, 2); }
  void set_speed(float v) { set_sync(speed_, v, 4); }

  // The public stub hands the arguments to its call handle, and the private body runs wherever the
  // call is delivered. On a pure client, calling CmdRename therefore adds nothing to the local
  // heard list.
  void CmdRename(std::string name) { kCmdRename(*this, name); }
  void CmdCheer(int32_t times) { kCmdCheer(*this, times); }
  void RpcSay(std::string line, Object* about) { kRpcSay(*this, line, about); }
  void TargetWhisper(std::string line) { kTargetWhisper(*this, line); }

  SyncList<std::string> tags;
  std::vector<std::string> heard;

  static const RemoteCall<Probe, std::string> kCmdRename;
  static const RemoteCall<Probe, int32_t> kCmdCheer;
  static const RemoteCall<Probe, std::string, Object*> kRpcSay;
  static const RemoteCall<Probe, std::string> kTargetWhisper;

 protected:
  // Nothing on the wire marks where one variable ends, so read_vars must read the same types in
  // the same order under the same mask.
  void write_vars(NetWriter& w, uint64_t mask) const override {
    if (mask & 1) w.text(label_);
    if (mask & 2) w.i32(score_);
    if (mask & 4) w.f32(speed_);
  }
  // Reads into locals seeded with the current values. A short message returns false before any
  // field has changed, and a variable outside the mask keeps its value.
  bool read_vars(NetReader& r, uint64_t mask) override {
    std::string label = label_;
    int32_t score = score_;
    float speed = speed_;
    if ((mask & 1) && !r.text(label)) return false;
    if ((mask & 2) && !r.i32(score)) return false;
    if ((mask & 4) && !r.f32(speed)) return false;
    // A variable that was not in the mask is set to the value it already has, which marks no bit.
    set_label(label), set_score(score), set_speed(speed);
    return true;
  }

 private:
  // Sets a synchronised variable as well as recording the call, so a test can wait for the new
  // label on another client to know that the command ran and its result spread.
  void rename(std::string name) {
    heard.push_back("rename " + name);
    set_label(name);
  }
  void cheer(int32_t times) { heard.push_back("cheer " + std::to_string(times)); }
  // The name comes from the receiving side's own copy of the object; a null object leaves the
  // "about" part out.
  void say(std::string line, Object* about) { heard.push_back("say " + line + (about ? " about " + about->name : "")); }
  void whisper(std::string line) { heard.push_back("whisper " + line); }

  std::string label_;
  int32_t score_ = 0;
  float speed_ = 0;
};

// Leaves authority at its default, under which only the owner's command runs; CmdCheer below opts
// out. The forged-command test takes this handle's info().id to write the same call by hand.
const RemoteCall<Probe, std::string> Probe::kCmdRename{CallKind::Command, "Probe", "CmdRename", &Probe::rename};
const RemoteCall<Probe, int32_t> Probe::kCmdCheer{CallKind::Command, "Probe", "CmdCheer", &Probe::cheer,
                                                  Authority::NotRequired};
const RemoteCall<Probe, std::string, Object*> Probe::kRpcSay{CallKind::ClientCall, "Probe", "RpcSay", &Probe::say};
const RemoteCall<Probe, std::string> Probe::kTargetWhisper{CallKind::TargetCall, "Probe", "TargetWhisper",
                                                           &Probe::whisper};

// Fills each byte with b, so two calls with the same number name the same match and different
// numbers name different ones.
MatchGuid guid_of(uint8_t b) {
  MatchGuid g{};
  g.fill(b);
  return g;
}

// Passes a missing identity through as null. Most tests dereference the result directly, so they
// first wait until the manager in question has the object.
Probe* probe(NetworkIdentity* id) { return id ? id->object().get<Probe>() : nullptr; }

// Runs a server and its clients in one process with one engine and one template registry. Managers
// live in the order they were added, and the first must be the server or host, since add()
// connects every client to managers.front(). Tests change state on one manager, pump frames, then
// look the same net id up in another.
class NetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set_log_to_stderr(false);
    EngineConfig c;
    c.headless = true;
    std::string error;
    ASSERT_TRUE(engine.start(c, error)) << error;
    for (const char* name : {"Pessoa", "Caixa"}) {
      templates().add(name, [](Object& root) {
        root.add<NetworkIdentity>();
        root.add<Probe>();
      });
    }
    // The callback captures this fixture, so TearDown has to remove it before the log vector goes
    // away.
    log_id = add_log_callback([this](LogLevel, std::string_view m) { log.emplace_back(m); });
    // Starts the count at zero for this test, so the check in TearDown covers only faults raised
    // from here on.
    reset_fault_count();
  }
  // Checks the faults first, then unhooks the log, then destroys the managers while the world and
  // templates they work with still exist. Clearing the world earlier would take the objects away
  // from managers that are still alive.
  void TearDown() override {
    EXPECT_EQ(fault_count(), 0);
    remove_log_callback(log_id);
    managers.clear();
    world().clear();
    templates().clear();
  }

  // Port 0 lets the system choose a free port, which clients then read from the front manager. The
  // managers are held by pointer, so the returned reference stays valid when the vector grows.
  NetworkManager& add(bool server = false) {
    NetworkConfig cfg;
    cfg.player_template = "Pessoa";
    managers.push_back(std::make_unique<NetworkManager>(cfg));
    NetworkManager& m = *managers.back();
    std::string error;
    if (server) {
      EXPECT_TRUE(m.start_server(0, true, error)) << error;
    } else {
      EXPECT_TRUE(m.start_client("127.0.0.1", managers.front()->port(), error)) << error;
    }
    return m;
  }

  // Keeps the order of a real frame: take in messages, step the engine, then flush, so that what
  // the step queued leaves in the same frame. The short sleep gives loopback traffic and the
  // real-time clock room to advance.
  void pump_once() {
    for (auto& m : managers) m->poll();
    engine.step(1.0f / 60.0f);
    for (auto& m : managers) m->flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Tests the condition before each frame and once more after the last one, so a result of the
  // final frame still counts. With the 1 ms sleep, 2000 frames allow at least two seconds.
  bool pump_until(const std::function<bool()>& done, int max_frames = 2000) {
    for (int i = 0; i < max_frames; ++i) {
      if (done()) return true;
      pump_once();
    }
    return done();
  }
  // For checks that something does not happen: there is no condition to wait for, so a fixed
  // number of frames gives a stray message time to arrive.
  void pump(int frames) {
    for (int i = 0; i < frames; ++i) pump_once();
  }
  // A bare transport client, to play a peer that skips the layer's own rules; true once the server knows it.
  bool connect_raw(TransportClient& raw, uint32_t connection) {
    std::string error;
    if (!raw.connect("127.0.0.1", server->port(), steady_ms(), error)) return false;
    TransportEvents quiet;
    // The raw client is not among the managers, so pump_once does not poll it; the condition does.
    // Connection numbers count up from 1, so after start_three the next peer is 3.
    return pump_until([&] {
      raw.poll(steady_ms(), quiet);
      return server->player_of(connection) != nullptr;
    });
  }
  // Searches everything logged since SetUp, so a text can also match a line from an earlier step
  // of the same test.
  bool logged(std::string_view text) const {
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
  }

  // A server and two clients that know each other's player objects.
  void start_three() {
    server = &add(true);
    a = &add();
    b = &add();
    // The order of the terms matters: both local players are known to exist before their net ids
    // are read. Waiting until each client also sees the other lets tests use find() without a null
    // check.
    ASSERT_TRUE(pump_until([&] {
      return a->local_player() && b->local_player() && probe(a->local_player()) &&
             a->find(b->local_player()->net_id()) && b->find(a->local_player()->net_id());
    }));
    // Each manager has its own copy of an object, so the net id is kept as the key that finds the
    // matching copy on any of them.
    a_id = a->local_player()->net_id();
    b_id = b->local_player()->net_id();
  }

  Engine engine;
  int log_id = 0;
  std::vector<std::string> log;
  std::vector<std::unique_ptr<NetworkManager>> managers;
  // Plain pointers into managers, which owns them; they stay valid until TearDown clears it.
  NetworkManager *server = nullptr, *a = nullptr, *b = nullptr;
  uint32_t a_id = 0, b_id = 0;
};

TEST_F(NetworkTest, EachClientOwnsItsPlayerObjectAndSeesTheOthersWithoutAuthority) {
  start_three();
  EXPECT_TRUE(a->local_player()->has_authority());
  EXPECT_FALSE(a->find(b_id)->has_authority());
  EXPECT_EQ(server->player_of(1)->net_id(), a_id);
  EXPECT_EQ(server->player_of(1)->owner(), 1u);
}

TEST_F(NetworkTest, VariablesAndListsSetOnTheServerReachEveryCopyAndAnEqualValueSendsNothing) {
  start_three();
  Probe* on_server = probe(server->find(a_id));
  on_server->set_label("Ana");
  on_server->set_score(7);
  // The edits run: first; first, second; zero, first, second; zero, second; zero, two. Later
  // indexes depend on earlier edits, so a copy that applied them out of order would end up
  // different.
  on_server->tags.add("first");
  on_server->tags.add("second");
  on_server->tags.insert(0, "zero");
  on_server->tags.remove_at(1);
  on_server->tags.set(1, "two");
  ASSERT_TRUE(pump_until([&] { return probe(b->find(a_id))->tags.size() == 2; }));
  for (NetworkManager* m : {a, b}) {
    Probe* copy = probe(m->find(a_id));
    EXPECT_EQ(copy->label(), "Ana");
    EXPECT_EQ(copy->score(), 7);
    EXPECT_EQ(copy->tags.items(), (std::vector<std::string>{"zero", "two"}));
  }
  // The bits of the first round were cleared when it was sent, so a nonzero mask here could only
  // come from this call.
  on_server->set_label("Ana");
  EXPECT_EQ(on_server->dirty_mask(), 0u) << "the same value sets no bit";

  // A client's own setter changes only its copy, until the server's next update of that variable.
  probe(a->find(a_id))->set_score(99);
  // Has to differ from the server's current 7. Setting 7 again would send nothing and leave the
  // client's copy at 99.
  on_server->set_score(8);
  ASSERT_TRUE(pump_until([&] { return probe(a->find(a_id))->score() == 8; }));
}

TEST_F(NetworkTest, ADeltaCarriesTheMaskThenOnlyTheMarkedVariablesInBitOrder) {
  start_three();
  Probe* p = probe(server->find(a_id));
  // Set in the opposite order to the bits, to show that the mask and not the call order decides
  // the layout. Bits 4 and 1 give mask 5, so the label is written before the speed and the score
  // is absent.
  p->set_speed(2.5f);
  p->set_label("x");
  NetWriter w;
  p->write_state(w, false);
  NetReader r(w.bytes());
  uint64_t mask = 0;
  std::string label;
  float speed = 0;
  // Starts at a value the test does not expect, so the 0 below must have been read from the bytes.
  uint32_t list_changes = 99;
  ASSERT_TRUE(r.u64(mask) && r.text(label) && r.f32(speed) && r.u32(list_changes));
  EXPECT_EQ(mask, 5u);
  EXPECT_EQ(label, "x");
  EXPECT_EQ(speed, 2.5f);
  EXPECT_EQ(list_changes, 0u);
  EXPECT_EQ(r.remaining(), 0u);
  p->clear_dirty();
  NetWriter none;
  p->write_state(none, false);
  // Eight bytes of mask and four of list change count, 12 in all.
  EXPECT_EQ(none.size(), 8u + 4u) << "mask 0 and an unchanged list carry no variables";
}

TEST_F(NetworkTest, CommandsRunOnTheServerOnlyFromTheOwnerUnlessTheyNeedNoAuthority) {
  start_three();
  probe(a->local_player())->CmdRename("Ana");
  probe(a->local_player())->CmdCheer(1);
  probe(a->find(b_id))->CmdRename("stolen");  // not ours: never leaves this client
  probe(a->find(b_id))->CmdCheer(2);          // needs no authority: runs
  // The label on b's copy needs the whole round trip: a's command, the body on the server, then
  // the variable sent to b.
  ASSERT_TRUE(pump_until([&] { return probe(b->find(a_id))->label() == "Ana"; }));
  // The result is ignored on purpose: if the wait runs out, the comparison of heard below fails
  // and shows what did arrive.
  pump_until([&] { return probe(server->find(b_id))->heard.size() == 1; });
  EXPECT_EQ(probe(server->find(a_id))->heard, (std::vector<std::string>{"rename Ana", "cheer 1"})) << "in order";
  EXPECT_EQ(probe(server->find(b_id))->heard, (std::vector<std::string>{"cheer 2"}));
  EXPECT_TRUE(logged("Command CmdRename sent for"));
  EXPECT_TRUE(probe(a->local_player())->heard.empty()) << "a sender never runs the body itself";
}

TEST_F(NetworkTest, TheServerRefusesAForgedCommandForAnObjectTheSenderDoesNotOwn) {
  start_three();
  // A client that skips its own layer's check and writes the command by hand.
  TransportClient rogue;
  ASSERT_TRUE(connect_raw(rogue, 3));
  NetWriter forged;
  // The fields follow the order of a real command: leading byte, target's net id, a zero byte,
  // call id, then the argument. The message has to be well formed, so that ownership is what gets
  // it refused.
  forged.u8(4);
  forged.u32(b_id);
  forged.u8(0);
  forged.u32(Probe::kCmdRename.info().id);
  forged.text("stolen");
  rogue.send(forged.bytes());
  rogue.flush();
  // Waits for the refusal before looking at the object. Checked at once, the empty list would
  // prove nothing, as the command might still be on its way.
  ASSERT_TRUE(pump_until([&] { return logged("refused"); }));
  EXPECT_TRUE(probe(server->find(b_id))->heard.empty());
  EXPECT_EQ(probe(server->find(b_id))->label(), "");
}

TEST_F(NetworkTest, AClientCallReachesEveryObserverButNotTheServerAndATargetCallOnlyTheOwner) {
  start_three();
  Probe* on_server = probe(server->find(a_id));
  on_server->RpcSay("hello", &server->find(b_id)->object());
  on_server->TargetWhisper("psst");
  on_server->RpcSay("again", nullptr);
  // The owner a hears both client calls and the whisper, three in all; b hears only the two client
  // calls.
  ASSERT_TRUE(pump_until(
      [&] { return probe(b->find(a_id))->heard.size() == 2 && probe(a->local_player())->heard.size() == 3; }));
  const std::string b_name = b->local_player()->object().name;
  EXPECT_EQ(probe(a->local_player())->heard,
            (std::vector<std::string>{"say hello about " + a->find(b_id)->object().name, "whisper psst", "say again"}));
  EXPECT_EQ(probe(b->find(a_id))->heard, (std::vector<std::string>{"say hello about " + b_name, "say again"}))
      << "an object argument arrives as the receiver's own copy";
  EXPECT_TRUE(on_server->heard.empty()) << "a dedicated server runs no client-call body";

  // A call that arrives on the wrong side is logged and dropped.
  NetWriter args;
  args.text("x");
  args.u32(0);
  NetReader to_client(args.bytes());
  // invoke returns true although the body did not run, so a call on the wrong side counts as
  // handled and not as a broken message.
  EXPECT_TRUE(Probe::kCmdRename.info().invoke(*probe(a->local_player()), to_client, 0));
  // Needs a fresh reader, because the first one has already moved through the bytes.
  NetReader to_server(args.bytes());
  EXPECT_TRUE(Probe::kRpcSay.info().invoke(*on_server, to_server, 0));
  EXPECT_TRUE(on_server->heard.empty());
  EXPECT_TRUE(logged("RPC RpcSay called on server."));
  EXPECT_TRUE(logged("Command CmdRename called on client."));
}

TEST_F(NetworkTest, MatchInterestShowsAnObjectOnlyToThePlayersOfItsMatch) {
  start_three();
  // Only a's object changes match; b's keeps its default, so each of the two clients loses sight
  // of the other.
  server->find(a_id)->set_match_guid(guid_of(1));
  ASSERT_TRUE(pump_until([&] { return !b->find(a_id) && !a->find(b_id); })) << "different matches, unseen";
  Object* crate = server->spawn("Caixa", Vec3(1, 2, 3), Quat(1, 0, 0, 0));
  crate->get<NetworkIdentity>()->set_match_guid(guid_of(1));
  const uint32_t crate_id = crate->get<NetworkIdentity>()->net_id();
  ASSERT_TRUE(pump_until([&] { return a->find(crate_id) != nullptr; }));
  EXPECT_EQ(a->find(crate_id)->object().position(), Vec3(1, 2, 3));
  // Sent after a is known to see the crate. The 30 frames that follow also give a wrong delivery
  // to b time to show.
  crate->get<Probe>()->RpcSay("in match 1", nullptr);
  pump(30);
  EXPECT_EQ(probe(a->find(crate_id))->heard, (std::vector<std::string>{"say in match 1"}));
  EXPECT_EQ(b->find(crate_id), nullptr);

  server->find(b_id)->set_match_guid(guid_of(1));
  ASSERT_TRUE(pump_until([&] { return b->find(crate_id) && b->find(a_id); })) << "joining the match shows it";
  server->unspawn(*crate);
  ASSERT_TRUE(pump_until([&] { return !a->find(crate_id) && !b->find(crate_id); }));
}

TEST_F(NetworkTest, ADroppedOrMisbehavingClientVanishesForTheOthers) {
  start_three();
  // The third connection of this test, which is why the raw peer below waits for number 4.
  NetworkManager& c = add();
  ASSERT_TRUE(pump_until([&] { return c.local_player() != nullptr; }));
  const uint32_t c_id = c.local_player()->net_id();
  ASSERT_TRUE(pump_until([&] { return a->find(c_id) != nullptr; }));
  c.stop();  // says goodbye
  ASSERT_TRUE(pump_until([&] { return !a->find(c_id) && !b->find(c_id); }));

  // A client that sends a message of an unknown kind is dropped; the others go on.
  TransportClient rogue;
  ASSERT_TRUE(connect_raw(rogue, 4));
  // Read before the bad message goes out, since player_of(4) is null once the connection is
  // dropped.
  const uint32_t rogue_id = server->player_of(4)->net_id();
  ASSERT_TRUE(pump_until([&] { return a->find(rogue_id) != nullptr; }));
  rogue.send(std::vector<uint8_t>{9, 9});
  rogue.flush();
  ASSERT_TRUE(pump_until([&] { return !a->find(rogue_id); }));
  EXPECT_EQ(server->player_of(4), nullptr);
  // Shows that a's link still carries commands to the server after the drop.
  probe(a->local_player())->CmdCheer(3);
  ASSERT_TRUE(pump_until([&] { return !probe(server->find(a_id))->heard.empty(); }));
}

TEST_F(NetworkTest, OnAHostAClientCallRunsOnceAndItsOwnCommandsNeedNoNetwork) {
  NetworkConfig cfg;
  cfg.player_template = "Pessoa";
  // Built by hand because add() knows only servers and clients. The host must still be the first
  // manager, since the guest connects to managers.front().
  managers.push_back(std::make_unique<NetworkManager>(cfg));
  NetworkManager& host = *managers.back();
  std::string error;
  ASSERT_TRUE(host.start_host(0, true, error)) << error;
  NetworkManager& guest = add();
  ASSERT_TRUE(pump_until([&] { return guest.local_player() && guest.find(host.local_player()->net_id()); }));
  Probe* mine = probe(host.local_player());
  EXPECT_TRUE(host.local_player()->has_authority());
  mine->CmdRename("Host");
  mine->RpcSay("once", nullptr);
  ASSERT_TRUE(pump_until([&] { return probe(guest.find(host.local_player()->net_id()))->label() == "Host"; }));
  // Extra frames, so that a second run of the client call on the host would show up in heard.
  pump(10);
  EXPECT_EQ(mine->heard, (std::vector<std::string>{"rename Host", "say once"}));
}

TEST_F(NetworkTest, SendingAllocatesNoWriterOnceThePoolIsWarm) {
  start_three();
  Probe* mine = probe(a->local_player());
  mine->CmdCheer(0);
  pump(2);
  // The pool is shared by every manager in the process, so this count covers the server's writers
  // as well as the client's. It must not grow over 200 rounds of one command, one client call and
  // one frame.
  const size_t warm = writer_pool().created();
  for (int i = 0; i < 200; ++i) {
    mine->CmdCheer(i);
    probe(server->find(a_id))->RpcSay("tick", nullptr);
    pump_once();
  }
  EXPECT_EQ(writer_pool().created(), warm);
}

}  // namespace

namespace {

TEST_F(NetworkTest, TheEnginesOwnManagerIsPolledAndFlushedByTheFrame) {
  // Not added to managers, so pump_once does not touch it directly; engine.step is the only thing
  // left to poll and flush it.
  NetworkManager& served = net::network();
  std::string error;
  ASSERT_TRUE(served.start_server(0, true, error)) << error;
  managers.push_back(std::make_unique<NetworkManager>());
  NetworkManager& client = *managers.back();
  ASSERT_TRUE(client.start_client("127.0.0.1", served.port(), error)) << error;
  int joined = 0;
  served.events().server_connected = [&](uint32_t) { ++joined; };
  EXPECT_TRUE(pump_until([&] { return joined == 1 && client.client_connected(); })) << "only the frame polls it";
  // The handler refers to a local variable, so it is removed before the test returns. The manager
  // outlives the managers vector too, and has to be stopped here.
  served.events() = {};
  served.stop();
}

}  // namespace
