/*
 * Stops the pop-up's tweens before its pool takes it back.
 */
#include "game/play/CountDownForHitScore.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"

// An expired timer and finishNow both come through here.
void CountDownForHitScore::beforeReturn() { engine().tweens().killTarget(gameObject().handle(), false); }

ENGINE_REGISTER(CountDownForHitScore) { type.base<CountDownToPool>(); }
