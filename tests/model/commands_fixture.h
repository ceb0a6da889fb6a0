#pragma once
// A seeded model with a fake port, loaded with or without a calibration, for
// the tests of the simulation commands, with and without their window.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "model/tulvenes.h"
#include "rgb_only.h"

namespace commands_fixture {

constexpr Rgb kBlue = rgb(0, 160, 255), kBlueBorder = rgb(0, 0, 255);
constexpr Rgb kGreen = rgb(0, 170, 50), kGreenBorder = rgb(30, 85, 0);
constexpr Rgb kRed = rgb(255, 0, 0), kBlack = rgb(0, 0, 0);

// Calibration counts: none gives Edge 4 (the row of 5); 100 gives Edge 5 (a row of 7).
const std::optional<std::string> kEdge4 = std::nullopt;
const std::optional<std::string> kEdge5 = std::string("100");

struct Model {
    FakePlatform port;
    Random rnd{20261222};
    Tulvenes t{port, rnd};

    explicit Model(const std::optional<std::string>& calibration) {
        t.world.ApplyCalibration(calibration);
        t.Load();
    }
    void tick(int n = 1) {
        for (int k = 0; k < n; ++k) {
            port.now += 0.02;
            port.sinceStart += 0.02;
            t.tmrRellotge_Timer();
        }
    }
    // Ticks until the condition holds; false when it never does.
    bool tickUntil(const std::function<bool()>& cond, int limit = 3000) {
        for (int k = 0; k < limit; ++k) {
            if (cond()) return true;
            tick();
        }
        return cond();
    }
    // Chooses a menu item the pupil can reach (enabled, under enabled menus).
    void menu(const std::string& name) {
        ASSERT_TRUE(t.menuReachable(name)) << name << " cannot be chosen";
        ASSERT_TRUE(t.onMenu(name)) << name;
    }
    std::vector<int> existing() const {
        std::vector<int> v;
        for (int i = 0; i < t.world.scene.circles.capacity(); ++i)
            if (t.world.scene.circles.exists(i)) v.push_back(i);
        return v;
    }
};

}  // namespace commands_fixture
