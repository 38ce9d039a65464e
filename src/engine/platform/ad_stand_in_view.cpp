/*
 * Builds the ad panel from engine objects and keeps it in step with the host. open() creates the
 * tree while inactive, wires the view and wakes it; onStep() then polls the host for the seconds
 * left and removes the panel once the ad is gone. The host is held weakly, so the panel does not
 * keep it alive.
 */
#include "engine/platform/ad_stand_in_view.h"

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/platform/desktop_host.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr int kOverEverything = 1000;

RectTransform& stretch(GameObject& o) {
    auto& rect = o.addComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return rect;
}

Text& label(GameObject& o, int size, Color color) {
    auto& text = o.addComponent<Text>();
    text.fontSize = size;
    text.alignment = TextAlignment::MiddleCenter;
    text.color = color;
    // The close label lies over its button, so text takes no part in raycasts.
    text.raycastTarget = false;
    return text;
}

}  // namespace

void AdStandInView::open(Engine& engine, std::weak_ptr<DesktopHost> host) {
    GameObject& root = engine.createObject("AdStandIn");
    root.setActive(false);  // built whole before it wakes
    root.addComponent<Canvas>().sortingOrder = kOverEverything;
    GameObject& cover = engine.createObject("Cover", &root);
    stretch(cover);
    cover.addComponent<Image>().color = {0.10f, 0.09f, 0.16f, 0.94f};

    GameObject& caption = engine.createObject("Caption", &root);
    stretch(caption);
    Text& captionText = label(caption, 40, {1, 1, 1, 1});

    GameObject& close = engine.createObject("Close", &root);
    auto& closeRect = close.addComponent<RectTransform>();
    closeRect.anchorMin = closeRect.anchorMax = {1, 1};
    closeRect.pivot = {1, 1};
    closeRect.sizeDelta = {200, 80};
    closeRect.setAnchoredPosition({-24, -24});
    close.addComponent<Image>().color = {0.95f, 0.97f, 1, 1};
    GameObject& closeLabel = engine.createObject("Label", &close);
    stretch(closeLabel);
    label(closeLabel, 32, {0.23f, 0.18f, 0.29f, 1}).setText("Close");
    // Hidden until onStep() sees zero seconds left.
    close.setActive(false);

    auto& view = root.addComponent<AdStandInView>();
    view.host_ = std::move(host);
    view.caption_ = Ref<Text>(&captionText);
    view.close_ = Ref<GameObject>(&close);
    // The handler is given by name, the same one registered at the end, so the two must change
    // together.
    close.addComponent<Button>().onClick.add(view, "Close");
    engine.markPersistent(root);
    root.setActive(true);
    // Fills the caption at once instead of at the next step. If the ad has already ended this
    // destroys the root, so nothing here may use the view afterwards.
    view.onStep();
}

void AdStandInView::onStep() {
    auto host = host_.lock();
    // Covers a host that is gone as well as an ad that ended without this panel's button.
    if (!host || !host->adShowing()) {
        engine().destroy(gameObject());
        return;
    }
    const int left = host->adSecondsLeft();
    if (caption_)
        caption_->setText(left > 0 ? "Rewarded video (desktop stand-in)<br>" + std::to_string(left) + " s"
                                   : std::string("Rewarded video (desktop stand-in)<br>reward earned"));
    if (close_ && left == 0) close_->setActive(true);
}

void AdStandInView::Close() {
    if (auto host = host_.lock()) host->closeAd();
    engine().destroy(gameObject());
}

ENGINE_REGISTER(AdStandInView) { type.method("Close", &AdStandInView::Close); }

}  // namespace engine
