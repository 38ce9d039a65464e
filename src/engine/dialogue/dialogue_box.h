#pragma once
// A scene's dialogue: owns a runner over a flowchart file and the game's cast (Cast::kFile), shows the
// current say line in a text label and goes to the next line when its box is tapped. The optional `box`
// object (the picture behind the label) is shown only while a line is up, so an idle dialogue neither
// covers the screen nor catches taps.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "engine/dialogue/dialogue_runner.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

namespace engine {

template <class T>
class TypeBuilder;

class DialogueBox : public Component, public PointerClickHandler {
public:
    std::string flowchart;  // resource path of the flowchart file
    Ref<Text> label;        // the current line's text; empty when idle
    Ref<Text> nameLabel;    // the speaker's name (a name tab); without one the label shows "speaker: text"
    Ref<GameObject> box;    // shown while a line is up, hidden when idle; may be left empty

    bool hasBlock(std::string_view name) const { return runner_.hasBlock(name); }
    void runBlock(std::string_view name);
    void setLanguageCode(std::string_view code) { runner_.setLanguageCode(code); }
    void advance();
    DialogueRunner& runner() { return runner_; }

    void onPointerClick(const PointerEventData& e) override;
    static void describe(TypeBuilder<DialogueBox>& type);

protected:
    void onWake() override;

private:
    void showLine();
    DialogueRunner runner_;
};

}  // namespace engine
