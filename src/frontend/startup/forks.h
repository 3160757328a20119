#pragma once

#include "core/progress/progress.h"

// Components that choose the next scene by a preference.
namespace gloam {

// Goes to the notice when the preference has its value, and to the episode list otherwise.
class PlayerPrefsCheck final : public PreferenceMark<std::string> {
public:
    void onCreate() override;
};

// Makes the same choice for the FadeInOut on its object.
class CheckEp1Dl final : public PreferenceMark<std::string> {
public:
    std::string EpisodeDlRoom;
    std::string AttentionRoom;  // when the preference has its value
    GLOAM_MORE_FIELDS(PreferenceMark, EpisodeDlRoom, AttentionRoom)

    void onCreate() override;
};

// Sends English players to one scene and all others to another. With no language set, it stays.
class IfEngGoDonate final : public Component {
public:
    std::string LevelToGoEn, LevelToGoFa;
    GLOAM_FIELDS(LevelToGoEn, LevelToGoFa)

    void onStart() override;
};

}  // namespace gloam
