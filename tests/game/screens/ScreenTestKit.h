#pragma once
// A phone-sized headless game for the screens' tests: fresh save and preference folders,
// the shipped terms and tables, the dialog framework on its default pipeline with the
// screens' templates, and taps on interface elements as real pointer events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/UserDataFixture.h"
#include "content/screens/HallTemplates.h"
#include "content/screens/LevelEndTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/localization/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigManager.h"
#include "game/data/EventManager.h"
#include "game/platform/AnalyticsUtil.h"
#include "game/ui/DefaultDialogPipeline.h"
#include "game/ui/DialogUtil.h"
#include "game/ui/PlayerTips.h"

namespace screentest {

class ScreensFixture : public testing_support::UserDataFixture {
protected:
    ScreensFixture() {
        engine::Screen::SetSize(540, 960);
        engine.localization().LoadShipped();
        engine.localization().SetCurrentLanguage("English");
        game::content::RegisterHallTemplates(engine.assets());
        game::content::RegisterLevelEndTemplates(engine.assets());
        game::DialogUtil::Destroy();
        game::DialogUtil::Startup(std::make_shared<game::DefaultDialogPipeline>());
        game::EventManager::ResetInstance();
        game::ConfigManager::ResetInstance();
        game::ConfigManager::Instance().Init();
        game::PlayerTips::show() = [this](const std::string& text, double) { tips.push_back(text); };
        game::AnalyticsUtil::EventSender = [this](const std::string& name, const std::string& json) {
            events.push_back(name + " " + json);
        };
    }
    ~ScreensFixture() override {
        game::DialogUtil::Destroy();
        game::DialogUtil::Startup(nullptr);
        game::PlayerTips::show() = nullptr;
        game::AnalyticsUtil::Reset();
        game::EventManager::ResetInstance();
        game::ConfigManager::ResetInstance();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0f / 60.0f);
    }
    // Presses and releases at the centre of the element, then lets the buttons' shared
    // click block run out.
    void Tap(const engine::Component* element) {
        ASSERT_NE(element, nullptr);
        auto* rect = element->gameObject().GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const glm::vec2 at = rect->screenRect().center();
        engine.input().PushPointerDown(at);
        engine.input().PushPointerUp(at);
        Frames(24);
    }
    // Every text shown by the active labels under the object.
    static std::vector<std::string> VisibleTexts(const engine::GameObject& root) {
        std::vector<std::string> out;
        for (engine::Text* t : root.GetComponentsInChildren<engine::Text>())
            if (!t->text().empty()) out.push_back(t->text());
        return out;
    }

    std::vector<std::string> tips, events;
};

}  // namespace screentest
