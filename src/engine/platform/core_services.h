#pragma once
// The services every running engine has, made together before the first frame so that they are read in
// one list; everything else is made on first use through Engine::service.

namespace engine {

class Engine;

void makeCoreServices(Engine& engine);

}  // namespace engine
