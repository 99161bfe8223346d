// The current language: chosen by the menu's buttons, saved, and followed by every translated text, shown or not.

#include "content/lang/texts.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "engine/ui/builders.h"
#include "engine/ui/theme.h"
#include "game/game_fixture.h"
#include "game/shell/idioma_global.h"

using namespace engine;

namespace {

// Only the corner of the sprite's region is compared, so a button counts as lit when it shows the
// same picture as ToggleOn. This relies on the rounded and ring sprites starting at different
// points of the sheet.
bool lit(const ui::Image& button) {
  const ui::Sprite on = ui::Sprite::rounded();
  return button.sprite.region.x == on.region.x && button.sprite.region.y == on.region.y;
}

class Language : public GameTest {
 protected:
  // A menu with the nine language buttons, a shown text and a text on a hidden panel.
  void open_menu() {
    BuildScope build;
    canvas_ = &ui::make_canvas(theme_, "Menu");
    holder_ = &canvas_->add<game::IdiomaGlobal>();
    holder_->ToggleOn = ui::Sprite::rounded();
    holder_->ToggleOff = ui::Sprite::ring();
    // A button's position in IdiomasBotoes is the number of its language, the same number that
    // SelecionarIdioma takes.
    for (int i = 0; i < game::kIdiomasCount; ++i)
      holder_->IdiomasBotoes.push_back(&ui::make_image(*canvas_, {1, 1, 1, 1}));
    shown_ = &ui::make_text(*canvas_, theme_, "Jogar");
    content::lang::translate(*shown_);
    hidden_panel_ = &ui::make_element(canvas_, "Painel");
    hidden_ = &ui::make_text(*hidden_panel_, theme_, "Começar");
    content::lang::translate(*hidden_);
    // The panel is switched off only after its text has been handed to translate, so the text is
    // already known to the translations when it disappears.
    hidden_panel_->set_active(false);
  }

  ui::Theme theme_;
  Object* canvas_ = nullptr;
  game::IdiomaGlobal* holder_ = nullptr;
  ui::Text* shown_ = nullptr;
  ui::Text* hidden_ = nullptr;
  Object* hidden_panel_ = nullptr;
};

TEST_F(Language, ChoosingSpanishSavesItLightsItsButtonAndRewritesShownAndLaterShownTexts) {
  open_menu();
  frames(1);
  EXPECT_EQ(shown_->text, "Jogar");
  holder_->SelecionarIdioma(4);
  EXPECT_EQ(settings().get_int("IdiomaAtual", -1), 4);
  // The loop demands that button 4 is lit and every other one dark, so a choice that forgot to
  // clear an earlier button would fail here.
  for (int i = 0; i < game::kIdiomasCount; ++i) EXPECT_EQ(lit(*holder_->IdiomasBotoes[i]), i == 4) << "button " << i;
  EXPECT_EQ(shown_->text, "Jugar");
  EXPECT_EQ(content::lang::tr("Começar"), "Empezar");
  // Language 6 is chosen while the panel is off. No frame runs between showing the panel and the
  // check, so the text must be right the moment it appears.
  holder_->SelecionarIdioma(6);
  hidden_panel_->set_active(true);
  EXPECT_EQ(hidden_->text, "ابدأ");
}

TEST_F(Language, TheSavedLanguageIsReadWhenTheMenuLoadsAndOneOutsideTheNineReadsAsPortuguese) {
  settings().set_int("IdiomaAtual", 8);
  open_menu();
  frames(1);
  EXPECT_EQ(shown_->text, "Играть");
  // The valid numbers are 0 to 8, so 12 is out of range. The second open_menu points shown_ at a
  // new menu's text, which has to come up in Portuguese.
  settings().set_int("IdiomaAtual", 12);
  open_menu();
  frames(1);
  EXPECT_EQ(game::IdiomaGlobal::IdiomaAtual, game::Idiomas::Portugues);
  EXPECT_EQ(shown_->text, "Jogar");
}

TEST_F(Language, ALanguageOutsideTheNineLeavesTextsAsTheyAreAndATextWithoutARowStaysPortuguese) {
  open_menu();
  frames(1);
  holder_->SelecionarIdioma(1);
  // 9 is one past the last language. The text on screen keeps "Play" from language 1, while tr
  // falls back to the Portuguese phrase it was given.
  holder_->SelecionarIdioma(9);
  EXPECT_EQ(shown_->text, "Play");
  EXPECT_EQ(content::lang::tr("Jogar"), "Jogar");
  holder_->SelecionarIdioma(1);
  EXPECT_EQ(content::lang::tr("Uma frase que ninguém traduziu"), "Uma frase que ninguém traduziu");
}

}  // namespace
