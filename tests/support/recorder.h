#pragma once
// A component that writes every lifecycle call into a shared journal, for order tests.
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace testing_support {

std::vector<std::string>& journal();

class Recorder : public engine::Component {
public:
    std::string label;
    engine::Ref<engine::GameObject> other;
    engine::Ref<Recorder> peer;
    int calls = 0;
    engine::AssetRef<engine::Template> spawn;
    void Ping() { journal().push_back(label + ":ping"); ++calls; }
    void Add(int n) { calls += n; }

protected:
    void onWake() override { note("wake"); }
    void onShow() override { note("show"); }
    void onStart() override { note("start"); }
    void onStep() override { note("step"); }
    void onHide() override { note("hide"); }
    void onDestroy() override { note("destroy"); }
    void onShownSoon() override { note("shown soon"); }

private:
    void note(const char* what) { journal().push_back(label + ":" + what); }
};

// Same journal, registered to start earlier than Recorder in order tests.
class EarlyRecorder : public Recorder {};

// Moves its root object to the persistent scene on waking, as a global manager does.
class PersistentRecorder : public Recorder {
protected:
    void onWake() override;
};

}  // namespace testing_support
