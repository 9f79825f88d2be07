#pragma once
// The screens the benchmarks share: each is made on its first use and kept
// until DropScreens(), which main() calls while the application still
// stands. A widget must not outlive the application, as a screen kept in a
// function's static would: that is destroyed after main() returns.

#include <functional>
#include <memory>

namespace bench {

// Has DropScreens() run `drop`, the later given first.
void AtDropScreens(std::function<void()> drop);
void DropScreens();

template <typename Screen>
Screen& SharedScreen() {
  static std::unique_ptr<Screen> screen;
  if (!screen) {
    screen = std::make_unique<Screen>();
    AtDropScreens([] { screen.reset(); });
  }
  return *screen;
}

}  // namespace bench
