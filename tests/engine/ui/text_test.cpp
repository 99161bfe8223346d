// Shaping in the game's scripts, font fallback, wrapping and best fit.

#include "engine/ui/text.h"
#include "engine/ui/font.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {

// Exercises text at three levels: shape_text alone for glyph choice, order and font fallback, a
// Text component laid out inside a box, and the glyph atlas that holds the drawn pixels. The
// shaping and atlas tests call the engine's functions directly, while the layout tests use UiTest,
// which starts a headless engine with a canvas and expects no faults at the end. In those, text,
// style or box size is set first, then frames() runs, and only then is layout() read. Strings are
// UTF-8, so offsets into them count bytes and not letters.
size_t code_points(const std::string& s) { return ui::decode_utf8(s).size(); }

TEST(Shaping, ArabicRunsRightToLeftWithJoinedForms) {
  ASSERT_TRUE(ui::fonts_available());
  // "شمس" (sun): three letters that join; each alone takes its isolated form.
  std::string word = "\xd8\xb4\xd9\x85\xd8\xb3";
  ui::ShapedRun joined = ui::shape_text(word, 32);
  // A wrong count stops the test here, because the lines below index glyphs 0 to 2.
  ASSERT_EQ(joined.glyphs.size(), 3u);
  EXPECT_TRUE(joined.rtl);
  EXPECT_EQ(ui::face_name(joined.glyphs[0].face), "Noto Sans Arabic");
  // Visual order is left to right on screen, so the first letter of the word is drawn last, at the right.
  EXPECT_EQ(joined.glyphs.back().cluster, 0u);
  // Clusters are byte offsets into the word. Each of these letters takes two bytes, so they start
  // at 0, 2 and 4, and the leftmost glyph belongs to the letter at 4.
  EXPECT_EQ(joined.glyphs.front().cluster, 4u);
  // Shapes one letter cut out by byte offset and length, so it has no neighbour to join. If
  // shaping gives no glyph, at(0) throws and the test fails instead of reading past the end.
  auto isolated = [&](uint32_t offset, uint32_t len) {
    return ui::shape_text(word.substr(offset, len), 32).glyphs.at(0).glyph;
  };
  // Glyph and letter indices run in opposite directions: glyphs[2] is compared with the letter at
  // byte 0, and glyphs[0] with the one at byte 4.
  EXPECT_NE(joined.glyphs[2].glyph, isolated(0, 2)) << "sheen opens the word in its initial form";
  EXPECT_NE(joined.glyphs[1].glyph, isolated(2, 2)) << "meem takes its medial form";
  EXPECT_NE(joined.glyphs[0].glyph, isolated(4, 2)) << "seen closes it in its final form";
}

TEST(Shaping, IndicConjunctsMakeFewerGlyphsThanCodePoints) {
  struct Case {
    const char* name;
    std::string text;
    const char* face;
  };
  const Case cases[] = {
      {"Hindi kshatriya", "\xe0\xa4\x95\xe0\xa5\x8d\xe0\xa4\xb7\xe0\xa4\xa4\xe0\xa5\x8d\xe0\xa4\xb0",
       "Noto Sans Devanagari"},
      {"Bengali ksha", "\xe0\xa6\x95\xe0\xa7\x8d\xe0\xa6\xb7", "Noto Sans Bengali"},
  };
  for (const auto& c : cases) {
    ui::ShapedRun run = ui::shape_text(c.text, 32);
    ASSERT_FALSE(run.glyphs.empty()) << c.name;
    // The exact count is left to the font. The Hindi word has 6 code points and may give at most 5
    // glyphs; the Bengali one has 3 and may give at most 2.
    EXPECT_LT(run.glyphs.size(), code_points(c.text)) << c.name;
    EXPECT_EQ(ui::face_name(run.glyphs[0].face), c.face) << c.name;
    for (const auto& g : run.glyphs) EXPECT_NE(g.glyph, 0u) << c.name << ": no missing-glyph boxes";
  }
}

TEST(Shaping, FallbackFindsChineseAndKeepsLatinInTheFirstFace) {
  ui::ShapedRun run = ui::shape_text("Oi \xe4\xbd\xa0\xe5\xa5\xbd", 32);  // "Oi 你好"
  // O, i, the space and two Chinese characters make five glyphs, so index 3 below is the first
  // Chinese one.
  ASSERT_EQ(run.glyphs.size(), 5u);
  EXPECT_EQ(ui::face_name(run.glyphs[0].face), "Noto Sans");
  EXPECT_EQ(ui::face_name(run.glyphs[3].face), "WenQuanYi Micro Hei");
  for (const auto& g : run.glyphs) EXPECT_NE(g.glyph, 0u);
  EXPECT_FALSE(run.rtl);
}

TEST(Shaping, IconNamesBecomeOneGlyphByLigature) {
  for (const char* name : {"two_wheeler", "local_gas_station", "settings"}) {
    ui::ShapedRun run = ui::shape_text(name, 48, ui::FontStyle::Icons);
    ASSERT_EQ(run.glyphs.size(), 1u) << name;
    EXPECT_NE(run.glyphs[0].glyph, 0u) << name;
    EXPECT_GT(run.width, 40) << name << " is an icon as wide as its size, not a word";
  }
}

TEST_F(UiTest, LongTextWrapsInsideItsBoxAndBestFitShrinksItToFit) {
  Object& o = element("label", root(), {0, 0, 300, 200});
  auto& t = o.add<ui::Text>();
  t.text = "Abastecer o tanque inteiro custa mais do que parece";
  t.style.size = 40;
  t.style.alignment = ui::TextAnchor::UpperLeft;
  frames();
  const auto& l = t.layout();
  ASSERT_GE(l.lines.size(), 2u);
  for (const auto& line : l.lines) EXPECT_LE(line.width, 300.5f);

  t.style.best_fit = true;
  t.style.min_size = 10;
  // The upper limit lies above the earlier size of 40, so a result under 40 comes from the fit to
  // the 50-unit height and not from this limit.
  t.style.max_size = 60;
  o.get<ui::Rect>()->size_delta = {300, 50};
  frames();
  EXPECT_LT(t.rendered_size(), 40) << "a box one line high makes the text smaller";
  EXPECT_GE(t.rendered_size(), 10);
  EXPECT_LE(t.layout().extent.y, 50.5f);
  for (const auto& line : t.layout().lines) EXPECT_LE(line.width, 300.5f);
}

TEST_F(UiTest, ALeftAlignedArabicLineStartsAtTheRightAndALatinOneAtTheLeft) {
  Object& o = element("label", root(), {0, 0, 600, 100});
  auto& t = o.add<ui::Text>();
  t.style.size = 30;
  t.style.alignment = ui::TextAnchor::MiddleLeft;
  t.text = "\xd8\xa7\xd9\x84\xd9\x84\xd8\xba\xd8\xa9";  // اللغة
  frames();
  ASSERT_EQ(t.layout().lines.size(), 1u);
  // This reference is used only until the text changes; the next frame lays out new lines, which
  // are fetched again.
  const auto& arabic = t.layout().lines[0];
  EXPECT_TRUE(arabic.rtl);
  // Left alignment acts as alignment to the line's starting side, so for right-to-left text the
  // right edge, x plus width, meets the box's 600.
  EXPECT_NEAR(arabic.x + arabic.width, 600, 0.5f);
  t.text = "Idioma";
  frames();
  EXPECT_NEAR(t.layout().lines[0].x, 0, 0.5f);
  t.style.alignment = ui::TextAnchor::MiddleCenter;
  t.text = "\xd8\xa7\xd9\x84\xd9\x84\xd8\xba\xd8\xa9";
  frames();
  const auto& centred = t.layout().lines[0];
  EXPECT_NEAR(centred.x + centred.width / 2, 300, 0.5f) << "a centred line stays centred";
}

TEST_F(UiTest, ChineseWrapsBetweenCharactersWithoutSpaces) {
  Object& o = element("label", root(), {0, 0, 100, 400});
  auto& t = o.add<ui::Text>();
  t.text =
      "\xe5\x8a\xa0\xe6\xb2\xb9\xe7\xab\x99\xe5\x9c\xa8\xe6\xb5\xb7\xe6\xbb\xa9\xe6\x97\x81\xe8\xbe\xb9";  // 加油站在海滩旁边
  // A full-width character is about as wide as the font size, so eight need about 240 units in a
  // box of 100, with no space to break at.
  t.style.size = 30;
  frames();
  EXPECT_GE(t.layout().lines.size(), 2u);
  for (const auto& line : t.layout().lines) EXPECT_LE(line.width, 100.5f);
}

}  // namespace

namespace {

TEST(GlyphAtlas, GrowsForManyLargeGlyphsWithoutLosingTheOnesItHas) {
  std::string many;
  // Encodes each code point by hand in the three-byte UTF-8 form, which covers this whole range.
  // 0x4E00 becomes E4 B8 80.
  for (char32_t c = 0x4E00; c < 0x4E00 + 400; ++c) {
    many += static_cast<char>(0xE0 | (c >> 12));
    many += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    many += static_cast<char>(0x80 | (c & 0x3F));
  }
  // 400 Chinese glyphs of 96 pixels need about 3.7 million pixels: more than a 1024 × 1024 atlas holds.
  ui::ShapedRun run = ui::shape_text(many, 96);
  ASSERT_EQ(run.glyphs.size(), 400u);
  // Placed before the other 399 glyphs, so that its position can be compared once the atlas has
  // grown.
  auto first = ui::atlas_glyph(run.glyphs[0].face, run.glyphs[0].glyph, 96);
  ASSERT_TRUE(first);
  for (const auto& g : run.glyphs) EXPECT_TRUE(ui::atlas_glyph(g.face, g.glyph, 96));
  EXPECT_GT(ui::glyph_atlas().size, 1024);
  auto again = ui::atlas_glyph(run.glyphs[0].face, run.glyphs[0].glyph, 96);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->pixels.x, first->pixels.x);
  EXPECT_EQ(again->pixels.y, first->pixels.y);
  // The pixels moved with the growth: the first glyph still has ink where its place says.
  const auto& atlas = ui::glyph_atlas();
  int ink = 0;
  // Rows are atlas.size pixels long, so growth changes the index of a pixel even when its x and y
  // stay. Pixel (10, 3) is at 3082 with a side of 1024 and at 6154 with 2048.
  for (int y = 0; y < static_cast<int>(again->pixels.h); ++y)
    for (int x = 0; x < static_cast<int>(again->pixels.w); ++x)
      ink += (*atlas.pixels)[static_cast<size_t>(again->pixels.y + y) * atlas.size + again->pixels.x + x] > 128;
  EXPECT_GT(ink, 50);
}

}  // namespace
