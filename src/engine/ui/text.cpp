/*
 * Stores a label's text and parses its tags lazily: setText only raises the revision, and the next
 * richText call parses when its own revision differs.
 */
#include "engine/ui/text.h"

#include "engine/core/registry.h"

namespace engine {

const RichText& Text::richText() const {
    // The two revisions start at 1 and 0, so the first call parses even a text that never went
    // through setText.
    if (parsedRevision_ != revision_) {
        parsed_ = parseRichText(text_);
        parsedRevision_ = revision_;
    }
    return parsed_;
}

void Text::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    ++revision_;
}

void Text::describe(TypeBuilder<Text>& type) {
    type.base<Graphic>()
        .field("text", &Text::text_)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("wrap", &Text::wrap)
        .field("shrinkToFit", &Text::shrinkToFit)
        .field("minFontSize", &Text::minFontSize)
        .method("SetText", &Text::setText);
}

}  // namespace engine

using engine::Text;

ENGINE_REGISTER(Text) { Text::describe(type); }
