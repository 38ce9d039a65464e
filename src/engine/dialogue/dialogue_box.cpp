#include "engine/dialogue/dialogue_box.h"

#include "engine/core/assets.h"
#include "engine/core/codecs.h"
#include "engine/core/log.h"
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
    runner_.setFlowchart(std::make_shared<const Flowchart>(std::move(*chart)));
}

void DialogueBox::runBlock(std::string_view name) {
    runner_.runBlock(name);
    showLine();
}

void DialogueBox::advance() {
    runner_.advance();
    showLine();
}

void DialogueBox::onPointerClick(const PointerEventData&) { advance(); }

void DialogueBox::showLine() {
    const auto line = runner_.currentLine();
    if (box) box->setActive(line.has_value());
    if (!label) return;
    if (!line) {
        label->setText("");
    } else if (line->speaker.empty()) {
        label->setText(std::string(line->text));
    } else {
        label->setText(std::string(line->speaker) + ": " + std::string(line->text));
    }
}

void DialogueBox::describe(TypeBuilder<DialogueBox>& type) {
    type.field("flowchart", &DialogueBox::flowchart)
        .field("label", &DialogueBox::label)
        .field("box", &DialogueBox::box)
        .method("Advance", &DialogueBox::advance);
}

}  // namespace engine

using engine::DialogueBox;

ENGINE_REGISTER(DialogueBox) { DialogueBox::describe(type); }
