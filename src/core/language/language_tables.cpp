/*
 * Turns the XML language files into tables when the manager is created, then answers key lookups
 * for the language whose ID is current. onCreate publishes the instance before it parses, and a
 * file that fails costs only its own table. GetText searches afresh on each call, so a new
 * currentLanguageID counts from the next lookup.
 */
#include "core/language/language_tables.h"

#include <charconv>

#include "engine/content/xml.h"

namespace gloam {
namespace {

std::optional<int> parseId(std::string_view text) {
    text = trimmed(text);
    // from_chars accepts a minus but no plus, so one plus is dropped: "+5" gives 5, while "+-5"
    // keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* const last = text.data() + text.size();
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), last, id);
    if (error != std::errc() || end != last) return std::nullopt;
    return id;
}

std::optional<LocalizationManager::Language> parseTable(std::string_view xml) {
    const auto root = parseXml(xml);
    if (!root || root->name != "Language") return std::nullopt;
    const std::string* name = root->attribute("LANG");
    const std::string* idText = root->attribute("ID");
    const auto id = idText ? parseId(*idText) : std::nullopt;
    if (!name || !id) return std::nullopt;

    LocalizationManager::Language table{*name, *id, {}};
    for (const XmlElement& entry : root->children) {
        const std::string* key = entry.attribute("key");
        // One entry without a key rejects the whole file.
        if (!key) return std::nullopt;
        table.textKeyValueList.push_back({*key, entry.text});
    }
    return table;
}

}  // namespace

Ref<LocalizationManager> LocalizationManager::Instance(World& world) {
    return world.statics<LocalizationManager>().instance;
}

void LocalizationManager::onCreate() {
    world().statics<LocalizationManager>().instance = this;
    object().keepAcrossScenes();
    for (const TextAsset& file : languageFiles) {
        if (!file) continue;
        if (auto table = parseTable(file->text)) {
            languages.push_back(std::move(*table));
        } else {
            warn(fmt::format("'{}' is not a well-formed language file, and is skipped", file->name));
        }
    }
}

std::string LocalizationManager::GetText(std::string_view key) const {
    for (const Language& table : languages) {
        // Tables may share an ID: a key that the first lacks is looked for in the next.
        if (table.languageID != currentLanguageID) continue;
        const auto entry = std::ranges::find(table.textKeyValueList, key, &TextKeyValue::key);
        if (entry != table.textKeyValueList.end()) return entry->value;
    }
    return "Undefined";
}

}  // namespace gloam
