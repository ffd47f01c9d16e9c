/*
 * Checks text functions without a game or a server: reading a user record from a reply, merging
 * two progress lists, cutting a list at its first gap and judging a social id.
 */
#include <gmock/gmock.h>

#include "online/game_date.h"
#include "online/guest_merge.h"
#include "online/social_network.h"

namespace {

TEST(UserRecord, IsReadOnlyFromASuccess) {
  const auto record = mGameDate::ParserUserInfo(R"({"head":{"msg":"success"},"data":{"user_id":"a","coin":12}})");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->user_id, "a");
  EXPECT_EQ(record->coin, "12");
  EXPECT_EQ(record->avatar, "");

  // Each reply fails in its own way, such as a capital letter in the message, a number in its
  // place or no data at all.
  for (const char* reply : {"", "<html>", "[]", R"({"data":{}})", R"({"head":{"msg":"Success"},"data":{}})",
           R"({"head":{"msg":1},"data":{}})", R"({"head":{"msg":"success"}})"}) {
    EXPECT_FALSE(mGameDate::ParserUserInfo(reply)) << reply;
  }
}

TEST(GuestMerge, TakesTheBestOfEachLevel) {
  EXPECT_EQ(mGameDate::RedozaDataServerID_LevelData("100,0,50", "0,80"), "100,80,50");
  // An entry that neither list gives as a number becomes -1, while a missing one loses to any
  // number.
  EXPECT_EQ(mGameDate::RedozaDataServerID_LevelData("5", "0,x,7"), "5,-1,7");
  EXPECT_EQ(mGameDate::RedozaDataServerID_LevelData("", "00"), "00");
  EXPECT_EQ(mGameDate::RedozaDataServerID_LevelData("0,1", ""), "0,1");
}

TEST(GuestMerge, CutsEverythingAfterTheFirstUnplayedLevel) {
  // The first entry is no level and becomes 0. A level counts as played if either list has
  // something for it: in the second case level 1 scored 0 but has a 1 below, so nothing is cut.
  const std::pair<LevelLists, LevelLists> cases[] = {
      {{"7,900,0,700", "1,3,0,2"}, {"0,900,0,0", "0,3,0,0"}},
      {{"0,0,500", "0,1,2"}, {"0,0,500", "0,1,2"}},
      {{"0,900,800", "0,3"}, {"0,900,800", "0,3,0"}},
      {{"00", "00"}, {"0,", "0,"}},
  };
  for (const auto& [lists, expected] : cases) EXPECT_EQ(withoutGaps(lists), expected) << lists.scores;
}

TEST(SocialId, IsSafeOnlyWithoutPathOrUrlCharacters) {
  EXPECT_TRUE(isSafeUserId("Ab_9-x"));
  for (const char* id : {"", "..", "../x", "/etc/passwd", "a?b", "a b", "é"}) EXPECT_FALSE(isSafeUserId(id)) << id;
}

}  // namespace
