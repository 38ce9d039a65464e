#pragma once
// The states an animator plays, read from a JSON file:
//   {"parameters": {"hidden": 0},                      integer parameters and their starting values
//    "defaultState": "show",                           optional; else the first state
//    "states": [{"name": "show", "length": 1.0,        seconds; optional, else the last key or event time
//                "loop": false, "speed": 1,
//                "tracks": [{"target": "Child/Leaf",   optional; "" or absent: the animator's own object
//                            "property": "position",   position | scale | color | sprite | active
//                            "keys": [[0, [0, 0]], [0.5, [0, 1]]]}],
//                "events": [{"time": 1.0, "method": "HiddenThisDog", "arg": 2}],   "arg" optional
//                "transitions": [{"to": "hide", "exitTime": 0.9,                   exitTime optional
//                                 "conditions": [{"parameter": "hidden", "is": "equal", "value": 1}]}]}]}
// Position and scale are local, [x, y] or [x, y, z], interpolated linearly; so are colours ([r, g, b, a] or
// "#RRGGBB"). Sprites (resource paths) and the active flag (true/false) hold each key until the next one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/asset_ref.h"
#include "engine/base/math.h"
#include "engine/core/registry.h"

namespace engine {

enum class AnimProperty { Position, Scale, Color, Sprite, Active };

struct AnimKey {
    float time = 0;
    Vec3 vector;
    Color color;
    std::string sprite;
    bool active = true;
};

struct AnimTrack {
    std::string target;
    AnimProperty property = AnimProperty::Position;
    std::vector<AnimKey> keys;  // by time
};

struct AnimEvent {
    float time = 0;
    std::string method;
    MethodArg arg;
};

enum class ConditionOp { Equal, Greater, Less };

struct AnimCondition {
    std::string parameter;
    ConditionOp op = ConditionOp::Equal;
    int value = 0;
};

struct AnimTransition {
    int to = 0;
    std::vector<AnimCondition> conditions;
    float exitTime = -1;  // normalized time from which the transition may fire; < 0: any time
};

struct AnimState {
    std::string name;
    float length = 0;
    bool loop = false;
    float speed = 1;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;  // by time
    std::vector<AnimTransition> transitions;
};

struct AnimatorController {
    std::string path;
    std::vector<AnimState> states;
    std::vector<std::pair<std::string, int>> parameters;
    int defaultState = 0;

    // -1 when there is no such state.
    int findState(std::string_view name) const;
};

// Throws LoadError naming the file and the place of a fault.
std::shared_ptr<AnimatorController> loadAnimatorControllerFile(const std::string& resourcePath);

}  // namespace engine
