#pragma once

#include "engine/engine.h"

namespace gloam {

struct itemClass {
    std::string itemName;
    Image itemIcon;
    std::string itemDesc;  // in the language of the moment it was picked up
    GLOAM_FIELDS(itemName, itemIcon, itemDesc)
};

// On the main camera: the items that the player carries, and the bar along the bottom that shows them.
class Inventory final : public Component {
public:
    static constexpr Rect kPauseButton{722, 410, 64, 64};

    std::vector<itemClass> item;  // newest last
    Image SelectedItem;           // the frame around the selected slot
    Image BackBtn;                // the pause button
    Style MySkin;
    std::string NeedName;   // of the item pressed last; it stays after the selection ends
    bool adding = false;    // asks for the tapped object to be added
    bool removing = false;  // asks for the selected item to be removed
    bool selected = false;
    bool Showing = true;
    GLOAM_FIELDS(item, SelectedItem, BackBtn, MySkin, NeedName, adding, removing, selected, Showing)

    void onStart() override;
    void onFixedStep() override;
    void onGui(Gui& gui) override;

    // For scripts that give an item themselves. These have no Chinese description, and may pass the ten
    // that the bar holds.
    void give(std::string name, Image icon, const std::string& persian, const std::string& english);
    void removeNewest();

private:
    Routine servePickUps();
    void addTapped(const std::string& name);
    void select(std::size_t slot);
    void deselect();

    Ref<Object> Player;
    std::string Text;  // the description on screen
    float timer = 0;   // for how long it has been
    std::size_t slotNum = 0;
};

}  // namespace gloam
