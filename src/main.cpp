// The game, or with --batch the dedicated server.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/boot.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/net/batch.h"
#include "engine/net/net_module.h"
#include "engine/scene/world.h"
#include "game/online/master_client.h"
#include "game/online/player.h"

namespace {

constexpr const char* kVersion = "0.1.0";

constexpr const char* kUsage =
    "usage: orla [--data DIR] [--config FILE] [--master URL] [--window WxH] [--touch]\n"
    "       orla --batch INSTANCE PORT ADDRESS MASTER_URL\n"
    "\n"
    "  --data DIR      the data folder (saved settings, accessories, maps)\n"
    "  --config FILE   a configuration file of settings\n"
    "  --master URL    the master server\n"
    "  --window WxH    a window of that size stands for the display\n"
    "  --touch         the mouse acts as a finger everywhere\n"
    "  --batch         run as a dedicated server\n"
    "  --help          this text\n"
    "  --version       the version\n";

// Both numbers must lie in range: "1280x720" passes, "300x600" fails as 300 is under 320. w and h
// may be overwritten even when the result is false, so the caller must not go on with them.
bool parse_size(const std::string& s, int& w, int& h) {
  return std::sscanf(s.c_str(), "%dx%d", &w, &h) == 2 && w >= 320 && h >= 240 && w <= 16384 && h <= 16384;
}

// The dedicated server. Its four words are the instance id, the port, the address that clients reach and the
// master server; with fewer, it serves instance "5000" on port 5000 of this machine.
int run_dedicated_server(const std::vector<std::string>& words, const content::Options& options,
                         engine::EngineConfig config) {
  // All four or none: with three words, even the given id and port are ignored. Words after the
  // fourth are not read, and a fourth word takes the place of --master.
  const bool given = words.size() >= 4;
  const std::string id = given ? words[0] : "5000";
  const std::string port_text = given ? words[1] : "5000";
  const std::string address = given ? words[2] : "127.0.0.1";
  const std::string master = given ? words[3] : options.master_url;
  const auto port = engine::net::parse_port(port_text);
  if (!port) {
    std::fprintf(stderr, "orla: the port must be a number from 1 to 65535, not \"%s\"\n", port_text.c_str());
    return 2;
  }
  config.headless = true;
  config.audio = false;
  std::string error;
  engine::Engine engine;
  // The steps run in this order and stop at the first failure, which is reported through the
  // shared error text. Exit code 1 stands for a failed start, 2 for a bad command line.
  if (!content::boot(options, error) || !engine.start(config, error) ||
      !engine::net::network().start_server(*port, false, error)) {
    std::fprintf(stderr, "orla: %s\n", error.c_str());
    return 1;
  }
  engine::log_info("Iniciando o servidor usando");
  engine::log_info("IP: {}\nPORT: {}\nID: {}\nMasterServer: {}", address, *port, id, master);
  auto& report = engine::world().create("MasterServer").add<game::online::InstanceReport>();
  report.setup(master, {id, address, *port, 0, kVersion});
  // Must be a reference: the handlers set below, and the clearing after the run, have to reach the
  // network's own set of events and not a copy.
  auto& events = engine::net::network().events();
  // Captures the component itself, so the handlers may run only while the world still holds it.
  events.server_connected = [&report](uint32_t connection) { report.add_player(connection); };
  events.server_disconnected = [&report](uint32_t connection, engine::net::DropReason) {
    report.remove_player(connection);
  };
  game::online::serve_matches(engine::net::network());
  engine::net::quit_on_stop_signals();
  engine.run();
  engine::log_info("Desligando server\nComunicando ao master server");
  report.master().leave(id, 1.0);
  // Drops the handlers before shutdown, so that no disconnection during it reaches a report that
  // is being destroyed.
  events = {};
  engine.shutdown();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  engine::EngineConfig config;
  content::Options options;
  std::vector<std::string> words;
  bool batch = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves i on, so the loop does not read the value as an option. The next word is taken
    // whatever it is: "--data --touch" makes "--touch" the data folder.
    auto value = [&](const char* what) -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "orla: %s needs a value\n", what);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--version") {
      std::printf("orla %s\n", kVersion);
      return 0;
    } else if (a == "--batch") {
      batch = true;
    } else if (a == "--data") {
      config.data_dir = value("--data");
    } else if (a == "--config") {
      // One path goes to both the content and the engine settings.
      options.config_file = config.config_file = value("--config");
    } else if (a == "--master") {
      options.master_url = value("--master");
    } else if (a == "--window") {
      std::string v = value("--window");
      if (!parse_size(v, config.width, config.height)) {
        std::fprintf(stderr, "orla: --window wants a size such as 1280x720, not \"%s\"\n", v.c_str());
        return 2;
      }
    } else if (a == "--touch") {
      options.touch = true;
    } else if (a.rfind("--", 0) == 0) {
      // Only a word that starts with two dashes is refused: one such as "-x" joins the plain
      // words, which matter only with --batch.
      std::fprintf(stderr, "orla: unknown option %s (see --help)\n", a.c_str());
      return 2;
    } else {
      words.push_back(a);
    }
  }
  // Decided after the whole line is read, so options may stand before, between or after the four
  // words.
  if (batch) return run_dedicated_server(words, options, config);

  std::string error;
  if (!content::boot(options, error)) {
    std::fprintf(stderr, "orla: %s\n", error.c_str());
    return 1;
  }
  engine::Engine engine;
  if (!engine.start(config, error)) {
    std::fprintf(stderr, "orla: %s\n", error.c_str());
    return 1;
  }
  content::launch();
  return engine.run();
}
