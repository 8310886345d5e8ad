/*
 * Tests the popup manager alone, against a display that shows nothing and merely keeps the open
 * requests in a list. Requests reach the manager through its queue or through ShowNow, and it
 * passes them on to the display. When a test closes the top one, the display's signal goes back to
 * the manager, which resolves the request's promise and moves on to what is waiting. Short ids
 * joined into strings such as "a!bc" record the order of it all.
 */
#include "ui_kit/popups/popup_manager.h"

#include "support/engine_test.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Shows nothing, and closes a popup when the test says so.
class FakeDisplay : public Tracked, public IPopupDisplay {
public:
    // The last element is the popup on top; the stacking order given by the manager is ignored.
    void DisplayPopup(const PopupRequest& payload, int /*stackingOrder*/) override { open.push_back(payload); }
    Signal<PopupRequest>& OnPopupClosed() override { return _closed; }
    bool IsPopupDisplayed(const std::string& id) const override { return std::ranges::count(Ids(), id) > 0; }

    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        std::ranges::transform(open, std::back_inserter(ids), &PopupPayload::Id);
        return ids;
    }
    void CloseTop() {
        // The request is copied and removed before the signal goes out, because listeners may show
        // another popup, which adds to `open` during the dispatch.
        const PopupRequest top = open.back();
        open.pop_back();
        _closed.Dispatch(top);
    }

    std::vector<PopupRequest> open;

private:
    Signal<PopupRequest> _closed;
};

class PopupManagerTest : public EngineTest {
protected:
    PopupManagerTest() {
        manager.RegisterPopupDisplay(&display);
        manager.OnQueueEmpty().Add(&display, [this] { ++timesEmptied; });
    }

    static PopupRequest Popup(std::string id, int priority = 0) {
        return MakePopup({.Id = std::move(id), .priority = priority});
    }

    /// Closes popups until none is left, and answers which they were.
    std::string CloseAll() {
        std::string order;
        // Closing one popup can make the manager show the next, so the list is looked at anew each
        // time and those popups are closed and reported too.
        while (!display.open.empty()) {
            order += display.open.back()->Id;
            display.CloseTop();
        }
        return order;
    }

    // Declared before the manager, which holds a pointer to it, and so destroyed after it.
    FakeDisplay display;
    PopupManager manager;
    int timesEmptied = 0;
};

TEST_F(PopupManagerTest, TheQueueShowsOneAtATimeByPriorityAndSaysOnceThatItIsEmpty) {
    const PopupRequest twice = Popup("c");
    const Promise<> closed = manager.QueuePopup(twice);
    manager.QueuePopup(Popup("a", 3));
    manager.QueuePopup(Popup("b", 1));
    // Queueing the same request again gives the promise it already has and no second turn, as the
    // single c below confirms.
    EXPECT_EQ(manager.QueuePopup(twice), closed);
    EXPECT_THAT(display.Ids(), IsEmpty());

    manager.Show();
    // Has priority 0 like c, but goes to the front: it comes before b, which has 1. The shown "a"
    // is not interrupted.
    manager.AddPriorityPopup(Popup("!"));
    EXPECT_THAT(display.Ids(), ElementsAre("a"));
    EXPECT_EQ(manager.PopupsCount().GetValue(), 1);

    EXPECT_EQ(CloseAll(), "a!bc");
    EXPECT_TRUE(closed.IsResolved());
    EXPECT_EQ(timesEmptied, 1);
    EXPECT_FALSE(manager.IsQueueStarted());
    EXPECT_EQ(manager.PopupsCount().GetValue(), 0);
}

TEST_F(PopupManagerTest, AddingStartsTheQueueWithWhatWasWaiting) {
    manager.QueuePopup(Popup("a"));
    // The queue starts with what it held before, so "a" is shown first in spite of the 5 of "b".
    manager.AddPopup(Popup("b", 5));
    EXPECT_EQ(CloseAll(), "ab");
}

TEST_F(PopupManagerTest, AUniqueRequestIsRefusedWhileItsIdIsQueuedOrShownUnlessItIsShownNow) {
    const auto unique = [](const char* id) { return MakePopup({.Id = id, .Unique = true}); };
    manager.AddPopup(Popup("shown"));
    manager.AddPopup(Popup("queued"));
    manager.AddPopup(Popup(""));

    EXPECT_FALSE(manager.AddPopup(unique("shown")));
    EXPECT_FALSE(manager.AddPopup(unique("queued")));
    // Requests without an id are not duplicates of each other, although one is queued already.
    EXPECT_TRUE(manager.AddPopup(unique("")));
    manager.ShowNow(unique("shown"));
    EXPECT_THAT(display.Ids(), ElementsAre("shown", "shown"));
}

TEST_F(PopupManagerTest, TheQueueWaitsForAPopupThatAClosingOneShows) {
    manager.AddPopup(Popup("a"))->Then(&display, [this] { manager.ShowNow(Popup("now")); });
    manager.AddPopup(Popup("b"));

    display.CloseTop();
    // The listener of "a" runs before the queue moves on, so "b" has to wait until "now" has
    // closed.
    EXPECT_THAT(display.Ids(), ElementsAre("now"));
    EXPECT_EQ(manager.PopupsCount().GetValue(), 2);
    display.CloseTop();
    EXPECT_THAT(display.Ids(), ElementsAre("b"));
}

TEST_F(PopupManagerTest, CancellingResolvesTheQueuedRequestsAndLeavesTheShownOne) {
    const Promise<> shown = *manager.AddPopup(Popup("shown"));
    std::string resolved;
    for (const char* id : {"a", "b"}) {
        manager.QueuePopup(Popup(id)).Then([&resolved, id] { resolved += id; });
    }

    manager.CancelQueue();
    // Cancelled requests are resolved, not left pending, so whoever waits for them can go on.
    EXPECT_EQ(resolved, "ab");
    EXPECT_TRUE(shown.IsPending());
    EXPECT_EQ(CloseAll(), "shown");
}

TEST_F(PopupManagerTest, LosingTheDisplayEndsItsPopupsAndLaterRequestsWaitForTheNext) {
    const Promise<> queued = *manager.AddPopup(Popup("old"));
    const Promise<> stacked = manager.ShowNow(Popup("older"));

    manager.UnregisterPopupDisplay();
    // The fake keeps its list when it is unregistered, so it is emptied by hand.
    display.open.clear();
    EXPECT_TRUE(queued.IsResolved() && stacked.IsResolved());
    EXPECT_EQ(manager.PopupsCount().GetValue(), 0);

    manager.AddPopup(Popup("b"));
    manager.ShowNow(Popup("a"));
    EXPECT_THAT(display.Ids(), IsEmpty());
    manager.RegisterPopupDisplay(&display);
    // Both requests were kept while there was no display; the one from ShowNow is closed before
    // the queued one.
    EXPECT_EQ(CloseAll(), "ab");
    EXPECT_EQ(timesEmptied, 1);
}

TEST_F(PopupManagerTest, NoPopupIsLeftWhenTheLastShownOneHasClosedAfterItsOwnListeners) {
    std::string heard;
    manager.OnNoPopupLeft().Add(&display, [&heard] { heard += "none "; });
    manager.ShowNow(Popup("a")).Then(&display, [&heard] { heard += "a "; });
    manager.ShowNow(Popup("b"));
    EXPECT_EQ(heard, "");

    display.CloseTop();
    EXPECT_EQ(heard, "") << "a is still open";
    display.CloseTop();
    EXPECT_EQ(heard, "a none ");

    manager.AddPopup(Popup("queued"));
    manager.ShowNow(Popup("above the queue"));
    display.CloseTop();
    // "queued" is still open here. The signal follows the popups from ShowNow, the last of which
    // has just closed.
    EXPECT_EQ(heard, "a none none ");

    // A popup that the closing one's listener shows keeps the screen taken.
    heard.clear();
    // Closes "queued", which must not raise the signal either.
    display.CloseTop();
    manager.ShowNow(Popup("c")).Then(&display, [this] { manager.ShowNow(Popup("d")); });
    display.CloseTop();
    EXPECT_EQ(heard, "");
    manager.UnregisterPopupDisplay();
    // Losing the display ends "d", and with it the last popup from ShowNow.
    EXPECT_EQ(heard, "none ");
}

}  // namespace

}  // namespace tarnwick
