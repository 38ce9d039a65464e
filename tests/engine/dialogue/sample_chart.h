#pragma once
// A small flowchart shared by the loader and runner tests.
namespace engine::testing {

inline constexpr const char* kSampleChart = R"({
  "blocks": [
    {"name": "StartChat00", "lines": [
      {"speaker": "Girl", "text": {"": "你好", "EN": "Hello", "JP": "こんにちは", "TC": "妳好"}},
      {"speaker": "Cat", "text": {"": "喵", "EN": "Meow"}},
      {"speaker": "", "text": {"": "<color=#13DEFF>…</color>"}}
    ]},
    {"name": "EndChat00", "lines": [
      {"speaker": "Girl", "text": {"": "再见", "JP": "さようなら"}}
    ]},
    {"name": "Empty", "lines": []}
  ]
})";

}  // namespace engine::testing
