/*
 * Plays a world through its input alone, one random gesture for each call of act. A gesture puts
 * its events into the input and calls the frame callback to let time pass, so an event and the
 * frames around it have to keep their order. Places come from a search of what is under the
 * screen's points, from fixed spots or from pure chance. All draws come from one seeded generator,
 * so adding or moving a draw changes what a seed plays.
 */
#include "fuzz/monkey.h"

#include "core/idioms/virtual_screen.h"

namespace gloam::fuzz {
namespace {

// The three oldest slots of the item bar, and the ability button, which alone ends a spell in the dark.
constexpr std::array<Vec2, 6> kBarButtons = {
    {{676, 442}, {676, 442}, {598, 442}, {520, 442}, {44, 442}, {44, 442}}};
constexpr std::array kKeys = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::Return};

}  // namespace

Monkey::Monkey(World& world, std::uint32_t seed, std::function<void()> frame)
    : world_(world), input_(world.input()), frame_(std::move(frame)) {
    random_.seed(seed);
}

void Monkey::act() {
    const int roll = random_.whole(0, 100);
    if (roll < 32) {
        tap(somethingTappable());
        wait(1, 240);
    } else if (roll < 52) {
        // Places listed twice in the table are twice as likely.
        tap(onVirtualScreen(random_.pick(kBarButtons)));
    } else if (roll < 68) {
        wander();
    } else if (roll < 76) {
        tap(anywhere());
    } else if (roll < 80) {
        const Vec2 at = somethingTappable();
        // The place is chosen once, so the 2 to 29 taps all land on the same point.
        for (int taps = random_.whole(2, 30); taps > 0; --taps, wait(1, 10)) tap(at);
    } else if (roll < 84) {
        hold(somethingTappable(), random_.whole(10, 420));
    } else if (roll < 89) {
        swipe();
    } else if (roll < 91) {
        tapWithTwoFingers();
    } else if (roll < 96) {
        press(random_.pick(kKeys), random_.whole(1, 120));
    } else if (roll < 98) {
        input_.acceleration = {random_.spread(1.2f), random_.spread(1.2f), random_.spread(1.2f)};
    } else {
        // In pairs, or half of the run would be spent paused.
        press(Key::Escape, 1);
        wait(1, 30);
        press(Key::Escape, 1);
    }
    wait(1, 40);
}

Vec2 Monkey::anywhere() {
    return Vec2{random_.range(0, 1), random_.range(0, 1)} * Vec2(world_.screen().size());
}

Vec2 Monkey::onVirtualScreen(Vec2 fromTopLeft) const {
    const Vec2 share = fromTopLeft / Vec2(VirtualScreen::kWidth, VirtualScreen::kHeight);
    // The table counts y from the top and the screen from the bottom, so a y of 0 becomes the full
    // height.
    return Vec2(share.x, 1 - share.y) * Vec2(world_.screen().size());
}

// Each button, and each collider that a scatter of points finds, is as likely as any other, however small.
Vec2 Monkey::somethingTappable() {
    // Runs parallel to places during the scatter. The first point is kept whatever it hits, so the
    // pick at the end has at least one place.
    std::vector<const Component*> found;
    std::vector<Vec2> places;
    for (int attempt = 0; attempt < 120; ++attempt) {
        const Vec2 at = anywhere();
        const Component* target = world_.physics().colliderUnder(at).pointer();
        if (std::ranges::find(found, target) != found.end()) continue;
        found.push_back(target);
        places.push_back(at);
    }
    for (const std::string_view name : world_.objectNames()) {
        for (const Object* object : world_.findAll(name)) {
            const auto button = object->get<UiButton>();
            if (button && button->live()) places.push_back(world_.ui().screenPoint(*button));
        }
    }
    return random_.pick(places);
}

void Monkey::wait(int least, int most) {
    // The upper end of whole is left out, hence the + 1: wait(1, 1) plays exactly one frame.
    for (int frames = random_.whole(least, most + 1); frames > 0; --frames) frame_();
}

void Monkey::hold(Vec2 at, int frames) {
    input_.fingerDown(0, at);
    wait(frames, frames);
    input_.fingerUp(0);
    // The release gets a frame of its own before anything else is pressed, so a tap takes two.
    frame_();
}

// It keeps a direction for a while, since a fair coin would never leave the first room.
void Monkey::wander() {
    if (random_.whole(0, 6) == 0) goingRight_ = !goingRight_;
    const Vec2 edge = onVirtualScreen({goingRight_ ? 780 : 20, random_.range(130, 390)});
    for (int taps = random_.whole(1, 6); taps > 0; --taps, wait(4, 70)) tap(edge);
}

void Monkey::swipe() {
    const Vec2 from = anywhere(), to = anywhere();
    input_.fingerDown(0, from);
    frame_();
    for (int step = 1; step <= 8; ++step, frame_()) input_.fingerMove(0, approach(from, to, step / 8.0f));
    // No frame follows here; the wait that ends act plays at least one.
    input_.fingerUp(0);
}

void Monkey::tapWithTwoFingers() {
    input_.fingerDown(1, somethingTappable());
    wait(0, 30);
    tap(somethingTappable());
    input_.fingerUp(1);
}

void Monkey::press(Key key, int frames) {
    input_.keyDown(key);
    wait(frames, frames);
    input_.keyUp(key);
    frame_();
}

}  // namespace gloam::fuzz
