/*
 * Puts the same questions to several social platforms and compares the answers, then checks the
 * local user and the links for reviews and tweets. AskEverything makes one fixed series of calls
 * and gathers the replies in an Answers, which is compared as a whole. RecordingPlatform sits
 * behind the cached layer and names the calls that get through, so a test sees both what was
 * answered and who answered it.
 */
#include <gmock/gmock.h>

#include "config/build_info.h"
#include "social/platform/cached_social_platform.h"
#include "social/platform/local_social_platform.h"
#include "social/platform/social_links.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A real platform that names each call that reaches it, and answers as a platform with players and boards would.
class RecordingPlatform : public SocialPlatform {
public:
    // Needs at least one id, since it answers with the first.
    void LoadUsers(const std::vector<std::string>& ids, std::function<void(std::vector<UserProfile>)> done) override {
        calls.emplace_back("LoadUsers");
        done({{.Id = ids.front(), .IsFriend = true}});
    }
    PlatformAchievement CreateAchievement() override {
        calls.emplace_back("CreateAchievement");
        return {.Id = "made"};
    }
    void ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> done) override {
        calls.push_back(fmt::format("ReportScore {} {}", score, board));
        done(true);
    }
    std::shared_ptr<PlatformLeaderboard> CreateLeaderboard() override {
        calls.emplace_back("CreateLeaderboard");
        return std::make_shared<PlatformLeaderboard>();
    }
    void ShowLeaderboardUI() override { calls.emplace_back("ShowLeaderboardUI"); }
    void LoadFriends(std::function<void(bool)> done) override {
        calls.emplace_back("LoadFriends");
        done(true);
    }
    // Puts the score into the caller's own board, so a count of 1 there shows that the cached
    // layer passed on the same object and not a copy.
    void LoadScores(PlatformLeaderboard& board, std::function<void(bool)> done) override {
        calls.emplace_back("LoadScores of a board");
        board.Scores.push_back({.Value = 7});
        done(true);
    }
    // A const method cannot add to the list of calls, so only the answer true shows that the
    // question came through.
    bool GetLoading(const PlatformLeaderboard& /*board*/) const override { return true; }
    // Answers with one score, so that a count of 0 through the cached layer shows that the
    // question stopped there.
    void LoadScores(const std::string& /*leaderboardId*/,
                    std::function<void(std::vector<PlatformScore>)> done) override {
        calls.emplace_back("LoadScores by id");
        done({{.Value = 1}});
    }

    std::vector<std::string> calls;
};

/// What a platform answers to everything about players and leaderboards.
struct Answers {
    std::size_t users = 0;
    std::string achievement;
    bool scoreReported = false;
    bool hasBoard = false;
    bool friendsLoaded = false;
    std::size_t boardScores = 0;
    bool loading = false;
    // Tells a callback with an empty list, which gives 0, from one that was never called, which
    // leaves nullopt.
    std::optional<std::size_t> scoresById;

    // Compares every field, also those that an expected value leaves out: they keep their defaults
    // and so demand that nothing came back.
    bool operator==(const Answers&) const = default;
};

// The callbacks write into a local by reference, so a platform has to call them before its method
// returns.
Answers AskEverything(SocialPlatform& platform) {
    Answers answers;
    platform.LoadUsers({"friend"}, [&](const std::vector<UserProfile>& users) { answers.users = users.size(); });
    answers.achievement = platform.CreateAchievement().Id;
    platform.ReportScore(42, "weekly", [&](bool done) { answers.scoreReported = done; });
    answers.hasBoard = platform.CreateLeaderboard() != nullptr;
    platform.ShowLeaderboardUI();
    platform.LoadFriends([&](bool done) { answers.friendsLoaded = done; });
    PlatformLeaderboard board{.Id = "weekly"};
    // The reply is dropped, because what counts is whether scores arrived in the board.
    platform.LoadScores(board, [](bool) {});
    answers.boardScores = board.Scores.size();
    answers.loading = platform.GetLoading(board);
    platform.LoadScores(std::string("weekly"),
                        [&](const std::vector<PlatformScore>& scores) { answers.scoresById = scores.size(); });
    return answers;
}

class SocialPlatformTest : public EngineTest {};

TEST_F(SocialPlatformTest, TheCachedLayerForwardsPlayersAndBoardsAndTheLocalOneAnswersAtOnceWithNothing) {
    const auto real = std::make_shared<RecordingPlatform>();
    CachedSocialPlatform cached(real);
    // Everything matches the recording platform's answers except the last: it would give one score
    // for a board id, and the cached layer gives none.
    EXPECT_EQ(AskEverything(cached), (Answers{.users = 1,
                                              .achievement = "made",
                                              .scoreReported = true,
                                              .hasBoard = true,
                                              .friendsLoaded = true,
                                              .boardScores = 1,
                                              .loading = true,
                                              .scoresById = 0}));
    // The scores of a board id are not asked of the real platform.
    EXPECT_THAT(real->calls, ElementsAre("LoadUsers", "CreateAchievement", "ReportScore 42 weekly", "CreateLeaderboard",
                                         "ShowLeaderboardUI", "LoadFriends", "LoadScores of a board"));

    LocalSocialPlatform local;
    // Reporting a score and loading friends succeed although there are no users, no board and no
    // scores.
    EXPECT_EQ(AskEverything(local), (Answers{.scoreReported = true, .friendsLoaded = true, .scoresById = 0}));
    // A device without a platform refuses all that it is asked.
    SocialPlatform none;
    // Even the plain base class calls back for the scores of a board id, with an empty list, so a
    // caller that waits for them is not left hanging.
    EXPECT_EQ(AskEverything(none), (Answers{.scoresById = 0}));
}

/// The game's own resources are loaded.
class LocalUserTest : public GameTest {};

TEST_F(LocalUserTest, TheLocalUserSignsInWithTheDefaultPictureAndHasNoFriends) {
    StartAtLandingMenu();
    LocalSocialPlatform local;
    EXPECT_FALSE(local.IsLocalUserAuthenticated());
    // Starts as false, so true right after the call shows that the callback ran before
    // Authenticate returned.
    bool answer = false;
    local.Authenticate([&](bool done) { answer = done; });
    EXPECT_TRUE(answer);
    EXPECT_TRUE(local.User().Authenticated);
    EXPECT_EQ(local.User().UserName, "Username");
    EXPECT_NE(local.User().Image, nullptr);
    EXPECT_THAT(local.User().Friends, IsEmpty());
    EXPECT_FALSE(local.User().Underage);
}

TEST_F(SocialPlatformTest, TheReviewLinkIsTheStoresOwnAndATweetEscapesItsTexts) {
    // Sets all three values on each call, so no link depends on the data that an earlier call left
    // in BuildInfo.
    const auto linkFor = [](const std::string& store, const std::string& bundle) {
        BuildInfo::UpdateData(Json::Object{{"client.vendric.app.StoreId", store},
                                           {"client.vendric.bundle.build.default.Identifier", bundle},
                                           {"client.vendric.app.ios.appstore.id", "1234"}});
        return RateMyApp::ShowUI();
    };
    EXPECT_EQ(linkFor("GooglePlay", "com.tarnwick.game"), "market://details?id=com.tarnwick.game");
    EXPECT_EQ(linkFor("Wendrix", "com.tarnwick.game"),
              "https://www.wendrix.example/gp/mas/dl/android?p=com.tarnwick.game");
    EXPECT_EQ(linkFor("iOS", "com.tarnwick.game"),
              "itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews?id=1234"
              "&onlyLatestVersion=true&pageNumber=0&sortOrdering=1&type=Purple+Software");
    // Reads the identifier from the data of the last call above.
    EXPECT_EQ(RateMyApp::AppleStoreId(), "1234");
    // These stores have no review link, and the answer is an empty text rather than an error.
    for (const char* store : {"None", "Samsung", "Steam"}) {
        EXPECT_EQ(linkFor(store, "com.tarnwick.game"), "") << store;
    }
    // The link names the game by its bundle identifier, so without one there is no link, even for
    // a store that has them.
    EXPECT_EQ(linkFor("GooglePlay", ""), "");

    // The empty address and account leave their parameters out altogether. In the text a space
    // becomes %20, the ampersand %26 and the exclamation mark %21; a bare ampersand would end the
    // text parameter early.
    EXPECT_EQ(Twitter::Tweet("Case closed & solved!", "", "", "en"),
              "https://twitter.com/intent/tweet?text=Case%20closed%20%26%20solved%21&lang=en");
    // The language is the last argument but comes second in the link, before the address and the
    // related account. The address is escaped whole, with its colon as %3A, slashes as %2F,
    // question mark as %3F and equals sign as %3D, so its own query does not mix with the link's.
    EXPECT_EQ(Twitter::Tweet("Hi", "https://tarnwick.example/?a=1", "tarnwick", "fr"),
              "https://twitter.com/intent/tweet?text=Hi&lang=fr&url=https%3A%2F%2Ftarnwick.example%2F%3Fa%3D1"
              "&related=tarnwick");
}

}  // namespace
}  // namespace tarnwick
