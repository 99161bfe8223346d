// orla-drive: plays the game from a script, for playthroughs and checks. See --help.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "orla-drive/driver.h"

namespace {
constexpr const char* kUsage =
    "usage: orla-drive [--data DIR] [--master URL] [--config FILE] [--seed N] [--window WxH] [--realtime] SCRIPT\n"
    "  SCRIPT is a file of commands, or - to read them from standard input as they come.\n"
    "  Commands: set KEY int|float|text VALUE, launch [SCENE], wait SECONDS, key NAME down|up|tap, type TEXT,\n"
    "  mouse DX DY, button left|right down|up|tap, pad CONTROL VALUE, touch ID down|move|up X Y|NAME [DX DY],\n"
    "  tilt X, click TARGET, goto TARGET, need hungry|thirst VALUE, give GUN, fuel UNITS, speed KMH,\n"
    "  monkey SECONDS, mapserver [STATUS] (an HTTPS map server on loopback), shot FILE.png, state, expect "
    "PATH OP VALUE,\n"
    "  until PATH OP VALUE SECONDS.\n";
}

// Reads the options, opens the script, then starts the driver and hands it the stream. Returns 2
// for a bad command line or an unreadable script, 1 when the driver does not start, and otherwise
// whatever the run returns.
int main(int argc, char** argv) {
  drive::Options options;
  std::string script;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument as the option's value and moves i past it, so the loop does not read
    // it again as an option or script. With none left it ends the process with 2.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "orla-drive: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--data") {
      options.data_dir = value();
    } else if (a == "--master") {
      options.master_url = value();
    } else if (a == "--config") {
      options.config_file = value();
    } else if (a == "--seed") {
      options.seed = std::strtoull(value().c_str(), nullptr, 10);
    } else if (a == "--window") {
      std::string v = value();
      // Both numbers must be read and reach the minimum of 320 by 240; 1280x720 passes, while
      // 300x720 is refused.
      if (std::sscanf(v.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 320 ||
          options.height < 240) {
        std::fprintf(stderr, "orla-drive: --window wants a size such as 1280x720, not \"%s\"\n", v.c_str());
        return 2;
      }
    } else if (a == "--realtime") {
      options.realtime = true;
    } else if (a == "--touch") {
      // A lone "-" is kept out of this branch because it names standard input as the script.
      options.touch = true;
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      std::fprintf(stderr, "orla-drive: unknown option %s (see --help)\n", a.c_str());
      return 2;
    } else if (script.empty()) {
      script = a;
    } else {
      std::fprintf(stderr, "orla-drive: one script only\n");
      return 2;
    }
  }
  if (script.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // Declared before the driver, so the stream outlives it, and opened first so that a wrong script
  // name is reported without starting the engine.
  std::ifstream file;
  if (script != "-") {
    file.open(script);
    if (!file) {
      std::fprintf(stderr, "orla-drive: cannot read %s\n", script.c_str());
      return 2;
    }
  }
  drive::Driver driver(options);
  std::string error;
  if (!driver.start(error)) {
    std::fprintf(stderr, "orla-drive: %s\n", error.c_str());
    return 1;
  }
  // The stream is passed by reference, so commands from standard input can be read as they arrive.
  // The name is what failure messages show, hence "stdin" in place of "-".
  return driver.run(script == "-" ? std::cin : file, script == "-" ? "stdin" : script);
}
