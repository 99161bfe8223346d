// The advertising manager: one per run, the banner across scene changes, and who an earned reward pays.

#include "game/shell/anuncios.h"

#include <map>

#include "engine/storage/settings.h"
#include "game/game_fixture.h"
#include "game/shell/saved_keys.h"

using namespace engine;
using game::AdKind;
using game::AnunciosInitialize;

namespace {

/// The advertising service as the manager sees it: loads succeed, shows are counted, rewards are earned on demand.
class FakeAds final : public Component, public game::AdProvider {
 public:
  // Whether an ad of each kind is ready: load() sets it, show() and destroy() clear it.
  std::map<AdKind, bool> loaded;
  // Requests counted by kind. Reading a kind that was never asked for gives 0, which the tests for
  // blocked ads rely on.
  std::map<AdKind, int> loads, shows;
  int banners_made = 0;
  bool banner = false, banner_shown = false;
  // The callbacks of the latest show(), kept until the test ends the ad with watch_to_the_end() or
  // close(). There is room for one ad at a time; another show() replaces them.
  std::function<void(const game::AdReward&)> pending;
  std::function<void()> on_close;

  void start() override {}
  // Finishes inside the call, so the ad is ready as soon as load() returns and no test has to wait
  // for it.
  void load(AdKind kind, const std::string&, LoadDone done) override {
    loaded[kind] = true;
    ++loads[kind];
    if (done) done("", "");
  }
  // The count comes first because at() throws for a kind that was never loaded.
  bool can_show(AdKind kind) const override { return loaded.count(kind) && loaded.at(kind); }
  // Showing uses the ad up: can_show() stays false until the manager loads another one.
  void show(AdKind kind, std::function<void(const game::AdReward&)> rewarded, std::function<void()> closed) override {
    loaded[kind] = false;
    ++shows[kind];
    pending = std::move(rewarded);
    on_close = std::move(closed);
  }
  void destroy(AdKind kind) override { loaded[kind] = false; }
  void create_banner(const std::string&) override {
    ++banners_made;
    banner = banner_shown = true;
  }
  // Hiding is not destroying: has_banner() still answers true for a hidden banner.
  void show_banner(bool shown) override { banner_shown = shown; }
  void destroy_banner() override { banner = banner_shown = false; }
  bool has_banner() const override { return banner; }
  void open_inspector(std::function<void(const std::string&)> closed) override { closed(""); }

  // Pays first and closes after, so the manager hears of the reward before the end of the ad.
  // close() then empties pending, so one showing pays at most once.
  void watch_to_the_end() {
    auto pay = std::move(pending);
    if (pay) pay(game::AdReward{"coins", 1});
    close();
  }
  // On its own this is a viewer who leaves early: the reward is dropped unpaid. The callback is
  // moved to a local before it runs, so that it may show another ad and set on_close anew.
  void close() {
    pending = nullptr;
    auto closed = std::move(on_close);
    if (closed) closed();
  }
};

class AnunciosTest : public GameTest {
 protected:
  struct Made {
    AnunciosInitialize* manager;
    FakeAds* ads;
  };
  // Puts the fake service and the manager on one object and fills in the manager's fields. Tests
  // run a frame afterwards to let it start, so Block is already set when the first loads would
  // happen.
  Made make_manager(bool block = false) {
    Object& o = world().create("Anuncios");
    auto& ads = o.add<FakeAds>();
    auto& m = o.add<AnunciosInitialize>();
    m.provider = &ads;
    m.interstitialRewardedID = "rewarded-interstitial";
    m.Block = block;
    m.MinRecompensa = 100;
    m.MaxRecompensa = 200;
    return {&m, &ads};
  }
  static int cash() { return settings().get_int(game::keys::kDinheiroCash, 0); }

  void TearDown() override {
    world().clear();
    GameTest::TearDown();
  }
};

TEST_F(AnunciosTest, ASecondManagerRemovesItselfAndTheFirstKeepsItsAds) {
  Made first = make_manager();
  frames(1);
  Made second = make_manager();
  // The second manager is gone after the next frame, so it is watched through a Ref, which turns
  // empty, and not through the raw pointer.
  Ref<AnunciosInitialize> second_ref = second.manager;
  frames(1);
  EXPECT_EQ(AnunciosInitialize::instance.get(), first.manager);
  EXPECT_FALSE(second_ref);
  EXPECT_TRUE(first.ads->can_show(AdKind::Rewarded));
  EXPECT_TRUE(first.ads->can_show(AdKind::Interstitial));
  // A single load shows that the second manager's arrival did not make the first one load again.
  EXPECT_EQ(first.ads->loads[AdKind::Rewarded], 1);
}

TEST_F(AnunciosTest, AWatchedVideoPaysCashInRangeBeforeAnyRegisteredScreen) {
  Made m = make_manager();
  frames(1);
  int confirmed = 0;
  // A screen is registered as well, to prove that the cash flag wins over it.
  m.manager->custom = {m.manager, [&] { ++confirmed; }};
  for (int i = 0; i < 40; ++i) {
    int before = cash();
    // The reward clears the flag, so it has to be raised again before each video.
    m.manager->Dinheiro = true;
    m.manager->MostrarVideo();
    m.ads->watch_to_the_end();
    // The range is half open: 100 can be paid, 200 cannot. The amount varies, hence the forty
    // rounds.
    EXPECT_GE(cash() - before, 100);
    EXPECT_LT(cash() - before, 200);
    EXPECT_FALSE(m.manager->Dinheiro);
  }
  EXPECT_EQ(confirmed, 0) << "a cash reward confirms no paint";
  EXPECT_EQ(m.ads->loads[AdKind::Rewarded], 41) << "a new video is loaded after each reward";
}

TEST_F(AnunciosTest, AnUnlockRewardGoesToTheFirstRegisteredScreenInOrder) {
  Made m = make_manager();
  frames(1);
  std::vector<std::string> paid;
  // Makes a target owned by the manager that notes its name when paid. The name is captured by
  // value because the parameter ends with this call, while the list is captured by reference.
  auto target = [&](const char* name) {
    return game::RewardTarget{m.manager, [&paid, name] { paid.push_back(name); }};
  };
  // Registered in the reverse of the order that pays.
  m.manager->personagens = target("personagens");
  m.manager->lojaAcessorios = target("loja");
  m.manager->rodas = target("rodas");
  m.manager->veiculosOficina = target("oficina");
  m.manager->Recompensa();
  // Paying does not unregister a screen, so each one is cleared by hand to let the next in order
  // be reached.
  m.manager->veiculosOficina.clear();
  m.manager->Recompensa();
  m.manager->rodas.clear();
  m.manager->Recompensa();
  EXPECT_EQ(paid, (std::vector<std::string>{"oficina", "rodas", "loja"}));

  // Drops the targets still registered, loja and personagens, so the next reward finds nobody to
  // pay.
  m.manager->Limpar();
  int before = cash();
  m.manager->Recompensa();
  EXPECT_EQ(paid.size(), 3u) << "no target and no cash flag pays nothing";
  EXPECT_EQ(cash(), before);
}

TEST_F(AnunciosTest, AVideoClosedBeforeItsEndPaysNothingAndTheNextOneLoads) {
  Made m = make_manager();
  frames(1);
  int confirmed = 0;
  m.manager->personagens = {m.manager, [&] { ++confirmed; }};
  m.manager->MostrarVideo();
  EXPECT_FALSE(m.ads->can_show(AdKind::Rewarded));
  // Ends the video without the reward. The close alone must make the manager load the next one.
  m.ads->close();
  EXPECT_EQ(confirmed, 0);
  EXPECT_TRUE(m.ads->can_show(AdKind::Rewarded)) << "the button works again";
  m.manager->MostrarVideo();
  m.ads->watch_to_the_end();
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(m.ads->loads[AdKind::Rewarded], 3) << "one load at start, one per video";
}

TEST_F(AnunciosTest, BlockedShowsNoInterstitialAndStartsNoReload) {
  Made m = make_manager(true);
  frames(1);
  EXPECT_EQ(m.ads->loads[AdKind::Interstitial], 0) << "nothing loads while blocked";
  m.manager->MostrarInter();
  // Longer than the one-second reload delay, so a reload started in spite of the block would have
  // been counted by now.
  seconds(1.5f);
  EXPECT_EQ(m.ads->shows[AdKind::Interstitial], 0);
  EXPECT_EQ(m.ads->loads[AdKind::Interstitial], 0);
  EXPECT_FALSE(m.ads->banner);
}

TEST_F(AnunciosTest, AnInterstitialIsReloadedASecondAfterEachRequestShownOrNot) {
  Made m = make_manager();
  frames(1);
  m.manager->MostrarInter();
  EXPECT_EQ(m.ads->shows[AdKind::Interstitial], 1);
  m.manager->MostrarInter();  // nothing loaded: not shown, but reloaded all the same
  EXPECT_EQ(m.ads->shows[AdKind::Interstitial], 1);
  seconds(1.2f);
  // One load at the start and one for each of the two requests. The second request does not cancel
  // the reload the first one started.
  EXPECT_EQ(m.ads->loads[AdKind::Interstitial], 3);
  EXPECT_TRUE(m.ads->can_show(AdKind::Interstitial));
}

TEST_F(AnunciosTest, TheBannerIsReplacedOnlyWhenTheSceneChanges) {
  scenes().add("Um", [](SceneBuild&) {});
  scenes().add("Dois", [](SceneBuild&) {});
  Made m = make_manager();
  frames(1);
  ASSERT_TRUE(m.ads->banner);
  scenes().load("Um");
  frames(2);
  // Counted after the first scene change, so that only banners made from here on matter.
  int made = m.ads->banners_made;
  // The loading screen clears the banner; the same scene again asks for none.
  m.manager->Limpar();
  scenes().load("Um");
  frames(2);
  EXPECT_FALSE(m.ads->banner);
  EXPECT_EQ(m.ads->banners_made, made);
  m.manager->Limpar();
  // A scene with another name: this time a banner is made, exactly one.
  scenes().load("Dois");
  frames(2);
  EXPECT_TRUE(m.ads->banner);
  EXPECT_EQ(m.ads->banners_made, made + 1);
}

TEST_F(AnunciosTest, SceneButtonsDoNothingWithoutAManager) {
  // No manager is made here. The three components must start, and the buttons take clicks, with an
  // empty instance.
  Object& o = world().create("Botoes");
  auto& buttons = o.add<game::ControlarAd>();
  o.add<game::BannerShow>();
  o.add<game::InterShow>();
  frames(1);
  buttons.Inter();
  buttons.Premiado(true);
  EXPECT_FALSE(AnunciosInitialize::instance);
}

}  // namespace
