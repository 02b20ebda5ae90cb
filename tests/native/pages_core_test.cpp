// The role page's choice through sequences of clicks from every start, and the browse-button
// image that each common-controls version gets.
#include "pages/BrowseImage.h"
#include "pages/RoleChoice.h"
#include "res/resource.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using pages::RoleChoice;

// Short names keep the rows of the click table readable; the values come from the code under test,
// so a renumbering there needs no change here.
constexpr int kClient = base::kRoleClient;
constexpr int kServer = base::kRoleServer;
constexpr int kOne = RoleChoice::kOneChannel;
constexpr int kBoth = RoleChoice::kBothChannels;
constexpr int kNone = RoleChoice::kNoChannel;

// What the user does on the page after its initialisation.
enum class Step { Client, Server, One, Both };

// Turns a step into text for the failure trace, so that a failing row shows the whole sequence of
// clicks.
std::string Name(Step step) {
    switch (step) {
    case Step::Client:
        return "Client";
    case Step::Server:
        return "Server";
    case Step::One:
        return "one channel";
    case Step::Both:
        return "both channels";
    }
    // Reached only for a value outside the enumeration; it also gives the function a result on the
    // path after the switch.
    return "?";
}

// A click as the page passes it on: a channel click reads both groups back, and the auto radio
// buttons have selected the clicked one by then.
void Apply(RoleChoice& choice, Step step) {
    // Role clicks go to their own methods. A channel click instead passes both groups as they now
    // stand, so it hands the present role back unchanged.
    switch (step) {
    case Step::Client:
        choice.ClickClient();
        break;
    case Step::Server:
        choice.ClickServer();
        break;
    case Step::One:
        choice.Read(choice.Role(), kOne);
        break;
    case Step::Both:
        choice.Read(choice.Role(), kBoth);
        break;
    }
}

// A page left for client empties its channel group but keeps the choice aside, and Server brings
// it back. Traced for "server with one, both clicked, Client, Server": the channel click sets
// both, Client keeps both and shows none, Server shows both again.
TEST(RoleChoice, ClicksMoveBetweenClientAndServerAndKeepTheChannelChoice) {
    struct Case {
        const char* what;
        int role, channels;
        std::vector<Step> steps;
        // wantSaved is the choice kept aside, which is not always the visible one. A server page
        // that was not left yet expects one channel here even when it shows both, because the
        // choice is put aside only on the way to client.
        int wantRole, wantChannels, wantSaved;
        bool wantBoth, wantEnabled;
    };
    // Clicking Client twice is the case to watch: at the second click the group is already empty,
    // and keeping that emptiness would lose the one channel put aside by the first.
    const Case cases[] = {
        {"a client page greys and empties the channels at once",
         kClient,
         kBoth,
         {},
         kClient,
         kNone,
         kBoth,
         false,
         false},
        {"a client page starting with one channel keeps it",
         kClient,
         kOne,
         {},
         kClient,
         kNone,
         kOne,
         false,
         false},
        {"a server page shows its start choice",
         kServer,
         kBoth,
         {},
         kServer,
         kBoth,
         kOne,
         true,
         true},
        {"a server page with one channel", kServer, kOne, {}, kServer, kOne, kOne, false, true},
        {"client with both, then Server: both again",
         kClient,
         kBoth,
         {Step::Server},
         kServer,
         kBoth,
         kBoth,
         true,
         true},
        {"client with one, then Server: one again",
         kClient,
         kOne,
         {Step::Server},
         kServer,
         kOne,
         kOne,
         false,
         true},
        {"server with one, Client twice, Server: one again, the second click keeps nothing",
         kServer,
         kOne,
         {Step::Client, Step::Client, Step::Server},
         kServer,
         kOne,
         kOne,
         false,
         true},
        {"server with one, both clicked, Client, Server: both again",
         kServer,
         kOne,
         {Step::Both, Step::Client, Step::Server},
         kServer,
         kBoth,
         kBoth,
         true,
         true},
        {"server with both, one clicked, Client: one kept",
         kServer,
         kBoth,
         {Step::One, Step::Client},
         kClient,
         kNone,
         kOne,
         false,
         false},
        {"Server again on a server page changes nothing",
         kServer,
         kBoth,
         {Step::Server, Step::Server},
         kServer,
         kBoth,
         kOne,
         true,
         true},
        {"a channel click leaves the role alone",
         kServer,
         kOne,
         {Step::Both},
         kServer,
         kBoth,
         kOne,
         true,
         true},
        {"back and forth twice keeps the last server choice",
         kClient,
         kBoth,
         {Step::Server, Step::One, Step::Client, Step::Server, Step::Client},
         kClient,
         kNone,
         kOne,
         false,
         false},
    };
    for (const Case& c : cases) {
        // The trace starts with the label and adds each step, such as " / Client / Server", so the
        // failing sequence can be replayed by hand.
        std::string trace = c.what;
        for (Step step : c.steps)
            trace += " / " + Name(step);
        SCOPED_TRACE(trace);
        RoleChoice choice(c.role, c.channels);
        // Has to come before the clicks, as on the page. For a client it puts the start channels
        // aside and empties the group, which later Server clicks rely on.
        choice.FinishInit();
        for (Step step : c.steps)
            Apply(choice, step);
        EXPECT_EQ(choice.Role(), c.wantRole);
        EXPECT_EQ(choice.Channels(), c.wantChannels);
        // The choice kept for the channel buttons is what Server brings back to an empty group.
        RoleChoice kept = choice;
        // The kept choice has no accessor used here, so a copy is emptied and Server clicked on
        // it. Doing this on the copy leaves the tested object as the steps left it for the checks
        // that follow.
        kept.Read(kept.Role(), RoleChoice::kNoChannel);
        kept.ClickServer();
        EXPECT_EQ(kept.Channels(), c.wantSaved);
        EXPECT_EQ(choice.UsesBothChannels(), c.wantBoth);
        EXPECT_EQ(choice.ChannelButtonsEnabled(), c.wantEnabled);
        // The flow compares with the start values, which no click changes.
        EXPECT_EQ(choice.RoleAtStart(), c.role);
        EXPECT_EQ(choice.ChannelsAtStart(), c.channels);
    }
}

TEST(RoleChoice, BeforeTheInitialisationEndsTheStartValuesStand) {
    // The controls show the start values first; only the closing step greys a client page.
    const RoleChoice choice(kClient, kBoth);
    EXPECT_EQ(choice.Role(), kClient);
    EXPECT_EQ(choice.Channels(), kBoth);
    EXPECT_TRUE(choice.ChannelButtonsEnabled());
}

// The kept choice must survive reading an empty group. Here one channel is put aside by
// FinishInit, the read stores none, and Server still brings one channel back.
TEST(RoleChoice, ReadingEmptyGroupsBackStoresNone) {
    // A transfer from the controls while client is chosen finds no channel selected.
    RoleChoice choice(kClient, kOne);
    choice.FinishInit();
    choice.Read(kClient, kNone);
    EXPECT_EQ(choice.Channels(), kNone);
    EXPECT_FALSE(choice.UsesBothChannels());
    choice.ClickServer();
    EXPECT_EQ(choice.Channels(), kOne);
}

// The version holds the major part in the upper 16 bits and the minor part in the lower:
// 0x00050051 is major 5 and minor 0x51, that is 81. The choice depends on the major part alone,
// from 6 upwards taking the image list.
TEST(BrowseImage, TheMajorVersionChoosesBitmapKeyColourAndWay) {
    struct Case {
        std::uint32_t version;
        const char* what;
        unsigned bitmap;
        // Both key colours read the same with red and blue exchanged, so these rows do not fix the
        // byte order.
        std::uint32_t key;
        bool imageList;
    };
    const Case cases[] = {
        {0x00050051, "5.81, the classic controls", IDB_BROWSE_GREY, 0x00C0C0C0, false},
        {0x00060000, "6.0, the manifest's version", IDB_BROWSE_MAGENTA, 0x00FF00FF, true},
        {0x0005FFFF, "a large minor part does not make 5 into 6", IDB_BROWSE_GREY, 0x00C0C0C0,
         false},
        {0xFFFFFFFF, "unknown counts as 6 or more", IDB_BROWSE_MAGENTA, 0x00FF00FF, true},
        {0, "version 0", IDB_BROWSE_GREY, 0x00C0C0C0, false},
        {0x0006000A, "6.10", IDB_BROWSE_MAGENTA, 0x00FF00FF, true},
        {0x80000000, "a major part with its top bit set is large, not negative", IDB_BROWSE_MAGENTA,
         0x00FF00FF, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 96 dpi is the unscaled size, so only the version decides between the bitmaps in this
        // table.
        const pages::BrowseImage image = pages::ChooseBrowseImage(c.version, 96);
        EXPECT_EQ(image.bitmapId, c.bitmap);
        EXPECT_EQ(image.keyColour, c.key);
        EXPECT_EQ(image.useImageList, c.imageList);
    }
}

// The steps lie at 144 and 192 dpi, that is 96 times 1.5 and 96 times 2. So 143 still gets the
// unscaled image, 168 stays at the 150 % one, and 288 takes the largest there is. A resolution of
// 0 falls to the smallest.
TEST(BrowseImage, TheScreensResolutionChoosesItsSize) {
    // The picture grows as the page does: by half at 150 %, twice at 200 %; below a step the
    // smaller one, so that it never reaches past the button.
    struct Case {
        unsigned dpi;
        unsigned magenta, grey;
    } cases[] = {
        {96, IDB_BROWSE_MAGENTA, IDB_BROWSE_GREY},
        {120, IDB_BROWSE_MAGENTA, IDB_BROWSE_GREY},
        {143, IDB_BROWSE_MAGENTA, IDB_BROWSE_GREY},
        {144, IDB_BROWSE_MAGENTA_150, IDB_BROWSE_GREY_150},
        {168, IDB_BROWSE_MAGENTA_150, IDB_BROWSE_GREY_150},
        {192, IDB_BROWSE_MAGENTA_200, IDB_BROWSE_GREY_200},
        {288, IDB_BROWSE_MAGENTA_200, IDB_BROWSE_GREY_200},
        {0, IDB_BROWSE_MAGENTA, IDB_BROWSE_GREY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        // Each resolution is tried with one version of either kind, since the size step has to
        // work for both sets of bitmaps.
        EXPECT_EQ(pages::ChooseBrowseImage(0x00060000, c.dpi).bitmapId, c.magenta);
        EXPECT_EQ(pages::ChooseBrowseImage(0x00050051, c.dpi).bitmapId, c.grey);
    }
}

} // namespace
