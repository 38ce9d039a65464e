/*
 * Draws the buttons and handles their presses in the same pass, once per step, and sends each
 * press to SdkManager. The answers come back through callbacks that only write log lines.
 */
#include "game/services/SdkTest.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/ui/immediate_gui.h"
#include "game/services/SdkManager.h"

namespace {
constexpr const char* kTag = "[SdkTest]";
}

void SdkTest::onStep() {
    engine::ImmediateGui& gui = engine().service<engine::ImmediateGui>();
    SdkManager& services = SdkManager::Instance(engine());
    // The manager outlives this panel, so every callback tests this reference before it touches
    // the component.
    engine::Ref<SdkTest> self(this);
    auto onLoad = [self](ERewardLoadStatus s) {
        if (self) self->OnLoadAd(s);
    };
    if (gui.button({{0, 0}, {300, 200}}, "初始化")) {
        services.InitAd([self] {
            if (self) self->OnInitComplete();
        });
    }
    if (gui.button({{300, 0}, {600, 200}}, "请求广告")) services.RequestRewardAd(onLoad, "");
    // Pressed while an ad from the load button is still loading, this makes that load play when it
    // completes; pressed again during the same load, it is refused and logged as such.
    if (gui.button({{600, 0}, {900, 200}}, "播放广告")) {
        services.RequestAndPlayRewardAd(
            [self] {
                if (self) self->OnSuccess();
            },
            onLoad,
            [self](ERewardInteractionStatus s) {
                if (self) self->OnRewardStatus(s);
            },
            "");
    }
    if (gui.button({{900, 0}, {1200, 200}}, "权限请求")) services.RequestPermission();
}

void SdkTest::OnInitComplete() { engine::log().info("初始化完成"); }
void SdkTest::OnLoadAd(ERewardLoadStatus status) { engine::log().info("{} {}", kTag, statusName(status)); }
void SdkTest::OnSuccess() { engine::log().info("{} onSucess", kTag); }
void SdkTest::OnRewardStatus(ERewardInteractionStatus status) {
    engine::log().info("{} status:{}", kTag, statusName(status));
}

ENGINE_REGISTER(SdkTest) {}
