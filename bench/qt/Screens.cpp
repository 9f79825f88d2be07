/*
 * Keeps registered drop callbacks in a stack; DropScreens runs them newest first, each once, until
 * none remain, including any added meanwhile.
 */
#include "Screens.h"

#include <utility>
#include <vector>

namespace bench {

namespace {
std::vector<std::function<void()>> drops;
}  // namespace

void AtDropScreens(std::function<void()> drop) { drops.push_back(std::move(drop)); }

void DropScreens() {
  while (!drops.empty()) {
    const std::function<void()> drop = std::move(drops.back());
    drops.pop_back();
    drop();
  }
}

}  // namespace bench
