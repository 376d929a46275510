/*
 * Builds the level map inside a running game and checks which levels it shows, where it scrolls,
 * how its sky blends and when its pictures arrive. Most tests go through ShowLevel, which stores
 * the level and calls Init to lay out the steps and scroll to the focused one. Pictures of distant
 * levels follow later, after a delay that grows with the distance. Preferences, level order and
 * catalogue are shared game state, so a test has to change them before the build that is meant to
 * see them.
 */
#include "home/map/LevelTree.h"

#include <gmock/gmock.h>

#include "home/map/LTBackground.h"
#include "home/map/LTStep.h"
#include "home/map/LTSticker.h"
#include "home/map/RoomPictureLoader.h"
#include "home/popups/PopupLTRoom.h"
#include "platform/ads.h"
#include "platform/ui.h"
#include "play/level/LevelManager.h"
#include "scenes/kit/Style.h"
#include "shell/GameConf.h"
#include "shell/content/Assets.h"
#include "tests/support/GameWorld.h"
#include "tests/support/UILayout.h"

using testing::IsEmpty;

namespace {

class LevelTreeTest : public testing::Test {
protected:
    static LevelTree& Map() { return *LevelTree::Ins(); }
    static RectTransform& Content() { return *Map().scrollRect->content; }
    static float ViewHeight() { return Map().scrollRect->viewport->GetRect().height; }
    // The content position at which the top of the map meets the top of the view. At position 0
    // the bottom edges meet, so this is negative for a map taller than the view: a view of 1000
    // and a content of 3000 give -2000.
    static float Lowest() { return ViewHeight() - Content().GetRect().height; }

    // Rebuilds the map for another level, as a new display of the home screen does, and lets it settle.
    void ShowLevel(int levelIndex, bool isSticking = false) {
        // Both preferences are set before Init, which chooses the range of levels and the focus
        // from them.
        GamePref::Ins().LevelIndex = levelIndex;
        GamePref::Ins().IsLTSticking = isSticking;
        Map().Init();
        world.Step(2);
    }

    // The step whose middle is nearest the middle of the view.
    static int FocusedLevel() {
        const LTStep* nearest = nullptr;
        float best = 1e9f;
        for (const LTStep* step : Map().Steps()) {
            // Steps are placed downwards from the top of the content, so their y is negative. With
            // a content 3000 high at -1000, a step at -1500 stands 500 above the bottom of the
            // view, the middle of a view of 1000.
            const float y = Content().AnchoredPosition().y + Content().GetRect().height +
                            step->GetRectTransform().AnchoredPosition().y;
            if (std::abs(y - ViewHeight() / 2) < best) best = std::abs(y - ViewHeight() / 2), nearest = step;
        }
        // Needs a map that has been built: without steps there is no nearest one to read.
        return nearest->Index();
    }

    // Lets the catalogue end after `count` rooms, so that the levels past it come round sooner.
    static void KeepRooms(int count) { Assets::Ins()->levelDataArray.resize(static_cast<size_t>(count)); }

    // Clears both pictures of each room, so that the next build has to load them again.
    static void ForgetPictures() {
        for (LevelData& level : Assets::Ins()->levelDataArray) level.FullSprite = level.EmptySprite = nullptr;
    }

    static const SpritePtr& ShownPicture(const LTStep& step) { return step.roomImage->GetSprite(); }

    GameWorld world;
};

}  // namespace

TEST_F(LevelTreeTest, ShowsFiveLevelsBelowAndNineAboveTheCurrentOneAndCentresIt) {
    struct Case {
        int level;
        int lowest, highest;
        float bottomSpacing;
    };
    world.LaunchToHome(1);
    // The same level twice: the second build changes nothing that the layout would notice.
    for (const Case& c : {Case{0, 0, 9, 0}, Case{5, 0, 14, 0}, Case{6, 1, 15, -340}, Case{6, 1, 15, -340}}) {
        ShowLevel(c.level);
        const auto& steps = Map().Steps();
        // The range is cut off at index 0: level 0 shows 0 to 9, which is ten steps, while level 6
        // shows 1 to 15, which is fifteen.
        ASSERT_EQ(static_cast<int>(steps.size()), c.highest - c.lowest + 1) << c.level;
        EXPECT_EQ(steps.front()->Index(), c.lowest) << c.level;
        EXPECT_EQ(steps.back()->Index(), c.highest) << c.level;
        EXPECT_EQ(steps.front()->levelText->Text(), std::to_string(c.lowest + 1));
        // The lowest step has stairs only if there are levels below it. The negative bottom
        // padding checked further down appears in the same cases.
        EXPECT_EQ(steps.front()->stairsObj->ActiveSelf(), c.lowest > 0) << c.level;
        EXPECT_TRUE(steps.back()->stairsObj->ActiveSelf());
        // The map climbs, from side to side: level 1 on the left.
        for (size_t i = 1; i < steps.size(); ++i) {
            EXPECT_GT(steps[i]->GetRectTransform().AnchoredPosition().y,
                      steps[i - 1]->GetRectTransform().AnchoredPosition().y);
        }
        for (const LTStep* step : steps) {
            // Measured from the middle of the screen. The sign is turned for even indices, which
            // stand on the left, so that one bound serves both sides.
            const float x = PointerDriver::ScreenPoint(step->RoomTransform()).x - Screen::Size().x / 2;
            EXPECT_GT(step->Index() % 2 == 0 ? -x : x, 100) << c.level << " " << step->Index();
        }
        EXPECT_FLOAT_EQ(Map().ChangeBgStep(), 5.0f / static_cast<float>(steps.size()));
        EXPECT_FLOAT_EQ(Map().verticalLayoutGroup->GetPadding().Bottom, c.bottomSpacing);
        EXPECT_EQ(FocusedLevel(), c.level);
    }
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

TEST_F(LevelTreeTest, LevelsPastTheCatalogueComeRoundWithoutItsFirstFiveRooms) {
    world.LaunchToHome(1);
    auto& order = GameConf::Ins().LevelConfigArray.LevelConfigs;
    auto& rooms = Assets::Ins()->levelDataArray;
    // Twenty rooms, some of them twice.
    while (rooms.size() < 20) {
        // Copies the room 16 places from the end, so at least 16 rooms must be there already. The
        // copy gets an Id of its own, 117 for the seventeenth room, and the order gets an entry
        // with that Id.
        rooms.push_back(rooms[rooms.size() - 16]);
        rooms.back().Id = static_cast<int>(rooms.size()) + 100;
        order.push_back({rooms.back().Id, order.back().Duration});
    }
    struct Case {
        int level, dataIndex;
    };
    // Past 20 rooms the index is 5 + (level - 20) % 15: level 34 gives 19, level 35 starts again
    // at 5 and level 36 gives 6.
    for (const Case& c : {Case{19, 19}, Case{20, 5}, Case{34, 19}, Case{35, 5}, Case{36, 6}}) {
        ShowLevel(c.level);
        // With five levels below it, the current level is the sixth step.
        EXPECT_EQ(Map().Steps()[5]->Index(), c.level);
        EXPECT_EQ(Map().Steps()[5]->roomSticker->stickerImage, Map().Steps()[5]->roomImage);
        const LTStep& step = *Map().Steps()[5];
        // The current level is not cleared yet, so its step shows the room's EmptySprite.
        EXPECT_EQ(ShownPicture(step), rooms[static_cast<size_t>(c.dataIndex)].EmptySprite) << c.level;
    }
}

TEST_F(LevelTreeTest, APendingSequenceFocusesTheClearedRoomAndGreysTheNewOne) {
    world.LaunchToHome(1);
    ShowLevel(3, true);
    // While the sequence is pending, the focus stays one level before the stored one.
    EXPECT_EQ(FocusedLevel(), 2);
    EXPECT_TRUE(Map().IsSticking());
    const LTStep& current = *Map().Steps()[3];
    EXPECT_EQ(current.Index(), 3);
    ASSERT_TRUE(current.grayImages.front()->CurrentMaterial());
    EXPECT_EQ(current.grayImages.front()->CurrentMaterial()->GetFloat(MaterialProperty::GrayAmount), 1);
    // All of a step's grey images share one copy of the material.
    for (Image* image : current.grayImages)
        EXPECT_EQ(image->CurrentMaterial(), current.grayImages.front()->CurrentMaterial());
    // The copy has to be separate from the material it was made from, or a change of GrayAmount
    // would reach whatever else uses that material.
    EXPECT_NE(current.grayImages.front()->CurrentMaterial(), current.grayMaterial.get());
    EXPECT_EQ(current.levelText->GetColor(), current.textColorGray);

    // The reference to the step is still used after this rebuild, which relies on Init reusing the
    // step objects.
    ShowLevel(3);
    EXPECT_FALSE(current.grayImages.front()->CurrentMaterial());
    EXPECT_EQ(current.levelText->GetColor(), current.textColor);
    EXPECT_EQ(current.roomImage->GetColor(), current.roomColor);
    // The level after the current one stays grey, sequence or not.
    EXPECT_TRUE(Map().Steps()[4]->grayImages.front()->CurrentMaterial());
}

TEST_F(LevelTreeTest, ScrollTargetsStayWithinTheMapAndAMapThatFitsDoesNotScroll) {
    world.LaunchToHome(1);
    // Without the ground and the sky above the last step, the end steps cannot be centred.
    Map().TopSpace().SetSizeDelta({Style::ReferenceScreen.x, 100});
    Map().botSpace->SetSizeDelta({Style::ReferenceScreen.x, 100});
    ShowLevel(8);
    const auto& steps = Map().Steps();
    Map().ScrollTo(*steps.front(), 0);
    // Centring the lowest step would pull the map up past its bottom edge, so the position stops
    // at 0. The highest step stops at the other end in the same way.
    EXPECT_FLOAT_EQ(Content().AnchoredPosition().y, 0);
    Map().ScrollTo(*steps.back(), 0);
    EXPECT_FLOAT_EQ(Content().AnchoredPosition().y, Lowest());
    EXPECT_FLOAT_EQ(Map().scrollRect->VerticalNormalizedPosition(), 1);

    // The pair puts its midpoint 250 units below the middle of the view.
    Map().ScrollTo(*steps[5], *steps[6], 0, {});
    const auto middle = [&](const LTStep& step) {
        return Content().AnchoredPosition().y + Content().GetRect().height +
               step.GetRectTransform().AnchoredPosition().y;
    };
    EXPECT_NEAR((middle(*steps[5]) + middle(*steps[6])) / 2, ViewHeight() / 2 - 250, 0.01);

    // Starts at values that a scroll position does not take, so the last check can pass only if
    // the listener was called.
    Vector2 reported{-1, -1};
    Map().scrollRect->OnValueChanged().AddListener([&](Vector2 position) { reported = position; });
    // The view becomes taller than the map, so Lowest() turns positive. The scroll must stay at 0
    // then, and not move to that value.
    Map().scrollRect->viewport->SetSizeDelta({0, Content().GetRect().height + 500});
    Map().ScrollTo(*steps.back(), 0);
    EXPECT_FLOAT_EQ(Content().AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(reported.y, 0);
}

TEST_F(LevelTreeTest, TheSkyChangesInBandsAndBlendsAtTheStartOfEach) {
    // A band height of 0 cannot be divided by, and a position that is not a number belongs to no
    // band. Both count as the first band.
    EXPECT_EQ(LTBackground::BandIndex(0.5f, 0.0f), 0);  // before the first build
    EXPECT_EQ(LTBackground::BandIndex(std::numeric_limits<float>::quiet_NaN(), 0.3f), 0);

    world.LaunchToHome(5);
    // Level 5 shows fifteen steps, so ChangeBgStep makes a band 5 / 15 = 1/3 high.
    ShowLevel(5);
    LTBackground& sky = *Map().Object().GetComponent<LTBackground>();
    const Color a{1, 0, 0}, b{0, 0, 1}, c{0, 1, 0}, d{1, 1, 1};
    // Each pair is a top and a bottom colour. With two pairs, the third band comes round to the
    // first.
    sky.gradientColors = {{a, c}, {b, d}};
    struct Case {
        float y;
        Color top, bottom;
    };
    const Color halfway = Mathf::Lerp(a, b, 0.5f);
    // 0.35 is 1/60 into the second band and half blended. 0.7 is 1/30 into the third, where the
    // blend from the second is already over. 0.0 starts a band too, but has none before it to
    // blend from.
    for (const Case& k : {Case{0.2f, a, c}, Case{0.35f, halfway, Mathf::Lerp(c, d, 0.5f)}, Case{0.5f, b, d},
                          Case{0.7f, a, c}, Case{0.0f, a, c}}) {
        sky.UpdateBackground(k.y);
        const Color top = sky.gradientBackground->TopColor();
        EXPECT_NEAR(top.r, k.top.r, 1e-4) << k.y;
        EXPECT_NEAR(top.b, k.top.b, 1e-4) << k.y;
        EXPECT_NEAR(sky.gradientBackground->BottomColor().g, k.bottom.g, 1e-4) << k.y;
        EXPECT_EQ(sky.topFogImage->GetColor(), top);
        EXPECT_EQ(sky.starSkyImage->CurrentMaterial()->MainTextureOffset(), Vector2(0, k.y));
    }
}

TEST_F(LevelTreeTest, PicturesNearTheLevelLoadFirstAndEachOnlyOnceWhereARoomStandsTwice) {
    // Ten rooms: past them rooms 5 to 9 come round every five levels.
    world.Launch([](GamePref& pref) {
        pref.LevelIndex = 12;
        pref.IsFirstAppOpen = pref.IsDragTut = pref.IsHintTut = false;
        KeepRooms(10);
    });
    // The clock starts once the map has steps, so the time the launch takes does not count towards
    // the delays.
    ASSERT_TRUE(world.StepUntil([] { return LevelTree::Ins() && !Map().Steps().empty(); }));
    const double start = Time::Time();
    std::map<int, double> shownAfter;
    world.StepUntil([&] {
        for (const LTStep* step : Map().Steps()) {
            // Only the first sighting is recorded; later frames would overwrite it with a later
            // time.
            if (ShownPicture(*step) && !shownAfter.contains(step->Index()))
                shownAfter[step->Index()] = Time::Time() - start;
        }
        return shownAfter.size() == Map().Steps().size();
    });
    struct Case {
        int level;
        double seconds;
    };
    // Up to one level away there is no wait, and from two levels on it is 0.25 seconds for each
    // level of distance: 2 gives 0.5, 4 gives 1.0 and 9 gives 2.25. Level 21 shows the same bare
    // room as level 16, yet still waits out its own delay.
    for (const Case& c :
         {Case{12, 0}, Case{11, 0}, Case{13, 0}, Case{10, 0.5}, Case{14, 0.5}, Case{16, 1.0}, Case{21, 2.25}}) {
        EXPECT_NEAR(shownAfter[c.level], c.seconds, 3 * TestWorld::DefaultDelta) << c.level;
    }
    // Levels 7 to 11 show rooms 7, 8, 9, 5 and 6 finished; levels 12 to 21 show rooms 7, 8, 9, 5 and 6 bare, twice.
    EXPECT_EQ(RoomPictureLoader::LoadCount(), 10);
    for (const LTStep* step : Map().Steps()) {
        // Levels from 10 on have to be wrapped to find their room: 12 gives 7, and 15 gives 5.
        const LevelData& room = *Assets::Ins()->GetLevelData(LevelManager::Ins()->WrapLevelIndex(step->Index()));
        EXPECT_EQ(ShownPicture(*step), step->Index() < 12 ? room.FullSprite : room.EmptySprite) << step->Index();
    }
}

TEST_F(LevelTreeTest, APictureThatLandsLateIsDroppedByAStepThatNowShowsAnotherLevel) {
    world.LaunchToHome(1);
    ShowLevel(2);
    ForgetPictures();
    // The far pictures of level 8 are still waiting when the map is built again around level 4.
    ShowLevel(8);
    // The map now shows levels 0 to 13 where it had 3 to 17, so steps have changed their level
    // while loads for the old one are still due.
    ShowLevel(4);
    // Longer than the longest delay, 2.25 seconds at nine levels away, so the old requests and the
    // new ones have all come due.
    world.StepSeconds(4);
    for (const LTStep* step : Map().Steps()) {
        const LevelData& room = *Assets::Ins()->GetLevelData(step->Index());
        EXPECT_EQ(ShownPicture(*step), step->Index() < 4 ? room.FullSprite : room.EmptySprite) << step->Index();
    }
    EXPECT_THAT(world.Logs().Errors(), IsEmpty());
}

TEST_F(LevelTreeTest, AClearedRoomOpensAtTheFirstTapAndItsPictureFillsInWhenItComes) {
    world.LaunchToHome(8);
    const LTStep& far = *Map().Steps().front();
    ASSERT_EQ(far.Index(), 3);
    // Level 3 is five levels from the current one, which leaves time to scroll there and tap
    // before its picture is loaded.
    ASSERT_GT(LTStep::LoadDelay(far.Index(), 8), 1.0f);
    Map().ScrollTo(far, 0);
    world.Step();
    const LevelData& room = *Assets::Ins()->GetLevelData(3);
    ASSERT_EQ(room.FullSprite, nullptr) << "the tap comes before the picture";
    world.Pointer().Click(far.roomImage->Object());
    EXPECT_EQ(world.StepUntilPopup<PopupLTRoom>().Index(), 3);
    // The step must pick the picture up by itself, without another build of the map.
    EXPECT_TRUE(world.StepUntil([&] { return room.FullSprite && ShownPicture(far) == room.FullSprite; }));
}

TEST_F(LevelTreeTest, TheMapsScrollEndsAboveTheBanner) {
    world.LaunchToHome(1);
    ASSERT_TRUE(world.StepUntil(TestAdverts::IsBannerOnScreen));
    // Gives the layout time to take in the banner before anything is measured.
    world.Step(2);
    // Scrolled down to its end: the ground under the first level.
    Content().SetAnchoredPosition({Content().AnchoredPosition().x, 0});
    world.Step();
    using UILayout::OnScreen;
    const Rect banner = OnScreen(SceneObject::Find("TestBanner")->GetComponentInChildren<Image>()->GetRectTransform());
    // The y of a rect is its lower edge, so the lower edges of the content and of the view both
    // have to meet the top of the banner.
    EXPECT_NEAR(OnScreen(Content()).y, banner.Max().y, 0.5f);
    EXPECT_NEAR(OnScreen(*Map().scrollRect->viewport).y, banner.Max().y, 0.5f);
}

TEST_F(LevelTreeTest, ALevelWithoutContentComesSoonAndTakesNoTaps) {
    world.LaunchToHome(1);
    // The level order ends before the catalogue: positions 12 to 15 have no room.
    GameConf::Ins().LevelConfigArray.LevelConfigs.resize(12);
    ShowLevel(10);
    world.StepSeconds(3);
    // The map shows levels 5 to 19. Those from 16 on wrap round to rooms 5 to 8, which the
    // shortened order still holds, so they are not marked as coming soon.
    for (const LTStep* step : Map().Steps()) {
        const bool isSoon = step->Index() >= 12 && step->Index() <= 15;
        EXPECT_EQ(step->IsComingSoon(), isSoon) << step->Index();
        EXPECT_EQ(step->comingSoonObj->ActiveSelf(), isSoon) << step->Index();
        EXPECT_EQ(step->RoomTransform().Object().ActiveSelf(), !isSoon) << step->Index();
        EXPECT_EQ(step->starObj->ActiveSelf(), !isSoon) << step->Index();
    }
    // The map is not built again, so the step stays as it is. A tap on a cleared level opens its
    // room, so with this index it is the lack of content that keeps the popup shut.
    GamePref::Ins().LevelIndex = 20;  // as if level 13 were cleared
    // The lowest step is level 5, so position 7 holds index 12, the first one without a room.
    const LTStep& soon = *Map().Steps()[7];
    ASSERT_TRUE(soon.IsComingSoon());
    Map().ScrollTo(soon, 0);
    world.Step();
    world.Pointer().Click(*soon.comingSoonObj);
    world.StepSeconds(0.5);
    EXPECT_FALSE(UIManager::Ins()->IsAnyPopupOpen());
}
