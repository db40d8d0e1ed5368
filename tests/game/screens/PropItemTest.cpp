/*
 * Checks a single prop button and the dark overlay without starting a battle. Each button is
 * assembled by hand on a bare canvas, while its price and unlock level come from the real config.
 * Tests set the user data first, because the button works out its state from level, owned count
 * and coins, then run frames and read the groups, labels and pointer hands. The overlay test
 * instead instantiates its registered template and follows the fade.
 */
#include <gtest/gtest.h>

#include "ScreenTestKit.h"
#include "content/screens/GuideTemplates.h"
#include "content/screens/PropBarTemplates.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/battle_screens/UIPropItem.h"
#include "game/board/BlackMask.h"
#include "game/board/HandleView.h"
#include "game/assets/AssetLoadPipeline.h"
#include "game/assets/InstInstance.h"
#include "game/ui/LocalizedLabel.h"

using namespace game;

namespace {

class PropItemTest : public screentest::ScreensFixture {
protected:
    PropItemTest() {
        // The templates are registered before a test builds anything; the mask test loads
        // "BlackMask" by name from this registry.
        content::RegisterGuideTemplates(engine.assets());
        content::RegisterPropBarTemplates(engine.assets());
        // Paired with the Shutdown in the destructor, so the instance does not outlive the test
        // that set it up.
        InstInstance::Init(-1, std::make_shared<AssetLoadPipeline>());
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    }
    ~PropItemTest() override { InstInstance::Shutdown(); }

    // A button with every group of the template, for `type`.
    UIPropItem* MakeItem(PropType type) {
        auto* go = engine::GameObject::Create("Prop", &canvas->transform());
        go->AddComponent<engine::Image>();
        auto child = [&](const char* name) { return engine::GameObject::Create(name, &go->transform()); };
        auto* item = go->AddComponent<UIPropItem>();
        item->propType = type;
        engine::GameObject* lock = child("Lock");
        auto* label = engine::GameObject::Create("LockText", &lock->transform())->AddComponent<LocalizedLabel>();
        // The label fills the unlock level into this text: the state test expects "Level "
        // followed by the number.
        label->keys = {"BattleUI/LevelTips"};
        item->lockTran = engine::Ref<engine::GameObject>(lock);
        item->unlockConditionText = engine::Ref<LocalizedLabel>(label);
        item->propImg = engine::Ref<engine::Image>(child("Img")->AddComponent<engine::Image>());
        engine::GameObject* buy = child("Buy");
        item->buyTran = engine::Ref<engine::GameObject>(buy);
        item->costText = engine::Ref<engine::Text>(engine::GameObject::Create("Cost", &buy->transform())->AddComponent<engine::Text>());
        engine::GameObject* own = child("Own");
        item->ownTran = engine::Ref<engine::GameObject>(own);
        item->ownText = engine::Ref<engine::Text>(engine::GameObject::Create("Own", &own->transform())->AddComponent<engine::Text>());
        // The greyed picture is the button's own background image, not the prop picture in "Img".
        item->grayImage = engine::Ref<engine::Image>(go->GetComponent<engine::Image>());
        return item;
    }
    // The order is own, lock, buy, picture, and has to stay the same as in the groups of the case
    // table.
    static std::vector<bool> Groups(UIPropItem* i) {
        return {i->ownTran->activeSelf(), i->lockTran->activeSelf(), i->buyTran->activeSelf(), i->propImg->gameObject().activeSelf()};
    }
    // Counts hands anywhere below the button, so a duplicate shows up as 2.
    size_t Hands(UIPropItem* i) { return i->gameObject().GetComponentsInChildren<HandleView>().size(); }

    engine::Canvas* canvas = nullptr;
};

TEST_F(PropItemTest, StatesFollowLevelOwnedCountAndCoins) {
    struct Case {
        int level, owned, coins;
        PropState state;
        std::vector<bool> groups;  // own, lock, buy, picture
        const char* shown;         // the label that carries the number
    };
    const PropConfigData* hammer = ConfigManager::Instance().GetPropData(PropType::OneRemove);
    ASSERT_NE(hammer, nullptr);
    // Taken from the config, so retuning the hammer does not break the cases.
    const int unlock = hammer->UnlockLevel, price = hammer->Coin;
    // The locked case uses the level before the unlock, which has to be at least 1.
    ASSERT_GT(unlock, 1);
    // These strings must outlive the table, whose rows keep only pointers to their characters.
    const std::string lockText = "Level " + std::to_string(unlock), priceText = std::to_string(price);
    // Each row isolates one rule: the level locks the button even with ten times the price in
    // hand, one coin short makes it unusable, the exact price is enough, and owned props need no
    // coins.
    const Case cases[] = {
        {unlock - 1, 0, price * 10, PropState::Lock, {false, true, false, false}, lockText.c_str()},
        {unlock, 0, price - 1, PropState::Unusable, {false, false, true, true}, priceText.c_str()},
        {unlock, 0, price, PropState::Usable, {false, false, true, true}, priceText.c_str()},
        {unlock, 2, 0, PropState::Usable, {true, false, false, true}, "2"},
    };
    for (const Case& c : cases) {
        UserData& user = UserDataManager::UserData();
        user.CurLevel = c.level;
        user.CoinNum = c.coins;
        user.HammerProp = c.owned;
        // Marks the hammer as already introduced, which keeps the first-time pointer out of these
        // cases.
        user.IsHammerUnlock = true;
        UIPropItem* item = MakeItem(PropType::OneRemove);
        Frames(1);
        EXPECT_EQ(item->propState, c.state) << c.level << "/" << c.owned << "/" << c.coins;
        EXPECT_EQ(Groups(item), c.groups) << c.level << "/" << c.owned << "/" << c.coins;
        // The number sits in a different label for each state: the lock text when locked, else the
        // owned count if there is one, else the price.
        const std::string shown = c.state == PropState::Lock ? item->unlockConditionText->text()
                                  : c.owned                  ? item->ownText->text()
                                                             : item->costText->text();
        EXPECT_EQ(shown, c.shown);
        item->SetGray();
        // Greying goes by coins alone: the last row owns two hammers and is usable, yet with 0
        // coins its image turns grey.
        EXPECT_EQ(item->grayImage->color(), c.coins < price ? glm::vec4(0.5f, 0.5f, 0.5f, 1) : glm::vec4(1.0f));
        // Removes this row's button, with a frame to let it go, before the next one is built under
        // the same canvas.
        engine::Destroy(&item->gameObject());
        Frames(1);
    }
}

TEST_F(PropItemTest, TheFirstUsableHammerGetsAPointerThatItsFirstPressCloses) {
    UserData& user = UserDataManager::UserData();
    // Exactly the unlock level, with the hammer's first-time flag left unset: the conditions for
    // introducing it.
    user.CurLevel = ConfigManager::Instance().GetPropData(PropType::OneRemove)->UnlockLevel;
    user.CoinNum = 5000;
    UIPropItem* hammer = MakeItem(PropType::OneRemove);
    UIPropItem* refresh = MakeItem(PropType::Refresh);
    Frames(3);
    ASSERT_EQ(Hands(hammer), 1u);
    EXPECT_EQ(Hands(refresh), 0u);  // only the hammer and the rocket are introduced
    HandleView* hand = hammer->gameObject().GetComponentsInChildren<HandleView>()[0];
    Frames(15);  // a quarter second of bobbing
    EXPECT_GT(hand->GetComponent<engine::RectTransform>()->anchoredPosition().y, 10.0f);

    hammer->ChangeState();  // already usable: no second pointer
    Frames(2);
    EXPECT_EQ(Hands(hammer), 1u);

    hammer->CloseHandle();
    Frames(2);
    // The flag records that the introduction is over, in the user data rather than in the button.
    EXPECT_TRUE(user.IsHammerUnlock);
    EXPECT_EQ(Hands(hammer), 0u);
    EXPECT_FALSE(hammer->closeHandle);
}

// Coins change while the new hammer is still out of reach: every change recomputes the
// button, and the button keeps pointing with the one hand it has.
TEST_F(PropItemTest, AnUnaffordableNewHammerKeepsOneHandHoweverOftenItIsRecomputed) {
    UserData& user = UserDataManager::UserData();
    user.CurLevel = ConfigManager::Instance().GetPropData(PropType::OneRemove)->UnlockLevel;
    // No coins and none owned make the hammer unusable, and it is still introduced with a hand.
    user.CoinNum = 0;
    user.HammerProp = 0;
    UIPropItem* hammer = MakeItem(PropType::OneRemove);
    hammer->ChangeState();  // twice before its first frame: the first hand is still being made
    Frames(3);
    ASSERT_EQ(hammer->propState, PropState::Unusable);
    EXPECT_EQ(Hands(hammer), 1u);
    // Two frames after each change give a surplus hand time to appear before the count.
    for (int change = 0; change < 3; ++change) {
        hammer->ChangeState();
        Frames(2);
    }
    EXPECT_EQ(Hands(hammer), 1u);

    hammer->CloseHandle();
    Frames(2);
    EXPECT_EQ(Hands(hammer), 0u);
    EXPECT_TRUE(user.IsHammerUnlock);
}

TEST_F(PropItemTest, MaskFadesItsOverlayInAndShowsTheDeskPieceOnlyForProps) {
    auto tmpl = engine.assets().Load<engine::ObjectTemplate>("BlackMask");
    ASSERT_NE(tmpl, nullptr);
    auto* mask = tmpl->Instantiate()->GetComponent<BlackMask>();
    // Taken before the first show, since showing lowers the alpha; every later value is measured
    // against it.
    const glm::vec4 full = mask->spriteRenderer[0]->color();
    mask->show(MaskType::Guide);
    EXPECT_FALSE(mask->spriteRenderer[1]->gameObject().activeSelf());
    // The fade starts 0.5 below the full alpha and climbs back to it within the 40 frames.
    EXPECT_NEAR(mask->spriteRenderer[0]->color().w, full.w - 0.5f, 1e-4);
    Frames(40);
    EXPECT_NEAR(mask->spriteRenderer[0]->color().w, full.w, 1e-4);
    // For a guide the desk piece is left out of the fade: it is hidden and still 0.5 below full
    // after the overlay has finished.
    EXPECT_NEAR(mask->spriteRenderer[1]->color().w, full.w - 0.5f, 1e-4);
    mask->Close();
    EXPECT_FALSE(mask->gameObject().activeSelf());
    mask->show(MaskType::PropMask);
    EXPECT_TRUE(mask->spriteRenderer[1]->gameObject().activeSelf());
    // Were the original colour taken again from an already lowered one, each reopening could end
    // fainter than the last.
    EXPECT_EQ(mask->originalColor, full);  // kept from the first show
}

}  // namespace
