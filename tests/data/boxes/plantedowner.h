#pragma once
// Planted for the box check's own test (tests/platform/boxcheckcatches.sh): never built. A dialog
// class only declared here, before a function of no class: its show() is a function it was given.

#include <functional>

class PlantedDialog;

inline void runLater(const std::function<void()>& show) {
    show();
}
