#pragma once

#include "support/stage.h"

namespace gloam {

// Logs each step that reaches it as "Object step", then does whatever a test has hung on that step.
class Probe final : public Component {
public:
    Ref<Object> other;
    Ref<Probe> peer;
    Template prefab;
    int number = 0;
    std::string text;
    GLOAM_FIELDS(other, peer, prefab, number, text)

    std::map<std::string, std::function<void()>> on;

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onFixedStep() override { note("fixed"); }
    void onFrame() override { note("frame"); }
    void onAnimate() override { note("animate"); }
    void onLateFrame() override { note("late"); }
    void onGui(Gui&) override { note("gui"); }
    void onTap() override { note("tap"); }
    void onTriggerStay(Object&) override { note("stay"); }
    void onVisible() override { note("visible"); }
    void onInvisible() override { note("invisible"); }

    void note(const std::string& step) {
        log().info(object().name() + " " + step);
        if (const auto action = on.find(step); action != on.end()) action->second();
    }
    // Notes `step` at the end of the wait.
    Routine after(Pause wait, std::string step) {
        co_await wait;
        note(step);
    }
};

// A stage that knows the Probe.
class ProbeTest : public testing::Test, public Stage {
protected:
    using Lines = std::vector<std::string>;

    ProbeTest() { kinds.add<Probe>(); }

    Probe& probe(std::string_view path) { return get<Probe>(path); }

    // What was noted since the last call, if it is one of `steps`.
    Lines noted(const Lines& steps) {
        Lines lines = std::exchange(infos, {});
        std::erase_if(lines, [&](const std::string& line) {
            return std::ranges::count(steps, line.substr(line.find(' ') + 1)) == 0;
        });
        return lines;
    }
    Lines life() { return noted({"create", "enable", "start", "disable", "destroy"}); }
};

}  // namespace gloam
