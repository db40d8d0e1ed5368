#pragma once
// The static front of the instantiation library. Init (once at start-up) creates the
// Instantiator with its load pipeline and a persistent, invisible object
// "InstInstance" whose driver works off the request queue every frame; every other
// call forwards to the Instantiator. Shutdown drops it (tests, engine teardown).
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "game/assets/Instantiator.h"

namespace game {

class InstInstance {
public:
    static void Init(int peakLoad, std::shared_ptr<LoadPipeline> lp);
    static void Shutdown();
    static bool IsReady() { return instance != nullptr; }

    static void RegisterLoadedEvent(Instantiator::LoadedHandler handler);
    static void SetLoadingMaxUpdateTimeSlice(float seconds);
    static void SetPopMaxUpdateTimeSlice(float seconds);

    static engine::Task<bool> Preload(std::vector<std::string> addresses, engine::CancellationToken token = {});

    template <class T>
    static engine::Task<std::vector<engine::Ref<T>>> Instantiate(std::vector<std::string> addresses) {
        return Get().Instantiate<T>(std::move(addresses));
    }
    template <class T>
    static engine::Task<engine::Ref<T>> Instantiate(std::string address) {
        return Get().Instantiate<T>(std::move(address));
    }
    template <class T>
    static engine::Task<engine::Ref<T>> Instantiate(std::string address, glm::vec3 position) {
        return Get().Instantiate<T>(std::move(address), position);
    }
    template <class T>
    static engine::Task<engine::Ref<T>> Instantiate(std::string address, engine::Transform* parent) {
        return Get().Instantiate<T>(std::move(address), glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    }
    template <class T>
    static engine::Task<engine::Ref<T>> Instantiate(std::string address, glm::vec3 position, glm::quat rotation) {
        return Get().Instantiate<T>(std::move(address), position, rotation);
    }
    template <class T>
    static engine::Task<engine::Ref<T>> Instantiate(std::string address, glm::vec3 position, engine::Transform* parent) {
        return Get().Instantiate<T>(std::move(address), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    }
    // The position is a world position also under a parent.
    template <class T>
    static engine::Task<engine::Ref<T>> Instantiate(std::string address, glm::vec3 position, glm::quat rotation,
                                                    engine::Transform* parent) {
        return Get().Instantiate<T>(std::move(address), position, rotation, parent);
    }

    static void Recycle(engine::Object* asset);
    template <class Range>
        requires std::ranges::range<Range>
    static void Recycle(const Range& assets) {
        Get().RecycleAll(assets);
    }
    static void Close();

    // The Instantiator; throws when Init has not run.
    static Instantiator& Get();

    static std::unique_ptr<Instantiator> instance;
};

}  // namespace game
