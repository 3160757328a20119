// Storms of input: far more presses than frames, from a mouse or a touch screen and from the keyboard, in
// every scene. However much of a storm is still waiting, the game must answer the click that ends it within
// two frames, and hold nothing down once everything has been lifted.
#include "app/all_kinds.h"
#include "core/language/rules.h"
#include "fuzz/campaigns.h"
#include "harness/headless_game.h"

namespace gloam::fuzz {
namespace {

using What = InputEvent::What;

// As the window reports them: the mouse is finger 0, with hovers between its presses; touches are 1 to 3.
constexpr int kMouse = 0;
constexpr int kTouches = 3;
constexpr std::array kKeys = {Key::Escape, Key::Left, Key::Right, Key::Space, Key::Return, Key::A};
constexpr std::array kButtons = {Button::Secondary, Button::Middle};
constexpr std::array kTongues = {Tongue::Persian, Tongue::English, Tongue::Chinese};
// Two frames to press, and the next to release.
constexpr int kPromptPress = 2;

class Storm {
public:
    Storm(Pack& pack, const std::vector<std::string_view>& scenes, std::uint32_t seed)
        : game_(pack), seed_(seed) {
        chance_.seed(seed);
        scene_ = chance_.pick(scenes);
        mouse_ = chance_.whole(0, 2) == 0;
        nowTrying(name());
        world().random().seed(seed);
        LanguagePreference::set(game_.preferences, chance_.pick(kTongues));
        world().enterScene(scene_);
        game_.frames(chance_.whole(1, 60));
    }

    std::string name() const {
        return fmt::format("storms --seed {} ({} in {})", seed_, mouse_ ? "a mouse" : "touches", scene_);
    }

    // The faults found, having printed them.
    int blow() {
        for (int frames = chance_.whole(1, 20); frames > 0; --frames) {
            for (int events = chance_.whole(0, 400); events > 0; --events) gust();
            game_.frames();
        }
        liftEverything();
        const Vec2 last = somewhere();
        const int finger = mouse_ ? kMouse : 1;
        input().fingerDown(finger, last);
        input().fingerUp(finger);

        const std::optional<int> pressed = framesUntil(What::FingerDown, finger, last, kPromptPress);
        if (!pressed) fault(fmt::format("the last click was not pressed within {} frames", kPromptPress));
        if (pressed && !framesUntil(What::FingerUp, finger, last, 1))
            fault("the last click was not released in the frame after");
        game_.frames(3);
        if (const std::string held = whatIsHeld(); !held.empty())
            fault(held + " is held after everything was lifted");

        for (const std::string& complaint : game_.complaints) fault(complaint);
        return faults_;
    }

private:
    World& world() { return game_.world; }
    Input& input() { return world().input(); }

    Vec2 somewhere() {
        return Vec2{chance_.range(0, 1), chance_.range(0, 1)} * Vec2(world().screen().size());
    }

    // One thing of many that a storm does: mostly whole clicks, some halves that end in a later frame, and
    // now and then the window losing the focus, which lifts every finger whether it is down or not.
    void gust() {
        const int finger = mouse_ ? kMouse : chance_.whole(1, kTouches + 1);
        bool& down = fingersDown_[static_cast<std::size_t>(finger)];
        const int roll = chance_.whole(0, 20);
        if (roll < 8) {
            if (down) input().fingerUp(finger);
            input().fingerDown(finger, somewhere());
            for (int moves = chance_.whole(0, 3); moves > 0; --moves) input().fingerMove(finger, somewhere());
            input().fingerUp(finger);
            down = false;
        } else if (roll < 11) {
            down ? input().fingerUp(finger) : input().fingerDown(finger, somewhere());
            down = !down;
        } else if (roll < 14) {
            if (down) input().fingerMove(finger, somewhere());
            if (!down && mouse_) input().hover(somewhere());
        } else if (roll < 17) {
            const Key key = chance_.pick(kKeys);
            chance_.whole(0, 2) ? input().keyDown(key) : input().keyUp(key);
        } else if (roll < 19) {
            const Button button = chance_.pick(kButtons);
            chance_.whole(0, 2) ? input().buttonDown(button) : input().buttonUp(button);
        } else {
            liftEverything();
        }
    }

    void liftEverything() {
        for (int each = 0; each <= kTouches; ++each) input().fingerUp(each);
        fingersDown_ = {};
        for (const Key key : kKeys) input().keyUp(key);
        for (const Button button : kButtons) input().buttonUp(button);
    }

    // How many frames it took for the finger's event at that place to be applied, if it was within the limit.
    std::optional<int> framesUntil(What what, int finger, Vec2 at, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            game_.frames();
            const auto found = std::ranges::find_if(input().events(), [&](const InputEvent& event) {
                return event.what == what && event.which == finger && event.position == at;
            });
            if (found != input().events().end()) return frame;
        }
        return std::nullopt;
    }

    std::string whatIsHeld() {
        if (!input().touches().empty()) return fmt::format("finger {}", input().touches().front().finger);
        if (input().held(Button::Primary)) return "the primary button";
        for (const Button button : kButtons) {
            if (input().held(button)) return fmt::format("button {}", static_cast<int>(button));
        }
        for (const Key key : kKeys) {
            if (input().held(key)) return fmt::format("key {}", static_cast<int>(key));
        }
        return {};
    }

    void fault(const std::string& what) {
        fmt::print(stderr, "{}: {}\n", name(), what);
        ++faults_;
    }

    HeadlessGame game_;
    Random chance_;
    std::string scene_;
    std::uint32_t seed_;
    bool mouse_ = true;  // or a touch screen
    std::array<bool, kTouches + 1> fingersDown_{};
    int faults_ = 0;
};

}  // namespace

int stormInput(const std::filesystem::path& content, Share share) {
    const Kinds kinds = allKinds();
    Pack pack(content, kinds);
    if (!pack.errors().empty()) throw std::runtime_error(pack.errors().front());
    const std::vector<std::string_view> scenes = pack.sceneNames();

    int faults = 0;
    for (long storm = 0; storm < share.amount; ++storm)
        faults += Storm(pack, scenes, share.seed + storm).blow();
    return faults;
}

}  // namespace gloam::fuzz
