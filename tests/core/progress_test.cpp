/*
 * Checks what the game records in its preferences and what later scenes make of it. Scenes are
 * written to a Stage, then loaded directly or entered by script, and preferences carry the
 * progress from one scene to the next.
 */
#include "support/stage.h"

namespace gloam {
namespace {

TEST(Progress, ASavePointRecordsItsSceneAndSaysSo) {
    Stage stage;
    stage.load("[{name: Save, components: {SaveScene: {}}}]");
    // Two fades of 100 frames take 3.33 s at 60 frames a second, and the 3 s between them make
    // 6.33 s. The text is therefore still there after 6.2 s and gone before 6.5 s.
    stage.play(R"(
        expect pref:GameLevel == "Test"
        wait 1.9
        expect drawn lacks "Save"
        until drawn contains "Save" within 0.2
        wait 6.2                                    # two fades of 100 frames, and 3 s between
        expect drawn contains "Save"
        until Save:exists == false within 0.3
    )");
}

TEST(Progress, RewardsShowOnlyWhileTheirPreferencesMatch) {
    Stage stage;
    stage.writeScene("Earn", R"(
        - name: Marks
          components:
            PlayerPrefsSet: {PrefName: end, PrefValue: "1"}
            PlayerPrefSetOnEnable: {PrefName: item0})");
    stage.writeScene("Forget", "[{name: Eraser, components: {ClearSave: {}}}]");
    // The Shelf is authored in its unearned state: black, sprite disabled, Picture inactive.
    // Matching preferences change that on entry, so after Forget the same scene has to come up as
    // written here.
    stage.writeScene("Shelf", R"(
        - {name: Picture, active: false}
        - name: Shelf
          components:
            Sprite: {enabled: false, color: [0, 0, 0, 1]}
            PlayerPrefItemFound: {PrefName: item0}
            ifGameFinished: {PrefName: end, PrefValue: "1"}
            HiddenInDvds: {PrefName: end, PrefValue: "1", PicObj: Picture})");
    stage.play(R"(
        scene Earn
        scene Shelf
        expect Shelf:Sprite.color.r == 1
        expect Shelf:Sprite.enabled == true
        expect Picture:active == true
        scene Forget
        scene Shelf
        expect Shelf:Sprite.color.r == 0
        expect Shelf:Sprite.enabled == false
        expect Picture:active == false
    )");
}

TEST(Progress, NotingASceneIsNoSave) {
    Stage stage;
    stage.load("[{name: Note, components: {SaveSystem: {}}}]");
    // SavedLevel and GameLevel are separate records, and SaveSystem may touch just the first.
    stage.play("expect pref:SavedLevel == \"Test\"\nexpect pref:GameLevel == none");
}

}  // namespace
}  // namespace gloam
