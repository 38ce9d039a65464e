#pragma once
// What game code may ask of the application: quit, frame pacing, keeping the screen awake, the clipboard and
// a screenshot. A service of the engine; the backend reads the requests each frame and carries them out.
#include <string>
#include <utility>

namespace engine {

class Engine;

class Application {
public:
    explicit Application(Engine&) {}

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Frames per second the backend paces to; 0 or less lets it choose (60 on the desktop).
    int targetFrameRate = -1;
    // 0 off, 1 wait for every vertical blank.
    int vSyncCount = 0;
    bool neverSleep = false;

    // The backend replaces the stored text with the system clipboard where it has one.
    void setClipboard(std::string text) { clipboard_ = std::move(text); }
    const std::string& clipboard() const { return clipboard_; }

    // Asks for a PNG of the next presented frame; the backend takes it and clears the request. A relative
    // name lands in the data folder.
    void captureScreenshot(std::string file) { pendingScreenshot_ = std::move(file); }
    std::string takeScreenshotRequest() { return std::exchange(pendingScreenshot_, {}); }

private:
    bool quitRequested_ = false;
    std::string clipboard_;
    std::string pendingScreenshot_;
};

}  // namespace engine
