/*
 * Shapes lines of text with FreeType and raqm and keeps the glyph images in one shared atlas. The
 * free functions at the end forward to a single FontLibrary, built on first use. Shaping splits a
 * line into ranges by fallback face, lets raqm place the glyphs and caches the finished run.
 * Drawing then asks for each glyph by face, id and size, and a glyph not seen before is rasterised
 * into the atlas. Both paths share the open faces, so each sets the pixel size before using one.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <raqm.h>

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine::ui {

namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/";
// Side of the square atlas in pixels, at one byte per pixel. Rasterised uv values are fractions of
// this size.
constexpr int kAtlasSize = 2048;
// Empty border on each side of a glyph, so that filtered sampling at its edge does not pick up a
// neighbour.
constexpr int kGlyphPadding = 1;
constexpr size_t kShapeCacheLimit = 8192;

struct FaceFile {
  const char* path;
  const char* name;
};

// Latin and Cyrillic, Arabic, Devanagari, Bengali, then Chinese.
const FaceFile kRegular[] = {{"noto/NotoSans-Regular.ttf", "Noto Sans"},
                             {"noto/NotoSansArabic-Regular.ttf", "Noto Sans Arabic"},
                             {"noto/NotoSansDevanagari-Regular.ttf", "Noto Sans Devanagari"},
                             {"noto/NotoSansBengali-Regular.ttf", "Noto Sans Bengali"},
                             {"wqy/wqy-microhei.ttc", "WenQuanYi Micro Hei"}};
// Order matters, as pick_face() takes the first face that has the character. The last file is also
// in kRegular, so open_chain() reuses the face already open.
const FaceFile kBold[] = {{"noto/NotoSans-Bold.ttf", "Noto Sans Bold"},
                          {"noto/NotoSansArabic-Bold.ttf", "Noto Sans Arabic Bold"},
                          {"noto/NotoSansDevanagari-Bold.ttf", "Noto Sans Devanagari Bold"},
                          {"noto/NotoSansBengali-Bold.ttf", "Noto Sans Bengali Bold"},
                          {"wqy/wqy-microhei.ttc", "WenQuanYi Micro Hei"}};
const FaceFile kIcons[] = {{"material-design-icons-iconfont/MaterialIcons-Regular.ttf", "Material Icons"}};

// One horizontal strip of the atlas. Its height is fixed by the glyph that opened it, and x is the
// next free column.
struct Shelf {
  int y, height, x;
};

// Style is not part of the key because a bold file is a face of its own.
struct GlyphKey {
  int face;
  uint32_t glyph;
  int size;
  bool operator==(const GlyphKey&) const = default;
};
struct GlyphKeyHash {
  size_t operator()(const GlyphKey& k) const {
    return (static_cast<size_t>(k.face) * 1000003u) ^ (static_cast<size_t>(k.glyph) * 131u) ^ k.size;
  }
};

// A face index is a position in faces_, and faces are not removed while the library lives, so
// indexes stored in cached runs stay valid.
class FontLibrary {
 public:
  FontLibrary() {
    if (FT_Init_FreeType(&ft_) != 0) {
      log_warning("text: FreeType did not start; texts stay empty");
      // With no faces open, shape() gives empty runs and glyph() returns before rasterising, so
      // the unallocated atlas is not touched.
      return;
    }
    // Slots follow the order of FontStyle, which chain() uses as an index; a new style needs a
    // slot here and a larger chains_.
    chains_[0] = open_chain(kRegular, std::size(kRegular));
    chains_[1] = open_chain(kBold, std::size(kBold));
    chains_[2] = open_chain(kIcons, std::size(kIcons));
    atlas_.assign(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
  }
  ~FontLibrary() {
    // Faces go before the library that owns them, because FT_Done_FreeType destroys any that are
    // left.
    for (auto& f : faces_) FT_Done_Face(f.face);
    if (ft_) FT_Done_FreeType(ft_);
  }

  bool available() const { return !chains_[0].empty(); }
  const std::vector<int>& chain(FontStyle s) const { return chains_[static_cast<int>(s)]; }
  std::string name(int face) const { return face >= 0 && face < (int)faces_.size() ? faces_[face].name : ""; }

  // A FreeType face has one current size, shared by shaping and rasterising. The remembered value
  // saves setting it again when it has not changed.
  void set_size(int face, int px) {
    auto& f = faces_[face];
    if (f.size != px) {
      FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(px));
      f.size = px;
    }
  }

  // Needs a non-empty chain. Digits are not neutral: they take the first face that has them,
  // whatever surrounds them.
  int pick_face(const std::vector<int>& chain, char32_t cp, int previous) {
    // Spaces, joiners and punctuation stay with the face around them, so a script run is not cut apart.
    bool neutral = cp < 0x80 ? !std::isalnum(static_cast<int>(cp)) : (cp == 0x200C || cp == 0x200D);
    if (neutral && previous >= 0 && FT_Get_Char_Index(faces_[previous].face, cp)) return previous;
    for (int f : chain)
      if (FT_Get_Char_Index(faces_[f].face, cp)) return f;
    // No face has the character, so the first one supplies its missing-glyph shape.
    return chain.front();
  }

  ShapedRun shape(std::string_view text, int px, FontStyle style) {
    ShapedRun run;
    const auto& ch = chain(style);
    if (ch.empty() || text.empty() || px <= 0) return run;
    // Size 24 in Regular with text "Hi" gives the key "24:0:Hi". The text comes last, so colons
    // inside it cannot be mistaken for separators.
    std::string key = std::to_string(px) + ':' + std::to_string(static_cast<int>(style)) + ':';
    key.append(text);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    run = shape_uncached(text, px, ch);
    // The whole cache is dropped once it passes the limit; a dropped run is simply shaped again
    // when next asked for.
    if (cache_.size() > kShapeCacheLimit) cache_.clear();
    cache_.emplace(std::move(key), run);
    return run;
  }

  // Uses only the first face of the chain, so line spacing does not change when a fallback face
  // supplies some glyphs. Values scale from font units: 800 of 1000 units at 20 pixels is 16.
  LineMetrics metrics(int px, FontStyle style) {
    LineMetrics m;
    const auto& ch = chain(style);
    if (ch.empty()) return m;
    FT_Face f = faces_[ch.front()].face;
    float em = static_cast<float>(f->units_per_EM);
    m.ascender = f->ascender / em * px;
    m.descender = f->descender / em * px;
    m.height = f->height / em * px;
    return m;
  }

  std::optional<AtlasGlyph> glyph(int face, uint32_t id, int px) {
    if (face < 0 || face >= (int)faces_.size() || px <= 0) return std::nullopt;
    GlyphKey key{face, id, px};
    auto it = glyphs_.find(key);
    if (it == glyphs_.end()) {
      // Rasterising may clear glyphs_ when the atlas is full, so the entry is inserted only
      // afterwards and the iterator taken from that insertion.
      AtlasGlyph g = rasterise(face, id, px);
      it = glyphs_.emplace(key, g).first;
    }
    // Glyphs without pixels, or that failed to load, stay cached with zero width, so they are not
    // tried again on each request.
    if (it->second.width <= 0) return std::nullopt;
    return it->second;
  }

  // The pixel pointer refers to the library's own buffer. The version rises with each glyph
  // written, so a reader can compare it to know when to upload again.
  GlyphAtlasPixels atlas() const { return {kAtlasSize, &atlas_, atlas_version_}; }

 private:
  struct Face {
    FT_Face face;
    std::string name;
    int size = 0;
  };

  // Returns face indexes in the order of the files. A file that cannot be opened is left out with
  // a warning, and the rest of the chain still works.
  std::vector<int> open_chain(const FaceFile* files, size_t count) {
    std::vector<int> out;
    for (size_t i = 0; i < count; ++i) {
      std::string path = std::string(kFontDir) + files[i].path;
      int found = -1;
      for (size_t j = 0; j < paths_.size(); ++j)
        if (paths_[j] == path) found = static_cast<int>(j);
      if (found < 0) {
        FT_Face face = nullptr;
        if (FT_New_Face(ft_, path.c_str(), 0, &face) != 0) {
          log_warning("text: cannot open the font {}", path);
          continue;
        }
        faces_.push_back({face, files[i].name});
        paths_.push_back(path);
        found = static_cast<int>(faces_.size() - 1);
      }
      out.push_back(found);
    }
    return out;
  }

  int face_of(FT_Face f) const {
    for (size_t i = 0; i < faces_.size(); ++i)
      if (faces_[i].face == f) return static_cast<int>(i);
    return 0;
  }

  // Covers the Hebrew and Arabic blocks and their presentation forms.
  static bool strong_rtl(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
  }
  // Digits, spaces and general or CJK punctuation are neither strong left nor strong right, so
  // they do not settle a line's direction.
  static bool strong_ltr(char32_t c) {
    if (c < 0x80) return std::isalpha(static_cast<int>(c)) != 0;
    return c >= 0xC0 && !strong_rtl(c) && !(c >= 0x2000 && c <= 0x2BFF) && !(c >= 0x3000 && c <= 0x303F);
  }

  ShapedRun shape_uncached(std::string_view text, int px, const std::vector<int>& ch) {
    ShapedRun run;
    auto cps = decode_utf8(text);
    // The first strong character decides: in a line of "12", a space and an Arabic word, the
    // digits and space are passed over and the word makes it right to left. With no strong
    // character it stays left to right.
    for (const auto& cp : cps) {
      if (strong_rtl(cp.value)) {
        run.rtl = true;
        break;
      }
      if (strong_ltr(cp.value)) break;
    }
    raqm_t* rq = raqm_create();
    if (!rq) return run;
    raqm_set_text_utf8(rq, text.data(), text.size());
    raqm_set_par_direction(rq, run.rtl ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    int previous = -1;
    size_t start = 0;
    // Gives raqm one range per stretch of characters sharing a face, counted in bytes. For "a"
    // followed by a two-byte Arabic letter, the ranges are start 0 length 1 and, after the loop,
    // start 1 length 2.
    for (size_t i = 0; i < cps.size(); ++i) {
      int f = pick_face(ch, cps[i].value, previous);
      if (f != previous && previous >= 0) {
        // The size must be set before raqm_layout() measures with this face.
        set_size(previous, px);
        raqm_set_freetype_face_range(rq, faces_[previous].face, start, cps[i].offset - start);
        start = cps[i].offset;
      }
      previous = f;
    }
    if (previous >= 0) {
      set_size(previous, px);
      raqm_set_freetype_face_range(rq, faces_[previous].face, start, text.size() - start);
    }
    // If layout fails, the run keeps its direction but has no glyphs and zero width.
    if (raqm_layout(rq)) {
      size_t n = 0;
      raqm_glyph_t* gs = raqm_get_glyphs(rq, &n);
      float pen = 0;
      for (size_t i = 0; i < n; ++i) {
        ShapedGlyph g;
        g.glyph = gs[i].index;
        g.face = face_of(gs[i].ftface);
        // raqm reports 1/64 pixels, so an advance of 640 is 10 pixels. The offset shifts only this
        // glyph, while the pen moves by the advance alone, which lets marks sit over their base
        // letter.
        g.x = pen + gs[i].x_offset / 64.0f;
        g.y = gs[i].y_offset / 64.0f;
        g.advance = gs[i].x_advance / 64.0f;
        g.cluster = gs[i].cluster;
        pen += g.advance;
        run.glyphs.push_back(g);
      }
      run.width = pen;
    }
    raqm_destroy(rq);
    return run;
  }

  // Each early return hands back a zero-width glyph, which glyph() reports as nothing to draw.
  AtlasGlyph rasterise(int face, uint32_t id, int px) {
    AtlasGlyph g;
    set_size(face, px);
    FT_Face f = faces_[face].face;
    if (FT_Load_Glyph(f, id, FT_LOAD_DEFAULT) != 0 || FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0) return g;
    const FT_Bitmap& bm = f->glyph->bitmap;
    int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    if (w == 0 || h == 0) return g;
    int x = 0, y = 0;
    if (!allocate(w + 2 * kGlyphPadding, h + 2 * kGlyphPadding, x, y)) {
      // A full atlas starts over; glyphs are rasterised again as texts ask for them.
      glyphs_.clear();
      shelves_.clear();
      std::fill(atlas_.begin(), atlas_.end(), 0);
      // Fails on an empty atlas only if the padded glyph is larger than the atlas itself.
      if (!allocate(w + 2 * kGlyphPadding, h + 2 * kGlyphPadding, x, y)) return g;
    }
    x += kGlyphPadding;
    y += kGlyphPadding;
    // Rows go into the atlas bottom up, so that v grows with y as everywhere else in the interface.
    for (int row = 0; row < h; ++row) {
      const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch;
      // With y = 1 and h = 10, the bitmap's top row 0 lands in atlas row 10 and its last row 9 in
      // row 1. Source rows are stepped by pitch, which may be wider than the glyph.
      uint8_t* dst = &atlas_[static_cast<size_t>(y + h - 1 - row) * kAtlasSize + x];
      std::copy(src, src + w, dst);
    }
    ++atlas_version_;
    float s = 1.0f / kAtlasSize;
    g.uv = {x * s, y * s, w * s, h * s};
    g.left = static_cast<float>(f->glyph->bitmap_left);
    g.top = static_cast<float>(f->glyph->bitmap_top);
    g.width = static_cast<float>(w);
    g.height = static_cast<float>(h);
    return g;
  }

  // Takes the first shelf that is tall enough and has room, else opens one above the last. A
  // 14-pixel glyph on a 20-pixel shelf leaves 6 rows unused. On failure nothing changes.
  bool allocate(int w, int h, int& x, int& y) {
    for (auto& s : shelves_) {
      if (h <= s.height && s.x + w <= kAtlasSize) {
        x = s.x;
        y = s.y;
        s.x += w;
        return true;
      }
    }
    int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (top + h > kAtlasSize || w > kAtlasSize) return false;
    shelves_.push_back({top, h, w});
    x = 0;
    y = top;
    return true;
  }

  FT_Library ft_ = nullptr;
  std::vector<Face> faces_;
  // Runs parallel to faces_: both grow together in open_chain(), and an index found here is used
  // as a face index.
  std::vector<std::string> paths_;
  std::vector<int> chains_[3];
  std::unordered_map<std::string, ShapedRun> cache_;
  std::unordered_map<GlyphKey, AtlasGlyph, GlyphKeyHash> glyphs_;
  std::vector<Shelf> shelves_;
  std::vector<uint8_t> atlas_;
  uint64_t atlas_version_ = 1;
};

FontLibrary& library() {
  static FontLibrary lib;
  return lib;
}

}  // namespace

// Each pass consumes at least one byte and the entries cover the input without gaps, so offsets
// can serve as range limits in shaping.
std::vector<CodePoint> decode_utf8(std::string_view s) {
  std::vector<CodePoint> out;
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    char32_t cp = 0xFFFD;
    // A stray continuation byte, or a sequence cut off by the end of the text, consumes one byte
    // and yields U+FFFD.
    if (len == 0 || i + len > s.size()) {
      len = 1;
    } else {
      // The mask keeps the lead byte's payload bits. For D8 B9, D8 & 1F is 18, and shifting by 6
      // and adding 39 gives U+0639.
      cp = len == 1 ? b : b & (0x7F >> len);
      for (int k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 2) {
          cp = 0xFFFD;
          // Only the bytes before the bad one are consumed, so E2 41 reads as U+FFFD and then "A".
          len = k;
          break;
        }
        cp = (cp << 6) | (c & 0x3F);
      }
    }
    out.push_back({cp, static_cast<uint32_t>(i), static_cast<uint32_t>(len)});
    i += len;
  }
  return out;
}

ShapedRun shape_text(std::string_view utf8, int pixel_size, FontStyle style) {
  return library().shape(utf8, pixel_size, style);
}
LineMetrics line_metrics(int pixel_size, FontStyle style) { return library().metrics(pixel_size, style); }
std::string face_name(int face) { return library().name(face); }
bool fonts_available() { return library().available(); }
std::optional<AtlasGlyph> atlas_glyph(int face, uint32_t glyph, int pixel_size) {
  return library().glyph(face, glyph, pixel_size);
}
GlyphAtlasPixels glyph_atlas() { return library().atlas(); }

}  // namespace engine::ui
