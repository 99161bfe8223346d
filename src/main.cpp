// The game, or with --batch the dedicated server.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/boot.h"
#include "engine/app/engine.h"

namespace {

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

bool parse_size(const std::string& s, int& w, int& h) {
  return std::sscanf(s.c_str(), "%dx%d", &w, &h) == 2 && w >= 320 && h >= 240 && w <= 16384 && h <= 16384;
}

}  // namespace

int main(int argc, char** argv) {
  engine::EngineConfig config;
  content::Options options;
  std::vector<std::string> words;
  bool batch = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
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
      std::printf("orla 0.1.0\n");
      return 0;
    } else if (a == "--batch") {
      batch = true;
    } else if (a == "--data") {
      config.data_dir = value("--data");
    } else if (a == "--config") {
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
      std::fprintf(stderr, "orla: unknown option %s (see --help)\n", a.c_str());
      return 2;
    } else {
      words.push_back(a);
    }
  }
  if (batch) {
    // The dedicated server arrives with online play.
    std::fprintf(stderr, "orla: this build has no dedicated server yet\n");
    return 2;
  }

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
