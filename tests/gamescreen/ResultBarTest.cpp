/*
 * Builds a result bar by hand, without a game scene, and looks at it once in the middle of its
 * animation and once after the end.
 */
#include "gamescreen/popups/ResultBar.h"
#include "scenes/Scenes.h"
#include "support/GameTest.h"

namespace {

using ResultBarTest = EngineTest;

TEST_F(ResultBarTest, EarlierRacesStandAtOnceAndTheLastOneGrowsIn) {
    Instantiate(scenes::BuildSoundManager, Scene::root());
    Object& object = Scene::root().AddChild("bar");
    // The object stays inactive until the bar has its background, stars and template, so nothing
    // that runs on activation can find them unset.
    object.SetActive(false);
    auto& bar = object.Add<ResultBar>();
    bar.barBackground = object.AddChild("barBackground");
    for (Ref<ResultStar>* star : {&bar.star1, &bar.star2, &bar.star3}) {
        *star = object.AddChild("star").Add<ResultStar>();
        (*star)->starOn = (*star)->object().AddChild("starOn");
    }
    bar.barGoldTemplate = [](Object& piece) { piece.SetSizeDelta({200, 30}); };
    object.SetActive(true);

    bar.Show(3, 3, 0, 3, 0.5f);
    // 0.4 seconds lie before the 0.5 passed to Show, so the last piece exists already but still
    // has no width.
    Wait(0.4f);
    ASSERT_EQ(bar.barBackground->childCount(), 2);
    const Object& last = bar.barBackground->ChildAt(1);
    EXPECT_EQ(last.anchoredPosition(), (Vec2{296, -50}));
    EXPECT_EQ(last.localScale().x, 0);
    EXPECT_EQ(bar.star1->starOn->localScale().x, 1);
    EXPECT_EQ(bar.star2->starOn->localScale().x, 0.7f);

    Wait(1.5f);
    EXPECT_FLOAT_EQ(last.localScale().x, 1);
    EXPECT_FLOAT_EQ(bar.star2->starOn->localScale().x, 1);
    EXPECT_FALSE(bar.star3->isOn);
}

}  // namespace
