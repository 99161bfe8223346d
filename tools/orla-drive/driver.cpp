/*
 * Plays the game from a script, one command a line, and fails at the first line that does not
 * hold. start() boots the content and the engine; run() then splits each line into words, hands
 * them to execute() and checks that no new fault was reported. Commands inject input or change the
 * world directly, and game time passes only through frames(), in fixed steps of a sixtieth of a
 * second. state() gathers the world into JSON, which the expect and until commands read by path.
 * The launch command brings up a scene, and a second one shuts the engine down and runs start()
 * again.
 */
#include "orla-drive/driver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "content/boot.h"
#include "engine/core/display.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/render_module.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "game/character/action_car.h"
#include "game/character/camera_rig.h"
#include "game/character/health.h"
#include "game/character/load_acessorios.h"
#include "game/character/on_foot_control.h"
#include "game/character/status.h"
#include "game/city/masai_brain.h"
#include "game/city/nav_car_ai_control.h"
#include "game/city/traffic_vehicle.h"
#include "game/shell/global_objects.h"
#include "game/vehicle/door_interaction.h"
#include "game/vehicle/drivetrain.h"
#include "game/vehicle/fuel.h"
#include "game/vehicle/veiculo_utils.h"
#include "game/weapons/weapon_control.h"
#include "game/weapons/weapon_info.h"
#include "orla-drive/json_path.h"
#include "orla-drive/ui_probe.h"

namespace drive {

namespace {
// The commands that take seconds multiply by 60 themselves and the realtime wait uses 16667
// microseconds, so a different step has to be changed in those places as well.
constexpr float kFrame = 1.0f / 60.0f;

// The whole word must be a number: "12x" stops at the x and is refused. The empty word needs its
// own check, because there strtof ends on the terminator too. The result is written even when the
// answer is false.
bool to_float(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end && *end == '\0' && !s.empty();
}
/// The object nearest to a point that has a component of that class name (without namespace), or null.
engine::Object* nearest_with_component(const std::string& class_name, const engine::Vec3& from) {
  // The class is compared by text, since a script can only give a name. Inactive objects and
  // disabled components do not count, and of two at the same distance the first in the world's
  // order wins.
  engine::Object* best = nullptr;
  float best_d = 1e30f;
  for (const auto& o : engine::world().objects()) {
    if (!o->active()) continue;
    for (const auto& c : o->components()) {
      if (!c->active_and_enabled()) continue;
      std::string d = c->describe();  // "object (namespace::Class)"
      // The last parenthesis is sought because an object's own name may contain one. For "Shop
      // (game::Counter)" it is at 5 of 20 characters, so 20 - 5 - 2 = 13 characters are cut out,
      // "game::Counter", and the namespace goes next.
      auto open = d.rfind('(');
      std::string cls = open == std::string::npos ? d : d.substr(open + 1, d.size() - open - 2);
      if (auto colon = cls.rfind("::"); colon != std::string::npos) cls = cls.substr(colon + 2);
      if (cls != class_name) continue;
      float dist = engine::distance(o->position(), from);
      if (dist < best_d) {
        best_d = dist;
        best = o.get();
      }
    }
  }
  return best;
}

/// The wanted level 0..5 of the scene's hub; 0 without one.
int wanted_level() {
  game::GlobalObjects* hub = game::GlobalObjects::instance.get();
  // A missing hub, a missing manager and a manager that is no WantedLevelLink all end in a null
  // pointer here, so a script cannot tell any of them from a wanted level of 0.
  auto* police = hub ? dynamic_cast<game::WantedLevelLink*>(hub->copManager()) : nullptr;
  return police ? police->WantedLevel() : 0;
}

/// The names of the accessories that a character shows, slot by slot.
nlohmann::json worn_accessories(engine::Object& player) {
  nlohmann::json names = nlohmann::json::array();
  auto* loader = player.get<game::LoadAcessorios>();
  // A character without the loader gives an empty list and not null, so the path exists for any
  // player.
  if (!loader) return names;
  for (int s = 0; s < game::kSlotsAcessorios; ++s)
    for (const auto& a : loader->Acessorios.slot(s))
      if (a.Acessorio && a.Acessorio->active_self()) names.push_back(a.Acessorio->name);
  return names;
}

/// Where the local player stands, its health, its needs, whether it sits in a vehicle or holds a ladder; null without
/// a player.
nlohmann::json player_state() {
  game::GlobalObjects* hub = game::GlobalObjects::instance.get();
  engine::Object* player = hub ? hub->LocalPlayer() : nullptr;
  if (!player) return nullptr;
  engine::Vec3 p = player->position();
  // These three keys exist for any player. The ones below are added only with the component they
  // come from, so a path such as "rounds" is absent while no gun is in hand.
  nlohmann::json out = {{"position", {p.x, p.y, p.z}}, {"health", nullptr}, {"in_car", false}};
  if (auto* health = player->get<game::HealthCore>()) out["health"] = health->health;
  out["accessories"] = worn_accessories(*player);
  if (auto* controller = player->get<game::OnFootControl>()) {
    out["in_car"] = controller->InCar;
    out["swim"] = controller->Swim;
    out["ladder"] = controller->Ladder;
    out["falling"] = controller->Falling;
    out["parkour_move"] = controller->ParkourID;
    out["jump"] = controller->Parkour;
    out["aim"] = controller->Aim;
    out["attack"] = controller->Attack;
    out["sitting"] = controller->Sitting;
    out["sleeping"] = controller->Sleeping;
    out["pissing"] = controller->Pissing;
  }
  if (auto* needs = player->get<game::Status>()) {
    out["hungry"] = needs->hungry;
    out["thirst"] = needs->thirst;
  }
  if (auto* weapons = player->get<game::WeaponControlCore>()) {
    out["slot"] = weapons->CurrentSlot;
    if (weapons->CurrentGun) out["rounds"] = weapons->CurrentGun->AmmoLeft;
    // What the crosshair covers: the outermost object that the gun's aim ray strikes.
    if (weapons->CurrentGun && weapons->CurrentGun->hit.collider)
      out["aim_at"] = weapons->CurrentGun->hit.collider->object().root()->name;
  }
  return out;
}

/// The vehicle whose seat the local player holds: where it is and its signed speed; null on foot.
nlohmann::json vehicle_state() {
  game::GlobalObjects* hub = game::GlobalObjects::instance.get();
  engine::Object* player = hub ? hub->LocalPlayer() : nullptr;
  auto* entry = player ? player->get<game::ActionCarCore>() : nullptr;
  // Holding a seat decides, not the InCar flag that player_state() reports, so the two can differ
  // while the player is getting in or out.
  if (!entry || !entry->MySit) return nullptr;
  game::VeiculoUtilsCore* utils = game::ActionCarCore::utils_of(*entry->MySit);
  if (!utils) return nullptr;
  engine::Vec3 p = utils->object().position();
  nlohmann::json out = {{"position", {p.x, p.y, p.z}}, {"kmh", utils->Velocidade}};
  // Steering and fuel are optional: a vehicle without the component has no such key.
  if (auto* drive = utils->object().get<game::Drivetrain>()) out["steer"] = drive->steer;
  if (auto* tank = utils->object().get_in_children<game::FuelManager>(true)) out["fuel"] = tank->currentFuel;
  return out;
}

/// Where the hips of the dead body nearest the player are, in metres (null without a player or a dead body).
nlohmann::json nearest_dead_hips(const engine::Object* player) {
  const engine::Object* best = nullptr;
  float best_distance = 1e30f;
  for (game::MASAIBrain* brain : engine::world().find_all<game::MASAIBrain>(true)) {
    // The player is checked inside the loop, so without one nothing is measured and the answer is
    // null. A brain without a health script counts as neither dead nor alive and is passed over.
    if (!player || !brain->Health_Script || brain->Health_Script->alive) continue;
    const engine::Object* hips = brain->object().find("hips");
    if (!hips) continue;
    float d = engine::distance(hips->position(), player->position());
    if (d < best_distance) best_distance = d, best = hips;
  }
  if (!best) return nullptr;
  engine::Vec3 p = best->position();
  return {p.x, p.y, p.z};
}

/// The people on foot: how many flee shots, chase the player (officers), aim their guns, run, and lie dead, and the
/// nearest one's distance from the player in metres (null without a player or anyone).
nlohmann::json people_state() {
  game::GlobalObjects* hub = game::GlobalObjects::instance.get();
  engine::Object* player = hub ? hub->LocalPlayer() : nullptr;
  int fleeing = 0, chasing = 0, aiming = 0, running = 0, dead = 0;
  float nearest = 1e30f;
  for (game::MASAIBrain* brain : engine::world().find_all<game::MASAIBrain>(true)) {
    // The flags are added as numbers, true being 1.
    fleeing += brain->ForcarCorrida;
    // The check for a player comes first, because without one an officer with no target would
    // match: null equals null.
    chasing += player && brain->police() && brain->Target() == player;
    aiming += brain->Aim;
    running += brain->running;
    if (brain->Health_Script && !brain->Health_Script->alive) ++dead;
    // The dead are measured too, so the nearest person may be a body on the ground.
    if (player) nearest = std::min(nearest, engine::distance(brain->object().position(), player->position()));
  }
  nlohmann::json out = {{"fleeing", fleeing}, {"chasing", chasing}, {"aiming", aiming},
                        {"running", running}, {"dead", dead},       {"nearest", nullptr}};
  // 1e30 stands for nobody found. The comparison uses a smaller bound, so any real distance passes
  // and the start value does not.
  if (nearest < 1e29f) out["nearest"] = nearest;
  out["dead_hips"] = nearest_dead_hips(player);
  return out;
}

/// The drawing quality in force: what the graphics settings changed.
nlohmann::json graphics_state() {
  // The enumerations are turned into whole numbers so that a script can compare them like the
  // other values.
  const engine::QualitySettings& q = engine::quality_settings();
  return {{"quality", q.level()},
          {"shadows", static_cast<int>(q.shadows)},
          {"msaa", q.msaa},
          {"anisotropic", static_cast<int>(q.anisotropic)},
          {"render_scale", q.render_scale}};
}

/// The police cars out on the streets: how many, how many drive, how many have let an officer out, and the nearest
/// one's distance from the player in metres (null without a player or a car out).
nlohmann::json police_state() {
  game::GlobalObjects* hub = game::GlobalObjects::instance.get();
  engine::Object* player = hub ? hub->LocalPlayer() : nullptr;
  int cars = 0, driving = 0, officers = 0;
  float nearest = 1e30f;
  for (game::NavCarAiControl* car : engine::world().find_all<game::NavCarAiControl>()) {
    ++cars;
    driving += car->m_Driving;
    officers += static_cast<bool>(car->driver);
    if (player) nearest = std::min(nearest, engine::distance(car->object().position(), player->position()));
  }
  nlohmann::json out = {{"cars", cars}, {"driving", driving}, {"officers", officers}, {"nearest", nullptr}};
  if (nearest < 1e29f) out["nearest"] = nearest;
  return out;
}

/// The traffic: how many cars drive about, how many stand, the longest any has stood in seconds, and how many were
/// taken away unseen after standing too long.
nlohmann::json traffic_state() {
  int cars = 0, standing = 0;
  float longest = 0;
  for (game::AIVehicle* car : engine::world().find_all<game::AIVehicle>()) {
    // A failed car is left out of every figure taken from this loop, the longest standing time
    // included.
    if (car->failed) continue;
    ++cars;
    // Standing means a speed of exactly zero; a car that creeps is still counted as moving.
    standing += car->velocity == 0;
    longest = std::max(longest, car->standing_time());
  }
  return {{"cars", cars},
          {"standing", standing},
          {"longest_standing", longest},
          {"stuck_removals", game::AIVehicle::stuck_removals()}};
}

}  // namespace

// Splits on blanks, with double quotes to keep blanks inside a word: click "New game" # start
// gives the two words click and New game. A carriage return counts as a blank, so scripts with
// Windows line ends work.
std::vector<std::string> split_words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, has_word = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        word += line[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c == '"') {
      // The quote marks a word as begun even if nothing follows, so "" yields an empty word, which
      // set needs to store an empty text. Quotes may also open in the middle: ab"c d"e is the one
      // word abc de.
      quoted = has_word = true;
    } else if (c == '#' && !has_word) {
      // A hash opens a comment only where a word would start, so a#b stays a word. Words before it
      // were already stored at the blank that ended them.
      break;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (has_word) words.push_back(std::move(word));
      // A moved-from string holds an unspecified value, so it is cleared before the next word is
      // built.
      word.clear();
      has_word = false;
    } else {
      word += c;
      has_word = true;
    }
  }
  if (has_word) words.push_back(std::move(word));
  return words;
}

Driver::Driver(Options options) : options_(std::move(options)) {}

// The body of a destructor runs before the members are destroyed, so the engine shuts down while
// the map server and the options still exist.
Driver::~Driver() { engine_.shutdown(); }

// Also called by a second launch, which therefore seeds the generator again and starts from the
// same random sequence.
bool Driver::start(std::string& error) {
  // Without --realtime nobody watches: draw off screen. With it, use the display when there is one.
  bool has_display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  // A driver already named in the environment is respected. The choice has to be made before the
  // engine starts, as SDL reads the variable when its video comes up.
  if (!std::getenv("SDL_VIDEODRIVER") && (!options_.realtime || !has_display))
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // The seed is set before the boot, so that anything drawn while booting or starting is
  // repeatable as well.
  engine::random().seed(options_.seed);
  content::Options game;
  game.config_file = options_.config_file;
  game.master_url = options_.master_url;
  game.touch = options_.touch;
  if (!content::boot(game, error)) return false;
  engine::EngineConfig config;
  config.width = options_.width;
  config.height = options_.height;
  config.data_dir = options_.data_dir;
  config.config_file = options_.config_file;
  if (!engine_.start(config, error)) return false;
  engine_.drawing = options_.realtime;
  return true;
}

// The one place where game time moves. Without realtime the steps follow one another as fast as
// they can, yet the game still sees a sixtieth of a second for each.
void Driver::frames(int count) {
  using Clock = std::chrono::steady_clock;
  auto next = Clock::now();
  for (int i = 0; i < count; ++i) {
    engine_.step(kFrame);
    if (options_.realtime) {
      // The deadline moves on from the previous deadline, not from now, so the time a step takes
      // is not added to the wait. After a slow step the following ones skip their sleep until they
      // have caught up.
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
  }
}

// Built anew at each call and without stepping the game, so two calls with no frame between them
// describe the same moment.
nlohmann::json Driver::state() const {
  nlohmann::json s;
  auto* scene = engine::scenes().active_scene();
  s["scene"] = scene ? scene->name() : "";
  // Starts as an empty object so that a world without components gives {} and not null. The saved
  // settings below do the same.
  nlohmann::json counts = nlohmann::json::object();
  for (const auto& [name, n] : engine::world().active_component_counts()) counts[name] = n;
  s["count"] = counts;
  s["texts"] = visible_texts();
  s["controls"] = visible_controls();
  nlohmann::json saved = nlohmann::json::object();
  for (const auto& [key, value] : engine::settings().entries())
    std::visit([&](const auto& v) { saved[key] = v; }, value);
  s["saved"] = saved;
  s["wanted"] = wanted_level();
  s["player"] = player_state();
  s["vehicle"] = vehicle_state();
  s["people"] = people_state();
  s["police"] = police_state();
  s["traffic"] = traffic_state();
  s["frame"] = engine::time().frame;
  s["graphics"] = graphics_state();
  s["faults"] = engine::fault_count();
  s["objects"] = engine::world().object_count();
  // This key is there only once a mapserver command has made the server.
  if (map_server_) s["mapserver"] = map_server_->state();
  return s;
}

bool Driver::wait_until(const std::string& path, const std::string& op, const std::string& value, float seconds,
                        std::string& error) {
  // Adding one half rounds to the nearest frame: 0.5 s gives 30. The loop then looks 31 times,
  // once before any frame and once after each, so a condition that already holds costs no time.
  int limit = static_cast<int>(seconds * 60.0f + 0.5f);
  for (int i = 0; i <= limit; ++i) {
    bool ok = false;
    // Two different answers come back. False means that the comparison itself cannot be made and
    // waiting would not help; ok tells whether it holds yet.
    if (!compare(at_path(state(), path), op, value, ok, error)) return false;
    if (ok) return true;
    // No frame follows the last look, so the error text describes the very state that failed.
    if (i < limit) frames(1);
  }
  error = "after " + std::to_string(seconds) + " s, " + path + " is " + at_path(state(), path).dump();
  return false;
}

// Expects at least one word; run() skips lines that have none. A false result comes with the
// reason in error.
bool Driver::execute(const std::vector<std::string>& w, std::string& error) {
  const std::string& cmd = w[0];
  // The count includes the command's own name, so a command with one argument needs 2.
  auto need = [&](size_t n, const char* usage) {
    if (w.size() == n) return true;
    error = std::string("usage: ") + usage;
    return false;
  };
  if (cmd == "launch") {
    // With more than two words this check cannot succeed; it is called for the usage text it
    // writes.
    if (w.size() > 2) return need(2, "launch [SCENE]");
    // A second launch quits the game and starts it again on the same data, as a player reopening it would.
    if (launched_) {
      engine_.shutdown();
      if (!start(error)) return false;
    }
    if (!content::launch(w.size() == 2 ? w[1] : std::string())) {
      error = "no scene \"" + (w.size() == 2 ? w[1] : std::string("at index 0")) + "\"";
      return false;
    }
    // Set only after the scene was found, and from then on another launch means a restart. The
    // frame that follows lets the scene take a step before the next line looks at it.
    launched_ = true;
    frames(1);
    return true;
  }
  if (cmd == "wait") {
    float s = 0;
    // need() has already written its usage text if the count was wrong. The general message must
    // not replace it, hence the check for an empty error.
    if (!need(2, "wait SECONDS") || !to_float(w[1], s) || s < 0) {
      if (error.empty()) error = "wait needs a number of seconds";
      return false;
    }
    // Rounded to whole frames: 0.1 s is 6 frames, and anything under half a frame is none.
    frames(static_cast<int>(s * 60.0f + 0.5f));
    return true;
  }
  if (cmd == "state") {
    std::printf("%s\n", state().dump().c_str());
    // Flushed at once, so that a program reading through a pipe gets the line while the script
    // goes on.
    std::fflush(stdout);
    return true;
  }
  if (cmd == "expect") {
    if (!need(4, "expect PATH OP VALUE")) return false;
    bool ok = false;
    if (!compare(at_path(state(), w[1]), w[2], w[3], ok, error)) return false;
    // No frame has run since the comparison, so the state gathered again for the message holds the
    // value that was compared.
    if (!ok) error = w[1] + " is " + at_path(state(), w[1]).dump() + ", expected " + w[2] + " " + w[3];
    return ok;
  }
  if (cmd == "until") {
    float s = 0;
    if (!need(5, "until PATH OP VALUE SECONDS")) return false;
    if (!to_float(w[4], s)) {
      error = "until needs a number of seconds";
      return false;
    }
    return wait_until(w[1], w[2], w[3], s, error);
  }
  if (cmd == "set") return cmd_set(w, error);
  if (cmd == "mapserver") return cmd_map_server(w, error);
  // Here and below a wrong number of words stops at need(), so w[1] is read only when it exists.
  if (cmd == "shot") return need(2, "shot FILE.png") && cmd_shot(w[1], error);
  if (cmd == "click") return need(2, "click TARGET") && cmd_click(w[1], error);
  if (cmd == "goto") return need(2, "goto TARGET") && cmd_goto(w[1], error);
  if (cmd == "need") return need(3, "need hungry|thirst VALUE") && cmd_need(w[1], w[2], error);
  if (cmd == "give") return need(2, "give GUN") && cmd_give(w[1], error);
  if (cmd == "fuel") return need(2, "fuel UNITS") && cmd_fuel(w[1], error);
  if (cmd == "speed") return need(2, "speed KMH") && cmd_speed(w[1], error);
  if (cmd == "monkey") {
    float s = 0;
    if (!need(2, "monkey SECONDS") || !to_float(w[1], s)) {
      if (error.empty()) error = "monkey needs a number of seconds";
      return false;
    }
    return cmd_monkey(s, error);
  }
  // Names listed here need a branch in cmd_input as well; without one they end in its closing
  // usage error.
  if (cmd == "key" || cmd == "type" || cmd == "mouse" || cmd == "button" || cmd == "pad" || cmd == "touch" ||
      cmd == "tilt")
    return cmd_input(w, error);
  error = "unknown command \"" + cmd + "\"";
  return false;
}

int Driver::run(std::istream& script, const std::string& script_name) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    // Blank lines and comments are counted too, so that the number in an error message matches the
    // line in the script.
    ++number;
    auto words = split_words(line);
    if (words.empty()) continue;
    std::string error;
    // Counted before each line, so that a fault fails the line during which it was reported, even
    // if the command itself succeeded.
    int faults_before = engine::fault_count();
    bool ok = execute(words, error);
    if (ok && engine::fault_count() > faults_before) {
      ok = false;
      error = "a fault was reported (see the log above)";
    }
    if (!ok) {
      std::fprintf(stderr, "%s:%d: %s: %s\n", script_name.c_str(), number, line.c_str(), error.c_str());
      return 1;
    }
    // A quit asked for by the game ends the script early and counts as success.
    if (engine::display().quit_requested) break;
  }
  return 0;
}

}  // namespace drive

namespace drive {
// Device, interface and drawing commands land with their engine modules.
bool Driver::cmd_input(const std::vector<std::string>& w, std::string& error) {
  namespace in = engine::input;
  const std::string& cmd = w[0];
  auto usage = [&](const char* u) {
    error = std::string("usage: ") + u;
    return false;
  };
  // Presses, releases and taps: a tap holds for two frames, so that per-frame readers see it.
  auto press = [&](const std::string& how, auto&& act) {
    // A down leaves the key or button held over the following script lines until an up releases
    // it. The result is false both for an unknown name and for a word other than down, up or tap,
    // which is why the callers' messages mention both.
    if (how == "down" || how == "up") {
      if (!act(how == "down")) return false;
      frames(1);
      return true;
    }
    if (how != "tap") return false;
    if (!act(true)) return false;
    frames(2);
    act(false);
    frames(1);
    return true;
  };
  float x = 0, y = 0;
  if (cmd == "key") {
    if (w.size() != 3) return usage("key NAME down|up|tap");
    if (!press(w[2], [&](bool down) { return in::inject_key(w[1], down); })) {
      error = "no key \"" + w[1] + "\", or not down, up or tap";
      return false;
    }
    return true;
  }
  if (cmd == "type") {
    if (w.size() != 2) return usage("type TEXT");
    in::inject_text(w[1]);
    frames(1);
    return true;
  }
  if (cmd == "mouse") {
    if (w.size() != 3 || !to_float(w[1], x) || !to_float(w[2], y)) return usage("mouse DX DY");
    // This is relative motion, as for looking around; the click command sets an absolute position
    // instead.
    in::inject_mouse_motion(x, y);
    frames(1);
    return true;
  }
  if (cmd == "button") {
    if (w.size() != 3) return usage("button left|right down|up|tap");
    if (!press(w[2], [&](bool down) { return in::inject_mouse_button(w[1], down); })) {
      error = "no mouse button \"" + w[1] + "\", or not down, up or tap";
      return false;
    }
    return true;
  }
  if (cmd == "pad") {
    if (w.size() != 3 || !to_float(w[2], x)) return usage("pad CONTROL VALUE");
    if (!in::inject_gamepad(w[1], x)) {
      error = "no gamepad control \"" + w[1] + "\"";
      return false;
    }
    frames(1);
    return true;
  }
  if (cmd == "touch") {
    float id = 0;
    // Whether the fourth word is a number tells the two forms apart: touch 1 down Jump names an
    // element, touch 1 down 200 300 gives a point. An element whose name is itself a number is
    // read as a coordinate.
    bool named = w.size() >= 4 && !to_float(w[3], x);
    if (named) {
      // A named element: its centre, moved by an optional offset in screen points.
      engine::Vec2 at{0}, by{0};
      // An offset needs both of its numbers, so six words in all: touch 1 move Jump 10 -5 goes 10
      // right of the centre in x and -5 in y. Five words with a name are refused.
      bool offset = w.size() == 6 && to_float(w[4], by.x) && to_float(w[5], by.y);
      if ((w.size() != 4 && !offset) || !to_float(w[1], id)) return usage("touch ID down|move|up TARGET [DX DY]");
      if (!find_touchable(w[3], w[2] == "down", at, error)) return false;
      x = at.x + by.x;
      y = at.y + by.y;
    } else if (w.size() != 5 || !to_float(w[1], id) || !to_float(w[3], x) || !to_float(w[4], y)) {
      return usage("touch ID down|move|up X Y");
    }
    // Canceled serves as the mark for a word that is none of the three. Scripts cannot send it,
    // and the next check turns it into the usage error.
    in::TouchPhase phase = w[2] == "down"   ? in::TouchPhase::Began
                           : w[2] == "move" ? in::TouchPhase::Moved
                           : w[2] == "up"   ? in::TouchPhase::Ended
                                            : in::TouchPhase::Canceled;
    if (phase == in::TouchPhase::Canceled) return usage("touch ID down|move|up X Y");
    if (!in::inject_touch(static_cast<int>(id), phase, x, y)) {
      error = "the touch screen refused finger " + w[1];
      return false;
    }
    frames(1);
    return true;
  }
  if (cmd == "tilt") {
    if (w.size() != 2 || !to_float(w[1], x)) return usage("tilt X");
    in::inject_tilt(x);
    frames(1);
    return true;
  }
  return usage("key, type, mouse, button, pad, touch or tilt");
}

bool Driver::cmd_click(const std::string& target, std::string& error) {
  engine::Vec2 point;
  if (!find_clickable(target, point, error)) return false;
  namespace in = engine::input;
  // The pointer is moved a frame before the press, so that the interface has it over the target
  // when the button goes down. The button then stays down for two frames, like a tap.
  in::inject_mouse_position(point.x, point.y);
  frames(1);
  in::inject_mouse_button("left", true);
  frames(2);
  in::inject_mouse_button("left", false);
  frames(1);
  return true;
}
bool Driver::cmd_goto(const std::string& target, std::string& error) {
  engine::Object* player = engine::world().find_with_tag("Player");
  if (!player) {
    error = "there is no player in this scene";
    return false;
  }
  // An object's name goes before a class name. Only if no object is called that is the nearest one
  // with such a component taken.
  engine::Object* place = engine::world().find(target);
  if (!place) place = nearest_with_component(target, player->position());
  if (!place) {
    error = "no object or component \"" + target + "\"";
    return false;
  }
  // Before the target rather than inside it, a step out from its front (models face their -z): where a player walks
  // up to a counter, an obstacle or a ladder.
  engine::Vec3 away = engine::normalized(engine::project_on_plane(-place->forward(), engine::kUp));
  // A target that faces straight up or down has no direction left on the ground, and the projected
  // vector is then too short to use. A fixed direction takes its place.
  if (glm::length(away) < 0.5f) away = engine::kForward * -1.0f;
  // Facing the target with the camera turning in behind, so that walking forward reaches it.
  float yaw = glm::degrees(std::atan2(-away.x, -away.z));
  // The arc tangent gives -180 to 180 degrees, brought here to 0 to 360. For a step out along +x
  // it is -90, so 270, which looks back along -x at the target.
  if (yaw < 0) yaw += 360;
  // A seated player goes with the vehicle, standing still on the spot; on foot, the player itself, which may stand
  // under its spawner, which must stay where it is.
  auto* seat = player->get_in_parent<game::VeiculoUtilsCore>();
  engine::Object* moved = seat ? &seat->object() : player;
  float reach = seat ? 0.0f : 1.5f;  // a vehicle is put on the spot itself, a lane or a bay
  // Both are set down slightly above the target's height, a vehicle 0.3 m and a walker 0.1 m. For
  // a walker the step out is 1.5 m.
  moved->set_position(place->position() + away * reach + engine::Vec3(0, seat ? 0.3f : 0.1f, 0));
  moved->set_euler({0, yaw, 0});
  if (auto* body = seat ? moved->get<engine::Rigidbody>() : nullptr) {
    // Moving the object does not stop it: without this the vehicle would drive on from the new
    // spot with its old speed and spin.
    body->set_velocity(engine::Vec3(0));
    body->set_angular_velocity(engine::Vec3(0));
  }
  // The camera gets the same angle as the player, or walking forward would follow the old view.
  if (auto* rig = engine::world().find_first<game::OrbitCameraRig>()) rig->newX = yaw;
  frames(1);
  return true;
}

bool Driver::cmd_need(const std::string& which, const std::string& value, std::string& error) {
  game::GlobalObjects* hub = game::GlobalObjects::instance.get();
  engine::Object* player = hub ? hub->LocalPlayer() : nullptr;
  auto* needs = player ? player->get<game::Status>() : nullptr;
  float v = 0;
  // The first check that fails writes its message, and the branches that fail share the return at
  // the end. The value is stored as given, with no limits applied.
  if (!needs) {
    error = "the player has no needs in this scene";
  } else if (!to_float(value, v)) {
    error = "\"" + value + "\" is not a number";
  } else if (which == "hungry" || which == "thirst") {
    (which == "hungry" ? needs->hungry : needs->thirst) = v;
    frames(1);
    return true;
  } else {
    error = "the needs are hungry and thirst, not \"" + which + "\"";
  }
  return false;
}

bool Driver::cmd_fuel(const std::string& units, std::string& error) {
  engine::Object* player = engine::world().find_with_tag("Player");
  // The vehicle is found upward from the player, who hangs under it while seated. On foot the
  // chain ends in null, which the message below reports.
  auto* utils = player ? player->get_in_parent<game::VeiculoUtilsCore>() : nullptr;
  auto* tank = utils ? utils->object().get_in_children<game::FuelManager>(true) : nullptr;
  float v = 0;
  if (!tank) {
    error = "the player drives no vehicle with a tank";
  } else if (!to_float(units, v) || v < 0) {
    error = "\"" + units + "\" is not a fuel level";
  } else {
    // Filled to the brim at most: 80 asked of a tank of 50 gives 50. Negative levels were refused
    // above.
    tank->currentFuel = std::min(v, static_cast<float>(tank->capacity));
    frames(1);
    return true;
  }
  return false;
}

bool Driver::cmd_speed(const std::string& kmh, std::string& error) {
  engine::Object* player = engine::world().find_with_tag("Player");
  auto* utils = player ? player->get_in_parent<game::VeiculoUtilsCore>() : nullptr;
  auto* body = utils ? utils->object().get<engine::Rigidbody>() : nullptr;
  float v = 0;
  if (!body) {
    error = "the player drives no vehicle";
  } else if (!to_float(kmh, v)) {
    error = "\"" + kmh + "\" is not a speed";
  } else {
    // Kilometres an hour become metres a second: 36 gives 10. The whole velocity is replaced,
    // sideways and vertical parts included, and a negative number drives backwards.
    body->set_velocity(utils->object().forward() * (v / 3.6f));
    frames(1);
    return true;
  }
  return false;
}

bool Driver::cmd_give(const std::string& gun, std::string& error) {
  engine::Object* player = engine::world().find_with_tag("Player");
  auto* weapons = player ? player->get<game::WeaponControlCore>() : nullptr;
  if (!weapons) {
    error = "there is no armed player in this scene";
    return false;
  }
  engine::Object* made = engine::templates().instantiate(gun, player->position());
  auto* info = made ? made->get<game::GunCore>() : nullptr;
  // Whether a template is a gun with a usable slot shows only on an instance, so one is made first
  // and destroyed again if it does not fit.
  if (!info || !game::gun_slot(info->SlotID)) {
    if (made) engine::world().destroy(*made);
    error = "no gun template \"" + gun + "\"";
    return false;
  }
  // As a pickup does: into its slot, under the player, not yet in hand.
  if (engine::Ref<engine::Object>& slot = weapons->slot(info->SlotID)) engine::world().destroy(*slot);
  // A gun that was in the slot has just been destroyed. If it were only overwritten, it would stay
  // under the player with no slot leading to it.
  weapons->slot(info->SlotID) = made;
  made->set_parent(player);
  frames(1);
  return true;
}

bool Driver::cmd_shot(const std::string& file, std::string& error) { return engine::capture_screenshot(file, &error); }
// Throws random input at the game for a time. The frame number goes into the seed too, so two
// storms in one script differ while a repeated run of the script gets the same ones.
bool Driver::cmd_monkey(float seconds, std::string& error) {
  namespace in = engine::input;
  // Its own source, so that the same seed gives the same storm whatever the game draws from its own.
  engine::Random rng(options_.seed * 7919 + engine::time().frame);
  static const char* const kKeys[] = {"w",  "a",    "s",    "d",     "space",  "shift", "c", "e",
                                      "f",  "v",    "q",    "r",     "1",      "2",     "3", "tab",
                                      "up", "down", "left", "right", "return", "escape"};
  static const char* const kPad[] = {"leftStick/x", "leftStick/y", "rightStick/x", "rightStick/y", "buttonSouth",
                                     "buttonEast",  "buttonWest",  "buttonNorth",  "leftTrigger",  "rightTrigger",
                                     "dpad/up",     "dpad/down",   "start"};
  // The keys that are down at the moment. A drawn key is toggled: pressed if it is not in here,
  // released if it is.
  std::vector<std::string> held;
  int frames_left = static_cast<int>(seconds * 60.0f + 0.5f);
  float w = static_cast<float>(engine::display().width), h = static_cast<float>(engine::display().height);
  for (int f = 0; f < frames_left; ++f) {
    // One draw picks what happens in this frame, by rising bounds: 15% a key, 15% mouse motion, 8%
    // a mouse button, 10% the gamepad, 7% a touch, 2% a tilt, 3% a control. The remaining 40% let
    // a frame pass without new input.
    float roll = rng.value();
    if (roll < 0.15f) {
      // The upper bound of a whole-number range is not drawn itself, so the array's size can be
      // passed without reading past its end.
      std::string key = kKeys[rng.range(0, static_cast<int>(std::size(kKeys)))];
      bool down = std::find(held.begin(), held.end(), key) == held.end();
      in::inject_key(key, down);
      if (down)
        held.push_back(key);
      else
        std::erase(held, key);
    } else if (roll < 0.3f) {
      in::inject_mouse_motion(rng.range(-40.0f, 40.0f), rng.range(-40.0f, 40.0f));
    } else if (roll < 0.38f) {
      in::inject_mouse_position(rng.range(0.0f, w), rng.range(0.0f, h));
      in::inject_mouse_button(rng.value() < 0.5f ? "left" : "right", rng.value() < 0.5f);
    } else if (roll < 0.48f) {
      in::inject_gamepad(kPad[rng.range(0, static_cast<int>(std::size(kPad)))], rng.range(-1.0f, 1.0f));
    } else if (roll < 0.55f) {
      int finger = rng.range(0, 3);
      auto phase = std::array{in::TouchPhase::Began, in::TouchPhase::Moved, in::TouchPhase::Ended}[rng.range(0, 3)];
      // The finger and the phase are drawn separately, so a move or an end may come for a finger
      // that never went down. The result is ignored for that reason.
      in::inject_touch(finger, phase, rng.range(0.0f, w), rng.range(0.0f, h));
    } else if (roll < 0.57f) {
      in::inject_tilt(rng.range(-1.0f, 1.0f));
    } else if (roll < 0.6f) {
      // A real click on a visible control, short of anything that would quit.
      auto controls = visible_controls();
      // An empty list must not reach the draw, which would have no index to give.
      if (!controls.empty()) {
        const auto& c = controls[rng.range(0, static_cast<int>(controls.size()))];
        std::string name =
            c["caption"].get<std::string>().empty() ? c["name"].get<std::string>() : c["caption"].get<std::string>();
        engine::Vec2 point;
        std::string why;
        // The control with the quit caption is passed over. One that cannot be clicked is skipped
        // without an error, and the frame then passes like any other.
        if (name != "Sair" && find_clickable(name, point, why)) {
          in::inject_mouse_position(point.x, point.y);
          in::inject_mouse_button("left", true);
          frames(1);
          in::inject_mouse_button("left", false);
        }
      }
    }
    frames(1);
    // A fault ends the storm early but not the clean-up below. The command still returns true;
    // run() sees the higher count and fails the line.
    if (engine::fault_count() > 0) break;
  }
  // Keys that are still down are released and the injected gamepad is detached, so that the
  // following script lines do not start with them.
  for (const std::string& key : held) in::inject_key(key, false);
  in::detach_injected_gamepad();
  frames(1);
  return true;
}

bool Driver::cmd_set(const std::vector<std::string>& w, std::string& error) {
  if (w.size() != 4) {
    error = "usage: set KEY int|float|text VALUE";
    return false;
  }
  const std::string &key = w[1], &type = w[2], &value = w[3];
  char* end = nullptr;
  if (type == "int") {
    long v = std::strtol(value.c_str(), &end, 10);
    // The number must fill the whole word, so "12a" is refused. An empty word is caught
    // separately, since strtol stops at its terminator as if all had been read.
    if (*end != '\0' || value.empty()) {
      error = "\"" + value + "\" is not a whole number";
      return false;
    }
    engine::settings().set_int(key, static_cast<int>(v));
  } else if (type == "float") {
    float v = 0;
    if (!to_float(value, v)) {
      error = "\"" + value + "\" is not a number";
      return false;
    }
    engine::settings().set_float(key, v);
  } else if (type == "text") {
    engine::settings().set_string(key, value);
  } else {
    error = "the type is int, float or text, not \"" + type + "\"";
    return false;
  }
  // Saved at once and not at the end of the script, because a later launch command restarts the
  // engine and reads the settings again.
  engine::settings().save();
  return true;
}
bool Driver::cmd_map_server(const std::vector<std::string>& w, std::string& error) {
  if (w.size() > 2) {
    error = "usage: mapserver [STATUS]";
    return false;
  }
  // Without an argument the server answers 200. Another status, such as 404 or 503, lets a script
  // see how the game copes with a failing server.
  int status = 200;
  if (w.size() == 2) {
    char* end = nullptr;
    status = static_cast<int>(std::strtol(w[1].c_str(), &end, 10));
    // The range also catches an empty word, which converts to 0.
    if (*end != '\0' || status < 100 || status > 599) {
      error = "\"" + w[1] + "\" is no HTTP status";
      return false;
    }
  }
  // Giving the command again replaces the server. The assignment destroys the old one before the
  // new one starts, so the two never run side by side.
  map_server_ = std::make_unique<MapServer>();
  return map_server_->start(options_.data_dir + "/../map-server", status, error);
}
}  // namespace drive
