/*
 * Loads pictures by address from a server inside the test and checks what an image widget shows,
 * which requests reach the server and which copies stay on disk. The two pictures are of one
 * colour each, so a single pixel tells which is on show. Downloads run in real time beside the
 * frames, so the helpers sleep and step in turn until the picture is there or the tries run out.
 */
#include "ui_kit/widgets/url_image.h"
#include "app/game_types.h"
#include "engine/platform/files.h"
#include "engine/render/picture_file.h"
#include "engine/render/pixels.h"
#include "engine/render/texture.h"
#include "engine/text/text.h"
#include "loopback/loopback_file_server.h"
#include "support/touch_test.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

constexpr Color32 kRed{200, 40, 40, 255};
constexpr Color32 kBlue{40, 60, 200, 255};

std::string Picture(Color32 color) {
    return Pixels(4, 4, color).EncodePng();
}

class URLImageTest : public TouchTest {
protected:
    URLImageTest() {
        RegisterGameTypes();
        server.Put("/red.png", Picture(kRed));
        server.Put("/blue.png", Picture(kBlue));
        object = Add(R"({"name": "Portrait", "URLImage": {"debugLabel": "@Portrait/Label"},
            "children": [{"name": "Label", "Text": {}}]})");
        image = object->GetComponent<URLImage>();
    }

    bool Shows(Color32 color) const {
        const auto& sprite = image->GetSprite();
        // Without a sprite the answer is false, so this can be asked before anything has loaded.
        return sprite && sprite->GetTexture()->GetPixels().At(1, 1) == color;
    }
    std::string Label() const { return object->Find("Label")->GetComponent<Text>()->GetText(); }
    /// Downloads finish in real time, which frames do not wait for.
    bool Loads(Color32 color) {
        // Gives up after 1000 sleeps of 5 ms, at least 5 seconds in all; Step lets the widget take
        // up an answer that has come in.
        for (int tries = 0; tries < 1000 && !Shows(color); ++tries) {
            std::this_thread::sleep_for(5ms);
            Step();
        }
        return Shows(color);
    }

    LoopbackFileServer server;
    Ref<SceneObject> object;
    Ref<URLImage> image;
};

TEST_F(URLImageTest, TheCopyIsNamedAfterTheAddressHash) {
    // The numbers are fixed because copies on disk are named by them; another hash would no longer
    // find the copies kept before.
    EXPECT_EQ(URLImage::StringHash(""), 371857150);
    EXPECT_EQ(URLImage::StringHash("abc"), 1099313834);
    EXPECT_EQ(URLImage::GetCachedFilePath("abc", false), dataFolder.Path().string() + "/Cached1099313834.png");
    EXPECT_EQ(URLImage::GetCachedFilePath("abc", true),
              "file://" + dataFolder.Path().string() + "/Cached1099313834.png");
}

TEST_F(URLImageTest, AFirstLoadKeepsACopyThatTheNextLoadShows) {
    const std::string url = server.Url("/red.png");
    image->SetURL(url);
    ASSERT_TRUE(Loads(kRed));
    EXPECT_EQ(Label(), "not cached");
    EXPECT_TRUE(std::filesystem::exists(URLImage::GetCachedFilePath(url, false)));
    EXPECT_EQ(image->GetSprite()->Name(), "Cached" + std::to_string(URLImage::StringHash(url)));

    // An empty address takes the picture away and makes the image transparent, so the next Loads
    // cannot succeed on the old sprite.
    image->SetURL("");
    EXPECT_FALSE(image->GetSprite());
    EXPECT_EQ(image->GetColor().a, 0);

    image->SetURL(url);
    ASSERT_TRUE(Loads(kRed));
    EXPECT_EQ(Label(), "cached");
    EXPECT_EQ(image->GetSprite()->Name(), URLImage::FileName(url));
    // Still the one request of the first load: the second picture came from the copy.
    EXPECT_EQ(server.Requests("/red.png"), 1);
    EXPECT_EQ(image->GetColor().a, 1);
}

TEST_F(URLImageTest, WithoutCopiesEveryLoadDownloadsAgain) {
    image->allowCaching = false;
    const std::string url = server.Url("/red.png");
    for (int load = 1; load <= 2; ++load) {
        // Clears the previous picture; otherwise Loads would be true at once, before the new
        // download.
        image->SetURL("");
        image->SetURL(url);
        ASSERT_TRUE(Loads(kRed));
        EXPECT_EQ(server.Requests("/red.png"), load);
        EXPECT_EQ(Label(), "not cached");
    }
}

TEST_F(URLImageTest, AnInactiveImageLoadsWhenItIsEnabled) {
    object->SetActive(false);
    image->SetURL(server.Url("/blue.png"));
    // Time in which a wrongly started download would have reached the server.
    RunFor(0.5F);
    EXPECT_EQ(server.Requests("/blue.png"), 0);
    object->SetActive(true);
    EXPECT_TRUE(Loads(kBlue));
}

TEST_F(URLImageTest, TheLatestAddressWinsOverASlowerEarlierOneThatIsStillKeptUnderItsOwnName) {
    // Holds the first answer back long enough for the second address to overtake it.
    server.Delay("/red.png", 400ms);
    const std::string slow = server.Url("/red.png");
    const std::string fast = server.Url("/blue.png");
    image->SetURL(slow);
    image->SetURL(fast);
    ASSERT_TRUE(Loads(kBlue));
    // The slow answer comes in real time, which the frames do not wait for.
    for (int tries = 0; tries < 300 && !std::filesystem::exists(URLImage::GetCachedFilePath(slow, false)); ++tries) {
        std::this_thread::sleep_for(10ms);
        Step();
    }
    // One more frame, in which the late red picture could replace the blue one.
    Step();
    EXPECT_TRUE(Shows(kBlue));
    for (const auto& [url, color] : {std::pair{slow, kRed}, {fast, kBlue}}) {
        const auto copy = Files::Read(URLImage::GetCachedFilePath(url, false));
        ASSERT_TRUE(copy) << url;
        EXPECT_EQ(PictureFile(*copy).Decode().At(1, 1), color) << url;
    }

    server.Corrupt("/blue.png");
    // A good copy of this picture is on disk, so copies are switched off to make the image take
    // the corrupt answer.
    image->allowCaching = false;
    image->SetURL("");
    image->SetURL(fast);
    RunFor(1);
    EXPECT_FALSE(image->GetSprite());
}

}  // namespace
}  // namespace tarnwick
