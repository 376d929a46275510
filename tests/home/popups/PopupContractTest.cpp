#include "home/popups/PopupDropBox.h"
#include "home/popups/PopupLose.h"
#include "home/popups/PopupMoreHint.h"
#include "home/popups/PopupPremium.h"
#include "home/popups/PopupRevive.h"
#include "home/popups/PopupTicket.h"
#include "home/popups/PopupWin.h"
#include "tests/home/popups/PopupsInGame.h"

namespace {

using PopupContract = PopupsInGame;

bool TakesPresses(const Popup& popup) {
    return std::ranges::any_of(popup.Object().GetComponentsInChildren<Button>(), &Button::IsInteractable);
}

TEST_F(PopupContract, EveryPopupIsCountedUntilItsCloseEndsAndComesBackWhole) {
    Start(3);
    UIManager& ui = *UIManager::Ins();
    for (const std::type_info* type :
         {&typeid(PopupTicket), &typeid(PopupPremium), &typeid(PopupWin), &typeid(PopupRevive), &typeid(PopupLose),
          &typeid(PopupMoreHint), &typeid(PopupDropBox)}) {
        for (const char* opening : {"first", "second"}) {
            Popup& popup = *ui.Open(*type);
            SCOPED_TRACE(popup.Object().Name() + ", " + opening + " opening");
            EXPECT_TRUE(ui.IsAnyPopupOpen());
            world.Step(2);
            EXPECT_FALSE(TakesPresses(popup));
            world.StepSeconds(1.5);
            EXPECT_TRUE(TakesPresses(popup));
            for (const CanvasGroup* group : popup.Object().GetComponentsInChildren<CanvasGroup>()) {
                if (group->Object().Name() != "Box") continue;
                EXPECT_EQ(group->Alpha(), 1);
                EXPECT_FLOAT_EQ(group->GetTransform().LocalScale().x, 1);
            }

            popup.Close();
            world.Step(2);
            EXPECT_TRUE(ui.IsAnyPopupOpen());
            EXPECT_FALSE(TakesPresses(popup));
            EXPECT_EQ(ui.Open(*type), &popup);
            StepUntilClosed(popup);
            EXPECT_FALSE(ui.IsAnyPopupOpen());
        }
    }
}

TEST_F(PopupContract, PremiumRunsOnlyTheChosenActionOnceAndAfterItsCloseAnimation) {
    Start(3, [](GamePref& pref) { pref.TicketCount = 1; });
    std::string ran;
    for (const std::string button : {"ButtonSkip", "ButtonGetAd"}) {
        ran.clear();
        UIManager::Ins()->Open<PopupPremium>()->OnGet([&] { ran += "ButtonGetAd"; }).OnSkip([&] {
            ran += "ButtonSkip";
        });
        const auto& popup = world.StepUntilPopup<PopupPremium>();
        Press(popup, button);
        EXPECT_EQ(ran, "");
        StepUntilClosed(popup);
        EXPECT_EQ(ran, button);

        UIManager::Ins()->Open<PopupPremium>();
        world.StepUntilPopup<PopupPremium>().Close();
        StepUntilClosed(popup);
        EXPECT_EQ(ran, button);
    }
}

}  // namespace
