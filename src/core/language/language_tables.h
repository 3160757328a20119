#pragma once

#include "engine/engine.h"

// Translation by key, for scenes that want it. It does not follow the language preference.
namespace gloam {

struct TextKeyValue {
    std::string key, value;
    GLOAM_FIELDS(key, value)
};

// Holds a table for each of its files, and outlives its scene. A file reads:
//
//     <Language ID="0" LANG="English"><text key="door">The door</text></Language>
class LocalizationManager final : public Component {
public:
    struct Language {
        std::string languageString;
        int languageID = 0;
        std::vector<TextKeyValue> textKeyValueList;
        GLOAM_FIELDS(languageString, languageID, textKeyValueList)
    };
    struct Statics {
        Ref<LocalizationManager> instance;
    };

    int currentLanguageID = 0;
    std::vector<TextAsset> languageFiles;
    std::vector<Language> languages;
    GLOAM_FIELDS(currentLanguageID, languageFiles, languages)

    // The one created last.
    static Ref<LocalizationManager> Instance(World& world);

    void onCreate() override;

    // The first entry of that key in the current language, or "Undefined".
    std::string GetText(std::string_view key) const;
};

// Fills its UI text from the tables.
class LocalizationUIText final : public Component {
public:
    std::string key;
    GLOAM_FIELDS(key)

    void onStart() override { get<UiText>()->text = LocalizationManager::Instance(world())->GetText(key); }
};

}  // namespace gloam
