#pragma once
// What the frame loop needs from the machine it runs on. One interface, interchangeable backends (headless
// now, a desktop window later); only src/app/ chooses one, game code never sees it.
#include <string>

namespace engine {

class Engine;

class Backend {
public:
    virtual ~Backend() = default;

    // Hands the input gathered since the last frame to the engine. Call before Engine::step.
    virtual void pollInput(Engine& engine) = 0;
    // Real seconds since the previous frame; the backend's clock moves on by that much.
    virtual double nextFrameStep() = 0;
    // Real seconds since start on this backend's clock (virtual for the headless backend).
    virtual double realTime() const = 0;
    // FramePhase::Draw: shows the frame the engine just finished. Call after Engine::step.
    virtual void draw(Engine& engine) = 0;
    // The window was closed, or the game asked to quit.
    virtual bool quitRequested() const = 0;
    virtual void requestQuit() = 0;
    // Writes what the screen shows to a PNG file. False, with the reason in `error`, when it cannot.
    virtual bool captureScreen(const std::string& pngFile, std::string& error) = 0;
};

}  // namespace engine
