#pragma once
// A rendering backend. When one is plugged into the engine, Engine::Tick calls Render
// at the end of every frame; the backend reads what the scene holds (cameras, mesh and
// sprite renderers, particle systems, the interface) and draws it. Game code never
// talks to a backend directly.
namespace engine {

class Engine;

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Render(Engine& engine) = 0;
};

}  // namespace engine
