#pragma once
// A map server on loopback for playthroughs of the upload: HTTPS with a certificate made on the spot, which the
// game is told to trust, keeping the last form it was sent.

#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

namespace httplib {
class SSLServer;
}

namespace drive {

/// Answers the upload path with a chosen status and remembers what arrived.
class MapServer {
 public:
  MapServer();
  ~MapServer();
  /// Makes the certificate in `folder`, listens on a free loopback port and points the game's setting at it.
  bool start(const std::string& folder, int status, std::string& error);
  /// The posts received so far, the last form's fields and the data field's lines.
  nlohmann::json state() const;

 private:
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  mutable std::mutex mutex_;
  int posts_ = 0;
  std::string name_, data_;
};

}  // namespace drive
