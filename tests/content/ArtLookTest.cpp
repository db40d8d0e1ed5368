// The looks players rely on: kinds told apart by shape alone, figures standing inside
// their trays as the battle camera sees them.
#include <gtest/gtest.h>

#include <vector>

#include "content/screens/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/data/DrinkType.h"
#include "game/board/Tray.h"
#include "game/ui/CameraManager.h"

namespace game::content {
namespace {

// Where a kind icon is opaque: its silhouette, with the colour thrown away.
std::vector<bool> Silhouette(int kind) {
    const engine::Texture& t = *style::KindIconSprite(kind)->texture();
    std::vector<bool> mask;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) mask.push_back(t.GetPixel(x, y).a > 127);
    return mask;
}

TEST(KindIcons, EveryTwoKindsDifferInShapeNotOnlyInColour) {
    std::vector<std::vector<bool>> masks;
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 101, 102, 103}) masks.push_back(Silhouette(kind));
    for (size_t a = 0; a < masks.size(); ++a)
        for (size_t b = a + 1; b < masks.size(); ++b) {
            size_t differ = 0;
            for (size_t i = 0; i < masks[a].size(); ++i) differ += masks[a][i] != masks[b][i];
            // At least 4% of the picture (about 650 of 16384 pixels): an ear, a beak or a trunk.
            EXPECT_GT(differ, masks[a].size() / 25) << "icons " << a << " and " << b << " share their outline";
        }
}

TEST(TraySlots, TheFirstRowIsTheOneNearestTheBattleCamera) {
    engine::Engine e;
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    auto* cameras = cam->AddComponent<CameraManager>();
    cameras->mainCamera = cam->AddComponent<engine::Camera>();
    cameras->SetBattleCamera();
    const glm::vec3 eye = cam->transform().position();
    // A tray of three fills the first row; standing nearest the camera, the figures are
    // seen inside the tray instead of over its far rim.
    for (size_t front = 0; front < 3; ++front)
        EXPECT_LT(glm::distance(eye, Tray::DrinkPos[front]), glm::distance(eye, Tray::DrinkPos[front + 3])) << front;
}

}  // namespace
}  // namespace game::content
