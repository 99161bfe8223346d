/*
 * Breaks text into lines, places its glyphs in a box and emits them as quads. A layout runs from
 * paragraphs to breakable segments to lines, then shapes each line at a whole pixel size and
 * divides by the scale, so results are in canvas units while glyphs match the pixel grid. Best fit
 * repeats this at several sizes. Text caches one layout for drawing and a separate measurement for
 * its preferred size, each redone when its inputs change; caret positions are read from the
 * drawing layout, so they need it to be up to date.
 */
#include "engine/ui/text.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "engine/ui/layout.h"

namespace engine::ui {

namespace {

constexpr float kFitSlack = 0.5f;  // canvas units of rounding forgiven when deciding that text fits

bool is_space(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

bool is_cjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing marks that may not begin a line.
bool no_break_before(char32_t c) {
  switch (c) {
    case 0x3001:
    case 0x3002:
    case 0xFF0C:
    case 0xFF01:
    case 0xFF1F:
    case 0xFF1A:
    case 0xFF1B:
    case 0xFF09:
    case 0x300D:
    case 0x300F:
    case '.':
    case ',':
    case '!':
    case '?':
    case ':':
    case ';':
    case ')': return true;
    default: return false;
  }
}

struct Span {
  uint32_t begin, end;
};

// Places where a paragraph may be broken: after spaces, and around Chinese characters.
std::vector<Span> segments(const std::string& text, Span para) {
  std::vector<Span> out;
  auto cps = decode_utf8(std::string_view(text).substr(para.begin, para.end - para.begin));
  uint32_t start = para.begin;
  for (size_t i = 1; i < cps.size(); ++i) {
    char32_t prev = cps[i - 1].value, cur = cps[i].value;
    // A break falls before the first character after a run of spaces, so the spaces stay with the
    // earlier segment: "ab cd" splits into "ab " and "cd".
    bool opportunity = (is_space(prev) && !is_space(cur)) ||
                       ((is_cjk(cur) || is_cjk(prev)) && !is_space(cur) && !no_break_before(cur));
    if (opportunity) {
      // Decoded offsets count from the start of the paragraph, while spans count from the start of
      // the whole text.
      uint32_t at = para.begin + cps[i].offset;
      out.push_back({start, at});
      start = at;
    }
  }
  out.push_back({start, para.end});
  return out;
}

uint32_t trim_end(const std::string& text, uint32_t begin, uint32_t end) {
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  return end;
}

struct Measurer {
  const std::string& text;
  int px;
  FontStyle font;
  float scale;
  float width(uint32_t b, uint32_t e) const {
    if (e <= b) return 0;
    // Shaping works in pixels; the division turns the width into canvas units, to be compared with
    // the box.
    return shape_text(std::string_view(text).substr(b, e - b), px, font).width / scale;
  }
};

std::vector<Span> break_lines(const std::string& text, const TextStyle& style, float max_width, const Measurer& m) {
  std::vector<Span> lines;
  uint32_t para_begin = 0;
  // Runs one step past the end so that the last paragraph is closed without a newline. Empty text
  // therefore gives one empty line, and "a\n" gives two lines.
  for (uint32_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n') continue;
    Span para{para_begin, i};
    para_begin = i + 1;
    if (style.horizontal == HorizontalOverflow::Overflow || para.end == para.begin) {
      lines.push_back(para);
      continue;
    }
    uint32_t line_begin = para.begin;
    float used = 0;
    for (const Span& seg : segments(text, para)) {
      float trimmed = m.width(seg.begin, trim_end(text, seg.begin, seg.end));
      // Trailing spaces are left out of the test, so a word that just fits is not pushed down by
      // the space after it. A segment that opens a line is accepted at any width, so an overlong
      // word overflows instead of looping or vanishing.
      if (seg.begin > line_begin && used + trimmed > max_width + kFitSlack) {
        lines.push_back({line_begin, seg.begin});
        line_begin = seg.begin;
        used = 0;
      }
      // The spaces do count once another segment follows on the same line.
      used += m.width(seg.begin, seg.end);
    }
    lines.push_back({line_begin, para.end});
  }
  return lines;
}

TextLayout layout_at(const std::string& text, const TextStyle& style, float size, Vec2 box, float scale) {
  TextLayout out;
  out.scale = scale;
  out.size = size;
  // Size 14 at scale 1.5 gives 21 pixels. The lower bound of 1 keeps tiny text from asking for a
  // size of zero.
  out.pixel_size = std::max(1, static_cast<int>(std::lround(size * scale)));
  Measurer m{text, out.pixel_size, style.font, scale};
  LineMetrics lm = line_metrics(out.pixel_size, style.font);
  out.line_height = lm.height / scale * style.line_spacing;
  auto spans = break_lines(text, style, box.x, m);
  size_t keep = spans.size();
  if (style.vertical == VerticalOverflow::Truncate) {
    // A box 50 high with lines of 20 keeps two. The slack lets a box of 59.6 still hold three, and
    // the small floor guards against a line height of zero.
    keep = static_cast<size_t>(std::floor((box.y + kFitSlack) / std::max(out.line_height, 1e-3f)));
    // At least one line is kept even in a box too low for it; break_lines() returns at least one,
    // so the bounds are in order.
    keep = std::clamp<size_t>(keep, 1, spans.size());
  }
  float total = out.line_height * static_cast<float>(keep);
  // The alignment is read as a grid of three by three: value 5 is column 2, row 1, which is right
  // and middle.
  int h = static_cast<int>(style.alignment) % 3, v = static_cast<int>(style.alignment) / 3;
  // Since y grows upwards, this is the upper edge of the first line. A box of 100 with 40 of text
  // starts at 100, 70 or 40 for top, middle and bottom.
  float top = v == 0 ? box.y : v == 1 ? (box.y + total) * 0.5f : total;
  float ascender = lm.ascender / scale;
  // Centre the glyphs' own height in each line, so that the spacing above and below a line is even.
  float lead = (out.line_height - (lm.ascender - lm.descender) / scale) * 0.5f;
  for (size_t i = 0; i < keep; ++i) {
    // Trimmed before shaping, so that trailing spaces do not shift centred or right-aligned lines.
    Span s{spans[i].begin, trim_end(text, spans[i].begin, spans[i].end)};
    ShapedRun run = shape_text(std::string_view(text).substr(s.begin, s.end - s.begin), out.pixel_size, style.font);
    PlacedLine line;
    line.width = run.width / scale;
    line.rtl = run.rtl;
    line.first_byte = s.begin;
    line.end_byte = s.end;
    // A right-to-left line starts at the right: its alignment is mirrored, so that left means "where it starts".
    const int side = run.rtl && h != 1 ? 2 - h : h;
    line.x = side == 0 ? 0 : side == 1 ? (box.x - line.width) * 0.5f : box.x - line.width;
    // With a line height of 24, an ascender of 15 and a descender of -5, the lead is 2 and the
    // first baseline lies 17 below the top.
    line.baseline = top - out.line_height * static_cast<float>(i) - lead - ascender;
    // Glyph clusters count from the start of the shaped line; adding s.begin makes them offsets
    // into the whole text, as caret_x() expects.
    for (const auto& g : run.glyphs)
      out.glyphs.push_back({g.face,
                            g.glyph,
                            {line.x + g.x / scale, line.baseline + g.y / scale},
                            g.advance / scale,
                            g.cluster + s.begin});
    out.extent.x = std::max(out.extent.x, line.width);
    out.lines.push_back(line);
  }
  out.extent.y = total;
  return out;
}

bool fits(const TextLayout& l, Vec2 box) { return l.extent.x <= box.x + kFitSlack && l.extent.y <= box.y + kFitSlack; }

}  // namespace

TextLayout layout_text(const std::string& text, const TextStyle& style, Vec2 box, float scale) {
  // Everything after this divides by the scale, so zero or less is replaced by 1.
  scale = scale > 0 ? scale : 1;
  if (!style.best_fit) return layout_at(text, style, style.size, box, scale);
  // The largest whole size between min and max that fits, or the minimum when none does.
  int lo = static_cast<int>(std::ceil(style.min_size)), hi = static_cast<int>(std::floor(style.max_size));
  // The smallest size is laid out first, so there is a result even if the search finds none that
  // fits.
  TextLayout best = layout_at(text, style, static_cast<float>(std::max(lo, 1)), box, scale);
  // A binary search, which relies on larger text not fitting where smaller text fails. Between 10
  // and 20 it tries 15, then 18 if that fits, then 16 if 18 does not.
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    TextLayout l = layout_at(text, style, static_cast<float>(mid), box, scale);
    if (fits(l, box)) {
      best = std::move(l);
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

void emit_text(MeshBuilder& mesh, const TextLayout& layout, Vec2 origin, const Color& color) {
  // Glyphs come from the built-in atlas, which a null texture selects. The builder keeps this
  // setting after the call.
  mesh.set_texture(nullptr);
  float s = layout.scale;
  for (const auto& g : layout.glyphs) {
    auto ag = atlas_glyph(g.face, g.glyph, layout.pixel_size);
    if (!ag) continue;
    // Snapping has to happen in pixels: a pen at 10.3 with scale 2 is 20.6, rounds to 21 and goes
    // back to 10.5 units.
    Vec2 p = (origin + g.pen) * s;
    if (mesh.snap) p = glm::round(p);
    // The glyph's top is measured up from the baseline, so its lower edge is top minus height: 12
    // - 15 puts it 3 pixels below.
    engine::Rect r{(p.x + ag->left) / s, (p.y + ag->top - ag->height) / s, ag->width / s, ag->height / s};
    const engine::Rect& px = ag->pixels;
    float texel = 1.0f / static_cast<float>(glyph_atlas().size);
    mesh.quad(r, {px.x * texel, px.y * texel, px.w * texel, px.h * texel}, color, Shade::Glyph);
  }
}

const TextLayout& Text::relayout(Vec2 box, float scale) {
  std::string shown = shown_text();
  // These four values are all that layout_text() is given, so an unchanged set can reuse the
  // stored layout. The returned reference shows new content after the next relayout.
  if (shown != laid_text_ || !(style == laid_style_) || box != laid_box_ || scale != laid_scale_) {
    layout_ = layout_text(shown, style, box, scale);
    laid_text_ = std::move(shown);
    laid_style_ = style;
    laid_box_ = box;
    laid_scale_ = scale;
  }
  return layout_;
}

void Text::populate(MeshBuilder& mesh, const engine::Rect& rect) {
  const TextLayout& l = relayout({rect.w, rect.h}, mesh.scale);
  Vec2 origin{rect.x, rect.y};
  Color c = drawn_color();
  // Shadow, outline and text are emitted in that order, so the later ones draw on top. The
  // shadow's alpha is scaled by the text's, so they fade together.
  if (shadow) emit_text(mesh, l, origin + shadow_offset, shadow_color.with_alpha(shadow_color.a * c.a));
  if (outline) {
    Color oc = outline_color.with_alpha(outline_color.a * c.a);
    // The outline is eight copies of the text, 45 degrees apart on a circle of radius
    // outline_width, so outlined text costs nine times the quads.
    for (int i = 0; i < 8; ++i) {
      float a = static_cast<float>(i) * kPi / 4;
      emit_text(mesh, l, origin + Vec2{std::cos(a), std::sin(a)} * outline_width, oc);
    }
  }
  emit_text(mesh, l, origin, c);
}

Vec2 Text::preferred_size(float available_width) {
  std::string shown = shown_text();
  // Measures at the scale of the last relayout, because rounding to whole pixels makes widths
  // depend on it.
  float scale = laid_scale_ > 0 ? laid_scale_ : 1;
  if (shown == sized_text_ && style == sized_style_ && available_width == sized_width_ && scale == sized_scale_)
    return sized_;
  TextStyle s = style;
  // Best fit would make the size depend on the box being asked for, so the measurement uses the
  // style's plain size and leaves the height free.
  s.best_fit = false;
  s.vertical = VerticalOverflow::Overflow;
  // Without a positive width there is nothing to wrap against, so only newlines break lines.
  if (available_width <= 0) s.horizontal = HorizontalOverflow::Overflow;
  sized_ = layout_text(shown, s, {available_width, 1e6f}, scale).extent;
  sized_text_ = std::move(shown);
  // The unmodified style is stored, since that is what the next call compares.
  sized_style_ = style;
  sized_width_ = available_width;
  sized_scale_ = scale;
  return sized_;
}

float Text::caret_x(size_t byte_offset) const {
  for (const auto& line : layout_.lines) {
    // The end of a line still belongs to it, so the caret can stand after its last character.
    if (byte_offset < line.first_byte || byte_offset > line.end_byte) continue;
    float before = 0;
    // Adds the advances of glyphs that start before the caret: offset 2 in "abc" sums those of a
    // and b. On a right-to-left line the sum is taken from the right edge.
    for (const auto& g : layout_.glyphs)
      if (g.cluster >= line.first_byte && g.cluster < std::min<size_t>(byte_offset, line.end_byte)) before += g.advance;
    return line.rtl ? line.x + line.width - before : line.x + before;
  }
  if (layout_.lines.empty()) {
    // With no lines laid out, the caret stands where the alignment would start the text.
    int h = static_cast<int>(style.alignment) % 3;
    return h == 0 ? 0 : h == 1 ? laid_box_.x * 0.5f : laid_box_.x;
  }
  // An offset that no line contains puts the caret at the reading end of the last line.
  const auto& last = layout_.lines.back();
  return last.rtl ? last.x : last.x + last.width;
}

std::string Icon::shown_text() const {
  if (!rows_right_to_left()) return text;
  // The arrows that lead along a row: back, forward, previous and next point the other way round.
  static constexpr std::pair<std::string_view, std::string_view> kTurned[] = {
      {"arrow_back", "arrow_forward"}, {"chevron_left", "chevron_right"}, {"arrow_left", "arrow_right"}};
  // Each pair is swapped in both directions on an exact match of the whole name; the stored text
  // stays as it was set.
  for (const auto& [a, b] : kTurned) {
    if (text == a) return std::string(b);
    if (text == b) return std::string(a);
  }
  return text;
}

}  // namespace engine::ui
