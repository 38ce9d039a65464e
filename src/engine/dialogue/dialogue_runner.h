#pragma once
// Runs one block of a flowchart at a time, line by line; the dialogue box shows the current line and a
// tap calls advance(). The language code picks each line's text when it is read, so a change needs no
// refresh and shows from the next read on.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/dialogue/flowchart.h"

namespace engine {

struct DialogueLineView {
    std::string_view speaker;  // the speaker's shown name, both in the current language code
    std::string_view text;
};

class DialogueRunner {
public:
    using EndCallback = std::function<void(const std::string& blockName)>;

    // A block already running goes on with the flowchart it started from.
    void setFlowchart(std::shared_ptr<const Flowchart> flowchart) { flowchart_ = std::move(flowchart); }
    bool hasBlock(std::string_view name) const { return flowchart_ && flowchart_->hasBlock(name); }
    // The named block's lines; 0 when the flowchart lacks the block.
    std::size_t lineCount(std::string_view name) const {
        const DialogueBlock* block = flowchart_ ? flowchart_->findBlock(name) : nullptr;
        return block ? block->lines.size() : 0;
    }
    // Gives the speakers their shown names; without a cast they show as the lines write them.
    void setCast(std::shared_ptr<const Cast> cast) { cast_ = std::move(cast); }

    // Starts `name` at its first line, in place of any running block (which then does not report an end).
    // A block the flowchart lacks is logged and changes nothing.
    void runBlock(std::string_view name);
    bool isRunning() const { return block_ != nullptr; }
    std::optional<DialogueLineView> currentLine() const;
    // Next line; past the last one the block ends and the end callback runs. Does nothing when idle.
    void advance();
    void setEndCallback(EndCallback callback) { onEnd_ = std::move(callback); }

    // One of languageCodes(); any other is logged and ignored.
    void setLanguageCode(std::string_view code);
    const std::string& languageCode() const { return languageCode_; }

private:
    void finish();

    std::shared_ptr<const Flowchart> flowchart_;
    std::shared_ptr<const Flowchart> running_;  // keeps block_ alive
    std::shared_ptr<const Cast> cast_;
    const DialogueBlock* block_ = nullptr;
    size_t line_ = 0;
    std::string languageCode_;
    EndCallback onEnd_;
};

}  // namespace engine
