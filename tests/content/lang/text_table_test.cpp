// The table of screen texts: every row speaks all nine languages, no Portuguese wording is claimed twice (the
// second row would never be found), and a row with a place for a value keeps that place in every language.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "content/lang/texts.h"

namespace {

size_t count(std::string_view text, std::string_view what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

TEST(TextTable, EveryRowHasNineWordingsOneRowPerTextAndTheSamePlacesForValues) {
  std::set<std::string_view> seen;
  for (const content::lang::Row& row : content::lang::table()) {
    std::string_view pt = row[0];
    EXPECT_TRUE(seen.insert(pt).second) << "two rows for \"" << pt << "\"";
    for (size_t i = 0; i < row.size(); ++i) {
      ASSERT_NE(row[i], nullptr) << pt;
      EXPECT_FALSE(std::string_view(row[i]).empty()) << "language " << i << " of \"" << pt << "\"";
      EXPECT_EQ(count(row[i], "{}"), count(pt, "{}")) << "language " << i << " of \"" << pt << "\"";
      EXPECT_EQ(count(row[i], "\n"), count(pt, "\n")) << "language " << i << " of \"" << pt << "\"";
    }
  }
  EXPECT_GT(seen.size(), 100u);
}

TEST(TextTable, AnUnknownTextComesBackAsItIs) {
  EXPECT_EQ(content::lang::find_row("Nenhuma linha tem isto"), nullptr);
  EXPECT_EQ(content::lang::tr("Nenhuma linha tem isto"), "Nenhuma linha tem isto");
}

}  // namespace
