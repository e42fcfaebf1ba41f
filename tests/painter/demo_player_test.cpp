// The demonstration player against a stage that records what the window is asked to do and keeps
// a real canvas, library and compiler, with every pause shortened.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "engine/engine.h"
#include "painter/demo/demoeffect.h"
#include "painter/demo/demoplayer.h"
#include "painter/demo/demoscript.h"
#include "painter/demo/demowindows.h"
#include "painter/library/programlibrary.h"
#include "platform/qt/qcp1251.h"
#include "syntax/intake.h"
#include "syntax/syntaxes.h"

namespace {

using painter::Callout;
using painter::DemoPlayer;

// Builds a library record for the fixture. The group character is stored as a one-character hint,
// and `kind` defaults to Direct with group '4', so callers that need only a name and a standard
// flag give two arguments.
library::ProgramRecord record(const std::string& name, bool standard,
                              library::ProgramKind kind = library::ProgramKind::Direct, char group = '4') {
    library::ProgramRecord r;
    r.name = name;
    r.standard = standard;
    r.kind = kind;
    r.hint = std::string(1, group);
    return r;
}

// Stands in for the painter window. Every click, press and menu action becomes a string in `log`
// so tests can compare call order. The canvas, program library and compiling engine are real, so
// drawing, captions and registering effects have real effects that tests can inspect afterwards.
class RecordingStage : public painter::DemoStage {
public:
    // The canvas is 400 by 280 and starts white; the pointer and restore test compares against a
    // white image of exactly this size and format.
    RecordingStage() : engine(zolt::VocabularyKind::Painter), canvasImage(400, 280, QImage::Format_RGB32) {
        canvasImage.fill(Qt::white);
        window_.resize(640, 480);
    }

    std::vector<std::string> log;
    std::function<void(const std::string&)> onCall;  // sees each call as it is logged
    zolt::Engine engine;
    library::ProgramLibrary lib;
    QImage canvasImage;
    QString editor;
    int syntax = 1;
    QPoint pen{0, 0};
    QString nameText;
    std::vector<QImage> changedCanvas;  // the canvas each time the player showed a rectangle

    // The call is appended before `onCall` runs, so a hook that stops or closes the player already
    // finds the triggering call in the log.
    void note(const std::string& call) {
        log.push_back(call);
        if (onCall) onCall(call);
    }
    // Formats a call with a point, for example "press(12,34)". The `with` helper formats one
    // number, and bool arguments passed to it become 0 or 1, giving entries such as "N24(0)".
    static std::string at(const char* what, QPoint p) {
        return std::string(what) + "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
    }
    static std::string with(const char* what, int n) { return std::string(what) + "(" + std::to_string(n) + ")"; }

    library::ProgramLibrary& library() override { return lib; }
    QWidget* window() override { return &window_; }
    const QImage& canvas() override { return canvasImage; }
    // Source composition replaces pixels instead of blending them. Putting back a saved area
    // therefore restores the canvas exactly, which the equality checks in the pointer test need.
    void putOnCanvas(QPoint at, const QImage& picture) override {
        QPainter p(&canvasImage);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(at, picture);
    }
    // Keeps a copy of the whole canvas and ignores the rectangle. Because of QImage's
    // copy-on-write, later drawing does not alter the stored copies.
    void canvasChanged(const QRect&) override { changedCanvas.push_back(canvasImage); }
    QPoint penPosition() const override { return pen; }
    void setPenPosition(QPoint point) override { pen = point; }
    void press(QPoint p) override { note(at("press", p)); }
    void move(QPoint p) override { note(at("move", p)); }
    void release(QPoint p) override { note(at("release", p)); }
    void clickTool(int index) override { note(with("tool", index)); }
    void clickSelectTool() override { note("select"); }
    void undo() override { note("undo"); }
    void clickSwatch(int number) override { note(with("swatch", number)); }
    void runEffect(int index) override { note(with("effect", index)); }
    void addEffectItem(int index) override { note(with("menu item", index)); }
    void hideStatementMenu() override {}
    void clearEditor() override { editor.clear(); }
    void insertEditorText(const QString& text) override { editor += text; }
    // The line-break replacement works on a local copy, so `editor` keeps its "\n" breaks. Only
    // the returned CP1251 text carries "\r\n".
    std::string editorText1251() const override {
        QString text = editor;
        return mindloom::qStringToCp1251(text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"))).text;
    }
    int selectedSyntax() const override { return syntax; }
    // Compiles the current editor text with the reader for `syntax` through the real engine, then
    // logs "intake(result)". The work text and the engine's entry instruction are handed back even
    // when the result is not 0. The compile-error test relies on that non-zero result.
    int intakeEditorText(std::string& internal, zolt::Instruction*& code) override {
        zolt::syntax::WorkText work;
        const int result =
            zolt::syntax::IntakeEditorText(work, editorText1251(), zolt::syntax::readerForSyntax(syntax), engine);
        note(with("intake", result));
        internal = work;
        code = engine.entryInstruction();
        return result;
    }
    void clearEditorModified() override { note("unmodified"); }
    void showChangeQuestion(bool visible, bool) override { note(with("question", visible)); }
    void showNameWindow(bool visible) override { note(with("name", visible)); }
    void setNameText(const QString& text) override { nameText = text; }
    void setDemoMenuEnabled(bool enabled) override { note(with("N24", enabled)); }
    void setUserPictureAside() override { note("aside"); }
    void prepareDemoCanvas() override { note("white"); }
    void restoreUserPicture() override { note("restore"); }
    void layOutPalette(bool standardOnly) override { note(with("palette", standardOnly)); }
    void showEffectItems(bool standardOnly) override { note(with("items", standardOnly)); }
    void activateLineIndicator() override { note("PI"); }
    void setUndoEnabled(bool enabled) override { note(with("BSO", enabled)); }
    void clickFirstTool() override { note("first tool"); }
    void closeWindow() override { note("close"); }
    // Each callout gets a light-grey picture of its own size: A is 104x114 and B is 127x77. The
    // callout test uses B's size to tell which callout was shown last.
    QImage snapshot(Callout which) override {
        note(which == Callout::A ? "snapshot A" : "snapshot B");
        QImage image(which == Callout::A ? QSize(104, 114) : QSize(127, 77), QImage::Format_RGB32);
        image.fill(Qt::lightGray);
        return image;
    }
    // Fixed positions, A at (30,40) and B at (50,60), so a test can tell from the callout window's
    // final position which callout came last.
    QPoint calloutPosition(Callout which) override {
        note(which == Callout::A ? "callout A" : "callout B");
        return which == Callout::A ? QPoint(30, 40) : QPoint(50, 60);
    }

    // `rfind(prefix, 0) == 0` is a starts-with test. "tool" matches "tool(15)", and "effect" does
    // not match "menu item(3)".
    std::vector<std::string> callsLike(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& call : log)
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        return found;
    }

    // A real widget, so that `showMinimized` changes a window state the player can observe.
    QWidget window_;
};

// `player` is declared after `stage`, so the stage already exists when the player is built around
// it. With a pause scale of 0, a script plays without waiting.
class DemoPlayerTest : public ::testing::Test {
protected:
    DemoPlayerTest() : player(stage) {
        player.setPauseScale(0);
        // Two tools before the standard ones: a user's tool, and a standard one the user deleted.
        stage.lib.tools.push_back(record("F35.bmp", false));
        // Records 1 to 26 are standard tools F1 to F26, behind the user's F35 at record 0.
        // Standard tool n is therefore record n+1, which is why the start's standard tool 14 logs
        // as "tool(15)".
        for (int t = 0; t < 26; ++t) stage.lib.tools.push_back(record("F" + std::to_string(t + 1) + ".bmp", true));
        // Record 1 is standard tool 0, marked deleted.
        stage.lib.tools[1].alive = false;
        // Effect indices are 0 for the user's shadow (group '1'), 1 for Negative, and 2 for the
        // standard Duplicate shadow in group '4'. An effect added by a script therefore lands at
        // index 3.
        stage.lib.effects.push_back(record("Shadow with an inclination", false, library::ProgramKind::Direct, '1'));  // the user's
        stage.lib.effects.push_back(record("Negative", true, library::ProgramKind::Direct, '1'));
        stage.lib.effects.push_back(record("Shadow with an inclination", true, library::ProgramKind::Duplicate, '4'));
    }

    // Plays the script to its end before returning. The log is never cleared here, so a second
    // `play` in the same test adds to the calls of the first.
    std::vector<std::string> play(const std::string& script) {
        player.setScript(script);
        player.play();
        return stage.log;
    }

    RecordingStage stage;
    DemoPlayer player;
};

TEST_F(DemoPlayerTest, PointsReachTheCanvasAsPressesMovesAndReleases) {
    // "B" presses, "M" moves and "U" releases at the point before it. As the expectations show,
    // "5,6-" comes out as a press at (5,-6).
    play("12,34B5,6-7,8M9,10U0,0M");
    EXPECT_EQ(stage.callsLike("press"), (std::vector<std::string>{"press(12,34)", "press(5,-6)"}));
    EXPECT_EQ(stage.callsLike("move"), (std::vector<std::string>{"move(7,8)", "move(0,0)"}));
    EXPECT_EQ(stage.callsLike("release"), (std::vector<std::string>{"release(9,10)"}));
}

TEST_F(DemoPlayerTest, StartsAndEndsInTheWindowsOrder) {
    // An empty script shows only the start and the wind-up. While it plays, the palette and effect
    // items are limited to standard ones ("palette(1)", "items(1)"), and the wind-up lays them out
    // in full again before restoring the user's picture.
    play("");
    // standard tool 14 is record 15: the user's tool in front is not counted
    const std::vector<std::string> expected = {
        "N24(0)", "aside", "white", "palette(1)", "tool(15)", "items(1)", "PI", "BSO(1)", "snapshot A", "snapshot B",
        "items(0)", "palette(0)", "first tool", "restore", "N24(1)"};
    EXPECT_EQ(stage.log, expected);
    EXPECT_FALSE(player.running());
}

TEST_F(DemoPlayerTest, ToolLettersCountOnlyStandardToolsTheDeletedOneIncluded) {
    // K, L, Z and Q pick standard tools; V picks the Select tool, which is logged once as
    // "select".
    play("KLZQV");
    const std::vector<std::string> picked(stage.log.begin() + 4, stage.log.end());
    const std::vector<std::string> tools = stage.callsLike("tool");
    // after the start's tool 14: the deleted standard tool 0 (record 1), then 1, 2 and 25
    EXPECT_EQ(tools, (std::vector<std::string>{"tool(15)", "tool(1)", "tool(2)", "tool(3)", "tool(26)"}));
    EXPECT_EQ(stage.callsLike("select").size(), 1u);
}

TEST_F(DemoPlayerTest, ColourLettersClickTheirSwatches) {
    // Each colour letter clicks one swatch, in the order the letters appear.
    play("bpgktsrzw");
    EXPECT_EQ(stage.callsLike("swatch"),
              (std::vector<std::string>{"swatch(1)", "swatch(4)", "swatch(14)", "swatch(19)", "swatch(8)", "swatch(12)",
                                        "swatch(9)", "swatch(10)", "swatch(20)"}));
}

// QRect's right and bottom edges are inclusive. QRect(20,252,300,18) is scanned over x 20 to 319
// and y 252 to 269.
bool hasColour(const QImage& image, const QRect& area, QColor colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

TEST_F(DemoPlayerTest, CaptionsAreWrittenAtTheirPlaceInTheirColours) {
    struct Case {
        const char* script;
        QColor text, background;
    };
    for (const Case& c : {Case{"W", QColor(0, 128, 0), Qt::white}, Case{"{", QColor(255, 0, 0), Qt::white},
                          Case{"=", QColor(255, 255, 0), QColor(192, 192, 192)}}) {
        // A black canvas makes the caption's background box stand out from untouched pixels. The
        // pen is moved elsewhere, yet the caption is still expected at (20,252).
        stage.canvasImage.fill(Qt::black);
        stage.pen = {7, 9};
        play(c.script);
        const QRect captionArea(20, 252, 300, 18);
        EXPECT_TRUE(hasColour(stage.canvasImage, captionArea, c.text)) << c.script;
        // Checks the pixel just inside the box's corner, where the background shows. The black
        // pixels at x 19 and y 250 show that the box starts at x 20 and ends above at y 251 or
        // lower.
        EXPECT_EQ(stage.canvasImage.pixelColor(21, 253), c.background) << c.script;
        EXPECT_EQ(stage.canvasImage.pixelColor(19, 253), QColor(Qt::black)) << "left of the caption: " << c.script;
        EXPECT_EQ(stage.canvasImage.pixelColor(21, 250), QColor(Qt::black)) << "above the caption: " << c.script;
    }
}

TEST_F(DemoPlayerTest, PointerIsShownAtThePointAndTheCanvasRestoredUnderIt) {
    QImage seenAtMove;
    // Copies the canvas at each move, that is, while the next command after the press runs.
    stage.onCall = [&](const std::string& call) {
        if (call.rfind("move", 0) == 0) seenAtMove = stage.canvasImage;
    };
    play("30,40B90,60M");
    const QImage white = [] {
        QImage image(400, 280, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }();
    // the press showed the pointer and the released mouse right there ...
    bool shownAtPress = false;
    // A shown canvas that differs from white but whose columns 0 to 29 are still white has the
    // pointer drawn from x 30 on, the press point's x.
    for (const QImage& shown : stage.changedCanvas)
        shownAtPress = shownAtPress || (shown != white && shown.copy(0, 0, 30, 280) == white.copy(0, 0, 30, 280));
    EXPECT_TRUE(shownAtPress);
    // ... and the next command found the canvas as it was, as does the end
    EXPECT_EQ(seenAtMove, white);
    EXPECT_EQ(stage.canvasImage, white);
}

TEST_F(DemoPlayerTest, CalloutsShowBesideTheButtonsUnlessTheWindowIsMinimised) {
    // "V" brings callout A and "r" (swatch 9) brings callout B. The callout window ends hidden, at
    // B's place and with B's size.
    play("Vr");
    EXPECT_EQ(stage.callsLike("callout"), (std::vector<std::string>{"callout A", "callout B"}));
    EXPECT_TRUE(player.calloutWindow().isHidden());
    EXPECT_EQ(player.calloutWindow().pos(), QPoint(50, 60));
    EXPECT_EQ(player.calloutWindow().size(), QSize(127, 77));

    // The log is cleared so that the counts below cover only the minimised run. In that run the
    // clicks still happen but no callout is placed.
    stage.log.clear();
    stage.window_.showMinimized();
    play("Vr");
    EXPECT_TRUE(stage.callsLike("callout").empty());
    EXPECT_EQ(stage.callsLike("select").size(), 1u);
    EXPECT_EQ(stage.callsLike("swatch"), (std::vector<std::string>{"swatch(9)"}));
}

TEST_F(DemoPlayerTest, StopEndsWithinOneCommandAndStillEnds) {
    // Stops as soon as the first press is logged, so neither later move is played.
    stage.onCall = [&](const std::string& call) {
        if (call == "press(1,1)") player.requestStop();
    };
    play("1,1B2,2M3,3M");
    EXPECT_TRUE(stage.callsLike("move").empty());
    // The last five calls are the same wind-up as an empty script's, so a stopped run still puts
    // everything back.
    const std::vector<std::string> last(stage.log.end() - 5, stage.log.end());
    EXPECT_EQ(last, (std::vector<std::string>{"items(0)", "palette(0)", "first tool", "restore", "N24(1)"}));
    EXPECT_FALSE(player.running());

    // the next demonstration plays in full
    stage.onCall = nullptr;
    // The log still holds the stopped run's calls, which contain no moves. Both moves counted here
    // therefore come from this second run.
    play("1,1B2,2M3,3M");
    EXPECT_EQ(stage.callsLike("move").size(), 2u);
}

TEST_F(DemoPlayerTest, ClosingDuringTheDemonstrationClosesAfterItHasWoundUp) {
    stage.onCall = [&](const std::string& call) {
        // Asking for a close at the first move also stops the run: only one move is logged, and
        // the close comes after the picture is restored but before the menu item is enabled again.
        if (call == "move(2,2)") player.requestCloseAfter();
    };
    play("1,1B2,2M3,3M");
    EXPECT_TRUE(stage.callsLike("close").size() == 1);
    const std::vector<std::string> last(stage.log.end() - 3, stage.log.end());
    EXPECT_EQ(last, (std::vector<std::string>{"restore", "close", "N24(1)"}));
    EXPECT_EQ(stage.callsLike("move").size(), 1u);
}

TEST_F(DemoPlayerTest, TypedProgramBecomesTheEffectFromDemonstrationInTheShadowSubmenu) {
    // The library starts with three effects, so the registered effect is record 3, the index named
    // by "effect(3)" and "menu item(3)".
    const std::size_t before = stage.lib.effects.size();
    play("$JI&");
    EXPECT_EQ(stage.editorText1251(), DemoPlayer::kTypedProgram);
    EXPECT_EQ(stage.nameText.toStdString(), DemoPlayer::kEffectName);
    ASSERT_EQ(stage.lib.effects.size(), before + 1);
    const library::ProgramRecord& added = stage.lib.effects.back();
    EXPECT_EQ(added.name, "Effect from Demonstration");
    EXPECT_FALSE(added.standard);  // the user's, once it has run
    EXPECT_TRUE(added.alive);
    EXPECT_EQ(added.kind, library::ProgramKind::Duplicate);
    EXPECT_EQ(added.groupChar(), '4');
    EXPECT_EQ(added.drawMode, zolt::DrawMode::PixelBuffer);
    EXPECT_NE(added.code, nullptr);
    EXPECT_EQ(stage.lib.surfaceText(added, 1), DemoPlayer::kTypedProgram);
    // the standard shadow (not the user's of the same name) ran, then the new effect
    EXPECT_EQ(stage.callsLike("effect"), (std::vector<std::string>{"effect(2)", "effect(3)"}));
    EXPECT_EQ(stage.callsLike("menu item"), (std::vector<std::string>{"menu item(3)"}));
    EXPECT_EQ(stage.callsLike("unmodified").size(), 1u);
}

TEST_F(DemoPlayerTest, CompileErrorOfTheTypedProgramSkipsTheRegistration) {
    // With syntax 4 the typed program fails to compile. No name window is shown, no record is
    // added, and only the shadow effect runs.
    stage.syntax = 4;  // the user chose C++ before the demonstration
    const std::size_t before = stage.lib.effects.size();
    play("$JI&");
    EXPECT_NE(stage.callsLike("intake").front(), "intake(0)");
    EXPECT_EQ(stage.lib.effects.size(), before);
    EXPECT_TRUE(stage.callsLike("name").empty());
    EXPECT_EQ(stage.callsLike("effect"), (std::vector<std::string>{"effect(2)"}));  // "&" found nothing
}

TEST_F(DemoPlayerTest, PlaysTheWholeBuiltInScript) {
    // 100 presses are the script's 97 "B" commands plus its 3 "-" commands, as the script test
    // counts them.
    player.setScript(painter::demoScript());
    player.play();
    EXPECT_EQ(stage.callsLike("press").size(), 100u);
    EXPECT_EQ(stage.callsLike("move").size(), 637u);
    EXPECT_EQ(stage.callsLike("release").size(), 16u);
    EXPECT_EQ(stage.lib.effects.back().name, "Effect from Demonstration");
    EXPECT_FALSE(stage.lib.effects.back().standard);
    EXPECT_TRUE(player.typingWindow().isHidden());
    EXPECT_FALSE(player.running());
}

}  // namespace
