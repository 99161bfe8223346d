/*
 * Runs an HTTPS server on a background thread and keeps the latest upload for a caller to read.
 * start() makes the certificate, registers the upload handler and binds a port, then starts the
 * thread and saves the address in the game's settings. The handler writes the post count and form
 * fields under mutex_, and state() copies them out as JSON under the same lock.
 */
#include "map_server.h"

#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/storage/settings.h"
#include "engine/web/http.h"
#include "game/creative/projetos.h"

namespace drive {

MapServer::MapServer() = default;

MapServer::~MapServer() {
  if (!server_) return;
  // stop() comes before join(), which waits for listen_after_bind() to return on the thread.
  server_->stop();
  if (thread_.joinable()) thread_.join();
  engine::web::set_extra_ca_file("");
}

bool MapServer::start(const std::string& folder, int status, std::string& error) {
  if (server_) {
    error = "the map server is already running";
    return false;
  }
  std::filesystem::create_directories(folder);
  const std::string cert = folder + "/cert.pem", key = folder + "/key.pem";
  const std::string make =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
      "-keyout '" +
      key + "' -out '" + cert + "' 2>/dev/null";
  if (std::system(make.c_str()) != 0) {
    error = "openssl could not make a certificate";
    return false;
  }
  server_ = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
  if (!server_->is_valid()) {
    error = "the map server could not load its certificate";
    return false;
  }
  server_->Post("/CriativoMaps/Upload.php", [this, status](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    ++posts_;
    name_ = req.get_param_value("name");
    data_ = req.get_param_value("data");
    res.status = status;
    res.set_content("ok", "text/plain");
  });
  // Binding before the thread starts yields the port for the setting below and lets a failure
  // reach the caller.
  const int port = server_->bind_to_any_port("127.0.0.1");
  if (port <= 0) {
    error = "the map server found no port";
    return false;
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  engine::web::set_extra_ca_file(cert);
  engine::settings().set_string(game::creative::kUploadHostKey, "127.0.0.1:" + std::to_string(port));
  engine::settings().save();
  return true;
}

nlohmann::json MapServer::state() const {
  std::lock_guard lock(mutex_);
  nlohmann::json lines = nlohmann::json::array();
  std::istringstream in(data_);
  // A final newline adds no empty line: "a\nb\n" gives two lines, and empty data gives none.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const auto count = lines.size();
  return {{"posts", posts_}, {"name", name_}, {"data", data_}, {"lines", lines}, {"line_count", count}};
}

}  // namespace drive
