/*
 * Keeps the carried items, draws their bar and serves the requests that scripts make through its
 * flags. A pick-up starts with adding, which servePickUps polls twice a second together with the
 * player's current hit; a removal starts with removing, which onGui serves. The selection lives in
 * selected, slotNum, Text and timer, which select sets and deselect mostly clears. onFixedStep
 * ends a selection once its description has been up for six seconds.
 */
#include "core/inventory/inventory.h"

#include "core/idioms/append_within.h"
#include "core/idioms/virtual_screen.h"
#include "core/objects/tappable.h"
#include "core/pause/pause_menu.h"
#include "core/player/point_go.h"

namespace gloam {
namespace {

constexpr float kDescriptionTime = 6;
// Scripts can give items on every enable, without end. The bundled game carries 3 at most, and pick-ups
// stop at ten.
constexpr std::size_t kMostItems = 100;
constexpr Rect kDescription{735, 369, 50, 50};

// The bar grows to the left from the pause button.
Rect slotRect(std::size_t slot) {
    // Slots 0, 1 and 2 start at x 644, 566 and 488: each is 64 wide with a gap of 14.
    return {644 - 78 * static_cast<float>(slot), 410, 64, 64};
}

}  // namespace

void Inventory::onStart() {
    Player = world().find("Player");
    start(servePickUps());
}

Routine Inventory::servePickUps() {
    while (true) {
        const Ref<BoxCollider> hit = world().statics<PointGo2>().hit;
        // Without a hit the request stays raised, so it waits for the first poll that finds one.
        if (hit && adding) addTapped(hit->object().name());
        co_await seconds(0.5f);
    }
}

void Inventory::addTapped(const std::string& name) {
    // Lowered before the append, so that an item the bar refuses is not tried again at every poll.
    adding = false;
    itemClass* added = appendWithin(*this, item, kMostItems, "items");
    if (!added) return;
    added->itemName = name;
    const Ref<Object> tapped = world().find(name);
    const auto source = tapped ? tapped->get<Objects>() : Ref<Objects>();
    // The item stays in the bar with its name alone if the object or its Objects component is not
    // found.
    if (!source) return;
    added->itemIcon = source->itemIcon;
    if (!source->itemDescription.empty()) {
        added->itemDesc = source->itemDescription.front().in(ThreeLanguageRule(preferences()));
    }
}

void Inventory::give(std::string name, Image icon, const std::string& persian, const std::string& english) {
    const Tongue tongue = EnglishOrPersianRule(preferences(), LanguageKey::Required);
    appendWithin(*this, item, kMostItems, "items",
                 itemClass{std::move(name), icon, textIn(tongue, persian, english)});
    // Drops a pending pick-up as well, or the next poll could add the tapped object on top of this
    // item.
    adding = false;
}

void Inventory::removeNewest() {
    if (!item.empty()) item.pop_back();
}

void Inventory::onGui(Gui& gui) {
    if (!Showing) return;
    VirtualScreen::use(gui, GuiDepth::kItemBar);

    const auto pause = get<TouchPauseMenu>();
    if (BackBtn && pause && pause->enabled() && gui.button(kPauseButton, BackBtn, MySkin))
        pause->PauseTheGame();
    for (std::size_t slot = 0; slot < item.size(); ++slot) {
        if (gui.button(slotRect(slot), item[slot].itemIcon, MySkin)) select(slot);
    }
    if (selected && !item.empty()) {
        gui.box(slotRect(slotNum), SelectedItem, MySkin);
        gui.label(kDescription, Text, MySkin);
    }

    // A tap on an object keeps the selection for the use; one on empty ground drops it.
    if (const auto player = Player ? Player->get<PointGo2>() : Ref<PointGo2>(); player && player->click) {
        // The timer keeps its value here. Once it has left 0, onFixedStep neither counts on nor
        // drops the selection, so an item whose description was tapped away after two seconds
        // stays selected without a time limit.
        Text.clear();
        if (!world().statics<PointGo2>().hit) deselect();
    }
    // Reading the flag also lowers it, so one request removes one item. The range check covers a
    // list that has become shorter since the slot was pressed.
    if (std::exchange(removing, false)) {
        if (slotNum < item.size()) item.erase(item.begin() + static_cast<std::ptrdiff_t>(slotNum));
        deselect();
    }
}

void Inventory::select(std::size_t slot) {
    const Tongue tongue = ThreeLanguageRule(preferences());
    if (tongue != Tongue::None) Text = displayed(tongue, item[slot].itemDesc);
    selected = true;
    slotNum = slot;
    NeedName = item[slot].itemName;
    // Pressing a slot again gives its description the full time once more.
    timer = 0;
}

void Inventory::deselect() {
    selected = false;
    Text.clear();
    timer = 0;
}

void Inventory::onFixedStep() {
    if (!Text.empty()) {
        timer += frameTime();
        if (timer > kDescriptionTime) deselect();
    } else if (timer == 0) {
        selected = false;  // an item with no description cannot stay selected
    }
}

}  // namespace gloam
