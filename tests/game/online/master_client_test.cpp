/*
 * Checks the text side of talking to the master server, with no network involved: a server record
 * is written as JSON, answers are parsed into records, and addresses are put into the form that
 * requests build on.
 */
#include "game/online/master_client.h"

#include <gtest/gtest.h>

namespace game::online {
namespace {

TEST(MasterRecords, ReportBodyKeepsTheKeysInOrderWithoutSpaces) {
  EXPECT_EQ(to_json({"12", "10.0.0.2", 7781, 3, "0.1.0"}),
            R"({"id":"12","ip":"10.0.0.2","port":7781,"players":3,"version":"0.1.0"})");
}

TEST(MasterRecords, AnswersAreReadOrRefusedWhole) {
  const auto list = parse_server_list(R"({"data":[{"id":"1","ip":"a","port":5,"players":2,"version":"v"}]})");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].port, 5);
  EXPECT_EQ((*list)[0].players, 2);
  // An empty list is a valid answer and must stay distinct from a refused one.
  EXPECT_TRUE(parse_server_list(R"({"data":[]})"));

  // One bad field refuses the whole answer: here a port given as text, a missing version, and
  // 70000, which is above the 16-bit limit of 65535.
  for (const char* bad : {"", "nonsense", "[]", R"({"data":{}})", R"({"list":[]})",
                          R"({"data":[{"id":"1","ip":"a","port":"5","players":2,"version":"v"}]})",
                          R"({"data":[{"id":"1","ip":"a","port":5,"players":2}]})",
                          R"({"data":[{"id":"1","ip":"a","port":70000,"players":2,"version":"v"}]})"})
    EXPECT_FALSE(parse_server_list(bad)) << bad;

  const auto one = parse_server_data(R"({"data":{"id":"7","ip":"b","port":9,"players":0,"version":"v"}})");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->id, "7");
  EXPECT_FALSE(parse_server_data(R"({"data":[]})"));
  EXPECT_FALSE(parse_server_data("{"));
}

TEST(MasterAddress, NoSchemeMeansHttpAndIdsAreEscaped) {
  EXPECT_EQ(master_base("127.0.0.1:3000"), "http://127.0.0.1:3000");
  EXPECT_EQ(master_base("https://master.example/"), "https://master.example");
  EXPECT_EQ(engine::web::percent_encode("a-Z_0.~"), "a-Z_0.~");
  EXPECT_EQ(engine::web::percent_encode("x/../y z?"), "x%2F..%2Fy%20z%3F");
}

}  // namespace
}  // namespace game::online
