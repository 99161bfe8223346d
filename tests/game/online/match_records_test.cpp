// The match records on the wire, the match id rules and the registry's own bookkeeping, on a server with no
// clients: hosting, the player limit, search order, and the lists kept in step.

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/net/network_manager.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/online/match_maker.h"
#include "game/online/player.h"
#include "online_fixture.h"

using namespace engine;
using namespace engine::net;
using namespace game::online;

namespace {

// Writes the value, reads it back into a default-made T and returns that copy. Checking that no
// byte remains catches a reader and writer that disagree on a length even when the fields happen
// to compare equal. The bytes are copied out because the writer ends with this call. The checks
// are EXPECT, since ASSERT cannot be used in a function that returns a value.
template <typename T>
T round_trip(const T& value, std::vector<uint8_t>* bytes_out = nullptr) {
  NetWriter w;
  write(w, value);
  if (bytes_out) *bytes_out = std::vector<uint8_t>(w.bytes().begin(), w.bytes().end());
  NetReader r(w.bytes());
  T back{};
  EXPECT_TRUE(read(r, back));
  EXPECT_EQ(r.remaining(), 0u);
  return back;
}

// Two lowercase digits a byte, zero-padded, so 16 bytes always give 32 characters that compare
// with a digest written as text.
std::string hex(const std::array<uint8_t, 16>& d) {
  std::string s;
  for (uint8_t b : d) s += fmt::format("{:02x}", b);
  return s;
}

TEST(MatchRecords, AMatchTravelsInOrderWithOnlyThePresenceOfItsPlayers) {
  Match m;
  m.matchID = "AB12C7";
  m.scene = "PraiaMP";
  m.publicMatch = true;
  m.matchFull = true;
  // The list is left empty on purpose: only whether it exists is looked at on the other side.
  m.players = std::make_shared<SyncListGameObject>(1);
  std::vector<uint8_t> bytes;
  const std::optional<Match> back = round_trip(std::optional<Match>(m), &bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->matchID, "AB12C7");
  EXPECT_EQ(back->scene, "PraiaMP");
  EXPECT_TRUE(back->publicMatch);
  // The one flag left unset above. With the other two true, a reader that swapped it with either
  // of them would fail here.
  EXPECT_FALSE(back->inMatch);
  EXPECT_TRUE(back->matchFull);
  ASSERT_TRUE(back->players);
  EXPECT_TRUE(back->players->empty());
  // flag, two texts (4-byte count + bytes), four flags
  EXPECT_EQ(bytes.size(), 1 + (4 + 6) + (4 + 7) + 4u);
  // The 26 bytes leave room for one byte each for the three bools and the presence of the player
  // list, and none for the list's contents.
  EXPECT_EQ(bytes.back(), 1);

  // Without a list the copy must hold null, not a list with no players.
  m.players.reset();
  EXPECT_FALSE(round_trip(std::optional<Match>(m))->players);
  std::vector<uint8_t> none;
  // An absent match is the single byte 0, with no fields after it.
  EXPECT_FALSE(round_trip(std::optional<Match>(), &none));
  EXPECT_EQ(none, std::vector<uint8_t>{0});
}

TEST(MatchRecords, APlayerListIsMinusOneWhenMissingZeroWhenEmptyAndRowsInOrder) {
  std::vector<uint8_t> bytes;
  EXPECT_FALSE(round_trip(LobbyPlayers(), &bytes));
  // The count -1 as a 32-bit integer is four 0xff bytes. It keeps a missing list apart from an
  // empty one, whose count is 0.
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0xff, 0xff, 0xff, 0xff}));
  EXPECT_EQ(round_trip(LobbyPlayers(std::vector<LobbyPlayer>{}), &bytes), LobbyPlayers(std::vector<LobbyPlayer>{}));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0, 0, 0}));
  const LobbyPlayers two = std::vector<LobbyPlayer>{{"Ana", 3}, {"Bia", 0}};
  EXPECT_EQ(round_trip(two), two);

  // Each count is written with no rows behind it. -2 lies below the mark for a missing list,
  // kMaxLobbyRows + 1 lies above the limit, and 3 is an allowed count whose rows are not in the
  // buffer. The read must report failure for all three.
  for (int32_t count : {-2, kMaxLobbyRows + 1, 3}) {
    NetWriter w;
    w.i32(count);
    NetReader r(w.bytes());
    LobbyPlayers out;
    EXPECT_FALSE(read(r, out)) << count;
  }
}

TEST(MatchRecords, MatchIdsCarryTheirInstanceAndGuidsAreTheDigestOfTheId) {
  // The ids are random, so one good id proves little; twenty are drawn.
  for (int i = 0; i < 20; ++i) {
    const std::string id = MatchMaker::GetRandomMatchID("7");
    ASSERT_EQ(id.size(), 6u);
    // Only the first five characters are random. The sixth is the instance given to
    // GetRandomMatchID, and GetInstanceIdFromMatchId must hand it back.
    for (char c : id.substr(0, 5)) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << id;
    EXPECT_TRUE(MatchMaker::IsValidMatchId(id));
    EXPECT_EQ(MatchMaker::GetInstanceIdFromMatchId(id), "7");
  }
  EXPECT_FALSE(MatchMaker::IsValidMatchId("ABCDE"));
  EXPECT_EQ(hex(MatchMaker::ToGuid("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(hex(MatchMaker::ToGuid("abc")), "900150983cd24fb0d6963f7d28e17f72");
  // A hundred bytes do not fit in one 64-byte MD5 block, so this input needs the state carried
  // from one block to the next, which the short texts above do not.
  EXPECT_EQ(hex(md5(std::string(100, 'a'))), "36a92cc94a9e0fa21f625f8bfb007adf");
}

// Gives each test a started headless engine, an active server and a MatchMaker on a plain world
// object. The tests call the registry directly and read its matches and matchIDs lists.
class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT inside the helper only leaves the helper. The wrapper makes it end SetUp as
    // well.
    ASSERT_NO_FATAL_FAILURE(start_online_engine(engine));
    std::string error;
    NetworkConfig cfg;
    server = std::make_unique<NetworkManager>(cfg);
    ASSERT_TRUE(server->start_server(0, true, error)) << error;
    mm = &world().create("Registro").add<MatchMaker>();
  }
  void TearDown() override {
    // The server goes first, while the players it spawned are still in the world. The templates
    // are emptied last, and the next SetUp registers the player template again.
    server.reset();
    world().clear();
    templates().clear();
  }
  // Each call spawns another player through the server, which is what tells it from an object made
  // straight in the world. The result is dereferenced unchecked, so the server must be running.
  Object& player() { return *server->spawn(kPlayerTemplate, Vec3(0), Quat(1, 0, 0, 0)); }
  // Joins and checks the rule for the out values: a scene name and a positive index come back
  // exactly when the join succeeds. Every refused join in these tests therefore also proves that
  // no scene was handed out.
  bool join(const std::string& id, Object& p, int32_t* index_out = nullptr) {
    std::string scene;
    int32_t index = 0;
    const bool ok = mm->JoinGame(id, scene, p, index);
    EXPECT_EQ(ok, !scene.empty());
    EXPECT_EQ(ok, index > 0);
    if (index_out) *index_out = index;
    return ok;
  }

  Engine engine;
  std::unique_ptr<NetworkManager> server;
  // Borrowed from the object made in SetUp; not valid after world().clear().
  MatchMaker* mm = nullptr;
};

TEST_F(RegistryTest, HostingADuplicateIdIsRefusedAndChangesNothing) {
  int32_t index = 0;
  Object& host = player();
  ASSERT_TRUE(mm->HostGame("AAAAA1", "FavelaMP", host, true, index));
  EXPECT_EQ(index, 1);
  ASSERT_TRUE(host.get<Player>()->currentMatch());
  EXPECT_EQ(host.get<Player>()->currentMatch()->matchID, "AAAAA1");
  // The same id with another scene and the other visibility, so that overwriting the first match
  // would show in its scene below.
  EXPECT_FALSE(mm->HostGame("AAAAA1", "PraiaMP", player(), false, index));
  EXPECT_EQ(index, -1);
  ASSERT_EQ(mm->matches.size(), 1u);
  EXPECT_EQ(mm->matches[0].scene, "FavelaMP");
  EXPECT_EQ(mm->matchIDs.size(), 1u);
}

TEST_F(RegistryTest, TheFifthPlayerFillsTheMatchAndItStaysFullAfterSomeoneLeaves) {
  int32_t index = 0;
  ASSERT_TRUE(mm->HostGame("FULL01", "LitoralMP", player(), true, index));
  std::vector<Object*> joiners;
  for (int i = 0; i < 4; ++i) {
    joiners.push_back(&player());
    ASSERT_TRUE(join("FULL01", *joiners.back(), &index));
    // The host holds index 1, so the four joiners get 2 to 5. The full flag must rise with the
    // last of them (i == 3) and not before.
    EXPECT_EQ(index, i + 2);
    EXPECT_EQ(mm->matches[0].matchFull, i == 3);
  }
  EXPECT_FALSE(join("FULL01", player()));
  // The count falls from 5 to 4, yet the next join is refused: the full flag decides, and leaving
  // does not lower it.
  mm->PlayerDisconnected(*joiners[0]->get<Player>(), "FULL01");
  EXPECT_EQ(mm->matches[0].player_count(), 4u);
  EXPECT_FALSE(join("FULL01", player()));
}

TEST_F(RegistryTest, SearchTakesTheFirstOpenPublicMatchAndFailsEmptyWhenThereIsNone) {
  int32_t index = 0;
  // Filled with "x" so that the empty results below must have been written by the search.
  std::string id = "x", scene = "x";
  EXPECT_FALSE(mm->SearchGame(player(), index, id, scene));
  EXPECT_EQ(index, -1);
  EXPECT_EQ(id, "");
  EXPECT_EQ(scene, "");

  // With a limit of two, one join is enough to fill FULL01.
  mm->maxMatchPlayers = 2;
  ASSERT_TRUE(mm->HostGame("PRIV01", "PraiaMP", player(), false, index));
  ASSERT_TRUE(mm->HostGame("FULL01", "FavelaMP", player(), true, index));
  ASSERT_TRUE(join("FULL01", player()));
  ASSERT_TRUE(mm->HostGame("OPEN01", "CampinhoMP", player(), true, index));
  ASSERT_TRUE(mm->HostGame("OPEN02", "LitoralMP", player(), true, index));
  // The search passes PRIV01, which is private, and FULL01, which is full, then takes OPEN01
  // because it was hosted before OPEN02. The index is 2 because the host is already number 1.
  ASSERT_TRUE(mm->SearchGame(player(), index, id, scene));
  EXPECT_EQ(id, "OPEN01");
  EXPECT_EQ(scene, "CampinhoMP");
  EXPECT_EQ(index, 2);
}

TEST_F(RegistryTest, JoiningFailsForAnUnknownIdAndForAnIdNoMatchCarries) {
  EXPECT_FALSE(join("NOPE01", player()));
  // The two lists out of step: the id is listed, no match carries it.
  mm->matchIDs.add("GHOST1");
  EXPECT_FALSE(join("GHOST1", player()));
}

TEST_F(RegistryTest, TheLastPlayerToLeaveEndsTheMatchAndItsIdCanBeHostedAgain) {
  int32_t index = 0;
  Object& host = player();
  Object& guest = player();
  ASSERT_TRUE(mm->HostGame("BYE001", "PraiaMP", host, true, index));
  ASSERT_TRUE(join("BYE001", guest));
  // Leaving under an unknown id must not touch the match the player is really in.
  mm->PlayerDisconnected(*host.get<Player>(), "NOPE01");
  mm->PlayerDisconnected(*host.get<Player>(), "BYE001");
  EXPECT_EQ(mm->matches.size(), 1u);
  mm->PlayerDisconnected(*guest.get<Player>(), "BYE001");
  EXPECT_TRUE(mm->matches.empty());
  EXPECT_TRUE(mm->matchIDs.empty());
  // This succeeds only if the id left matchIDs along with the match; otherwise it would be refused
  // as a duplicate.
  EXPECT_TRUE(mm->HostGame("BYE001", "PraiaMP", player(), true, index));
}

TEST_F(RegistryTest, LeavingDoesNothingWhereNoServerIsActive) {
  int32_t index = 0;
  Object& host = player();
  ASSERT_TRUE(mm->HostGame("SOLO01", "PraiaMP", host, true, index));
  // Made straight in the world and not spawned by the server, so its Player has no active server.
  // It can still be put in the match, but its leaving is ignored and the count stays at 2.
  Object& offline = world().create("Fora");
  Player& stray = offline.add<Player>();
  ASSERT_TRUE(join("SOLO01", offline));
  mm->PlayerDisconnected(stray, "SOLO01");
  EXPECT_EQ(mm->matches[0].player_count(), 2u);
}

}  // namespace
