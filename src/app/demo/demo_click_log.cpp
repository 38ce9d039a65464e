/*
 * Counts clicks and logs the running total, with the counter and the click method both registered
 * under their names.
 */
#include "app/demo/demo_click_log.h"

#include "engine/base/log.h"
#include "engine/core/registry.h"

namespace app {

void DemoClickLog::Clicked() {
    ++clicks;
    engine::log().info("demo button clicked ({} so far)", clicks);
}

}  // namespace app

using app::DemoClickLog;

ENGINE_REGISTER(DemoClickLog) { type.field("clicks", &DemoClickLog::clicks).method("Clicked", &DemoClickLog::Clicked); }
