/*
 * Ties a DialogueRunner to the scene's labels. Waking loads the flowchart and then the cast into
 * the runner; runBlock and advance move the runner first and then call showLine, which redraws
 * from whatever line is current by then. Setting the language code only passes it on, so the
 * labels change at the next showLine.
 */
#include "engine/dialogue/dialogue_box.h"

#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "engine/core/object.h"

namespace engine {

void DialogueBox::onWake() {
    if (flowchart.empty()) return;
    std::string error;
    auto chart = Flowchart::load(Assets::fullPath(flowchart), error);
    if (!chart) {
        log().error("DialogueBox: {}", error);
        return;
    }
    // Set before the cast is read, so a faulty cast file costs the shown names but not the
    // dialogue.
    runner_.setFlowchart(std::make_shared<const Flowchart>(std::move(*chart)));
    auto cast = Cast::load(Assets::fullPath(Cast::kFile), error);
    if (!cast) {
        log().error("DialogueBox: {}; the speakers show as the lines write them", error);
        return;
    }
    runner_.setCast(std::make_shared<const Cast>(std::move(*cast)));
}

void DialogueBox::runBlock(std::string_view name) {
    runner_.runBlock(name);
    showLine();
}

void DialogueBox::advance() {
    // The end callback runs inside this call, so if it starts another block, showLine already
    // shows that block's first line.
    runner_.advance();
    showLine();
}

void DialogueBox::onPointerClick(const PointerEventData&) { advance(); }

void DialogueBox::showLine() {
    const auto line = runner_.currentLine();
    if (box) box->setActive(line.has_value());
    const std::string speaker(line ? line->speaker : std::string_view{});
    const std::string text(line ? line->text : std::string_view{});
    if (nameLabel) nameLabel->setText(speaker);
    if (!label) return;
    // Without a name label, speaker "Guide" and text "Hello" give "Guide: Hello"; an empty speaker
    // leaves out the colon too.
    label->setText(nameLabel || speaker.empty() ? text : speaker + ": " + text);
}

void DialogueBox::describe(TypeBuilder<DialogueBox>& type) {
    type.field("flowchart", &DialogueBox::flowchart)
        .field("label", &DialogueBox::label)
        .field("nameLabel", &DialogueBox::nameLabel)
        .field("box", &DialogueBox::box)
        .method("Advance", &DialogueBox::advance);
}

}  // namespace engine

using engine::DialogueBox;

ENGINE_REGISTER(DialogueBox) { DialogueBox::describe(type); }
