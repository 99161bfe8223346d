#include <httplib.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/storage/settings.h"
#include "engine/ui/builders.h"
#include "engine/web/http.h"
#include "game/creative/map_file.h"
#include "game/creative/projetos.h"
#include "game/game_fixture.h"

namespace game::creative {
namespace {

namespace fs = std::filesystem;
namespace ui = engine::ui;

/// A map server on loopback that speaks HTTPS with a certificate made for the test, and keeps the last form.
class UploadTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    const fs::path dir = data_ / "cert";
    fs::create_directories(dir);
    cert_ = (dir / "cert.pem").string();
    key_ = (dir / "key.pem").string();
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
        "subjectAltName=IP:127.0.0.1 -keyout '" +
        key_ + "' -out '" + cert_ + "' 2>/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0);
    server_ = std::make_unique<httplib::SSLServer>(cert_.c_str(), key_.c_str());
    ASSERT_TRUE(server_->is_valid());
    server_->set_keep_alive_max_count(1);
    server_->Post("/CriativoMaps/Upload.php", [this](const httplib::Request& req, httplib::Response& res) {
      name_ = req.get_param_value("name");
      data_field_ = req.get_param_value("data");
      res.status = status_;
      res.set_content("ok", "text/plain");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    engine::web::set_extra_ca_file(cert_);

    map_ = engine::data_path() + "/MapZKR_Pista.txt";
    ASSERT_TRUE(engine::AtomicFile::write(map_, write_map({})));
    engine::Object& canvas = ui::make_canvas(ui::Theme(), "Canvas");
    projetos_ = &engine::world().create("Projetos").add<Projetos>();
    projetos_->inputAutor = &ui::make_input_field(canvas, ui::Theme(), "");
    projetos_->enviar = &ui::make_button(canvas, ui::Theme(), "ENVIAR");
    projetos_->confirmarNome = &ui::make_button(canvas, ui::Theme(), "...").object();
    projetos_->avisoMapa = &ui::make_element(&canvas, "Aviso");
    projetos_->textoAvisoMapa = &ui::make_text(canvas, ui::Theme(), "");
    projetos_->mapa_em_analise = &ui::make_element(&canvas, "Analise");
    frames(1);
  }
  void TearDown() override {
    server_->stop();
    thread_.join();
    engine::web::set_extra_ca_file("");
    GameTest::TearDown();
  }

  /// Chooses the map, names the author and sends, then lets frames pass until the answer is in.
  void send(const std::string& author) {
    engine::settings().set_string(kUploadHostKey, "127.0.0.1:" + std::to_string(port_));
    projetos_->UploadButton(map_);
    projetos_->inputAutor->set_text(author);
    projetos_->OK();
    for (int i = 0; i < 600 && projetos_->uploading; ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(projetos_->uploading);
  }
  std::string banner() const { return projetos_->confirmarNome->get_in_children<ui::Text>(true)->text; }

  std::string cert_, key_, map_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
  int status_ = 200;
  std::string name_, data_field_;
  Projetos* projetos_ = nullptr;
};

TEST_F(UploadTest, TheFormArrivesExactlyOverVerifiedHttps) {
  send("Ana\nBeatriz");
  EXPECT_EQ(name_, "MapasAnalises/ImportMapZKR_Pista----------" + engine::device_unique_identifier() + ".txt");
  EXPECT_EQ(data_field_, "AnaBeatriz\n0\n" + std::string(kEndMarker) + "\n");
  EXPECT_EQ(banner(), "ENVIADO!!!");
  EXPECT_TRUE(projetos_->mapa_em_analise->active_self());
}

TEST_F(UploadTest, AnErrorStatusIsAFailedUploadAndTheButtonComesBack) {
  status_ = 500;
  send("Ana");
  EXPECT_NE(banner(), "ENVIADO!!!");
  EXPECT_TRUE(projetos_->avisoMapa->active_self());
  EXPECT_TRUE(projetos_->enviar->interactable);
}

TEST_F(UploadTest, AnUntrustedCertificateIsRefused) {
  engine::web::set_extra_ca_file("");
  send("Ana");
  EXPECT_TRUE(name_.empty());
  EXPECT_NE(banner(), "ENVIADO!!!");
  EXPECT_TRUE(projetos_->enviar->interactable);
}

TEST_F(UploadTest, OnlyMapsUpToFiveMebibytesAreSentAndOnlyToASetServer) {
  engine::settings().set_string(kUploadHostKey, "");
  ASSERT_TRUE(engine::AtomicFile::write(map_, std::string(kMaxUploadBytes, 'a')));
  projetos_->UploadButton(map_);
  projetos_->OK();
  EXPECT_NE(projetos_->textoAvisoMapa->text.find("servidor"), std::string::npos);
  EXPECT_TRUE(projetos_->enviar->interactable);
  ASSERT_TRUE(engine::AtomicFile::write(map_, std::string(kMaxUploadBytes + 1, 'a')));
  projetos_->OK();
  EXPECT_EQ(projetos_->textoAvisoMapa->text, "SEU MAPA ESTÁ MUITO PESADO!");
}

}  // namespace
}  // namespace game::creative
