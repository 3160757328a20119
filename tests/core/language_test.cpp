/*
 * Covered here are the shaping of Persian text, the rules that turn the stored "lang" preference
 * into a language, and the components that pick objects, texts and scenes by it. The shaper and
 * the rules are called directly with tables of cases, while the components run in a scene. The
 * preference has to be set before the scene loads, since most results are read straight after
 * loading. Missing and unknown codes are cases of their own, as the rules and components differ on
 * them.
 */
#include "core/language/language_tables.h"
#include "core/language/persian_fix.h"
#include "core/language/rules.h"
#include "support/room.h"

namespace gloam {
namespace {

TEST(PersianShaper, JoinsLettersAndLaysWordsOutFromTheRight) {
    // The input is in reading order and the expected text in drawing order, so both the words and
    // the letters of a joined word come out reversed. Thus "ab cd" on a long line would end with
    // ab on the right.
    const struct {
        const char* what;
        std::u16string_view text;
        int lineLength;
        std::u16string_view shown;
    } cases[] = {
        {"nothing", u"", 2, u"  "},
        {"nothing, with no room", u"", 0, u"\n\n"},
        {"first, middle and last forms", u"\u0628\u0628\u0628", 99, u" \uFE90\uFE92\uFE91 "},
        {"a single letter stays plain", u"\u0628", 99, u" \u0628 "},
        {"so does a last letter after a cut", u"\u0631\u0628", 99, u" \u0628\u0631 "},
        {"keheh and Farsi yeh", u"\u06A9\u06CC", 99, u" \uFEF0\uFEDB "},
        {"lam-alef on its own", u"\u0644\u0622", 99, u" \uFEF5 "},
        {"lam-alef joined", u"\u0633\u0644\u0627\u0645", 99, u" \u0645\uFEFC\uFEB3 "},
        {"a foreign unit leaves its word alone", u"\u0628\u200C\u062A", 99, u" \u0628\u200C\u062A "},
        {"foreign words", u"one two three", 99, u" three two one "},
        {"a separator follows the next word", u"ab\u060C cd", 99, u" \u060Ccd ab "},
        {"a full stop", u"ab.", 99, u". ab "},
        {"a word to each line", u"ab cd", 0, u"\nab\ncd\n"},
    };
    // In "lam-alef joined" four letters become three glyphs: seen takes its first form, lam and
    // alef fuse into one, and the last letter stays plain because alef does not join onward. Keheh
    // and Farsi yeh are drawn with the forms of kaf and alef maksura. A line length of 0 puts each
    // word on its own line.
    for (const auto& [what, text, lineLength, shown] : cases)
        EXPECT_EQ(PersianFix::Persian::Fix(fromUnits(text), lineLength), fromUnits(shown)) << what;

    // The nine characters do not fit a limit of 9, since the line ends in a space and so needs 10.
    // When broken, the words keep their order from top to bottom; on one line they are reversed.
    EXPECT_EQ(fromUnits(PersianFix::Persian::ResolveTextSize(u"aaaa bbbb", 9)), "aaaa \nbbbb");
    EXPECT_EQ(fromUnits(PersianFix::Persian::ResolveTextSize(u"aaaa bbbb", 10)), "bbbb aaaa ");
}

TEST(LanguageRules, SettleChineseUnknownAndMissingEachInItsOwnWay) {
    using enum Tongue;
    // The columns follow the order of the calls below. Required matters just for the missing code,
    // where it turns the fallback language into None. For the unknown "de" the same two rules
    // still fall back.
    const std::pair<const char*, std::vector<Tongue>> cases[] = {
        {"fa", {Persian, Persian, Persian, Persian, Persian, Persian, Persian}},
        {"eng", {English, English, English, English, English, English, English}},
        {"ch", {Chinese, English, Persian, Persian, English, English, None}},
        {"de", {None, None, Persian, Persian, English, English, None}},
        {nullptr, {None, None, Persian, None, English, None, None}},
    };
    for (const auto& [code, expected] : cases) {
        Log log;
        Preferences stored(log);
        // A null code stands for a preference that was never stored, which is not the same as an
        // unknown one.
        if (code) stored.set("lang", code);
        EXPECT_EQ((std::vector{
                      ThreeLanguageRule(stored), EnglishForChineseRule(stored), EnglishOrPersianRule(stored),
                      EnglishOrPersianRule(stored, LanguageKey::Required), PersianOrEnglishRule(stored),
                      PersianOrEnglishRule(stored, LanguageKey::Required), TwoLanguageRule(stored)}),
                  expected)
            << stored.text("lang");
    }
}

TEST(LanguageSwitches, ChooseObjectsTextsAndScenes) {
    // Chinese and a missing code both leave the Persian and English objects shown, but differ on
    // the scene: Chinese goes to "En", while a missing code stays in "Test". The label " b a " is
    // "a b" after shaping.
    const struct {
        const char* language;
        bool persianShown, englishShown, keepsPersianOnly;
        const char *label, *sign, *scene;
    } cases[] = {
        {"fa", true, false, true, " b a ", "", "Fa"},
        {"eng", false, true, false, "c d", "e\nf", "En"},
        {"ch", true, true, false, " b a ", "", "En"},
        {nullptr, true, true, true, " b a ", "", "Test"},
    };
    for (const auto& expected : cases) {
        Stage stage;
        if (expected.language) stage.preferences.set("lang", expected.language);
        SCOPED_TRACE(stage.preferences.text("lang"));
        // Both target scenes must exist before GoLevel is called.
        stage.writeScene("Fa");
        stage.writeScene("En");
        stage.load(R"(
            - {name: Persian}
            - {name: English}
            - {name: PersianOnly, components: {IfLangChange: {}}}
            - {name: Reward, components: {IfLangChange: {ActivIfFinsih: true, DeactivIfEng: false}}}
            - name: Menu
              components:
                LanguageActivObj: {FarsiObj: Persian, EnglishObj: English}
                ifLangGoLevel: {SceneToGoFa: Fa, SceneToGoEn: En}
                UiText: {text: a b}
                PersianUiText: {}
                LanguageUiText: {EngText: c d}
                TextMesh: {}
                Language3dText: {EngText: e//f})");
        EXPECT_EQ(stage.object("Persian").active(), expected.persianShown);
        EXPECT_EQ(stage.object("English").active(), expected.englishShown);
        EXPECT_EQ(stage.object("PersianOnly").active(), expected.keepsPersianOnly);
        // Reward must be hidden in each of the four cases, unlike PersianOnly, whose fate depends
        // on the language.
        EXPECT_FALSE(stage.object("Reward").active());
        EXPECT_EQ(stage.get<UiText>("Menu").text, expected.label);
        EXPECT_EQ(stage.get<TextMesh>("Menu").text, expected.sign);
        // The wait gives the scene change time to happen before the name is read.
        stage.play("call Menu:ifLangGoLevel.GoLevel\nwait 1.1");
        EXPECT_EQ(stage.world().sceneName(), expected.scene);
    }
}

TEST(PagedText, IsServedByOneReaderAndStopsAtBothEnds) {
    // Both readers share one text and the same two buttons. If both answered, a tap would be
    // handled twice and one would overwrite the other. Persian pages come out shaped, hence the
    // spaces around "f1", and Chinese is served by the English reader.
    for (const auto& [language, first, last] : {std::tuple{"fa", " f1 ", " f2 "}, {"ch", "e1", "e2"}}) {
        Stage stage;
        stage.preferences.set("lang", language);
        stage.load(R"(
            - {name: Next, position: [-200, 100], components: {UiButton: {}}}
            - {name: Back, position: [200, 100], components: {UiButton: {}}}
            - name: Page
              components:
                UiText: {}
                UiTextReader: {txts: [f1, f2], NextButton: Next, PrevButton: Back}
                UiTextReaderEn: {Entxts: [e1, e2], NextButton: Next, PrevButton: Back})");
        // This reference reads the live text, so each check sees what the last tap left.
        const std::string& shown = stage.get<UiText>("Page").text;
        stage.play("tap Back");
        EXPECT_EQ(shown, first);
        // There are two pages, so the second tap has nowhere to go. Had it counted anyway, the
        // single Back below would not reach the first page.
        stage.play("tap Next\ntap Next");
        EXPECT_EQ(shown, last);
        stage.play("tap Back");
        EXPECT_EQ(shown, first);
    }
}

TEST(LanguageTables, AnswerFromTheFirstFileThatHasTheKeyAndOutliveTheirScene) {
    Stage stage;
    // The ID " +1 " must be read as 1 despite its sign and spaces. The nested tag must vanish from
    // the text, giving "The door".
    stage.write("a.xml",
                R"(<Language ID=" +1 " LANG="A"><t key="door">The <b>door</b></t><t key="gap"/></Language>)");
    stage.write("b.xml",
                R"(<Language ID="1" LANG="B"><t key="door">Second</t><u key="key">Key</u></Language>)");
    // An ID of 1.5 is refused with a warning. The file sits between the good ones, so finding
    // "key" later shows that loading went on to b.xml.
    stage.write("bad.xml", R"(<Language ID="1.5" LANG="C"/>)");
    stage.writeScene("Next", "[{name: Label, components: {UiText: {}, LocalizationUIText: {key: door}}}]");
    stage.load(R"(
        - name: Tables
          components: {LocalizationManager: {currentLanguageID: 1, languageFiles: [a.xml, bad.xml, b.xml]}})");
    EXPECT_THAT(stage.warnings, testing::ElementsAre(testing::HasSubstr("bad.xml")));
    // The manager was loaded with the first scene, yet Label in the next one must get its text.
    // The answer comes from a.xml, not from "Second" in b.xml.
    stage.play("scene Next\nexpect Label:UiText.text == \"The door\"");

    LocalizationManager& tables = *LocalizationManager::Instance(stage.world());
    // This key exists in b.xml alone, under an element with another name. An entry without text
    // gives an empty string, while a key that is not found, here for its capital letter, gives
    // "Undefined".
    EXPECT_EQ(tables.GetText("key"), "Key");
    EXPECT_EQ(tables.GetText("gap"), "");
    EXPECT_EQ(tables.GetText("Door"), "Undefined");
    // The ID is consulted at each lookup, so changing it takes effect without reloading. No file
    // has ID 2, and a key known under 1 is then undefined.
    tables.currentLanguageID = 2;
    EXPECT_EQ(tables.GetText("door"), "Undefined");
}

TEST(LanguageSwitches, SettersOverwriteThePreference) {
    // "ch" is stored beforehand, so the first case shows that a setter without flags leaves the
    // preference alone. With both flags set, English wins.
    for (const auto& [setter, stored] : {std::pair{"LanguageSet: {}", "ch"},
                                         {"LanguageSet: {Farsi: true}", "fa"},
                                         {"LanguageSet: {Farsi: true, English: true}", "eng"},
                                         {"LanguageController: {}", "eng"}}) {
        Stage stage;
        stage.preferences.set("lang", "ch");
        stage.load(fmt::format("[{{name: A, components: {{{}}}}}]", setter));
        EXPECT_EQ(stage.preferences.text("lang"), stored) << setter;
    }
}

TEST(SceneTexts, AreShapedOnceOrRewrittenEveryFrame) {
    Stage stage;
    stage.load(R"(
        - {name: Sample, components: {UiText: {}, SampleFa: {test: با}}}
        - {name: Sign, components: {UiText: {}, TxtChanger: {Text1: in}}})");
    // The sample must be shaped on loading, with beh and alef joined and in drawing order. The
    // sign takes its changed Text1 after a single frame.
    stage.play(R"(
        expect Sample:UiText.text contains "ﺎﺑ"
        set Sign:TxtChanger.Text1 "out"
        frames 1
        expect Sign:UiText.text == "out"
    )");
}

}  // namespace
}  // namespace gloam
