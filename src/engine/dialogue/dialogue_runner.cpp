/*
 * Steps through a block by a pointer to it and a line index, with a null block_ meaning idle.
 * runBlock and advance both call finish once no line is left, so between calls line_ is a valid
 * index whenever block_ is set, and currentLine uses it unchecked.
 */
#include "engine/dialogue/dialogue_runner.h"

#include "engine/base/log.h"

namespace engine {

void DialogueRunner::runBlock(std::string_view name) {
    const DialogueBlock* block = flowchart_ ? flowchart_->findBlock(name) : nullptr;
    if (!block) {
        log().warn("dialogue: no block \"{}\" to run", name);
        return;
    }
    running_ = flowchart_;
    block_ = block;
    line_ = 0;
    // A block without lines ends at once, so the end callback can run before runBlock returns.
    if (block_->lines.empty()) finish();
}

std::optional<DialogueLineView> DialogueRunner::currentLine() const {
    if (!block_) return std::nullopt;
    const SayLine& line = block_->lines[line_];
    const std::string_view speaker = cast_ ? cast_->name(line.speaker, languageCode_) : std::string_view(line.speaker);
    return DialogueLineView{speaker, line.text(languageCode_)};
}

void DialogueRunner::advance() {
    if (!block_) return;
    if (++line_ >= block_->lines.size()) finish();
}

void DialogueRunner::finish() {
    // Copied first because the name lives in the block, which resetting running_ may destroy. The
    // state is cleared before the callback, so a block started there is not wiped.
    const std::string name = block_->name;
    block_ = nullptr;
    running_.reset();
    line_ = 0;
    // A copy, so that the callback may run the next block or replace itself.
    if (EndCallback callback = onEnd_) callback(name);
}

void DialogueRunner::setLanguageCode(std::string_view code) {
    if (!isLanguageCode(code)) {
        log().warn("dialogue: unknown language code \"{}\", keeping \"{}\"", code, languageCode_);
        return;
    }
    languageCode_ = code;
}

}  // namespace engine
