#pragma once

#include "engine/engine.h"

namespace gloam {

// A trigger area that offers help while the player stands in it. Its sprite only marks it out for editing.
class Helper final : public Component {
public:
    Ref<Object> Player;
    Ref<Object> FullHelp;
    Ref<Object> PopUp;
    GLOAM_FIELDS(Player, FullHelp, PopUp)
    GLOAM_METHODS(DisableWalking, EnableWalking, EnableHelpPanel)

    void onCreate() override;
    void onTriggerEnter(Object& other) override;
    void onTriggerExit(Object& other) override;

    void DisableWalking();
    void EnableWalking();  // and brings the sound back
    void EnableHelpPanel() { activate(PopUp); }
};

}  // namespace gloam
