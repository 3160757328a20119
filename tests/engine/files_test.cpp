/*
 * Checks how files are read, first on bare paths and then through the pack of a Stage. A read
 * looks at the kind and the size of a file before its bytes, so that a pipe or a file past the
 * bound comes back as a fault and costs neither time nor memory. The later tests write files into
 * a Stage, enter a scene that names them and compare the errors, each of which begins with the
 * document and line that named the file. The last two cover the identity of an asset, which
 * follows the file and not the spelling of its path.
 */
#include <fmt/format.h>

#include "engine/animation/clip.h"
#include "engine/base/files.h"
#include "engine/content/blueprint.h"
#include "engine/content/reader.h"
#include "engine/gui/style.h"
#include "probe.h"
#include "support/special_files.h"

namespace gloam {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// 3 * 2^30 is 3221225472, which a signed 32-bit size cannot hold. The ull is needed because 3 <<
// 30 would already overflow an int.
constexpr std::uintmax_t kThreeGigabytes = 3ull << 30;

TEST(WholeFiles, AreReadWithinTheirBoundAndRefusedPastIt) {
    const TemporaryFolder folder;
    folder.write("ten", "0123456789");
    const fs::path ten = folder.path() / "ten";

    // The bound is inclusive: 10 bytes pass a bound of 10, and the same file fails one of 9 below.
    const FileRead whole = readFile(ten, 10);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole.bytes, "0123456789");
    EXPECT_EQ(whole.size, 10);

    const FileRead over = readFile(ten, 9);
    EXPECT_FALSE(over);
    EXPECT_EQ(over.error, std::errc::file_too_large);
    EXPECT_THAT(over.bytes, IsEmpty()) << "a file is refused, not cut";
    // The caller gives only the noun. Size and bound come from the result itself, so size must be
    // set even when the read is refused.
    EXPECT_EQ(over.fault("a text"), "is 10 bytes, and a text may be at most 9 bytes");

    // readStart takes a length and not a bound: a longer file is cut to it, and a shorter one
    // gives all it has.
    EXPECT_EQ(readStart(ten, 4), "0123") << "a header is the start of a file";
    EXPECT_EQ(readStart(ten, 100), "0123456789");

    folder.write("empty", "");
    // An empty file passes a bound of 0, so empty bytes alone do not mean a failed read; the
    // result has to be tested.
    EXPECT_TRUE(readFile(folder.path() / "empty", 0));
    EXPECT_EQ(readFile(folder.path() / "none", 10).fault("a text"),
              "cannot be read (No such file or directory)");
    EXPECT_EQ(readFile(folder.path(), 10).fault("a text"), "is not a plain file");
    // A size is put in the largest unit that divides it evenly: 1048576 is 1 MB and 65536 is 64
    // KB, but 1000 is no multiple of 1024 and stays in bytes.
    EXPECT_EQ(sizeText(1 << 20), "1 MB");
    EXPECT_EQ(sizeText(64 << 10), "64 KB");
    EXPECT_EQ(sizeText(1000), "1000 bytes");
}

TEST(WholeFiles, ASparseFileOfGigabytesIsRefusedFromItsSizeBeforeAnythingIsRead) {
    const TemporaryFolder folder;
    const fs::path huge = folder.path() / "huge";
    if (!makeSparse(huge, kThreeGigabytes)) GTEST_SKIP() << "this file system has no sparse files";

    const FileRead read = readFile(huge, 1 << 20);
    EXPECT_EQ(read.error, std::errc::file_too_large);
    EXPECT_EQ(read.size, kThreeGigabytes);
    // An empty string may have room within itself, so its capacity need not be 0. Being equal to
    // that of a fresh string shows that no buffer was reserved for the 3 GB.
    EXPECT_EQ(read.bytes.capacity(), std::string().capacity()) << "nothing was allocated for it";
    // The file's size is given in bytes although it is exactly 3072 MB; the bound is the one that
    // is shortened to a unit.
    EXPECT_EQ(read.fault("a YAML file"), "is 3221225472 bytes, and a YAML file may be at most 1 MB");
    // The start of a file can be had whatever its size, and the hole in a sparse file reads as
    // zero bytes.
    EXPECT_EQ(readStart(huge, 24), std::string(24, '\0'));
}

TEST(WholeFiles, APipeIsNeitherWaitedOnNorRead) {
    const TemporaryFolder folder;
    const fs::path pipe = folder.path() / "pipe";
    makePipe(pipe);
    // Opening a pipe to read normally blocks until somebody opens it to write, and nobody does
    // here. The kind must therefore be known before any open that could wait.
    const FileRead read = withoutWaiting({pipe}, [&] { return readFile(pipe, 1 << 20); });
    EXPECT_EQ(read.fault("a text"), "is not a plain file");
    // No value, rather than an empty string, keeps a pipe apart from a plain file that is empty.
    EXPECT_EQ(withoutWaiting({pipe}, [&] { return readStart(pipe, 24); }), std::nullopt);
}

// Of the scene "Test", which was written before the pack was opened.
std::vector<std::string> errorsOfTest(Stage& stage) {
    // The expectation sits in the helper, so each caller also checks that the scene is refused.
    // Taking the errors empties the list, and the next check sees new ones alone.
    EXPECT_FALSE(stage.world().enterScene("Test"));
    return stage.takeErrors();
}

TEST(ContentFiles, AFileLargerThanAnyOfItsSortIsRefusedBeforeItIsRead) {
    Stage stage;
    if (!makeSparse(stage.path("scenes/Huge.yaml"), kThreeGigabytes)) GTEST_SKIP() << "no sparse files";
    // The bound is the same for each sort of YAML file, and for texts; a file of the bound is read.
    const std::string padding(Pack::kLargestDocument - 3, '#');
    // The padding is one long YAML comment, so the document proper is just {}. With the 3 bytes of
    // "\n{}" the file is 1048576 bytes, exactly the bound; the extra space below makes it 1048577.
    stage.write("templates/largest.yaml", padding + "\n{}");
    stage.write("templates/over.yaml", padding + "\n {}");
    stage.write("clips/over.yaml", padding + "\n {}");
    stage.write("texts/over.xml", std::string(TextFile::kLargestFile + 1, ' '));
    stage.writeScene("Test", R"(
      - {use: templates/largest.yaml}
      - {use: templates/over.yaml}
      - {components: {ClipPlayer: {clips: {a: clips/over.yaml}}}})");

    EXPECT_FALSE(stage.world().enterScene("Huge"));
    EXPECT_THAT(stage.takeErrors(),
                ElementsAre("scenes/Huge.yaml: is 3221225472 bytes, and a YAML file may be at most 1 MB"));
    EXPECT_THAT(errorsOfTest(stage),
                ElementsAre("scenes/Test.yaml:3: 'templates/over.yaml' is 1048577 bytes, and a YAML file may "
                            "be at most 1 MB",
                            "scenes/Test.yaml:4: 'clips/over.yaml' is 1048577 bytes, and a YAML file may be "
                            "at most 1 MB"));

    // No component in the scene names a text, so one is read by hand. The errors then gather in
    // this reader and not in the stage.
    ContentReader reader(stage.world().pack());
    const Document list("list.yaml", "[texts/over.xml]");
    EXPECT_FALSE(TextFile::read(reader, *list.root()->items[0]));
    EXPECT_THAT(
        reader.errors(),
        ElementsAre("list.yaml:1: 'texts/over.xml' is 1048577 bytes, and a text may be at most 1 MB"));
}

TEST(ContentFiles, APipeInPlaceOfAnyFileIsNamedAndNeverWaitedOn) {
    Stage stage;
    std::vector<fs::path> pipes;
    // One pipe for each sort of file the pack can hold, game.yaml among them, which no scene
    // names.
    for (const char* file : {"scenes/Pipe.yaml", "templates/pipe.yaml", "clips/pipe.yaml", "skins/pipe.yaml",
                             "texts/pipe.xml", "art/pipe.svg", "sounds/pipe.wav", "game.yaml"}) {
        pipes.push_back(stage.path(file));
        makePipe(pipes.back());
    }
    // The target is relative to the link's own folder, so this leads to templates/pipe.yaml. The
    // kind that counts is that of the file at the end of the link, while the error names the link.
    fs::create_symlink("pipe.yaml", stage.path("templates/link.yaml"));
    stage.writeScene("Test", R"(
      - {use: templates/pipe.yaml}
      - {use: templates/link.yaml}
      - components:
          ClipPlayer: {clips: {a: clips/pipe.yaml}}
          Sprite: {image: art/pipe.svg}
          AudioSource: {clip: sounds/pipe.wav})");

    // The first call of world() is inside the guarded function on purpose: it opens the pack,
    // which reads game.yaml, and that is a pipe too.
    EXPECT_FALSE(withoutWaiting(pipes, [&] { return stage.world().enterScene("Pipe"); }));
    EXPECT_THAT(stage.takeErrors(), ElementsAre("game.yaml: is not a plain file",  // as the pack is opened
                                                "scenes/Pipe.yaml: is not a plain file"));
    // One faulty file does not stop the others from being looked at: all five are told in one
    // attempt, each with its own line.
    EXPECT_THAT(withoutWaiting(pipes, [&] { return errorsOfTest(stage); }),
                ElementsAre("scenes/Test.yaml:2: 'templates/pipe.yaml' is not a plain file",
                            "scenes/Test.yaml:3: 'templates/link.yaml' is not a plain file",
                            "scenes/Test.yaml:5: 'clips/pipe.yaml' is not a plain file",
                            "scenes/Test.yaml:6: 'art/pipe.svg' is not a plain file",
                            "scenes/Test.yaml:7: 'sounds/pipe.wav' is not a plain file"));

    // Skins and texts are not read by the engine's own kinds.
    ContentReader reader(stage.world().pack());
    const Document list("list.yaml", "[texts/pipe.xml,\n skins/pipe.yaml]");
    EXPECT_FALSE(withoutWaiting(pipes, [&] {
        // The skin is read only because the text gives null; were the text to succeed, the second
        // error below would be missing.
        return TextFile::read(reader, *list.root()->items[0]) ||
               SkinData::read(reader, *list.root()->items[1]);
    }));
    EXPECT_THAT(reader.errors(), ElementsAre("list.yaml:1: 'texts/pipe.xml' is not a plain file",
                                             "list.yaml:2: 'skins/pipe.yaml' is not a plain file"));
}

TEST(ContentFiles, EverySpellingOfAPathAndEveryLinkToAFileIsOneAsset) {
    Stage stage;
    stage.kinds.add<Probe>();
    stage.writePicture("art/a.svg");
    // The size of 32 by 32 is what later tells this picture from art/a.svg, as both files have the
    // same name.
    stage.writePicture("art/deep/a.svg", 32, 32);
    fs::create_directories(stage.path("art/deep/er"));
    // The folder b must exist for spellings such as art/b/../a.svg, since a path is followed step
    // by step and a missing folder ends it.
    for (const char* folder : {"art", "sounds", "templates", "clips"})
        fs::create_directories(stage.path(folder) / "b");
    fs::create_symlink("a.svg", stage.path("art/link.svg"));
    // A hard link is a second name of equal rank, with nothing to follow. That it is the same
    // asset can be told from the file, not from its path.
    fs::create_hard_link(stage.path("art/a.svg"), stage.path("art/hard.svg"));
    fs::create_directory_symlink("deep/er", stage.path("art/x"));
    stage.writeSound("sounds/a.wav", 0.1f);
    stage.write("templates/a.yaml", "{name: A}");
    stage.write("clips/a.yaml", "{length: 1}");
    stage.write("texts/a.xml", "<Language ID=\"0\" LANG=\"English\"/>");

    // The first placeholder takes the folder and the second the extension. The plain spelling has
    // to come first, as O0 then names the picture "art/a.svg", the name that is expected of the
    // shared asset at the end.
    const std::vector<std::string> spellings = {
        "{}/a{}", "{}/./a{}", "{}//a{}", "./{}/a{}", "{}/b/../a{}", "scenes/../{}/a{}", "{}/./b/..//a{}"};
    std::string objects;
    for (std::size_t i = 0; i < spellings.size(); ++i) {
        const auto path = [&](std::string_view folder, std::string_view extension) {
            return fmt::format(fmt::runtime(spellings[i]), folder, extension);
        };
        // Doubled braces stand for single ones in the YAML. Each object names one picture, sound,
        // template and clip, all spelled in the same way.
        objects += fmt::format(
            "\n- {{name: O{}, components: {{Sprite: {{image: {}}}, AudioSource: {{clip: {}}}, "
            "Probe: {{prefab: {}}}, ClipPlayer: {{clips: {{a: {}}}}}}}}}",
            i, path("art", ".svg"), path("sounds", ".wav"), path("templates", ".yaml"),
            path("clips", ".yaml"));
    }
    // Through links within the pack; and a path is followed as the system follows it, so that the last leads
    // to art/deep/a.svg, whatever its text says.
    objects += "\n- {name: Linked, components: {Sprite: {image: art/link.svg}}}";
    objects += "\n- {name: Hard, components: {Sprite: {image: art/hard.svg}}}";
    // art/x leads to art/deep/er, whose parent is art/deep, so the file is art/deep/a.svg.
    // Shortening the text first would give art/a.svg.
    objects += "\n- {name: Deep, components: {Sprite: {image: art/x/../a.svg}}}";
    stage.load(objects);

    // Sets of addresses: if every spelling shares one loaded asset, each set ends with a single
    // entry.
    std::set<const ImageFile*> pictures;
    std::set<const SoundFile*> sounds;
    std::set<const Blueprint*> templates;
    std::set<const Clip*> clips;
    for (std::size_t i = 0; i < spellings.size(); ++i) {
        const std::string name = fmt::format("O{}", i);
        pictures.insert(stage.get<Sprite>(name).image.pointer());
        sounds.insert(stage.get<AudioSource>(name).clip.pointer());
        templates.insert(stage.get<Probe>(name).prefab.pointer());
        clips.insert(stage.get<ClipPlayer>(name).clips.entries.at(0).clip);
    }
    pictures.insert(stage.get<Sprite>("Linked").image.pointer());
    pictures.insert(stage.get<Sprite>("Hard").image.pointer());
    EXPECT_EQ(pictures.size(), 1);
    EXPECT_EQ(sounds.size(), 1);
    EXPECT_EQ(templates.size(), 1);
    EXPECT_EQ(clips.size(), 1);
    EXPECT_EQ((*pictures.begin())->name, "art/a.svg") << "an asset keeps the name that first named it";
    EXPECT_EQ(stage.get<Sprite>("Deep").image->size, Vec2(32));

    Pack& pack = stage.world().pack();
    ContentReader reader(pack);
    const Document list("list.yaml", "[texts/a.xml, texts/./a.xml, ./texts//a.xml]");
    const TextFile* text = TextFile::read(reader, *list.root()->items[0]);
    ASSERT_TRUE(text);
    for (const Node* item : list.root()->items) EXPECT_EQ(TextFile::read(reader, *item), text) << item->text;
    // Whole YAML documents are shared by file in the same way when the pack is asked directly.
    EXPECT_EQ(pack.document("templates/a.yaml"), pack.document("templates/../templates/./a.yaml"));
}

TEST(ContentFiles, AFaultyFileIsNamedAsItWasWritten) {
    Stage stage;
    stage.write("art/bad.svg", "<svg/>");
    stage.write("templates/bad.yaml", "{nam: A}");
    stage.writeScene("Test", R"(
      - {components: {Sprite: {image: art/./bad.svg}}}
      - {components: {Sprite: {image: art/nothing/../bad.svg}}}
      - {use: ./templates//bad.yaml}
      - {use: templates/bad.yaml})");
    // The template's fault is told once, under the first name it was given.
    EXPECT_THAT(
        errorsOfTest(stage),
        ElementsAre("./templates//bad.yaml:1: an object has no key 'nam' (did you mean 'name'?)",
                    "scenes/Test.yaml:2: 'art/./bad.svg' is not a PNG or SVG picture of a usable size",
                    "scenes/Test.yaml:3: there is no file 'art/nothing/../bad.svg' in the pack"));
}

}  // namespace
}  // namespace gloam
